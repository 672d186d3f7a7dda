/*
 * Builds and runs the test-mode window. It lays out its controls in twips and fills its lists from
 * Program's test frequency table, then hands the user's commands to a TestModeSession; the session
 * reports back through the TestModeView overrides. A SessionDriver runs the session on the port,
 * and its sessionFinished signal ends in closingDone. A close request is first ignored while the
 * radio leaves test mode, and closingDone then closes the window for good. A printout and a
 * tuning-dialog hand-over both hold the window until the session has switched the transmitter off
 * or the dialog gives the window back.
 */
#include "testmode/TestForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

#include "channels/BcdFrequency.h"
#include "channels/ChannelForm.h"
#include "link/SessionDriver.h"
#include "platform/Artwork.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "shell/MDIForm1.h"
#include "shell/Program.h"
#include "testmode/TestChannelTable.h"

namespace vq {

namespace {

// String ids.
constexpr int kCaptionId = 1197;
constexpr int kTestChannelId = 1198;
constexpr int kTestSignallingId = 1199;
constexpr int kChannelNoId = 1200;
constexpr int kSignallingId = 1201;
constexpr int kRxId = 1202;
constexpr int kTxId = 1203;
constexpr int kWideId = 1204;
constexpr int kNarrowId = 1205;
constexpr int kTuningModeId = 1206;
constexpr int kCloseId = 1075;
constexpr int kPrintId = 1207;
constexpr int kNoneId = 1077;

// The signalling labels of entries 1 to 9: receive, transmit (string ids).
constexpr int kSignallingLabels[9][2] = {
    {kNoneId, kNoneId}, {kNoneId, 1906}, {1907, 1907}, {1908, 1908}, {1909, 1909},
    {1910, 1910},       {1911, 1911},    {1912, 1913}, {kNoneId, 1220},
};

// A channel is listed only when its receive frequency is strictly below this.
constexpr int64_t kListedBelowTenHz = 600 * 100000;  // 600 MHz in 10 Hz units

// The button column and the indicators beside it (twips).
constexpr int kButtonLeft = 5148, kButtonWidth = 1200, kButtonHeight = 372;
// The tops lie about 403 twips apart: a 372-twip button and a gap of about 31.
constexpr int kButtonTops[6] = {1800, 2203, 2606, 3009, 3412, 3816};
// The indicators end at 4860 + 156 = 5016, left of the buttons at 5148.
constexpr int kIndicatorLeft = 4860, kIndicatorSize = 156;
constexpr int kFramePictureSize = 240;

constexpr int kPrintWaitMs = 200;  // the switch-off goes out before the question

}  // namespace

// Only the receive row of TestFrequencyTable decides. Text that does not parse, a zero frequency
// such as "000.00000", and anything at or above 600 MHz are all left out.
QList<int> TestForm::ListedTestChannels(const Program &program)
{
    QList<int> listed;
    for (int n = 1; n <= kTestChannels; ++n) {
        const auto rx = ParseFrequencyText(program.TestFrequencyTable[0][static_cast<size_t>(n - 1)]);
        if (rx && *rx > 0 && *rx < kListedBelowTenHz)
            listed << n;
    }
    return listed;
}

TestForm::TestForm(Program &program)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      program_(program),
      session_(program)
{
    setObjectName(QStringLiteral("TestForm"));
    // Once a close is accepted the object is deleted, so the destructor runs and unregisters it
    // from Program.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(ChannelForm::DesignFont());
    setWindowIcon(ProgramIcon());
    setFixedSize(twipsSize(kDesignWidth, kDesignHeight));
    // Registers the window with Program; the destructor clears the registration only while it
    // still points here.
    program_.testForm = this;

    buildControls();
    ApplyTestFormLanguage();

    // The starting state: PTT green (receiving), wide lit and narrow hidden. Tune stays off until
    // an item is chosen, and Print until setPrintTuningValues gets a function.
    showIndicator(PicPtt, IndicatorGreen);
    PicNarrow->hide();
    showIndicator(PicWide, IndicatorBlue);
    showTransmit(false);
    fillLists();
    CmdTune->setEnabled(false);
    CmdPrint->setEnabled(false);

    // Centred on the primary screen's available area; without a screen the window stays where Qt
    // put it.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // The session on the port; it starts with startSession(), once the
    // lists hold the test channel it starts on.
    session_.setView(this);
    // Parented to the window, yet the destructor deletes it explicitly so that it goes before
    // session_.
    driver_ = new SessionDriver(session_, this, this);
    connect(driver_, &SessionDriver::sessionFinished, this, &TestForm::closingDone);
    // A link error during the printout's wait takes the user's answer; the
    // wait goes on after Retry.
    connect(driver_, &SessionDriver::prompting, this, [this] { printWait_.setActive(false); });
    // After an answer, the blocker holds input again only if a printout still waits and the window
    // is not closing.
    connect(driver_, &SessionDriver::promptAnswered, this, [this] { printWait_.setActive(printPending_ && !closing_); });
}

// A second call does nothing while the session runs, and nothing starts once the window has
// closed.
void TestForm::startSession()
{
    // Its first frame leaves 5 ms from now.
    if (!session_.isRunning() && !closed_)
        driver_->start();
}

TestForm::~TestForm()
{
    // Another TestForm may have registered itself since.
    if (program_.testForm == this)
        program_.testForm = nullptr;
    // The session must not outlive its window's driver.
    delete driver_;
    driver_ = nullptr;
}

void TestForm::buildControls()
{
    // The helpers take geometry already converted by twipsRect.
    const auto label = [](QWidget *parent, const char *name, QRect twipsGeometry) {
        auto *l = new QLabel(parent);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(twipsGeometry);
        return l;
    };
    const auto picture = [&label](QWidget *parent, const char *name, int left, int top, int size) {
        QLabel *p = label(parent, name, twipsRect(left, top, size, size));
        p->setScaledContents(true);
        return p;
    };
    const auto list = [](QWidget *parent, const char *name) {
        auto *c = new QComboBox(parent);
        c->setObjectName(QLatin1String(name));
        c->setEditable(false);
        // Both lists sit at the same place inside their own frames.
        c->setGeometry(twipsRect(1380, 285, 1500, 315));
        return c;
    };
    const auto frame = [this](const char *name, int left) {
        auto *f = new QGroupBox(this);
        f->setObjectName(QLatin1String(name));
        // The frames are 3072 twips wide, at 144 and 3312, which leaves a 96-twip gap between
        // them.
        f->setGeometry(twipsRect(left, 36, 3072, 1380));
        return f;
    };

    frmTestChannel = frame("frmTestChannel", 144);
    lblChannelNo = label(frmTestChannel, "lblChannelNo", twipsRect(180, 330, 1150, 255));
    ComChannel = list(frmTestChannel, "ComChannel");
    lblCHRx = label(frmTestChannel, "lblCHRx", twipsRect(180, 735, 800, 255));
    PicChannelRx = picture(frmTestChannel, "PicChannelRx", 1020, 742, kFramePictureSize);
    LabRxFreq = label(frmTestChannel, "LabRxFreq", twipsRect(1380, 735, 1600, 255));
    lblCHTx = label(frmTestChannel, "lblCHTx", twipsRect(180, 1065, 800, 255));
    PicChannelTx = picture(frmTestChannel, "PicChannelTx", 1020, 1072, kFramePictureSize);
    LabTxFreq = label(frmTestChannel, "LabTxFreq", twipsRect(1380, 1065, 1600, 255));

    frmTestSignal = frame("frmTestSignal", 3312);
    lblSignal = label(frmTestSignal, "lblSignal", twipsRect(180, 330, 1150, 255));
    ComSignal = list(frmTestSignal, "ComSignal");
    lblSignalRx = label(frmTestSignal, "lblSignalRx", twipsRect(180, 735, 800, 255));
    PicSignalRx = picture(frmTestSignal, "PicSignalRx", 1020, 742, kFramePictureSize);
    LabRxSignal = label(frmTestSignal, "LabRxSignal", twipsRect(1380, 735, 1600, 255));
    lblSignalTx = label(frmTestSignal, "lblSignalTx", twipsRect(180, 1065, 800, 255));
    PicSignalTx = picture(frmTestSignal, "PicSignalTx", 1020, 1072, kFramePictureSize);
    LabTxSignal = label(frmTestSignal, "LabTxSignal", twipsRect(1380, 1065, 1600, 255));

    LvwTuneSel = new QListWidget(this);
    LvwTuneSel->setObjectName(QStringLiteral("LvwTuneSel"));
    LvwTuneSel->setGeometry(twipsRect(120, 1560, 4290, 3285));
    LvwTuneSel->setSelectionMode(QAbstractItemView::SingleSelection);

    // Index-aligned with names and kButtonTops.
    QPushButton **buttons[6] = {&cmdWide, &CmdNarrow, &CmdPTT, &CmdTune, &CmdClose, &CmdPrint};
    const char *names[6] = {"cmdWide", "CmdNarrow", "CmdPTT", "CmdTune", "CmdClose", "CmdPrint"};
    for (int i = 0; i < 6; ++i) {
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(names[i]));
        b->setGeometry(twipsRect(kButtonLeft, kButtonTops[i], kButtonWidth, kButtonHeight));
        b->setAutoDefault(false);
        *buttons[i] = b;
    }
    // (372 - 156) / 2 = 108 twips centres each indicator on its button.
    const int indicatorOffset = (kButtonHeight - kIndicatorSize) / 2;
    PicWide = picture(this, "PicWide", kIndicatorLeft, kButtonTops[0] + indicatorOffset, kIndicatorSize);
    PicNarrow = picture(this, "PicNarrow", kIndicatorLeft, kButtonTops[1] + indicatorOffset, kIndicatorSize);
    PicPtt = picture(this, "PicPtt", kIndicatorLeft, kButtonTops[2] + indicatorOffset, kIndicatorSize);

