#pragma once
// The program's pictures: the program icon and the seven toolbar pictures,
// drawn at run time.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace vq {

QIcon ProgramIcon();
// "New", "Open", "Save", "Print", "Read", "Write" or "Help".
QIcon ToolbarPicture(const QString &key);

// The indicator pictures of the test-mode window and the tuning dialogs:
// 16 x 16 pixels of one solid colour, by bitmap number: 101 green,
// 102 red, 106 blue, 107 yellow (grey for any other).
enum IndicatorBitmap { IndicatorGreen = 101, IndicatorRed = 102, IndicatorBlue = 106, IndicatorYellow = 107 };
QPixmap IndicatorPicture(int bitmap);

}  // namespace vq
