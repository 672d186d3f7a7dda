#include "testmode/Transmitter.h"

#include "link/LinkSession.h"
#include "shell/Program.h"

namespace vq {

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

void NoteTransmitterFrameSent(Program &program, const QByteArray &f)
{
    if (f == TransmitterFrame(true))
        program.TransmitterMayBeOn = true;
}

void NoteTransmitterAnswer(Program &program, const QByteArray &f, const QByteArray &reply)
{
    if (f == TransmitterFrame(false) && reply.size() == 1 && reply.at(0) == frame::AckByte)
        program.TransmitterMayBeOn = false;
}

}  // namespace vq
