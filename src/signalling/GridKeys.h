#pragma once
// The keys that open the in-place editors of the autodial memory and the
// fleet list, matched by the key pressed rather than by the character it
// types: with Shift, X11 reports the key 3 of the main keyboard as "#" and
// a synthetic event as 3 with Shift; both are the key 3.

#include <QChar>

class QKeyEvent;

namespace vq {

// The digit of a digit key of the main keyboard or the numeric keypad, -1
// for any other key.
int DigitKeyOf(const QKeyEvent *event);

// The character the common layout gives a digit key of the main keyboard
// pressed with Shift alone (")!@#$%^&*(" for 0 to 9, so "#" for the key 3),
// whatever the event reports; null for any other key. The cell editors type
// it, so that both forms of Shift+3 type "#".
QChar ShiftedDigitCharacter(const QKeyEvent *event);

// What a key on a grid does to its cell editor.
struct GridKey {
    enum Action { Pass, Swallow, Type } action = Pass;
    QChar character;  // for Type
};

// The autodial memory: digit keys give their digit, A to D their letter
// whatever the Shift state; with Shift alone the key 3 gives "#", the key 8
// "*" and any other digit key does nothing; with other modifiers a digit key
// gives its digit.
GridKey AutodialGridKey(const QKeyEvent *event);

// The fleet list: digit keys give their digit and the letter A gives "A",
// whatever the Shift and Ctrl state.
GridKey FleetListGridKey(const QKeyEvent *event);

}  // namespace vq
