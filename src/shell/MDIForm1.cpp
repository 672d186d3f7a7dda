/*
 * Main window: a menu bar, toolbar and status bar around an MDI area whose editor windows are
 * built on demand by factories registered per window index and kept in subWindows_. Commands
 * either act on the shared Program (image, file name, open flags, language) or call optional
 * callbacks, and updateCommandAvailability disables every command whose callback is unset.
 * Window-menu entries 0-8 follow the open flags in Program, and onEditorUnloaded brings them back
 * in step whenever a child is destroyed. start must run once after construction. exitConfirmed_
 * stops the flag and menu bookkeeping during shutdown.
 */
#include "shell/MDIForm1.h"

#include <csignal>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "channels/ChannelForm.h"
#include "channels/ChannelListCaption.h"
#include "platform/Artwork.h"
#include "platform/HelpViewer.h"
#include "platform/MessageBox.h"
#include "platform/QtLanguage.h"
#include "platform/Twips.h"
#include "shell/AboutForm.h"
#include "shell/DataFile.h"
#include "shell/DefaultImage.h"
#include "shell/Document.h"
#include "shell/EditorWindow.h"
#include "shell/Help.h"
#include "shell/HelpTopics.h"
#include "shell/LanguageRelabel.h"
#include "shell/Program.h"
#include "shell/Settings.h"
#include "shell/StatusClock.h"
#include "shell/Subsystems.h"
#include "shell/WindowArrangement.h"

namespace vq {

namespace {

// Menu items that carry a caption id, in menu-table order; the language
// switch relabels them in this order.
struct MenuText {
    // Member pointer to the action to relabel. A null entry stands for a top-level menu title and
    // takes the next menu in order instead.
    QAction *MDIForm1::*action;
    int id;
};

// Window-menu captions of slots 1 to 8.
constexpr int kSlotCaptionId[9] = {0, 1041, 1042, 1043, 1044, 1045, 1046, 1047, 1048};

// Unload order of CloseAllEditors.
constexpr int kCloseAllOrder[] = {1, 2, 3, 4, 5, 6, 7, kTreeWindow, 8};

}  // namespace

MDIForm1::MDIForm1(Program &program, QWidget *parent) : QMainWindow(parent), program_(program)
{
    setObjectName(QStringLiteral("MDIForm1"));
    // The destructor clears program_.mainForm only while it still points here.
    program_.mainForm = this;
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("MDIClient"));
    mdiArea_->setBackground(palette().brush(QPalette::Dark));
    setCentralWidget(mdiArea_);
    // Activating a child by click or keyboard moves the Window-menu check mark to its slot. A
    // child outside slots 0-7, such as the tree window, leaves the marks unchanged.
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *sub) {
        for (int i = 0; i < 8; ++i)
            if (sub && subWindows_[static_cast<size_t>(i)] == sub)
                MarkActiveWindowSlot(i);
    });

    buildMenus();
    buildToolbar();
    buildStatusBar();

    // Ctrl+M reaches the memory map although its menu item stays hidden.
    auto *memoryMapKey = new QShortcut(QKeySequence(QStringLiteral("Ctrl+M")), this);
    connect(memoryMapKey, &QShortcut::activated, this, &MDIForm1::MnuProgramMemoryMap_Click);

    // F1 opens the help page of the help context of the control that has the
    // keyboard focus (the control the key goes to).
    qApp->installEventFilter(this);

    // 12405 x 8460 twips, converted to pixels by twipsSize.
    resize(twipsSize(12405, 8460));
    setWindowIcon(ProgramIcon());
}

MDIForm1::~MDIForm1()
{
    // The child windows go first, while the menus they report to still exist.
    exitConfirmed_ = true;
    // Because exitConfirmed_ is set first, the destroyed handler of each child only clears its
    // pointer and leaves the open flags and menu entries alone.
    for (auto &sub : subWindows_)
        delete sub.data();
    if (program_.mainForm == this)
        program_.mainForm = nullptr;
}

// ---------------------------------------------------------------------------
// Start-up and exit

void MDIForm1::start()
{
    // A write beyond the file-size limit fails with its error, as on a full
    // disk, instead of ending the program with the unsaved edits.
    std::signal(SIGXFSZ, SIG_IGN);
    InstallSubsystems(*this);
    // Session flags are reset for the run. Port 1 matches the "COM1" that buildStatusBar puts into
    // the first panel.
    Program &p = program_;
    p.AppExiting = false;
    p.PriorityChannelInvalid = false;
    p.QuorlinkOwnIDInvalid = false;
    p.PTTCodeCheckArmed = false;
    p.LinkLastSentStep = kNothingSent;
    p.ComPortNumber = 1;

    // The clock is filled at once; the timer then refreshes it every second.
    showClock(QDateTime::currentDateTime());
    tmrStatusBar->start(1000);

    // The language flag is set before ApplyMainMenuLanguage and every LoadLangString below, which
    // all read it.
    const StartupSettings settings = SettingsStore::readAtStartup();
    p.image[addr::BandCode] = settings.codes.bandCode;
    p.image[addr::ModelCode] = settings.codes.modelCode;
    p.UseChinese = settings.useChinese;
    UseQtLanguage(p.UseChinese);

    ApplyMainMenuLanguage();

    // The channel list counts as open from the start, and its Window entry 0 is shown.
    p.ChannelFormOpen() = true;
    MnuWindowSub[0]->setVisible(true);

    InitAllFrameData(p);
    // The snapshot is taken again whenever the document is replaced or saved (AdoptDocument,
    // SaveDocument). IsImageModified in the exit check is tested against it.
    TakeImageSnapshot(p);

    // With no file, the caption shows kDefaultFileName, and Save goes through the save dialog.
    p.CurrentFileName = QString::fromLatin1(kDefaultFileName);
    p.HasFile = false;
    refreshCaption();

    // The channel list lives for the whole run.
    loadEditor(0);
    // loadEditor gives null when no factory is registered for slot 0. In that case
    // program_.channelForm stays unset and no grid is loaded.
    if (ChannelForm *list = channelForm()) {
        p.channelForm = list;
        list->LoadChannelGrid();
    }
    // Entry 0 takes the channel list's load caption.
    MnuWindowSub[0]->setText(QLatin1Char(' ') + p.LoadLangString(1040));
    MnuWindowSub[0]->setChecked(true);

    updateCommandAvailability();

    // Centred on the screen.
    if (QScreen *screen = QApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        // The top-left corner is placed so the window's centre meets the centre of the available
        // area. For example, a 1000x700 window on a 1920x1040 area goes to (460,170).
        move(avail.center() - QPoint(width() / 2, height() / 2));
    }
    show();
}

void MDIForm1::showClock(const QDateTime &now)
{
    StatusPanel[2]->setText(FormatStatusDate(now.date()));
    StatusPanel[3]->setText(FormatStatusTime(now.time()));
}

