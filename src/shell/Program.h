#pragma once
// The program-wide state: the document, its snapshot, the flags that the
// editors keep for the write checks, the state of the serial sessions, the
// language, and the long-lived windows. Every window holds a reference to the
// one Program and meets the others only through it.

#include <array>
#include <functional>
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "channels/ChannelRecord.h"
#include "shell/RadioImage.h"

class QWidget;

namespace vq {

class MDIForm1;
class ChannelForm;
class ChannelEditForm;
enum class TuningDialog;  // the four tuning dialogs, defined with the tuning items

// The nine entries of the Window menu, one per editor window.
enum WindowSlot {
    SlotChannelList = 0,
    SlotOptionalFeatures = 1,
    SlotKeyAssignment = 2,
    SlotScanInformation = 3,
    SlotDTMF = 4,
    SlotQuorlink = 5,
    SlotTestFrequency = 6,
    SlotEmbeddedMessage = 7,
    SlotChannelEdit = 8,
    SlotCount = 9
};

constexpr const char *kDefaultFileName = "VQ-731.dat";
constexpr int kNothingSent = 55;

struct Program {
    // --- The document ---------------------------------------------------
    RadioImage image;
    RadioImage SavedImage;
    QString CurrentFileName = QString::fromLatin1(kDefaultFileName);
    bool HasFile = false;      // CurrentFileName names a file on disk
    QString LastDirectory;     // where Open and Save As start; run-long
    bool SaveAsCancelled = false;
    bool AppExiting = false;

    // --- Language and port ------------------------------------------------
    bool UseChinese = false;
    bool LanguageChanged = false;  // the last language dialog changed the language
    int ComPortNumber = 1;

    // --- Frequency entry limits (whole MHz) -------------------------------
    int FreqUpperLimitMHz = 550;
    int FreqLowerLimitMHz = 100;

    // --- Write-check flags kept by the editors ------------------------------
    bool PriorityChannelInvalid = false;
    bool QuorlinkOwnIDInvalid = false;
    bool PTTCodeCheckArmed = false;
    int PTTCodeMissing = 0;  // 0 none, 1 begin-of-TX code, 2 end-of-TX code, 3 both
    bool PriorityFixed = false;
    int PriorityChannelNo = 0;
    // Set by the scan editor while it is loaded: shows a channel number in
    // its priority-channel field (nothing for 0). The channel editor calls it
    // while ScanFormOpen when the user ticks or unticks its priority box.
    std::function<void(int channel)> showScanPriorityChannel;

    // --- Serial session state ---------------------------------------------
    int LinkStep = 0;
    int LinkLastSentStep = kNothingSent;
    int LinkCounter = 0;
    int LinkDirection = 0;  // 0 read, 1 write, 55 finished
    QByteArray LinkSendBuffer;
    bool SessionActive = false;  // a session owns a port; no other may start
    QByteArray RadioInfoBytes = QByteArray(34, '\0');  // the radio's information answer
    // The radio's test frequencies as the test-mode entry read them:
    // [0][n - 1] receive, [1][n - 1] transmit text of test channel n.
    std::array<std::array<QString, 16>, 2> TestFrequencyTable;
    int SquelchOpenTestValue = 0, SquelchTightTestValue = 0, RfHighPowerTestValue = 0,
        RfLowPowerTestValue = 0, MaxDeviationTestValue = 0, DqtBalanceTestValue = 0,
        QtFineDeviationTestValue = 0, DqtFineDeviationTestValue = 0, SensitivityTestValue = 0;

    // --- Test mode: shared by the test-mode window and the tuning dialogs ---
    bool TestLinkAborted = false;  // a link error was cancelled: close without the closing exchange
    bool NarrowMode = false;       // the last bandwidth command sent: false wide, true narrow
    // The radio's transmitter as far as the program knows, apart from what
    // the user wishes (PTTOn): it may be on from the moment an 08 0D leaves
    // until a switch-off is confirmed (testmode/Transmitter.h). One for the
    // whole test-mode run: the test-mode window hands it to each tuning
    // dialog and takes it back.
    bool TransmitterMayBeOn = false;
    int TransmitterOffAcks = 0;         // 08 0E frames answered 06 one after the other
    bool TransmitterOffAwaited = false; // an 08 0E has left and no answer to it has come
    int SelectedTuneItem = 1;      // the tuning item chosen, 1 to 15
    int SelectedTestChannel = 1;   // the test channel chosen, 1 to 16
    QWidget *testForm = nullptr;   // the test-mode window while it is open
    // Shows a tuning dialog modeless for SelectedTuneItem and NarrowMode;
    // installed by the tuning dialogs. The test-mode window calls it at a
    // hand-over, disabled and with its port closed; the dialog enables
    // testForm again once it has unloaded.
    std::function<void(TuningDialog dialog)> OpenTuningDialog;

    // --- Channel list position --------------------------------------------
    int CurrentChannel = 1;
    int CurrentColumn = 1;
    int SelectedChannel = 1;

    // --- Channel data -------------------------------------------------------
    // The 16 channel records as the decoder reads them (BuildChannelTable).
    ChannelTable channelTable{};
    // The tone lists of the channel list and the channel editor (BuildToneList).
    QStringList DecodeToneList;
    QStringList EncodeToneList;

    // --- Editor windows ---------------------------------------------------
    // Open flag per Window-menu slot (ChannelFormOpen, OptionalFormOpen, ...).
    std::array<bool, SlotCount> SlotOpen{};
    bool TreeViewFormOpen = false;
    bool &ChannelFormOpen() { return SlotOpen[SlotChannelList]; }
    bool &ChannelEditFormOpen() { return SlotOpen[SlotChannelEdit]; }

    // Long-lived windows (owned by the widget tree, not by Program).
    MDIForm1 *mainForm = nullptr;
    ChannelForm *channelForm = nullptr;
    ChannelEditForm *channelEditForm = nullptr;

    // --- Helpers ----------------------------------------------------------
    // The string of id (Chinese id 1001-1253) in the current language.
    QString LoadLangString(int id) const;
    // One of two literals by the current language.
    QString pick(const char *chinese, const char *english) const;
};

}  // namespace vq
