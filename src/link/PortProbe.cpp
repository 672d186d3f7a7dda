#include "link/PortProbe.h"

#include <algorithm>

namespace vq {

ProbeHost::~ProbeHost() = default;

void PortProbe::start()
{
    running_ = true;
    std::array<QString, kComPortCount + 1> devices;
    for (int n = 1; n <= kComPortCount; ++n) {
        const auto i = static_cast<size_t>(n);
        devices[i] = host_.probeDevice(n);
        opened_[i] = false;
        // A device already probed under a lower number: the same result,
        // without a second opening that it would refuse.
        const auto first = std::find(devices.begin() + 1, devices.begin() + n, devices[i]);
        if (!devices[i].isEmpty() && first != devices.begin() + n) {
            usable_[i] = usable_[static_cast<size_t>(first - devices.begin())];
            continue;
        }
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
