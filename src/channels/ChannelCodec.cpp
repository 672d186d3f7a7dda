/*
 * Translates each 16-byte channel record between the image's bytes and the current language's
 * texts of the channel list, and back. Decoding reads a copy of the records, the program's
 * channelTable filled by BuildChannelTable, together with the image's PTT ID type and scan-add
 * bits. StoreChannelRow instead reads the channel's bytes from the image, overlays the bits of
 * every text it recognises and writes the record and scan-add bit back. The table is therefore
 * stale after a store until BuildChannelTable runs again. Frequencies go through the BCD helpers
 * and tone codes through the tone functions here.
 */
#include "channels/ChannelCodec.h"

#include "channels/BcdFrequency.h"
#include "channels/ChannelWords.h"
#include "platform/LeadingNumber.h"
#include "resources/StringTable.h"
#include "shell/Program.h"
#include "shell/RadioImage.h"

namespace vq {

namespace {

// The values of the image's PTT ID type byte that this codec knows; any other type gives the
// channel no PTT ID text.
constexpr int kPttTypeDtmf = 0;
constexpr int kPttTypeQuorlink = 1;

// A tone code whose high byte is 0x00 or 0xFF means no tone, whatever the low byte holds.
bool IsNoToneHighByte(uint8_t high) { return high == 0x00 || high == 0xFF; }

// The top byte of a frequency is its most significant digit pair; 0x00 or 0xFF there marks an
// empty frequency.
bool IsEmptyFrequencyTop(uint8_t top) { return top == 0x00 || top == 0xFF; }

// The frequency text of a record's four bytes: zero when the top byte is
// 0x00 or 0xFF, else its digits.
QString RecordFrequencyText(const uint8_t *bytes)
{
    // A cleared record and an erased one both read as "000.00000", never as their raw digits.
    if (IsEmptyFrequencyTop(bytes[3]))
        return FormatFrequency(0);
    return BcdDigitsText(bytes);
}

void StoreFrequencyText(const QString &text, uint8_t *bytes)
{
    if (text.isEmpty()) {
        // An empty text erases all four bytes, which makes the frequency's top byte read as empty
        // again.
        bytes[0] = bytes[1] = bytes[2] = bytes[3] = kErased;
        return;
    }
    // A text that is not a frequency keeps the bytes as they were, so that a
    // change of another field never writes a garbage frequency.
    if (const std::optional<int64_t> tenHz = ParseFrequencyText(text))
        EncodeBcdFrequency(*tenHz, bytes);
}

}  // namespace

// ---------------------------------------------------------------------------
// Tone codes

QString ToneCodeText(uint8_t low, uint8_t high, const QString &noneWord)
{
    if (IsNoToneHighByte(high))
        return noneWord;
    // Bit 5 marks a DQT code: 9 bits, from the low byte plus bit 0 of the high byte, shown as
    // three octal digits. Example: low 0x13, high 0x20 gives code 19, which is "D023N".
    if (high & 0x20) {
        const int code = low + 256 * (high & 0x01);
        QString text = QStringLiteral("D");
        text.append(QLatin1Char(char('0' + code / 64)));
        text.append(QLatin1Char(char('0' + (code % 64) / 8)));
        text.append(QLatin1Char(char('0' + code % 8)));
        text.append(QLatin1Char((high & 0x80) ? 'I' : 'N'));
        return text;
    }
    // QT: the tone in tenths of a hertz, a point before the last digit.
    const QString digits = QString::number(256 * high + low);
    // Example: high 0x02, low 0x9F gives 671 tenths, which is "67.1".
    return digits.left(digits.size() - 1) + QLatin1Char('.') + digits.right(1);
}

bool EncodeToneText(const QString &text, const QString &noneWord, uint8_t &low, uint8_t &high)
{
    // The none word stores 0xFF in both bytes, which IsNoToneHighByte reads back as no tone.
    if (text == noneWord) {
        low = high = 0xFF;
        return true;
    }
    // Any D in the text selects DQT. The three octal digits are always taken from positions 1 to
    // 3, whatever stands at position 0.
    if (text.contains(QLatin1Char('D'))) {
        if (text.size() < 4)
            return false;
        int code = 0;
        for (int i = 1; i <= 3; ++i) {
            const QChar c = text[i];
            if (c < QLatin1Char('0') || c > QLatin1Char('7'))
                return false;
            code = code * 8 + (c.unicode() - '0');
        }
        low = static_cast<uint8_t>(code % 256);
        // Sets bits 3 and 5 of the high byte and carries the code's bit 8 into bit 0. Example:
        // "D023I" gives code 19, so low is 0x13 and high is 0x28 | 0x80, which is 0xA8.
        high = static_cast<uint8_t>((code / 256) | 0x28);
        if (!text.contains(QLatin1Char('N')) && text.contains(QLatin1Char('I')))
            high |= 0x80;
        return true;
    }
    // The leading number is rounded to one decimal and counted in tenths. Example: "67.0" gives
    // 670, so high is 2 and low is 0x9E.
    const std::optional<int64_t> tenths = ReadLeadingNumber(text).roundedHalfUp(1);
    // No number, or more than 16 bits of tenths, leaves both bytes untouched.
    if (!tenths || *tenths > 0xFFFF)
        return false;
    high = static_cast<uint8_t>(*tenths / 256);
    low = static_cast<uint8_t>(*tenths % 256);
    return true;
}

// ---------------------------------------------------------------------------
// Records

ChannelTable BuildChannelTable(const RadioImage &image)
{
    // Rows are indexed from 0 while channels count from 1.
    ChannelTable table{};
    for (int c = 1; c <= kChannelCount; ++c)
        for (int k = 0; k < kChannelRecordSize; ++k)
            table[size_t(c - 1)][size_t(k)] = image.at(ChannelAddress(c) + k);
    return table;
}

void BuildChannelTable(Program &program)
{
    program.channelTable = BuildChannelTable(program.image);
}

bool ScanAddBit(const RadioImage &image, int channel)
{
    // Channels 1 to 8 use the first byte and 9 to 16 the next. Example: channel 10 is bit 1 of
    // ScanAddBits + 1.
    const int address = addr::ScanAddBits + (channel > 8 ? 1 : 0);
    const int bit = (channel - 1) % 8;
    return (image.at(address) >> bit) & 1;
}

void SetScanAddBit(RadioImage &image, int channel, bool on)
{
    const int address = addr::ScanAddBits + (channel > 8 ? 1 : 0);
    const uint8_t mask = static_cast<uint8_t>(1u << ((channel - 1) % 8));
    // Only this channel's bit changes; the other seven keep their state.
    image[address] = on ? (image.at(address) | mask) : (image.at(address) & ~mask);
}

bool IsProgrammedRecord(const ChannelRecordBytes &record)
{
    // The same top-byte test that makes RecordFrequencyText show zero.
    return !IsEmptyFrequencyTop(record[rec::RxFrequency + 3]);
}

ChannelTextRecord DecodeChannelRecord(const ChannelRecordBytes &b, const RadioImage &image,
                                      int channel, bool chinese)
{
    // The language comes in as a parameter, so the table can be decoded without a Program.
    const auto word = [chinese](int id) { return LoadLangString(id, chinese); };
    const QString none = word(sid::None);
    ChannelTextRecord t;

    t.ChRxFreqText = RecordFrequencyText(&b[rec::RxFrequency]);
    t.ChTxFreqText = RecordFrequencyText(&b[rec::TxFrequency]);
    // A zero TX frequency shows as an empty cell, meaning the channel does not transmit.
    if (t.ChTxFreqText == FormatFrequency(0))
        t.ChTxFreqText.clear();

    t.ChRxToneText = ToneCodeText(b[rec::RxToneCode], b[rec::RxToneCode + 1], none);
    t.ChTxToneText = ToneCodeText(b[rec::TxToneCode], b[rec::TxToneCode + 1], none);

    const uint8_t signal = b[rec::SignalFlags];
    // Signal flags: bit 0 is the compander; bits 1 and 2 are optional signalling, where 0 is none,
    // 1 DTMF, 2 Quorlink and 3 an empty text.
    t.ChCompander = signal & 0x01;
    const int optional = (signal >> 1) & 0x03;
    t.ChOptSignalText = optional == 3 ? QString()
                        : optional == 1 ? word(sid::Dtmf)
                        : optional == 2 ? word(sid::Quorlink)
                                        : none;

    // Whether a decode tone exists picks which words the busy lockout and SP unmute values stand
    // for.
    const bool hasDecodeTone = !IsNoToneHighByte(b[rec::RxToneCode + 1]);
    // Bits 3 and 4 hold the busy lockout.
    switch ((signal >> 3) & 0x03) {
    case 0: t.ChBusyLockoutText = word(sid::Off); break;
    case 1: t.ChBusyLockoutText = word(sid::Carrier); break;
    case 2:
        // Without a decode tone but with optional signalling, position 2 of
        // the channel editor's list is "Option Signalling".
        t.ChBusyLockoutText = (!hasDecodeTone && (optional == 1 || optional == 2))
                                  ? word(sid::OptionSignalling)
                                  : word(sid::QtDqt);
        break;
    default: t.ChBusyLockoutText = word(sid::OptionSignalling); break;
    }
    // Bits 5 and 6 hold the SP unmute; value 3 gives an empty text.
    switch ((signal >> 5) & 0x03) {
    case 0: t.ChSpUnmuteText = word(hasDecodeTone ? sid::QtDqt : sid::Carrier); break;
    case 1: t.ChSpUnmuteText = word(hasDecodeTone ? sid::ToneTimesOptSig : sid::CarrierPlusOptSig); break;
    case 2: t.ChSpUnmuteText = word(hasDecodeTone ? sid::ToneOrOptSig : sid::CarrierOrOptSig); break;
    default: t.ChSpUnmuteText.clear(); break;
    }

    const uint8_t rf = b[rec::RfFlags];
    // RF flags: 0x10 means Wide, 0x20 High power and 0x40 beat shift.
    t.ChBandwidthText = word((rf & 0x10) ? sid::Wide : sid::Narrow);
    t.ChTxPowerText = word((rf & 0x20) ? sid::High : sid::Low);
    t.ChBeatShift = rf & 0x40;

    const uint8_t ptt = b[rec::PTTIDCode];
    const int pttType = image.at(addr::PTTIDType);
    if (pttType == kPttTypeDtmf) {
        // On only when every bit of 0xB1 is set: 0xB1 reads On, 0xB0 reads Off.
        t.ChPTTIDText = word((ptt & 0xB1) == 0xB1 ? sid::On : sid::Off);
    } else if (pttType == kPttTypeQuorlink) {
        // The low nibble is a Quorlink PTT ID: 1 is Own, and 2 to 9 are fleet list entries 1 to 8.
        // Example: 0xB3 gives the FleetList word followed by " 2".
        const int v = ptt & 0x0F;
        if (v == 1)
            t.ChPTTIDText = word(sid::Own);
        else if (v >= 2 && v <= 9)
            t.ChPTTIDText = word(sid::FleetList) + QLatin1Char(' ') + QString::number(v - 1);
        else
            t.ChPTTIDText = word(sid::Off);
    }

    // The low three bits, 0 to 7, show as autodial slots "1" to "8".
    t.ChAutodialText = QString::number((b[rec::AutodialSlot] & 0x07) + 1);
    t.ChScanAddText = word(ScanAddBit(image, channel) ? sid::Yes : sid::No);
    return t;
}

ChannelTextRecord DecodeChannelRecord(const Program &program, int channel)
{
    return DecodeChannelRecord(program.channelTable[size_t(channel - 1)], program.image, channel,
                               program.UseChinese);
}

void StoreChannelRow(Program &program, int channel, const ChannelTextRecord &t)
{
    const auto word = [&program](int id) { return program.LoadLangString(id); };
    const QString none = word(sid::None);
    RadioImage &image = program.image;
    const int base = ChannelAddress(channel);
    // Starts from the bytes as they stand, so a field whose text is not recognised keeps its bits.
    uint8_t b[kChannelRecordSize];
    for (int k = 0; k < kChannelRecordSize; ++k)
        b[k] = image.at(base + k);

    StoreFrequencyText(t.ChRxFreqText, &b[rec::RxFrequency]);
    StoreFrequencyText(t.ChTxFreqText, &b[rec::TxFrequency]);
    EncodeToneText(t.ChRxToneText, none, b[rec::RxToneCode], b[rec::RxToneCode + 1]);
    EncodeToneText(t.ChTxToneText, none, b[rec::TxToneCode], b[rec::TxToneCode + 1]);

    // The compander comes from a bool, so it is written on every store.
    uint8_t signal = static_cast<uint8_t>((b[rec::SignalFlags] & ~0x01) | (t.ChCompander ? 0x01 : 0));
    // A text that is none of the three words, including the empty text of value 3, leaves bits 1
    // and 2 as they were.
    if (t.ChOptSignalText == none)
        signal &= ~0x06;
    else if (t.ChOptSignalText == word(sid::Dtmf))
        signal = static_cast<uint8_t>((signal & ~0x06) | 0x02);
    else if (t.ChOptSignalText == word(sid::Quorlink))
        signal = static_cast<uint8_t>((signal & ~0x06) | 0x04);
    b[rec::SignalFlags] = signal;

    uint8_t rf = b[rec::RfFlags];
    if (t.ChTxPowerText == word(sid::High))
        rf |= 0x20;
    else if (t.ChTxPowerText == word(sid::Low))
        rf &= ~0x20;
    if (t.ChBandwidthText == word(sid::Wide))
        rf |= 0x10;
    else if (t.ChBandwidthText == word(sid::Narrow))
        rf &= ~0x10;
    rf = static_cast<uint8_t>((rf & ~0x40) | (t.ChBeatShift ? 0x40 : 0));
    // Bits 0 to 3 and bit 7 are set on every store, whatever they held.
    b[rec::RfFlags] = rf | 0x8F;

    const int pttType = image.at(addr::PTTIDType);
    if (pttType == kPttTypeDtmf) {
        if (t.ChPTTIDText == word(sid::On)) {
            // Storing DTMF On also arms PTTCodeCheckArmed on the program.
            b[rec::PTTIDCode] = 0xB1;
            program.PTTCodeCheckArmed = true;
        } else if (t.ChPTTIDText == word(sid::Off)) {
            b[rec::PTTIDCode] = 0xB0;
        }
    } else if (pttType == kPttTypeQuorlink) {
        if (t.ChPTTIDText == word(sid::Off)) {
            b[rec::PTTIDCode] = 0xB0;
        } else if (t.ChPTTIDText == word(sid::Own)) {
            b[rec::PTTIDCode] = 0xB1;
        } else if (t.ChPTTIDText.contains(word(sid::FleetList))) {
            // The last character 1 to 8 becomes 0xB2 to 0xB9. Example: "… 2" gives 0xB3, which
            // decoding reads back as entry 2.
            const QChar last = t.ChPTTIDText.back();
            if (last >= QLatin1Char('1') && last <= QLatin1Char('8'))
                b[rec::PTTIDCode] = static_cast<uint8_t>(0xB1 + (last.unicode() - '0'));
        }
    }

    if (t.ChAutodialText.isEmpty()) {
        // An empty text stores 0xF8, and a digit d stores 0xF7 + d. Example: "1" gives 0xF8, whose
        // low bits 0 decode back to "1"; "8" gives 0xFF.
        b[rec::AutodialSlot] = 0xF8;
    } else if (t.ChAutodialText.size() == 1 && t.ChAutodialText[0] >= QLatin1Char('1') &&
               t.ChAutodialText[0] <= QLatin1Char('8')) {
        b[rec::AutodialSlot] = static_cast<uint8_t>(0xF7 + (t.ChAutodialText[0].unicode() - '0'));
    }

    // The record goes back before the scan-add bit, which lives at a separate address outside the
    // record.
    for (int k = 0; k < kChannelRecordSize; ++k)
        image[base + k] = b[k];

    // Any other text leaves the scan-add bit as it was.
    if (t.ChScanAddText == word(sid::Yes))
        SetScanAddBit(image, channel, true);
    else if (t.ChScanAddText == word(sid::No))
        SetScanAddBit(image, channel, false);
}

void TakeRecordFlags(const RadioImage &image, int channel, ChannelTextRecord &t)
{
    const int base = ChannelAddress(channel);
    t.ChCompander = image.at(base + rec::SignalFlags) & 0x01;
    t.ChBeatShift = image.at(base + rec::RfFlags) & 0x40;
    // The same slot formula as DecodeChannelRecord, so the text matches what the list would show.
    t.ChAutodialText = QString::number((image.at(base + rec::AutodialSlot) & 0x07) + 1);
}

void EraseChannelRecord(RadioImage &image, int channel)
{
    for (int k = 0; k < kChannelRecordSize; ++k)
        image[ChannelAddress(channel) + k] = kErased;
}

void ApplyNewChannelDefaults(Program &program, int channel, const QString &rxText, ChannelTextRecord &t)
{
    const auto word = [&program](int id) { return program.LoadLangString(id); };
    // The RX text is rounded to five decimals and counted in 10 Hz units. Example: "145.125" gives
    // 14512500, which is "145.12500". A text without a number becomes "000.00000".
    const std::optional<int64_t> rx = ReadLeadingNumber(rxText).roundedHalfUp(5);
    t.ChRxFreqText = FormatFrequency(rx.value_or(0));

    // Only empty texts take a default, so values already chosen for the new channel are kept.
    const auto fill = [](QString &text, const QString &value) {
        if (text.isEmpty())
            text = value;
    };
    fill(t.ChRxToneText, word(sid::None));
    fill(t.ChTxToneText, word(sid::None));
    fill(t.ChTxPowerText, word(sid::High));
    fill(t.ChBandwidthText, word(sid::Wide));
    fill(t.ChScanAddText, word(sid::Yes));
    fill(t.ChOptSignalText, word(sid::None));
    fill(t.ChSpUnmuteText, word(sid::Carrier));
    fill(t.ChBusyLockoutText, word(sid::Off));
    const int pttType = program.image.at(addr::PTTIDType);
    // For any other PTT ID type the channel has no PTT ID text.
    if (pttType == kPttTypeDtmf || pttType == kPttTypeQuorlink)
        fill(t.ChPTTIDText, word(sid::Off));
    else
        t.ChPTTIDText.clear();

    RadioImage &image = program.image;
    const int base = ChannelAddress(channel);
    // Clears the compander bit, the beat-shift bit and the slot bits in the image, so the slot
    // reads back as "1", matching the texts set below.
    image[base + rec::SignalFlags] = image.at(base + rec::SignalFlags) & ~0x01;
    image[base + rec::RfFlags] = image.at(base + rec::RfFlags) & ~0x40;
    image[base + rec::AutodialSlot] = image.at(base + rec::AutodialSlot) & ~0x07;
    t.ChCompander = false;
    t.ChBeatShift = false;
    t.ChAutodialText = QStringLiteral("1");
}

// ---------------------------------------------------------------------------

QString &ChannelTextRecord::gridText(int column)
{
    // The order follows the grid columns 1 to 9 of the channel list.
    QString *texts[kGridTextCount] = {&ChRxFreqText,  &ChTxFreqText,    &ChRxToneText,
                                      &ChTxToneText,  &ChTxPowerText,   &ChBandwidthText,
                                      &ChScanAddText, &ChOptSignalText, &ChPTTIDText};
    // The column is clamped, so 0 or less gives the RX frequency and anything above the count
    // gives the PTT ID.
    return *texts[qBound(1, column, kGridTextCount) - 1];
}

const QString &ChannelTextRecord::gridText(int column) const
{
    // Returns references into the same record as the non-const version.
    return const_cast<ChannelTextRecord *>(this)->gridText(column);
}

}  // namespace vq
