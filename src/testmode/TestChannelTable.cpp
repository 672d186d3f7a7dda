/*
 * Reads and writes the test channel records of a RadioImage. It maps a channel number to its
 * record address, tells an empty record by its first byte, turns a record's BCD into display text
 * and parses text back into BCD. Default channels are built from the band the image's band code
 * names.
 */
#include "testmode/TestChannelTable.h"

#include "channels/BcdFrequency.h"
#include "shell/DefaultImage.h"
#include "shell/RadioImage.h"

namespace vq {

int TestChannelAddress(int n)
{
    // n counts from 1, so channel 1 is at the table's start and channel 16 is 120 bytes past it;
    // no range is checked here.
    return addr::TestChannelTable + kTestChannelRecordSize * (n - 1);
}

bool IsTestChannelEmpty(const RadioImage &image, int n)
{
    return image.at(TestChannelAddress(n)) == kErased;
}

bool AllTestChannelsEmpty(const RadioImage &image)
{
    for (int n = 1; n <= kTestChannels; ++n)
        if (!IsTestChannelEmpty(image, n))
            return false;
    return true;
}

QString TestFrequencyText(const RadioImage &image, int n, bool transmit)
{
    if (IsTestChannelEmpty(image, n))
        return QString();
    // The transmit frequency is the record's second group of four bytes.
    const int address = TestChannelAddress(n) + (transmit ? 4 : 0);
    const BcdDecode decoded = DecodeBcdFrequency(image, address);
    switch (decoded.kind) {
    case BcdDecode::None:
        return FormatFrequency(0);
    case BcdDecode::Valid:
        return FormatFrequency(decoded.tenHz);
    // Malformed leaves the switch and falls to the raw-digit text below.
    case BcdDecode::Malformed:
        break;
    }
    const uint8_t bytes[4] = {image.at(address), image.at(address + 1), image.at(address + 2),
                              image.at(address + 3)};
    return BcdDigitsText(bytes);
}

void StoreTestChannel(RadioImage &image, int n, const QString &rxText, const QString &txText)
{
    const int address = TestChannelAddress(n);
    if (rxText.isEmpty() && txText.isEmpty()) {
        image.setBytes(address, QByteArray(kTestChannelRecordSize, char(kErased)));
        return;
    }
    // Each half is written on its own, so one text that fails to parse still lets the other be
    // stored.
    if (const auto rx = ParseFrequencyText(rxText))
        StoreBcdFrequency(image, address, *rx);
    if (const auto tx = ParseFrequencyText(txText))
        StoreBcdFrequency(image, address + 4, *tx);
}

void BuildDefaultTestChannels(RadioImage &image)
{
    const BandRange range = BandRangeOf(image.bandCode());
    // The band code only picks the MHz bounds; the overload that takes them writes the records.
    BuildDefaultTestChannels(image, range.lowMHz, range.highMHz);
}

}  // namespace vq
