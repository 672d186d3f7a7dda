#include "link/PortProbe.h"

namespace vq {

ProbeHost::~ProbeHost() = default;

void PortProbe::start()
{
    running_ = true;
    for (int n = 1; n <= kComPortCount; ++n) {
        const auto i = static_cast<size_t>(n);
        opened_[i] = host_.openProbePort(n);
        usable_[i] = opened_[i] && host_.writeProbe(n, probeBytes());
    }
    host_.pause(kProbeWaitMs);
}

void PortProbe::onPauseDone()
{
    if (!running_)
        return;
    running_ = false;
    // Every port that was opened is closed, written to or not.
    for (int n = 1; n <= kComPortCount; ++n) {
        const auto i = static_cast<size_t>(n);
        if (opened_[i])
            host_.closeProbePort(n);
        opened_[i] = false;
    }
    host_.finished();
}

}  // namespace vq
