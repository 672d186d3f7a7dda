/*
 * Defines the scan setting rows that the field table code runs, and the conversions each row uses
 * between a stored value, a shown text and a step position. It also holds the revert list and
 * priority channel rules that ScanForm calls. Look-back rows map position v to 0.45 + 0.05 v
 * seconds, and the two 16-bit rows work in whole seconds up to 300. Revert entries are indexed by
 * their code, and RevertCodes picks which codes a priority mode offers.
 */
#include "features/ScanSettings.h"

#include "channels/ChannelRecord.h"
#include "shell/RadioImage.h"

namespace vq::scan_settings {

namespace {

// --- Look-back times ---------------------------------------------------------------

QString LookBackText(int v, bool)
{
    // Example: v = 1 gives 50 hundredths, "0.50"; v = 15 gives 120, "1.20"; v = 91 gives 500,
    // "5.00". The part after the point is padded to two digits.
    const int hundredths = 45 + 5 * v;
    return QStringLiteral("%1.%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

FieldState LookBackLoad(unsigned stored, bool chinese)
{
    // A stored 0 or 0xFF shows as empty text, with the step position at the minimum of 1.
    if (stored == 0 || stored == 0xFF)
        return {QString(), 1};
    return {LookBackText(int(stored), chinese), int(stored)};
}

AcceptedValue LookBackAccept(const QString &text, bool chinese)
{
    const int64_t t = ReadFieldNumber(text, 2);  // hundredths, a half to even
    int v;
    // Values are clamped to 0.50-5.00 and cut down to a 0.05 step: t = 123 gives 123 / 5 − 9 = 15,
    // shown "1.20"; t = 55 gives 2, shown "0.55".
    if (t <= 50)
        v = 1;
    else if (t >= 500)
        v = 91;
    else
        v = int(t / 5) - 9;
    return {LookBackText(v, chinese), v, unsigned(v)};
}

// --- 16-bit times ---------------------------------------------------------------------

QString SecondsText(int position, bool) { return QString::number(position); }

FieldState SecondsLoad(unsigned stored, bool)
{
    // A high byte of 0xFF, as in 0xFFFF, shows as empty text at position 0.
    if ((stored >> 8) == 0xFF)
        return {QString(), 0};
    // A stored value above 300 keeps its own text, while the up-down position stops at 300.
    return {QString::number(stored), int(std::min(stored, 300u))};
}

AcceptedValue SecondsAccept(const QString &text, bool)
{
    // Typed values above 300 are cut to 300 before they are stored.
    const int v = int(std::min<int64_t>(ReadFieldNumber(text), 300));
    return {QString::number(v), v, unsigned(v)};
}

constexpr Typing kDecimal4{DecimalCharacter, 4};
constexpr Typing kDigits3{DigitCharacter, 3};

constexpr ListEntry kPriorityEntries[] = {{1077, "", 0}, {1151, "", 1}, {1150, "", 2}};
// Each revert entry's code equals its position in this table, which RevertTexts relies on when it
// indexes by code.
constexpr ListEntry kRevertEntryTable[] = {{1150, "", 0}, {1154, "", 1}, {1152, "", 2}, {1153, "", 3}};

int PriorityIndex(uint8_t stored) { return stored <= 2 ? stored : kPriorityNone; }

}  // namespace

const ListFieldRow cboPriority{
    .name = "cboPriority", .labelId = 1143, .helpContext = 4401, .address = ScanPriorityMode,
    .entries = kPriorityEntries, .loadIndex = PriorityIndex,
};

const SteppedFieldRow txtLookBackTimeA{
    .name = "txtLookBackTimeA", .labelId = 1145, .helpContext = 4403, .address = ScanLookBackTimeA,
    .minimum = 1, .maximum = 91, .decimals = 2, .typing = kDecimal4,
    .shown = LookBackText, .load = LookBackLoad, .accept = LookBackAccept,
};

const SteppedFieldRow txtLookBackTimeB{
    .name = "txtLookBackTimeB", .labelId = 1146, .helpContext = 4404, .address = ScanLookBackTimeB,
    .minimum = 1, .maximum = 91, .decimals = 2, .typing = kDecimal4,
    .shown = LookBackText, .load = LookBackLoad, .accept = LookBackAccept,
};

const SteppedFieldRow txtDropoutDelayTime{
    .name = "txtDropoutDelayTime", .labelId = 1148, .helpContext = 4406, .address = ScanDropoutDelayTime,
    .width = 2, .minimum = 0, .maximum = 300, .typing = kDigits3,
    .shown = SecondsText, .load = SecondsLoad, .accept = SecondsAccept, .downKeyWrapsOnZero = true,
};

const SteppedFieldRow txtTXDwellTime{
    .name = "txtTXDwellTime", .labelId = 1149, .helpContext = 4407, .address = ScanTxDwellTime,
    .width = 2, .minimum = 0, .maximum = 300, .typing = kDigits3,
    .shown = SecondsText, .load = SecondsLoad, .accept = SecondsAccept, .downKeyWrapsOnZero = true,
};

const std::span<const ListEntry> kRevertEntries{kRevertEntryTable};

QList<int> RevertCodes(int mode)
{
    switch (mode) {
    case kPriorityFixed: return {0, 1, 2, 3};
    case kPrioritySelected: return {2, 3};
    default: return {0, 1};
    }
}

QStringList RevertTexts(int mode, bool chinese)
{
    QStringList texts;
    for (int code : RevertCodes(mode))
        texts << ListEntryText(kRevertEntries[size_t(code)], chinese);
    return texts;
}

int RevertLoadIndex(uint8_t stored, int mode)
{
    // Example: a stored 2 under None gives 0, the code 0 item; a stored 1 under Selected gives 1,
    // the code 3 item; a byte above 3 selects nothing.
    if (stored > 3)
        return -1;
    if (RevertCodes(mode).size() == 4)
        return stored;
    return stored % 2;  // two items: Selected-like and Talk-Back-like
}

int RevertCodeOfText(const QString &text, bool chinese)
{
    // Matches the shown text in the given language only, so a text in the other language finds
    // nothing.
    for (const ListEntry &entry : kRevertEntries)
        if (ListEntryText(entry, chinese) == text)
            return entry.code;
    return -1;
}

const Typing kPriorityChannelTyping{DigitCharacter, 2};

bool IsProgrammedChannel(const RadioImage &image, int channel)
{
    return image.at(ChannelAddress(channel)) != kErased;
}

PriorityChannelCheck CheckPriorityChannel(const QString &text, const QString &lastAccepted, const RadioImage &image)
{
    const int64_t n = ReadFieldNumber(text);
    // A typed 0 becomes channel 1 when that channel is programmed; otherwise it is refused with
    // channel 0, not the earlier text.
    if (n == 0) {
        if (IsProgrammedChannel(image, 1))
            return {1, false};
        return {0, true};
    }
    // A number above kChannelCount tries the last channel; when that is not programmed, the check
    // falls through to the refusal below.
    if (n > kChannelCount) {
        if (IsProgrammedChannel(image, kChannelCount))
            return {kChannelCount, false};
    } else if (IsProgrammedChannel(image, int(n))) {
        return {int(n), false};
    }
    // Refused: back to the channel accepted before (a text of up to two digits).
    return {int(std::min<int64_t>(ReadFieldNumber(lastAccepted), 255)), true};
}

QString PriorityChannelRefusalText(bool chinese)
{
    return chinese ? QString::fromUtf8("必须从已编程的信道中\r\n选择信道。")
                   : QStringLiteral("Channel must be selected\r\nfrom the programmed Channel's");
}

QString PriorityChannelLoadText(const RadioImage &image)
{
    const uint8_t b = image.at(ScanPriorityChannel);
    return b == kErased ? QString() : QString::number(b);
}

}  // namespace vq::scan_settings
