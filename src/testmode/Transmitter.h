#pragma once
// The radio's transmitter in test mode, as the test-mode window and the
// tuning dialogs drive it: 08 0D switches it on, 08 0E off, each answered
// 06. The program keeps what it knows of it (Program::TransmitterMayBeOn)
// apart from what the user wishes: it may be on from the moment an 08 0D
// leaves until a switch-off is confirmed, whichever command sent the frames.
//
// A 06 does not say which frame it answers: the late answer of an earlier
// frame, or the copy of a doubled one, can come just after an 08 0E that
// the radio never heard. A switch-off is therefore confirmed only by two
// 08 0E answered 06 one after the other: the second sent once the first was
// answered, with no other frame and no unanswered one between them, in one
// session with the port. Leftovers of the line could fool that only with
// two stray 06, each within its own frame's time. The second 08 0E leaves
// once the line has stayed quiet kConfirmQuietMs after the first 06, while
// the transmitter may still be on: a byte in that time (the copy of a
// doubled answer, say) puts the line out of step, and nothing is confirmed.

#include <cstdint>
#include <QByteArray>

namespace vq {

struct Program;

namespace frame {
constexpr uint8_t PTTCommand = 0x08;
constexpr uint8_t TransmitterOn = 0x0D;
constexpr uint8_t TransmitterOff = 0x0E;
}  // namespace frame

// How long the line must stay quiet after the first 06 of a switch-off
// before the 08 0E that confirms it leaves.
constexpr int kConfirmQuietMs = 10;

// 08 0D or 08 0E.
QByteArray TransmitterFrame(bool on);
bool IsTransmitterFrame(const QByteArray &frame);

// A session with the radio begins: nothing answered before counts towards a
// confirmation.
void NoteTransmitterSessionStarts(Program &program);
// A try has ended in the link error: nothing answered before it counts
// towards a confirmation.
void NoteTransmitterLinkError(Program &program);
// A frame has left for the radio.
void NoteTransmitterFrameSent(Program &program, const QByteArray &frame);
// The radio answered a frame (also one of a command since superseded).
void NoteTransmitterAnswer(Program &program, const QByteArray &frame, const QByteArray &reply);
// How long the line must have been quiet before this frame may leave, for
// the transmitter's sake (LinkSession::quietNeededBefore): kConfirmQuietMs
// before the 08 0E that confirms a switch-off; kQuietLineMs before a first
// 08 0E into a line that has lately sent a byte answering nothing (one that
// sends bytes by itself, or a late answer), which could answer it and its
// confirmation; 0 otherwise. lineQuiet: LinkSession::lineQuietFor(kQuietLineMs).
int QuietBeforeTransmitterFrame(const Program &program, const QByteArray &frame, bool lineQuiet);

}  // namespace vq
