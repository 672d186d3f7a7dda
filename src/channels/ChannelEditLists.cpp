#include "channels/ChannelEditLists.h"

#include "resources/StringTable.h"

namespace vq {

namespace {

// String ids (Chinese id; English is id + 1000).
constexpr int kNone = 1077;
constexpr int kCarrier = 1079;
constexpr int kCarrierPlusOptSig = 1080;
constexpr int kCarrierOrOptSig = 1081;
constexpr int kToneTimesOptSig = 1082;
constexpr int kToneOrOptSig = 1083;
constexpr int kOptionSignalling = 1084;
constexpr int kOff = 1085;
constexpr int kWide = 1086;
constexpr int kNarrow = 1087;
constexpr int kYes = 1088;
constexpr int kOn = 1089;
constexpr int kHigh = 1090;
constexpr int kLow = 1091;
constexpr int kNo = 1092;
constexpr int kFleetList = 1177;
constexpr int kOwn = 1253;
constexpr int kQtDqt = 1900;
constexpr int kDtmf = 1901;
constexpr int kQuorlink = 1902;

constexpr int kFleetEntries = 8;

QStringList Words(std::initializer_list<int> ids, bool chinese)
{
    QStringList list;
    for (const int id : ids)
        list << LoadLangString(id, chinese);
    return list;
}

int ClampedItem(int index, int itemCount) { return index < itemCount ? index : 0; }

}  // namespace

QStringList OptionalSignallingItems(bool chinese) { return Words({kNone, kDtmf, kQuorlink}, chinese); }
QStringList TxPowerItems(bool chinese) { return Words({kHigh, kLow}, chinese); }
QStringList BandwidthItems(bool chinese) { return Words({kNarrow, kWide}, chinese); }
QStringList ScanAddItems(bool chinese) { return Words({kYes, kNo}, chinese); }

QStringList AutodialItems()
{
    QStringList list;
    for (int n = 1; n <= 8; ++n)
        list << QString::number(n);
    return list;
}

QStringList PttIdItems(int pttType, bool chinese)
{
    if (pttType == kPttTypeDtmf)
        return Words({kOff, kOn}, chinese);
    if (pttType != kPttTypeQuorlink)
        return {};
    QStringList list = Words({kOff, kOwn}, chinese);
    for (int n = 1; n <= kFleetEntries; ++n)
        list << LoadLangString(kFleetList, chinese) + QLatin1Char(' ') + QString::number(n);
    return list;
}

SignalConditions SignalConditionsOf(const QString &decodeText, const QString &optSignalText,
                                    const QString &noneWord)
{
    return {decodeText != noneWord, optSignalText != noneWord};
}

QStringList SpUnmuteItems(SignalConditions c, bool chinese)
{
    if (c.decodeTone)
        return c.optionalSignalling ? Words({kQtDqt, kToneTimesOptSig, kToneOrOptSig}, chinese)
                                    : Words({kQtDqt}, chinese);
    return c.optionalSignalling ? Words({kCarrier, kCarrierPlusOptSig, kCarrierOrOptSig}, chinese)
                                : Words({kCarrier}, chinese);
}

QStringList BusyLockoutItems(SignalConditions c, bool chinese)
{
    QStringList list = Words({kOff, kCarrier}, chinese);
    if (c.decodeTone)
        list << LoadLangString(kQtDqt, chinese);
    if (c.optionalSignalling)
        list << LoadLangString(kOptionSignalling, chinese);
    return list;
}

int SpUnmuteIndex(uint8_t signalFlags, int itemCount)
{
    const int value = (signalFlags >> 5) & 0x03;
    return value == 3 ? -1 : ClampedItem(value, itemCount);
}

int BusyLockoutIndex(uint8_t signalFlags, int itemCount)
{
    const int value = (signalFlags >> 3) & 0x03;
    if (value == 3)
        return itemCount > 3 ? 3 : 0;
    return ClampedItem(value, itemCount);
}

uint8_t WithSpUnmuteIndex(uint8_t signalFlags, int index)
{
    return static_cast<uint8_t>((signalFlags & ~0x60) | ((index & 0x03) << 5));
}

uint8_t WithBusyLockoutIndex(uint8_t signalFlags, int index)
{
    return static_cast<uint8_t>((signalFlags & ~0x18) | ((index & 0x03) << 3));
}

int PttIdIndexOfText(int pttType, const QString &text, bool chinese)
{
    if (pttType == kPttTypeDtmf)
        return text == LoadLangString(kOn, chinese) ? 1 : 0;
    if (pttType != kPttTypeQuorlink)
        return -1;
    if (text == LoadLangString(kOwn, chinese))
        return 1;
    if (text.startsWith(LoadLangString(kFleetList, chinese)) && !text.isEmpty()) {
        const int k = text.back().digitValue();
        if (k >= 1 && k <= kFleetEntries)
            return k + 1;
    }
    return 0;
}

int PttIdIndexOfCode(int pttType, uint8_t code)
{
    if (pttType == kPttTypeDtmf)
        return (code & 0xB1) == 0xB1 ? 1 : 0;
    if (pttType != kPttTypeQuorlink)
        return -1;
    const int v = code & 0x0F;
    return v <= 9 ? v : 0;
}

int AutodialIndexOfSlot(uint8_t slot) { return slot & 0x07; }

int ChannelNumberFromText(const QString &text)
{
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = value * 10 + (c.unicode() - '0');
        if (value > 16)
            return 16;
    }
    return value < 1 ? 1 : value;
}

int StepChannel(int channel, int direction)
{
    if (direction > 0)
        return channel >= 16 ? 1 : channel + 1;
    return channel <= 1 ? 16 : channel - 1;
}

QChar ToneTypingCharacter(QChar typed)
{
    const QChar c = typed.toUpper();
    if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('D') ||
        c == QLatin1Char('I') || c == QLatin1Char('N'))
        return c;
    return QChar();
}

}  // namespace vq
