/*
 * Builds one page of a tuning dialog and places each control from twip coordinates: labels for the
 * receive and transmit frequency, a bar and a slider over 0 to kTuneValueMax, and a read-only
 * value box with an up-down control. The page only lays out its controls and reports on them,
 * while the owning dialog sets and reads their values. An event filter on the value box turns the
 * Up and Down keys into the upArrow and downArrow signals and keeps the box's text selected.
 * setFrequencies only fills the two frequency labels.
 */
#include "testmode/TuneValuePage.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTimer>

#include "platform/ScrollablePanel.h"
#include "platform/Twips.h"
#include "platform/UpDown.h"
#include "platform/ValueBar.h"
#include "shell/Program.h"
#include "testmode/RecalcTunePoints.h"

namespace vq {

namespace {

// The page's controls as designed, in twips from the top of the tab control;
// the tab strip above the page takes kTabStrip of it.
constexpr int kTabStrip = 300;

// Subtracting kTabStrip measures y from the page's top instead of the tab control's, so a designed
// y of 432 twips lands at 132.
QRect pageRect(int x, int y, int w, int h) { return twipsRect(x, y - kTabStrip, w, h); }

// The label is a child of parent, so Qt deletes it with the page, and its object name lets it be
// found with findChild.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QRect &rect)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(rect);
    return label;
}

}  // namespace

// The frequency labels start empty and are filled later through setFrequencies; Label5 and Label6
// only mark the ends of the bar and the slider.
TuneValuePage::TuneValuePage(const Program &program, int page, QWidget *parent) : QWidget(parent), page(page)
{
    setObjectName(QStringLiteral("TunePage%1").arg(page));
    Label1 = makeLabel(this, "Label1", program.LoadLangString(1202), pageRect(1224, 432, 600, 192));
    LabRxFreq = makeLabel(this, "LabRxFreq", QString(), pageRect(1872, 432, 1452, 192));
    Label2 = makeLabel(this, "Label2", program.LoadLangString(1203), pageRect(1224, 783, 600, 192));
    LabTxFreq = makeLabel(this, "LabTxFreq", QString(), pageRect(1872, 783, 1452, 192));
    Label5 = makeLabel(this, "Label5", QStringLiteral("0"), pageRect(288, 780, 300, 192));
    Label6 = makeLabel(this, "Label6", QStringLiteral("255"), pageRect(3996, 780, 400, 192));

    PrgValue = new ValueBar(this);
    PrgValue->setObjectName(QStringLiteral("PrgValue"));
    PrgValue->setGeometry(pageRect(288, 1044, 4044, 372));
    // The same range as the slider, so the bar and the slider can show one value.
    PrgValue->setRange(0, kTuneValueMax);
    PrgValue->setTextVisible(false);

    SldValue = new QSlider(Qt::Horizontal, this);
    SldValue->setObjectName(QStringLiteral("SldValue"));
    SldValue->setGeometry(pageRect(75, 1545, 4365, 345));
    SldValue->setRange(0, kTuneValueMax);
    // PageUp, PageDown or a click in the groove moves the slider by 5, and the ticks every 5 mark
    // those steps.
    SldValue->setPageStep(5);
    SldValue->setTickPosition(QSlider::TicksBelow);
    SldValue->setTickInterval(5);
    // While the user drags, the slider only reports its position; its value
    // changes once it settles.
    SldValue->setTracking(false);

    txtTuneValue = new QLineEdit(this);
    txtTuneValue->setObjectName(QStringLiteral("txtTuneValue"));
    txtTuneValue->setGeometry(pageRect(1692, 1980, 636, 336));
    txtTuneValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // No typing, pasting or dropping: the box shows the value and its
    // arrow keys step it.
    txtTuneValue->setReadOnly(true);
    txtTuneValue->setAcceptDrops(false);
    SuppressContextMenu(txtTuneValue);
    // The page receives the box's events before the box does; eventFilter below decides which of
    // them the box still sees.
    txtTuneValue->installEventFilter(this);

    updValue = new UpDown(this);
    updValue->setObjectName(QStringLiteral("updValue"));
    updValue->setGeometry(pageRect(2304, 1980, 240, 336));
}

void TuneValuePage::setFrequencies(const QString &rx, const QString &tx)
{
    LabRxFreq->setText(rx);
    LabTxFreq->setText(tx);
}

// Only the value box is watched. Returning false passes an event on unchanged, so only Up and Down
// key presses are kept from the box.
bool TuneValuePage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != txtTuneValue)
        return false;
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Up and Down are consumed, so the line edit never moves its cursor for them. Whatever is
        // connected to the signals changes the value, and the whole text is then selected again.
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            if (key->key() == Qt::Key_Up)
                Q_EMIT upArrow();
            else
                Q_EMIT downArrow();
            txtTuneValue->selectAll();
            return true;
        }
        return false;
    }
    // Focus events are not consumed, so the box still takes the focus as usual.
    if (event->type() == QEvent::FocusIn) {
        // After the click that gave the focus, too.
        txtTuneValue->selectAll();
        // A zero-delay single shot runs after the mouse press that gave the focus has been
        // handled. Without it, the press would place the cursor and drop the selection made just
        // above.
        QTimer::singleShot(0, txtTuneValue, &QLineEdit::selectAll);
    }
    return false;
}

}  // namespace vq
