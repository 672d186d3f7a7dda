#include "testmode/TuneValueDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>

#include "platform/Artwork.h"
#include "platform/HalfEven.h"
#include "platform/LeadingNumber.h"
#include "platform/Twips.h"
#include "platform/UpDown.h"
#include "shell/Program.h"
#include "testmode/TuneValuePage.h"
#include "testmode/TuningFrequencyPlan.h"

namespace vq {

namespace {

// The number at the start of the value box's text, rounded half to even and
// kept within 0..255 (the box only ever holds what the dialog put there).
int boxValue(const QLineEdit *box)
{
    const auto millionths = ReadLeadingNumber(box->text()).truncated(6);
    if (!millionths)
        return kTuneValueMax;
    return int(std::clamp<int64_t>(RoundHalfEven(double(*millionths) / 1e6), 0, kTuneValueMax));
}

class NotReady {
public:
    explicit NotReady(bool &ready) : ready_(ready), was_(ready) { ready_ = false; }
    ~NotReady() { ready_ = was_; }

private:
    bool &ready_;
    bool was_;
};

}  // namespace

TuneValueDialog::TuneValueDialog(Program &program, const TuneItemSetup &setup, const char *name,
                                 const std::vector<int> &tabCaptionIds)
    : TuneDialogBase(program, setup, name)
{
    resize(twipsSize(6420, 3285));

    SSTabTune = new QTabWidget(this);
    SSTabTune->setObjectName(QStringLiteral("SSTabTune"));
    SSTabTune->setGeometry(twipsRect(144, 180, 4572, 2952));
    SSTabTune->setUsesScrollButtons(false);
    SSTabTune->tabBar()->setExpanding(false);
    // All the tabs in one row, as designed: six of them take a narrow margin.
    SSTabTune->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 7px; }"));
    for (size_t i = 0; i < tabCaptionIds.size(); ++i) {
        auto *p = new TuneValuePage(program, int(i));
        pages.push_back(p);
        SSTabTune->addTab(p, program.LoadLangString(tabCaptionIds[i]));
    }

    CmdPTT = new QPushButton(QStringLiteral("PTT"), this);
    CmdPTT->setObjectName(QStringLiteral("CmdPTT"));
    CmdPTT->setGeometry(twipsRect(5256, 1728, 1020, 372));
    CmdPTT->setAutoDefault(false);
    CmdPTT->setEnabled(setup.pttEnabled);
    PicPtt = new QLabel(this);
    PicPtt->setObjectName(QStringLiteral("PicPtt"));
    PicPtt->setGeometry(twipsRect(5004, 1836, 156, 156));
    PicPtt->setScaledContents(true);
    showTransmit(false);
    makeOkCancel(this, 5256, 2160, 2592, 1020, 372);

    // The values at load.
    {
        NotReady loading(ControlsReady);
        for (TuneValuePage *p : pages)
            showValue(p->page, value(p->page));
    }
    ControlsReady = true;

    // Frequencies: the Test page at the test channel, the others at their
    // points of the document's band.
    const TestChannelFrequency test = SelectedTestChannelFrequency(program);
    page(0)->setFrequencies(TuningFrequencyText(test.rx), TuningFrequencyText(test.tx));
    const TuningFrequencyPlan plan(program.image);
    const std::vector<int> points = TunePagePoints(setup.dialog);
    for (size_t k = 0; k < points.size() && k + 1 < pages.size(); ++k)
        pages[k + 1]->setFrequencies(TuningFrequencyText(plan.point(points[k]).rx),
                                     TuningFrequencyText(plan.point(points[k]).tx));

