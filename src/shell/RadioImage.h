#pragma once
// The document: a 1024-byte copy of the radio's configuration memory,
// addressed by radio address 0x000-0x3FF, and the table of known models.

#include <array>
#include <cstdint>
#include <optional>
#include <QByteArray>
#include <QString>

namespace vq {

constexpr int kImageSize = 1024;
constexpr uint8_t kErased = 0xFF;

// Addresses of the fields the shell itself needs; each editor owns its own.
namespace addr {
constexpr int HeaderBlock = 0x000;
constexpr int ChannelRecords = 0x010;
constexpr int PTTIDType = 0x133;
constexpr int ScanPriorityChannel = 0x161;
constexpr int QuorlinkOwnFleet = 0x170;
constexpr int QuorlinkOwnIDLow = 0x171;
constexpr int QuorlinkOwnIDHigh = 0x172;
constexpr int ScanAddBits = 0x17E;
constexpr int TuningBlock = 0x180;
constexpr int ModelIdentity = 0x1B8;
constexpr int ModelTypeString = 0x1B8;
constexpr int BandCode = 0x1BD;
constexpr int ModelCode = 0x1BE;
constexpr int ModelIdentityPad = 0x1BF;
constexpr int TestChannelTable = 0x280;
constexpr int Reserved340 = 0x340;
}  // namespace addr

class RadioImage {
public:
    RadioImage() { fill(kErased); }

    uint8_t at(int address) const { return bytes_[static_cast<size_t>(address & 0x3FF)]; }
    uint8_t &operator[](int address) { return bytes_[static_cast<size_t>(address & 0x3FF)]; }
    uint8_t operator[](int address) const { return at(address); }

    void fill(uint8_t value) { bytes_.fill(value); }
    void setBytes(int address, const QByteArray &data);
    QByteArray bytes(int address, int length) const;
    QByteArray toByteArray() const { return bytes(0, kImageSize); }

    uint8_t bandCode() const { return at(addr::BandCode); }
    uint8_t modelCode() const { return at(addr::ModelCode); }

    bool operator==(const RadioImage &other) const = default;

    const std::array<uint8_t, kImageSize> &raw() const { return bytes_; }

private:
    std::array<uint8_t, kImageSize> bytes_{};
};

// One row of the model table.
struct ModelBandRow {
    uint8_t modelCode;
    uint8_t bandCode;
    int model;          // model number, e.g. 6153
    bool vhf;
    const char *range;  // e.g. "136-174 MHz"
    int lowMHz;
    int highMHz;
    const char *suffix; // e.g. "M", "C2"
};

// The 16 known (ModelCode, BandCode) pairs, in table order.
const std::array<ModelBandRow, 16> &ModelBandTable();

// The row of a known pair, or nothing.
std::optional<ModelBandRow> FindModelBand(uint8_t modelCode, uint8_t bandCode);

struct BandRange {
    int lowMHz;
    int highMHz;
};

// Frequency range by band code alone; 440-480 for codes outside the table.
BandRange BandRangeOf(uint8_t bandCode);

inline bool IsVhfBand(uint8_t bandCode) { return bandCode < 2; }

// Model-number digits: the first three depend on VHF/UHF, the last on ModelCode.
// Returns the ASCII of the last digit, or nothing for an unknown model code.
std::optional<char> ModelLastDigit(uint8_t modelCode);

}  // namespace vq
