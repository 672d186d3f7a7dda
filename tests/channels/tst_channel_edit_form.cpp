// The channel editor offscreen, opened by the channel list's Channel Edit
// button inside the running main window: its layout in both languages, the
// channel shown by number and by the grid, the lists that depend on the
// decode tone, the optional signalling and the PTT ID type, and the bytes
// stored by real key presses and clicks.

#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolButton>

#include "channels/ChannelCodec.h"
#include "channels/ChannelEditForm.h"
#include "channels/ChannelListCaption.h"
#include "shell/Document.h"
#include "platform/HelpViewer.h"
#include "shell/HelpTopics.h"
#include "support/DialogAnswerer.h"
#include "ChannelSession.h"

using namespace vq;
using vqtest::DialogAnswerer;
using vqtest::kChannel2;
using vqtest::kChannel5;
using vqtest::putRecord;
using vqtest::recordHex;

namespace {

QStringList items(const QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

// A session with the editor opened from the channel list on a channel.
struct EditorSession : vqtest::Session {
    using Session::Session;

    ChannelEditForm *editor() const { return program.channelEditForm; }
    QMdiSubWindow *editorWindow() const { return form->editorSubWindow(SlotChannelEdit); }

    // Selects the channel's row in the grid and presses Channel Edit.
    ChannelEditForm *open(int channel)
    {
        goTo(channel == 1 ? 2 : 1, 1);  // a cell entry selects the channel
        goTo(channel, 1);
        QTest::mouseClick(list->cmdChannelEdit, Qt::LeftButton);
        QCoreApplication::processEvents();
        return editor();
    }

    // A click on a widget, and what follows it before the next key.
    void clickOn(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // Gives a field the focus as a click on it does.
    void focusOn(QWidget *field)
    {
        field->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }

    // Picks an item of a list with the keyboard, as the user does.
    void pick(QComboBox *list, int index)
    {
        focusOn(list);
        while (list->currentIndex() < index)
            key(Qt::Key_Down);
        while (list->currentIndex() > index)
            key(Qt::Key_Up);
    }

    uint8_t byte(int channel, int offset) const { return program.image.at(ChannelAddress(channel) + offset); }

    // Clicks into a text field and deletes its whole text.
    void emptyField(QLineEdit *field)
    {
        clickOn(field);
        field->selectAll();
        key(Qt::Key_Backspace);
    }

    // The nine cells of a channel's row in the channel list.
    QStringList row(int channel) const
    {
        QStringList texts;
        for (int k = 1; k <= 9; ++k)
            texts << cell(channel, k);
        return texts;
    }

    // The decode or encode tone bytes of a channel, as "9E 02".
    QString toneHex(int channel, bool decode) const
    {
        const int offset = decode ? rec::RxToneCode : rec::TxToneCode;
        return QString::fromLatin1(program.image.bytes(ChannelAddress(channel) + offset, 2).toHex(' ').toUpper());
    }
};

}  // namespace

class ChannelEditFormTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void layout_data();
    void layout();
    void showsChannel_data();
    void showsChannel();
    void signalLists_data();
    void signalLists();
    void signallingPicksRebuildLists();
    void picksStoredAtOnce_data();
    void picksStoredAtOnce();
    void ticksStoredAtOnce_data();
    void ticksStoredAtOnce();
    void newChannel();
    void untouchedEmptyChannelUnchanged();
    void damagedFrequencyKept();
    void emptiedRxErasesChannel_data();
    void emptiedRxErasesChannel();
    void emptiedRxRetyped();
    void emptiedTx();
    void toneKeys_data();
    void toneKeys();
    void toneListOpenedIsNotLeft_data();
    void toneListOpenedIsNotLeft();
    void outOfRange_data();
    void outOfRange();
    void channelNumber_data();
    void channelNumber();
    void channelChangeKeepsEncodeTone_data();
    void channelChangeKeepsEncodeTone();
    void upDownWithReceiveFocus_data();
    void upDownWithReceiveFocus();
    void followsGrid();
    void closeStoresAndHides_data();
    void closeStoresAndHides();
    void listCloseUnloadsEditor();
    void closeBoxUnloads();
    void help_data();
    void help();
    void replacedDocumentGetsNothing();
    void priorityBox();
    void pttIdFocusWritesNothing_data();
    void pttIdFocusWritesNothing();
    void pttIdTypeChange();
    void noContextMenu();
};

void ChannelEditFormTest::layout_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QStringList>("captions");  // window, labels, boxes, buttons
    QTest::newRow("en") << false
                        << QStringList{" Channel Edit", "Channel", "Receive Frequency", "Transmit Frequency",
                                       "QT/DQT Decode", "QT/DQT Encode", "Option Signalling", "SP Unmute",
                                       "TX Power", "Wide/Narrow", "Busy Channel Lockout", "PTT ID",
                                       "Autodial Memory", "Beat Shift", "Scan Add", "Priority Channel",
                                       "Compander", "&Close", "&Help"};
    QTest::newRow("zh") << true
                        << QStringList{" 信道编辑", "信道", "接收频率", "发射频率", "QT/DQT解码", "QT/DQT编码",
                                       "可选信令", "SP不发音", "发射功率", "宽带/窄带", "繁忙信道锁定", "PTT ID",
                                       "自动拨号存储器", "拍频偏移", "扫描添加", "优先信道", "压扩器",
                                       "关闭(&C)", "帮助(&H)"};
}

