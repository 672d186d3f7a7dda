#pragma once
// The tone list: the 205 tone texts a channel's QT/DQT tone is picked from,
// in a fixed order: the word for no tone, the 38 QT tones "67.0" to "250.3",
// the 83 DQT codes "D023N" to "D754N", and the same 83 with "I".

#include <QString>
#include <QStringList>

namespace vq {

constexpr int kToneListSize = 205;
constexpr int kQtToneCount = 38;
constexpr int kDqtCodeCount = 83;

// Replaces the list's content with the 205 texts; entry 0 is the word for no
// tone in the given language.
void BuildToneList(QStringList &list, bool chinese);

// What a tone typed into the channel list becomes: an empty text the word for
// none; "D" texts padded and forced to three octal digits and "N" or "I"
// ("d23" becomes "D230N"); any other text a QT tone with one decimal, cut
// down to a tenth and held between 67.0 and 254.1. The input is expected in
// upper case.
QString NormalizeTypedTone(const QString &typed, const QString &noneWord);

}  // namespace vq
