// The channel list window offscreen, inside the running main window: its
// layout in both languages, and editing by real key presses and clicks on
// the grid, checked in the image bytes.

#include <QtTest>

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QSettings>

#include "channels/ChannelCodec.h"
#include "channels/ChannelForm.h"
#include "channels/ChannelListCaption.h"
#include "shell/Document.h"
#include "shell/HelpTopics.h"
#include "shell/MDIForm1.h"
#include "shell/Program.h"
#include "shell/Settings.h"
#include "support/DialogAnswerer.h"
#include "ChannelSession.h"

using namespace vq;
using vqtest::DialogAnswerer;

using vqtest::Session;
using vqtest::putRecord;
using vqtest::recordHex;
using vqtest::kChannel2;
using vqtest::kChannel5;

class ChannelFormTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void layout_data();
    void layout();
    void loadGrid_data();
    void loadGrid();
    void newChannelByTyping_data();
    void newChannelByTyping();
    void ninthCharacterStores();
    void retypeKeepsOtherFields();
    void clearingRxErasesChannel();
    void clearingTxKeepsChannel();
    void typedTone_data();
    void typedTone();
    void outOfRange_data();
    void outOfRange();
    void frequencyEditorDropsLetters();
    void damagedFrequencyKept_data();
    void damagedFrequencyKept();
    void editStaysOnGridRow_data();
    void editStaysOnGridRow();
    void gridKeys_data();
    void gridKeys();
    void clickCorrection_data();
    void clickCorrection();
    void listSteps_data();
    void listSteps();
    void listEnterMoves_data();
    void listEnterMoves();
    void pickWithMouseAfterTyping();
    void listPicksStoreBits_data();
    void listPicksStoreBits();
    void emptiedToneStoresNone_data();
    void emptiedToneStoresNone();
    void clickAwayAcceptsTypedTone_data();
    void clickAwayAcceptsTypedTone();
    void freeAreaAllChannels();
    void captionAndHelpFollowCell();
    void reloadDropsOpenEdit();
    void closeHidesWindow_data();
    void closeHidesWindow();
};

// The Chinese headers for encode tone, TX power, scan add and optional signal end in a trailing
// space, and the header compare in layout() is exact, so those spaces are part of the expected
// text.
void ChannelFormTest::layout_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QStringList>("texts");  // close, help, channel edit, free area
    QTest::newRow("en") << false
                        << QStringList{"Channel No.", "RX Frequency", "TX Frequency", "QT/DQT Dec", "QT/DQT Enc",
                                       "TX Power", "W/N", "Scan Add", "Opt Signal", "PTT ID"}
                        << QStringList{"&Close", "&Help", "Channel &Edit", "Free Area(Bytes):"};
    QTest::newRow("zh") << true
                        << QStringList{"信道编号", "接收频率", "发射频率", "QT/DQT解码", "QT/DQT编码 ", "发射功率 ",
                                       "宽/窄", "扫描添加 ", "可选信令 ", "PTT ID"}
                        << QStringList{"关闭(&C)", "帮助(&H)", "信道编辑(&E)", "空位(Bytes):"};
}

void ChannelFormTest::layout()
{
    QFETCH(bool, chinese);
    QFETCH(QStringList, headers);
    QFETCH(QStringList, texts);
    Session s(chinese);
    ChannelForm &f = *s.list;
    // Seventeen rows are the header row 0 plus one row for each of the channels 1 to 16. Ten
    // columns are the channel-number column 0 plus the nine field columns that the other cases
    // address as 1 to 9.
    QCOMPARE(f.ChannelGrid->rowCount(), 17);
    QCOMPARE(f.ChannelGrid->columnCount(), 10);
    for (int k = 0; k < 10; ++k)
        QCOMPARE(f.ChannelGrid->textMatrix(0, k), headers[k]);
    for (int r = 1; r <= 16; ++r)
        QCOMPARE(f.ChannelGrid->textMatrix(r, 0), QString::number(r));
    // Each width is divided by 15 and rounded to the nearest pixel by adding 7 before the integer
    // division. For example, 1065 gives 1072 / 15 = 71, 852 gives 859 / 15 = 57, and 1268 gives
    // 1275 / 15 = 85.
    const int widths[10] = {1065, 1172, 1172, 1172, 1172, 852, 746, 852, 1065, 1268};
    for (int k = 0; k < 10; ++k)
        QCOMPARE(f.ChannelGrid->columnWidth(k), (widths[k] + 7) / 15);
    QCOMPARE(f.cmdClose->text(), texts[0]);
    QCOMPARE(f.cmdHelp->text(), texts[1]);
    QCOMPARE(f.cmdChannelEdit->text(), texts[2]);
    QCOMPARE(f.LabFreeArea->text(), texts[3]);
    // The free-area label counts 16 for each empty channel. With nothing loaded it reads 256.
    // Other cases show 224 after the two sample channels, 208 with a third, and 0 with all
    // sixteen.
    QCOMPARE(f.LabBlankChannel->text(), QStringLiteral("256"));
    QVERIFY(f.cmdChannelEdit->isEnabled());
    QVERIFY(f.txtInputBox->isHidden());
    QVERIFY(f.comInputStep->isHidden());
    // Both tone lists hold 205 entries and begin with the language's word for no tone. The encode
    // list must equal the decode list entry for entry.
    QCOMPARE(s.program.DecodeToneList.size(), 205);
    QCOMPARE(s.program.DecodeToneList.first(), chinese ? QStringLiteral("无") : QStringLiteral("None"));
    QCOMPARE(s.program.EncodeToneList, s.program.DecodeToneList);
    QCOMPARE(f.helpTopic(), QStringLiteral("chinfo"));
    QVERIFY(QFile::exists(HelpResourcePath(chinese, f.helpTopic())));
    // Help context ids start at 4100 for the Close button. clickCorrection and
    // captionAndHelpFollowCell show that the editors and the grid take 4100 plus the current
    // column, for example 4103 on the decode-tone column.
    QCOMPARE(f.cmdClose->property("helpContextId").toInt(), 4100);
    QCOMPARE(f.cmdChannelEdit->property("helpContextId").toInt(), 4110);
    // Every control lies inside the window at its first size.
    QMdiSubWindow *sub = s.form->editorSubWindow(0);
    // 800 by 433 is the sub-window's first size. The scroll-bar checks below hold only at this
    // size.
    QCOMPARE(sub->size(), QSize(800, 433));
    for (QWidget *w : {static_cast<QWidget *>(f.ChannelGrid), static_cast<QWidget *>(f.LabBlankChannel)})
        QVERIFY(f.rect().contains(w->geometry()));
    // At its design size the window needs no scroll bar, and the grid shows
    // every row and column without scrolling.
    QVERIFY(!f.Scroller->VScroll1->isVisible());
    QVERIFY(!f.Scroller->HScroll1->isVisible());
    QVERIFY(!f.ChannelGrid->verticalScrollBar()->isVisible());
    QVERIFY(!f.ChannelGrid->horizontalScrollBar()->isVisible());

    // Screenshots are taken only when VQ_SHOTS names a folder. One shot is at the design size,
    // with sample data and an open edit on row 2, column 3, and one after shrinking the window to
    // 600 by 300.
    if (!qEnvironmentVariableIsEmpty("VQ_SHOTS")) {
        s.loadSample();
        s.click(2, 3);
        const QString shots = qEnvironmentVariable("VQ_SHOTS");
        s.form->grab().save(QStringLiteral("%1/channel_list_%2.png").arg(shots, chinese ? "zh" : "en"));
        sub->resize(600, 300);
        // The resize is followed by processEvents so the layout reacts before the second grab.
        // Without it the shot would still show the old geometry.
        QCoreApplication::processEvents();
        s.form->grab().save(QStringLiteral("%1/channel_list_small_%2.png").arg(shots, chinese ? "zh" : "en"));
    }
}

