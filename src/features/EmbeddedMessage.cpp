/*
 * Loads and stores the two message lines through the single-byte text helpers, each line at its
 * LineAddress and fixed at 32 bytes.
 */
#include "features/EmbeddedMessage.h"

#include "shell/RadioImage.h"

namespace vq::embedded_message {

const Typing kLineTyping{SingleByteCharacter, kTypedLength, kLineLength, true};

QString LoadLine(const RadioImage &image, int line)
{
    return LoadSingleByteText(image, LineAddress(line), kLineLength);
}

void StoreLine(RadioImage &image, int line, const QString &text)
{
    StoreSingleByteText(image, LineAddress(line), kLineLength, text);
}

}  // namespace vq::embedded_message
