// The optional-features section of the report: twenty rows of label and
// value, read with the optional-features editor's field rows; where the
// editor would show nothing for a byte it never writes, the report prints
// the byte's own value.

#include "features/OptionalFeatureFields.h"
#include "features/PttIdSettings.h"
#include "print/ReportSection.h"
#include "shell/RadioImage.h"

namespace vq {

namespace {

constexpr int kLabelColumn = 4;
constexpr int kValueColumn = 40;
constexpr int kDisabledId = 1249;
constexpr int kEnabledId = 1250;

// The text of the list entry that stores `code`; "?" for a code no entry
// stores.
QString EntryText(const ListFieldRow &row, uint8_t code, bool chinese)
{
    // A linear search: if two entries store the same code, the first one wins.
    for (const ListEntry &entry : row.entries)
        if (entry.code == code)
            return ListEntryText(entry, chinese);
    return QStringLiteral("?");
}

}  // namespace

void PrintOptionalFeatures(const RadioImage &image, ReportFrame &frame)
{
    using namespace optional_features;
    const bool zh = frame.chinese();
    const auto byte = [&image](int address) { return image.at(address); };
    // Pairs the check row's caption with Enabled or Disabled. Any nonzero byte, erased 0xFF
    // included, reads Enabled.
    const auto onOff = [&](const CheckFieldRow &row) {
        return std::pair{row.captionId, frame.word(byte(row.address) ? kEnabledId : kDisabledId)};
    };
    const auto offOrNumber = [&](int address) {
        // A byte of 0 prints the Off word, and any other byte prints as a number.
        return byte(address) ? QString::number(byte(address)) : frame.word(OffTextId);
    };
    const auto code = [&](int box) {
        const QString text = ptt_id::CodeText(image, box);
        // An empty PTT ID code box prints dashes rather than a blank.
        return text.isEmpty() ? QStringLiteral("------") : text;
    };
    const uint8_t voice = byte(VoiceAnnunciation);
    const uint8_t pttMode = byte(PTTIDMode);

    struct Row {
        int labelId;  // 0: the literal "PTT ID"
        QString value;
    };
    // The twenty rows run from row 12 down to row 31.
    const Row rows[] = {
        {txtTOT.labelId, LoadStepped(txtTOT, image, zh).text},
        {txtTOTPreAlert.labelId, offOrNumber(TOTPreAlert)},
        {txtSQLevel.labelId, QString::number(byte(SquelchLevel))},
        {cboMICSens.labelId, EntryText(cboMICSens, byte(MicSensitivity) ? 1 : 0, zh)},
        {onOff(chkBattSave).first, onOff(chkBattSave).second},
        {onOff(chkBeep).first, onOff(chkBeep).second},
        {cboVoiceAnnu.labelId, EntryText(cboVoiceAnnu, voice == kErased ? 0 : voice, zh)},
        {onOff(chkScramblerAct).first, onOff(chkScramblerAct).second},
        {onOff(chkScramblerBackup).first, onOff(chkScramblerBackup).second},
        {cboPTTIDType.labelId, EntryText(cboPTTIDType, byte(PTTIDType) ? kPttTypeQuorlink : kPttTypeDtmf, zh)},
        {0, pttMode == kErased ? QString() : EntryText(cboPTTID, pttMode, zh)},
        {1109, code(0)},
        {1110, code(1)},
        {onOff(chkVOXFunc).first, onOff(chkVOXFunc).second},
        {txtVOXGainLevel.labelId, offOrNumber(VOXGainLevel)},
        {cboVOXDelayTime.labelId, EntryText(cboVOXDelayTime, byte(VOXDelayTime), zh)},
        {onOff(chkCancel).first, onOff(chkCancel).second},
        {onOff(chkVOXProceedTone).first, onOff(chkVOXProceedTone).second},
        {onOff(chkVOXInhibit).first, onOff(chkVOXInhibit).second},
        {onOff(chkCloneMode).first, onOff(chkCloneMode).second},
    };
    int row = 12;
    for (const Row &r : rows) {
        frame.textAt(kLabelColumn, row, r.labelId ? frame.word(r.labelId) : QStringLiteral("PTT ID"), kValueColumn);
        frame.textAt(kValueColumn, row, r.value);
        ++row;
    }
}

}  // namespace vq
