#pragma once
// The 15 tuning items of the radio's alignment, in the order of the
// test-mode window's list: caption, the item code that enters the item in
// the radio, and the tuning dialog that handles it for a wide and for a
// narrow radio.

#include <array>
#include <cstdint>
#include <QByteArray>
#include <QString>

namespace vq {

enum class TuningDialog {
    TunningForm1,  // six pages: RF power
    TunningForm2,  // measured value: battery level, VOX, RSSI
    TunningForm3,  // four pages: wide-band alignment
    TunningForm4,  // single value: narrow-band and fine deviations
};

struct TuningItem {
    int position;           // 1 to 15, the value of SelectedTuneItem
    int captionId;          // string id: N Chinese, N + 1000 English; 1903-1905 one text
    uint8_t itemCode;       // first byte of the item-entry frame
    TuningDialog wideDialog;
    TuningDialog narrowDialog;
};

constexpr int kTuningItemCount = 15;

const std::array<TuningItem, kTuningItemCount> &TuningItems();

// Item at list position 1 to 15.
const TuningItem &TuningItemAt(int position);

// The item's caption in the given language.
QString TuningItemCaption(const TuningItem &item, bool chinese);

// The dialog for the bandwidth the test-mode window last set.
TuningDialog TuningDialogFor(const TuningItem &item, bool narrowMode);

// The frame that enters the item in the radio: its code, then 0Dh.
QByteArray ItemEntryFrame(const TuningItem &item);

}  // namespace vq
