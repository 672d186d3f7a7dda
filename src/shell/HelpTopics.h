#pragma once
// Help files and topics: "VQ-731_c.chm" (Chinese) or "VQ-731_e.chm"
// (English), a topic page "/html/<topic>.htm" in the file.

#include <QString>

namespace vq {

// The page built into the program for that topic.
QString HelpResourcePath(bool chinese, const QString &topic);

// The topic a help context id (F1) opens; empty when none.
QString HelpTopicForContext(int contextId);

}  // namespace vq