    for (TuneValuePage *p : pages) {
        const int i = p->page;
        connect(p->SldValue, &QSlider::sliderMoved, this, [this, i](int v) { SldValue_Scroll(i, v); });
        connect(p->SldValue, &QSlider::valueChanged, this, [this, i](int v) { SldValue_Change(i, v); });
        connect(p->txtTuneValue, &QLineEdit::textChanged, this, [this, i] { txtTuneValue_Change(i); });
        connect(p, &TuneValuePage::upArrow, this, [this, i] { arrowKey(i, true); });
        connect(p, &TuneValuePage::downArrow, this, [this, i] { arrowKey(i, false); });
        connect(p->updValue, &UpDown::UpClick, this, [this, i] { updValue_UpClick(i); });
        connect(p->updValue, &UpDown::DownClick, this, [this, i] { updValue_DownClick(i); });
        p->SldValue->setFocusPolicy(i == 0 ? Qt::StrongFocus : Qt::ClickFocus);
    }
    SSTabTune->setCurrentIndex(0);
    connect(SSTabTune, &QTabWidget::currentChanged, this, &TuneValueDialog::SSTabTune_Click);
    connect(CmdPTT, &QPushButton::clicked, this, [this] { session().togglePtt(); });
    centre();
}

int &TuneValueDialog::value(int p) { return session().points().values[static_cast<size_t>(p)]; }

bool TuneValueDialog::hasTestPageLimits() const
{
    const TuningDialog d = session().dialog();
    return d == TuningDialog::TunningForm1 || d == TuningDialog::TunningForm3;
}

void TuneValueDialog::showTransmit(bool transmitting)
{
    const int bitmap = transmitting ? IndicatorRed : IndicatorGreen;
    PicPtt->setPixmap(IndicatorPicture(bitmap));
    PicPtt->setProperty("bitmap", bitmap);
}

void TuneValueDialog::showValue(int p, int v)
{
    TuneValuePage *pg = page(p);
    pg->PrgValue->setValue(v);
    pg->SldValue->setValue(v);
    pg->updValue->setValue(v);
    pg->txtTuneValue->setText(QString::number(v));
}

void TuneValueDialog::showPageValue(int p)
{
    if (p < 0 || p >= int(pages.size()))
        return;
    NotReady showing(ControlsReady);
    showValue(p, value(p));
}

void TuneValueDialog::showSelectedPage(int p)
{
    if (p < 0 || p >= int(pages.size()))
        return;
    {
        // The radio has this page already: no page select.
        const QSignalBlocker blocker(SSTabTune);
        SSTabTune->setCurrentIndex(p);
    }
    setTabStops(p);
    showPageValue(p);
}

void TuneValueDialog::SSTabTune_Click(int index)
{
    session().selectPage(index);
    setTabStops(index);
}

void TuneValueDialog::setTabStops(int index)
{
    for (TuneValuePage *p : pages)
        p->SldValue->setFocusPolicy(p->page == index ? Qt::StrongFocus : Qt::ClickFocus);
}

bool TuneValueDialog::testPageLimitCheck(int p, int v, bool settled)
{
    if (p != 0 || !hasTestPageLimits())
        return true;
    if (AcceptTestPageChange(session().points(), v))
        return true;
    // Refused: the Test page shows its value again and a change not yet
    // sent is dropped.
    const int kept = value(0);
    {
        NotReady puttingBack(ControlsReady);
        TuneValuePage *pg = page(0);
        pg->PrgValue->setValue(kept);
        pg->updValue->setValue(kept);
        const QSignalBlocker blocker(pg->SldValue);
        // While it is dragged the slider stops at the value; it settles on
        // it when released.
        if (pg->SldValue->isSliderDown())
            pg->SldValue->setSliderPosition(kept);
        else
            pg->SldValue->setValue(kept);
        pg->txtTuneValue->setText(QString::number(kept));
    }
    // A drag that went beyond the limit has moved the Test value without
    // sending it: once the slider settles, the value shown goes to the radio.
    if (settled && ControlsReady && session().sentValue(0) != kept)
        session().sendValue(TuneSession::SliderChange);
    else
        session().dropUnsent();
    return false;
}

