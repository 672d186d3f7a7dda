// The embedded message window offscreen, opened from the Edit menu inside
// the running main window: lines stored when they are left, typing stopping
// at 16 characters, pastes filling up to 32, characters without a byte of
// their own refused however they arrive, and loaded bytes going back as they
// were.

#include <QtTest>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

#include "features/EmbedInfoForm.h"
#include "features/EmbeddedMessage.h"
#include "platform/ScrollablePanel.h"
#include "platform/Twips.h"
#include "FeatureSession.h"

using namespace vq;

namespace {

constexpr int kLine1 = embedded_message::Line1;
constexpr int kLine2 = embedded_message::Line2;

struct Session : vqtest::WindowSession<EmbedInfoForm, SlotEmbeddedMessage> {
    using WindowSession::WindowSession;
    // Index 0 reads the first line and any other index the second, always as the full 32 stored
    // bytes.
    QByteArray line(int k) const { return bytes(k == 0 ? kLine1 : kLine2, 32); }
};

// The expected stored form of a line: text cut to 32 bytes and filled to 32 with 0xFF, so "ab"
// becomes 61 62 then thirty 0xFF bytes.
QByteArray lineBytes(const QByteArray &text) { return text.left(32).leftJustified(32, char(0xFF)); }

}  // namespace

class EmbedInfoFormTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void frame_data();
    void frame();
    void hello();
    void typingStopsAt16();
    void loadedLongLineKept();
    void pasteFillsTo32_data();
    void pasteFillsTo32();
    void foreignCharactersRefused_data();
    void foreignCharactersRefused();
    void everyByteSurvives();
    void editMenuPasteFiltered();
    void cornerBoxLower();
};

void EmbedInfoFormTest::frame_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("caption");
    // The expected caption begins with a space, and the Window menu entry must match it exactly.
    QTest::newRow("English") << false << " Embedded Message";
    QTest::newRow("Chinese") << true << QString::fromUtf8(" 嵌入信息");
}

void EmbedInfoFormTest::frame()
{
    QFETCH(bool, chinese);
    QFETCH(QString, caption);
    Session s(chinese);
    EmbedInfoForm *w = s.open();
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(s.form->MnuWindowSub[SlotEmbeddedMessage]->text(), caption);
    QCOMPARE(w->txtMsg[0]->text(), QString());
    QCOMPARE(s.form->editorSubWindow(SlotEmbeddedMessage)->size(), QSize(331, 167));
    for (QWidget *widget : std::initializer_list<QWidget *>{w->txtMsg[0], w->txtMsg[1], w->cmdClose, w->cmdHelp})
        QCOMPARE(widget->property("helpContextId").toInt(), 4800);
    // The lines keep the platform's edit menu.
    QCOMPARE(w->txtMsg[0]->contextMenuPolicy(), Qt::DefaultContextMenu);
    // An empty line accepted writes 32 bytes 0xFF.
    s.program.image[kLine1 + 5] = 0x41;
    // The byte is set after the window has loaded the line, so the field stays empty; leaving it
    // must still rewrite all 32 bytes, replacing the 0x41 with 0xFF.
    s.focusOn(w->txtMsg[0]);
    s.leave();
    QCOMPARE(s.line(0), lineBytes(""));
}

void EmbedInfoFormTest::hello()
{
    Session s;
    s.program.image.setBytes(kLine1, lineBytes("An older and longer line"));
    s.program.image.setBytes(kLine2, lineBytes("second"));
    EmbedInfoForm *w = s.open();
    s.focusOn(w->txtMsg[0]);
    s.type(QStringLiteral("HELLO"));
    QCOMPARE(s.line(0), lineBytes("An older and longer line"));  // not yet left
    // Return both stores the line and moves focus to the next line.
    s.key(Qt::Key_Return);
    QCOMPARE(s.focus(), static_cast<QWidget *>(w->txtMsg[1]));
    QCOMPARE(s.line(0), lineBytes("HELLO"));
    QCOMPARE(s.line(1), lineBytes("second"));
    s.type(QStringLiteral("Hi"));
    s.key(Qt::Key_Return);  // from line 2 to Close
    QCOMPARE(s.focus(), static_cast<QWidget *>(w->cmdClose));
    QCOMPARE(s.line(1), lineBytes("Hi"));
}