void MDIForm1::refreshCaption()
{
    setWindowTitle(BuildMainCaption(program_));
}

// Every close, whether from the title bar or from File > Exit (which calls close), ends here.
void MDIForm1::closeEvent(QCloseEvent *event)
{
    // Disabled, the window takes no close request: another window has the
    // radio (the test-mode window, which comes to the front).
    if (!isEnabled()) {
        event->ignore();
        if (QWidget *testForm = program_.testForm) {
            testForm->raise();
            testForm->activateWindow();
        }
        return;
    }
    // Once MDIForm_Unload or the destructor has set exitConfirmed_, the close is accepted without
    // questions.
    if (!exitConfirmed_ && !MDIForm_QueryUnload()) {
        event->ignore();
        return;
    }
    MDIForm_Unload();
    event->accept();
}

bool MDIForm1::MDIForm_QueryUnload()
{
    Program &p = program_;
    // What is being typed counts as a change to save; an entry the field
    // refuses keeps the program running, as it keeps its window open.
    if (!AcceptPendingEntry())
        return false;
    // Yes is the default button; any other answer keeps the program running and AppExiting
    // unchanged.
    const auto answer = ShowMessage(this,
                                    p.pick("是否退出 VQ-731 程序？", "Do you wish to exit VQ-731 program？"),
                                    p.pick("确认", "Confirmation"), MsgIcon::Question,
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return false;
    // AppExiting stays true only when this returns true; every path that calls the exit off resets
    // it below.
    p.AppExiting = true;
    if (!IsImageModified(p))
        return true;

    const auto save = ShowMessage(
        this,
        p.pick("文件已更改,是否保存?", "Do you wish to save the changes in \"VQ-731.DAT\" ?"),
        p.pick("警告", "VQ-731"), MsgIcon::Warning,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    // Cancel, or closing the box, leaves goOn false and the program running.
    bool goOn = false;
    if (save == QMessageBox::Yes) {
        MnuFileSaveAs_Click();
        // A cancelled dialog or a failed write keeps the program running, so
        // that no change is lost.
        goOn = !p.SaveAsCancelled && !IsImageModified(p);
    } else if (save == QMessageBox::No) {
        goOn = true;
    }
    if (!goOn)
        p.AppExiting = false;
    return goOn;
}

// exitConfirmed_ is set first. After that, the destroyed handlers skip the flag and menu updates,
// and a later close event is accepted without asking.
void MDIForm1::MDIForm_Unload()
{
    exitConfirmed_ = true;
    tmrStatusBar->stop();
    // The 8 bytes at addr::ModelIdentity are stored together with the language choice.
    SettingsStore::writeAtExit(program_.image.bytes(addr::ModelIdentity, 8), program_.UseChinese);
    // Every remaining window goes without further questions.
    for (int i = kManagedWindowCount - 1; i >= 0; --i)
        if (subWindows_[static_cast<size_t>(i)])
            delete subWindows_[static_cast<size_t>(i)].data();
    if (aboutForm_)
        aboutForm_->close();
    if (HelpViewer *help = HelpViewer::instance())
        help->close();
}

// ---------------------------------------------------------------------------
// Menus, toolbar, status bar

void MDIForm1::buildMenus()
{
    // Menus and items are created with empty texts. ApplyMainMenuLanguage fills them, walking them
    // in this same order, so a new item needs a matching entry in its table.
    QMenuBar *bar = menuBar();
    auto menu = [&](const char *name) {
        QMenu *m = bar->addMenu(QString());
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QLatin1String(name));
        return m;
    };
    auto item = [&](QMenu *m, const char *name, const char *shortcut = nullptr) {
        QAction *a = m->addAction(QString());
        a->setObjectName(QLatin1String(name));
        if (shortcut)
            a->setShortcut(QKeySequence(QLatin1String(shortcut)));
        return a;
    };
    auto separator = [&](QMenu *m, const char *name) { m->addSeparator()->setObjectName(QLatin1String(name)); };

    MnuFile = menu("MnuFile");
    MnuFileNew = item(MnuFile, "MnuFileNew", "Ctrl+N");
    MnuFileOpen = item(MnuFile, "MnuFileOpen", "Ctrl+O");
    MnuFileSave = item(MnuFile, "MnuFileSave", "Ctrl+S");
    MnuFileSaveAs = item(MnuFile, "MnuFileSaveAs");
    separator(MnuFile, "MnuFileBlank1");
    MnuFilePrint = item(MnuFile, "MnuFilePrint", "Ctrl+P");
    MnuFilePreview = item(MnuFile, "MnuFilePreview");
    // Hidden in every state; no code here shows it.
    MnuFilePreview->setVisible(false);
    separator(MnuFile, "MnuFileBlank2");
    MnuFileExit = item(MnuFile, "MnuFileExit");

    MnuModel = menu("MnuModel");
    MnuModelInformation = item(MnuModel, "MnuModelInformation");

    MnuEdit = menu("MnuEdit");
    MnuEditChannelInformation = item(MnuEdit, "MnuEditChannelInformation");
    separator(MnuEdit, "MnuEditBlank1");
    MnuEditOptionalFeatures = item(MnuEdit, "MnuEditOptionalFeatures");
    MnuEditKeyAssignment = item(MnuEdit, "MnuEditKeyAssignment");
    MnuEditScanInformation = item(MnuEdit, "MnuEditScanInformation");
    separator(MnuEdit, "MnuEditBlank2");
    MnuEditDTMF = item(MnuEdit, "MnuEditDTMF");
    MnuEditQuorlink = item(MnuEdit, "MnuEditQuorlink");
    separator(MnuEdit, "MnuEditBlank3");
    MnuEditTestFrequency = item(MnuEdit, "MnuEditTestFrequency");
    MnuEditEmbeddedMessage = item(MnuEdit, "MnuEditEmbeddedMessage");

    MnuProgram = menu("MnuProgram");
    MnuProgramRead = item(MnuProgram, "MnuProgramRead", "Ctrl+R");
    MnuProgramWrite = item(MnuProgram, "MnuProgramWrite", "Ctrl+W");
    MnuProgramTestMode = item(MnuProgram, "MnuProgramTestMode", "Ctrl+T");
    MnuProgramMemoryMap = item(MnuProgram, "MnuProgramMemoryMap");
    // Hidden, but Ctrl+M and the background gesture still reach its handler.
    MnuProgramMemoryMap->setVisible(false);

    MnuTool = menu("MnuTool");
    MnuToolRadioInformation = item(MnuTool, "MnuToolRadioInformation");

    MnuSetup = menu("MnuSetup");
    MnuSetupCommunicationPort = item(MnuSetup, "MnuSetupCommunicationPort");
    MnuSetupLanguageFileSetup = item(MnuSetup, "MnuSetupLanguageFileSetup");

    MnuView = menu("MnuView");
    MnuViewTreeView = item(MnuView, "MnuViewTreeView");
    separator(MnuView, "MnuViewBlank");
    MnuViewToolbar = item(MnuView, "MnuViewToolbar");
    MnuViewToolbar->setCheckable(true);
    MnuViewToolbar->setChecked(true);
    MnuViewStatusBar = item(MnuView, "MnuViewStatusBar");
    MnuViewStatusBar->setCheckable(true);
    MnuViewStatusBar->setChecked(true);

    MnuWindow = menu("MnuWindow");
    MnuWindowCascade = item(MnuWindow, "MnuWindowCascade");
    MnuWindowHorizontally = item(MnuWindow, "MnuWindowHorizontally");
    MnuWindowVertically = item(MnuWindow, "MnuWindowVertically");
    MnuWindowArrangeIcon = item(MnuWindow, "MnuWindowArrangeIcon");
    separator(MnuWindow, "MnuWindowBlank1");
    MnuWindowCloseAll = item(MnuWindow, "MnuWindowCloseAll");
    separator(MnuWindow, "MnuWindowBlank2");
    // Nine Window entries, one for each of slots 0-8, all hidden until start or ShowEditorWindow
    // shows them. k is copied into each click handler.
    for (int k = 0; k < 9; ++k) {
        QAction *a = item(MnuWindow, "MnuWindowSub");
        a->setObjectName(QStringLiteral("MnuWindowSub%1").arg(k));
        a->setCheckable(true);
        a->setVisible(false);
        MnuWindowSub[static_cast<size_t>(k)] = a;
        connect(a, &QAction::triggered, this, [this, k] { MnuWindowSub_Click(k); });
    }

    MnuHelp = menu("MnuHelp");
    MnuHelpTopics = item(MnuHelp, "MnuHelpTopics");
    separator(MnuHelp, "MnuHelpBlank");
    MnuHelpAbout = item(MnuHelp, "MnuHelpAbout");

    // Commands.
    connect(MnuFileNew, &QAction::triggered, this, &MDIForm1::NewDocument);
    connect(MnuFileOpen, &QAction::triggered, this, &MDIForm1::OpenDocument);
    connect(MnuFileSave, &QAction::triggered, this, &MDIForm1::MnuFileSave_Click);
    connect(MnuFileSaveAs, &QAction::triggered, this, &MDIForm1::MnuFileSaveAs_Click);
    // Exit goes through closeEvent, so it asks the same questions as the title-bar close.
    connect(MnuFileExit, &QAction::triggered, this, &QWidget::close);
    connect(MnuFilePrint, &QAction::triggered, this, [this] { if (onPrint) onPrint(); });
    connect(MnuModelInformation, &QAction::triggered, this, [this] { if (onModelInformation) onModelInformation(); });
    connect(MnuEditChannelInformation, &QAction::triggered, this, [this] {
        program_.ChannelFormOpen() = true;
        ShowEditorWindow(0);
    });
    // The Edit items open slots 1 to 7; Channel Information opens slot 0 and also marks the
    // channel list open.
    const std::pair<QAction *, int> editItems[] = {
        {MnuEditOptionalFeatures, 1}, {MnuEditKeyAssignment, 2}, {MnuEditScanInformation, 3},
        {MnuEditDTMF, 4}, {MnuEditQuorlink, 5}, {MnuEditTestFrequency, 6}, {MnuEditEmbeddedMessage, 7},
    };
    for (const auto &[action, slot] : editItems) {
        const int k = slot;
        connect(action, &QAction::triggered, this, [this, k] { ShowEditorWindow(k); });
    }
    connect(MnuProgramRead, &QAction::triggered, this, [this] { if (onProgramRead) onProgramRead(); });
    connect(MnuProgramWrite, &QAction::triggered, this, [this] { if (onProgramWrite) onProgramWrite(); });
    connect(MnuProgramTestMode, &QAction::triggered, this, [this] { if (onProgramTestMode) onProgramTestMode(); });
    connect(MnuProgramMemoryMap, &QAction::triggered, this, &MDIForm1::MnuProgramMemoryMap_Click);
    connect(MnuToolRadioInformation, &QAction::triggered, this, [this] { if (onRadioInformation) onRadioInformation(); });
    connect(MnuSetupCommunicationPort, &QAction::triggered, this, [this] { if (onCommunicationPort) onCommunicationPort(); });
    connect(MnuSetupLanguageFileSetup, &QAction::triggered, this, [this] { if (onLanguageSetup) onLanguageSetup(); });
    connect(MnuViewTreeView, &QAction::triggered, this, [this] {
        program_.TreeViewFormOpen = true;
        // loadEditor returns the existing tree or builds one. A null result leaves
        // TreeViewFormOpen set without a window, and CloseAllEditors clears such a flag.
        if (EditorWindow *tree = loadEditor(kTreeWindow)) {
            Q_UNUSED(tree);
            QMdiSubWindow *sub = editorSubWindow(kTreeWindow);
            sub->show();
            sub->raise();
            mdiArea_->setActiveSubWindow(sub);
        }
    });
    connect(MnuViewToolbar, &QAction::triggered, this, [this] {
        // The item checks itself on trigger; the bar follows the mark.
        Toolbar1->setVisible(MnuViewToolbar->isChecked());
    });
    connect(MnuViewStatusBar, &QAction::triggered, this, [this] {
        statusBar()->setVisible(MnuViewStatusBar->isChecked());
    });
    // arrangeWindows keeps the tree window out of each arrangement.
    connect(MnuWindowCascade, &QAction::triggered, this, [this] { arrangeWindows([this] { mdiArea_->cascadeSubWindows(); }); });
    connect(MnuWindowHorizontally, &QAction::triggered, this, [this] { arrangeWindows([this] { tileWindows(true); }); });
    connect(MnuWindowVertically, &QAction::triggered, this, [this] { arrangeWindows([this] { tileWindows(false); }); });
    connect(MnuWindowArrangeIcon, &QAction::triggered, this, &MDIForm1::arrangeIcons);
    connect(MnuWindowCloseAll, &QAction::triggered, this, &MDIForm1::MnuWindowCloseAll_Click);
    connect(MnuHelpTopics, &QAction::triggered, this, [this] { ShowHelpTopic(this, QStringLiteral("general")); });
    connect(MnuHelpAbout, &QAction::triggered, this, &MDIForm1::MnuHelpAbout_Click);
}

void MDIForm1::buildToolbar()
{
    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Toolbar1->setFixedHeight(twips(360) + 2);
    Toolbar1->setIconSize(QSize(16, 16));
    // index -> picture key; empty for a separator
    const char *keys[13] = {nullptr, "New", "Open", "Save", nullptr, "Print", nullptr, "Read",
                            nullptr, "Write", nullptr, "Help", nullptr};
    for (int i = 1; i <= 12; ++i) {
        if (!keys[i]) {
            ToolbarButton[static_cast<size_t>(i)] = Toolbar1->addSeparator();
            continue;
        }
        QAction *a = Toolbar1->addAction(ToolbarPicture(QLatin1String(keys[i])), QString());
        a->setObjectName(QStringLiteral("Toolbar1Button%1").arg(i));
        ToolbarButton[static_cast<size_t>(i)] = a;
        connect(a, &QAction::triggered, this, [this, i] { Toolbar1_ButtonClick(i); });
    }
}

void MDIForm1::Toolbar1_ButtonClick(int index)
{
    // Separator indices reach default and do nothing.
    switch (index) {
    case 1: NewDocument(); break;
    case 2: OpenDocument(); break;
    case 3: MnuFileSave_Click(); break;
    case 5: if (onPrint) onPrint(); break;
    case 7: if (onProgramRead) onProgramRead(); break;
    case 9: if (onProgramWrite) onProgramWrite(); break;
    case 11: MnuHelpAbout_Click(); break;
    default: break;
    }
}

void MDIForm1::buildStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    // Panel 1 stretches on the left. Panels 2 and 3 are permanent widgets on the right and hold
    // the date and time that showClock writes.
    for (int i = 1; i <= 3; ++i) {
        auto *panel = new QLabel(bar);
        panel->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(i));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setMinimumWidth(90);
        panel->setAlignment(Qt::AlignCenter);
        if (i == 1)
            bar->addWidget(panel, 1);
        else
            bar->addPermanentWidget(panel);
        StatusPanel[static_cast<size_t>(i)] = panel;
    }
    StatusPanel[1]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StatusPanel[1]->setText(QStringLiteral("COM1"));
    // Started in start and stopped in MDIForm_Unload.
    tmrStatusBar = new QTimer(this);
    tmrStatusBar->setObjectName(QStringLiteral("tmrStatusBar"));
    connect(tmrStatusBar, &QTimer::timeout, this, [this] { showClock(QDateTime::currentDateTime()); });
}

