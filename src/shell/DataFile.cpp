/*
 * Converts between a RadioImage and the 1040-byte data file, and reads a candidate file from disk.
 * EncodeDataFile writes the 16-byte header and then the image. DecodeDataFile checks the length
 * and signature and copies the image from offset 16. ReadDataFileBytes reads at most 1041 bytes,
 * so a longer file comes back 1041 bytes long and fails DecodeDataFile's length check.
 */
#include "shell/DataFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>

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

std::optional<QByteArray> ReadDataFileBytes(const QString &path)
{
    // Opened without waiting (a FIFO would otherwise block until someone
    // writes to it), then taken only when it is a regular file.
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    struct stat info{};
    std::optional<QByteArray> contents;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        QByteArray bytes(kDataFileSize + 1, Qt::Uninitialized);
        qsizetype got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
            // A read interrupted by a signal is retried; any other read error drops the whole
            // result.
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                got = -1;
                break;
            }
            // End of file: a shorter file returns what was read, which decoding then rejects by
            // length.
            if (n == 0)
                break;
            got += n;
        }
        if (got >= 0) {
            bytes.truncate(got);
            contents = bytes;
        }
    }
    ::close(fd);
    return contents;
}

}  // namespace vq
