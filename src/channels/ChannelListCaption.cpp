/*
 * Builds the channel list caption for a channel number in the chosen language.
 */
#include "channels/ChannelListCaption.h"

namespace vq {

QString ChannelListCaption(bool chinese, int channel)
{
    const QString head = chinese ? QStringLiteral(" 信道信息") : QStringLiteral(" Channel Information");
    const QString word = chinese ? QStringLiteral(" 信道") : QStringLiteral(" Channel");
    // Channel 5 in English joins as " Channel Information [ Channel - 5 ]".
    return head + QStringLiteral(" [") + word + QStringLiteral(" -") + QLatin1Char(' ') +
           QString::number(channel) + QStringLiteral(" ]");
}

}  // namespace vq
