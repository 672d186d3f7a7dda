/*
 * Decides which digit key was pressed, from the key code, from the X11 or Wayland scan code when
 * Shift is held, or from the shifted symbol otherwise. ShiftedDigitCharacter is built on
 * DigitKeyOf, and the two grid key maps are built on both, deciding what each key does to a cell
 * editor.
 */
#include "signalling/GridKeys.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace vq {

namespace {

// The digit keys of the main keyboard's top row by their scan codes on X11
// and Wayland (1 to 9, then 0).
constexpr quint32 kFirstDigitScanCode = 10;
// (scan - 10 + 1) % 10 turns scan code 12 into digit 3 and scan code 19 into 10 % 10 = 0.
constexpr quint32 kLastDigitScanCode = 19;

// Scan codes are read this way only on the xcb and Wayland platforms; on any other platform the
// shifted symbol decides.
bool ScanCodesAreXkb()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

// With Shift, the symbols of the digit keys 0 to 9 on the common layout,
// for events that bring no scan code.
int DigitOfShiftedSymbol(int key)
{
    // The index is the digit: symbols[3] is the number sign, so "#" gives 3.
    static constexpr int symbols[10] = {Qt::Key_ParenRight, Qt::Key_Exclam,   Qt::Key_At,
                                        Qt::Key_NumberSign, Qt::Key_Dollar,   Qt::Key_Percent,
                                        Qt::Key_AsciiCircum, Qt::Key_Ampersand, Qt::Key_Asterisk,
                                        Qt::Key_ParenLeft};
    for (int digit = 0; digit < 10; ++digit)
        if (symbols[digit] == key)
            return digit;
    return -1;
}

constexpr Qt::KeyboardModifiers kModifierKeys =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

}  // namespace

int DigitKeyOf(const QKeyEvent *event)
{
    const int key = event->key();
    // Digit key codes need no further check, whether they come from the main keyboard or the
    // keypad.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return key - Qt::Key_0;
    // Without Shift, or on the keypad, a key code other than a digit is no digit key.
    if (!(event->modifiers() & Qt::ShiftModifier) || (event->modifiers() & Qt::KeypadModifier))
        return -1;
    const quint32 scan = event->nativeScanCode();
    // A scan code outside 10 to 19 gives -1 here, with no fallback to the symbol.
    if (scan != 0 && ScanCodesAreXkb())
        return scan >= kFirstDigitScanCode && scan <= kLastDigitScanCode ? int(scan - kFirstDigitScanCode + 1) % 10
                                                                        : -1;
    return DigitOfShiftedSymbol(key);
}

QChar ShiftedDigitCharacter(const QKeyEvent *event)
{
    // Shift must be the only modifier: Shift+Ctrl+3 gives a null character.
    if ((event->modifiers() & kModifierKeys) != Qt::ShiftModifier || (event->modifiers() & Qt::KeypadModifier))
        return QChar();
    const int digit = DigitKeyOf(event);
    // The digit indexes the string, so the key 8 gives "*".
    return digit < 0 ? QChar() : QLatin1Char(")!@#$%^&*("[digit]);
}

GridKey AutodialGridKey(const QKeyEvent *event)
{
    const int key = event->key();
    // Qt reports the same key code for a letter with or without Shift, so a and A both type "A".
    if (key >= Qt::Key_A && key <= Qt::Key_D)
        return {GridKey::Type, QLatin1Char(char('A' + (key - Qt::Key_A)))};
    // Checked before the plain digit, so Shift+3 types "#" rather than "3".
    if (const QChar shifted = ShiftedDigitCharacter(event); !shifted.isNull()) {
        if (shifted == QLatin1Char('#') || shifted == QLatin1Char('*'))
            return {GridKey::Type, shifted};
        // Swallowed: the grid ignores the key and no editor opens.
        return {GridKey::Swallow, QChar()};
    }
    const int digit = DigitKeyOf(event);
    if (digit < 0)
        return {};
    return {GridKey::Type, QLatin1Char(char('0' + digit))};
}

GridKey FleetListGridKey(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_A)
        return {GridKey::Type, QLatin1Char('A')};
    // Shift is not examined here, so Shift+3 types "3".
    const int digit = DigitKeyOf(event);
    if (digit < 0)
        return {};
    return {GridKey::Type, QLatin1Char(char('0' + digit))};
}

}  // namespace vq
