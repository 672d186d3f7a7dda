#pragma once
// The 16 channel records of the image and the two forms in which the rest of
// the program sees them: ChannelTable, the records copied out of the image,
// and ChannelTextRecord, one channel as the texts of the current language.

#include <array>
#include <cstdint>
#include <QString>
#include <QStringList>

namespace vq {

constexpr int kChannelCount = 16;
constexpr int kChannelRecordSize = 16;

// Radio address of the first byte of channel c (1 to 16).
constexpr int ChannelAddress(int channel) { return kChannelRecordSize * channel; }

// Byte offsets inside a channel record.
namespace rec {
constexpr int RxFrequency = 0;   // 4 bytes, BCD
constexpr int TxFrequency = 4;   // 4 bytes, BCD; FF FF FF FF: no transmit
constexpr int RxToneCode = 8;    // low byte first
constexpr int TxToneCode = 10;   // low byte first
constexpr int SignalFlags = 12;  // bit 0 compander, 1-2 signalling, 3-4 busy lockout, 5-6 SP unmute
constexpr int RfFlags = 13;      // bit 4 wide, 5 high power, 6 beat shift; 0-3 and 7 written as 1
constexpr int PTTIDCode = 14;
constexpr int AutodialSlot = 15;  // entry n (1-8) as 0xF7 + n
}  // namespace rec

// ChannelTable[c - 1][k] is byte k of channel c's record.
using ChannelRecordBytes = std::array<uint8_t, kChannelRecordSize>;
using ChannelTable = std::array<ChannelRecordBytes, kChannelCount>;

// One channel as display texts plus two flags. The first nine texts are the
// nine cells of the channel's row in the channel list, in column order.
struct ChannelTextRecord {
    QString ChRxFreqText;
    QString ChTxFreqText;
    QString ChRxToneText;
    QString ChTxToneText;
    QString ChTxPowerText;
    QString ChBandwidthText;
    QString ChScanAddText;
    QString ChOptSignalText;
    QString ChPTTIDText;
    QString ChSpUnmuteText;
    QString ChBusyLockoutText;
    QString ChAutodialText;
    bool ChCompander = false;
    bool ChBeatShift = false;

    static constexpr int kGridTextCount = 9;
    // The grid text of column k (1 to 9).
    QString &gridText(int column);
    const QString &gridText(int column) const;

    bool operator==(const ChannelTextRecord &) const = default;
};

}  // namespace vq
