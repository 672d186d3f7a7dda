#pragma once
// The side-key window (Window-menu slot 2): the function of PF1 (0x11D) and
// PF2 (0x11E), each picked from a list and stored when the list is accepted;
// beside the lists a drawing marks the key whose list has the focus.

#include <array>

#include "features/FeatureEditor.h"

namespace vq {

class KeyAssign : public FeatureEditor {
    Q_OBJECT
public:
    explicit KeyAssign(Program &program, QWidget *parent = nullptr);

    static constexpr int kDesignWidth = 6600;
    static constexpr int kDesignHeight = 4905;

    QString helpTopic() const override { return QStringLiteral("keyassign"); }

    std::array<QLabel *, 2> lblKey{};
    std::array<QComboBox *, 2> cboKey{};
    QLabel *Pickey = nullptr;
    // The key the drawing marks (-1 before a list had the focus).
    int markedKey() const { return markedKey_; }

private:
    void cboKey_GotFocus(int key);

    int markedKey_ = -1;
};

}  // namespace vq
