#pragma once
#include <QString>

namespace vq {

// Caption of the channel list and of Window-menu entry 0 for channel n:
// " Channel Information [ Channel - n ]" or " 信道信息 [ 信道 - n ]".
QString ChannelListCaption(bool chinese, int channel);

}  // namespace vq
