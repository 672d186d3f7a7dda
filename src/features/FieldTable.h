#pragma once
// The rules of the editors' fields as data: one row per field, as the editor
// windows of the feature, scan and signalling settings are described. Four
// kinds of field behave alike in every window:
//
// - the stepped entry field: a number in a text box with up-down buttons
//   beside it. Its up-down holds a step position within a range; the text
//   shows the position in the field's own form ("60", "Off", "0.50"). Arrow
//   keys and the buttons step the position (wrapping at the ends where the
//   text shows an end), acceptance turns any text into a position and a
//   stored value, and the load shows whatever the image holds;
// - the plain entry field: a text box whose typed characters are filtered
//   and counted (codes, channel numbers, message lines);
// - the list field: a drop-down list whose entries each store a code;
// - the check field: a check box storing 1 or 0.
//
// The rows need no window: the report prints what a field shows for an image
// (its load) with the same rules, and the windows run them through the shared
// widgets of EntryField.h and SteppedEntryField.h.

#include <cstdint>
#include <optional>
#include <span>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace vq {

class RadioImage;

// --- Reading a typed number ----------------------------------------------------

// A number too large for any field: it counts as above every range.
constexpr int64_t kFieldNumberOverflow = int64_t(1) << 40;

// The number a field's text reads as, in units of 10^-decimals: leading blanks
// skipped, then the longest leading decimal number (a point only where
// decimals > 0); an empty text, or one that starts with a letter (such as the
// Off text), reads 0. Further digits round to the nearest unit, an exact half
// going to the even neighbour. A number of more digits than any field holds
// reads kFieldNumberOverflow.
int64_t ReadFieldNumber(QStringView text, int decimals = 0);

// --- Typing ----------------------------------------------------------------------

// What an entry field takes in: the character filter and the length limits.
// Text that arrives other than by typing (a paste, a drop, an input method)
// passes the same filter.
struct Typing {
    // The character that a typed or pasted one becomes, or a null QChar when
    // the field refuses it.
    QChar (*character)(QChar typed) = nullptr;
    // Typed characters stop at this length unless part of the text is
    // selected (the selected part is replaced).
    int maxLength = 0;
    // Pasted text: 0 counts it character by character as typed; otherwise
    // the text may grow to this length by a paste.
    int pasteLength = 0;
    // The keyboard's control characters (Ctrl+C, Ctrl+V, Ctrl+X, ...) pass
    // by the length rule instead of being swallowed.
    bool controlCharacters = false;
};

// Character filters.
QChar DigitCharacter(QChar typed);       // 0-9
QChar DecimalCharacter(QChar typed);     // 0-9 and the point
QChar CodeCharacter(QChar typed);        // 0-9, A-D, * and #; a-d become A-D
QChar SingleByteCharacter(QChar typed);  // any character with a one-byte code but 0xFF

// The part of `inserted` that a field holding `currentLength` characters,
// `selectedLength` of them selected (and replaced), takes in: each character
// through the filter, then as many as the length rule lets through.
QString TakeInsertion(const Typing &typing, int currentLength, int selectedLength, QStringView inserted,
                      bool typed);

// --- Texts in the image ------------------------------------------------------------

// A text field of `length` bytes at `address`: one byte per character (its
// single-byte code), 0xFF after the text. Loading takes the characters up to
// the first 0xFF byte, or with skipGaps every byte that is not 0xFF.
QString LoadSingleByteText(const RadioImage &image, int address, int length, bool skipGaps = false);
// Stores the text's characters from the first byte on, never more than
// `length`, and 0xFF in the rest; a character without a byte of its own (above
// 0xFE) is left out.
void StoreSingleByteText(RadioImage &image, int address, int length, const QString &text);

// --- Stepped entry fields ---------------------------------------------------------

// The text and step position that a stepped field shows.
struct FieldState {
    QString text;
    int position = 0;
    bool operator==(const FieldState &) const = default;
};

// What acceptance makes of a text: the text then shown, the position and the
// value stored at the field's address (nothing: the image is left alone).
// With keep set, nothing happens: text, position and image stay as they are.
struct AcceptedValue {
    QString text;
    int position = 0;
    std::optional<unsigned> stored;
    bool keep = false;
    bool operator==(const AcceptedValue &) const = default;
};

struct SteppedFieldRow;
// A row's own rule for the arrow keys or the buttons (shown text, up-down
// position, direction +1 or -1).
using StepRule = FieldState (*)(const SteppedFieldRow &row, const QString &shown, int position,
                                       int direction, bool chinese);

