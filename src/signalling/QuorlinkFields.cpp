/*
 * Describes each field of the Quorlink settings tab as a table row: the image address plus
 * functions that turn a stored value into its text and position (load), typed text into a stored
 * value (accept), a position into its text (shown), and a key or button into the next value. The
 * own fleet and own ID store a position and show it plus an offset, position 0 being an empty
 * field; the TX delay and message timer show defaults for erased values. It also sets the fleet
 * list editor's typing.
 */
#include "signalling/QuorlinkFields.h"

#include "shell/RadioImage.h"

namespace vq::quorlink {

namespace {

// --- Own fleet and own ID: the position plus an offset, 0 empty -------------------

template <int Offset>
QString OffsetText(int position, bool)
{
    // With the fleet offset of 99, position 1 shows "100" and 250 shows "349"; the ID shows 1 as
    // "1000" and 4000 as "4999".
    return position == 0 ? QString() : QString::number(position + Offset);
}

FieldState FleetLoad(unsigned stored, bool)
{
    // Only an erased byte is empty; a stored 0 shows "99" with position 0.
    if (stored == kErased)
        return {QString(), 0};
    return {QString::number(stored + kFleetOffset), int(stored)};  // 0 shows 99
}

FieldState IDLoad(unsigned stored, bool)
{
    // The ID is two bytes: it is empty if its high byte is erased or the whole value is 0.
    const unsigned v = stored & 0xFFFF;
    if ((v >> 8) == kErased || v == 0)
        return {QString(), 0};
    return {QString::number(v + kIDOffset), int(v)};
}

// A typed number held to the pair's range: up to the bottom number gives 1,
// from the top number on the top position.
template <int Offset, int Top>
AcceptedValue OwnAccept(const QString &text, unsigned emptyStored)
{
    // Empty stores the pair's empty form: kErased for the fleet, 0 for the ID.
    if (text.isEmpty())
        return {QString(), 0, emptyStored};
    // For the fleet, 50 gives 50 - 99, held to 1, so "100"; 400 gives 301, held to 250, so "349".
    const int position = int(std::clamp<int64_t>(ReadFieldNumber(text) - Offset, 1, Top));
    return {QString::number(position + Offset), position, unsigned(position)};
}

AcceptedValue FleetAccept(const QString &text, bool) { return OwnAccept<kFleetOffset, 250>(text, kErased); }
AcceptedValue IDAccept(const QString &text, bool) { return OwnAccept<kIDOffset, 4000>(text, 0); }

// Keys and buttons: an empty field is filled with the first value; otherwise
// the ends wrap and the position stays within 1 and the top.
FieldState OwnStep(const SteppedFieldRow &row, const QString &shown, int position, int direction, bool chinese)
{
    // An empty field steps to position 1 in either direction.
    if (shown.isEmpty())
        return {SteppedText(row, 1, chinese), 1};
    // The ends are found by comparing the shown text, so the top wraps to 1 and 1 wraps to the
    // top.
    if (direction > 0 && shown == SteppedText(row, row.maximum, chinese))
        return {SteppedText(row, 1, chinese), 1};
    if (direction < 0 && shown == SteppedText(row, 1, chinese))
        return {SteppedText(row, row.maximum, chinese), row.maximum};
    const int next = std::clamp(position + direction, 1, row.maximum);
    return {SteppedText(row, next, chinese), next};
}

// --- TX delay: 0-6000 ms ------------------------------------------------------------

QString NumberText(int position, bool) { return QString::number(position); }

FieldState DelayLoad(unsigned stored, bool)
{
    // An erased high byte shows 400 without writing it.
    if ((stored >> 8) == kErased)
        return {QStringLiteral("400"), 400};
    return {QString::number(stored), int(stored)};
}

AcceptedValue DelayAccept(const QString &text, bool)
{
    // Only the top is held here: 7000 becomes 6000.
    const int ms = int(std::min<int64_t>(ReadFieldNumber(text), 6000));
    return {QString::number(ms), ms, unsigned(ms)};
}

// --- Message mode timer: Off or 1-300 s ---------------------------------------------

FieldState TimerLoad(unsigned stored, bool chinese)
{
    // An erased timer shows 300 without writing it.
    if ((stored >> 8) == kErased)
        return {QStringLiteral("300"), 300};
    return {OffOrNumberText(int(stored), chinese), int(stored)};
}

AcceptedValue TimerAccept(const QString &text, bool chinese) { return AcceptOffOrNumber(text, 300, chinese); }

// Three digits are enough for a fleet up to 349, four for an ID up to 4999.
constexpr Typing kDigits3{DigitCharacter, 3};
constexpr Typing kDigits4{DigitCharacter, 4};

// 1200 is stored as 0 and 2400 as 1.
constexpr ListEntry kBaudRateEntries[] = {{0, "1200", 0}, {0, "2400", 1}};

QChar FleetListCharacter(QChar c)
{
    // The only letter taken, raised from a to A; any other character goes through DigitCharacter.
    if (c == QLatin1Char('a') || c == QLatin1Char('A'))
        return QLatin1Char('A');
    return DigitCharacter(c);
}

}  // namespace

const SteppedFieldRow txtFleet{
    .name = "txtFleet", .labelId = 1178, .helpContext = 4605, .address = OwnFleet,
    .minimum = 0, .maximum = 250, .typing = kDigits3,
    .shown = OffsetText<kFleetOffset>, .load = FleetLoad, .accept = FleetAccept,
    .keyStep = OwnStep, .buttonStep = OwnStep,
};

// Width 2 writes the two bytes that IDLoad reads.
const SteppedFieldRow txtID{
    .name = "txtID", .labelId = 1179, .helpContext = 4606, .address = OwnID, .width = 2,
    .minimum = 0, .maximum = 4000, .typing = kDigits4,
    .shown = OffsetText<kIDOffset>, .load = IDLoad, .accept = IDAccept,
    .keyStep = OwnStep, .buttonStep = OwnStep,
};

const ListFieldRow cboBaudRate{
    .name = "cboBaudRate", .labelId = 1180, .helpContext = 4607, .address = BaudRate,
    .entries = kBaudRateEntries, .storedWithoutSelection = 0xFF,
};

const SteppedFieldRow txtDelayTime{
    .name = "txtDelayTime", .labelId = 1181, .helpContext = 4608, .address = TxDelay, .width = 2,
    .minimum = 0, .maximum = 6000, .typing = kDigits4,
    .shown = NumberText, .load = DelayLoad, .accept = DelayAccept,
};

const SteppedFieldRow txtMsgModeTimer{
    .name = "txtMsgModeTimer", .labelId = 1182, .helpContext = 4609, .address = MsgModeTimer, .width = 2,
    .minimum = 0, .maximum = 300, .typing = kDigits3,
    .shown = OffOrNumberText, .load = TimerLoad, .accept = TimerAccept,
};

// Both 0 and the erased value leave the box unchecked.
const CheckFieldRow chkSideTone{"chkSideTone", 1183, 4610, PTTIDSideTone, CheckedUnlessZeroOrErased};

Typing FleetListTyping(bool idColumn)
{
    // The ID column takes four characters and the fleet column three.
    return Typing{FleetListCharacter, idColumn ? 4 : 3};
}

}  // namespace vq::quorlink
