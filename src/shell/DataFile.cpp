#include "shell/DataFile.h"

namespace vq {

QByteArray EncodeDataFile(const RadioImage &image)
{
    QByteArray out(kDataFileSignature, 6);
    out.append(QByteArray(10, char(0xFF)));
    out.append(image.toByteArray());
    return out;
}

std::optional<RadioImage> DecodeDataFile(const QByteArray &file)
{
    if (file.size() != kDataFileSize || !file.startsWith(kDataFileSignature))
        return std::nullopt;
    RadioImage image;
    image.setBytes(0, file.mid(kDataFileHeaderSize, kImageSize));
    return image;
}

}  // namespace vq