void ChannelEditFormTest::layout()
{
    QFETCH(bool, chinese);
    QFETCH(QStringList, captions);
    EditorSession s(chinese);
    s.loadSample();
    ChannelEditForm *e = s.open(2);
    QVERIFY(e);
    const QStringList shown{e->windowTitle(),          e->LabChannel->text(),  e->LabRxFreq->text(),
                            e->LabTxFreq->text(),      e->LabQTdec->text(),    e->LabQTenc->text(),
                            e->LabOptional->text(),    e->LabSPmute->text(),   e->LabTxPower->text(),
                            e->LabWN->text(),          e->LabBusyLock->text(), e->LabPTTID->text(),
                            e->LabAutoDial->text(),    e->ChkShift->text(),    e->ChkScanAdd->text(),
                            e->ChkPriorityChannel->text(), e->ChkYaKuo->text(), e->CmdOK->text(),
                            e->cmdHelp->text()};
    QCOMPARE(shown, captions);
    QCOMPARE(e->helpTopic(), QStringLiteral("chedit"));
    QVERIFY(QFile::exists(HelpResourcePath(chinese, e->helpTopic())));

    // Design size at the top left corner; no scroll bar at that size.
    QMdiSubWindow *sub = s.editorWindow();
    QCOMPARE(sub->pos(), QPoint(0, 0));
    QCOMPARE(sub->size(), QSize(438, 376));
    QVERIFY(!e->Scroller->VScroll1->isVisible());
    QVERIFY(!e->Scroller->HScroll1->isVisible());
    for (QWidget *w : e->Picture1->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(e->rect().contains(w->geometry()), qPrintable(w->objectName()));

    // Slot 8 shown, captioned and checked alone.
    QAction *entry = s.form->MnuWindowSub[SlotChannelEdit];
    QVERIFY(entry->isVisible());
    QCOMPARE(entry->text(), captions[0]);
    QVERIFY(entry->isChecked());
    QVERIFY(!s.form->MnuWindowSub[0]->isChecked());
    QVERIFY(s.program.ChannelEditFormOpen());

    // The lists of the load.
    QCOMPARE(e->ComDecode->count(), 205);
    QCOMPARE(items(e->ComDecode), s.program.EncodeToneList);
    QCOMPARE(items(e->ComEncode), s.program.EncodeToneList);
    QCOMPARE(items(e->ComTxPower), chinese ? QStringList({"高", "低"}) : QStringList({"High", "Low"}));
    QCOMPARE(items(e->ComWideNarrow), chinese ? QStringList({"窄带", "宽带"}) : QStringList({"Narrow", "Wide"}));
    QCOMPARE(items(e->ComSelSignal),
             chinese ? QStringList({"无", "DTMF", "Quorlink"}) : QStringList({"None", "DTMF", "Quorlink"}));
    QCOMPARE(items(e->ComAutoDial), QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
    QCOMPARE(items(e->ComPTTID), chinese ? QStringList({"关", "开"}) : QStringList({"Off", "On"}));

    if (!qEnvironmentVariableIsEmpty("VQ_SHOTS")) {
        const QString shots = qEnvironmentVariable("VQ_SHOTS");
        s.form->grab().save(QStringLiteral("%1/channel_edit_%2.png").arg(shots, chinese ? "zh" : "en"));
        e->grab().save(QStringLiteral("%1/channel_edit_only_%2.png").arg(shots, chinese ? "zh" : "en"));
        s.goTo(1, 1);
        e->grab().save(QStringLiteral("%1/channel_edit_empty_%2.png").arg(shots, chinese ? "zh" : "en"));
        sub->resize(300, 250);
        s.form->mdiArea()->setActiveSubWindow(sub);
        QCoreApplication::processEvents();
        s.form->grab().save(QStringLiteral("%1/channel_edit_small_%2.png").arg(shots, chinese ? "zh" : "en"));
    }
}

// ---------------------------------------------------------------------------

void ChannelEditFormTest::showsChannel_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QStringList>("texts");  // RX, TX, decode, encode, signalling, SP, power, W/N, busy, PTT ID, autodial
    QTest::addColumn<QString>("ticks");      // beat shift, scan add, priority, compander
    QTest::addColumn<bool>("encodeEnabled");
    QTest::newRow("programmed") << 2
        << QStringList{"145.12500", "145.12500", "67.0", "D023N", "DTMF", "QT/DQT + Opt.Sig.", "Low", "Narrow",
                       "Option Signalling", "On", "4"}
        << "1101" << true;
    QTest::newRow("programmed without TX") << 5
        << QStringList{"146.00000", "", "None", "None", "None", "Carrier", "Low", "Narrow", "Off", "Off", "1"}
        << "0000" << false;
    QTest::newRow("empty") << 1 << QStringList{"", "", "", "", "", "", "", "", "", "", ""} << "0000" << false;
}

void ChannelEditFormTest::showsChannel()
{
    QFETCH(int, channel);
    QFETCH(QStringList, texts);
    QFETCH(QString, ticks);
    QFETCH(bool, encodeEnabled);
    EditorSession s;
    s.loadSample();
    const RadioImage before = s.program.image;
    ChannelEditForm *e = s.open(channel);
    QCOMPARE(e->txtChannel->text(), QString::number(channel));
    QCOMPARE(e->UpDown1->value(), channel);
    const QList<QComboBox *> lists{e->ComDecode, e->ComEncode, e->ComSelSignal, e->ComSPMute, e->ComTxPower,
                                   e->ComWideNarrow, e->ComBusyLock, e->ComPTTID, e->ComAutoDial};
    QStringList shown{e->txtRxFreq->text(), e->txtTxFreq->text()};
    for (QComboBox *l : lists)
        shown << l->currentText();
    QCOMPARE(shown, texts);
    QString ticked;
    for (QCheckBox *b : {e->ChkShift, e->ChkScanAdd, e->ChkPriorityChannel, e->ChkYaKuo})
        ticked += b->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(ticked, ticks);

    // What can be used: an empty channel offers its number, its receive
    // frequency, Close and Help alone.
    const bool programmed = channel != 1;
    for (QWidget *w : {static_cast<QWidget *>(e->txtChannel), static_cast<QWidget *>(e->UpDown1),
                       static_cast<QWidget *>(e->txtRxFreq), static_cast<QWidget *>(e->CmdOK),
                       static_cast<QWidget *>(e->cmdHelp)})
        QVERIFY(w->isEnabled());
    for (QComboBox *l : lists)
        QCOMPARE(l->isEnabled(), l == e->ComEncode ? encodeEnabled : programmed);
    QCOMPARE(e->txtTxFreq->isEnabled(), programmed);
    for (QCheckBox *b : {e->ChkShift, e->ChkScanAdd, e->ChkYaKuo})
        QCOMPARE(b->isEnabled(), programmed);
    QVERIFY(!e->ChkPriorityChannel->isEnabled());  // the scan priority is not Fixed
    // Showing a channel changes nothing of the document.
    QVERIFY(s.program.image == before);
    QCOMPARE(s.list->windowTitle(), ChannelListCaption(false, channel));
}

void ChannelEditFormTest::signalLists_data()
{
    QTest::addColumn<QString>("decodeTone");  // record bytes 8-9
    QTest::addColumn<int>("flags");           // record byte 12
    QTest::addColumn<QStringList>("sp");
    QTest::addColumn<QStringList>("busy");
    QTest::addColumn<int>("spIndex");
    QTest::addColumn<int>("busyIndex");
    QTest::addColumn<int>("stored");  // byte 12 once the user has left both lists
    QTest::addColumn<bool>("chinese");
    // How the channel comes to be shown: "" opened on its record; "decode
    // none": its decode tone set to None in the grid while the editor shows
    // it; "created": typed into the grid (150 MHz) before the editor opens.
    QTest::addColumn<QString>("grid");
    const QStringList carrierOnly{"Carrier"};
    const QStringList carrierOpt{"Carrier", "Carrier + Opt.Sig.", "Carrier or Opt.Sig."};
    const QStringList toneOnly{"QT/DQT"};
    const QStringList toneOpt{"QT/DQT", "QT/DQT + Opt.Sig.", "QT/DQT or Opt.Sig."};
    const QStringList busy2{"Off", "Carrier"};
    const QStringList busyOpt{"Off", "Carrier", "Option Signalling"};
    const QStringList busyTone{"Off", "Carrier", "QT/DQT"};
    const QStringList busy4{"Off", "Carrier", "QT/DQT", "Option Signalling"};
    QTest::newRow("no tone, no signalling") << "FFFF" << 0x00 << carrierOnly << busy2 << 0 << 0 << 0x00 << false << "";
    QTest::newRow("no tone, no signalling, busy 10 falls back") << "FFFF" << 0x10 << carrierOnly << busy2 << 0 << 0
                                                                << 0x00 << false << "";
    QTest::newRow("no tone, DTMF") << "FFFF" << 0x52 << carrierOpt << busyOpt << 2 << 2 << 0x52 << false << "";
    QTest::newRow("no tone, DTMF, busy 11 falls back") << "FFFF" << 0x1A << carrierOpt << busyOpt << 0 << 0 << 0x02
                                                       << false << "";
    QTest::newRow("tone, no signalling, busy 11 falls back") << "9E02" << 0x18 << toneOnly << busyTone << 0 << 0
                                                             << 0x00 << false << "";
    QTest::newRow("tone, DTMF, SP 11 shows none") << "9E02" << 0x7A << toneOpt << busy4 << -1 << 3 << 0x7A << false << "";
    QTest::newRow("tone, Quorlink") << "1328" << 0x2C << toneOpt << busy4 << 1 << 1 << 0x2C << false << "";
    QTest::newRow("zh: no tone, no signalling") << "FFFF" << 0x00 << QStringList{"载波"} << QStringList{"关", "载波"}
                                                << 0 << 0 << 0x00 << true << "";
    QTest::newRow("zh: no tone, DTMF") << "FFFF" << 0x52 << QStringList{"载波", "载波+可选信令", "载波或可选信令"}
                                       << QStringList{"关", "载波", "可选信令"} << 2 << 2 << 0x52 << true << "";
    QTest::newRow("zh: tone, no signalling") << "9E02" << 0x08 << QStringList{"QT/DQT"}
                                             << QStringList{"关", "载波", "QT/DQT"} << 0 << 1 << 0x08 << true << "";
    QTest::newRow("zh: tone, Quorlink") << "1328" << 0x2C
                                        << QStringList{"QT/DQT", "QT/DQT+可选信令", "QT/DQT或可选信令"}
                                        << QStringList{"关", "载波", "QT/DQT", "可选信令"} << 1 << 1 << 0x2C << true << "";
    // Showing a channel stores nothing, also when the channel list makes the
    // editor show it again: busy lockout QT/DQT stays 10 when the decode tone
    // becomes None in the grid, as with the editor closed.
    QTest::newRow("decode tone set to None in the grid") << "9E02" << 0x10 << carrierOnly << busy2 << 0 << 0 << 0x00
                                                         << false << "decode none";
    QTest::newRow("created in the grid") << "" << 0 << carrierOnly << busy2 << -1 << 0 << 0xE0 << false << "created";
}

void ChannelEditFormTest::signalLists()
{
    QFETCH(QString, decodeTone);
    QFETCH(int, flags);
    QFETCH(QStringList, sp);
    QFETCH(QStringList, busy);
    QFETCH(int, spIndex);
    QFETCH(int, busyIndex);
    QFETCH(int, stored);
    QFETCH(bool, chinese);
    QFETCH(QString, grid);
    EditorSession s(chinese);
    if (grid != QLatin1String("created")) {
        putRecord(s.program.image, 7, "00006014FFFFFFFFFFFFFFFF008FB0F8");
        s.program.image.setBytes(ChannelAddress(7) + rec::RxToneCode, QByteArray::fromHex(decodeTone.toLatin1()));
        s.program.image[ChannelAddress(7) + rec::SignalFlags] = uint8_t(flags);
    }
    s.list->LoadChannelGrid();
    if (grid == QLatin1String("created")) {
        s.goTo(7, 1);
        s.type(QStringLiteral("150"));
        s.key(Qt::Key_Return);
        flags = s.byte(7, rec::SignalFlags);
    }
    ChannelEditForm *e = s.open(7);
    if (grid == QLatin1String("decode none")) {
        s.goTo(7, 3);
        s.key(Qt::Key_Return);
        s.key(Qt::Key_Up);  // 67.0 to None
        s.key(Qt::Key_Return);
        QCOMPARE(s.cell(7, 3), QStringLiteral("None"));
        QCOMPARE(e->ComDecode->currentText(), QStringLiteral("None"));
    }
    // Showing changed nothing.
    QCOMPARE(int(s.byte(7, rec::SignalFlags)), flags);
    QCOMPARE(items(e->ComSPMute), sp);
    QCOMPARE(items(e->ComBusyLock), busy);
    QCOMPARE(e->ComSPMute->currentIndex(), spIndex);
    QCOMPARE(e->ComBusyLock->currentIndex(), busyIndex);
    // Leaving the two lists stores what they show.
    s.focusOn(e->ComSPMute);
    s.key(Qt::Key_Tab);
    s.key(Qt::Key_Tab);
    QCOMPARE(int(s.byte(7, rec::SignalFlags)), stored);
}

void ChannelEditFormTest::signallingPicksRebuildLists()
{
    EditorSession s;
    s.loadSample();
    ChannelEditForm *e = s.open(5);  // no tone, no signalling
    s.pick(e->ComSelSignal, 1);      // DTMF
    QCOMPARE(items(e->ComSPMute), QStringList({"Carrier", "Carrier + Opt.Sig.", "Carrier or Opt.Sig."}));
    QCOMPARE(items(e->ComBusyLock), QStringList({"Off", "Carrier", "Option Signalling"}));
    s.pick(e->ComBusyLock, 2);
    QCOMPARE(int(s.byte(5, rec::SignalFlags)), 0x12);
    // A decode tone typed and accepted: four busy items, the option at 3.
    // A typed tone is no pick, also when it is an item of the list.
    s.focusOn(e->ComDecode);
    s.type(QStringLiteral("67"));
    s.key(Qt::Key_Tab);
    QCOMPARE(e->ComDecode->currentText(), QStringLiteral("67.0"));
    QCOMPARE(items(e->ComBusyLock), QStringList({"Off", "Carrier", "Option Signalling"}));
    QCOMPARE(int(s.byte(5, rec::SignalFlags)), 0x12);
    s.focusOn(e->ComSelSignal);  // the lists follow the tone at the next pick
    s.pick(e->ComSelSignal, 2);
    QCOMPARE(items(e->ComBusyLock), QStringList({"Off", "Carrier", "QT/DQT", "Option Signalling"}));
    QCOMPARE(e->ComBusyLock->currentIndex(), 2);
    s.pick(e->ComSPMute, 2);
    QCOMPARE(int(s.byte(5, rec::SignalFlags)), 0x54);
    // No optional signalling with a decode tone clears SP unmute.
    s.pick(e->ComSelSignal, 0);
    QCOMPARE(items(e->ComSPMute), QStringList({"QT/DQT"}));
    QCOMPARE(items(e->ComBusyLock), QStringList({"Off", "Carrier", "QT/DQT"}));
    QCOMPARE(int(s.byte(5, rec::SignalFlags)), 0x10);
    QCOMPARE(s.cell(5, 8), QStringLiteral("None"));
}

void ChannelEditFormTest::picksStoredAtOnce_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("column");  // grid column that shows it, 0 none
    QTest::addColumn<QString>("cell");
    QTest::newRow("TX power High") << "ComTxPower" << 0 << int(rec::RfFlags) << 0xEF << 5 << "High";
    QTest::newRow("bandwidth Wide") << "ComWideNarrow" << 1 << int(rec::RfFlags) << 0xDF << 6 << "Wide";
    QTest::newRow("signalling Quorlink") << "ComSelSignal" << 2 << int(rec::SignalFlags) << 0x3D << 8 << "Quorlink";
    QTest::newRow("PTT ID Off") << "ComPTTID" << 0 << int(rec::PTTIDCode) << 0xB0 << 9 << "Off";
    QTest::newRow("decode tone by the arrow key") << "ComDecode" << 2 << int(rec::RxToneCode) << 0xCF << 3 << "71.9";
    QTest::newRow("SP unmute") << "ComSPMute" << 2 << int(rec::SignalFlags) << 0x5B << 0 << "";
    QTest::newRow("busy lockout") << "ComBusyLock" << 1 << int(rec::SignalFlags) << 0x2B << 0 << "";
    QTest::newRow("autodial 8") << "ComAutoDial" << 7 << int(rec::AutodialSlot) << 0xFF << 0 << "";
    QTest::newRow("autodial 1") << "ComAutoDial" << 0 << int(rec::AutodialSlot) << 0xF8 << 0 << "";
}

