#pragma once
// The radio's transmitter in test mode, as the test-mode window and the
// tuning dialogs drive it: 08 0D switches it on, 08 0E off, each answered
// 06. The program keeps what it knows of it (Program::TransmitterMayBeOn)
// apart from what the user wishes: it may be on from the moment an 08 0D
// leaves until an 08 0E is answered 06, whichever command sent the frame.

#include <cstdint>
#include <QByteArray>

namespace vq {

struct Program;

namespace frame {
constexpr uint8_t PTTCommand = 0x08;
constexpr uint8_t TransmitterOn = 0x0D;
constexpr uint8_t TransmitterOff = 0x0E;
}  // namespace frame

// 08 0D or 08 0E.
QByteArray TransmitterFrame(bool on);
bool IsTransmitterFrame(const QByteArray &frame);

// A frame has left for the radio.
void NoteTransmitterFrameSent(Program &program, const QByteArray &frame);
// The radio answered a frame (also one of a command since superseded).
void NoteTransmitterAnswer(Program &program, const QByteArray &frame, const QByteArray &reply);

}  // namespace vq