void ChannelFormTest::loadGrid_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<int>("pttType");
    QTest::addColumn<QStringList>("row2");
    QTest::newRow("en DTMF") << false << 0
        << QStringList{"145.12500", "145.12500", "67.0", "D023N", "Low", "Narrow", "Yes", "DTMF", "On"};
    QTest::newRow("zh Quorlink") << true << 1
        << QStringList{"145.12500", "145.12500", "67.0", "D023N", "低", "窄带", "有", "DTMF", "自身"};
}

void ChannelFormTest::loadGrid()
{
    QFETCH(bool, chinese);
    QFETCH(int, pttType);
    QFETCH(QStringList, row2);
    // The second Session argument is the PTT ID type. In the expected rows it changes only the
    // last column, On for type 0 and 自身 for type 1.
    Session s(chinese, pttType);
    // Channel 9: RX bytes 00 00 00 00 count as empty.
    putRecord(s.program.image, 9, "00000000FFFFFFFFFFFFFFFF008FB0F8");
    // The cursor is moved away from channel 1 before loading. The check on SelectedChannel at the
    // end therefore shows that loading puts the selection back on channel 1.
    s.goTo(7, 4);
    s.loadSample();
    for (int k = 1; k <= 9; ++k) {
        QCOMPARE(s.cell(2, k), row2[k - 1]);
        // Rows 1 and 9 stay blank in every field column, and row 2 holds the filled sample
        // channel.
        QCOMPARE(s.cell(9, k), QString());
        QCOMPARE(s.cell(1, k), QString());
    }
    // Row 5 has an RX frequency but a blank TX cell. Other cases use it as the channel without TX.
    QCOMPARE(s.cell(5, 1), QStringLiteral("146.00000"));
    QCOMPARE(s.cell(5, 2), QString());
    QCOMPARE(s.list->LabBlankChannel->text(), QStringLiteral("224"));
    QCOMPARE(s.program.SelectedChannel, 1);
}

void ChannelFormTest::newChannelByTyping_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("pttType");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("scanBits");
    // scanBits is the 16-bit scan word after the edit. The sample already sets bit 1 (channel 2,
    // 0x0002). Row 3 adds bit 2 to make 0x0006, row 9 adds bit 8 to make 0x0102, and row 16 adds
    // bit 15 to make 0x8002.
    QTest::newRow("145.125 on row 3, DTMF") << 3 << 0 << "145.125"
                                            << "00 25 51 14 FF FF FF FF FF FF FF FF F8 BF B0 F8" << 0x0006;
    QTest::newRow("raster on row 9, Quorlink") << 9 << 1 << "145.0031"
                                               << "00 05 50 14 FF FF FF FF FF FF FF FF F8 BF B0 F8" << 0x0102;
    QTest::newRow("no PTT ID type on row 16") << 16 << 0xFF << "440"
                                              << "00 00 00 44 FF FF FF FF FF FF FF FF F8 BF FF F8" << 0x8002;
}

void ChannelFormTest::newChannelByTyping()
{
    QFETCH(int, row);
    QFETCH(int, pttType);
    QFETCH(QString, typed);
    QFETCH(QString, record);
    QFETCH(int, scanBits);
    Session s(false, pttType);
    s.loadSample();
    // Byte 14 of the target row is forced to 0xFF first. The expected record then shows what
    // creating a channel writes there: B0 for PTT ID types 0 and 1, and FF unchanged when the type
    // itself is 0xFF.
    s.program.image[ChannelAddress(row) + rec::PTTIDCode] = 0xFF;
    s.goTo(row, 1);
    // This copy of the whole image is taken before typing. The loop at the end compares every byte
    // outside the edited record against it.
    const RadioImage before = s.program.image;
    s.type(typed);
    QVERIFY(s.list->txtInputBox->isVisible());
    QCOMPARE(s.cell(row, 1), typed);  // the cell follows the typing
    s.key(Qt::Key_Return);
    QVERIFY(s.list->txtInputBox->isHidden());
    QCOMPARE(recordHex(s.program, row), record);
    // Because << binds tighter than |, this reads the low byte at ScanAddBits and the high byte at
    // ScanAddBits + 1 shifted left by 8. That gives the scan word with channel 1 in bit 0.
    QCOMPARE(s.program.image[addr::ScanAddBits] | s.program.image[addr::ScanAddBits + 1] << 8, scanBits);
    QCOMPARE(s.list->LabBlankChannel->text(), QStringLiteral("208"));
    // Enter on a new RX frequency moves the cursor to the TX cell of the same row, which stays
    // blank. Power, scan add and PTT ID take their defaults.
    QCOMPARE(s.current(), QPoint(row, 2));
    QCOMPARE(s.cell(row, 2), QString());
    QCOMPARE(s.cell(row, 5), QStringLiteral("High"));
    QCOMPARE(s.cell(row, 7), QStringLiteral("Yes"));
    QCOMPARE(s.cell(row, 9), pttType == 0xFF ? QString() : QStringLiteral("Off"));
    // Nothing else of the image changed, and the exit check sees the change.
    for (int a = 0; a < kImageSize; ++a)
        if ((a < ChannelAddress(row) || a >= ChannelAddress(row) + 16) && a != addr::ScanAddBits + (row > 8))
            QCOMPARE(s.program.image[a], before[a]);
    // IsImageModified must report the edit, so leaving the program would notice the unsaved
    // change.
    QVERIFY(IsImageModified(s.program));
}

