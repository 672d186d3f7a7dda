/*
 * Tracks, in the Program's fields, how far a switch-off has got towards being confirmed.
 * TransmitterOffAcks counts the 08 0E frames answered 06 in a row, and TransmitterOffAwaited says
 * an 08 0E has left and not yet been answered. Each frame that leaves goes through
 * NoteTransmitterFrameSent, and its reply through NoteTransmitterAnswer. Session starts and link
 * errors reset the count.
 */
#include "testmode/Transmitter.h"

#include "link/LinkSession.h"
#include "shell/Program.h"

namespace vq {

namespace {
constexpr int kAcksThatConfirm = 2;
}

QByteArray TransmitterFrame(bool on)
{
    QByteArray out;
    out.append(char(frame::PTTCommand));
    out.append(char(on ? frame::TransmitterOn : frame::TransmitterOff));
    return out;
}

bool IsTransmitterFrame(const QByteArray &f)
{
    return f == TransmitterFrame(true) || f == TransmitterFrame(false);
}

void NoteTransmitterSessionStarts(Program &program)
{
    program.TransmitterOffAcks = 0;
    program.TransmitterOffAwaited = false;
}

void NoteTransmitterLinkError(Program &program)
{
    NoteTransmitterSessionStarts(program);
}

void NoteTransmitterFrameSent(Program &program, const QByteArray &f)
{
    // Only an 08 0E sets TransmitterOffAwaited, so any other frame clears it as well as the count.
    const bool off = f == TransmitterFrame(false);
    // Another frame, or an 08 0E that was never answered, breaks the row.
    if (!off || program.TransmitterOffAwaited)
        program.TransmitterOffAcks = 0;
    program.TransmitterOffAwaited = off;
    if (f == TransmitterFrame(true))
        program.TransmitterMayBeOn = true;
}

void NoteTransmitterAnswer(Program &program, const QByteArray &f, const QByteArray &reply)
{
    // Only the first answer to an awaited 08 0E counts; a second reply to the same frame finds
    // TransmitterOffAwaited false and is ignored.
    if (f != TransmitterFrame(false) || !program.TransmitterOffAwaited)
        return;
    program.TransmitterOffAwaited = false;
    if (reply.size() != 1 || reply.at(0) != frame::AckByte) {
        program.TransmitterOffAcks = 0;
        return;
    }
    // Example: the first 06 makes the count 1. The second 08 0E leaves with the count kept, since
    // nothing was awaited, and its 06 makes it 2. That clears TransmitterMayBeOn and resets the
    // count to 0.
    if (++program.TransmitterOffAcks >= kAcksThatConfirm) {
        program.TransmitterMayBeOn = false;
        program.TransmitterOffAcks = 0;
    }
}

int QuietBeforeTransmitterFrame(const Program &program, const QByteArray &f, bool lineQuiet)
{
    if (f != TransmitterFrame(false))
        return 0;
    // A count above zero with nothing awaited means this 08 0E is the confirming second one.
    if (program.TransmitterOffAcks > 0 && !program.TransmitterOffAwaited)
        return kConfirmQuietMs;
    return lineQuiet ? 0 : kQuietLineMs;
}

}  // namespace vq
