/*
 * Builds the item lists that the channel editor and the channel list's in-place list editor offer,
 * and maps stored bit fields, cell texts and codes to item indices and back. Each list is
 * assembled from language strings in a fixed order, and the index functions fall back to item 0
 * whenever a stored value names an item the current list lacks, so a caller can always select the
 * result. The file also holds the channel-number rules and the filter for typed tone characters.
 */
#include "channels/ChannelEditLists.h"

#include "channels/ChannelWords.h"
#include "resources/StringTable.h"

namespace vq {

namespace {

constexpr int kFleetEntries = 8;

// Each id's text is loaded in the chosen language, and the order of the ids is the order of the
// items.
QStringList Words(std::initializer_list<int> ids, bool chinese)
{
    QStringList list;
    for (const int id : ids)
        list << LoadLangString(id, chinese);
    return list;
}

// An index past the end of the list falls back to the first item. For example, SP-unmute value 2
// with the one-item list of a channel without optional signalling gives item 0.
int ClampedItem(int index, int itemCount) { return index < itemCount ? index : 0; }

}  // namespace

QStringList OptionalSignallingItems(bool chinese) { return Words({sid::None, sid::Dtmf, sid::Quorlink}, chinese); }
QStringList TxPowerItems(bool chinese) { return Words({sid::High, sid::Low}, chinese); }
QStringList BandwidthItems(bool chinese) { return Words({sid::Narrow, sid::Wide}, chinese); }
QStringList ScanAddItems(bool chinese) { return Words({sid::Yes, sid::No}, chinese); }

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
        return Words({sid::Off, sid::On}, chinese);
    if (pttType != kPttTypeQuorlink)
        return {};
    QStringList list = Words({sid::Off, sid::Own}, chinese);
    // The Quorlink list ends with ten items: Off, Own, then fleet entries 1 to 8 at items 2 to 9.
    // Fleet entry k is therefore item k + 1.
    for (int n = 1; n <= kFleetEntries; ++n)
        list << LoadLangString(sid::FleetList, chinese) + QLatin1Char(' ') + QString::number(n);
    return list;
}

SignalConditions SignalConditionsOf(const QString &decodeText, const QString &optSignalText,
                                    const QString &noneWord)
{
    // An empty decode text differs from the none word, so it counts as a tone.
    return {decodeText != noneWord, optSignalText != noneWord};
}

QStringList SpUnmuteItems(SignalConditions c, bool chinese)
{
    if (c.decodeTone)
        return c.optionalSignalling ? Words({sid::QtDqt, sid::ToneTimesOptSig, sid::ToneOrOptSig}, chinese)
                                    : Words({sid::QtDqt}, chinese);
    return c.optionalSignalling ? Words({sid::Carrier, sid::CarrierPlusOptSig, sid::CarrierOrOptSig}, chinese)
                                : Words({sid::Carrier}, chinese);
}

QStringList BusyLockoutItems(SignalConditions c, bool chinese)
{
    QStringList list = Words({sid::Off, sid::Carrier}, chinese);
    if (c.decodeTone)
        list << LoadLangString(sid::QtDqt, chinese);
    if (c.optionalSignalling)
        list << LoadLangString(sid::OptionSignalling, chinese);
    return list;
}

int SpUnmuteIndex(uint8_t signalFlags, int itemCount)
{
    // Flags 0x40 give value 2. That is item 2 in a three-item list and item 0 in a one-item list;
    // value 3 selects nothing.
    const int value = (signalFlags >> 5) & 0x03;
    return value == 3 ? -1 : ClampedItem(value, itemCount);
}

int BusyLockoutIndex(uint8_t signalFlags, int itemCount)
{
    const int value = (signalFlags >> 3) & 0x03;
    // Value 3 reaches a fourth item only when both the decode tone and the optional signalling
    // have added an item (Off, Carrier, QT/DQT, Option Signalling). In any three-item list it
    // shows item 0.
    if (value == 3)
        return itemCount > 3 ? 3 : 0;
    return ClampedItem(value, itemCount);
}

uint8_t WithSpUnmuteIndex(uint8_t signalFlags, int index)
{
    // The index is cut to two bits and every other bit of the flags is kept. For example, flags
    // 0xFF with index 1 give 0x9F | 0x20 = 0xBF.
    return static_cast<uint8_t>((signalFlags & ~0x60) | ((index & 0x03) << 5));
}

uint8_t WithBusyLockoutIndex(uint8_t signalFlags, int index)
{
    return static_cast<uint8_t>((signalFlags & ~0x18) | ((index & 0x03) << 3));
}

int PttIdIndexOfText(int pttType, const QString &text, bool chinese)
{
    if (pttType == kPttTypeDtmf)
        return text == LoadLangString(sid::On, chinese) ? 1 : 0;
    if (pttType != kPttTypeQuorlink)
        return -1;
    if (text == LoadLangString(sid::Own, chinese))
        return 1;
    // Only the last character is read as the fleet number. A text ending in a non-digit gives
    // digitValue -1, which is out of range, so it falls through to item 0.
    if (text.startsWith(LoadLangString(sid::FleetList, chinese)) && !text.isEmpty()) {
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
    // Low-nibble values 0 to 9 map directly to items 0 to 9; values above 9 show item 0.
    return v <= 9 ? v : 0;
}

// The low three bits give items 0 to 7, which are the entries "1" to "8".
int AutodialIndexOfSlot(uint8_t slot) { return slot & 0x07; }

int ChannelNumberFromText(const QString &text)
{
    int value = 0;
    // Reading stops at the first non-digit. "12a" gives 12, "" and "0" give 1, and "99" gives 16.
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
    // The character is raised before the test, so a typed 'd' becomes 'D'.
    const QChar c = typed.toUpper();
    if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('D') ||
        c == QLatin1Char('I') || c == QLatin1Char('N'))
        return c;
    return QChar();
}

}  // namespace vq
