#pragma once
// The Quorlink settings of the image and its fleet list: where each field
// lies and how its numbers are stored, read the same way by the Quorlink
// editor and the printed report (each adds the rules of its own for values
// it does not write).

#include <cstdint>
#include <QString>

namespace vq {

class RadioImage;

namespace quorlink {
constexpr int OwnFleet = 0x170;       // fleet - 99; 0xFF none
constexpr int OwnID = 0x171;          // 16 bits: ID - 999; 0 none
constexpr int TxDelay = 0x173;        // 16 bits: milliseconds
constexpr int BaudRate = 0x175;       // 0 1200 bps, else 2400 bps
constexpr int MsgModeTimer = 0x176;   // 16 bits: seconds, 0 off
constexpr int PTTIDSideTone = 0x178;  // 0 off
constexpr int FleetListFirst = 0x1C0; // entries 1 to 4
constexpr int FleetListSecond = 0x1D0; // entries 5 to 8
constexpr int kFleetListEntries = 8;
constexpr int kFleetOffset = 99;      // stored fleet + 99 is the fleet number
constexpr int kIDOffset = 999;        // stored ID + 999 is the ID number
}  // namespace quorlink

// The 16-bit little-endian value at address, unsigned.
unsigned QuorlinkWord(const RadioImage &image, int address);
// The same with a high byte of 0xFF counted as 0.
unsigned QuorlinkWordUnsetAsZero(const RadioImage &image, int address);

// Fleet-list entry k (1 to 8): fleet byte at +0, ID (low, high) at +1, +2.
int FleetListEntryAddress(int k);

// A fleet-list entry's fleet as text: empty for 0xFF, the All text for 0,
// otherwise the byte + 99.
QString FleetListFleetText(const RadioImage &image, int k, const QString &allText);
// A fleet-list entry's ID as text: empty for FF FF, the All text for 00 00,
// otherwise the 16-bit value + 999 (unsigned: 00 FF gives 66279).
QString FleetListIDText(const RadioImage &image, int k, const QString &allText);

// The All text, string 1184 ("全部" / "All").
constexpr int kAllTextId = 1184;

// The fleet list's rule for a text in one cell of entry k: the entry is
// either empty (FF FF FF) or holds both parts, each a number or All.
//   - empty: the entry is emptied, and so is the row's other cell;
//   - a number read as 0 (also "A" and the All text): All (stored 0);
//   - otherwise the fleet held to 100-349 (stored fleet - 99), the ID to
//     1000-4999 (stored ID - 999, low byte first); a number too large to
//     read counts as above the range;
//   - an empty other cell becomes All, and so does its part of the entry.
// The bytes 0x1CC-0x1CF and 0x1DC-0x1EF between and after the entries are
// never written.
struct FleetListCells {
    QString text;   // the cell's normalised text
    QString other;  // the row's other cell
    bool operator==(const FleetListCells &) const = default;
};
FleetListCells ApplyFleetListText(RadioImage &image, int k, bool idColumn, const QString &text,
                                  const QString &otherCell, const QString &allText);

}  // namespace vq
