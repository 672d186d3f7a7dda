#pragma once
// The text box in which a frequency cell is edited in place, as the channel
// list and the test-frequency table both have it, and its keys.

#include <functional>

class QChar;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace vq {

// "000.00000": the characters of a frequency as shown and typed.
constexpr int kFrequencyLength = 9;

// A character a frequency is typed with: a digit or the point.
bool IsFrequencyCharacter(QChar c);

// A text box takes at most kFrequencyLength digits and points, however they
// arrive (typed, pasted).
void TakeFrequencyTextOnly(QLineEdit *field);

// A box over a cell of `parent`: no frame, frequency text only, no drops and
// no right-click menu. Hidden until an edit places it.
QLineEdit *NewFrequencyBox(QWidget *parent, const char *name);

// A key pressed in the box: Enter runs `accept` and Escape `cancel`. The
// editing keys, Tab, the moving keys and a single digit or point go to the
// box (false); every other character is swallowed (true), as are Enter and
// Escape.
bool FrequencyBoxKeyPress(const QKeyEvent *event, const std::function<void()> &accept,
                          const std::function<void()> &cancel);

}  // namespace vq
