/*
 * Builds the measured-value dialog: a frame with the receive and transmit frequency, a bar over 0
 * to kTuneValueMax and a boxed value label, plus a Start button with a yellow indicator and the OK
 * and Cancel buttons. At construction the box and the bar show the session's first stored value,
 * and the labels show the selected test channel's frequencies. CmdStart_Click starts or stops the
 * session's measurement, and the indicator shows only while it runs. showMeasuredValue puts each
 * value it is given into the box and the bar.
 */
#include "testmode/TunningForm2.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "link/LinkWindowHelpers.h"
#include "platform/Artwork.h"
#include "platform/Twips.h"
#include "platform/ValueBar.h"
#include "shell/Program.h"
#include "testmode/RecalcTunePoints.h"
#include "testmode/TuningFrequencyPlan.h"

namespace vq {

namespace {

// The same kind of helper as the page's, but the coordinates are twips from the parent's top-left,
// with no tab strip to subtract.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, int x, int y, int w, int h)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(twipsRect(x, y, w, h));
    return label;
}

}  // namespace

TunningForm2::TunningForm2(Program &program, const TuneItemSetup &setup)
    : TuneDialogBase(program, setup, "TunningForm2")
{
    // A sizable border, no minimise and no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The client size is given in twips and turned into pixels by twipsSize.
    resize(twipsSize(6375, 3180));

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(288, 180, 4440, 2820));
    lblRx = makeLabel(Frame1, "lblRx", program.LoadLangString(1202), 1116, 540, 900, 228);
    LabRxFreq = makeLabel(Frame1, "LabRxFreq", QString(), 2124, 540, 1884, 228);
    Label6 = makeLabel(Frame1, "Label6", QStringLiteral("0"), 216, 864, 300, 228);
    lblTx = makeLabel(Frame1, "lblTx", program.LoadLangString(1203), 1116, 864, 900, 228);
    LabTxFreq = makeLabel(Frame1, "LabTxFreq", QString(), 2124, 864, 1668, 228);
    Label7 = makeLabel(Frame1, "Label7", QStringLiteral("255"), 3888, 864, 336, 228);
    PrgValue = new ValueBar(Frame1);
    PrgValue->setObjectName(QStringLiteral("PrgValue"));
    PrgValue->setGeometry(twipsRect(216, 1116, 4008, 408));
    PrgValue->setRange(0, kTuneValueMax);
    PrgValue->setTextVisible(false);
    txtTuneValue = makeLabel(Frame1, "txtTuneValue", QString(), 1728, 1908, 732, 336);
    txtTuneValue->setFrameShape(QFrame::Box);
    txtTuneValue->setFrameShadow(QFrame::Plain);

    // The indicator stays hidden until a measurement runs; CmdStart_Click shows and hides it.
    PicStart = makeLabel(this, "PicStart", QString(), 5004, 1872, 156, 156);
    PicStart->setScaledContents(true);
    PicStart->setPixmap(IndicatorPicture(IndicatorYellow));
    PicStart->hide();
    CmdStart = MakeButton(this, program, "CmdStart", 1237, 5256, 1764, 1020, 372);
    connect(CmdStart, &QPushButton::clicked, this, &TunningForm2::CmdStart_Click);
    makeOkCancel(this, 5256, 2196, 2628, 1020, 372);

    // values[0] is the stored value as the dialog opens. The text's leading space matches the form
    // that showMeasuredValue writes later.
    const int atOpen = session().points().values[0];
    txtTuneValue->setText(QLatin1Char(' ') + QString::number(atOpen));
    PrgValue->setValue(atOpen);

    const TestChannelFrequency test = SelectedTestChannelFrequency(program);
    LabRxFreq->setText(TuningFrequencyText(test.rx));
    LabTxFreq->setText(TuningFrequencyText(test.tx));
    centre();
}

void TunningForm2::CmdStart_Click()
{
    // A click while the session is closing does nothing, so no measurement starts or stops then.
    if (session().isClosing())
        return;
    session().startStop();
    // MeasureRunning is read after startStop, so the indicator follows the new state: shown once a
    // measurement starts, hidden once it stops.
    PicStart->setVisible(session().MeasureRunning);
}

void TunningForm2::showMeasuredValue(int value)
{
    // What OK would store, shown as it comes.
    txtTuneValue->setText(QLatin1Char(' ') + QString::number(value));
    PrgValue->setValue(value);
}

}  // namespace vq