void MDIForm1::ApplyMainMenuLanguage()
{
    // Ids run in menu order. Each null entry takes the next menu of menus[], so the nine null
    // entries must match the nine menus in number and order; for example, 1009 titles MnuModel
    // because it is the second null. The Window slot entries get their captions elsewhere.
    static const MenuText captions[] = {
        {nullptr, 1001}, {&MDIForm1::MnuFileNew, 1002}, {&MDIForm1::MnuFileOpen, 1003},
        {&MDIForm1::MnuFileSave, 1004}, {&MDIForm1::MnuFileSaveAs, 1005},
        {&MDIForm1::MnuFilePrint, 1006}, {&MDIForm1::MnuFilePreview, 1007},
        {&MDIForm1::MnuFileExit, 1008}, {nullptr, 1009}, {&MDIForm1::MnuModelInformation, 1010},
        {nullptr, 1011}, {&MDIForm1::MnuEditChannelInformation, 1012},
        {&MDIForm1::MnuEditOptionalFeatures, 1013}, {&MDIForm1::MnuEditKeyAssignment, 1014},
        {&MDIForm1::MnuEditScanInformation, 1015}, {&MDIForm1::MnuEditDTMF, 1016},
        {&MDIForm1::MnuEditQuorlink, 1017}, {&MDIForm1::MnuEditTestFrequency, 1018},
        {&MDIForm1::MnuEditEmbeddedMessage, 1019}, {nullptr, 1020},
        {&MDIForm1::MnuProgramRead, 1021}, {&MDIForm1::MnuProgramWrite, 1022},
        {&MDIForm1::MnuProgramTestMode, 1023}, {&MDIForm1::MnuProgramMemoryMap, 1024},
        {nullptr, 1025}, {&MDIForm1::MnuToolRadioInformation, 1026}, {nullptr, 1027},
        {&MDIForm1::MnuSetupCommunicationPort, 1028}, {&MDIForm1::MnuSetupLanguageFileSetup, 1029},
        {nullptr, 1030}, {&MDIForm1::MnuViewTreeView, 1031}, {&MDIForm1::MnuViewToolbar, 1032},
        {&MDIForm1::MnuViewStatusBar, 1033}, {nullptr, 1034}, {&MDIForm1::MnuWindowCascade, 1035},
        {&MDIForm1::MnuWindowHorizontally, 1036}, {&MDIForm1::MnuWindowVertically, 1037},
        {&MDIForm1::MnuWindowArrangeIcon, 1038}, {&MDIForm1::MnuWindowCloseAll, 1039},
        {nullptr, 1049}, {&MDIForm1::MnuHelpTopics, 1050}, {&MDIForm1::MnuHelpAbout, 1051},
    };
    QMenu *menus[] = {MnuFile, MnuModel, MnuEdit, MnuProgram, MnuTool, MnuSetup, MnuView, MnuWindow, MnuHelp};
    size_t menuIndex = 0;
    for (const MenuText &c : captions) {
        const QString text = program_.LoadLangString(c.id);
        if (c.action)
            (this->*c.action)->setText(text);
        else
            menus[menuIndex++]->setTitle(text);
    }
    // Pairs of button index and tooltip id; separators get no tooltip.
    const int toolbarIds[][2] = {{1, 1052}, {2, 1053}, {3, 1054}, {5, 1055}, {7, 1056}, {9, 1057}, {11, 1058}};
    for (const auto &t : toolbarIds)
        ToolbarButton[static_cast<size_t>(t[0])]->setToolTip(program_.LoadLangString(t[1]));
}

