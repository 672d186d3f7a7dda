#pragma once
// Document state that needs no window: the snapshot, the unsaved-changes
// test and the main window caption.

#include <QString>

namespace vq {

struct Program;

// SavedImage := image.
void TakeImageSnapshot(Program &program);

// True when the image differs from SavedImage; the PTT ID type byte alone
// never counts (it is copied into the snapshot first).
bool IsImageModified(Program &program);

// The file name without its folder; empty when the path ends in a separator.
QString FileNameOfPath(const QString &path);

// "VQ-731 [<model row>] [ File Name:<file>]" by model, band, language, file.
QString BuildMainCaption(const Program &program);

class RadioImage;

// A Quorlink setup without its own fleet and ID: the PTT ID type (0x133) is
// Quorlink and the own fleet is missing (0x170 is 0x00 or 0xFF) or the own ID
// is (0x172 is 0xFF, or 0x171-0x172 read 00 00, as the Quorlink window stores
// an emptied ID). The Write command sets QuorlinkOwnIDInvalid from it just
// before its checks, whichever way the bytes were changed.
bool QuorlinkOwnIDMissing(const RadioImage &image);

// Whether Open should clear QuorlinkOwnIDInvalid for the image just read:
// unless the own fleet and ID are missing.
bool OpenClearsQuorlinkOwnIDInvalid(const Program &program);

}  // namespace vq
