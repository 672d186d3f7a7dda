/*
 * Decides whether a Write may go ahead by checking the program's invalid-setting flags in a fixed
 * order, and builds the message shown for a refusal. CheckWriteAllowed reads the shared Program
 * and may clear its PTT code check flag, so calling it can change the result of later calls.
 * WriteRefusalText turns that result into CR LF separated lines in English or Chinese.
 */
#include "link/WriteChecks.h"

#include <QStringList>

#include "channels/ChannelRecord.h"
#include "shell/Program.h"

namespace vq {

namespace {

QString quoted(const char *text) { return QLatin1Char('"') + QString::fromUtf8(text) + QLatin1Char('"'); }

}  // namespace

bool HasPttIdOn(uint8_t code)
{
    // Bit 0 must be set and the low nibble must not be 0x0F. So 0x01 and 0x05 count, 0x0F does
    // not, and 0x1F does not either, because only the low four bits are compared.
    return (code & 0x01) != 0 && (code & 0x0F) != 0x0F;
}

WriteRefusal CheckWriteAllowed(Program &p)
{
    if (p.PriorityChannelInvalid)
        return WriteRefusal::PriorityChannel;
    if (p.QuorlinkOwnIDInvalid)
        return WriteRefusal::OwnFleetAndID;
    if (!p.PTTCodeCheckArmed)
        return WriteRefusal::None;
    bool anyOn = false;
    // Channels are numbered from 1 to kChannelCount, and each channel's PTT ID byte is read from
    // the image at its channel address.
    for (int c = 1; c <= kChannelCount; ++c)
        anyOn = anyOn || HasPttIdOn(p.image[ChannelAddress(c) + rec::PTTIDCode]);
    // With no channel using PTT ID, the missing codes do not matter, so the check is switched off
    // for later writes too.
    if (!anyOn) {
        p.PTTCodeCheckArmed = false;
        return WriteRefusal::None;
    }
    // A value of 1 refuses for the begin code, 2 for the end code and 3 for both; any other value
    // lets the write go on.
    switch (p.PTTCodeMissing) {
    case 1: return WriteRefusal::BeginCode;
    case 2: return WriteRefusal::EndCode;
    case 3: return WriteRefusal::BothCodes;
    default: return WriteRefusal::None;
    }
}

QString WriteRefusalText(WriteRefusal refusal, bool chinese)
{
    auto pick = [chinese](const char *zh, const char *en) { return quoted(chinese ? zh : en); };
    const QString begin = pick("发射开始代码", "Begin of TX code");
    const QString end = pick("发射结束代码", "End of TX code");
    // The first line is the heading and the names of the wrong settings follow it; some cases put
    // a blank line between them.
    QStringList lines{QString::fromUtf8(chinese ? "以下设置错误。" : "The following setting is incorrect.")};
    switch (refusal) {
    case WriteRefusal::None:
        return QString();
    case WriteRefusal::PriorityChannel:
        lines << QString() << pick("优先信道", "Priority Channel");
        break;
    case WriteRefusal::OwnFleetAndID:
        lines << QString() << pick("队列（自身）", "Fleet(Own)") << pick("ID（自身）", "ID(Own)");
        break;
    case WriteRefusal::BeginCode:
        lines << begin;
        break;
    case WriteRefusal::EndCode:
        lines << QString() << end;
        break;
    case WriteRefusal::BothCodes:
        lines << begin << end;
        break;
    }
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace vq