    connect(ComChannel, &QComboBox::activated, this, &TestForm::ComChannel_Click);
    connect(ComSignal, &QComboBox::activated, this, &TestForm::ComSignal_Click);
    connect(cmdWide, &QPushButton::clicked, this, &TestForm::cmdWide_Click);
    connect(CmdNarrow, &QPushButton::clicked, this, &TestForm::CmdNarrow_Click);
    connect(CmdPTT, &QPushButton::clicked, this, &TestForm::CmdPTT_Click);
    connect(CmdTune, &QPushButton::clicked, this, &TestForm::CmdTune_Click);
    // Close goes through closeEvent, just like the title bar's close button.
    connect(CmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(CmdPrint, &QPushButton::clicked, this, &TestForm::CmdPrint_Click);
    connect(LvwTuneSel, &QListWidget::itemClicked, this, &TestForm::LvwTuneSel_Click);
    // A double click chooses the item and then tries Tune, which makes its own checks.
    connect(LvwTuneSel, &QListWidget::itemDoubleClicked, this, [this] {
        LvwTuneSel_Click();
        CmdTune_Click();
    });
}

void TestForm::ApplyTestFormLanguage()
{
    const auto word = [this](int id) { return program_.LoadLangString(id); };
    setWindowTitle(word(kCaptionId));
    frmTestChannel->setTitle(word(kTestChannelId));
    frmTestSignal->setTitle(word(kTestSignallingId));
    lblChannelNo->setText(word(kChannelNoId));
    lblSignal->setText(word(kSignallingId));
    lblCHRx->setText(word(kRxId));
    lblSignalRx->setText(word(kRxId));
    lblCHTx->setText(word(kTxId));
    lblSignalTx->setText(word(kTxId));
    cmdWide->setText(word(kWideId));
    CmdNarrow->setText(word(kNarrowId));
    CmdTune->setText(word(kTuningModeId));
    CmdClose->setText(word(kCloseId));
    CmdPrint->setText(word(kPrintId));
    // The PTT caption is the same in every language.
    CmdPTT->setText(QStringLiteral("PTT"));
}

void TestForm::fillLists()
{
    for (const TuningItem &item : TuningItems())
        LvwTuneSel->addItem(TuningItemCaption(item, program_.UseChinese));

    // Selecting the first entries is no user's choice: it starts nothing.
    const QList<int> listed = ListedTestChannels(program_);
    for (int n : listed)
        ComChannel->addItem(QString::number(n), n);
    // With no listed channel, the list offers only "1", with placeholder receive text and the
    // kNoneId string for transmit.
    if (!listed.isEmpty()) {
        const int n = listed.first();
        ComChannel->setCurrentIndex(0);
        program_.SelectedTestChannel = n;
        showChannelFrequencies(n);
    } else {
        LabRxFreq->setText(QStringLiteral("FFF.FFFFFMHz"));
        LabTxFreq->setText(program_.LoadLangString(kNoneId));
        ComChannel->addItem(QStringLiteral("1"), 1);
        ComChannel->setCurrentIndex(0);
        program_.SelectedTestChannel = 1;
    }

    // The item data is the entry number, so entry s sits at index s - 1.
    for (int s = 1; s <= 9; ++s)
        ComSignal->addItem(QString::number(s), s);
    ComSignal->setCurrentIndex(0);
    showSignallingLabels(1);
}

void TestForm::setPrintTuningValues(std::function<bool(QWidget *)> print)
{
    // An empty function disables Print.
    printTuningValues = std::move(print);
    CmdPrint->setEnabled(bool(printTuningValues));
}

// --- Indicators ------------------------------------------------------------------

void TestForm::showIndicator(QLabel *picture, int bitmap)
{
    // The bitmap id is kept as the "bitmap" property, so the indicator's current state can be read
    // back.
    picture->setPixmap(IndicatorPicture(bitmap));
    picture->setProperty("bitmap", bitmap);
    picture->show();
}

void TestForm::showTransmit(bool transmit)
{
    // Transmitting: PTT red, receive pictures hidden, transmit pictures red. Receiving is the
    // reverse, in green.
    showIndicator(PicPtt, transmit ? IndicatorRed : IndicatorGreen);
    for (QLabel *rx : {PicChannelRx, PicSignalRx}) {
        if (transmit)
            rx->hide();
        else
            showIndicator(rx, IndicatorGreen);
    }
    for (QLabel *tx : {PicChannelTx, PicSignalTx}) {
        if (transmit)
            showIndicator(tx, IndicatorRed);
        else
            tx->hide();
    }
}

void TestForm::showBandwidth(std::optional<bool> narrow)
{
    // Unknown: neither is lit.
    if (!narrow) {
        PicWide->hide();
        PicNarrow->hide();
        return;
    }
    // For example, narrow = true lights PicNarrow blue and hides PicWide.
    showIndicator(*narrow ? PicNarrow : PicWide, IndicatorBlue);
    (*narrow ? PicWide : PicNarrow)->hide();
}

void TestForm::showTestChannel(int n)
{
    // The list offers only the channels listed at load, and "1" when none
    // was: the radio's channel is among them.
    const int index = n > 0 ? ComChannel->findData(n) : -1;
    ComChannel->setCurrentIndex(index);
    if (index < 0) {
        LabRxFreq->clear();
        LabTxFreq->clear();
        return;
    }
    // The list is worked out again from the table; when it is empty, only the placeholder "1"
    // exists.
    if (!ListedTestChannels(program_).isEmpty()) {
        showChannelFrequencies(n);
    } else {
        LabRxFreq->setText(QStringLiteral("FFF.FFFFFMHz"));
        LabTxFreq->setText(program_.LoadLangString(kNoneId));
    }
}

void TestForm::showSignalling(int s)
{
    // A value outside 1 to 9 leaves no entry selected.
    ComSignal->setCurrentIndex(s >= 1 && s <= 9 ? s - 1 : -1);
    if (s >= 1 && s <= 9) {
        showSignallingLabels(s);
    } else {
        LabRxSignal->clear();
        LabTxSignal->clear();
    }
}

void TestForm::showChannelFrequencies(int n)
{
    const auto &table = program_.TestFrequencyTable;
    // Row 0 of the table holds the receive texts and row 1 the transmit texts, both indexed from
    // channel n - 1.
    LabRxFreq->setText(table[0][static_cast<size_t>(n - 1)] + QStringLiteral("MHz"));
    LabTxFreq->setText(table[1][static_cast<size_t>(n - 1)] + QStringLiteral("MHz"));
}

void TestForm::showSignallingLabels(int entry)
{
    // qBound clamps the entry: 0 reads the labels of entry 1, and 12 those of entry 9.
    const int *ids = kSignallingLabels[qBound(1, entry, 9) - 1];
    LabRxSignal->setText(program_.LoadLangString(ids[0]));
    LabTxSignal->setText(program_.LoadLangString(ids[1]));
}

// --- The user's commands ---------------------------------------------------------

bool TestForm::startsNothing() const
{
    // Commands are dropped while closing, while the session leaves, and before it runs.
    return closing_ || session_.isLeaving() || !session_.isRunning();
}

void TestForm::ComChannel_Click(int index)
{
    if (startsNothing() || index < 0)
        return;
    // The item data holds the channel number, which can differ from index + 1 when channels are
    // skipped.
    const int n = ComChannel->itemData(index).toInt();
    program_.SelectedTestChannel = n;
    showChannelFrequencies(n);
    session_.selectTestChannel();
}

void TestForm::ComSignal_Click(int index)
{
    if (startsNothing() || index < 0)
        return;
    const int s = ComSignal->itemData(index).toInt();
    showSignallingLabels(s);
    session_.selectSignalling(s);
}

void TestForm::cmdWide_Click()
{
    if (startsNothing())
        return;
    // The indicator changes at once; a later showBandwidth from the session can correct it.
    showBandwidth(false);
    session_.wide();
}

void TestForm::CmdNarrow_Click()
{
    if (startsNothing())
        return;
    showBandwidth(true);
    session_.narrow();
}

void TestForm::CmdPTT_Click()
{
    if (startsNothing())
        return;
    session_.togglePtt();
}

void TestForm::LvwTuneSel_Click()
{
    const int row = LvwTuneSel->currentRow();
    // A click that leaves the current item unselected chooses nothing.
    if (row < 0 || !LvwTuneSel->currentItem() || !LvwTuneSel->currentItem()->isSelected())
        return;
    // Tuning items are numbered from 1.
    program_.SelectedTuneItem = row + 1;
    itemChosen_ = true;
    // Entering an item needs the tuning dialogs.
    CmdTune->setEnabled(bool(program_.OpenTuningDialog));
}

void TestForm::CmdTune_Click()
{
    // Tune needs a running session, a chosen item and a way to open the tuning dialogs.
    if (startsNothing() || !itemChosen_ || !program_.OpenTuningDialog)
        return;
    session_.tuningMode();
}

void TestForm::CmdPrint_Click()
{
    // printPending_ makes a second press during the wait do nothing.
    if (startsNothing() || !printTuningValues || printPending_)
        return;
    // The transmitter goes off first, whatever is answered to the question.
    // The window takes no input meanwhile, and does not freeze: at least
    // kPrintWaitMs, and until the switch-off has ended (a link error on the
    // way is answered first; its Cancel closes the window and nothing is
    // asked).
    printPending_ = true;
    // Two gates must both open before the question: this timer, and the end of the switch-off,
    // which is reported through commandEnded.
    printWaitElapsed_ = false;
    session_.transmitterOff();
    printWait_.setActive(true);
    QTimer::singleShot(kPrintWaitMs, this, [this] {
        printWaitElapsed_ = true;
        confirmAndPrint();
    });
}

void TestForm::commandEnded()
{
    // Whichever comes last, the timer or the end of the session's command, brings the question.
    confirmAndPrint();
}

void TestForm::confirmAndPrint()
{
    // Either caller may come first; the call that finds all three conditions met goes on.
    if (!printPending_ || !printWaitElapsed_ || session_.isBusy())
        return;
    printPending_ = false;
    // A close request for this window made during the wait goes first;
    // nothing is asked. One for another window goes to it as the wait ends,
    // and the question comes.
    const bool closeRequested = printWait_.holdsCloseRequest(windowHandle());
    printWait_.setActive(false);
    // A window already closing gets no question, and the printout is dropped.
    if (closing_ || closeRequested)
        return;
    const auto answer = ShowMessage(this, program_.pick("打印输出所有调谐数据。", "All tuning data print out."),
                                    program_.pick("确认", "Confirmation"), MsgIcon::Question,
                                    QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    // The function is checked again because it may have been cleared while the box was open.
    if (answer == QMessageBox::Ok && printTuningValues)
        printTuningValues(this);
}

// --- Hand-over -----------------------------------------------------------------

void TestForm::beginHandOver()
{
    // While disabled, closeEvent ignores close requests.
    setEnabled(false);
}

void TestForm::handOver(TuningDialog dialog)
{
    // The dialog enables this window again once it has unloaded.
    handedOver_ = true;
    // Without a dialog opener the window is enabled again at once; handedOver_ is already set, so
    // changeEvent takes the transmitter back straight away.
    if (program_.OpenTuningDialog)
        program_.OpenTuningDialog(dialog);
    else
        setEnabled(true);
}

// --- Closing -----------------------------------------------------------------------

void TestForm::closeEvent(QCloseEvent *event)
{
    // The close() at the end of closingDone comes back through here and is accepted.
    if (closed_) {
        event->accept();
        return;
    }
    // Disabled, the window takes no close request: a tuning dialog has the
    // radio and the port.
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    // The radio leaves test mode first; the window goes once the end frame
    // has left (or the session was abandoned). A second close is ignored.
    event->ignore();
    // A second close request during the exchange is dropped.
    if (closing_)
        return;
    closing_ = true;
    // A running session calls closingDone through sessionFinished once it has left.
    if (session_.isRunning())
        session_.leave();
    else
        closingDone();
}

void TestForm::closingDone()
{
    if (closed_)
        return;
    // closingDone can also arrive straight from sessionFinished with no close request, so closing_
    // is set here as well.
    closing_ = true;
    closed_ = true;
    printPending_ = false;
    printWait_.setActive(false);
    // The port is closed before the main window takes input again.
    driver_->closePort();
    if (MDIForm1 *main = program_.mainForm)
        main->setEnabled(true);
    // Now accepted, because closed_ is set; WA_DeleteOnClose then deletes the window.
    close();
}

void TestForm::changeEvent(QEvent *event)
{
    // Enabled again after a tuning dialog: the transmitter as the dialog
    // left it.
    if (event->type() == QEvent::EnabledChange && isEnabled() && handedOver_) {
        // Cleared first, so that later enable changes do not take the transmitter back again.
        handedOver_ = false;
        session_.takeBackTransmitter();
    }
    QWidget::changeEvent(event);
}

void TestForm::keyPressEvent(QKeyEvent *event)
{
    // Only a bare Escape acts as Close; with modifiers the key goes to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        CmdClose->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TestForm::event(QEvent *event)
{
    // The window has no Window-menu entry: activated, it checks none.
    if (event->type() == QEvent::WindowActivate) {
        // Every visible window-slot entry of the main window is unchecked, because this window has
        // none of its own.
        if (MDIForm1 *main = program_.mainForm)
            for (int k = 0; k < SlotCount; ++k)
                if (QAction *entry = main->windowSlotAction(k); entry && entry->isVisible())
                    entry->setChecked(false);
    }
    return QWidget::event(event);
}

}  // namespace vq