void EmbedInfoFormTest::typingStopsAt16()
{
    Session s;
    EmbedInfoForm *w = s.open();
    s.focusOn(w->txtMsg[1]);
    // Seventeen letters are typed; the seventeenth is refused once the field holds 16.
    s.type(QStringLiteral("ABCDEFGHIJKLMNOPQ"));
    QCOMPARE(w->txtMsg[1]->text(), QStringLiteral("ABCDEFGHIJKLMNOP"));
    s.key(Qt::Key_V, Qt::ControlModifier);  // the paste key is a character too
    QCOMPARE(w->txtMsg[1]->text().size(), 16);
    // With all text selected, the typed character replaces the selection even though the field is
    // at 16.
    w->txtMsg[1]->selectAll();
    s.type(QStringLiteral("x"));
    QCOMPARE(w->txtMsg[1]->text(), QStringLiteral("x"));
}

void EmbedInfoFormTest::loadedLongLineKept()
{
    Session s;
    s.program.image.setBytes(kLine1, lineBytes("Twenty characters!!!"));
    EmbedInfoForm *w = s.open();
    QCOMPARE(w->txtMsg[0]->text(), QStringLiteral("Twenty characters!!!"));
    s.focusOn(w->txtMsg[0]);
    // The cursor goes to the end without selecting, so the typed x would be added, not replace
    // anything.
    w->txtMsg[0]->end(false);
    // The loaded line already has 20 characters, above the 16 typing allows, so x is refused but
    // the loaded text stays whole.
    s.type(QStringLiteral("x"));
    QCOMPARE(w->txtMsg[0]->text().size(), 20);
    s.leave();
    QCOMPARE(s.line(0), lineBytes("Twenty characters!!!"));
}

void EmbedInfoFormTest::pasteFillsTo32_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("ctrlV");
    QTest::newRow("line 1, Shift+Insert") << 0 << false;
    QTest::newRow("line 2, Ctrl+V") << 1 << true;
}

void EmbedInfoFormTest::pasteFillsTo32()
{
    QFETCH(int, line);
    QFETCH(bool, ctrlV);
    Session s;
    s.program.image.setBytes(kLine1, lineBytes("one"));
    s.program.image.setBytes(kLine2, lineBytes("two"));
    EmbedInfoForm *w = s.open();
    // Forty characters, eight more than a line holds.
    const QByteArray forty = "0123456789abcdefghijklmnopqrstuvwxyzABCD";
    QGuiApplication::clipboard()->setText(QString::fromLatin1(forty));
    s.focusOn(w->txtMsg[size_t(line)]);
    s.key(ctrlV ? Qt::Key_V : Qt::Key_Insert, ctrlV ? Qt::ControlModifier : Qt::ShiftModifier);
    QCOMPARE(w->txtMsg[size_t(line)]->text(), QString::fromLatin1(forty.left(32)));
    s.leave();
    // A paste that fills all 32 bytes leaves no room for any 0xFF fill.
    QCOMPARE(s.line(line), forty.left(32));
    QCOMPARE(s.line(1 - line), lineBytes(line == 0 ? "two" : "one"));
}

void EmbedInfoFormTest::foreignCharactersRefused_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QByteArray>("stored");
    // Characters with no single byte of their own are dropped. é is U+00E9 and is stored as byte
    // 0xE9, while ÿ, which would be byte 0xFF, the same as the fill byte, is dropped like the
    // Chinese characters.
    QTest::newRow("Shift+Insert, Chinese") << "paste" << QString::fromUtf8("AB中文CD") << QByteArray("ABCD");
    QTest::newRow("Shift+Insert, y-umlaut") << "paste" << QString::fromUtf8("xÿz") << QByteArray("xz");
    QTest::newRow("Latin-1 kept") << "paste" << QString::fromUtf8("café") << QByteArray("caf\xE9");
    QTest::newRow("typed y-umlaut") << "keys" << QString::fromUtf8("aÿb") << QByteArray("ab");
    QTest::newRow("input method, Chinese") << "ime" << QString::fromUtf8("中a文b") << QByteArray("ab");
    QTest::newRow("middle click") << "middle" << QString::fromUtf8("m中n") << QByteArray("mn");
}

