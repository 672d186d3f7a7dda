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

// The mark that stands for a digit that is no decimal digit (a nibble above 9)
// in a frequency text, so that such bytes never pass for a frequency.
constexpr char kBadDigitMark = '?';

// "000.00000" text of the eight digits of four bytes as they stand, a nibble
// above 9 shown as kBadDigitMark.
QString BcdDigitsText(const uint8_t bytes[4]);

// A well-formed frequency text in MHz: up to three digits, optionally a point
// and up to five digits, at least one digit in all ("145.125", "145.12500").
// Gives the value in 10 Hz units, or nothing for any other text.
std::optional<int64_t> ParseFrequencyText(const QString &text);

// A channel list RX cell that holds a channel: not empty and not zero (a
// frequency with a digit that is no decimal digit is a channel too).
bool IsProgrammedFrequencyText(const QString &text);

}  // namespace vq
