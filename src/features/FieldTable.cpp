/*
 * Carries out the field rules that FieldTable.h holds as data: reading typed numbers, filtering
 * and limiting inserted text, and moving texts, stepped values, list codes and check marks between
 * the image and what a field shows. Each stepped operation uses the row's own function (shown,
 * load, accept, keyStep, buttonStep). Load and accept results are then held to the row's range.
 * The functions keep no state, so the windows and the report call the same ones with a row and an
 * image.
 */
#include "features/FieldTable.h"

#include <algorithm>

#include "platform/LeadingNumber.h"
#include "resources/StringTable.h"
#include "shell/RadioImage.h"

namespace vq {

// ---------------------------------------------------------------------------
// Reading a typed number

int64_t ReadFieldNumber(QStringView text, int decimals)
{
    // Only spaces are skipped, not other blanks, so "  42" reads 42.
    qsizetype start = 0;
    while (start < text.size() && text[start] == QLatin1Char(' '))
        ++start;
    QStringView rest = text.mid(start);
    if (decimals == 0) {
        // Without a point the number ends at the first character that is no
        // digit; the point is then an ordinary character.
        qsizetype end = 0;
        while (end < rest.size() && rest[end] >= QLatin1Char('0') && rest[end] <= QLatin1Char('9'))
            ++end;
        // Cutting the text at the first non-digit truncates instead of rounding: with decimals 0,
        // "12.7" becomes "12" and reads 12, not 13.
        rest = rest.left(end);
    }
    const std::optional<int64_t> value = ReadLeadingNumber(rest).roundedHalfEven(decimals);
    // A value the reader cannot give and any value at or above the mark both read as the mark, so
    // callers clamping to a range see it above every maximum.
    if (!value || *value >= kFieldNumberOverflow)
        return kFieldNumberOverflow;
    return *value;
}

// ---------------------------------------------------------------------------
// Typing

QChar DigitCharacter(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c : QChar();
}

QChar DecimalCharacter(QChar c)
{
    return c == QLatin1Char('.') ? c : DigitCharacter(c);
}

QChar CodeCharacter(QChar c)
{
    // Lowercase a-d move up by their code distance to the capital, so 'b' becomes 'B'.
    if (c >= QLatin1Char('a') && c <= QLatin1Char('d'))
        return QChar(c.unicode() - 'a' + 'A');
    if ((c >= QLatin1Char('A') && c <= QLatin1Char('D')) || c == QLatin1Char('*') || c == QLatin1Char('#'))
        return c;
    return DigitCharacter(c);
}

QChar SingleByteCharacter(QChar c)
{
    // 0xFF ends a text in the image: a stored ÿ would cut the text there.
    return c.unicode() < 0xFF ? c : QChar();
}

QString TakeInsertion(const Typing &typing, int currentLength, int selectedLength, QStringView inserted,
                      bool typed)
{
    QString taken;
    // Filtering comes before the length cut, so refused characters use up no room.
    for (QChar c : inserted) {
        const QChar mapped = typing.character ? typing.character(c) : c;
        if (!mapped.isNull())
            taken.append(mapped);
    }
    const int kept = currentLength - selectedLength;  // what the insertion does not replace
    qsizetype room = 0;
    // A paste into a field with a pasteLength may grow the text to that length; other insertions
    // get at least one character whenever something is selected or the text is under maxLength.
    // Example: maxLength 3, text "123" fully selected, typed "4567": kept 0, room 3, taken "456".
    // With nothing selected and the text full, room stays 0 and nothing is taken. A loaded text of
    // 5 with 1 selected gets room 1.
    if (!typed && typing.pasteLength > 0) {
        room = std::max(0, typing.pasteLength - kept);
    } else if (selectedLength > 0 || currentLength < typing.maxLength) {
        // As typed one by one: the first replaces the selection, the rest
        // follow while the text is shorter than the limit.
        room = std::max(1, typing.maxLength - kept);
    }
    return taken.left(room);
}

// ---------------------------------------------------------------------------
// Texts in the image

QString LoadSingleByteText(const RadioImage &image, int address, int length, bool skipGaps)
{
    QString text;
    for (int k = 0; k < length; ++k) {
        const uint8_t b = image.at(address + k);
        // The erased byte ends the text unless skipGaps is set; then it is only left out. Bytes A,
        // erased, B load as "AB" with skipGaps and as "A" without it.
        if (b == kErased) {
            if (skipGaps)
                continue;
            break;
        }
        // Each byte becomes the character with the same Latin-1 code.
        text.append(QChar(b));
    }
    return text;
}

void StoreSingleByteText(RadioImage &image, int address, int length, const QString &text)
{
    int k = 0;
    for (QChar c : text) {
        // k counts bytes written, so dropped characters do not count against the length.
        if (k == length)
            break;
        // Characters at or above the erased code take no byte, so the characters after them move
        // up by one.
        if (c.unicode() < kErased)
            image[address + k++] = uint8_t(c.unicode());
    }
    // The rest of the field is filled with the erased byte, which is where a later load stops.
    for (; k < length; ++k)
        image[address + k] = kErased;
}

// ---------------------------------------------------------------------------
// Stepped entry fields

QString SteppedText(const SteppedFieldRow &row, int position, bool chinese)
{
    return row.shown(position, chinese);
}

int ClampPosition(const SteppedFieldRow &row, int64_t value)
{
    // Clamping comes before the int cast, so kFieldNumberOverflow lands on the maximum rather than
    // wrapping.
    return int(std::clamp<int64_t>(value, row.minimum, row.maximum));
}

QString OffOrNumberText(int position, bool chinese)
{
    return position == 0 ? LoadLangString(1085, chinese) : QString::number(position);
}

AcceptedValue AcceptOffOrNumber(const QString &text, int top, bool chinese)
{
    const int64_t n = ReadFieldNumber(text);
    // Example with top 30: "45" gives the text "30" and stores 30. "Off" and "" read 0 and show
    // the Off text. "05" reads 5 but keeps the text "05". An overflowing number counts as above
    // the top.
    if (n >= top)
        return {QString::number(top), top, unsigned(top)};
    if (n == 0)
        return {OffOrNumberText(0, chinese), 0, 0u};
    return {text, int(n), unsigned(n)};
}

unsigned StoredValue(const SteppedFieldRow &row, const RadioImage &image)
{
    // The low byte is at the address and the high byte follows, so bytes 0x2C then 0x01 give 300.
    if (row.width == 2)
        return image.at(row.address) | (unsigned(image.at(row.address + 1)) << 8);
    return image.at(row.address);
}

FieldState LoadStepped(const SteppedFieldRow &row, const RadioImage &image, bool chinese)
{
    // Only the position is clamped; the row's text is kept as loaded.
    FieldState state = row.load(StoredValue(row, image), chinese);
    state.position = std::clamp(state.position, row.minimum, row.maximum);
    return state;
}

AcceptedValue AcceptStepped(const SteppedFieldRow &row, const QString &text, bool chinese)
{
    AcceptedValue value = row.accept(text, chinese);
    // Only the position is clamped; the text, the stored value and keep pass through as the row
    // made them.
    value.position = std::clamp(value.position, row.minimum, row.maximum);
    return value;
}

void StoreStepped(const SteppedFieldRow &row, RadioImage &image, unsigned value)
{
    // The low byte is always written and the high byte only for width 2. Bits above 16 are
    // dropped, so 300 stores 0x2C and then 0x01.
    image[row.address] = uint8_t(value & 0xFF);
    if (row.width == 2)
        image[row.address + 1] = uint8_t((value >> 8) & 0xFF);
}

FieldState StepByKey(const SteppedFieldRow &row, const QString &shown, int position, int direction,
                     bool chinese)
{
    if (row.keyStep)
        return row.keyStep(row, shown, position, direction, chinese);
    int next;
    if (direction > 0) {
        // The wrap is decided by the shown text, not the position. In a row showing plain numbers
        // over 0-30 with step 5, Up on "30" wraps to 0. Up on a typed "27" while the position is
        // still 25 gives 30.
        next = shown == SteppedText(row, row.maximum, chinese) ? row.minimum : position + row.step;
    } else {
        const bool atBottom = shown == SteppedText(row, row.minimum, chinese) ||
                              (row.downKeyWrapsOnZero && ReadFieldNumber(shown, row.decimals) == 0);
        next = atBottom ? row.maximum : position - row.step;
    }
    // A position that lags behind typed text stops at the end of the range.
    next = std::clamp(next, row.minimum, row.maximum);
    return {SteppedText(row, next, chinese), next};
}

FieldState StepByButton(const SteppedFieldRow &row, const QString &shown, int position, int direction,
                        bool chinese)
{
    if (row.buttonStep)
        return row.buttonStep(row, shown, position, direction, chinese);
    // moved is the up-down's own step, stopped at the ends; the wrap tests replace it only on an
    // end's text. Over 0-30 with step 5, Up on "30" at position 30 gives 0. Up on a typed "12" at
    // position 30 gives 30 with no wrap.
    const int moved = std::clamp(position + direction * row.step, row.minimum, row.maximum);
    if (direction > 0 && shown == SteppedText(row, row.maximum, chinese))
        return {SteppedText(row, row.minimum, chinese), row.minimum};
    if (direction < 0 && shown == SteppedText(row, row.minimum, chinese))
        return {SteppedText(row, row.maximum, chinese), row.maximum};
    return {SteppedText(row, moved, chinese), moved};
}

// ---------------------------------------------------------------------------
// List fields

QString ListEntryText(const ListEntry &entry, bool chinese)
{
    // A nonzero stringId picks the string in the current language; 0 uses the neutral text, read
    // as UTF-8.
    return entry.stringId ? LoadLangString(entry.stringId, chinese) : QString::fromUtf8(entry.neutral);
}

QStringList ListTexts(const ListFieldRow &row, bool chinese)
{
    QStringList texts;
    for (const ListEntry &entry : row.entries)
        texts << ListEntryText(entry, chinese);
    return texts;
}

int LoadListIndex(const ListFieldRow &row, const RadioImage &image)
{
    const uint8_t stored = image.at(row.address);
    // A row's own loadIndex takes precedence over the search by code.
    if (row.loadIndex)
        return row.loadIndex(stored);
    // The first entry with a matching code wins, so on load a later entry that shares its code is
    // never selected.
    for (size_t i = 0; i < row.entries.size(); ++i)
        if (row.entries[i].code == stored)
            return int(i);
    return -1;
}

QString ListLoadText(const ListFieldRow &row, const RadioImage &image, bool chinese)
{
    const int index = LoadListIndex(row, image);
    return index < 0 ? QString() : ListEntryText(row.entries[size_t(index)], chinese);
}

std::optional<uint8_t> AcceptListIndex(const ListFieldRow &row, int index)
{
    // Any index out of range, including -1 for no selection, returns storedWithoutSelection, which
    // is empty when the row gives none.
    if (index < 0 || size_t(index) >= row.entries.size())
        return row.storedWithoutSelection;
    return row.entries[size_t(index)].code;
}

// ---------------------------------------------------------------------------
// Check fields

bool LoadCheck(const CheckFieldRow &row, const RadioImage &image)
{
    const uint8_t stored = image.at(row.address);
    return row.checked ? row.checked(stored) : stored != 0;
}

bool CheckedUnlessZeroOrErased(uint8_t stored)
{
    return stored != 0 && stored != kErased;
}

void StoreCheck(const CheckFieldRow &row, RadioImage &image, bool checked)
{
    // Writes 1 or 0 whatever byte the row's rule read, so a loaded byte of 2 comes back as 1 once
    // accepted checked.
    image[row.address] = checked ? 1 : 0;
}

}  // namespace vq
