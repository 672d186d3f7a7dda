#pragma once
// The choices of the model and band dialog: six model entries, each with
// its band entries, every band entry standing for one pair of codes.

#include <cstdint>
#include <optional>
#include <QList>
#include <QString>

namespace vq {

struct BandChoice {
    const char *text;  // e.g. "136-174 MHz(M)"
    uint8_t bandCode;
};

struct ModelChoice {
    const char *text;  // e.g. "6157 (VHF)"
    uint8_t modelCode;
    QList<BandChoice> bands;
};

const QList<ModelChoice> &ModelChoices();

// Positions (model, band) of a pair, or nothing for a pair not offered.
std::optional<std::pair<int, int>> FindModelChoice(uint8_t modelCode, uint8_t bandCode);

}  // namespace vq
