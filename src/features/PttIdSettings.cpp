/*
 * Reads and writes the two PTT ID codes as 16 single-byte characters at 0x140 and 0x150. It keeps
 * Program's PTTCodeMissing as a bit mask, 1 for the begin code and 2 for the end code, by the
 * mode. It also takes a channel's PTT ID text from the channel codec.
 */
#include "features/PttIdSettings.h"

#include "channels/ChannelCodec.h"
#include "features/OptionalFeatureFields.h"
#include "shell/Program.h"

namespace vq::ptt_id {

const Typing kCodeTyping{CodeCharacter, kCodeLength};

QString LoadCode(const RadioImage &image, int box)
{
    // The true argument is the only difference from CodeText, which stops at the first 0xFF.
    return LoadSingleByteText(image, CodeAddress(box), kCodeLength, true);
}

QString CodeText(const RadioImage &image, int box)
{
    return LoadSingleByteText(image, CodeAddress(box), kCodeLength);
}

void StoreCode(RadioImage &image, int box, const QString &text)
{
    StoreSingleByteText(image, CodeAddress(box), kCodeLength, text);
}

int MissingCodes(int mode, bool beginMissing, bool endMissing)
{
    int missing = 0;
    // For example, Both with both codes missing gives 1 + 2 = 3.
    if ((mode == optional_features::kPttModeBot || mode == optional_features::kPttModeBoth) && beginMissing)
        missing += 1;
    if ((mode == optional_features::kPttModeEot || mode == optional_features::kPttModeBoth) && endMissing)
        missing += 2;
    return missing;
}

void CodeEdited(Program &p, const QString &beginText, const QString &endText)
{
    // Both boxes filled clears the mask and leaves the armed flag as it was.
    if (!beginText.isEmpty() && !endText.isEmpty()) {
        p.PTTCodeMissing = 0;
        return;
    }
    // Any empty box arms the check; the mode comes from the stored byte at 0x132, not from the
    // list.
    p.PTTCodeCheckArmed = true;
    p.PTTCodeMissing =
        MissingCodes(p.image.at(optional_features::PTTIDMode), beginText.isEmpty(), endText.isEmpty());
}

void MissingAfterDtmfChosen(Program &p, int modeIndex)
{
    // A code counts as missing when its first byte is erased, whatever follows.
    const bool beginMissing = p.image.at(BOTCode) == kErased;
    const bool endMissing = p.image.at(EOTCode) == kErased;
    const int missing = MissingCodes(modeIndex, beginMissing, endMissing);
    if (missing != 0)
        p.PTTCodeMissing = missing;
}

void MissingAfterModeChosen(Program &p, int modeIndex)
{
    if (modeIndex < 0)
        return;
    p.PTTCodeMissing = MissingCodes(modeIndex, p.image.at(BOTCode) == kErased, p.image.at(EOTCode) == kErased);
}

QString ChannelPttIdText(const RadioImage &image, int channel, bool chinese)
{
    // Copies the channel's record out of the image and decodes all of it to take its PTT ID text.
    ChannelRecordBytes record{};
    for (int k = 0; k < kChannelRecordSize; ++k)
        record[size_t(k)] = image.at(ChannelAddress(channel) + k);
    return DecodeChannelRecord(record, image, channel, chinese).ChPTTIDText;
}

}  // namespace vq::ptt_id
