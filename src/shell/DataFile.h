#pragma once
// Data files: exactly 1040 bytes: "QM5169", ten 0xFF, then the 1024 image
// bytes in address order.

#include <optional>
#include <QByteArray>
#include <QString>

#include "shell/RadioImage.h"

namespace vq {

constexpr int kDataFileSize = 1040;
constexpr int kDataFileHeaderSize = 16;
constexpr const char *kDataFileSignature = "QM5169";

QByteArray EncodeDataFile(const RadioImage &image);

// The image held by a whole file's bytes, or nothing when the length is not
// 1040 or the first six bytes are not the signature (case-sensitive).
std::optional<RadioImage> DecodeDataFile(const QByteArray &file);

// Up to one byte more than a data file of the file at path, which must be a
// regular file (a link to one is followed): nothing for a FIFO, a device, a
// folder, or a file that cannot be opened or read. Never waits for a writer.
std::optional<QByteArray> ReadDataFileBytes(const QString &path);

}  // namespace vq
