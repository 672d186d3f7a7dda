#pragma once
// The channel section of the report: every programmed channel as a block of
// nine rows, four blocks to a page.

#include "channels/ChannelRecord.h"

namespace vq {

class RadioImage;

// The print's own decoder of channel c (1 to 16): the channel list's texts,
// with the report's words where they differ (a channel without transmit
// frequency shows 000.00000; signalling FF is None and bits 1 and 2 both set
// are DTMF; busy lockout 2 is always QT/DQT; PTT ID B0 Off and B1 On under
// either PTT ID type; scan add Enabled or Disabled). It fills a record of its
// own and reads nothing but the image.
ChannelTextRecord PrintCurChData(const RadioImage &image, int channel, bool chinese);

}  // namespace vq
