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

// Whether Open should clear QuorlinkOwnIDInvalid for the image just read.
bool OpenClearsQuorlinkOwnIDInvalid(const Program &program);

}  // namespace vq