// A command whose callback is unset stays disabled. Read, Write, Test mode and Radio information
// are also disabled while SessionActive. This must run again when SessionActive or a callback
// changes; registerEditor calls it itself.
void MDIForm1::updateCommandAvailability()
{
    MnuFilePrint->setEnabled(bool(onPrint));
    ToolbarButton[5]->setEnabled(bool(onPrint));
    MnuModelInformation->setEnabled(bool(onModelInformation));
    MnuProgramRead->setEnabled(bool(onProgramRead) && !program_.SessionActive);
    ToolbarButton[7]->setEnabled(bool(onProgramRead) && !program_.SessionActive);
    MnuProgramWrite->setEnabled(bool(onProgramWrite) && !program_.SessionActive);
    ToolbarButton[9]->setEnabled(bool(onProgramWrite) && !program_.SessionActive);
    MnuProgramTestMode->setEnabled(bool(onProgramTestMode) && !program_.SessionActive);
    MnuToolRadioInformation->setEnabled(bool(onRadioInformation) && !program_.SessionActive);
    // The port dialog's probe opens every port: not while a session owns one.
    MnuSetupCommunicationPort->setEnabled(bool(onCommunicationPort) && !program_.SessionActive);
    MnuSetupLanguageFileSetup->setEnabled(bool(onLanguageSetup));
    // Editor items are enabled by whether a factory is registered, not by whether their window is
    // loaded.
    MnuViewTreeView->setEnabled(hasEditor(kTreeWindow));
    MnuEditOptionalFeatures->setEnabled(hasEditor(1));
    MnuEditKeyAssignment->setEnabled(hasEditor(2));
    MnuEditScanInformation->setEnabled(hasEditor(3));
    MnuEditDTMF->setEnabled(hasEditor(4));
    MnuEditQuorlink->setEnabled(hasEditor(5));
    MnuEditTestFrequency->setEnabled(hasEditor(6));
    MnuEditEmbeddedMessage->setEnabled(hasEditor(7));
}

