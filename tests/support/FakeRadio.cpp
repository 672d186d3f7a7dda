/*
 * Turns host bytes into the fake radio's answers. receive buffers the bytes, takeFrame cuts them
 * into frames by the current mode, answer builds each reply from memory and state, and applyFaults
 * alters the reply. Changes to test mode are staged in nextTestMode_ and committed in receive only
 * when no fault struck the answer. The mode, the pending bytes and the frame count persist across
 * calls, and a programming session left quiet longer than kSessionIdleResetMs falls back to idle.
 */
#include "support/FakeRadio.h"

namespace vqtest {

namespace {

const QByteArray kProgram = QByteArrayLiteral("PROGRAM");
const QByteArray kTuning = QByteArrayLiteral("TUNING ");
constexpr char kAck = 0x06;
constexpr char kNak = 0x15;

QByteArray ack() { return QByteArray(1, kAck); }

}  // namespace

// For example, address 0x105 holds (261*7 + 1) & 0xFF = 36. The 0xFF fill is overwritten at once.
// The identity is five letters plus three bytes, eight in all.
FakeRadio::FakeRadio()
    : memory(1024, char(0xFF)),
      identity(QByteArray("P6153") + QByteArray::fromHex("01F8FF")),
      radioInfo(34, '\0'),
      radioInfoExtra(10, '\0'),
      tuningData(62, '\0')
{
    // A recognisable memory: every byte tells its address.
    for (int i = 0; i < memory.size(); ++i)
        memory[i] = char((i * 7 + (i >> 8)) & 0xFF);
    // radioInfo repeats the digits '0' to '9', so byte 12 is '2'. tuningData runs 0x80 to 0xBD.
    for (int i = 0; i < radioInfo.size(); ++i)
        radioInfo[i] = char(0x30 + i % 10);
    for (int i = 0; i < tuningData.size(); ++i)
        tuningData[i] = char(0x80 + i);
}

// Indices 5 and 6 are the two bytes after the five-letter prefix.
void FakeRadio::setModel(uint8_t bandCode, uint8_t modelCode)
{
    identity[5] = char(bandCode);
    identity[6] = char(modelCode);
}

// A dropped line takes nothing, not even into heard. The idle gap is measured before lastByteMs_
// moves. For example, bytes at 100 then 1200 give a gap of 1100 > 1000, so any partial frame is
// dropped and a handshake is needed again. Test mode has no such reset.
QByteArray FakeRadio::receive(const QByteArray &bytes, qint64 nowMs)
{
    if (lineDropped_)
        return QByteArray();
    heard.append(bytes);
    if (mode_ == Mode::Program && nowMs - lastByteMs_ > kSessionIdleResetMs) {
        mode_ = Mode::Idle;
        pending_.clear();
    }
    lastByteMs_ = nowMs;
    pending_.append(bytes);
    QByteArray out;
    QByteArray frame;
    // Every complete frame in the buffer is answered in this one call, with the replies joined.
    // nextTestMode_ restarts from testMode for each frame. A LineDrop fault ends the loop.
    while (!lineDropped_ && takeFrame(frame)) {
        frames.append(frame);
        frameTimes.append(nowMs);
        nextTestMode_ = testMode;
        bool struck = false;
        out.append(applyFaults(answer(frame), frame, struck));
        if (!struck)
            testMode = nextTestMode_;
    }
    return out;
}

// A handshake at the front is taken in any mode. In Idle, one found anywhere is taken and the
// bytes before it are discarded. For example, "xxPROGRAM" gives at = 2, and 9 bytes are removed.
bool FakeRadio::takeFrame(QByteArray &frame)
{
    for (const QByteArray &hs : {kProgram, kTuning}) {
        const qsizetype at = pending_.indexOf(hs);
        if (at == 0 || (mode_ == Mode::Idle && at > 0)) {
            frame = hs;
            pending_.remove(0, at + hs.size());
            return true;
        }
    }
    if (mode_ == Mode::Idle) {
        // Waits for a handshake; keeps only what could still begin one.
        if (pending_.size() > 6)
            pending_ = pending_.right(6);
        return false;
    }
    if (pending_.isEmpty())
        return false;
    const auto command = static_cast<uint8_t>(pending_.at(0));
    qsizetype length = 1;
    // In Program mode, 52 takes 4 bytes, 4E takes 3, and 57 takes 4 plus the count in byte 3; any
    // other command takes 1. For example, 57 00 10 02 AA BB is 6 bytes. A 57 waits until its count
    // byte has arrived.
    if (mode_ == Mode::Program) {
        if (command == 0x52)
            length = 4;
        else if (command == 0x4E)
            length = 3;
        else if (command == 0x57)
            length = pending_.size() >= 4 ? 4 + static_cast<uint8_t>(pending_.at(3)) : 4;
        if (command == 0x57 && pending_.size() < 4)
            return false;
    } else if (command == 0x10 || command == 0x11 || command == 0x08) {
        length = 2;
    } else {
        length = tuningFrameLength();
    }
    if (pending_.size() < length)
        return false;
    frame = pending_.left(length);
    pending_.remove(0, length);
    return true;
}

QByteArray FakeRadio::answer(const QByteArray &frame)
{
    // The handshake resets test mode but keeps the transmitter, and counts as frame 1 of the new
    // session.
    if (frame == kProgram || frame == kTuning) {
        mode_ = frame == kProgram ? Mode::Program : Mode::Tuning;
        // The transmitter is the radio's own: entering test mode leaves it
        // as it is.
        const bool transmitting = testMode.transmitting;
        nextTestMode_ = TestMode{};
        nextTestMode_.active = mode_ == Mode::Tuning;
        nextTestMode_.transmitting = transmitting;
        ++sessions;
        frameInSession_ = 1;
        return ack();
    }
    // Every later frame is counted, so RadioFault frame numbers match.
    ++frameInSession_;
    const auto command = static_cast<uint8_t>(frame.at(0));
    // These three commands are answered in either mode. 45 also ends test mode.
    switch (command) {
    case 0x02:
        return identity;
    case 0x06:
        return ack();
    case 0x45:
        mode_ = Mode::Idle;
        nextTestMode_.active = false;
        return ack();
    default:
        break;
    }
    if (mode_ == Mode::Program) {
        switch (command) {
        // The address is big-endian and masked to 10 bits, and mid stops at the end of memory. For
        // example, 52 03 F8 10 asks for 16 bytes but gets the last 8.
        case 0x52: {
            const int address = (static_cast<uint8_t>(frame.at(1)) << 8) | static_cast<uint8_t>(frame.at(2));
            const int length = static_cast<uint8_t>(frame.at(3));
            QByteArray reply;
            reply.append(char(0x57));
            reply.append(frame.mid(1, 3));
            reply.append(memory.mid(address & 0x3FF, length));
            return reply;
        }
        // Bytes past the end of memory are skipped.
        case 0x57: {
            const int address = (static_cast<uint8_t>(frame.at(1)) << 8) | static_cast<uint8_t>(frame.at(2));
            const QByteArray data = frame.mid(4);
            for (int i = 0; i < data.size() && address + i < memory.size(); ++i)
                memory[address + i] = data[i];
            return ack();
        }
        case 0x4E:
            // Only the exact frame "NRK" gets an answer.
            return frame == QByteArrayLiteral("NRK") ? radioInfo : QByteArray();
        case 0x50:
            return radioInfoExtra;
        default:
            return QByteArray();
        }
    }
    // Test-mode frames that are not shared commands go on to answerTestMode.
    return answerTestMode(frame);
}

bool FakeRadio::isTuningItemCode(uint8_t code)
{
    switch (code) {
    case 0x0C: case 0x0D: case 0x12: case 0x14: case 0x17: case 0x18: case 0x19: case 0x1A:
    case 0x1B: case 0x1C: case 0x1D: case 0x1F: case 0x21: case 0x22: case 0x23:
        return true;
    default:
        return false;
    }
}

QByteArray FakeRadio::answerTestMode(const QByteArray &frame)
{
    const auto command = static_cast<uint8_t>(frame.at(0));
    // A one-byte frame gives an argument of 0.
    const auto argument = frame.size() > 1 ? static_cast<uint8_t>(frame.at(1)) : 0;
    TestMode &next = nextTestMode_;
    switch (command) {
    case 0x05:
        return tuningReply();
    // Channel n answers with the 8 bytes at 0x280 + 8(n-1), so channel 3 reads 0x290 to 0x297. Out
    // of range gives an empty reply and changes nothing.
    case 0x10: {
        if (argument < 1 || argument > 16)
            return QByteArray();
        next.channel = argument;
        return memory.mid(0x280 + 8 * (argument - 1), 8);
    }
    case 0x11:
        if (argument < 1 || argument > 9)
            return QByteArray();
        next.signalling = argument;
        return ack();
    case 0x08:
        if (argument != 0x0D && argument != 0x0E)
            return QByteArray();
        next.transmitting = argument == 0x0D;
        return ack();
    case 0x46:
    case 0x47:
        next.narrow = command == 0x47;
        return ack();
    default:
        break;
    }
    // Entering a tuning item sets both item and selected. All other frames go to answerTuning.
    if (isTuningItemCode(command) && argument == 0x0D) {
        next.item = command;
        next.selected = command;
        return ack();
    }
    return answerTuning(frame);
}

// The first matching fault in list order wins. A fault matches on its prefix when set, else on
// frameInSession_. The loop returns right after removing a once-fault, so the index is never
// reused. A fault with acted set leaves struck false, so test-mode changes still commit.
QByteArray FakeRadio::applyFaults(QByteArray reply, const QByteArray &frame, bool &struck)
{
    for (qsizetype i = 0; i < faults.size(); ++i) {
        const RadioFault fault = faults.at(i);
        if (fault.prefix.isEmpty() ? fault.frame != frameInSession_ : !frame.startsWith(fault.prefix))
            continue;
        if (fault.once)
            faults.removeAt(i);
        struck = !fault.acted;
        switch (fault.kind) {
        case RadioFault::Silence:
            return QByteArray();
        case RadioFault::ShortReply:
            reply.chop(1);
            return reply;
        case RadioFault::WrongFirstByte:
            if (!reply.isEmpty())
                reply[0] = kNak;
            return reply;
        case RadioFault::Garbage:
            return QByteArray::fromHex("A55AC33C99");
        case RadioFault::LineDrop:
            lineDropped_ = true;
            mode_ = Mode::Idle;
            return QByteArray();
        case RadioFault::Doubled:
            return reply + reply;
        case RadioFault::StrayAfter:
            return reply + QByteArray(1, fault.stray);
        // For example, an ack reply 06 shrinks to nothing, leaving only the stray byte.
        case RadioFault::Shifted:
            reply.chop(1);
            return QByteArray(1, fault.stray) + reply;
        case RadioFault::RefusedThenRight: {
            QByteArray refused = reply;
            if (!refused.isEmpty())
                refused[0] = kNak;
            return refused + reply;
        }
        }
    }
    // No fault matched, so the reply stays as it is and struck stays false.
    return reply;
}

}  // namespace vqtest
