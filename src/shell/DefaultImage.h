#pragma once
// The defaults of a new document.

#include <cstdint>

namespace vq {

class RadioImage;
struct Program;

// Re-initialises the image for the BandCode and ModelCode found in it: erases
// everything else, writes every field's default, the model string and test
// channels 1-6; sets the frequency entry limits to 550 and 100 MHz.
void InitAllFrameData(Program &program);
void InitAllFrameData(RadioImage &image);

// Writes test channels 1-6 derived from a band's limits in whole MHz.
void BuildDefaultTestChannels(RadioImage &image, int lowMHz, int highMHz);

}  // namespace vq