void MDIForm1::ShowHelpTopic(QWidget *owner, const QString &topic)
{
    // A null owner falls back to the main window.
    vq::ShowHelpTopic(program_, owner ? owner : this, topic);
}

void MDIForm1::MnuHelpAbout_Click()
{
    // Created on first use and reused afterwards; MDIForm_Unload closes it.
    if (!aboutForm_)
        aboutForm_ = new AboutForm(program_);
    aboutForm_->show();
    aboutForm_->raise();
    aboutForm_->activateWindow();
}

// ---------------------------------------------------------------------------
// The memory-map gesture on the background

// The button of an editor window whose access key (the letter after "&")
// an Alt key press names, or null.
static QAbstractButton *accessKeyButton(QWidget *focus, const QKeyEvent *key)
{
    // Only Alt alone counts; Alt with Shift or Ctrl is not treated as an access key.
    if (key->modifiers() != Qt::AltModifier)
        return nullptr;
    EditorWindow *editor = nullptr;
    // Walks up from the focused widget to its enclosing EditorWindow. Focus outside any editor,
    // such as in the main window, gives null.
    for (QWidget *w = focus; w && !editor; w = w->parentWidget())
        editor = qobject_cast<EditorWindow *>(w);
    if (!editor)
        return nullptr;
    // QKeySequence::mnemonic gives Alt plus the letter after "&", so a button text "&Close"
    // matches Alt+C.
    const QKeySequence wanted(QKeyCombination(Qt::AltModifier, Qt::Key(key->key())));
    // Hidden and disabled buttons are skipped, and the first match in findChildren order wins.
    for (QAbstractButton *b : editor->findChildren<QAbstractButton *>())
        if (b->isVisibleTo(editor) && b->isEnabled() && QKeySequence::mnemonic(b->text()) == wanted)
            return b;
    return nullptr;
}

// Installed on the application, so this sees the events of every object, not only the main
// window's.
bool MDIForm1::eventFilter(QObject *watched, QEvent *event)
{
    // Several child windows may show buttons with the same access key (Close,
    // Help): the window that has the focus takes its own, as the menu bar
    // does not.
    if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        watched->isWidgetType()) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (QAbstractButton *button = accessKeyButton(static_cast<QWidget *>(watched), key)) {
            // Accepting ShortcutOverride makes Qt deliver the key as a KeyPress instead of firing
            // a menu shortcut; the KeyPress then clicks. Both return true, so the event goes no
            // further.
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept();
            } else {
                button->setFocus(Qt::ShortcutFocusReason);
                button->click();
            }
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto *key = static_cast<QKeyEvent *>(event);
        // F1 is consumed only when a help topic was found; otherwise it goes on to its target.
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier && showContextHelp(static_cast<QWidget *>(watched)))
            return true;
    }
    // The release on the MDI background is passed to the gesture check but not consumed.
    if (watched == mdiArea_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto *me = static_cast<QMouseEvent *>(event);
        MDIForm_MouseUp(me->button(), me->modifiers(), me->position().toPoint());
    }
    return QMainWindow::eventFilter(watched, event);
}

bool MDIForm1::showContextHelp(QWidget *target)
{
    // The nearest widget with a helpContextId decides alone. If its id maps to no topic, nothing
    // is shown and outer widgets are not asked.
    for (QWidget *w = target; w; w = w->parentWidget()) {
        const QVariant id = w->property("helpContextId");
        if (!id.isValid())
            continue;
        const QString topic = HelpTopicForContext(id.toInt());
        if (topic.isEmpty())
            return false;
        ShowHelpTopic(w, topic);
        return true;
    }
    return false;
}

void MDIForm1::MDIForm_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos)
{
    // All three of Shift, Ctrl and Alt must be held. Meta is included in held so that holding Meta
    // as well does not match. The click must be with the left button, inside x 12300-12800 and y
    // 100-300 twips of the viewport, and all bounds are exclusive.
    const Qt::KeyboardModifiers wanted = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int x = toTwips(pos.x());
    const int y = toTwips(pos.y());
    if (held == wanted && button == Qt::LeftButton && x > 12300 && x < 12800 && y > 100 && y < 300)
        MnuProgramMemoryMap_Click();
}

// ---------------------------------------------------------------------------
// Document commands

