#pragma once
// Help files and topics: "VQ-731_c.chm" (Chinese) or "VQ-731_e.chm"
// (English), a topic page "/html/<topic>.htm" in the file.

#include <QString>

namespace vq {

// "VQ-731_c.chm" or "VQ-731_e.chm".
QString HelpFileName(bool chinese);

// The topic path as the help file names it: "<file>::/html/<topic>.htm".
QString HelpTopicPath(bool chinese, const QString &topic);

// The page built into the program for that topic.
QString HelpResourcePath(bool chinese, const QString &topic);

// The topic a help context id (F1) opens; empty when none.
QString HelpTopicForContext(int contextId);

}  // namespace vq
