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
        goTo(channel, 1);
        QTest::mouseClick(list->cmdChannelEdit, Qt::LeftButton);
        QCoreApplication::processEvents();
        return editor();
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
};

}  // namespace

class ChannelEditFormTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void layout_data();
    void layout();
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

QTEST_MAIN(ChannelEditFormTest)
#include "tst_channel_edit_form.moc"