void ChannelFormTest::ninthCharacterStores()
{
    Session s;
    s.goTo(4, 1);
    s.type(QStringLiteral("146.5200"));
    // left(11) takes the first four bytes of the hex text, four pairs and three spaces, which are
    // the RX field this column edits. After eight characters they are still FF.
    QCOMPARE(recordHex(s.program, 4).left(11), QStringLiteral("FF FF FF FF"));
    s.type(QStringLiteral("0"));
    // The ninth character completes the frequency and it is stored at once, while the edit box
    // stays open.
    QCOMPARE(recordHex(s.program, 4).left(11), QStringLiteral("00 20 65 14"));
    QVERIFY(s.list->txtInputBox->isVisible());
    // Escape keeps the value taken on the ninth key.
    s.key(Qt::Key_Backspace);
    s.key(Qt::Key_Escape);
    // The cell shows the value stored on the ninth key, padded to five decimals, not the
    // backspaced text. Escape still moves the cursor on to the TX column.
    QCOMPARE(s.cell(4, 1), QStringLiteral("146.52000"));
    QCOMPARE(recordHex(s.program, 4).left(11), QStringLiteral("00 20 65 14"));
    QCOMPARE(s.current(), QPoint(4, 2));
}

void ChannelFormTest::retypeKeepsOtherFields()
{
    Session s;
    s.loadSample();
    s.goTo(2, 1);
    // Return on a programmed RX cell opens the box with its current text fully selected. The
    // typing that follows replaces it rather than appending.
    s.key(Qt::Key_Return);
    QVERIFY(s.list->txtInputBox->isVisible());
    QCOMPARE(s.list->txtInputBox->text(), QStringLiteral("145.12500"));
    QCOMPARE(s.list->txtInputBox->selectedText(), QStringLiteral("145.12500"));
    s.type(QStringLiteral("146.1"));
    s.key(Qt::Key_Enter);
    // Only the first four bytes differ from the sample record. TX, tones and the flag bytes keep
    // the sample's values.
    QCOMPARE(recordHex(s.program, 2), QStringLiteral("00 00 61 14 00 25 51 14 9E 02 13 28 3B CF B1 FB"));
    // Retyping RX leaves the scan byte at 0x02, with channel 2 still in the scan list.
    QCOMPARE(s.program.image[addr::ScanAddBits], uint8_t(0x02));
}

void ChannelFormTest::clearingRxErasesChannel()
{
    Session s;
    s.loadSample();
    s.click(5, 1);
    QVERIFY(s.list->txtInputBox->isVisible());
    s.key(Qt::Key_Backspace);  // the whole text is selected
    QCOMPARE(s.list->txtInputBox->text(), QString());
    s.key(Qt::Key_Return);
    // Emptying the RX text and pressing Return blanks all 16 bytes of the record, not just the RX
    // field.
    QCOMPARE(recordHex(s.program, 5), QStringLiteral("FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF"));
    for (int k = 1; k <= 9; ++k)
        QCOMPARE(s.cell(5, k), QString());
    QCOMPARE(s.program.image[addr::ScanAddBits], uint8_t(0x02));  // the scan bit stays
    // 240 is 224 plus 16, since row 5 now counts as an empty channel.
    QCOMPARE(s.list->LabBlankChannel->text(), QStringLiteral("240"));
}

void ChannelFormTest::clearingTxKeepsChannel()
{
    Session s;
    s.loadSample();
    s.click(2, 2);
    s.key(Qt::Key_Backspace);
    s.key(Qt::Key_Return);
    // Clearing TX also blanks bytes 10 and 11. RX, the decode tone and the flag bytes stay, so the
    // channel remains programmed.
    QCOMPARE(recordHex(s.program, 2), QStringLiteral("00 25 51 14 FF FF FF FF 9E 02 FF FF 3B CF B1 FB"));
    // The encode-tone cell now reads None, the shown text for blank tone bytes in English.
    QCOMPARE(s.cell(2, 4), QStringLiteral("None"));
    // Return moves the cursor from the TX cell to the decode-tone cell.
    QCOMPARE(s.current(), QPoint(2, 3));
}

void ChannelFormTest::typedTone_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tone");
    QTest::addColumn<QString>("bytes");
    QTest::newRow("d023") << 3 << "d023" << "D023N" << "13 28";
    QTest::newRow("d23") << 3 << "d23" << "D230N" << "98 28";
    QTest::newRow("D9") << 3 << "D9" << "D700N" << "C0 29";
    QTest::newRow("D023I on encode") << 4 << "D023I" << "D023I" << "13 A8";
    QTest::newRow("lone D") << 3 << "d" << "D000N" << "00 28";
    QTest::newRow("88.56") << 3 << "88.56" << "88.5" << "75 03";
    QTest::newRow("88.567 stops at five") << 3 << "88.567" << "88.5" << "75 03";
    QTest::newRow("260") << 4 << "260" << "254.1" << "ED 09";
    QTest::newRow("50") << 3 << "50" << "67.0" << "9E 02";
    QTest::newRow("letters other than D I N") << 3 << "dx2a3" << "D230N" << "98 28";
}

void ChannelFormTest::typedTone()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, tone);
    QFETCH(QString, bytes);
    Session s;
    s.loadSample();
    s.goTo(2, column);
    s.type(typed);
    // Typing on a tone column opens the combo, not the text box, even though the text is typed
    // freely.
    QVERIFY(s.list->comInputStep->isVisible());
    s.key(Qt::Key_Return);
    QVERIFY(s.list->comInputStep->isHidden());
    QCOMPARE(s.cell(2, column), tone);
    const int offset = column == 3 ? rec::RxToneCode : rec::TxToneCode;
    QCOMPARE(QString::fromLatin1(s.program.image.bytes(ChannelAddress(2) + offset, 2).toHex(' ').toUpper()), bytes);
    // Return on an accepted tone moves one column right: decode to encode, and encode to TX Power.
    QCOMPARE(s.current(), QPoint(2, column + 1));
}

