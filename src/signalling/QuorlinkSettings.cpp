#include "signalling/QuorlinkSettings.h"

#include "shell/RadioImage.h"

namespace vq {

unsigned QuorlinkWord(const RadioImage &image, int address)
{
    return image.at(address) + 256u * image.at(address + 1);
}

unsigned QuorlinkWordUnsetAsZero(const RadioImage &image, int address)
{
    const unsigned high = image.at(address + 1) == kErased ? 0u : image.at(address + 1);
    return image.at(address) + 256u * high;
}

int FleetListEntryAddress(int k)
{
    return k <= 4 ? quorlink::FleetListFirst + 3 * (k - 1) : quorlink::FleetListSecond + 3 * (k - 5);
}

QString FleetListFleetText(const RadioImage &image, int k, const QString &allText)
{
    const uint8_t fleet = image.at(FleetListEntryAddress(k));
    if (fleet == kErased)
        return QString();
    if (fleet == 0)
        return allText;
    return QString::number(fleet + quorlink::kFleetOffset);
}

QString FleetListIDText(const RadioImage &image, int k, const QString &allText)
{
    const int address = FleetListEntryAddress(k) + 1;
    const unsigned id = QuorlinkWord(image, address);
    if (id == 0xFFFF)
        return QString();
    if (id == 0)
        return allText;
    return QString::number(id + quorlink::kIDOffset);
}

}  // namespace vq