void ChannelEditFormTest::picksStoredAtOnce()
{
    QFETCH(QString, list);
    QFETCH(int, index);
    QFETCH(int, offset);
    QFETCH(int, byte);
    QFETCH(int, column);
    QFETCH(QString, cell);
    EditorSession s;
    s.loadSample();
    ChannelEditForm *e = s.open(2);
    auto *combo = e->findChild<QComboBox *>(list);
    QVERIFY(combo);
    s.pick(combo, index);
    const QString picked = combo->currentText();
    // In the record at once, with the focus still on the list.
    QCOMPARE(s.focus(), static_cast<QWidget *>(combo));
    QCOMPARE(int(s.byte(2, offset)), byte);
    if (column)
        QCOMPARE(s.cell(2, column), cell);
    // Moving to another channel and back keeps it.
    QTest::mouseClick(e->UpDown1->upButton(), Qt::LeftButton);
    QCOMPARE(e->channel(), 3);
    QTest::mouseClick(e->UpDown1->downButton(), Qt::LeftButton);
    QCOMPARE(e->channel(), 2);
    QCOMPARE(combo->currentText(), picked);
    QCOMPARE(int(s.byte(2, offset)), byte);
}

void ChannelEditFormTest::ticksStoredAtOnce_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("compander off") << "ChkYaKuo" << 2 << ChannelAddress(2) + rec::SignalFlags << 0x3B << 0x3A;
    QTest::newRow("beat shift off") << "ChkShift" << 2 << ChannelAddress(2) + rec::RfFlags << 0xCF << 0x8F;
    QTest::newRow("compander on") << "ChkYaKuo" << 12 << ChannelAddress(12) + rec::SignalFlags << 0x00 << 0x01;
    QTest::newRow("scan add on channel 12") << "ChkScanAdd" << 12 << int(addr::ScanAddBits) + 1 << 0x00 << 0x08;
    QTest::newRow("scan add off on channel 2") << "ChkScanAdd" << 2 << int(addr::ScanAddBits) << 0x02 << 0x00;
}

