#pragma once
// Up-down buttons beside an entry field: two small arrow buttons, one above
// the other, that repeat while held. They hold a value that the window keeps
// equal to its field; the buttons themselves only report the press.

#include <QWidget>

class QToolButton;

namespace vq {

class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget *parent = nullptr);

    int value() const { return value_; }
    void setValue(int value) { value_ = value; }

    QToolButton *upButton() const { return up_; }
    QToolButton *downButton() const { return down_; }

Q_SIGNALS:
    void UpClick();
    void DownClick();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *up_ = nullptr;
    QToolButton *down_ = nullptr;
    int value_ = 0;
};

}  // namespace vq
