#pragma once
// One page of a tuning dialog: the receive and transmit frequency of the
// page, a bar and a slider from 0 to 255, and a value box with up-down
// buttons. The value box takes no typed, pasted or dropped text: the arrow
// keys and the up-down buttons step it, and the dialog fills it.

#include <QWidget>

class QLabel;
class QLineEdit;
class QProgressBar;
class QSlider;

namespace vq {

struct Program;
class UpDown;

class TuneValuePage : public QWidget {
    Q_OBJECT
public:
    TuneValuePage(const Program &program, int page, QWidget *parent = nullptr);

    const int page;
    QLabel *Label1 = nullptr;  // "RX"
    QLabel *LabRxFreq = nullptr;
    QLabel *Label2 = nullptr;  // "TX"
    QLabel *LabTxFreq = nullptr;
    QLabel *Label5 = nullptr;  // "0"
    QLabel *Label6 = nullptr;  // "255"
    QProgressBar *PrgValue = nullptr;
    QSlider *SldValue = nullptr;
    QLineEdit *txtTuneValue = nullptr;
    UpDown *updValue = nullptr;

    void setFrequencies(const QString &rx, const QString &tx);

Q_SIGNALS:
    void upArrow();
    void downArrow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

}  // namespace vq