void ChannelEditFormTest::ticksStoredAtOnce()
{
    QFETCH(QString, box);
    QFETCH(int, channel);
    QFETCH(int, address);
    QFETCH(int, before);
    QFETCH(int, after);
    EditorSession s;
    putRecord(s.program.image, 12, kChannel5);
    s.program.image[addr::ScanAddBits + 1] = 0x00;
    s.loadSample();
    ChannelEditForm *e = s.open(channel);
    auto *check = e->findChild<QCheckBox *>(box);
    QCOMPARE(int(s.program.image[address]), before);
    QTest::mouseClick(check, Qt::LeftButton);
    QCOMPARE(int(s.program.image[address]), after);
    if (box == QLatin1String("ChkScanAdd"))
        QCOMPARE(s.cell(channel, 7), QString::fromLatin1(after ? "Yes" : "No"));
}

void ChannelEditFormTest::newChannel()
{
    EditorSession s;
    s.loadSample();
    ChannelEditForm *e = s.open(3);
    const RadioImage before = s.program.image;
    s.clickOn(e->txtRxFreq);
    QVERIFY(e->NewChannelEntry);
    s.type(QStringLiteral("145.125"));
    s.key(Qt::Key_Tab);
    QVERIFY(!e->NewChannelEntry);
    QCOMPARE(e->txtRxFreq->text(), QStringLiteral("145.12500"));
    QCOMPARE(recordHex(s.program, 3), QStringLiteral("00 25 51 14 FF FF FF FF FF FF FF FF 80 BF B0 F8"));
    QCOMPARE(int(s.program.image[addr::ScanAddBits]), 0x06);
    QCOMPARE(s.row(3), QStringList({"145.12500", "", "None", "None", "High", "Wide", "Yes", "None", "Off"}));
    QCOMPARE(s.list->LabBlankChannel->text(), QStringLiteral("208"));
    // Encode stays None and disabled without a transmit frequency.
    QVERIFY(!e->ComEncode->isEnabled());
    QCOMPARE(e->ComEncode->currentText(), QStringLiteral("None"));
    QVERIFY(e->ComSelSignal->isEnabled());
    QVERIFY(e->ChkScanAdd->isChecked());
    for (int a = 0; a < kImageSize; ++a)
        if ((a < ChannelAddress(3) || a >= ChannelAddress(3) + 16) && a != addr::ScanAddBits)
            QCOMPARE(s.program.image[a], before[a]);
    // A transmit frequency enables the encode tone.
    QCOMPARE(s.focus(), static_cast<QWidget *>(e->txtTxFreq));
    s.type(QStringLiteral("146"));
    QVERIFY(e->ComEncode->isEnabled());
    s.key(Qt::Key_Return);
    QCOMPARE(recordHex(s.program, 3).left(23), QStringLiteral("00 25 51 14 00 00 60 14"));
}

void ChannelEditFormTest::untouchedEmptyChannelUnchanged()
{
    EditorSession s;
    s.loadSample();
    putRecord(s.program.image, 4, "00000000FFFFFFFFFFFFFFFF3BCFB1FB");  // reads as empty
    s.program.image[addr::ScanAddBits] = 0x0A;
    s.list->LoadChannelGrid();
    const RadioImage before = s.program.image;
    ChannelEditForm *e = s.open(2);  // compander, beat shift and scan add ticked
    QTest::mouseClick(e->UpDown1->upButton(), Qt::LeftButton);
    QCOMPARE(e->channel(), 3);
    s.clickOn(e->txtRxFreq);
    s.key(Qt::Key_Tab);  // in and out of the empty RX field
    s.clickOn(e->txtChannel);
    s.key(Qt::Key_Up);
    QCOMPARE(e->channel(), 4);
    s.clickOn(e->txtRxFreq);
    s.key(Qt::Key_Return);  // does nothing in an empty field
    QCOMPARE(s.focus(), static_cast<QWidget *>(e->txtRxFreq));
    QTest::mouseClick(e->CmdOK, Qt::LeftButton);
    QVERIFY(s.program.image == before);
    QCOMPARE(s.row(4), QStringList(9));
}

void ChannelEditFormTest::damagedFrequencyKept()
{
    EditorSession s;
    s.loadSample();
    // RX "14?.12500" and TX "145.1250?": digits the bytes do not hold.
    putRecord(s.program.image, 3, "0025A1140A2551149E0213283BCFB1FB");
    s.list->LoadChannelGrid();
    const RadioImage before = s.program.image;
    ChannelEditForm *e = s.open(3);
    QCOMPARE(e->txtRxFreq->text(), QStringLiteral("14?.12500"));
    QCOMPARE(e->txtTxFreq->text(), QStringLiteral("145.1250?"));
    vqtest::DialogAnswerer answers;  // nothing may be asked (a warning would be answered)
    answers.message(QMessageBox::Ok).message(QMessageBox::Ok);
    s.clickOn(e->txtRxFreq);
    s.key(Qt::Key_Tab);
    s.key(Qt::Key_Tab);
    QTest::mouseClick(e->CmdOK, Qt::LeftButton);
    QVERIFY(answers.seen.isEmpty());
    QVERIFY(s.program.image == before);
}

void ChannelEditFormTest::emptiedRxErasesChannel_data()
{
    QTest::addColumn<bool>("byClose");
    QTest::newRow("leaving the field") << false;
    QTest::newRow("Close") << true;
}

void ChannelEditFormTest::emptiedRxErasesChannel()
{
    QFETCH(bool, byClose);
    EditorSession s;
    s.loadSample();
    ChannelEditForm *e = s.open(2);
    s.emptyField(e->txtRxFreq);
    // The editor is blank at once.
    QVERIFY(!e->txtTxFreq->isEnabled());
    QCOMPARE(e->ComDecode->currentText(), QString());
    QVERIFY(!e->ChkYaKuo->isChecked());
    if (byClose)
        QTest::mouseClick(e->CmdOK, Qt::LeftButton);
    else
        s.key(Qt::Key_Tab);
    QCOMPARE(recordHex(s.program, 2), QStringLiteral("FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF"));
    QCOMPARE(int(s.program.image[addr::ScanAddBits]), 0x00);
    QCOMPARE(s.row(2), QStringList(9));
    QCOMPARE(s.list->LabBlankChannel->text(), QStringLiteral("240"));
    QCOMPARE(s.editorWindow()->isVisible(), !byClose);
}

