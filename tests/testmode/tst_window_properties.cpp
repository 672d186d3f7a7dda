// The real test-mode window and tuning dialogs, offscreen, their sessions on
// the virtual link against the fake radio, on the faulty lines of the seeded
// session runs (support/SeededRun.h). The user's actions are clicks, keys,
// wheel steps and drags on the real widgets: in the test-mode window its
// lists, buttons and keys; in a tuning dialog PTT, the tabs, OK, Cancel, the
// close box and Escape, and every way of changing a page's value (the
// slider's wheel, keys, groove and drag, the up-down, the value box's arrow
// keys). At every idle moment what the widgets show is compared with the
// radio: the lists and their labels, the bandwidth and transmit indicators,
// and the shown page's box, bar, slider and up-down.

#include <QtTest>

#include <QComboBox>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "platform/Artwork.h"
#include "platform/UpDown.h"
#include "support/SeededRun.h"
#include "support/TuneValueWays.h"
#include "testmode/TestForm.h"
#include "testmode/TuneValueDialog.h"
#include "testmode/TuneValuePage.h"
#include "testmode/TuningDialogOpener.h"

using namespace vq;
using vqtest::Live;
using vqtest::SeededRun;

namespace {

int bitmapOf(const QLabel *picture) { return picture->property("bitmap").toInt(); }
bool shown(const QWidget *w) { return !w->isHidden(); }

// The signalling labels the window shows for each entry, as a window shows
// them when told (receive, transmit).
const QList<QPair<QString, QString>> &signallingLabels()
{
    static const QList<QPair<QString, QString>> labels = [] {
        Program p;
        TestForm form(p);  // its session never starts
        QList<QPair<QString, QString>> out;
        for (int s = 1; s <= 9; ++s) {
            form.showSignalling(s);
            out << qMakePair(form.LabRxSignal->text(), form.LabTxSignal->text());
        }
        return out;
    }();
    return labels;
}

class WindowRun : public SeededRun {
public:
    WindowRun(Live live, quint32 seed);
    ~WindowRun() override;

    // The controls of a page the user changed were compared with the radio.
    mutable bool comparedWithTheRadio = false;

private:
    // SeededRun
    void act(int action) override;
    bool windowTakesInput() const override;
    bool showsTransmit() const override;
    QString shownTestMode(TestModeShown &shown) const override;
    QString shownValuesMismatch() const override;

    void actOnTestForm(int action);
    void actOnDialog(int action);
    // A list of the test-mode window moved by a key, as the user does.
    void moveList(QComboBox *list, const char *name);
    // A way of changing the value of the page shown, and what it did.
    void changeValue();
    void clickTab(int page);
    // A button clicked, noted by its name.
    void click(QAbstractButton *button);
    // The window closed by its button (Close, Cancel), Escape or the close
    // box.
    void closeOneWay(QWidget *window, QPushButton *button);

    QPointer<TestForm> form_;
    QPointer<TuneValueDialog> dialog_;
};

WindowRun::WindowRun(Live live, quint32 seed) : SeededRun(live, seed)
{
    if (live == Live::TestMode) {
        // Every channel listed, each on frequencies of its own.
        for (int n = 1; n <= 16; ++n) {
            p_.TestFrequencyTable[0][size_t(n - 1)] = QStringLiteral("%1.12500").arg(150 + n);
            p_.TestFrequencyTable[1][size_t(n - 1)] = QStringLiteral("%1.50000").arg(160 + n);
        }
        // A tuning dialog has the radio for a while; it enables the window
        // again when it has gone.
        p_.OpenTuningDialog = [this](TuningDialog) {
            handBackLater([this] {
                if (form_)
                    form_->setEnabled(true);
            });
        };
        form_ = new TestForm(p_);
        form_->show();
        attach(&form_->session(), nullptr);
        return;
    }
    dialog_ = qobject_cast<TuneValueDialog *>(MakeTuningDialog(p_, *setup_));
    // Shown and active, as the user meets it: Escape reaches its shortcut.
    dialog_->show();
    QCoreApplication::processEvents();
    attach(nullptr, &dialog_->session());
}

WindowRun::~WindowRun()
{
    // The link goes before the window that owns the session.
    link_.reset();
    delete form_.data();
    delete dialog_.data();
}

bool WindowRun::windowTakesInput() const
{
    const QWidget *w = form_ ? static_cast<QWidget *>(form_.data()) : dialog_.data();
    return w && w->isEnabled();
}

void WindowRun::act(int action)
{
    if (form_)
        actOnTestForm(action);
    else if (dialog_)
        actOnDialog(action);
}

// --- The test-mode window ------------------------------------------------------------

void WindowRun::moveList(QComboBox *list, const char *name)
{
    static const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown,
                                   Qt::Key_PageUp};
    const Qt::Key key = keys[any(0, 5)];
    note(QStringLiteral("%1: key %2").arg(QLatin1String(name)).arg(int(key), 0, 16));
    vqtest::keyWithFocus(list, key);
}

