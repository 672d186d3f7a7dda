/*
 * Writes the defaults of a new document into a RadioImage. InitAllFrameData keeps only the band
 * and model codes: it erases the image, applies kDefaults in order, and writes the model string
 * and both codes back. It then derives test channels 1-6 from the band's range through
 * BuildDefaultTestChannels. The Program overload also resets the frequency entry limits.
 */
#include "shell/DefaultImage.h"

#include "channels/BcdFrequency.h"
#include "shell/Program.h"
#include "shell/RadioImage.h"

namespace vq {
namespace {

struct Preset {
    int address;
    uint8_t value;
};

// Field defaults in the order they are written. 0x131-0x13F are cleared
// first, then four of them set again.
constexpr Preset kDefaults[] = {
    {0x110, 0x00}, {0x111, 0x00}, {0x112, 0x0A}, {0x113, 0x00}, {0x114, 0x00},
    {0x115, 0x01}, {0x116, 0x00}, {0x117, 0x0A}, {0x118, 0x00}, {0x119, 0x00},
    {0x11A, 0x00},
    {0x11E, 0x0A},
    {0x120, 0x30}, {0x121, 0x30}, {0x122, 0x30},
    {0x12C, 0x00}, {0x12D, 0x00}, {0x12E, 0x01}, {0x12F, 0x00}, {0x130, 0x04},
    {0x131, 0x00}, {0x132, 0x00}, {0x133, 0x00}, {0x134, 0x00}, {0x135, 0x00},
    {0x136, 0x00}, {0x137, 0x00}, {0x138, 0x00}, {0x139, 0x00}, {0x13A, 0x00},
    {0x13B, 0x00}, {0x13C, 0x00}, {0x13D, 0x00}, {0x13E, 0x00}, {0x13F, 0x00},
    {0x134, 0x05}, {0x136, 0x01}, {0x13A, 0x05}, {0x13B, 0x01},
    {0x140, 0x31}, {0x141, 0x32}, {0x142, 0x33}, {0x143, 0x34}, {0x144, 0x35},
    {0x160, 0x00}, {0x162, 0x1F}, {0x163, 0x33}, {0x164, 0x01},
    {0x165, 0x03}, {0x166, 0x00}, {0x167, 0x03}, {0x168, 0x00},
    {0x171, 0x00}, {0x172, 0x00}, {0x173, 0x90}, {0x174, 0x01}, {0x175, 0x00},
    {0x176, 0x0A}, {0x177, 0x00}, {0x178, 0x01}, {0x179, 0x00},
    {0x17C, 0x00}, {0x17D, 0x00}, {0x17E, 0x00}, {0x17F, 0x00},
    {0x1FA, 0x00},
};

}  // namespace

void BuildDefaultTestChannels(RadioImage &image, int lowMHz, int highMHz)
{
    // Frequencies are in 10 Hz units: e.g. 136 and 174 MHz give a low of 13,600,000, a high of
    // 17,400,000 and a mid of 15,500,000.
    const int64_t low = int64_t(lowMHz) * 100000;
    const int64_t high = int64_t(highMHz) * 100000;
    const int64_t mid = (low + high) / 2;
    const int64_t k = 100;  // 1 kHz in 10 Hz units
    // Two frequencies per channel. With that mid, channel 1 gets 15,505,000 and 15,510,000 (155.05
    // and 155.10 MHz), channel 3 counts down from the top, and channel 4 uses mid twice.
    const int64_t plan[6][2] = {
        {mid + 50 * k, mid + 100 * k},
        {low + 50 * k, low + 100 * k},
        {high - 50 * k, high - 100 * k},
        {mid, mid},
        {mid + 200 * k, mid + 200 * k},
        {mid + 400 * k, mid + 400 * k},
    };
    for (int n = 0; n < 6; ++n) {
        // Each test channel takes 8 bytes from addr::TestChannelTable, with its second frequency 4
        // bytes after the first.
        const int base = addr::TestChannelTable + 8 * n;
        StoreBcdFrequency(image, base, plan[n][0]);
        StoreBcdFrequency(image, base + 4, plan[n][1]);
    }
}

void InitAllFrameData(RadioImage &image)
{
    // Read before fill, which erases the codes; they are written back afterwards.
    const uint8_t band = image.bandCode();
    const uint8_t model = image.modelCode();

    image.fill(kErased);
    for (const Preset &p : kDefaults)
        image[p.address] = p.value;

    // E.g. a VHF band with a model that has a last digit gives 'P', '6', '1', '5' and that digit;
    // without one, the fifth byte stays erased.
    const char *firstDigits = IsVhfBand(band) ? "615" : "745";
    image[addr::ModelTypeString] = 'P';
    for (int i = 0; i < 3; ++i)
        image[addr::ModelTypeString + 1 + i] = static_cast<uint8_t>(firstDigits[i]);
    if (const auto last = ModelLastDigit(model))
        image[addr::ModelTypeString + 4] = static_cast<uint8_t>(*last);

    image[addr::BandCode] = band;
    image[addr::ModelCode] = model;

    const BandRange range = BandRangeOf(band);
    BuildDefaultTestChannels(image, range.lowMHz, range.highMHz);
}

void InitAllFrameData(Program &program)
{
    InitAllFrameData(program.image);
    // Set after the image is rebuilt; these limits do not depend on the band.
    program.FreqUpperLimitMHz = 550;
    program.FreqLowerLimitMHz = 100;
}

}  // namespace vq