void ChannelEditFormTest::emptiedRxRetyped()
{
    // The fields are blank once the frequency is deleted: typed again before
    // the field is left, it creates the channel afresh, as the grid and the
    // record then agree.
    EditorSession s;
    s.loadSample();
    ChannelEditForm *e = s.open(2);
    s.emptyField(e->txtRxFreq);
    s.type(QStringLiteral("145.125"));
    s.key(Qt::Key_Tab);
    QCOMPARE(recordHex(s.program, 2), QStringLiteral("00 25 51 14 FF FF FF FF FF FF FF FF 00 BF B0 F8"));
    QCOMPARE(int(s.program.image[addr::ScanAddBits]), 0x02);
    QCOMPARE(s.row(2), QStringList({"145.12500", "", "None", "None", "High", "Wide", "Yes", "None", "Off"}));
    QCOMPARE(e->ComSelSignal->currentText(), QStringLiteral("None"));
    QCOMPARE(e->ComSPMute->currentText(), QStringLiteral("Carrier"));
    QCOMPARE(e->ComBusyLock->currentText(), QStringLiteral("Off"));
    QVERIFY(e->ChkScanAdd->isChecked());
}

void ChannelEditFormTest::emptiedTx()
{
    EditorSession s;
    s.loadSample();
    ChannelEditForm *e = s.open(2);
    s.emptyField(e->txtTxFreq);
    QVERIFY(!e->ComEncode->isEnabled());
    QCOMPARE(e->ComEncode->currentText(), QStringLiteral("None"));
    s.key(Qt::Key_Tab);
    QCOMPARE(recordHex(s.program, 2), QStringLiteral("00 25 51 14 FF FF FF FF 9E 02 FF FF 3B CF B1 FB"));
    QCOMPARE(s.cell(2, 2), QString());
    QCOMPARE(s.cell(2, 4), QStringLiteral("None"));
    s.clickOn(e->txtTxFreq);
    s.type(QStringLiteral("1"));
    QVERIFY(e->ComEncode->isEnabled());
}

void ChannelEditFormTest::toneKeys_data()
{
    QTest::addColumn<bool>("decode");
    QTest::addColumn<QString>("how");    // "typed" over the whole text, then Tab; or an arrow "key"
    QTest::addColumn<QString>("input");  // the text typed, or Up or Down
    QTest::addColumn<QString>("tone");
    QTest::addColumn<QString>("bytes");
    QTest::newRow("8") << true << "typed" << "8" << "67.0" << "9E 02";
    QTest::newRow("300") << true << "typed" << "300" << "254.1" << "ED 09";
    QTest::newRow("254.15") << false << "typed" << "254.15" << "254.1" << "ED 09";
    QTest::newRow("100.37") << true << "typed" << "100.37" << "100.3" << "EB 03";
    QTest::newRow("lone d") << false << "typed" << "d" << "D000N" << "00 28";
    QTest::newRow("D23") << true << "typed" << "D23" << "D230N" << "98 28";
    QTest::newRow("D9") << true << "typed" << "D9" << "D700N" << "C0 29";
    QTest::newRow("D0234 keeps five") << true << "typed" << "D0234" << "D023N" << "13 28";
    QTest::newRow("d023i") << false << "typed" << "d023i" << "D023I" << "13 A8";
    QTest::newRow("letters dropped") << true << "typed" << "x7a1" << "71.0" << "C6 02";
    QTest::newRow("emptied") << true << "typed" << "" << "None" << "FF FF";
    // Channel 2 shows decode 67.0 and encode D023N: the keys step on from
    // the tone shown, and the step is a pick, stored at once.
    QTest::newRow("decode Down") << true << "key" << "Down" << "71.9" << "CF 02";
    QTest::newRow("decode Up") << true << "key" << "Up" << "None" << "FF FF";
    QTest::newRow("encode Down") << false << "key" << "Down" << "D025N" << "15 28";
    QTest::newRow("encode Up") << false << "key" << "Up" << "250.3" << "C7 09";
}

void ChannelEditFormTest::toneKeys()
{
    QFETCH(bool, decode);
    QFETCH(QString, how);
    QFETCH(QString, input);
    QFETCH(QString, tone);
    QFETCH(QString, bytes);
    EditorSession s;
    s.loadSample();
    ChannelEditForm *e = s.open(2);
    QComboBox *field = decode ? e->ComDecode : e->ComEncode;
    s.focusOn(field);
    if (how == QLatin1String("typed")) {
        field->lineEdit()->selectAll();
        s.key(Qt::Key_Backspace);
        s.type(input);
        s.key(Qt::Key_Tab);
    } else {
        s.key(input == QLatin1String("Up") ? Qt::Key_Up : Qt::Key_Down);
    }
    QCOMPARE(field->currentText(), tone);
    QCOMPARE(s.cell(2, decode ? 3 : 4), tone);
    QCOMPARE(s.toneHex(2, decode), bytes);
}

void ChannelEditFormTest::toneListOpenedIsNotLeft_data()
{
    QTest::addColumn<bool>("decode");
    QTest::addColumn<QString>("opener");
    QTest::newRow("decode, arrow clicked") << true << "click";
    QTest::newRow("decode, F4") << true << "F4";
    QTest::newRow("encode, Alt+Down") << false << "Alt+Down";
}

void ChannelEditFormTest::toneListOpenedIsNotLeft()
{
    QFETCH(bool, decode);
    QFETCH(QString, opener);
    EditorSession s;
    s.loadSample();
    ChannelEditForm *e = s.open(2);
    QComboBox *field = decode ? e->ComDecode : e->ComEncode;
    const int column = decode ? 3 : 4;
    const QString before = s.cell(2, column);
    const RadioImage image = s.program.image;
    s.focusOn(field);
    field->lineEdit()->selectAll();
    s.key(Qt::Key_Backspace);
    s.type(QStringLiteral("D2"));
    // Opening the list is no leaving: the half-typed tone stays as typed.
    if (opener == QLatin1String("click"))
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(field->width() - 4, field->height() / 2));
    else if (opener == QLatin1String("F4"))
        QTest::keyClick(s.focus(), Qt::Key_F4);
    else
        QTest::keyClick(s.focus(), Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(field->view()->isVisible());
    QCOMPARE(field->currentText(), QStringLiteral("D2"));
    QCOMPARE(s.cell(2, column), before);
    QVERIFY(s.program.image == image);
    // Closed again without a pick, the typing goes on; leaving the field
    // takes the tone.
    QTest::keyClick(field->view(), Qt::Key_Escape);
    QTRY_VERIFY(!field->view()->isVisible());
    s.form->activateWindow();
    QTRY_COMPARE(s.focus(), static_cast<QWidget *>(field));
    QCOMPARE(field->currentText(), QStringLiteral("D2"));
    QVERIFY(s.program.image == image);
    s.type(QStringLiteral("5"));
    s.key(Qt::Key_Tab);
    QCOMPARE(field->currentText(), QStringLiteral("D250N"));
    QCOMPARE(s.cell(2, column), QStringLiteral("D250N"));
    QCOMPARE(s.toneHex(2, decode), QStringLiteral("A8 28"));
}