void ChannelFormTest::outOfRange_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("bytes");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    const QString en = QStringLiteral("Frequency is out of range.");
    // With model byte 0xF8, typed frequencies are pulled into 100 to 550 (600 becomes 550.00000,
    // and 50 or 99.99 become 100.00000). With 0xFF or 0x00, 200 and 120.0031 are kept as typed,
    // yet 600 is still pulled to 550. The warning appears in every row, including those whose
    // value is kept.
    QTest::newRow("RX 600 en") << false << 0xF8 << 1 << "600" << "550.00000" << "00 00 00 55" << "Caution" << en;
    QTest::newRow("RX 50 zh") << true << 0xF8 << 1 << "50" << "100.00000" << "00 00 00 10" << "注意"
                              << "频率超出范围。";
    QTest::newRow("RX no model, 200 kept") << false << 0xFF << 1 << "200" << "200.00000" << "00 00 00 20"
                                           << "Caution" << en;
    QTest::newRow("TX 600 en") << false << 0xF8 << 2 << "600" << "550.00000" << "00 00 00 55" << "Caution" << en;
    QTest::newRow("TX 99.99 zh") << true << 0xF8 << 2 << "99.99" << "100.00000" << "00 00 00 10" << "注意"
                                 << "频率超出范围。";
    QTest::newRow("TX no model, 120.0031 kept") << false << 0x00 << 2 << "120.0031" << "120.00310"
                                                << "10 03 00 12" << "Caution" << en;
    QTest::newRow("TX no model, 600 clamped") << false << 0xFF << 2 << "600" << "550.00000" << "00 00 00 55"
                                              << "Caution" << en;
}

void ChannelFormTest::outOfRange()
{
    QFETCH(bool, chinese);
    QFETCH(int, model);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, bytes);
    QFETCH(QString, title);
    QFETCH(QString, text);
    Session s(chinese);
    s.loadSample();
    // The model byte is written after loading the sample. The value in force is therefore the one
    // each row names when Return commits the typed frequency.
    s.program.image[addr::ModelCode] = uint8_t(model);
    // RX on the empty row 6, TX on row 5 (programmed without TX).
    const int row = column == 1 ? 6 : 5;
    s.goTo(row, column);
    s.type(typed);
    DialogAnswerer answerer;
    // The answer is set up before the key that raises the warning, so the box gets its OK while
    // the Return key is still being handled.
    answerer.message(QMessageBox::Ok);
    s.key(Qt::Key_Return);
    QVERIFY(answerer.waitDone());
    // Exactly one box must appear. A second warning for the same commit would fail the count.
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen[0].title, title);
    QCOMPARE(answerer.seen[0].text, text);
    QCOMPARE(answerer.seen[0].icon, QMessageBox::Warning);
    QCOMPARE(s.cell(row, column), shown);
    const int offset = column == 1 ? rec::RxFrequency : rec::TxFrequency;
    QCOMPARE(QString::fromLatin1(s.program.image.bytes(ChannelAddress(row) + offset, 4).toHex(' ').toUpper()), bytes);
}

void ChannelFormTest::frequencyEditorDropsLetters()
{
    Session s;
    s.goTo(4, 1);
    s.type(QStringLiteral("1a4b5l.A1x2"));
    QVERIFY(s.list->txtInputBox->isVisible());  // no letter ends the edit
    // Typing 1a4b5l.A1x2 leaves only 145.12: every letter is discarded and the digits and point
    // are kept in order.
    QCOMPARE(s.list->txtInputBox->text(), QStringLiteral("145.12"));
    s.key(Qt::Key_Backspace);
    QCOMPARE(s.list->txtInputBox->text(), QStringLiteral("145.1"));
    // The grid cell mirrors the box on every keystroke, including Backspace.
    QCOMPARE(s.cell(4, 1), QStringLiteral("145.1"));
    s.key(Qt::Key_Return);
    // On Return the short entry 145.1 is padded to five decimals in the cell and stored in the RX
    // bytes.
    QCOMPARE(s.cell(4, 1), QStringLiteral("145.10000"));
    QCOMPARE(recordHex(s.program, 4).left(11), QStringLiteral("00 00 51 14"));
}

void ChannelFormTest::damagedFrequencyKept_data()
{
    // A record whose frequency digits hold a nibble above 9 shows them
    // marked; opening and closing the edit must not turn them into a
    // frequency. Only a value the user types is stored.
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("endKey");  // 0: a click on another cell
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("after");
    const QString rxLow = QStringLiteral("00 2A 51 14 FF FF FF FF FF FF FF FF 00 8F B0 F8");
    const QString rxHigh = QStringLiteral("00 25 A1 14 FF FF FF FF FF FF FF FF 00 8F B0 F8");
    const QString tx = QStringLiteral("00 00 60 14 00 2A 51 14 FF FF FF FF 00 8F B0 F8");
    // rxLow has its bad nibble in the low digits and rxHigh in the hundreds, and tx carries it in
    // the TX field. Each is shown with a question mark in that place.
    QTest::newRow("RX 145.12?00, Escape") << 1 << rxLow << "" << int(Qt::Key_Escape) << "145.12?00" << rxLow;
    QTest::newRow("RX 14?.12500, Enter") << 1 << rxHigh << "" << int(Qt::Key_Return) << "14?.12500" << rxHigh;
    QTest::newRow("RX 14?.12500, click away") << 1 << rxHigh << "" << 0 << "14?.12500" << rxHigh;
    QTest::newRow("TX 145.12?00, Enter") << 2 << tx << "" << int(Qt::Key_Return) << "145.12?00" << tx;
    QTest::newRow("TX 145.12?00, click away") << 2 << tx << "" << 0 << "145.12?00" << tx;
    QTest::newRow("RX typed 146") << 1 << rxHigh << "146" << int(Qt::Key_Return) << "146.00000"
                                  << "00 00 60 14 FF FF FF FF FF FF FF FF 00 8F B0 F8";
    QTest::newRow("RX typed in full, Escape keeps it") << 1 << rxLow << "146.52000" << int(Qt::Key_Escape)
                                                       << "146.52000"
                                                       << "00 20 65 14 FF FF FF FF FF FF FF FF 00 8F B0 F8";
    // For TX, Escape puts the damaged value back even after nine typed characters. The RX row just
    // above shows the ninth character already storing the typed value.
    QTest::newRow("TX typed in full, Escape puts back") << 2 << tx << "146.52000" << int(Qt::Key_Escape)
                                                        << "145.12?00" << tx;
    QTest::newRow("TX typed 147") << 2 << tx << "147" << int(Qt::Key_Return) << "147.00000"
                                  << "00 00 60 14 00 00 70 14 FF FF FF FF 00 8F B0 F8";
}

