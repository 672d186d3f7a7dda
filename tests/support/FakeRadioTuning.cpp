// The fake radio's tuning in test mode: the frames of the tuning dialogs and
// the tuning data built from the values they set.

#include "support/FakeRadio.h"

namespace vqtest {

namespace {

constexpr char kAck = 0x06;
constexpr int kNarrowKey = 0x100;

// Item codes that name a wide and a narrow value.
bool hasNarrowValue(int code)
{
    switch (code) {
    case 0x0C: case 0x0D: case 0x17: case 0x18: case 0x19: case 0x1A: case 0x1B: case 0x1D:
        return true;
    default:
        return false;
    }
}

// Where each value stands in the 62-byte tuning data (positions from 1).
struct ReplySlot {
    int position;
    int key;  // tuning code, with kNarrowKey for a narrow value
};
constexpr ReplySlot kReplySlots[] = {
    {1, 0x0C},  {2, 0x72},  {3, 0x73},  {4, 0x74},  {5, 0x0C | kNarrowKey},
    {6, 0x0D},  {7, 0x75},  {8, 0x76},  {9, 0x77},  {10, 0x0D | kNarrowKey},
    {11, 0x12}, {12, 0x30}, {13, 0x33}, {14, 0x31}, {15, 0x34}, {16, 0x32},
    {17, 0x14}, {18, 0x60}, {19, 0x63}, {20, 0x61}, {21, 0x64}, {22, 0x62},
    {24, 0x17}, {25, 0x24}, {26, 0x25}, {27, 0x26}, {28, 0x17 | kNarrowKey},
    {29, 0x18}, {30, 0x65}, {31, 0x66}, {32, 0x67}, {33, 0x18 | kNarrowKey},
    {34, 0x19}, {35, 0x6A}, {36, 0x6B}, {37, 0x6C}, {38, 0x19 | kNarrowKey},
    {39, 0x1A}, {40, 0x6F}, {41, 0x70}, {42, 0x71}, {43, 0x1A | kNarrowKey},
    {44, 0x1D}, {45, 0x1D | kNarrowKey},
    {46, 0x1F}, {47, 0x35}, {48, 0x36}, {49, 0x37},
    {52, 0x1B}, {54, 0x1B | kNarrowKey},
    {55, 0x1C}, {57, 0x21}, {58, 0x23},
};

}  // namespace

int FakeRadio::tuneKey(int code) const
{
    return testMode.narrow && hasNarrowValue(code) ? (code | kNarrowKey) : code;
}

int FakeRadio::tuneValue(int code) const
{
    const int key = tuneKey(code);
    if (testMode.tuneValues.contains(key))
        return testMode.tuneValues.value(key);
    for (const ReplySlot &slot : kReplySlots)
        if (slot.key == key)
            return static_cast<uint8_t>(tuningData.at(slot.position - 1));
    return 0;
}

QByteArray FakeRadio::tuningReply() const
{
    QByteArray reply = tuningData;
    for (const ReplySlot &slot : kReplySlots)
        if (testMode.tuneValues.contains(slot.key))
            reply[slot.position - 1] = char(testMode.tuneValues.value(slot.key));
    return reply;
}

qsizetype FakeRadio::tuningFrameLength() const
{
    switch (static_cast<uint8_t>(pending_.at(0))) {
    case 0x02: case 0x05: case 0x06: case 0x07: case 0x45: case 0x46: case 0x47:
        return 1;
    default:
        // A tuning code and what to do with it; a value follows 20.
        if (pending_.size() < 2)
            return 2;
        return static_cast<uint8_t>(pending_.at(1)) == 0x20 ? 3 : 2;
    }
}

QByteArray FakeRadio::answerTuning(const QByteArray &frame)
{
    const auto code = static_cast<uint8_t>(frame.at(0));
    TestMode &next = nextTestMode_;
    if (code == 0x07) {
        // The status of the point selected: six bytes for the RF power items.
        return QByteArray(testMode.item == 0x12 || testMode.item == 0x14 ? 6 : 4, char(0x33));
    }
    if (frame.size() < 2)
        return QByteArray();
    switch (static_cast<uint8_t>(frame.at(1))) {
    case 0x0D:  // a point of the item entered
        next.selected = code;
        return QByteArray(1, kAck);
    case 0x20:
        next.tuneValues[tuneKey(code)] = static_cast<uint8_t>(frame.at(2));
        return QByteArray(1, kAck);
    case 0x0E:
        next.kept = code;
        return QByteArray(1, kAck);
    case 0x0F:
        next.released = code;
        return QByteArray(1, kAck);
    case 0x0A: {
        const int value = measureValues.isEmpty() ? 0 : measureValues.first();
        if (measureValues.size() > 1)
            measureValues.removeFirst();
        return QByteArray(1, char(value));
    }
    default:
        return QByteArray();
    }
}

}  // namespace vqtest
