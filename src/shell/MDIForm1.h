#pragma once
// The main window: the frame of every editor window, with the menu bar, the
// toolbar and the status bar. Its start() is the program's start-up and its
// close the program's end. It also holds the document commands (New, Open,
// Save, Save As, the memory map) and the management of the editor windows.

#include <array>
#include <functional>
#include <QMainWindow>
#include <QPointer>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class QToolBar;

namespace vq {

struct Program;
class ChannelForm;
class EditorWindow;

class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(Program &program, QWidget *parent = nullptr);
    ~MDIForm1() override;

    // Start-up: settings, language, default document, channel list.
    void start();

    Program &program() { return program_; }
    QMdiArea *mdiArea() const { return mdiArea_; }

    // --- Document commands ----------------------------------------------
    void NewDocument();
    void OpenDocument();
    void MnuFileSave_Click();
    void MnuFileSaveAs_Click();
    // Writes the data file to path; on success the path becomes the document's.
    bool SaveDocument(const QString &path);
    void MnuProgramMemoryMap_Click();
    // The image was just replaced: snapshot, channel list reload, document
    // name (no file for an empty path) and caption.
    void AdoptDocument(const QString &filePath);

    // --- Editor windows and the Window menu ------------------------------
    using EditorFactory = std::function<EditorWindow *(MDIForm1 &)>;
    // Makes the window of a slot (or kTreeWindow) available to the commands
    // that open it; its menu items are enabled from then on.
    void registerEditor(int windowIndex, EditorFactory factory);
    bool hasEditor(int windowIndex) const;

    void ShowEditorWindow(int slot);
    void MarkActiveWindowSlot(int slot);
    void CloseEditorWindow(int windowIndex);
    void HideIdleWindowMenu();
    // showClosedChannelList: show a closed channel list after the unloads
    // (the model change does so).
    void CloseAllEditors(bool showClosedChannelList = false);
    // The loaded window of a slot (or kTreeWindow), or null.
    EditorWindow *editorWindow(int windowIndex) const;
    QMdiSubWindow *editorSubWindow(int windowIndex) const;
    // Opens (creating when needed) the window without touching the menu.
    EditorWindow *loadEditor(int windowIndex);
    // Destroys a loaded window; its unload handling runs.
    void unloadEditor(int windowIndex);
    // Before a command takes the document out of the program (Write, Save,
    // Save As, Print): the entry being typed in an editor window is
    // accepted, the active window's first. False when a field refused its
    // entry: the command then does not run.
    bool AcceptPendingEntry();

    // Window-menu entry k.
    QAction *windowSlotAction(int slot) const { return MnuWindowSub[static_cast<size_t>(slot)]; }
    void setWindowMenuVisible(bool visible);
    bool windowMenuVisible() const;
    // Shows a hidden entry 0 unchecked for channel 1 (after a model change or
    // the end of a transfer); shows the Window menu first.
    void ShowChannelListEntryForChannel1();
    void captionChannelListEntry(int channel);

    // --- Texts, help ------------------------------------------------------
    void ApplyMainMenuLanguage();
    void ShowHelpTopic(QWidget *owner, const QString &topic);
    void refreshCaption();
    // The clock panels from a given local time.
    void showClock(const QDateTime &now);

    ChannelForm *channelForm() const;

