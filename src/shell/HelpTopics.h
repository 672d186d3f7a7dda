#pragma once
// Help pages by topic: one page "<topic>.htm" per topic and language,
// built into the program (VQ-731_c for Chinese, VQ-731_e for English).

#include <QString>

namespace vq {

// The page built into the program for that topic.
QString HelpResourcePath(bool chinese, const QString &topic);

// The topic a help context id (F1) opens; empty when none.
QString HelpTopicForContext(int contextId);

}  // namespace vq
