// The embedded-message section of the report: the two lines of the message,
// as the message editor reads them.

#include "features/EmbeddedMessage.h"
#include "print/ReportSection.h"

namespace vq {

void PrintEmbeddedMessage(const RadioImage &image, ReportFrame &frame)
{
    frame.textAt(4, 12, embedded_message::LoadLine(image, 0));
    frame.textAt(4, 13, embedded_message::LoadLine(image, 1));
}

}  // namespace vq
