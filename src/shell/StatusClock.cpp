/*
 * Formats the status bar's date and time panels from values the caller passes; nothing here reads
 * the clock.
 */
#include "shell/StatusClock.h"

namespace vq {

QString FormatStatusDate(const QDate &date)
{
    return QStringLiteral("%1/%2/%3")
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.year() - 2000, 2, 10, QLatin1Char('0'));
}

QString FormatStatusTime(const QTime &time)
{
    const int h = time.hour();
    // Hour 0 shows as 12 AM, 12 as 12 PM, 13 as 01 PM.
    const int shown = (h == 0 || h == 12) ? 12 : (h > 12 ? h - 12 : h);
    return QStringLiteral("%1:%2:%3 %4")
        .arg(shown, 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(h < 12 ? "AM" : "PM"));
}

}  // namespace vq