void WindowRun::actOnTestForm(int action)
{
    TestForm *w = form_.data();
    switch (action) {
    case 0:
    case 1:
        click(w->CmdPTT);
        return;
    case 2:
        moveList(w->ComChannel, "test channel");
        return;
    case 3:
        moveList(w->ComSignal, "signalling");
        return;
    case 4:
        click(w->cmdWide);
        return;
    case 5:
        click(w->CmdNarrow);
        return;
    case 6: {
        // An item, then Tuning Mode (or a double click on the item).
        const int row = any(0, w->LvwTuneSel->count() - 1);
        const QPoint at = w->LvwTuneSel->visualItemRect(w->LvwTuneSel->item(row)).center();
        const bool twice = chance(0.5);
        note(QStringLiteral("item %1, %2").arg(row + 1).arg(twice ? "double click" : "Tuning Mode"));
        QTest::mouseClick(w->LvwTuneSel->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        if (twice)
            QTest::mouseDClick(w->LvwTuneSel->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        else
            QTest::mouseClick(w->CmdTune, Qt::LeftButton);
        return;
    }
    case 7:
        note(QStringLiteral("PTT by the space bar"));
        vqtest::keyWithFocus(w->CmdPTT, Qt::Key_Space);
        return;
    default:
        closeOneWay(w, w->CmdClose);
        return;
    }
}

bool WindowRun::showsTransmit() const
{
    const QLabel *ptt = form_ ? form_->PicPtt : dialog_->PicPtt;
    return bitmapOf(ptt) == IndicatorRed;
}

QString WindowRun::shownTestMode(TestModeShown &out) const
{
    const TestForm *w = form_.data();
    // The indicators agree with one another.
    const bool transmit = bitmapOf(w->PicPtt) == IndicatorRed;
    for (const QLabel *rx : {w->PicChannelRx, w->PicSignalRx})
        if (shown(rx) == transmit)
            return QStringLiteral("%1 %2 while the PTT light is %3")
                .arg(rx->objectName(), shown(rx) ? "shown" : "hidden", transmit ? "red" : "green");
    for (const QLabel *tx : {w->PicChannelTx, w->PicSignalTx})
        if (shown(tx) != transmit)
            return QStringLiteral("%1 %2 while the PTT light is %3")
                .arg(tx->objectName(), shown(tx) ? "shown" : "hidden", transmit ? "red" : "green");

    // The test channel: the list's entry and its frequencies, or none.
    const auto &table = p_.TestFrequencyTable;
    if (const int i = w->ComChannel->currentIndex(); i >= 0) {
        const int n = w->ComChannel->itemData(i).toInt();
        const QString rx = table[0][size_t(n - 1)] + QStringLiteral("MHz");
        const QString tx = table[1][size_t(n - 1)] + QStringLiteral("MHz");
        if (w->LabRxFreq->text() != rx || w->LabTxFreq->text() != tx)
            return QStringLiteral("test channel %1 listed, its frequencies read %2 and %3")
                .arg(n)
                .arg(w->LabRxFreq->text(), w->LabTxFreq->text());
        out.channel = n;
    } else if (!w->LabRxFreq->text().isEmpty() || !w->LabTxFreq->text().isEmpty()) {
        return QStringLiteral("no test channel listed, the frequencies read %1 and %2")
            .arg(w->LabRxFreq->text(), w->LabTxFreq->text());
    }

    // The signalling: the list's entry and its labels, or none.
    if (const int i = w->ComSignal->currentIndex(); i >= 0) {
        const auto &labels = signallingLabels().at(i);
        if (w->LabRxSignal->text() != labels.first || w->LabTxSignal->text() != labels.second)
            return QStringLiteral("signalling %1 listed, its labels read %2 and %3")
                .arg(i + 1)
                .arg(w->LabRxSignal->text(), w->LabTxSignal->text());
        out.signalling = i + 1;
    } else if (!w->LabRxSignal->text().isEmpty() || !w->LabTxSignal->text().isEmpty()) {
        return QStringLiteral("no signalling listed, the labels read %1 and %2")
            .arg(w->LabRxSignal->text(), w->LabTxSignal->text());
    }

    // The bandwidth: one blue light, or neither.
    if (shown(w->PicWide) && shown(w->PicNarrow))
        return QStringLiteral("both bandwidth lights shown");
    for (const QLabel *light : {w->PicWide, w->PicNarrow})
        if (shown(light) && bitmapOf(light) != IndicatorBlue)
            return QStringLiteral("%1 shown, not blue").arg(light->objectName());
    if (shown(w->PicWide) || shown(w->PicNarrow))
        out.narrow = shown(w->PicNarrow);
    return QString();
}

void WindowRun::click(QAbstractButton *button)
{
    note(button->objectName());
    QTest::mouseClick(button, Qt::LeftButton);
}

void WindowRun::closeOneWay(QWidget *window, QPushButton *button)
{
    switch (any(0, 2)) {
    case 0:
        click(button);
        return;
    case 1:
        note(QStringLiteral("Escape"));
        QTest::keyClick(window, Qt::Key_Escape);
        return;
    default:
        note(QStringLiteral("the close box"));
        window->close();
        return;
    }
}

// --- The tuning dialogs ---------------------------------------------------------------

void WindowRun::clickTab(int page)
{
    QTabBar *tabs = dialog_->SSTabTune->tabBar();
    note(QStringLiteral("tab %1").arg(page));
    if (!tune_->isClosing())
        userSelectsPage(page);
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(page).center());
}

void WindowRun::changeValue()
{
    TuneValuePage *pg = dialog_->page(dialog_->SSTabTune->currentIndex());
    const int page = pg->page;
    const std::vector<int> before = tune_->points().values;
    const auto way = vqtest::TuneWay(any(0, vqtest::kTuneWays - 1));
    // The box's text changed by the user (not while the dialog sets its
    // controls) sends the page's value, changed or not.
    bool textChanged = false;
    const QMetaObject::Connection watch = QObject::connect(pg->txtTuneValue, &QLineEdit::textChanged, [&] {
        textChanged = textChanged || dialog_->ControlsReady;
    });
    vqtest::changeTuneValue(pg, way, any(0, 255));
    QObject::disconnect(watch);
    const std::vector<int> &after = tune_->points().values;
    note(QStringLiteral("page %1, way %2: %3 -> %4%5")
             .arg(page)
             .arg(int(way))
             .arg(before[size_t(page)])
             .arg(after[size_t(page)])
             .arg(textChanged ? ", the box's text changed" : ""));
    // A point the change moved shows an estimate of the program's own; the
    // page's own value goes to the radio. A Test value the limit refused is
    // no longer the user's. The six-page dialog estimates the other pages
    // again as it sends a value: a Test value moves the points, a point's
    // value the Test value.
    for (size_t k = 0; k < after.size(); ++k)
        if (int(k) != page && (after[k] != before[k] || (live_ == Live::SixPages && (page == 0 || k == 0))))
            pageEstimated(int(k));
    if (after[size_t(page)] != before[size_t(page)] || textChanged)
        userSetsValue(page);
    else if (page == 0)
        testValueRefused();
}

void WindowRun::actOnDialog(int action)
{
    TuneValueDialog *d = dialog_.data();
    const bool closingBefore = tune_->isClosing();
    switch (action) {
    case 0:
    case 1:
    case 5:
        click(d->CmdPTT);
        return;
    case 2:
        clickTab(any(0, d->SSTabTune->count() - 1));
        return;
    case 3:
    case 4:
        changeValue();
        return;
    case 6:
        click(d->cmdOK);
        break;
    default:
        closeOneWay(d, d->cmdCancel);
        break;
    }
    // The dialog began closing by this action: by OK, or by Cancel.
    if (!closingBefore && tune_->isClosing())
        userCloses(action == 6);
}

QString WindowRun::shownValuesMismatch() const
{
    // The page shown: its box, bar, slider and up-down show one value, the
    // one the radio holds where the user changed the page (a page the
    // program estimated shows its estimate, or its value until it is
    // selected again).
    const TuneValueDialog *d = dialog_.data();
    const int page = d->SSTabTune->currentIndex();
    if (page != tune_->TunePage)
        return QStringLiteral("tab %1 shown, the dialog is on page %2").arg(page).arg(tune_->TunePage);
    const TuneValuePage *pg = d->page(page);
    const QString box = pg->txtTuneValue->text();
    const QList<int> controls{pg->PrgValue->value(), pg->SldValue->value(), pg->SldValue->sliderPosition(),
                              pg->updValue->value()};
    const auto described = [&] {
        return QStringLiteral("page %1 shows box %2, bar %3, slider %4 (at %5), up-down %6")
            .arg(page)
            .arg(box)
            .arg(controls[0])
            .arg(controls[1])
            .arg(controls[2])
            .arg(controls[3]);
    };
    for (int c : controls)
        if (QString::number(c) != box)
            return described();
    if (userChanged(page)) {
        comparedWithTheRadio = true;
        const int held = radio_.tuneValue(setup_->codes[size_t(page)]);
        if (held != controls[0])
            return QStringLiteral("%1; the radio holds %2").arg(described()).arg(held);
    }
    return QString();
}

}  // namespace

