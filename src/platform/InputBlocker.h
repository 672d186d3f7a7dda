#pragma once
// While active, the program's windows take no input from the user (keys,
// mouse, wheel, the close box); timers, the serial port and painting go on.
// It stands in for the blocking waits of a serial session: the wait keeps its
// length, and the window never freezes.

#include <QObject>

namespace vq {

class InputBlocker : public QObject {
    Q_OBJECT
public:
    explicit InputBlocker(QObject *parent = nullptr);
    ~InputBlocker() override;
    void setActive(bool active);
    bool isActive() const { return active_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool active_ = false;
};

}  // namespace vq
