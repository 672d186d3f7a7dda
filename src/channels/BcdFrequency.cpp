/*
 * Converts the image's four-byte BCD frequencies to and from counts of 10 Hz, MHz text and raw
 * digit text. Decoding reads the digit pairs from byte 3 down to byte 0, so the most significant
 * pair comes first. Encoding writes the pairs from byte 0 upward. The text helpers share one
 * layout of three digits, a point and five digits, and ParseFrequencyText reads that layout back
 * into the same 10 Hz units FormatFrequency takes.
 */
#include "channels/BcdFrequency.h"

#include "platform/LeadingNumber.h"
#include "shell/RadioImage.h"

namespace vq {

BcdDecode DecodeBcdFrequency(const uint8_t bytes[4])
{
    // Tested before the digit check: the 0xF nibbles of an unset frequency would otherwise count
    // as Malformed.
    if (bytes[0] == 0xFF && bytes[1] == 0xFF && bytes[2] == 0xFF && bytes[3] == 0xFF)
        return {BcdDecode::None, 0};
    int64_t value = 0;
    for (int i = 3; i >= 0; --i) {
        const int hi = bytes[i] >> 4;
        const int lo = bytes[i] & 0x0F;
        if (hi > 9 || lo > 9)
            return {BcdDecode::Malformed, 0};
        // Example: bytes 00 25 51 14 give 14, then 1451, then 145125, then 14512500, which is
        // 145.12500 MHz.
        value = value * 100 + hi * 10 + lo;
    }
    return {BcdDecode::Valid, value};
}

BcdDecode DecodeBcdFrequency(const RadioImage &image, int address)
{
    const uint8_t b[4] = {image.at(address), image.at(address + 1), image.at(address + 2),
                          image.at(address + 3)};
    return DecodeBcdFrequency(b);
}

void EncodeBcdFrequency(int64_t tenHz, uint8_t out[4])
{
    int64_t v = tenHz;
    for (int i = 0; i < 4; ++i) {
        // Each round takes the lowest two decimal digits, so digits beyond the eighth are not
        // stored.
        const int pair = static_cast<int>(v % 100);
        v /= 100;
        out[i] = static_cast<uint8_t>(((pair / 10) << 4) | (pair % 10));
    }
}

void StoreBcdFrequency(RadioImage &image, int address, int64_t tenHz)
{
    uint8_t b[4];
    EncodeBcdFrequency(tenHz, b);
    for (int i = 0; i < 4; ++i)
        image[address + i] = b[i];
}

QString FormatFrequency(int64_t tenHz)
{
    // Example: 14512500 splits into 145 and 12500; both are zero-padded, so 1000 gives
    // "000.01000".
    const int64_t mhz = tenHz / 100000;
    const int64_t frac = tenHz % 100000;
    return QStringLiteral("%1.%2").arg(mhz, 3, 10, QLatin1Char('0')).arg(frac, 5, 10, QLatin1Char('0'));
}

QString BcdDigitsText(const uint8_t bytes[4])
{
    QString text;
    text.reserve(9);
    for (int i = 3; i >= 0; --i) {
        for (const int nibble : {bytes[i] >> 4, bytes[i] & 0x0F}) {
            // The point goes in before the fourth digit, giving the same three-and-five layout as
            // FormatFrequency even for bytes that hold no valid BCD.
            if (text.size() == 3)
                text.append(QLatin1Char('.'));
            text.append(nibble <= 9 ? QLatin1Char(char('0' + nibble)) : QLatin1Char(kBadDigitMark));
        }
    }
    return text;
}

std::optional<int64_t> ParseFrequencyText(const QString &text)
{
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const QStringView whole = point < 0 ? QStringView(text) : QStringView(text).left(point);
    const QStringView fraction = point < 0 ? QStringView() : QStringView(text).mid(point + 1);
    // Rejects "", "." and any text longer than the three-and-five layout, such as "1451.25".
    if (whole.size() > 3 || fraction.size() > 5 || whole.size() + fraction.size() == 0)
        return std::nullopt;
    int64_t value = 0;
    for (QChar c : whole) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    // The fraction is padded to five digits: "145.125" gives 145, then 1, 2, 5, 0, 0, which is
    // 14512500.
    for (int k = 0; k < 5; ++k) {
        int digit = 0;
        if (k < fraction.size()) {
            const QChar c = fraction[k];
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
            digit = c.unicode() - '0';
        }
        value = value * 10 + digit;
    }
    return value;
}

bool IsProgrammedFrequencyText(const QString &text)
{
    if (text.isEmpty())
        return false;
    // A text with a bad-digit mark counts as programmed even when its leading number reads as
    // zero.
    return text.contains(QLatin1Char(kBadDigitMark)) || !ReadLeadingNumber(text).isZero();
}

}  // namespace vq
