#include "features/KeyFunctions.h"

namespace vq::key_functions {

namespace {

constexpr ListEntry kKeyEntries[] = {
    {1077, "", 0xFF}, {1130, "", 0x00}, {1131, "", 0x02}, {1132, "", 0x03},
    {1133, "", 0x04}, {1134, "", 0x05}, {1135, "", 0x06}, {1136, "", 0x07},
    {1137, "", 0x08}, {1138, "", 0x09}, {1139, "", 0x0A}, {1140, "", 0x0B},
};

int KeyIndex(uint8_t stored)
{
    if (stored == 0xFF)
        return 0;
    if (stored <= 0x01)
        return 1;  // 0x01, never stored by the list, shows as Autodial
    if (stored <= 0x0B)
        return stored;
    return -1;  // no entry: the byte stays until the user picks one
}

}  // namespace

const std::span<const ListEntry> kEntries{kKeyEntries};

const ListFieldRow cboKey0{
    .name = "cboKey(0)", .labelId = 0, .helpContext = 4301, .address = PF1Function,
    .entries = kKeyEntries, .loadIndex = KeyIndex,
};

const ListFieldRow cboKey1{
    .name = "cboKey(1)", .labelId = 0, .helpContext = 4302, .address = PF2Function,
    .entries = kKeyEntries, .loadIndex = KeyIndex,
};

const ListFieldRow &KeyRow(int key) { return key == 0 ? cboKey0 : cboKey1; }

}  // namespace vq::key_functions
