#pragma once
// The embedded message window (Window-menu slot 7): the two 32-byte message
// lines at 0x300 and 0x320. A line is stored when it is accepted; typing
// stops at 16 characters, a paste may fill all 32. The lines keep the
// platform's edit menu.

#include <array>

#include "features/FeatureEditor.h"

namespace vq {

class EmbedInfoForm : public FeatureEditor {
    Q_OBJECT
public:
    explicit EmbedInfoForm(Program &program, QWidget *parent = nullptr);

    static constexpr int kDesignWidth = 4965;
    static constexpr int kDesignHeight = 2505;

    QString helpTopic() const override { return QStringLiteral("embmsg"); }

    std::array<EntryField *, 2> txtMsg{};
};

}  // namespace vq
