#pragma once
// Texts of the status bar's date and time panels.

#include <QDateTime>
#include <QString>

namespace vq {

// "MM/DD/YY", the year less 2000, each number with at least two digits.
QString FormatStatusDate(const QDate &date);

// "hh:mm:ss AM" on the 12-hour clock: 12 for the hours 0 and 12.
QString FormatStatusTime(const QTime &time);

}  // namespace vq