struct SteppedFieldRow {
    const char *name = "";  // the text box's name, e.g. "txtTOT"
    int labelId = 0;        // string id of its label (0: none)
    int helpContext = 0;
    int address = 0;  // radio address
    int width = 1;    // 1 byte, or 2 for a little-endian 16-bit value
    int minimum = 0;  // step positions
    int maximum = 0;
    int step = 1;
    int decimals = 0;  // digits after the point in a typed number
    Typing typing;
    // The shown form of a position.
    QString (*shown)(int position, bool chinese) = nullptr;
    // The text and position for a stored value (the byte, or the 16-bit
    // value with its high byte in bits 8-15); the position within the range.
    FieldState (*load)(unsigned stored, bool chinese) = nullptr;
    // Acceptance of a text.
    AcceptedValue (*accept)(const QString &text, bool chinese) = nullptr;
    // The Down arrow key wraps to the top end also when the text reads as 0
    // (an empty text included), not only on the bottom end's text.
    bool downKeyWrapsOnZero = false;
    // Rows whose steps follow rules of their own (null: the common steps).
    StepRule keyStep = nullptr;
    StepRule buttonStep = nullptr;
};

// The text of a position in the row's shown form.
QString SteppedText(const SteppedFieldRow &row, int position, bool chinese);
// What the field shows for the image (its load).
FieldState LoadStepped(const SteppedFieldRow &row, const RadioImage &image, bool chinese);
// The stored value at the row's address (byte or little-endian 16 bits).
unsigned StoredValue(const SteppedFieldRow &row, const RadioImage &image);
AcceptedValue AcceptStepped(const SteppedFieldRow &row, const QString &text, bool chinese);
// Writes an accepted value to the row's address.
void StoreStepped(const SteppedFieldRow &row, RadioImage &image, unsigned value);

// An arrow key (direction +1 Up, -1 Down): from the shown text and the
// up-down's position. On the text of an end the step wraps to the other end;
// otherwise the position moves by the step and stops at the ends of the range.
FieldState StepByKey(const SteppedFieldRow &row, const QString &shown, int position, int direction,
                     bool chinese);
// An up-down button: the up-down first moves its own position by the step,
// stopping at the ends; on the text of an end the field wraps to the other
// end, otherwise it shows the up-down's new position.
FieldState StepByButton(const SteppedFieldRow &row, const QString &shown, int position, int direction,
                        bool chinese);

// Common accept pieces: n read from the text, held to the row's range.
int ClampPosition(const SteppedFieldRow &row, int64_t value);

// Rows whose position 0 is off: the Off text (string 1085) for 0, the
// number for any other position.
QString OffOrNumberText(int position, bool chinese);
// Their acceptance: a number of `top` or more gives the top, 0 (an empty
// text and the Off text too) the Off text, any other number stays as typed
// (a typed 05 stays 05); the number is stored.
AcceptedValue AcceptOffOrNumber(const QString &text, int top, bool chinese);

// --- List fields ------------------------------------------------------------------

struct ListEntry {
    int stringId = 0;           // string id of its text (0: the neutral text)
    const char *neutral = "";   // its text in both languages when stringId is 0
    uint8_t code = 0;           // the byte it stores
};

struct ListFieldRow {
    const char *name = "";
    int labelId = 0;
    int helpContext = 0;
    int address = 0;
    std::span<const ListEntry> entries{};
    // The entry a stored byte selects (-1: none); null selects the entry
    // whose code is the byte.
    int (*loadIndex)(uint8_t stored) = nullptr;
    // Stored when the list is accepted with no entry selected (nothing
    // when empty).
    std::optional<uint8_t> storedWithoutSelection{};
};

QString ListEntryText(const ListEntry &entry, bool chinese);
QStringList ListTexts(const ListFieldRow &row, bool chinese);
// The entry the image's byte selects, -1 for none.
int LoadListIndex(const ListFieldRow &row, const RadioImage &image);
// The text the list shows for the image (empty with no entry selected).
QString ListLoadText(const ListFieldRow &row, const RadioImage &image, bool chinese);
// What accepting the list with entry `index` selected stores.
std::optional<uint8_t> AcceptListIndex(const ListFieldRow &row, int index);

// --- Check fields -----------------------------------------------------------------

struct CheckFieldRow {
    const char *name = "";
    int captionId = 0;
    int helpContext = 0;
    int address = 0;
    // Whether a stored byte shows checked (null: every byte but 0).
    bool (*checked)(uint8_t stored) = nullptr;
};

// By the row's rule; without one, checked when the stored byte is not 0
// (0xFF shows checked).
bool LoadCheck(const CheckFieldRow &row, const RadioImage &image);
// A rule of rows whose erased byte shows unchecked: 0 and 0xFF unchecked,
// every other byte checked.
bool CheckedUnlessZeroOrErased(uint8_t stored);
// 1 checked, 0 unchecked.
void StoreCheck(const CheckFieldRow &row, RadioImage &image, bool checked);

}  // namespace vq