    // --- Menu bar, toolbar, status bar (named as the rest of the program
    //     knows them) --------------------------------------------------------
    QMenu *MnuFile = nullptr;
    QAction *MnuFileNew = nullptr, *MnuFileOpen = nullptr, *MnuFileSave = nullptr,
            *MnuFileSaveAs = nullptr, *MnuFilePrint = nullptr, *MnuFilePreview = nullptr,
            *MnuFileExit = nullptr;
    QMenu *MnuModel = nullptr;
    QAction *MnuModelInformation = nullptr;
    QMenu *MnuEdit = nullptr;
    QAction *MnuEditChannelInformation = nullptr, *MnuEditOptionalFeatures = nullptr,
            *MnuEditKeyAssignment = nullptr, *MnuEditScanInformation = nullptr,
            *MnuEditDTMF = nullptr, *MnuEditQuorlink = nullptr, *MnuEditTestFrequency = nullptr,
            *MnuEditEmbeddedMessage = nullptr;
    QMenu *MnuProgram = nullptr;
    QAction *MnuProgramRead = nullptr, *MnuProgramWrite = nullptr, *MnuProgramTestMode = nullptr,
            *MnuProgramMemoryMap = nullptr;
    QMenu *MnuTool = nullptr;
    QAction *MnuToolRadioInformation = nullptr;
    QMenu *MnuSetup = nullptr;
    QAction *MnuSetupCommunicationPort = nullptr, *MnuSetupLanguageFileSetup = nullptr;
    QMenu *MnuView = nullptr;
    QAction *MnuViewTreeView = nullptr, *MnuViewToolbar = nullptr, *MnuViewStatusBar = nullptr;
    QMenu *MnuWindow = nullptr;
    QAction *MnuWindowCascade = nullptr, *MnuWindowHorizontally = nullptr,
            *MnuWindowVertically = nullptr, *MnuWindowArrangeIcon = nullptr,
            *MnuWindowCloseAll = nullptr;
    std::array<QAction *, 9> MnuWindowSub{};
    QMenu *MnuHelp = nullptr;
    QAction *MnuHelpTopics = nullptr, *MnuHelpAbout = nullptr;

    QToolBar *Toolbar1 = nullptr;
    // Toolbar items by 1-based index; separators are null buttons.
    std::array<QAction *, 13> ToolbarButton{};
    void Toolbar1_ButtonClick(int index);

    std::array<QLabel *, 4> StatusPanel{};  // panels 1 to 3
    QTimer *tmrStatusBar = nullptr;

    // Commands that other subsystems run; each stays disabled until its
    // window exists.
    std::function<void()> onProgramRead, onProgramWrite, onProgramTestMode, onRadioInformation,
        onCommunicationPort, onPrint, onModelInformation, onLanguageSetup;
    // Shows the memory-map dialog; returns when it has closed.
    std::function<void()> onMemoryMapDialog;
    // Enables the menu items and buttons whose command is now available.
    void updateCommandAvailability();

    // No menu of the toolbar and the menu bar: View > Toolbar is the one
    // switch of the toolbar.
    QMenu *createPopupMenu() override { return nullptr; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    // F1: the help page of the nearest help context id; false when none.
    bool showContextHelp(QWidget *target);
    void MDIForm_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    bool MDIForm_QueryUnload();
    void MDIForm_Unload();
    void onEditorUnloaded(int windowIndex);
    // The close keys of a child window: Ctrl+F4 on every platform, none that
    // a command of the main window has.
    void setCloseKeys(QMdiSubWindow *sub);
    void MnuWindowSub_Click(int slot);
    void MnuWindowCloseAll_Click();
    void arrangeWindows(const std::function<void()> &arrange);
    void tileWindows(bool horizontally);
    void arrangeIcons();
    void MnuHelpAbout_Click();
    void resetChannelListForNewDocument();
    // New and Open: the Window menu and entry 0 for channel 1, the grid's
    // current cell on channel 1.
    void showChannelOneAfterReplace();
    // The file dialog shared by Open, Save and Save As; empty on Cancel.
    QString runFileDialog(bool save, const QString &fileName, const QString &initialFolder);
    bool &openFlag(int windowIndex);

    Program &program_;
    QMdiArea *mdiArea_ = nullptr;
    std::array<EditorFactory, 10> factories_{};
    std::array<QPointer<QMdiSubWindow>, 10> subWindows_{};
    QString fileDialogFolder_;  // last initial folder given to the file dialog
    QPointer<QWidget> aboutForm_;
    bool exitConfirmed_ = false;
};

}  // namespace vq
