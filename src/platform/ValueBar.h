#pragma once
// A progress bar that is drawn at its value after every change. Qt's own
// leaves out the repaint when its text is hidden and the value has moved
// less than one chunk since it was last drawn, so one value could show two
// lengths, depending on where it came from.

#include <QProgressBar>

namespace vq {

class ValueBar : public QProgressBar {
    Q_OBJECT
public:
    explicit ValueBar(QWidget *parent = nullptr);
};

}  // namespace vq
