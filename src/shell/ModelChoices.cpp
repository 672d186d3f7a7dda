/*
 * Holds the fixed table of model entries with their band entries, and finds where a pair of model
 * and band codes sits in it. The lookup returns the first model whose code matches and that offers
 * the band code.
 */
#include "shell/ModelChoices.h"

namespace vq {

const QList<ModelChoice> &ModelChoices()
{
    // Function-local static: it is built on the first call, and every caller shares it, so the
    // returned reference stays valid.
    static const QList<ModelChoice> choices{
        {"6157 (VHF)", 0xF9, {{"136-174 MHz(M)", 0x01}, {"136-174 MHz(K)", 0x00}}},
        {"6154 (VHF)", 0xFC, {{"136-174 MHz(M)", 0x01}}},
        {"6153 (VHF)", 0xF8, {{"136-174 MHz(M)", 0x01}}},
        {"7457 (UHF)", 0xF9,
         {{"450-490 MHz(K)", 0x20}, {"470-512 MHz(K2)", 0x70}, {"450-490 MHz(M)", 0x21}, {"470-512 MHz(M2)", 0x71}}},
        {"7454 (UHF)", 0xFC, {{"450-490 MHz(M)", 0x21}, {"400-430 MHz(M3)", 0x41}}},
        {"7453 (UHF)", 0xF8,
         {{"450-490 MHz(M)", 0x21}, {"440-480 MHz(C)", 0x33}, {"400-430 MHz(C2)", 0x43},
          {"370-390 MHz(C5)", 0x63}, {"350-370 MHz(C6)", 0x53}, {"400-470 MHz(C7)", 0x73}}},
    };
    return choices;
}

std::optional<std::pair<int, int>> FindModelChoice(uint8_t modelCode, uint8_t bandCode)
{
    const QList<ModelChoice> &choices = ModelChoices();
    for (int m = 0; m < choices.size(); ++m) {
        if (choices[m].modelCode != modelCode)
            continue;
        // VHF and UHF entries share model codes: the band decides which.
        for (int b = 0; b < choices[m].bands.size(); ++b)
            if (choices[m].bands[b].bandCode == bandCode)
                return std::make_pair(m, b);
    }
    return std::nullopt;
}

}  // namespace vq