void ChannelFormTest::damagedFrequencyKept()
{
    QFETCH(int, column);
    QFETCH(QString, record);
    QFETCH(QString, typed);
    QFETCH(int, endKey);
    QFETCH(QString, shown);
    QFETCH(QString, after);
    Session s;
    // A model byte of 0xF8 is set so any accidental commit would go through the range check and
    // raise a warning. The empty seen list at the end rules that out.
    s.program.image[addr::ModelCode] = 0xF8;
    putRecord(s.program.image, 3, record.toLatin1().constData());
    // The record was written straight into the image, so the grid is reloaded to show it.
    s.list->LoadChannelGrid();
    const QString before = s.cell(3, column);
    QVERIFY(before.contains(QLatin1Char('?')));
    DialogAnswerer answerer;  // answers a warning should one come
    // Two OK answers are queued for warnings that must not come. They keep a stray box from
    // blocking the run while the final check fails.
    answerer.message(QMessageBox::Ok).message(QMessageBox::Ok);

    s.click(3, column);
    QVERIFY(s.list->txtInputBox->isVisible());
    QCOMPARE(s.list->txtInputBox->text(), before);
    QCOMPARE(s.cell(3, column), before);
    // Opening the edit alone must leave the record bytes exactly as written.
    QCOMPARE(recordHex(s.program, 3), record);
    s.type(typed);
    if (endKey)
        s.key(Qt::Key(endKey));
    else
        s.click(3, 5);
    QVERIFY(s.list->txtInputBox->isHidden());
    QCOMPARE(s.cell(3, column), shown);
    QCOMPARE(recordHex(s.program, 3), after);
    QVERIFY(answerer.seen.isEmpty());
}

void ChannelFormTest::editStaysOnGridRow_data()
{
    // After the list was closed, the main window shows its entry for
    // channel 1 again (a model change, the end of a transfer) while the
    // grid keeps its current cell. The edit opens on the grid's row.
    QTest::addColumn<bool>("enterKey");
    QTest::addColumn<QString>("row1");
    QTest::addColumn<QString>("row5");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("editColumn");
    QTest::addColumn<QString>("after");  // row 5 after typing 147 and Enter
    const QString empty;
    // kChannel5 is the sample record with an RX frequency and no TX. It is used here on row 1 or
    // row 5.
    const QString noTx = QString::fromLatin1(vqtest::kChannel5);
    QTest::newRow("click, row 1 empty") << false << empty << empty << 5 << 1
                                        << "00 00 70 14 FF FF FF FF FF FF FF FF F8 BF B0 F8";
    QTest::newRow("Enter, row 1 empty") << true << empty << empty << 5 << 1
                                        << "00 00 70 14 FF FF FF FF FF FF FF FF F8 BF B0 F8";
    QTest::newRow("click, row 1 without TX") << false << noTx << empty << 4 << 1
                                             << "00 00 70 14 FF FF FF FF FF FF FF FF F8 BF B0 F8";
    QTest::newRow("Enter on encode, row 5 without TX") << true << empty << noTx << 4 << 2
                                                       << "00 00 60 14 00 00 70 14 FF FF FF FF 00 8F B0 F8";
}

void ChannelFormTest::editStaysOnGridRow()
{
    QFETCH(bool, enterKey);
    QFETCH(QString, row1);
    QFETCH(QString, row5);
    QFETCH(int, column);
    QFETCH(int, editColumn);
    QFETCH(QString, after);
    Session s;
    if (!row1.isEmpty())
        putRecord(s.program.image, 1, row1.toLatin1().constData());
    if (!row5.isEmpty())
        putRecord(s.program.image, 5, row5.toLatin1().constData());
    s.list->LoadChannelGrid();
    const QString record1 = recordHex(s.program, 1);
    s.goTo(5, column);
    // Close hides the list window. Showing channel 1's entry and reopening from the Edit menu then
    // must not move the grid's cursor off row 5.
    QTest::mouseClick(s.list->cmdClose, Qt::LeftButton);
    QCoreApplication::processEvents();
    s.form->ShowChannelListEntryForChannel1();
    s.form->MnuEditChannelInformation->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(s.current(), QPoint(5, column));

    if (enterKey) {
        s.grid()->setFocus();
        s.key(Qt::Key_Return);
    } else {
        s.click(5, column);
    }
    // On empty row 5, a click or Return on column 4 or 5 lands on RX (column 1). With row 5
    // holding kChannel5, Return on the encode-tone cell lands on TX (column 2).
    QCOMPARE(s.current(), QPoint(5, editColumn));
    QVERIFY(s.list->txtInputBox->isVisible());
    // cellRect is measured in Picture1's coordinates, the same parent the edit box is placed in,
    // so the top-left corners can be compared directly.
    const QRect cell = s.grid()->cellRect(5, editColumn, s.list->Picture1);
    QCOMPARE(s.list->txtInputBox->geometry().topLeft(), cell.topLeft());
    s.type(QStringLiteral("147"));
    s.key(Qt::Key_Return);
    QCOMPARE(recordHex(s.program, 5), after);
    // Row 1 must be unchanged, so typing went to the grid's row 5 and not to channel 1 shown in
    // the main window.
    QCOMPARE(recordHex(s.program, 1), record1);
    // Opening the edit on row 5 makes channel 5 the current channel again.
    QCOMPARE(s.program.CurrentChannel, 5);
}

void ChannelFormTest::gridKeys_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("editor");  // "box", "list" or ""
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("editColumn");
    // The rows show which keys open an editor from the grid. On an empty row a digit moves to RX
    // and opens the box, but it carries the digit into the text only from the TX cell. Only the
    // keypad point starts an RX edit. D on the encode tone of a row without TX opens an empty TX
    // box. Letters, digits or Delete where they are not accepted leave the grid focused and the
    // cursor put.
    QTest::newRow("7 on TX of empty row") << 1 << 2 << int(Qt::Key_7) << false << "box" << "7" << 1;
    QTest::newRow("7 on decode tone of empty row") << 1 << 3 << int(Qt::Key_7) << false << "box" << "" << 1;
    QTest::newRow("keypad point on RX") << 2 << 1 << int(Qt::Key_Period) << true << "box" << "." << 1;
    QTest::newRow("main point on RX does nothing") << 2 << 1 << int(Qt::Key_Period) << false << "" << "" << 1;
    QTest::newRow("keypad 3 on TX") << 2 << 2 << int(Qt::Key_3) << true << "box" << "3" << 2;
    QTest::newRow("D on encode of row without TX") << 5 << 4 << int(Qt::Key_D) << false << "box" << "" << 2;
    QTest::newRow("I on encode") << 2 << 4 << int(Qt::Key_I) << false << "list" << "I" << 4;
    QTest::newRow("D on TX Power") << 2 << 5 << int(Qt::Key_D) << false << "" << "" << 5;
    QTest::newRow("digit on scan add") << 2 << 7 << int(Qt::Key_1) << false << "" << "" << 7;
    QTest::newRow("A on decode tone") << 2 << 3 << int(Qt::Key_A) << false << "" << "" << 3;
    QTest::newRow("Delete on RX") << 2 << 1 << int(Qt::Key_Delete) << false << "" << "" << 1;
    QTest::newRow("Enter on PTT ID") << 2 << 9 << int(Qt::Key_Return) << false << "list" << "On" << 9;
    QTest::newRow("Enter on W/N of empty row") << 3 << 6 << int(Qt::Key_Return) << false << "box" << "" << 1;
}

