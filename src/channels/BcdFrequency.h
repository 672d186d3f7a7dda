#pragma once
// Frequencies in the image: 4 bytes holding the value in units of 10 Hz as
// eight decimal digits, least significant digit pair first
// (145.12500 MHz is stored as 00 25 51 14). Four 0xFF bytes mean none.

#include <cstdint>
#include <optional>
#include <QByteArray>
#include <QString>

namespace vq {

class RadioImage;

struct BcdDecode {
    enum Kind { None, Valid, Malformed };
    Kind kind = None;
    int64_t tenHz = 0;  // meaningful when Valid
};

// Decodes four bytes. All 0xFF is None; a nibble above 9 anywhere is Malformed.
BcdDecode DecodeBcdFrequency(const uint8_t bytes[4]);
BcdDecode DecodeBcdFrequency(const RadioImage &image, int address);

// Encodes a value in 10 Hz units (0 to 99 999 999) as four bytes.
void EncodeBcdFrequency(int64_t tenHz, uint8_t out[4]);
void StoreBcdFrequency(RadioImage &image, int address, int64_t tenHz);

// "000.00000" text of a value in 10 Hz units.
QString FormatFrequency(int64_t tenHz);

}  // namespace vq