void TuneValueDialog::SldValue_Scroll(int p, int v)
{
    if (!testPageLimitCheck(p, v, false) || !ControlsReady)
        return;
    NotReady showing(ControlsReady);
    TuneValuePage *pg = page(p);
    pg->txtTuneValue->setText(QString::number(v));
    pg->PrgValue->setValue(v);
    pg->updValue->setValue(v);
    value(p) = v;
    session().recalc();
    if (value(p) != v) {
        pg->txtTuneValue->setText(QString::number(value(p)));
        pg->PrgValue->setValue(value(p));
        pg->updValue->setValue(value(p));
    }
}

void TuneValueDialog::SldValue_Change(int p, int v)
{
    if (!testPageLimitCheck(p, v, true) || !ControlsReady)
        return;
    value(p) = v;
    session().recalc();
    // However the slider moved (released after a drag, the wheel, its keys,
    // a click on its groove), the page shows the value that is sent, pulled
    // back where it met a limit, and the arrows step on from it.
    showPageValue(p);
    session().sendValue(TuneSession::SliderChange);
}

void TuneValueDialog::txtTuneValue_Change(int p)
{
    if (!ControlsReady)
        return;
    TuneValuePage *pg = page(p);
    {
        NotReady setting(ControlsReady);
        const int x = boxValue(pg->txtTuneValue);
        if (pg->txtTuneValue->text() != QString::number(x))
            pg->txtTuneValue->setText(QString::number(x));
        pg->PrgValue->setValue(x);
        pg->SldValue->setValue(x);  // the Test page's limit check may put the old value back
        pg->updValue->setValue(boxValue(pg->txtTuneValue));
        value(p) = pg->SldValue->value();
    }
    // Sent even when the limit check refused: the unchanged value goes again.
    session().sendValue(TuneSession::TextChange);
}

void TuneValueDialog::arrowKey(int p, bool up)
{
    // The arrow keys step from the up-down's value and stop at both ends;
    // they do not consult the limit flags.
    TuneValuePage *pg = page(p);
    const QString text = pg->txtTuneValue->text();
    int v = 0;
    if (up)
        v = text == QLatin1String("255") ? kTuneValueMax : std::min(kTuneValueMax, pg->updValue->value() + 1);
    else
        v = text == QLatin1String("0") ? 0 : std::max(0, pg->updValue->value() - 1);
    pg->txtTuneValue->setText(QString::number(v));
    pg->txtTuneValue->selectAll();
}

void TuneValueDialog::updValue_UpClick(int p)
{
    TuneValuePage *pg = page(p);
    TunePoints &points = session().points();
    if (p == 0 && hasTestPageLimits() && points.upperLimitHit) {
        if (!(boxValue(pg->txtTuneValue) < value(0)))
            return;
        points.upperLimitHit = false;
    }
    pg->updValue->setValue(std::min(kTuneValueMax, pg->updValue->value() + 1));
    if (pg->txtTuneValue->text() != QLatin1String("255"))
        pg->txtTuneValue->setText(QString::number(pg->updValue->value()));
    pg->txtTuneValue->selectAll();
    pg->txtTuneValue->setFocus();
    value(p) = boxValue(pg->txtTuneValue);
}

void TuneValueDialog::updValue_DownClick(int p)
{
    TuneValuePage *pg = page(p);
    TunePoints &points = session().points();
    if (p == 0 && hasTestPageLimits() && points.lowerLimitHit) {
        if (!(value(0) < pg->SldValue->value()))
            return;
        points.lowerLimitHit = false;
    }
    pg->updValue->setValue(std::max(0, pg->updValue->value() - 1));
    if (pg->txtTuneValue->text() != QLatin1String("0"))
        pg->txtTuneValue->setText(QString::number(pg->updValue->value()));
    pg->txtTuneValue->selectAll();
    pg->txtTuneValue->setFocus();
    value(p) = boxValue(pg->txtTuneValue);
}

}  // namespace vq