void ChannelFormTest::gridKeys()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(QString, editor);
    QFETCH(QString, text);
    QFETCH(int, editColumn);
    Session s;
    s.loadSample();
    s.goTo(row, column);
    // The keypad modifier is passed only for rows marked keypad. The two point rows differ only in
    // it.
    QTest::keyClick(s.grid(), Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(s.list->txtInputBox->isVisible(), editor == QLatin1String("box"));
    QCOMPARE(s.list->comInputStep->isVisible(), editor == QLatin1String("list"));
    QCOMPARE(s.current(), QPoint(row, editColumn));
    if (editor == QLatin1String("box"))
        QCOMPARE(s.list->txtInputBox->text(), text);
    if (editor == QLatin1String("list"))
        QCOMPARE(s.list->comInputStep->currentText(), text);
    if (editor.isEmpty())
        QCOMPARE(s.focus(), static_cast<QWidget *>(s.grid()));
}

void ChannelFormTest::clickCorrection_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("editColumn");
    QTest::addColumn<bool>("box");
    // A click on a cell that cannot be edited yet moves to the first cell that can. Any field of
    // an empty row goes to RX, and the encode tone of a row without TX goes to TX. Cells that can
    // be edited keep the click.
    QTest::newRow("TX Power of empty row") << 7 << 5 << 1 << true;
    QTest::newRow("encode tone of row without TX") << 5 << 4 << 2 << true;
    QTest::newRow("encode tone of row with TX") << 2 << 4 << 4 << false;
    QTest::newRow("scan add of programmed row") << 5 << 7 << 7 << false;
}

void ChannelFormTest::clickCorrection()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, editColumn);
    QFETCH(bool, box);
    Session s;
    s.loadSample();
    s.click(row, column);
    QCOMPARE(s.current(), QPoint(row, editColumn));
    QCOMPARE(s.list->txtInputBox->isVisible(), box);
    QCOMPARE(s.list->comInputStep->isVisible(), !box);
    QWidget *editor = box ? static_cast<QWidget *>(s.list->txtInputBox) : s.list->comInputStep;
    // The editor is placed over the corrected cell, at the same top-left corner and width,
    // measured in Picture1 coordinates.
    const QRect cell = s.grid()->cellRect(row, editColumn, s.list->Picture1);
    QCOMPARE(editor->geometry().topLeft(), cell.topLeft());
    QCOMPARE(editor->width(), cell.width());
    // Each editor takes help id 4100 plus the column it edits. For example, a box corrected to RX
    // reports 4101 and the encode-tone list reports 4104.
    QCOMPARE(editor->property("helpContextId").toInt(), 4100 + editColumn);
}

void ChannelFormTest::listSteps_data()
{
    QTest::addColumn<int>("pttType");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("start");  // the text put into the combo first; empty: the cell's
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("byte");
    // Each row sets the combo's text, presses one arrow key, then Escape. A step that moves, such
    // as Own to Fleet List 1, 67.0 to 71.9 or Low to High, is stored at once and kept by Escape.
    // Stepping past the first or last entry stores nothing, and Escape leaves the old cell and
    // byte. A tone not in the list steps to None.
    QTest::newRow("Own Down gives Fleet List 1") << 1 << 9 << "Own" << int(Qt::Key_Down) << "Fleet List 1"
                                                  << int(rec::PTTIDCode) << 0xB2;
    QTest::newRow("Up on the first entry stores nothing") << 0 << 9 << "Off" << int(Qt::Key_Up) << "On"
                                                          << int(rec::PTTIDCode) << 0xB1;
    QTest::newRow("Down on the last entry stores nothing") << 0 << 6 << "Wide" << int(Qt::Key_Down) << "Narrow"
                                                           << int(rec::RfFlags) << 0xCF;
    QTest::newRow("Up on power") << 0 << 5 << "" << int(Qt::Key_Up) << "High" << int(rec::RfFlags) << 0xEF;
    QTest::newRow("Down on decode tone") << 0 << 3 << "" << int(Qt::Key_Down) << "71.9" << int(rec::RxToneCode) << 0xCF;
    QTest::newRow("typed tone not in list goes to none") << 0 << 3 << "68.0" << int(Qt::Key_Down) << "None"
                                                         << int(rec::RxToneCode) << 0xFF;
}

void ChannelFormTest::listSteps()
{
    QFETCH(int, pttType);
    QFETCH(int, column);
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(QString, cell);
    QFETCH(int, offset);
    QFETCH(int, byte);
    Session s(false, pttType);
    s.loadSample();
    s.goTo(2, column);
    s.key(Qt::Key_Return);
    QVERIFY(s.list->comInputStep->isVisible());
    if (!start.isEmpty())
        s.list->comInputStep->setEditText(start);
    s.key(Qt::Key(key));
    s.key(Qt::Key_Escape);
    QCOMPARE(s.cell(2, column), cell);
    // Each expected byte is the record's byte at the given offset after Escape. B1, CF and 9E are
    // channel 2's sample values at those places.
    QCOMPARE(int(s.program.image[ChannelAddress(2) + offset]), byte);
}

void ChannelFormTest::listEnterMoves_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QPoint>("next");
    // Return in an open list moves on. From PTT ID it goes to RX of the next row, except on row 16
    // where it stays. From the decode tone of a row without TX it skips encode and goes to TX
    // Power.
    QTest::newRow("PTT ID goes to the next row") << 5 << 9 << QPoint(6, 1);
    QTest::newRow("PTT ID of row 16 stays") << 16 << 9 << QPoint(16, 9);
    QTest::newRow("decode tone without TX skips encode") << 5 << 3 << QPoint(5, 5);
    QTest::newRow("decode tone with TX") << 2 << 3 << QPoint(2, 4);
    QTest::newRow("scan add") << 2 << 7 << QPoint(2, 8);
}

