#pragma once
// While active, the program's windows take no input from the user (keys,
// mouse, wheel); timers, the serial port and painting go on. It stands in for
// the blocking waits of a serial session: the wait keeps its length, and the
// window never freezes. A request to close a window (its close box, or
// close() called meanwhile, which reaches the window as the close box's
// request does) is held and carried out once the blocker is inactive again.

#include <QList>
#include <QObject>
#include <QPointer>

class QWindow;

namespace vq {

class InputBlocker : public QObject {
    Q_OBJECT
public:
    explicit InputBlocker(QObject *parent = nullptr);
    ~InputBlocker() override;
    void setActive(bool active);
    bool isActive() const { return active_; }
    // A close request for window is held, to be carried out once inactive.
    bool holdsCloseRequest(const QWindow *window) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool active_ = false;
    QList<QPointer<QWindow>> heldCloses_;
};

}  // namespace vq
