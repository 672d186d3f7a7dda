/*
 * Bulk access to the image's bytes and lookups over the fixed model table. The bulk copies stop at
 * the image end, unlike the single-byte accessors, which wrap through their 0x3FF mask. The model
 * functions read no image; callers pass the codes in.
 */
#include "shell/RadioImage.h"

namespace vq {

// Data past the image end is dropped: 8 bytes written at 0x3FC store only the first 4.
void RadioImage::setBytes(int address, const QByteArray &data)
{
    for (int i = 0; i < data.size() && address + i < kImageSize; ++i)
        bytes_[static_cast<size_t>(address + i)] = static_cast<uint8_t>(data[i]);
}

// Past the end the result comes back short: address 0x3FC with length 8 gives 4 bytes.
QByteArray RadioImage::bytes(int address, int length) const
{
    QByteArray out;
    out.reserve(length);
    for (int i = 0; i < length && address + i < kImageSize; ++i)
        out.append(static_cast<char>(bytes_[static_cast<size_t>(address + i)]));
    return out;
}

// Built on the first call and shared afterwards; each (modelCode, bandCode) pair appears in one
// row only.
const std::array<ModelBandRow, 16> &ModelBandTable()
{
    static const std::array<ModelBandRow, 16> table{{
        {0xF8, 0x01, 6153, true, "136-174 MHz", 136, 174, "M"},
        {0xF8, 0x21, 7453, false, "450-490 MHz", 450, 490, "M"},
        {0xF8, 0x33, 7453, false, "440-480 MHz", 440, 480, "C"},
        {0xF8, 0x43, 7453, false, "400-430 MHz", 400, 430, "C2"},
        {0xF8, 0x63, 7453, false, "370-390 MHz", 370, 390, "C5"},
        {0xF8, 0x53, 7453, false, "350-370 MHz", 350, 370, "C6"},
        {0xF8, 0x73, 7453, false, "400-470 MHz", 400, 470, "C7"},
        {0xF9, 0x01, 6157, true, "136-174 MHz", 136, 174, "M"},
        {0xF9, 0x00, 6157, true, "136-174 MHz", 136, 174, "K"},
        {0xF9, 0x20, 7457, false, "450-490 MHz", 450, 490, "K"},
        {0xF9, 0x70, 7457, false, "470-512 MHz", 470, 512, "K2"},
        {0xF9, 0x21, 7457, false, "450-490 MHz", 450, 490, "M"},
        {0xF9, 0x71, 7457, false, "470-512 MHz", 470, 512, "M2"},
        {0xFC, 0x01, 6154, true, "136-174 MHz", 136, 174, "M"},
        {0xFC, 0x21, 7454, false, "450-490 MHz", 450, 490, "M"},
        {0xFC, 0x41, 7454, false, "400-430 MHz", 400, 430, "M3"},
    }};
    return table;
}

// A linear scan; with unique pairs the first match is the only one, and an unlisted pair gives
// nothing.
std::optional<ModelBandRow> FindModelBand(uint8_t modelCode, uint8_t bandCode)
{
    for (const ModelBandRow &row : ModelBandTable())
        if (row.modelCode == modelCode && row.bandCode == bandCode)
            return row;
    return std::nullopt;
}

// Keyed on the band code alone, so it answers even for pairs FindModelBand lacks; listed codes get
// the same limits as their table rows.
BandRange BandRangeOf(uint8_t bandCode)
{
    switch (bandCode) {
    case 0x00: case 0x01: return {136, 174};
    case 0x20: case 0x21: return {450, 490};
    case 0x33: return {440, 480};
    case 0x41: case 0x43: return {400, 430};
    case 0x53: return {350, 370};
    case 0x63: return {370, 390};
    case 0x70: case 0x71: return {470, 512};
    case 0x73: return {400, 470};
    default: return {440, 480};
    }
}

// Matches the last digit of that code's model numbers in the table, e.g. 0xF9 gives '7' as in 6157
// and 7457.
std::optional<char> ModelLastDigit(uint8_t modelCode)
{
    switch (modelCode) {
    case 0xF8: return '3';
    case 0xF9: return '7';
    case 0xFC: return '4';
    default: return std::nullopt;
    }
}

}  // namespace vq