void ChannelEditFormTest::outOfRange_data()
{
    QTest::addColumn<int>("modelCode");
    QTest::addColumn<bool>("transmit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<QString>("shown");
    QTest::newRow("600 MHz") << 0xF8 << false << "600" << true << "550.00000";
    // The editor takes the limits as they stand; only the grid sets them
    // from the model. A document without a model (an opened file, a read,
    // the memory map) keeps 100 to 550 MHz in the editor.
    QTest::newRow("model 00, RX 200.0031") << 0x00 << false << "200.0031" << false << "200.00500";
    QTest::newRow("model FF, TX 120") << 0xFF << true << "120" << false << "120.00000";
}

void ChannelEditFormTest::outOfRange()
{
    QFETCH(int, modelCode);
    QFETCH(bool, transmit);
    QFETCH(QString, typed);
    QFETCH(bool, warned);
    QFETCH(QString, shown);
    EditorSession s;
    s.loadSample();
    s.program.image[addr::ModelCode] = uint8_t(modelCode);
    ChannelEditForm *e = s.open(2);
    QLineEdit *field = transmit ? e->txtTxFreq : e->txtRxFreq;
    s.clickOn(field);
    field->selectAll();
    s.type(typed);
    DialogAnswerer answerer;
    answerer.message(QMessageBox::Ok);  // a warning, should it come
    s.key(Qt::Key_Tab);
    if (warned)
        QVERIFY(answerer.waitDone());
    QCOMPARE(answerer.seen.size(), warned ? 1 : 0);
    if (warned) {
        QCOMPARE(answerer.seen[0].title, QStringLiteral("Caution"));
        QCOMPARE(answerer.seen[0].text, QStringLiteral("Frequency is out of range."));
    }
    QCOMPARE(field->text(), shown);
    QCOMPARE(s.cell(2, transmit ? 2 : 1), shown);
    QCOMPARE(s.program.FreqUpperLimitMHz, 550);
    QCOMPARE(s.program.FreqLowerLimitMHz, 100);
}

void ChannelEditFormTest::channelNumber_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QStringList>("keys");  // "all" selects the whole text; other words name keys
    QTest::addColumn<QString>("text");
    QTest::newRow("Delete gives 1") << 5 << QStringList{"all", "Delete"} << "1";
    QTest::newRow("0 gives 1") << 5 << QStringList{"all", "0"} << "1";
    QTest::newRow("17 gives 16") << 5 << QStringList{"all", "1", "7"} << "16";
    QTest::newRow("99 gives 16") << 5 << QStringList{"all", "9", "9"} << "16";
    QTest::newRow("third digit refused") << 12 << QStringList{"End", "3"} << "12";
    QTest::newRow("Backspace refused") << 12 << QStringList{"End", "Backspace"} << "12";
    QTest::newRow("letter refused") << 3 << QStringList{"End", "a"} << "3";
    QTest::newRow("second digit") << 1 << QStringList{"End", "4"} << "14";
    QTest::newRow("Up from 5") << 5 << QStringList{"Up"} << "6";
    QTest::newRow("Up wraps 16 to 1") << 16 << QStringList{"Up"} << "1";
    QTest::newRow("Down wraps 1 to 16") << 1 << QStringList{"Down"} << "16";
    QTest::newRow("up button wraps") << 16 << QStringList{"button up"} << "1";
    QTest::newRow("down button wraps") << 1 << QStringList{"button down"} << "16";
    QTest::newRow("pasted 05") << 3 << QStringList{"all", "paste 05"} << "5";
    QTest::newRow("pasted 0005") << 3 << QStringList{"all", "paste 0005"} << "5";
    QTest::newRow("pasted 123") << 3 << QStringList{"all", "paste 123"} << "16";
    QTest::newRow("pasted text") << 3 << QStringList{"all", "paste x"} << "1";
}

void ChannelEditFormTest::channelNumber()
{
    QFETCH(int, start);
    QFETCH(QStringList, keys);
    QFETCH(QString, text);
    EditorSession s;
    s.loadSample();
    ChannelEditForm *e = s.open(start);
    QCOMPARE(s.focus(), static_cast<QWidget *>(e->txtChannel));
    for (const QString &k : keys) {
        if (k == QLatin1String("all"))
            e->txtChannel->selectAll();
        else if (k == QLatin1String("Delete"))
            s.key(Qt::Key_Delete);
        else if (k == QLatin1String("End"))
            s.key(Qt::Key_End);
        else if (k == QLatin1String("Backspace"))
            s.key(Qt::Key_Backspace);
        else if (k == QLatin1String("Up"))
            s.key(Qt::Key_Up);
        else if (k == QLatin1String("Down"))
            s.key(Qt::Key_Down);
        else if (k == QLatin1String("button up"))
            QTest::mouseClick(e->UpDown1->upButton(), Qt::LeftButton);
        else if (k == QLatin1String("button down"))
            QTest::mouseClick(e->UpDown1->downButton(), Qt::LeftButton);
        else if (k.startsWith(QLatin1String("paste ")))
            e->txtChannel->insert(k.mid(6));  // as a paste puts it in
        else
            s.type(k);
    }
    QCOMPARE(e->txtChannel->text(), text);
    const int n = text.toInt();
    QCOMPARE(e->channel(), n);
    QCOMPARE(e->UpDown1->value(), n);
    // The channel shown, and the captions of the channel list and entry 0.
    QCOMPARE(e->txtRxFreq->text(), s.cell(n, 1));
    QCOMPARE(s.list->windowTitle(), ChannelListCaption(false, n));
    QCOMPARE(s.form->MnuWindowSub[0]->text(), ChannelListCaption(false, n));
}

void ChannelEditFormTest::channelChangeKeepsEncodeTone_data()
{
    QTest::addColumn<QString>("by");
    QTest::newRow("the grid") << "grid";
    QTest::newRow("the channel number") << "number";
}

void ChannelEditFormTest::channelChangeKeepsEncodeTone()
{
    // From a channel without a transmit frequency (encode None, disabled) to
    // one with: the encode tone shown and stored is that channel's own.
    QFETCH(QString, by);
    EditorSession s;
    s.loadSample();
    ChannelEditForm *e = s.open(5);
    if (by == QLatin1String("grid")) {
        s.goTo(2, 1);
    } else {
        s.clickOn(e->txtChannel);
        e->txtChannel->selectAll();
        s.type(QStringLiteral("2"));
    }
    QCOMPARE(e->channel(), 2);
    QCOMPARE(e->ComEncode->currentText(), QStringLiteral("D023N"));
    QVERIFY(e->ComEncode->isEnabled());
    QCOMPARE(s.cell(2, 4), QStringLiteral("D023N"));
    QTest::mouseClick(e->CmdOK, Qt::LeftButton);
    QCOMPARE(recordHex(s.program, 2), QStringLiteral("00 25 51 14 00 25 51 14 9E 02 13 28 3B CF B1 FB"));
}

void ChannelEditFormTest::upDownWithReceiveFocus_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("scanBits");  // 0x17E afterwards
    // The focus stays in the receive frequency while the buttons change the
    // channel: a frequency typed there creates the empty channel now shown
    // with the defaults, or changes the programmed one's frequency alone.
    QTest::newRow("onto an empty channel") << 2 << true << 3
                                           << "00 00 00 15 FF FF FF FF FF FF FF FF 80 BF B0 F8" << 0x06;
    QTest::newRow("from an empty channel") << 3 << false << 2
                                           << "00 00 00 15 00 25 51 14 9E 02 13 28 3B CF B1 FB" << 0x02;
}

