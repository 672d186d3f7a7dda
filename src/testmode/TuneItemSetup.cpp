/*
 * Holds the per-item tables of the tuning dialogs and turns one of them into a TuneItemSetup. The
 * setup's codes and addresses run in parallel, one entry per page. TuneValuesAtLoad reads each
 * page's starting value from that setup. TunePagePoints gives the frequency-plan points of the
 * pages after the Test page. SelectedTestChannelFrequency looks up the chosen test channel's
 * reported frequencies.
 */
#include "testmode/TuneItemSetup.h"

#include "shell/Program.h"
#include "testmode/TuningFrequencyPlan.h"

namespace vq {

namespace {

// Each row belongs to one multi-page dialog. Its pointAddresses and pointCodes have one entry per
// page after the Test page, in the same order, and their length (5 or 3) tells which dialog the
// row belongs to.
struct PagesRow {
    int item;
    int captionId;
    int Program::*testValue;
    std::vector<int> pointAddresses;  // Low ... High
    std::vector<uint8_t> pointCodes;  // Low ... High
    bool ptt;
};

const std::vector<PagesRow> &pagesRows()
{
    static const std::vector<PagesRow> rows{
        {1, 1208, &Program::RfHighPowerTestValue, {0x185, 0x184, 0x183, 0x182, 0x181}, {0x30, 0x33, 0x31, 0x34, 0x32}, true},
        {2, 1209, &Program::RfLowPowerTestValue, {0x18A, 0x189, 0x188, 0x187, 0x186}, {0x60, 0x63, 0x61, 0x64, 0x62}, true},
        {3, 1221, &Program::DqtBalanceTestValue, {0x18E, 0x18D, 0x18C}, {0x65, 0x66, 0x67}, true},
        {4, 1223, &Program::MaxDeviationTestValue, {0x192, 0x191, 0x190}, {0x24, 0x25, 0x26}, true},
        {5, 1225, &Program::QtFineDeviationTestValue, {0x196, 0x195, 0x194}, {0x6A, 0x6B, 0x6C}, true},
        {6, 1227, &Program::DqtFineDeviationTestValue, {0x19A, 0x199, 0x198}, {0x6F, 0x70, 0x71}, true},
        {8, 1215, &Program::SensitivityTestValue, {0x19F, 0x19E, 0x19D}, {0x35, 0x36, 0x37}, false},
        {9, 1231, &Program::SquelchTightTestValue, {0x1A3, 0x1A2, 0x1A1}, {0x75, 0x76, 0x77}, false},
        {10, 1233, &Program::SquelchOpenTestValue, {0x1A7, 0x1A6, 0x1A5}, {0x72, 0x73, 0x74}, false},
    };
    return rows;
}

// These rows are keyed by item and bandwidth. Items 7 and 11 have a row for each bandwidth; the
// others have a narrow row only, so in wide mode they get no setup.
struct SingleRow {
    int item;
    bool narrow;
    int captionId;
    int address;
    bool ptt;
};

constexpr SingleRow kSingleRows[] = {
    {3, true, 1222, 0x18B, true},   {4, true, 1224, 0x18F, true},   {5, true, 1226, 0x193, true},
    {6, true, 1228, 0x197, true},   {7, true, 1230, 0x19B, true},   {7, false, 1229, 0x19C, true},
    {9, true, 1232, 0x1A0, false},  {10, true, 1234, 0x1A4, false}, {11, true, 1236, 0x1A8, true},
    {11, false, 1235, 0x1AA, true},
};

struct MeasuredRow {
    int item;
    int address;
};

// Rows for the measured-value dialog; their caption comes from the tuning item entry itself.
constexpr MeasuredRow kMeasuredRows[] = {{12, 0x1AC}, {13, 0x1AE}, {14, 0x1AF}, {15, 0x1B2}};

}  // namespace

std::optional<TuneItemSetup> TuneItemSetupFor(TuningDialog dialog, int item, bool narrowMode)
{
    // The range check comes before TuningItemAt, so an out-of-range item never reaches the lookup.
    if (item < 1 || item > kTuningItemCount)
        return std::nullopt;
    const TuningItem &entry = TuningItemAt(item);
    TuneItemSetup s;
    s.dialog = dialog;
    s.item = item;
    s.codes = {entry.itemCode};
    switch (dialog) {
    case TuningDialog::TunningForm1:
    case TuningDialog::TunningForm3: {
        const size_t points = dialog == TuningDialog::TunningForm1 ? 5 : 3;
        for (const PagesRow &row : pagesRows()) {
            // The page count must match the dialog. Example: item 3's row has 3 codes, so
            // TunningForm1 with item 3 finds no row and returns nothing.
            if (row.item != item || row.pointCodes.size() != points)
                continue;
            s.captionId = row.captionId;
            s.testValue = row.testValue;
            s.codes.insert(s.codes.end(), row.pointCodes.begin(), row.pointCodes.end());
            // The -1 stands for the Test page, so addresses line up with codes. Item 1 in
            // TunningForm1, for example, gets 6 of each.
            s.addresses = {-1};
            s.addresses.insert(s.addresses.end(), row.pointAddresses.begin(), row.pointAddresses.end());
            s.pttEnabled = row.ptt;
            s.testOnReceive = item == 8 || item == 10;
            s.releaseAtCancel = item == 10;
            return s;
        }
        return std::nullopt;
    }
    case TuningDialog::TunningForm4:
        for (const SingleRow &row : kSingleRows) {
            if (row.item != item || row.narrow != narrowMode)
                continue;
            s.captionId = row.captionId;
            s.addresses = {row.address};
            s.pttEnabled = row.ptt;
            return s;
        }
        return std::nullopt;
    case TuningDialog::TunningForm2:
        for (const MeasuredRow &row : kMeasuredRows) {
            if (row.item != item)
                continue;
            s.captionId = entry.captionId;
            s.addresses = {row.address};
            s.pttEnabled = false;
            return s;
        }
        return std::nullopt;
    }
    // Reached only for a TuningDialog value outside the four handled above.
    return std::nullopt;
}

std::vector<int> TuneValuesAtLoad(const Program &program, const TuneItemSetup &setup)
{
    std::vector<int> values;
    for (int address : setup.addresses)
        values.push_back(address < 0 ? (setup.testValue ? program.*setup.testValue : 0) : program.image[address]);
    return values;
}

std::vector<int> TunePagePoints(TuningDialog dialog)
{
    switch (dialog) {
    case TuningDialog::TunningForm1:
        // The points follow the same Low-to-High order as the rows' pointAddresses and pointCodes.
        return {PointLow, PointLowPrime, PointCenter, PointHighPrime, PointHigh};
    case TuningDialog::TunningForm3:
        return {PointLow, PointCenter, PointHigh};
    default:
        return {};
    }
}

TestChannelFrequency SelectedTestChannelFrequency(const Program &program)
{
    // SelectedTestChannel is clamped to 1..16 before it becomes a 0-based index: 0 gives index 0
    // and 20 gives index 15. Table row 0 gives rx and row 1 gives tx.
    const auto n = static_cast<size_t>(qBound(1, program.SelectedTestChannel, 16) - 1);
    return {TuningFrequencyValue(program.TestFrequencyTable[0][n]), TuningFrequencyValue(program.TestFrequencyTable[1][n])};
}

}  // namespace vq
