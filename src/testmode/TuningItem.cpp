/*
 * Holds the fixed table of the tuning items and small lookups over it: the item at a list
 * position, its caption in a language, its dialog for a bandwidth, and the two-byte frame that
 * enters it in the radio. The table is a function-local static, built on the first call, and every
 * call returns that same array.
 */
#include "testmode/TuningItem.h"

#include <QtGlobal>

#include "resources/StringTable.h"

namespace vq {

namespace {
// The second byte of every item-entry frame, after the item code.
constexpr uint8_t kPointSelect = 0x0D;
}

const std::array<TuningItem, kTuningItemCount> &TuningItems()
{
    using D = TuningDialog;
    // The rows are in list order, so the row at index k holds position k + 1, and TuningItemAt
    // depends on that. Items 7 and 11 use TunningForm4 for both bandwidths and item 8 uses
    // TunningForm3 for both; the others with two different dialogs switch between 3 and 4.
    static const std::array<TuningItem, kTuningItemCount> items{{
        {1, 1208, 0x12, D::TunningForm1, D::TunningForm1},  // RF High Power
        {2, 1209, 0x14, D::TunningForm1, D::TunningForm1},  // RF Low Power
        {3, 1210, 0x18, D::TunningForm3, D::TunningForm4},  // DQT Balance
        {4, 1211, 0x17, D::TunningForm3, D::TunningForm4},  // Max Deviation
        {5, 1212, 0x19, D::TunningForm3, D::TunningForm4},  // QT Fine Deviation
        {6, 1213, 0x1A, D::TunningForm3, D::TunningForm4},  // DQT Fine Deviation
        {7, 1214, 0x1D, D::TunningForm4, D::TunningForm4},  // DTMF Fine Deviation
        {8, 1215, 0x1F, D::TunningForm3, D::TunningForm3},  // Sensitivity
        {9, 1216, 0x0D, D::TunningForm3, D::TunningForm4},  // Squelch(Tight)
        {10, 1217, 0x0C, D::TunningForm3, D::TunningForm4}, // Squelch(Open)
        {11, 1218, 0x1B, D::TunningForm4, D::TunningForm4}, // MSK Fine Deviation
        {12, 1219, 0x1C, D::TunningForm2, D::TunningForm2}, // Battery Warning Level
        {13, 1903, 0x21, D::TunningForm2, D::TunningForm2}, // VOX1
        {14, 1904, 0x23, D::TunningForm2, D::TunningForm2}, // VOX10
        {15, 1905, 0x22, D::TunningForm2, D::TunningForm2}, // RSSI
    }};
    return items;
}

const TuningItem &TuningItemAt(int position)
{
    // Positions outside 1 to 15 are clamped first, so 0 or a negative number gives item 1 and 20
    // gives item 15. Subtracting 1 then gives the zero-based index.
    return TuningItems()[static_cast<size_t>(qBound(1, position, kTuningItemCount) - 1)];
}

QString TuningItemCaption(const TuningItem &item, bool chinese)
{
    return LoadLangString(item.captionId, chinese);
}

TuningDialog TuningDialogFor(const TuningItem &item, bool narrowMode)
{
    return narrowMode ? item.narrowDialog : item.wideDialog;
}

QByteArray ItemEntryFrame(const TuningItem &item)
{
    QByteArray frame;
    // Cast through char, so codes above 7Fh keep their bits. Max Deviation gives the frame 17h
    // 0Dh.
    frame.append(static_cast<char>(item.itemCode));
    frame.append(static_cast<char>(kPointSelect));
    return frame;
}

}  // namespace vq