Q_DECLARE_METATYPE(Live)

class WindowPropertiesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void widgetsShowWhatTheRadioHas_data();
    void widgetsShowWhatTheRadioHas();
};

void WindowPropertiesTest::widgetsShowWhatTheRadioHas_data()
{
    QTest::addColumn<Live>("live");
    QTest::addColumn<int>("runs");
    QTest::newRow("test-mode window") << Live::TestMode << 20000;
    QTest::newRow("six-page tuning") << Live::SixPages << 2000;
    QTest::newRow("four-page tuning") << Live::FourPages << 2000;
    QTest::newRow("single-value tuning") << Live::SingleValue << 2000;
}

void WindowPropertiesTest::widgetsShowWhatTheRadioHas()
{
    QFETCH(Live, live);
    QFETCH(int, runs);
    int errors = 0, compared = 0, unknown = 0, pages = 0, beforeError = 0, replacing = 0, putBack = 0;
    for (quint32 seed = 1; seed <= quint32(runs); ++seed) {
        QString violation, trace;
        {
            WindowRun run(live, seed * 7907u + quint32(live));
            violation = run.run();
            if (!violation.isEmpty())
                trace = run.trace();
            errors += run.linkErrors > 0 ? 1 : 0;
            compared += run.idleMoments() > 0 ? 1 : 0;
            unknown += run.reachedUnknown ? 1 : 0;
            pages += run.comparedWithTheRadio ? 1 : 0;
            beforeError += run.actedBeforeLinkError ? 1 : 0;
            replacing += run.actedWhileReplacementWaited ? 1 : 0;
            putBack += run.pagePutBack ? 1 : 0;
        }
        QCoreApplication::processEvents();
        if (!violation.isEmpty())
            qInfo("%s", qPrintable(trace));
        QVERIFY2(violation.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(violation)));
    }
    qInfo("%d of %d runs compared at idle moments, %d met a link error", compared, runs, errors);
    qInfo("%d had the user act between a line refused and its link error, %d of them while a command waited to "
          "replace the refused one",
          beforeError, replacing);
    const bool multiPage = live == Live::SixPages || live == Live::FourPages;
    if (live == Live::TestMode)
        qInfo("%d showed a value unknown after its frame got no right answer", unknown);
    else
        qInfo("%d compared the controls of a page the user changed with the radio", pages);
    if (multiPage)
        qInfo("%d showed the radio's page after a page select ended unsent", putBack);
    QVERIFY(errors > 0);
    QVERIFY(compared > 0);
    QVERIFY(live == Live::TestMode || pages > 0);
    QVERIFY(beforeError > 0);
    QVERIFY(live != Live::TestMode || replacing > 0);
    QVERIFY(!multiPage || putBack > 0);
}

QTEST_MAIN(WindowPropertiesTest)
#include "tst_window_properties.moc"