QString MDIForm1::runFileDialog(bool save, const QString &fileName, const QString &initialFolder)
{
    // Returns the chosen path, or an empty string on cancel. A non-empty initialFolder is also
    // remembered in fileDialogFolder_, and later calls with no folder start there.
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("CommonDialog1"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setNameFilter(program_.pick("BZT 数据文件 (*.dat)", "BZT Data Files(*.dat)"));
    if (!initialFolder.isEmpty())
        fileDialogFolder_ = initialFolder;
    if (!fileDialogFolder_.isEmpty())
        dialog.setDirectory(fileDialogFolder_);
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // A name typed without a suffix gets ".dat".
        dialog.setDefaultSuffix(QStringLiteral("dat"));
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setOption(QFileDialog::ReadOnly, true);
    }
    if (!fileName.isEmpty())
        dialog.selectFile(fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void MDIForm1::resetChannelListForNewDocument()
{
    // CloseAllEditors leaves slot 0 loaded. A hidden channel list is shown again and its cell
    // editors hidden before the image underneath changes.
    CloseAllEditors();
    if (QMdiSubWindow *sub = editorSubWindow(0); sub && !sub->isVisible())
        sub->show();
    if (ChannelForm *list = channelForm())
        list->hideInPlaceEditors();
}

// Runs after the image has been replaced. It retakes the snapshot so the new image counts as
// unchanged and reloads the grid. An empty path means no file, so the caption falls back to
// kDefaultFileName.
void MDIForm1::AdoptDocument(const QString &filePath)
{
    Program &p = program_;
    TakeImageSnapshot(p);
    if (ChannelForm *list = channelForm())
        list->LoadChannelGrid();
    p.HasFile = !filePath.isEmpty();
    p.CurrentFileName = p.HasFile ? filePath : QString::fromLatin1(kDefaultFileName);
    refreshCaption();
}

void MDIForm1::showChannelOneAfterReplace()
{
    setWindowMenuVisible(true);
    MnuWindowSub[0]->setVisible(true);
    MnuWindowSub[0]->setText(ChannelOneEntryCaption(program_.UseChinese));
    if (ChannelForm *list = channelForm())
        list->setCurrentCell(1, 1);
}

void MDIForm1::NewDocument()
{
    Program &p = program_;
    // Cancel is the default, so Enter keeps the data.
    const auto answer = ShowMessage(this, p.pick("所有数据将被清除.", "All data will be cleared."),
                                    p.pick("警告", "Warning"), MsgIcon::Warning,
                                    QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer != QMessageBox::Ok)
        return;
    // The editor windows close before the image is reinitialised.
    resetChannelListForNewDocument();
    InitAllFrameData(p);
    AdoptDocument(QString());
    showChannelOneAfterReplace();
}

void MDIForm1::OpenDocument()
{
    Program &p = program_;
    // The open dialog starts in the last folder used, or in the program's folder before any.
    const QString path =
        runFileDialog(false, QString(), p.LastDirectory.isEmpty() ? QCoreApplication::applicationDirPath()
                                                                  : p.LastDirectory);
    if (path.isEmpty())
        return;

    // The whole file is read before anything changes: a file that cannot be
    // read, or is no regular file (a FIFO, a device), leaves the document
    // and the windows as they were.
    const std::optional<QByteArray> read = ReadDataFileBytes(path);
    if (!read)
        return;
    const QByteArray &contents = *read;

    // A file that was read closes the editor windows, also when it is then
    // refused; the image changes only once length and signature are right.
    resetChannelListForNewDocument();
    // Per the comment above, nothing is returned unless length and signature are right; the image
    // stays as it was.
    const std::optional<RadioImage> image = DecodeDataFile(contents);
    if (!image) {
        ShowMessage(this, p.pick("文件类型不正确。", "Incorrect File Type."), p.pick("错误", "Error"),
                    MsgIcon::Error);
        return;
    }
    p.image = *image;
    // LastDirectory changes only after a file was accepted.
    p.LastDirectory = QFileInfo(path).absolutePath();
    if (OpenClearsQuorlinkOwnIDInvalid(p))
        p.QuorlinkOwnIDInvalid = false;
    AdoptDocument(QFileInfo(path).absoluteFilePath());
    showChannelOneAfterReplace();
}

void MDIForm1::MnuFileSave_Click()
{
    Program &p = program_;
    // An entry the field refuses stops the save.
    if (!AcceptPendingEntry())
        return;
    // With no file yet, Save shows the save dialog at kDefaultFileName but, unlike Save As,
    // changes neither LastDirectory nor SaveAsCancelled.
    if (!p.HasFile) {
        const QString path = runFileDialog(true, QString::fromLatin1(kDefaultFileName), QString());
        if (path.isEmpty())
            return;
        SaveDocument(path);
        return;
    }
    // Only the file name, not its folder, appears in the warning; Cancel is the default.
    const QString text = p.pick("改写警告!\r\n保存文件名:", "Overwrite Warning!\r\nSave File Name:") +
                         FileNameOfPath(p.CurrentFileName);
    const auto answer = ShowMessage(this, text, p.pick("警告", "Warning"), MsgIcon::Warning,
                                    QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer == QMessageBox::Ok)
        SaveDocument(p.CurrentFileName);
}

void MDIForm1::MnuFileSaveAs_Click()
{
    Program &p = program_;
    if (!AcceptPendingEntry()) {
        p.SaveAsCancelled = true;  // as a cancelled dialog: the exit that asked for it stops
        return;
    }
    // Starts in the last folder used, or in the program's folder before any.
    const QString initial = p.LastDirectory.isEmpty() ? QCoreApplication::applicationDirPath() : p.LastDirectory;
    // A document with a file offers that file, in its own folder.
    const QString path = runFileDialog(true, p.CurrentFileName, initial);
    if (path.isEmpty()) {
        p.SaveAsCancelled = true;
        return;
    }
    // SaveAsCancelled is false even when the write then fails; MDIForm_QueryUnload catches that
    // case through IsImageModified.
    p.SaveAsCancelled = false;
    // The folder is remembered only for a file that was written.
    if (SaveDocument(path))
        p.LastDirectory = QFileInfo(path).absolutePath();
}

bool MDIForm1::SaveDocument(const QString &path)
{
    Program &p = program_;
    // The old file is replaced only once the new one is completely written.
    // The size on disk is checked before the replacement: a write cut short
    // (a full disk, a file-size limit) can otherwise go unnoticed.
    const QByteArray bytes = EncodeDataFile(p.image);
    // QSaveFile writes to a temporary file, and only commit puts it in place of the old one.
    QSaveFile file(path);
    // The first failing step leaves ok false and skips the rest, so commit runs only after every
    // check has passed.
    bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() &&
              file.size() == bytes.size() && file.commit();
    if (!ok) {
        QString reason = file.errorString();
        // An empty, NoError or "Unknown error" message is replaced with a fixed sentence, so the
        // box always names a reason.
        if (file.error() == QFileDevice::NoError || reason.isEmpty() ||
            reason == QLatin1String("Unknown error"))
            reason = p.pick("文件未能完整写入。", "The file could not be written completely.");
        // Discards the temporary file; the old file at path is untouched.
        file.cancelWriting();
        ShowMessage(this, reason, QStringLiteral("VQ-731"), MsgIcon::Warning);
        return false;
    }
    // The stored path is made absolute before the caption is refreshed.
    p.CurrentFileName = QFileInfo(path).absoluteFilePath();
    p.HasFile = true;
    TakeImageSnapshot(p);
    refreshCaption();
    return true;
}

void MDIForm1::MnuProgramMemoryMap_Click()
{
    // With no dialog callback the command does nothing, not even close the editors.
    if (!onMemoryMapDialog)
        return;
    Program &p = program_;
    const uint8_t band = p.image.bandCode();
    const uint8_t model = p.image.modelCode();
    onMemoryMapDialog();
    CloseAllEditors();
    // The data and file name are kept only when both band and model codes are unchanged. Any
    // change reinitialises the image as a new unnamed document.
    if (p.image.bandCode() == band && p.image.modelCode() == model)
        return;
    InitAllFrameData(p);
    AdoptDocument(QString());
}

// ---------------------------------------------------------------------------
// Editor windows and the Window menu

bool &MDIForm1::openFlag(int windowIndex)
{
    // Returns a reference, so callers set the flag through it. kTreeWindow maps to
    // TreeViewFormOpen, and every other index to SlotOpen at that index.
    if (windowIndex == kTreeWindow)
        return program_.TreeViewFormOpen;
    return program_.SlotOpen[static_cast<size_t>(windowIndex)];
}

void MDIForm1::registerEditor(int windowIndex, EditorFactory factory)
{
    // Replacing a factory leaves any window already built from the old one in place; loadEditor
    // keeps returning it.
    factories_[static_cast<size_t>(windowIndex)] = std::move(factory);
    updateCommandAvailability();
}

bool MDIForm1::hasEditor(int windowIndex) const
{
    return bool(factories_[static_cast<size_t>(windowIndex)]);
}

ChannelForm *MDIForm1::channelForm() const
{
    // Null when slot 0 is not loaded or holds no ChannelForm.
    return qobject_cast<ChannelForm *>(editorWindow(0));
}

EditorWindow *MDIForm1::editorWindow(int windowIndex) const
{
    QMdiSubWindow *sub = subWindows_[static_cast<size_t>(windowIndex)];
    return sub ? qobject_cast<EditorWindow *>(sub->widget()) : nullptr;
}

QMdiSubWindow *MDIForm1::editorSubWindow(int windowIndex) const
{
    return subWindows_[static_cast<size_t>(windowIndex)];
}

EditorWindow *MDIForm1::loadEditor(int windowIndex)
{
    // An existing window is returned as it is, without being moved or resized.
    if (EditorWindow *existing = editorWindow(windowIndex))
        return existing;
    const EditorFactory &factory = factories_[static_cast<size_t>(windowIndex)];
    if (!factory)
        return nullptr;
    EditorWindow *window = factory(*this);
    // WA_DeleteOnClose makes a closed child destroy itself. destroyed then calls onEditorUnloaded,
    // which clears the pointer and flags.
    QMdiSubWindow *sub = mdiArea_->addSubWindow(window);
    sub->setObjectName(window->objectName() + QStringLiteral("Window"));
    sub->setWindowIcon(ProgramIcon());
    sub->setAttribute(Qt::WA_DeleteOnClose);
    subWindows_[static_cast<size_t>(windowIndex)] = sub;
    connect(sub, &QObject::destroyed, this, [this, windowIndex] { onEditorUnloaded(windowIndex); });
    // A fixed-border window gets title, system menu and Close only, with no minimise or maximise
    // buttons.
    if (window->fixedBorder())
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setCloseKeys(sub);
    const QSize design = window->designSizeTwips();
    // An empty design size keeps the size that the MDI area gave the child.
    if (!design.isEmpty()) {
        sub->resize(twipsSize(design.width(), design.height()));
        if (window->fixedBorder())
            sub->setFixedSize(sub->size());
    }
    sub->move(0, 0);
    sub->show();
    return window;
}

void MDIForm1::setCloseKeys(QMdiSubWindow *sub)
{
    // A child window closes with Ctrl+F4 on every platform: the Close item
    // of its system menu (the item the platform gives its Close keys) runs
    // the window's own close, which its fields may refuse. The platform's
    // other Close keys stay, except a key that a menu command of the main
    // window has (Ctrl+W, Program > Write), which stays the command's.
    QMenu *system = sub->systemMenu();
    if (!system)
        return;
    // Shortcuts of every item in every top-level menu.
    QList<QKeySequence> taken;
    for (QAction *top : menuBar()->actions())
        if (QMenu *menu = top->menu())
            for (QAction *a : menu->actions())
                taken += a->shortcuts();
    const QKeySequence closeKey(Qt::CTRL | Qt::Key_F4);
    const QList<QKeySequence> platformClose = QKeySequence::keyBindings(QKeySequence::Close);
    for (QAction *a : system->actions()) {
        QList<QKeySequence> keys = a->shortcuts();
        // Ctrl+F4 is added only to the item whose keys equal the platform's Close binding. For
        // example, a platform binding of Ctrl+W gives Ctrl+F4 plus Ctrl+W, and then Ctrl+W is
        // dropped because Program > Write holds it, leaving only Ctrl+F4.
        if (!platformClose.isEmpty() && keys == platformClose && !keys.contains(closeKey))
            keys.prepend(closeKey);
        keys.removeIf([&taken](const QKeySequence &k) { return taken.contains(k); });
        a->setShortcuts(keys);
    }
}

void MDIForm1::unloadEditor(int windowIndex)
{
    // The pointer is cleared before delete. onEditorUnloaded also runs from the destroyed signal
    // during delete, and the second call sets the same values.
    if (QMdiSubWindow *sub = subWindows_[static_cast<size_t>(windowIndex)]) {
        subWindows_[static_cast<size_t>(windowIndex)] = nullptr;
        delete sub;
        onEditorUnloaded(windowIndex);
    }
}

bool MDIForm1::AcceptPendingEntry()
{
    // Only the window with the focus has a field being typed into, but a
    // cell editor may stay open in a window that another one took the focus
    // from.
    QList<QPointer<EditorWindow>> windows;
    // The active window is tried first, then every other loaded editor once.
    if (QMdiSubWindow *active = mdiArea_->currentSubWindow())
        if (auto *window = qobject_cast<EditorWindow *>(active->widget()))
            windows << window;
    for (int i = 0; i < kManagedWindowCount; ++i)
        if (EditorWindow *window = editorWindow(i); window && !windows.contains(window))
            windows << window;
    // QPointer skips a window that an earlier call closed. The first refusal returns false, and
    // later windows are not asked.
    for (const QPointer<EditorWindow> &window : windows)
        if (window && !window->acceptPendingEntry())
            return false;
    return true;
}

void MDIForm1::onEditorUnloaded(int windowIndex)
{
    subWindows_[static_cast<size_t>(windowIndex)] = nullptr;
    // During exit only the pointer is cleared; the flags and menus are left as they are.
    if (exitConfirmed_)
        return;
    openFlag(windowIndex) = false;
    HideIdleWindowMenu();
    // Only indices 0-8 have a Window-menu entry to hide.
    if (windowIndex < 9 && MnuWindowSub[static_cast<size_t>(windowIndex)]->isVisible())
        MnuWindowSub[static_cast<size_t>(windowIndex)]->setVisible(false);
}

void MDIForm1::setWindowMenuVisible(bool visible)
{
    MnuWindow->menuAction()->setVisible(visible);
}

bool MDIForm1::windowMenuVisible() const
{
    return MnuWindow->menuAction()->isVisible();
}

void MDIForm1::captionChannelListEntry(int channel)
{
    MnuWindowSub[0]->setText(ChannelListCaption(program_.UseChinese, channel));
}

void MDIForm1::ShowChannelListEntryForChannel1()
{
    if (!windowMenuVisible())
        setWindowMenuVisible(true);
    // Only a hidden entry is reset, to channel 1 and unchecked; a visible entry keeps its channel
    // and caption.
    if (!MnuWindowSub[0]->isVisible()) {
        MnuWindowSub[0]->setVisible(true);
        program_.CurrentChannel = 1;
        captionChannelListEntry(1);
        MnuWindowSub[0]->setChecked(false);
    }
}

void MDIForm1::ShowEditorWindow(int slot)
{
    if (!windowMenuVisible())
        setWindowMenuVisible(true);
    // The open flag is set before loading, even if no factory exists and loadEditor then gives
    // null.
    openFlag(slot) = true;
    QAction *entry = MnuWindowSub[static_cast<size_t>(slot)];
    // The caption and check marks are set only when the entry first appears. For an entry already
    // listed, the activation signal from setActiveSubWindow below moves the mark.
    if (!entry->isVisible()) {
        entry->setVisible(true);
        if (slot == 0)
            captionChannelListEntry(program_.CurrentChannel);
        else
            entry->setText(program_.LoadLangString(kSlotCaptionId[slot]));
        entry->setChecked(true);
        for (int k = 0; k < 9; ++k)
            if (k != slot && MnuWindowSub[static_cast<size_t>(k)]->isVisible())
                MnuWindowSub[static_cast<size_t>(k)]->setChecked(false);
    }
    loadEditor(slot);
    if (QMdiSubWindow *sub = editorSubWindow(slot)) {
        sub->show();
        if (EditorWindow *w = editorWindow(slot))
            w->show();
        sub->raise();
        mdiArea_->setActiveSubWindow(sub);
    }
}

void MDIForm1::MarkActiveWindowSlot(int slot)
{
    MnuWindowSub[static_cast<size_t>(slot)]->setChecked(true);
    // Hidden entries keep whatever mark they had.
    for (int k = 0; k < 9; ++k)
        if (k != slot && MnuWindowSub[static_cast<size_t>(k)]->isVisible())
            MnuWindowSub[static_cast<size_t>(k)]->setChecked(false);
}

void MDIForm1::CloseEditorWindow(int windowIndex)
{
    // The entry is hidden and the flag cleared before unloading, so HideIdleWindowMenu already
    // counts this window as closed.
    if (windowIndex < 9 && MnuWindowSub[static_cast<size_t>(windowIndex)]->isVisible())
        MnuWindowSub[static_cast<size_t>(windowIndex)]->setVisible(false);
    openFlag(windowIndex) = false;
    HideIdleWindowMenu();
    unloadEditor(windowIndex);
}

void MDIForm1::HideIdleWindowMenu()
{
    // The Window menu hides only when none of slots 0-7, the tree and the channel-edit form is
    // open.
    for (int k = 0; k < 8; ++k)
        if (program_.SlotOpen[static_cast<size_t>(k)])
            return;
    if (!program_.TreeViewFormOpen && !program_.ChannelEditFormOpen())
        setWindowMenuVisible(false);
}

void MDIForm1::CloseAllEditors(bool showClosedChannelList)
{
    // Only windows whose flag is set are closed. A flag set without a window is cleared through
    // onEditorUnloaded.
    for (int index : kCloseAllOrder) {
        if (!openFlag(index))
            continue;
        if (editorSubWindow(index))
            unloadEditor(index);
        else
            onEditorUnloaded(index);  // a flag without a window: clear it all the same
    }
    if (QMdiSubWindow *list = editorSubWindow(0)) {
        // The list is shown again only if it is not counted as open; it is then restored from
        // maximised or minimised and placed at the top-left.
        if (showClosedChannelList && !program_.ChannelFormOpen())
            list->show();
        if (list->isMaximized() || list->isMinimized())
            list->showNormal();
        list->move(0, 0);
    }
}

void MDIForm1::MnuWindowSub_Click(int slot)
{
    // A window hidden by Close All is raised but not activated, so it stays hidden.
    MnuWindowSub[static_cast<size_t>(slot)]->setChecked(true);
    if (QMdiSubWindow *sub = editorSubWindow(slot)) {
        sub->raise();
        if (sub->isVisible())
            mdiArea_->setActiveSubWindow(sub);
    }
    for (int k = 0; k < 9; ++k)
        if (k != slot && MnuWindowSub[static_cast<size_t>(k)]->isVisible())
            MnuWindowSub[static_cast<size_t>(k)]->setChecked(false);
}

void MDIForm1::MnuWindowCloseAll_Click()
{
    // Windows are hidden, not closed, so their contents and open flags remain; only their entries
    // and the Window menu disappear.
    for (int k = 0; k < 9; ++k) {
        if (!program_.SlotOpen[static_cast<size_t>(k)])
            continue;
        if (QMdiSubWindow *sub = editorSubWindow(k))
            sub->hide();
        MnuWindowSub[static_cast<size_t>(k)]->setVisible(false);
    }
    if (program_.TreeViewFormOpen)
        if (QMdiSubWindow *tree = editorSubWindow(kTreeWindow))
            tree->hide();
    setWindowMenuVisible(false);
}

void MDIForm1::tileWindows(bool horizontally)
{
    // The visible, not minimised child windows, the active one first.
    QList<QMdiSubWindow *> windows;
    // StackingOrder lists the topmost window last. Prepending reverses the list, so the active
    // window gets the first rectangle.
    for (QMdiSubWindow *sub : mdiArea_->subWindowList(QMdiArea::StackingOrder))
        if (sub->isVisible() && !sub->isMinimized())
            windows.prepend(sub);
    const QList<QRect> rects = TileWindows(int(windows.size()), mdiArea_->viewport()->rect(), horizontally);
    for (int i = 0; i < windows.size(); ++i) {
        // A maximised window is restored first so that setGeometry takes effect.
        if (windows[i]->isMaximized())
            windows[i]->showNormal();
        windows[i]->setGeometry(rects[i]);
    }
}

void MDIForm1::arrangeIcons()
{
    QList<QMdiSubWindow *> icons;
    // Visible minimised windows in creation order. Their positions are computed from the first
    // icon's size.
    for (QMdiSubWindow *sub : mdiArea_->subWindowList(QMdiArea::CreationOrder))
        if (sub->isVisible() && sub->isMinimized())
            icons << sub;
    if (icons.isEmpty())
        return;
    const QList<QPoint> places =
        ArrangeIconPositions(int(icons.size()), mdiArea_->viewport()->size(), icons.first()->size());
    for (int i = 0; i < icons.size(); ++i)
        icons[i]->move(places[i]);
}

void MDIForm1::arrangeWindows(const std::function<void()> &arrange)
{
    // The tree takes no part in the arrangement and keeps its place.
    QMdiSubWindow *tree = program_.TreeViewFormOpen ? editorSubWindow(kTreeWindow) : nullptr;
    // Hidden during the arrangement, so tileWindows, which skips hidden windows, leaves it out; it
    // is then shown at its old place.
    if (tree)
        tree->hide();
    arrange();
    if (tree)
        tree->show();
}

}  // namespace vq
