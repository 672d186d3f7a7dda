// The Quorlink section of the report: the own fleet and ID, the data
// settings and the eight entries of the fleet list.

#include "print/ReportSection.h"
#include "shell/RadioImage.h"
#include "signalling/QuorlinkSettings.h"

namespace vq {

namespace {
constexpr int kDisabledId = 1249;
constexpr int kEnabledId = 1250;
constexpr int kOffId = 1085;
}  // namespace

void PrintQuorlink(const RadioImage &image, ReportFrame &frame)
{
    using namespace quorlink;
    // Numbers are unsigned, as the editor shows them: no stored value stops
    // the report.
    const uint8_t ownFleet = image.at(OwnFleet);
    const unsigned ownID = QuorlinkWordUnsetAsZero(image, OwnID);
    const unsigned timer = QuorlinkWordUnsetAsZero(image, MsgModeTimer);
    struct Row {
        int row, labelId;
        QString value;
    };
    const Row rows[] = {
        {12, 1178, ownFleet == kErased ? QStringLiteral("---") : QString::number(ownFleet + kFleetOffset)},
        {13, 1179, ownID == 0 ? QStringLiteral("----") : QString::number(ownID + kIDOffset)},
        {14, 1180, image.at(BaudRate) == 0 ? QStringLiteral("1200") : QStringLiteral("2400")},
        {15, 1181, QString::number(QuorlinkWordUnsetAsZero(image, TxDelay))},
        {16, 1182, timer == 0 ? frame.word(kOffId) : QString::number(timer)},
        {17, 1183, frame.word(image.at(PTTIDSideTone) ? kEnabledId : kDisabledId)},
    };
    for (const Row &r : rows) {
        frame.textAt(4, r.row, frame.word(r.labelId), 40);
        frame.textAt(40, r.row, r.value);
    }

    frame.textAt(4, 19, frame.word(1177));
    frame.textAt(30, 20, frame.pick("队列", "Fleet"));
    frame.textAt(50, 20, QStringLiteral("ID"));
    const QString all = frame.word(kAllTextId);
    for (int k = 1; k <= kFleetListEntries; ++k) {
        const QString fleet = FleetListFleetText(image, k, all);
        const QString id = FleetListIDText(image, k, all);
        frame.textAt(4, 20 + k, QString::number(k));
        frame.textAt(30, 20 + k, fleet.isEmpty() ? QStringLiteral("---") : fleet);
        frame.textAt(50, 20 + k, id.isEmpty() ? QStringLiteral("----") : id);
    }
}

}  // namespace vq
