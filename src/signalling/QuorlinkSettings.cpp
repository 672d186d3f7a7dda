/*
 * Reads and writes the Quorlink part of the image. Words are two bytes, low byte first. The fleet
 * list is eight entries of three bytes each, in two blocks, shown as the texts of the fleet-list
 * grid. FleetListFleetText and FleetListIDText turn an entry's bytes into cell text.
 * ApplyFleetListText goes the other way: it stores a cell's text and returns the texts the row
 * should then show, so the grid and the image stay in step.
 */
#include "signalling/QuorlinkSettings.h"

#include <algorithm>

#include "features/FieldTable.h"
#include "shell/RadioImage.h"

namespace vq {

unsigned QuorlinkWord(const RadioImage &image, int address)
{
    return image.at(address) + 256u * image.at(address + 1);
}

unsigned QuorlinkWordUnsetAsZero(const RadioImage &image, int address)
{
    // Only the high byte is checked. For example, bytes 10 FF give 16 here, but QuorlinkWord gives
    // 0xFF10.
    const unsigned high = image.at(address + 1) == kErased ? 0u : image.at(address + 1);
    return image.at(address) + 256u * high;
}

int FleetListEntryAddress(int k)
{
    // k is not range-checked. k = 1 gives 0x1C0 and k = 4 gives 0x1C9 (its ID ends at 0x1CB); k =
    // 5 gives 0x1D0 and k = 8 gives 0x1D9.
    return k <= 4 ? quorlink::FleetListFirst + 3 * (k - 1) : quorlink::FleetListSecond + 3 * (k - 5);
}

QString FleetListFleetText(const RadioImage &image, int k, const QString &allText)
{
    const uint8_t fleet = image.at(FleetListEntryAddress(k));
    if (fleet == kErased)
        return QString();
    if (fleet == 0)
        return allText;
    // For example, a stored byte of 1 shows "100" and 250 shows "349".
    return QString::number(fleet + quorlink::kFleetOffset);
}

QString FleetListIDText(const RadioImage &image, int k, const QString &allText)
{
    const int address = FleetListEntryAddress(k) + 1;
    const unsigned id = QuorlinkWord(image, address);
    // Only FF FF counts as empty; a single 0xFF byte still reads as a number.
    if (id == 0xFFFF)
        return QString();
    if (id == 0)
        return allText;
    return QString::number(id + quorlink::kIDOffset);
}

FleetListCells ApplyFleetListText(RadioImage &image, int k, bool idColumn, const QString &text,
                                  const QString &otherCell, const QString &allText)
{
    const int fleet = FleetListEntryAddress(k);
    const int id = fleet + 1;
    const auto storeFleet = [&image, fleet](unsigned value) { image[fleet] = uint8_t(value); };
    const auto storeID = [&image, id](unsigned value) {
        image[id] = uint8_t(value & 0xFF);
        image[id + 1] = uint8_t(value >> 8);
    };
    // Emptying either cell clears the whole entry to FF FF FF, whatever the other cell holds.
    if (text.isEmpty()) {
        image[fleet] = kErased;
        storeID(0xFFFF);
        return {QString(), QString()};
    }
    const int64_t n = ReadFieldNumber(text);
    // The edited cell starts as the All text, which is kept when the number reads as 0, and the
    // other cell starts as given.
    FleetListCells cells{allText, otherCell};
    if (n == 0) {
        idColumn ? storeID(0) : storeFleet(0);
    } else if (idColumn) {
        // Out-of-range IDs are pulled to the nearest end. For example, "5000" is held at 4999 and
        // stored as 4000, bytes A0 0F.
        const int64_t held = std::clamp<int64_t>(n, 1000, 4999);
        storeID(unsigned(held - quorlink::kIDOffset));
        cells.text = QString::number(held);
    } else {
        // For example, "50" is held at 100 and stored as 1.
        const int64_t held = std::clamp<int64_t>(n, 100, 349);
        storeFleet(unsigned(held - quorlink::kFleetOffset));
        cells.text = QString::number(held);
    }
    // When the other cell is empty, its part is stored as 0, so the entry never holds just one
    // part.
    if (otherCell.isEmpty()) {
        cells.other = allText;
        idColumn ? storeFleet(0) : storeID(0);
    }
    return cells;
}

}  // namespace vq
