/*
 * Parses the decimal number at the start of a text into its digit strings and rounds it at a
 * chosen number of decimals in integer arithmetic. ReadLeadingNumber fills a LeadingNumber.
 * truncated builds the scaled value, and both rounding methods start from it and add one when the
 * dropped digits call for it.
 */
#include "platform/LeadingNumber.h"

namespace vq {

namespace {
constexpr int kMaxDigits = 18;  // fits in int64_t
}

LeadingNumber ReadLeadingNumber(QStringView text)
{
    LeadingNumber n;
    qsizetype i = 0;
    // Only ASCII digits count, since isDigit alone accepts digits of other scripts. Leading zeros
    // are dropped, so "007.5" keeps "7" and "5".
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 0x80) {
        if (!(n.integerDigits.isEmpty() && text[i] == QLatin1Char('0')))
            n.integerDigits.append(text[i]);
        ++i;
    }
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < text.size() && text[i].isDigit() && text[i].unicode() < 0x80)
            n.fractionDigits.append(text[i++]);
    }
    return n;
}

bool LeadingNumber::isZero() const
{
    if (!integerDigits.isEmpty())
        return false;
    for (QChar c : fractionDigits)
        if (c != QLatin1Char('0'))
            return false;
    return true;
}

std::optional<int64_t> LeadingNumber::truncated(int decimals) const
{
    // "12.345" at 2 decimals gives 1234. More than 18 digits could overflow int64_t, so no value
    // is returned then.
    if (decimals < 0 || integerDigits.size() + decimals > kMaxDigits)
        return std::nullopt;
    int64_t value = 0;
    for (QChar c : integerDigits)
        value = value * 10 + (c.unicode() - '0');
    for (int k = 0; k < decimals; ++k) {
        // Missing fraction digits count as 0: "1.5" at 3 decimals gives 1500.
        const int digit = k < fractionDigits.size() ? fractionDigits[k].unicode() - '0' : 0;
        value = value * 10 + digit;
    }
    return value;
}

std::optional<int64_t> LeadingNumber::roundedHalfUp(int decimals) const
{
    std::optional<int64_t> value = truncated(decimals);
    // Only the first dropped digit decides: "0.1249" at 2 decimals gives 12, and "0.125" gives 13.
    if (value && decimals < fractionDigits.size() && fractionDigits[decimals] >= QLatin1Char('5'))
        ++*value;
    return value;
}

std::optional<int64_t> LeadingNumber::roundedHalfEven(int decimals) const
{
    std::optional<int64_t> value = truncated(decimals);
    if (!value || decimals >= fractionDigits.size())
        return value;
    const QChar next = fractionDigits[decimals];
    const bool aboveHalf = next > QLatin1Char('5') || (next == QLatin1Char('5') && hasDigitsBeyond(decimals + 1));
    const bool half = next == QLatin1Char('5') && !hasDigitsBeyond(decimals + 1);
    // An exact half goes up only from an odd value: "0.125" gives 12 and "0.135" gives 14.
    // "0.1251" is above half and gives 13.
    if (aboveHalf || (half && *value % 2 != 0))
        ++*value;
    return value;
}

bool LeadingNumber::hasDigitsBeyond(int decimals) const
{
    for (qsizetype k = decimals; k < fractionDigits.size(); ++k)
        if (fractionDigits[k] != QLatin1Char('0'))
            return true;
    return false;
}

}  // namespace vq