void ChannelEditFormTest::upDownWithReceiveFocus()
{
    QFETCH(int, start);
    QFETCH(bool, up);
    QFETCH(int, channel);
    QFETCH(QString, record);
    QFETCH(int, scanBits);
    EditorSession s;
    s.loadSample();
    ChannelEditForm *e = s.open(start);
    s.clickOn(e->txtRxFreq);
    s.clickOn(up ? e->UpDown1->upButton() : e->UpDown1->downButton());
    QCOMPARE(e->channel(), channel);
    QCOMPARE(s.focus(), static_cast<QWidget *>(e->txtRxFreq));
    e->txtRxFreq->selectAll();
    s.type(QStringLiteral("150"));
    s.key(Qt::Key_Tab);
    QCOMPARE(recordHex(s.program, channel), record);
    QCOMPARE(int(s.program.image[addr::ScanAddBits]), scanBits);
}

void ChannelEditFormTest::followsGrid()
{
    EditorSession s(false, 1);
    s.loadSample();
    ChannelEditForm *e = s.open(2);
    s.goTo(5, 3);
    QCOMPARE(e->channel(), 5);
    QCOMPARE(e->txtRxFreq->text(), QStringLiteral("146.00000"));
    // Moving along the row does not show the channel again.
    e->ComDecode->setEditText(QStringLiteral("mark"));
    s.goTo(5, 6);
    QCOMPARE(e->ComDecode->currentText(), QStringLiteral("mark"));
    s.goTo(5, 3);
    s.goTo(2, 3);
    s.goTo(5, 3);
    QCOMPARE(e->ComDecode->currentText(), QStringLiteral("None"));

    // Edits in the grid show in the editor.
    s.goTo(5, 2);
    s.type(QStringLiteral("146.5"));
    s.key(Qt::Key_Return);
    QCOMPARE(e->txtTxFreq->text(), QStringLiteral("146.50000"));
    QVERIFY(e->ComEncode->isEnabled());
    s.goTo(5, 5);
    s.key(Qt::Key_Return);
    s.key(Qt::Key_Up);  // High
    s.key(Qt::Key_Escape);
    QCOMPARE(e->ComTxPower->currentText(), QStringLiteral("High"));
    s.program.QuorlinkOwnIDInvalid = true;
    s.goTo(5, 9);
    s.key(Qt::Key_Return);
    s.key(Qt::Key_Down);  // Own
    QCOMPARE(e->ComPTTID->currentText(), QStringLiteral("Own"));
    QVERIFY(!s.program.QuorlinkOwnIDInvalid);
    s.key(Qt::Key_Escape);  // on to the next row, which the editor follows
    QCOMPARE(e->channel(), 6);
    // A new channel typed into the grid, and a channel emptied there.
    s.goTo(9, 1);
    QCOMPARE(e->channel(), 9);
    QVERIFY(!e->txtTxFreq->isEnabled());
    s.type(QStringLiteral("150"));
    s.key(Qt::Key_Return);
    QCOMPARE(e->txtRxFreq->text(), QStringLiteral("150.00000"));
    QVERIFY(e->txtTxFreq->isEnabled());
    QCOMPARE(e->ComTxPower->currentText(), QStringLiteral("High"));
    s.goTo(9, 1);
    s.key(Qt::Key_Return);
    s.key(Qt::Key_Backspace);
    s.key(Qt::Key_Return);
    QCOMPARE(e->txtRxFreq->text(), QString());
    QVERIFY(!e->txtTxFreq->isEnabled());
}

void ChannelEditFormTest::closeStoresAndHides_data()
{
    QTest::addColumn<bool>("mnemonic");
    QTest::newRow("mouse") << false;
    QTest::newRow("pressed without leaving the field") << true;
}

void ChannelEditFormTest::closeStoresAndHides()
{
    QFETCH(bool, mnemonic);
    EditorSession s;
    s.loadSample();
    ChannelEditForm *e = s.open(2);
    s.clickOn(e->txtRxFreq);
    e->txtRxFreq->selectAll();
    s.type(QStringLiteral("146.1"));
    if (mnemonic)
        e->CmdOK->click();  // as its access key does: the focus stays in the field
    else
        QTest::mouseClick(e->CmdOK, Qt::LeftButton);
    QCOMPARE(recordHex(s.program, 2), QStringLiteral("00 00 61 14 00 25 51 14 9E 02 13 28 3B CF B1 FB"));
    QCOMPARE(s.cell(2, 1), QStringLiteral("146.10000"));
    QVERIFY(!s.editorWindow()->isVisible());
    QVERIFY(!s.program.ChannelEditFormOpen());
    QVERIFY(!s.form->MnuWindowSub[SlotChannelEdit]->isVisible());
    QCOMPARE(s.program.channelEditForm, e);  // hidden, still loaded
    // The grid no longer drives the hidden editor.
    s.goTo(5, 1);
    QCOMPARE(e->channel(), 2);
    // Channel Edit shows the same window on the selected channel.
    QTest::mouseClick(s.list->cmdChannelEdit, Qt::LeftButton);
    QCOMPARE(s.program.channelEditForm, e);
    QVERIFY(s.editorWindow()->isVisible());
    QCOMPARE(e->channel(), 5);
    QCOMPARE(e->txtRxFreq->text(), QStringLiteral("146.00000"));
    QVERIFY(s.form->MnuWindowSub[SlotChannelEdit]->isChecked());
    QVERIFY(s.program.ChannelEditFormOpen());
}

