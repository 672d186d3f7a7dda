#pragma once
// The two-line embedded message (0x300-0x31F and 0x320-0x33F): each line is
// up to 32 single-byte characters from the line's start, then 0xFF.

#include <QString>

#include "features/FieldTable.h"

namespace vq {

class RadioImage;

namespace embedded_message {

constexpr int Line1 = 0x300;
constexpr int Line2 = 0x320;
constexpr int kLineLength = 32;
// Typing stops at 16 characters; a paste may fill the line's 32.
constexpr int kTypedLength = 16;

// Any character with a one-byte code but 0xFF (the end mark); typed up to 16,
// pasted up to 32; the keyboard's copy, cut and paste pass by the same rule.
extern const Typing kLineTyping;

constexpr int LineAddress(int line) { return line == 0 ? Line1 : Line2; }

// Line k (0 or 1): its bytes up to the first 0xFF, at most 32, each shown as
// its single-byte character.
QString LoadLine(const RadioImage &image, int line);
// The text's characters into line k, one byte each, at most 32; the rest of
// the 32 bytes become 0xFF. A character without a byte of its own is left
// out.
void StoreLine(RadioImage &image, int line, const QString &text);

}  // namespace embedded_message

}  // namespace vq