void EmbedInfoFormTest::foreignCharactersRefused()
{
    QFETCH(QString, way);
    QFETCH(QString, input);
    QFETCH(QByteArray, stored);
    // Middle-click paste needs the selection clipboard, which some platforms lack.
    if (way == QLatin1String("middle") && !QGuiApplication::clipboard()->supportsSelection())
        QSKIP("this platform has no mouse selection to paste");
    Session s;
    EmbedInfoForm *w = s.open();
    EntryField *field = w->txtMsg[0];
    s.focusOn(field);
    if (way == QLatin1String("paste")) {
        QGuiApplication::clipboard()->setText(input);
        s.key(Qt::Key_Insert, Qt::ShiftModifier);
    } else if (way == QLatin1String("middle")) {
        QGuiApplication::clipboard()->setText(input, QClipboard::Selection);
        QTest::mouseClick(field, Qt::MiddleButton);
    } else if (way == QLatin1String("ime")) {
        // A committed input method string goes into the field without any key events.
        QInputMethodEvent event;
        event.setCommitString(input);
        QCoreApplication::sendEvent(field, &event);
    } else {
        // Each character is sent as a key with no key code and only its text, as a keyboard would
        // send a character it has no key for.
        for (QChar c : input)
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    s.leave();
    QCOMPARE(s.line(0), lineBytes(stored));
}

void EmbedInfoFormTest::everyByteSurvives()
{
    // Bytes 0x00 to 0xFE show as their characters and go back unchanged when
    // the lines are accepted untouched.
    for (int start = 0; start < 0xFF; start += 64) {
        Session s;
        QByteArray first, second;
        for (int b = start; b < std::min(start + 32, 0xFF); ++b)
            first.append(char(b));
        for (int b = start + 32; b < std::min(start + 64, 0xFF); ++b)
            second.append(char(b));
        s.program.image.setBytes(kLine1, lineBytes(first));
        s.program.image.setBytes(kLine2, lineBytes(second));
        EmbedInfoForm *w = s.open();
        s.focusOn(w->txtMsg[0]);
        // Two leaves: from the first line to the second, then out of the second, so both lines are
        // accepted.
        s.leave();
        s.leave();
        QCOMPARE(s.line(0), lineBytes(first));
        QCOMPARE(s.line(1), lineBytes(second));
    }
}

void EmbedInfoFormTest::editMenuPasteFiltered()
{
    Session s;
    EmbedInfoForm *w = s.open();
    EntryField *field = w->txtMsg[1];
    s.focusOn(field);
    QGuiApplication::clipboard()->setText(QString::fromUtf8("P中Q"));
    const QPoint at = field->rect().center();
    // A mouse context menu event makes the field open its own edit menu as a popup.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QCoreApplication::sendEvent(field, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction *paste = nullptr;
    // The paste entry is matched by object name or by text; either one is enough.
    for (QAction *a : menu->actions())
        if (a->objectName() == QLatin1String("edit-paste") || a->text().contains(QLatin1String("Paste")))
            paste = a;
    QVERIFY(paste);
    paste->trigger();
    menu->close();
    QCOMPARE(field->text(), QStringLiteral("PQ"));
}

void EmbedInfoFormTest::cornerBoxLower()
{
    Session s;
    EmbedInfoForm *w = s.open();
    // The window is made smaller than its content, so both scroll bars and the corner box appear.
    s.form->editorSubWindow(SlotEmbeddedMessage)->resize(200, 100);
    QCoreApplication::processEvents();
    ScrollablePanel *panel = w->Scroller;
    QVERIFY(panel->Picture2->isVisible());
    // 20 twips lower than the horizontal bar: one or two pixels by rounding.
    const int lower = panel->Picture2->y() - panel->HScroll1->y();
    QVERIFY2(lower >= 1 && lower <= 2, qPrintable(QString::number(lower)));
    // The corner box lines up with the vertical scroll bar.
    QCOMPARE(panel->Picture2->x(), panel->VScroll1->x());
}

QTEST_MAIN(EmbedInfoFormTest)
#include "tst_embed_info_form.moc"
