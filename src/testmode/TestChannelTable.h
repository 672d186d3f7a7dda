#pragma once
// The document's 16 test channels (0x280-0x2FF): test channel n is 8 bytes
// at 0x280 + 8 (n - 1), the receive then the transmit frequency as BCD in
// 10 Hz units. A record whose first byte is 0xFF is empty, whatever its
// other bytes hold. The radio keeps the same table; test mode is entered
// only while the two agree.

#include <QString>

namespace vq {

class RadioImage;

constexpr int kTestChannels = 16;
constexpr int kTestChannelRecordSize = 8;

int TestChannelAddress(int n);
bool IsTestChannelEmpty(const RadioImage &image, int n);
bool AllTestChannelsEmpty(const RadioImage &image);

// The "000.00000" text of test channel n's receive (or transmit) frequency;
// an empty text for an empty record. Four 0xFF bytes read as zero; a
// half-byte above 9 shows as a question mark in its place, so that damaged
// bytes never pass for a frequency.
QString TestFrequencyText(const RadioImage &image, int n, bool transmit);

// Writes record n from the two texts of its row: an empty row erases the
// record (8 bytes 0xFF); otherwise each frequency text is stored as BCD. A
// text that is no frequency (question marks for damaged digits) leaves its
// four bytes as they stand.
void StoreTestChannel(RadioImage &image, int n, const QString &rxText, const QString &txText);

// Test channels 1 to 6 derived from the band that BandCode names (440-480
// MHz for a band code the model table lacks); 7 to 16 are left alone.
void BuildDefaultTestChannels(RadioImage &image);

}  // namespace vq