void ChannelEditFormTest::listCloseUnloadsEditor()
{
    EditorSession s;
    s.loadSample();
    s.open(2);
    QTest::mouseClick(s.list->cmdClose, Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(!s.program.channelEditForm);
    QVERIFY(!s.editorWindow());
    QVERIFY(!s.program.ChannelEditFormOpen());
    QVERIFY(!s.form->MnuWindowSub[SlotChannelEdit]->isVisible());
    QVERIFY(!s.form->windowMenuVisible());
    // Opened again: a fresh load on the selected channel.
    s.form->MnuEditChannelInformation->trigger();
    ChannelEditForm *e = s.open(5);
    QVERIFY(e);
    QCOMPARE(e->txtRxFreq->text(), QStringLiteral("146.00000"));
    // Its own Close hides it; the list's Close then leaves it loaded.
    QTest::mouseClick(e->CmdOK, Qt::LeftButton);
    QTest::mouseClick(s.list->cmdClose, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(s.program.channelEditForm, e);
}

void ChannelEditFormTest::closeBoxUnloads()
{
    EditorSession s;
    s.loadSample();
    ChannelEditForm *e = s.open(5);
    s.clickOn(e->txtTxFreq);
    s.type(QStringLiteral("146.5"));
    s.editorWindow()->close();  // the close box, with the value still in the field
    QCOMPARE(recordHex(s.program, 5).left(23), QStringLiteral("00 00 60 14 00 00 65 14"));
    QTRY_VERIFY(!s.program.channelEditForm);
    QVERIFY(!s.program.ChannelEditFormOpen());
    QVERIFY(!s.form->MnuWindowSub[SlotChannelEdit]->isVisible());
    QVERIFY(s.form->windowMenuVisible());  // the channel list is still open
}

void ChannelEditFormTest::help_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<bool>("byF1");
    QTest::newRow("Help button, en") << false << false;
    QTest::newRow("F1 in a field, zh") << true << true;
}

void ChannelEditFormTest::help()
{
    QFETCH(bool, chinese);
    QFETCH(bool, byF1);
    EditorSession s(chinese);
    s.loadSample();
    ChannelEditForm *e = s.open(2);
    if (byF1) {
        s.clickOn(e->ComBusyLock);
        s.key(Qt::Key_Escape);  // closes the list the click opened
        s.key(Qt::Key_F1);
    } else {
        s.clickOn(e->cmdHelp);
    }
    QVERIFY(HelpViewer::instance());
    QCOMPARE(HelpViewer::instance()->currentPage(), HelpResourcePath(chinese, QStringLiteral("chedit")));
}

void ChannelEditFormTest::replacedDocumentGetsNothing()
{
    // A value typed but not yet accepted when the document is replaced (a
    // read from the radio, the memory map) never reaches the new document.
    EditorSession s;
    s.loadSample();
    ChannelEditForm *e = s.open(2);
    s.clickOn(e->txtRxFreq);
    e->txtRxFreq->selectAll();
    s.type(QStringLiteral("150"));
    RadioImage replaced = s.program.image;
    putRecord(replaced, 2, kChannel5);
    s.program.image = replaced;
    s.list->LoadChannelGrid();
    s.form->CloseAllEditors();
    QCoreApplication::processEvents();
    QVERIFY(!s.program.channelEditForm);
    QVERIFY(s.program.image == replaced);
}

void ChannelEditFormTest::priorityBox()
{
    EditorSession s;
    s.loadSample();
    QList<int> shownInScanForm;
    s.program.showScanPriorityChannel = [&shownInScanForm](int n) { shownInScanForm << n; };
    s.program.SlotOpen[SlotScanInformation] = true;
    s.program.PriorityFixed = true;
    s.program.PriorityChannelInvalid = true;
    ChannelEditForm *e = s.open(2);
    QVERIFY(e->ChkPriorityChannel->isEnabled());
    QVERIFY(!e->ChkPriorityChannel->isChecked());

    // A tick makes the channel the priority channel, in the image too.
    QTest::mouseClick(e->ChkPriorityChannel, Qt::LeftButton);
    QCOMPARE(s.program.PriorityChannelNo, 2);
    QVERIFY(!s.program.PriorityChannelInvalid);
    QCOMPARE(int(s.program.image[addr::ScanPriorityChannel]), 2);
    QCOMPARE(shownInScanForm, QList<int>({2}));

    // Showing other channels only shows the box.
    s.goTo(5, 1);
    QVERIFY(e->ChkPriorityChannel->isEnabled());
    QVERIFY(!e->ChkPriorityChannel->isChecked());
    s.goTo(3, 1);
    QVERIFY(!e->ChkPriorityChannel->isEnabled());
    s.goTo(2, 1);
    QVERIFY(e->ChkPriorityChannel->isChecked());
    QCOMPARE(s.program.PriorityChannelNo, 2);
    QVERIFY(!s.program.PriorityChannelInvalid);

    // An untick leaves Fixed without a channel: the write check refuses.
    QTest::mouseClick(e->ChkPriorityChannel, Qt::LeftButton);
    QCOMPARE(s.program.PriorityChannelNo, 0);
    QVERIFY(s.program.PriorityChannelInvalid);
    QCOMPARE(int(s.program.image[addr::ScanPriorityChannel]), 0xFF);
    QCOMPARE(shownInScanForm, QList<int>({2, 0}));

    // The scan editor's side: the mode and the channel it accepts.
    e->priorityChannelEntered(2);
    QVERIFY(e->ChkPriorityChannel->isChecked());
    QCOMPARE(s.program.PriorityChannelNo, 0);
    s.program.PriorityFixed = false;
    e->priorityModeChanged();
    QVERIFY(!e->ChkPriorityChannel->isEnabled());
    s.goTo(5, 1);
    QVERIFY(!e->ChkPriorityChannel->isEnabled());
}

void ChannelEditFormTest::pttIdFocusWritesNothing_data()
{
    QTest::addColumn<int>("typeAtOpen");
    QTest::addColumn<int>("typeAtFocus");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("itemsAfter");
    QTest::addColumn<int>("index");
    QTest::newRow("DTMF, empty list shows Off") << 0xFF << 0 << 0xB0 << QStringList{"Off", "On"} << 0;
    QTest::newRow("DTMF, empty list shows On") << 0xFF << 0 << 0xB1 << QStringList{"Off", "On"} << 1;
    QTest::newRow("Quorlink fleet list 4") << 1 << 1 << 0xB5
        << QStringList{"Off", "Own", "Fleet List 1", "Fleet List 2", "Fleet List 3", "Fleet List 4", "Fleet List 5",
                       "Fleet List 6", "Fleet List 7", "Fleet List 8"}
        << 5;
    QTest::newRow("no PTT ID type") << 0xFF << 0xFF << 0xB1 << QStringList{} << -1;
}

void ChannelEditFormTest::pttIdFocusWritesNothing()
{
    QFETCH(int, typeAtOpen);
    QFETCH(int, typeAtFocus);
    QFETCH(int, code);
    QFETCH(QStringList, itemsAfter);
    QFETCH(int, index);
    EditorSession s(false, typeAtOpen);
    s.loadSample();
    s.program.image[ChannelAddress(2) + rec::PTTIDCode] = uint8_t(code);
    s.list->LoadChannelGrid();
    ChannelEditForm *e = s.open(2);
    s.program.QuorlinkOwnIDInvalid = true;
    s.program.image[addr::PTTIDType] = uint8_t(typeAtFocus);
    const RadioImage before = s.program.image;
    s.focusOn(e->ComPTTID);
    QCOMPARE(items(e->ComPTTID), itemsAfter);
    QCOMPARE(e->ComPTTID->currentIndex(), index);
    QVERIFY(s.program.image == before);
    QCOMPARE(s.program.QuorlinkOwnIDInvalid, typeAtFocus != 1);
    s.key(Qt::Key_Tab);
    QVERIFY(s.program.image == before);
}

void ChannelEditFormTest::pttIdTypeChange()
{
    EditorSession s;
    s.loadSample();
    s.program.image[ChannelAddress(2) + rec::PTTIDCode] = 0xB3;  // fleet list 2 under Quorlink
    ChannelEditForm *e = s.open(2);
    QCOMPARE(e->ComPTTID->currentText(), QStringLiteral("On"));
    // The optional-features editor changes the type while the editor is open.
    s.program.image[addr::PTTIDType] = 1;
    e->pttIdTypeChanged();
    QCOMPARE(e->ComPTTID->count(), 10);
    QCOMPARE(e->ComPTTID->currentText(), QStringLiteral("Fleet List 2"));
    // ... and back to DTMF while it is hidden: the next opening shows the
    // DTMF list.
    QTest::mouseClick(e->CmdOK, Qt::LeftButton);
    s.program.image[addr::PTTIDType] = 0;
    s.list->LoadChannelGrid();
    s.open(2);
    QCOMPARE(items(e->ComPTTID), QStringList({"Off", "On"}));
    QCOMPARE(e->ComPTTID->currentText(), QStringLiteral("On"));
}

void ChannelEditFormTest::noContextMenu()
{
    EditorSession s;
    s.loadSample();
    ChannelEditForm *e = s.open(2);
    for (QLineEdit *field : {e->txtChannel, e->txtRxFreq, e->txtTxFreq}) {
        QCOMPARE(field->contextMenuPolicy(), Qt::NoContextMenu);
        // Should a menu open after all, the test is not left waiting on it.
        QTimer::singleShot(200, [] {
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
        });
        QMenu *shown = nullptr;
        QTimer::singleShot(50, [&shown] { shown = qobject_cast<QMenu *>(QApplication::activePopupWidget()); });
        const QPoint at = field->rect().center();
        QTest::mouseClick(field, Qt::RightButton, Qt::NoModifier, at);
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
        QApplication::sendEvent(field, &request);
        QTest::qWait(100);
        QVERIFY2(!shown, qPrintable(field->objectName()));
        // The left button works as ever.
        QTest::mouseClick(field, Qt::LeftButton);
        QCOMPARE(s.focus(), static_cast<QWidget *>(field));
    }
}

QTEST_MAIN(ChannelEditFormTest)
#include "tst_channel_edit_form.moc"
