// The DTMF section of the report: encode settings on the left, decode and
// stun settings on the right, the eight autodial memories below.

#include "print/ReportSection.h"
#include "shell/RadioImage.h"
#include "signalling/DtmfSettings.h"

namespace vq {

namespace {

constexpr int kDisabledId = 1249;
constexpr int kEnabledId = 1250;
constexpr int kOffId = 1085;

// A code 0 to 3 (0xFF counting as 0) by the given texts; a code without a
// text prints "?" and the report goes on.
QString CodeText(uint8_t code, QString (*text)(int))
{
    const QString t = text(code == kErased ? 0 : code);
    return t.isEmpty() ? QStringLiteral("?") : t;
}

QString ListText(ReportFrame &frame, uint8_t code, int erasedAs, int (*textId)(int))
{
    // erasedAs picks the code an erased byte stands for. A text id of 0 marks an unknown code,
    // which prints "?" so the report can go on.
    const int id = textId(code == kErased ? erasedAs : code);
    return id ? frame.word(id) : QStringLiteral("?");
}

}  // namespace

void PrintDtmf(const RadioImage &image, ReportFrame &frame)
{
    const auto byte = [&image](int address) { return image.at(address); };
    const auto enabled = [&frame](uint8_t b) { return frame.word(b ? kEnabledId : kDisabledId); };
    // 0 prints the Off word and any other byte prints its number.
    const auto offOrNumber = [&frame](uint8_t b) { return b ? QString::number(b) : frame.word(kOffId); };

    frame.textAt(4, 12, frame.word(1155));
    frame.textAt(70, 12, frame.word(1156));

    const uint8_t dCode = byte(dtmf::DCodeAssign);
    const uint8_t group = byte(dtmf::GroupCode);
    struct Row {
        int row, labelColumn, labelId, valueColumn;
        QString value;
    };
    // Left column rows run from 14 to 19 and right column rows from 14 to 21. Each row's label
    // starts at labelColumn and its value at valueColumn.
    const Row rows[] = {
        {14, 4, 1158, 40, CodeText(byte(dtmf::SpeedCode), DtmfSpeedText)},
        {14, 70, 1164, 100, DtmfIDCodeText(image)},
        {15, 4, 1159, 40, CodeText(byte(dtmf::FirstDigitTimeCode), DtmfTimeText)},
        {15, 70, 1165, 100, group ? QString(QChar(group)) : frame.word(kOffId)},
        {16, 4, 1160, 40, QString::number(10 * byte(dtmf::FirstDigitDelay))},
        {16, 70, 1166, 100, offOrNumber(byte(dtmf::AutoResetTimer))},
        {17, 4, 1161, 40, CodeText(byte(dtmf::StarHashToneCode), DtmfTimeText)},
        {17, 70, 1167, 100, ListText(frame, byte(dtmf::CallAlert), 0, CallAlertTextId)},
        {18, 4, 1162, 40, dCode ? QString::number(dCode) + QLatin1Char('s') : frame.word(kDCodeTextId)},
        {18, 70, 1168, 100, ListText(frame, byte(dtmf::Transpond), 0, TranspondTextId)},
        {19, 4, 1163, 40, enabled(byte(dtmf::SideTone))},
        {19, 70, 1169, 100, enabled(byte(dtmf::ClearToTranspond))},
        {20, 70, 1170, 100, StunCodeText(image)},
        {21, 70, 1171, 100, StunTypeText(byte(dtmf::StunType))},
    };
    for (const Row &r : rows) {
        frame.textAt(r.labelColumn, r.row, frame.word(r.labelId), r.valueColumn);
        frame.textAt(r.valueColumn, r.row, r.value);
    }

    frame.textAt(4, 23, frame.word(1157));
    // Entry k goes on row 24 + k, so the first entry sits on row 25 and row 24 stays blank under
    // the heading on row 23. Empty entries print dashes.
    for (int k = 1; k <= dtmf::kAutodialEntries; ++k) {
        frame.textAt(4, 24 + k, QString::number(k));
        frame.textAt(8, 24 + k,
                     IsAutodialEntryEmpty(image, k) ? QStringLiteral("------") : AutodialEntryText(image, k));
    }
}

}  // namespace vq
