// The key-assignment and scan sections of the report, read with the side-key
// and scan editors' field rows; where an editor would show nothing for a
// byte it never writes, the report prints the byte's own value or "?".

#include "features/KeyFunctions.h"
#include "features/ScanSettings.h"
#include "print/ReportSection.h"
#include "shell/RadioImage.h"

namespace vq {

namespace {

constexpr int kLabelColumn = 4;
constexpr int kValueColumn = 40;
constexpr int kRevertChannelLabel = 1147;

// The text of the entry that stores `code`; "?" for a code no entry stores.
QString EntryText(std::span<const ListEntry> entries, uint8_t code, bool chinese)
{
    for (const ListEntry &entry : entries)
        if (entry.code == code)
            return ListEntryText(entry, chinese);
    return QStringLiteral("?");
}

// A 16-bit time: a high byte of 0xFF counts as 0; any other value prints
// unsigned.
QString SecondsText(const SteppedFieldRow &row, const RadioImage &image)
{
    unsigned value = StoredValue(row, image);
    if ((value >> 8) == 0xFF)
        value &= 0xFF;
    return QString::number(value);
}

}  // namespace

void PrintKeyAssignment(const RadioImage &image, ReportFrame &frame)
{
    for (int key = 0; key < 2; ++key) {
        const ListFieldRow &row = key_functions::KeyRow(key);
        frame.textAt(kLabelColumn, 12 + key, QStringLiteral("PF%1").arg(key + 1), kValueColumn);
        frame.textAt(kValueColumn, 12 + key, EntryText(row.entries, image.at(row.address), frame.chinese()));
    }
}

void PrintScanInformation(const RadioImage &image, ReportFrame &frame)
{
    using namespace scan_settings;
    const bool zh = frame.chinese();
    const uint8_t mode = image.at(ScanPriorityMode);
    const uint8_t channel = image.at(ScanPriorityChannel);
    const uint8_t revert = image.at(ScanRevertChannel);
    struct Row {
        int labelId;
        QString value;
    };
    const Row rows[] = {
        {cboPriority.labelId, EntryText(cboPriority.entries, mode == kErased ? kPriorityNone : mode, zh)},
        {kPriorityChannelLabel, channel == kErased ? QStringLiteral("---") : QString::number(channel)},
        {txtLookBackTimeA.labelId, SteppedText(txtLookBackTimeA, image.at(ScanLookBackTimeA), zh)},
        {txtLookBackTimeB.labelId, SteppedText(txtLookBackTimeB, image.at(ScanLookBackTimeB), zh)},
        {kRevertChannelLabel, EntryText(kRevertEntries, revert == kErased ? 0 : revert, zh)},
        {txtDropoutDelayTime.labelId, SecondsText(txtDropoutDelayTime, image)},
        {txtTXDwellTime.labelId, SecondsText(txtTXDwellTime, image)},
    };
    int row = 12;
    for (const Row &r : rows) {
        frame.textAt(kLabelColumn, row, frame.word(r.labelId), kValueColumn);
        frame.textAt(kValueColumn, row, r.value);
        ++row;
    }
}

}  // namespace vq