void ChannelFormTest::listEnterMoves()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QPoint, next);
    Session s;
    s.loadSample();
    // Row 16 is programmed so its PTT ID list can open. An empty row would send the edit to RX
    // instead.
    putRecord(s.program.image, 16, kChannel5);
    s.list->LoadChannelGrid();
    s.goTo(row, column);
    s.key(Qt::Key_Return);
    QVERIFY(s.list->comInputStep->isVisible());
    const RadioImage before = s.program.image;
    s.key(Qt::Key_Return);
    QVERIFY(s.list->comInputStep->isHidden());
    QCOMPARE(s.current(), next);
    QCOMPARE(s.focus(), static_cast<QWidget *>(s.grid()));
    QVERIFY(s.program.image == before);  // an unchanged tone stores the same bytes
}

void ChannelFormTest::pickWithMouseAfterTyping()
{
    Session s;
    s.loadSample();
    s.goTo(2, 3);
    s.type(QStringLiteral("d1"));
    QComboBox *combo = s.list->comInputStep;
    // A turn of the mouse wheel over the list picks the next entry after
    // the one the edit began on ("67.0"), whatever was typed since.
    const QPoint at = combo->rect().center();
    // A wheel delta of -120 is one notch toward the user. It steps the list down one entry from
    // 67.0 to 71.9 and ignores the typed d1.
    QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(combo, &wheel);
    QCOMPARE(s.cell(2, 3), QStringLiteral("71.9"));
    // Offset 8 holds the RX tone, the decode column, and CF 02 is what 71.9 stores. It is written
    // as soon as the wheel picks it.
    QCOMPARE(QString::fromLatin1(s.program.image.bytes(ChannelAddress(2) + 8, 2).toHex(' ').toUpper()),
             QStringLiteral("CF 02"));
    s.key(Qt::Key_Return);
    // Return afterwards keeps the wheel's pick. It does not turn the d1 typed earlier into a tone.
    QCOMPARE(s.cell(2, 3), QStringLiteral("71.9"));
}

void ChannelFormTest::listPicksStoreBits_data()
{
    // A pick made with the mouse in the open list, stored at once.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("pick");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("byte");
    // Byte 12 of channel 2 is 3B (DTMF), of channel 5 00 (none); the scan
    // bits are 02 for channels 1-8 (channel 2 only) and A5 for 9-16
    // (channel 16 in, channel 12 out).
    QTest::newRow("Opt Signal None") << 2 << 8 << "None" << 0x02C << 0x39;
    // Only bits 1 and 2 of the byte change: 3B becomes 39 for None and 3D for Quorlink, and
    // channel 5's 00 becomes 02 for DTMF.
    QTest::newRow("Opt Signal Quorlink") << 2 << 8 << "Quorlink" << 0x02C << 0x3D;
    QTest::newRow("Opt Signal DTMF") << 5 << 8 << "DTMF" << 0x05C << 0x02;
    QTest::newRow("Scan Add No clears") << 2 << 7 << "No" << 0x17E << 0x00;
    QTest::newRow("Scan Add Yes sets") << 5 << 7 << "Yes" << 0x17E << 0x12;
    QTest::newRow("Scan Add Yes on channel 12") << 12 << 7 << "Yes" << 0x17F << 0xAD;
    QTest::newRow("Scan Add No on channel 16") << 16 << 7 << "No" << 0x17F << 0x25;
}

void ChannelFormTest::listPicksStoreBits()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, pick);
    QFETCH(int, address);
    QFETCH(int, byte);
    Session s;
    putRecord(s.program.image, 12, vqtest::kChannel5);
    putRecord(s.program.image, 16, vqtest::kChannel5);
    // These records and the second scan byte are written before loading the sample. The grid then
    // shows channel 16 in the scan list and channel 12 out, and the sample does not touch them.
    s.program.image[0x17F] = 0xA5;
    s.loadSample();
    s.click(row, column);
    QComboBox *combo = s.list->comInputStep;
    QVERIFY(combo->isVisible());
    QAbstractItemView *view = combo->view();
    // A click on the arrow opens the list, which takes the focus.
    QTest::mouseClick(combo, Qt::LeftButton, Qt::NoModifier, QPoint(combo->width() - 4, combo->height() / 2));
    QTRY_VERIFY(view->isVisible());
    // The row for the picked text is looked up by its combo index, so the click hits the entry as
    // laid out in the open view.
    const QModelIndex index = view->model()->index(combo->findText(pick), 0);
    QVERIFY(index.isValid());
    const QPoint at = view->visualRect(index).center();
    // For a moment after the click that opened it, the list takes no click
    // (a double click's second half is no pick): the item is clicked until
    // the list has taken the click and closed, however long that moment
    // lasts on a busy machine.
    const auto clickItem = [&] {
        if (view->isVisible())
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        return !view->isVisible();
    };
    QTRY_VERIFY_WITH_TIMEOUT(clickItem(), 30000);
    QCOMPARE(s.cell(row, column), pick);
    // The byte is already stored when the popup closes, before Return ends the edit.
    QCOMPARE(int(s.program.image[address]), byte);
    s.key(Qt::Key_Return);
    QVERIFY(combo->isHidden());
    QCOMPARE(s.cell(row, column), pick);
    QCOMPARE(int(s.program.image[address]), byte);
}

void ChannelFormTest::emptiedToneStoresNone_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("none");
    QTest::newRow("decode en") << false << 3 << "None";
    QTest::newRow("encode zh") << true << 4 << "无";
}

void ChannelFormTest::emptiedToneStoresNone()
{
    QFETCH(bool, chinese);
    QFETCH(int, column);
    QFETCH(QString, none);
    Session s(chinese);
    s.loadSample();
    s.goTo(2, column);
    s.key(Qt::Key_Return);
    QVERIFY(s.list->comInputStep->isVisible());
    s.key(Qt::Key_End);
    // End, then Shift+Home, selects the whole edit text so Backspace empties it.
    s.key(Qt::Key_Home, Qt::ShiftModifier);
    s.key(Qt::Key_Backspace);
    QCOMPARE(s.list->comInputStep->currentText(), QString());
    s.key(Qt::Key_Return);
    QVERIFY(s.list->comInputStep->isHidden());
    // An emptied tone is stored as no tone: the cell shows the language's none word and both tone
    // bytes become FF.
    QCOMPARE(s.cell(2, column), none);
    const int offset = column == 3 ? rec::RxToneCode : rec::TxToneCode;
    QCOMPARE(QString::fromLatin1(s.program.image.bytes(ChannelAddress(2) + offset, 2).toHex(' ').toUpper()),
             QStringLiteral("FF FF"));
}

void ChannelFormTest::clickAwayAcceptsTypedTone_data()
{
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<bool>("box");
    // The QPoint holds row in x and column in y, the order the click helper and cellRect take.
    QTest::newRow("RX of another row") << QPoint(5, 1) << true;
    QTest::newRow("W/N of the same row") << QPoint(2, 6) << false;
}

