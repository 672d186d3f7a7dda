#pragma once
// What a tuning dialog works on for the tuning item it was opened for: its
// window caption, the code of each page (TunePointCodes; page 0 is the item
// code itself), where each page's value comes from at load, whether the
// transmitter may be keyed, and which frequency of the test channel the Test
// page stands for.

#include <cstdint>
#include <optional>
#include <vector>

#include "testmode/TuningItem.h"

namespace vq {

struct Program;

struct TuneItemSetup {
    TuningDialog dialog = TuningDialog::TunningForm1;
    int item = 1;                 // SelectedTuneItem
    int captionId = 0;            // window caption: N Chinese, N + 1000 English (1903-1905 one text)
    std::vector<uint8_t> codes;   // TunePointCodes: the code of each page
    // Image address of each page's value at load; -1 for the multi-page
    // dialogs' Test page, whose value is the item's test value.
    std::vector<int> addresses;
    int Program::*testValue = nullptr;  // the Test page's value (multi-page dialogs)
    bool pttEnabled = true;
    bool testOnReceive = false;   // the Test page is at the test channel's RX frequency
    bool releaseAtCancel = false; // the Cancel chain ends with a release, not a keep

    int lastPage() const { return int(codes.size()) - 1; }
};

// The setup of `dialog` for the item at list position `item` in the given
// bandwidth; nothing for a pair the dialog does not handle.
std::optional<TuneItemSetup> TuneItemSetupFor(TuningDialog dialog, int item, bool narrowMode);

// The value of each page as the dialog loads it: the item's test value or the
// tuning byte of the document's image.
std::vector<int> TuneValuesAtLoad(const Program &program, const TuneItemSetup &setup);

// The frequency-plan point (TunePointIndex) of each page after the Test
// page: all five in the six-page dialog, Low, Center and High in the
// four-page dialog, none in the others.
std::vector<int> TunePagePoints(TuningDialog dialog);

// The receive and transmit frequency of the test channel chosen in the
// test-mode window, as the radio reported them, in units of 10 Hz (0 for a
// channel the radio reported empty).
struct TestChannelFrequency {
    int64_t rx = 0;
    int64_t tx = 0;
};
TestChannelFrequency SelectedTestChannelFrequency(const Program &program);

}  // namespace vq
