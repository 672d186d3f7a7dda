// The embedded-message section of the report: the two lines of the message.

#include "print/ReportSection.h"
#include "shell/RadioImage.h"

namespace vq {

namespace {

constexpr int kMessageLine1 = 0x300;
constexpr int kMessageLine2 = 0x320;
constexpr int kLineLength = 32;

// The line's bytes up to the first 0xFF, one character per byte.
QString MessageLine(const RadioImage &image, int address)
{
    QByteArray bytes = image.bytes(address, kLineLength);
    const qsizetype end = bytes.indexOf(char(kErased));
    if (end >= 0)
        bytes.truncate(end);
    return QString::fromLatin1(bytes);
}

}  // namespace

void PrintEmbeddedMessage(const RadioImage &image, ReportFrame &frame)
{
    frame.textAt(4, 12, MessageLine(image, kMessageLine1));
    frame.textAt(4, 13, MessageLine(image, kMessageLine2));
}

}  // namespace vq