void ChannelFormTest::clickAwayAcceptsTypedTone()
{
    QFETCH(QPoint, target);
    QFETCH(bool, box);
    Session s;
    s.loadSample();
    s.goTo(2, 3);
    s.type(QStringLiteral("d23"));
    // The combo shows the typed text upper-cased but not yet padded.
    QCOMPARE(s.list->comInputStep->currentText(), QStringLiteral("D23"));
    s.click(target.x(), target.y());
    // The typed tone was taken when the list lost the focus ...
    QCOMPARE(s.cell(2, 3), QStringLiteral("D230N"));
    QCOMPARE(QString::fromLatin1(s.program.image.bytes(ChannelAddress(2) + rec::RxToneCode, 2).toHex(' ').toUpper()),
             QStringLiteral("98 28"));
    // ... and the click opened the edit of the cell clicked.
    QCOMPARE(s.current(), target);
    QWidget *editor = box ? static_cast<QWidget *>(s.list->txtInputBox) : s.list->comInputStep;
    QVERIFY(editor->isVisible());
    // The new editor sits on the cell that was clicked, so the accept on focus loss did not
    // swallow the click.
    QCOMPARE(editor->geometry().topLeft(), s.grid()->cellRect(target.x(), target.y(), s.list->Picture1).topLeft());
    if (box)
        QCOMPARE(s.list->txtInputBox->text(), QStringLiteral("146.00000"));
    else
        QCOMPARE(s.list->comInputStep->currentText(), QStringLiteral("Narrow"));
    // Escape on the new editor only closes it. The tone already taken stays in the cell and in
    // bytes 8 and 9.
    s.key(Qt::Key_Escape);
    QCOMPARE(s.cell(2, 3), QStringLiteral("D230N"));
    // Only bytes 8 and 9 differ from the sample record of channel 2.
    QCOMPARE(recordHex(s.program, 2), QStringLiteral("00 25 51 14 00 25 51 14 98 28 13 28 3B CF B1 FB"));
}

void ChannelFormTest::freeAreaAllChannels()
{
    Session s;
    for (int c = 1; c <= 16; ++c)
        putRecord(s.program.image, c, vqtest::kChannel5);
    s.list->LoadChannelGrid();
    QCOMPARE(s.list->LabBlankChannel->text(), QStringLiteral("0"));
    s.click(16, 1);
    s.key(Qt::Key_Backspace);
    s.key(Qt::Key_Return);
    // Blanking channel 16 gives back its 16, and typing 440 below fills it again.
    QCOMPARE(s.list->LabBlankChannel->text(), QStringLiteral("16"));
    s.click(16, 1);
    s.type(QStringLiteral("440"));
    s.key(Qt::Key_Return);
    QCOMPARE(s.list->LabBlankChannel->text(), QStringLiteral("0"));
}

void ChannelFormTest::captionAndHelpFollowCell()
{
    Session s;
    s.loadSample();
    s.goTo(12, 3);
    QCOMPARE(s.list->windowTitle(), ChannelListCaption(false, 12));
    // The caption is checked both against the caption helper and as literal text, so a change to
    // the helper alone fails here.
    QCOMPARE(s.list->windowTitle(), QStringLiteral(" Channel Information [ Channel - 12 ]"));
    // The Window menu entry carries the same caption, so it follows the cell too.
    QCOMPARE(s.form->MnuWindowSub[0]->text(), ChannelListCaption(false, 12));
    QCOMPARE(s.grid()->property("helpContextId").toInt(), 4103);
    QCOMPARE(s.program.SelectedChannel, 12);
    s.key(Qt::Key_Right);
    // The arrow updates CurrentColumn, and the grid's help id follows it from 4103 to 4104.
    QCOMPARE(s.program.CurrentColumn, 4);
    QCOMPARE(s.grid()->property("helpContextId").toInt(), 4104);
    // The arrows never reach the header row or column.
    s.goTo(1, 1);
    s.key(Qt::Key_Up);
    s.key(Qt::Key_Left);
    // Home also stops at column 1 and never moves onto the channel-number column.
    s.key(Qt::Key_Home);
    QCOMPARE(s.current(), QPoint(1, 1));
    // A click on a header cell leaves the current cell where it is.
    s.click(0, 5);
    s.click(8, 0);
    QCOMPARE(s.current(), QPoint(1, 1));
}

void ChannelFormTest::reloadDropsOpenEdit()
{
    // A document replaced while an edit is open (a read from the radio)
    // never receives the half-typed value.
    Session s;
    s.loadSample();
    s.goTo(7, 1);
    s.type(QStringLiteral("150"));
    // Reloading while the box is open hides it without committing the typed 150.
    s.list->LoadChannelGrid();
    QVERIFY(s.list->txtInputBox->isHidden());
    s.click(2, 6);
    // The click and Escape that follow must not bring the dropped text back. Row 7 stays blank in
    // the record and in the grid.
    s.key(Qt::Key_Escape);
    QCOMPARE(recordHex(s.program, 7), QStringLiteral("FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF"));
    QCOMPARE(s.cell(7, 1), QString());
}

void ChannelFormTest::closeHidesWindow_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Close button") << false;
    QTest::newRow("close box") << true;
}

void ChannelFormTest::closeHidesWindow()
{
    QFETCH(bool, closeBox);
    Session s;
    QMdiSubWindow *sub = s.form->editorSubWindow(0);
    // Both ways of closing must only hide the sub-window. Neither may delete it.
    if (closeBox)
        sub->close();
    else
        QTest::mouseClick(s.list->cmdClose, Qt::LeftButton);
    QCoreApplication::processEvents();
    // The same sub-window object is still registered after closing, only hidden.
    QVERIFY(s.form->editorSubWindow(0) == sub);
    QVERIFY(!sub->isVisible());
    QVERIFY(!s.program.ChannelFormOpen());
    QVERIFY(!s.form->MnuWindowSub[0]->isVisible());
    // Hiding the only editor window also hides the Window menu itself.
    QVERIFY(!s.form->windowMenuVisible());
    // Edit > Channel Information shows the same window again.
    s.form->MnuEditChannelInformation->trigger();
    QVERIFY(sub->isVisible());
    QVERIFY(s.program.ChannelFormOpen());
    QVERIFY(s.form->MnuWindowSub[0]->isVisible());
}

// QTEST_MAIN supplies main, creates the application and runs every private slot in declaration
// order. The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ChannelFormTest)
#include "tst_channel_form.moc"
