#pragma once
// Data files: exactly 1040 bytes: "QM5169", ten 0xFF, then the 1024 image
// bytes in address order.

#include <optional>
#include <QByteArray>

#include "shell/RadioImage.h"

namespace vq {

constexpr int kDataFileSize = 1040;
constexpr int kDataFileHeaderSize = 16;
constexpr const char *kDataFileSignature = "QM5169";

QByteArray EncodeDataFile(const RadioImage &image);

// The image held by a whole file's bytes, or nothing when the length is not
// 1040 or the first six bytes are not the signature (case-sensitive).
std::optional<RadioImage> DecodeDataFile(const QByteArray &file);

}  // namespace vq
