// The feature and scan editors together in the running main window: opened
// from the Edit menu and the navigation tree, their help pages by the Help
// button and F1 in both languages, and the Write command refusing what they
// left incomplete until it is put right.

#include <QtTest>

#include <QFile>

#include "features/FeatureEditor.h"
#include "features/OptionalFeatureFields.h"
#include "features/OptionalForm.h"
#include "features/ScanForm.h"
#include "link/ConnectForm.h"
#include "shell/HelpTopics.h"
#include "support/DialogAnswerer.h"
#include "FeatureSession.h"

using namespace vq;
using vqtest::DialogAnswerer;
using vqtest::FeatureSession;

namespace {

namespace of = optional_features;

// Each slot is mapped to its Edit menu command. Any slot other than the three named gets the
// embedded message command, which is the only other slot the tests pass.
QAction *editMenuItem(MDIForm1 &form, int slot)
{
    switch (slot) {
    case SlotOptionalFeatures: return form.MnuEditOptionalFeatures;
    case SlotKeyAssignment: return form.MnuEditKeyAssignment;
    case SlotScanInformation: return form.MnuEditScanInformation;
    default: return form.MnuEditEmbeddedMessage;
    }
}

}  // namespace

class FeatureWindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openedFromMenuAndTree_data();
    void openedFromMenuAndTree();
    void helpPages_data();
    void helpPages();
    void writeRefusesPriorityChannel();
    void writeRefusesEndCode();
};

void FeatureWindowsTest::openedFromMenuAndTree_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("className");
    QTest::addColumn<bool>("tree");
    // Each editor slot is paired with the class name its window must have, and every slot gets one
    // row opened from the Edit menu and one from the navigation tree.
    const std::pair<int, const char *> windows[] = {{SlotOptionalFeatures, "vq::OptionalForm"},
                                                    {SlotKeyAssignment, "vq::KeyAssign"},
                                                    {SlotScanInformation, "vq::ScanForm"},
                                                    {SlotEmbeddedMessage, "vq::EmbedInfoForm"}};
    for (const auto &[slot, className] : windows) {
        QTest::addRow("slot %d, Edit menu", slot) << slot << QString::fromLatin1(className) << false;
        QTest::addRow("slot %d, tree", slot) << slot << QString::fromLatin1(className) << true;
    }
}

void FeatureWindowsTest::openedFromMenuAndTree()
{
    QFETCH(int, slot);
    QFETCH(QString, className);
    QFETCH(bool, tree);
    FeatureSession s;
    // The class name is handed over as a C string, so the helper compares it against the window it
    // opens by the chosen route.
    s.openAndCloseFromMenuOrTree(slot, editMenuItem(*s.form, slot), tree, qPrintable(className));
}

void FeatureWindowsTest::helpPages_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<bool>("chinese");
    // Each slot has its own help topic, and each topic gets a row in English and in Chinese.
    const std::pair<int, const char *> windows[] = {{SlotOptionalFeatures, "optfeatures"},
                                                    {SlotKeyAssignment, "keyassign"},
                                                    {SlotScanInformation, "scaninfo"},
                                                    {SlotEmbeddedMessage, "embmsg"}};
    for (const auto &[slot, topic] : windows)
        for (bool chinese : {false, true})
            QTest::addRow("%s %s", topic, chinese ? "zh" : "en") << slot << QString::fromLatin1(topic) << chinese;
}

void FeatureWindowsTest::helpPages()
{
    // F1 in the field that has the focus when the window opens, and the
    // Help button.
    QFETCH(int, slot);
    QFETCH(QString, topic);
    QFETCH(bool, chinese);
    FeatureSession s(chinese);
    // The page's existence is checked first, so a missing page fails with its path in the message
    // rather than inside the window check.
    const QString page = HelpResourcePath(chinese, topic);
    QVERIFY2(QFile::exists(page), qPrintable(page));
    auto *window = s.open<FeatureEditor>(slot);
    s.checkHelpPage(window, s.focus(), page);
}

void FeatureWindowsTest::writeRefusesPriorityChannel()
{
    FeatureSession s;
    s.loadSample();
    auto *scan = s.open<ScanForm>(SlotScanInformation);
    s.focusOn(scan->cboPriority);
    s.key(Qt::Key_Down);  // Fixed, no priority channel
    // Choosing Fixed alone sets the flag, before any Write.
    QVERIFY(s.program.PriorityChannelInvalid);
    {
        DialogAnswerer answers;
        answers.message(QMessageBox::Ok);
        // Write refuses and names the incomplete setting in its message.
        s.form->MnuProgramWrite->trigger();
        QVERIFY(answers.waitDone());
        QCOMPARE(answers.seen.value(0).text,
                 QStringLiteral("The following setting is incorrect.\r\n\r\n\"Priority Channel\""));
    }
    s.reactivate();
    // Put right: the Write command opens its dialog (the test cancels it).
    s.focusOn(scan->txtPriorityCH);
    s.type(QStringLiteral("5"));
    // The flag is checked only after the focus has left the channel field.
    s.leave();
    QVERIFY(!s.program.PriorityChannelInvalid);
    DialogAnswerer answers;
    // With nothing flagged, Write opens the connection dialog, and the answerer cancels it.
    answers.reject();
    s.form->MnuProgramWrite->trigger();
    QVERIFY(answers.waitDone());
    QCOMPARE(answers.seen.value(0).className, QStringLiteral("vq::ConnectForm"));
}

void FeatureWindowsTest::writeRefusesEndCode()
{
    FeatureSession s;
    s.loadSample();  // channel 2 has PTT ID on
    // The PTT ID mode is set to end of transmission before the editor opens, so the check made at
    // opening finds the end code missing.
    s.program.image[of::PTTIDMode] = of::kPttModeEot;
    auto *options = s.open<OptionalForm>(SlotOptionalFeatures);
    // 2 marks the end code missing, as pttFlags_data's "EOT, end empty" row also gives.
    QCOMPARE(s.program.PTTCodeMissing, 2);
    {
        DialogAnswerer answers;
        answers.message(QMessageBox::Ok);
        s.form->MnuProgramWrite->trigger();
        QVERIFY(answers.waitDone());
        QCOMPARE(answers.seen.value(0).text,
                 QStringLiteral("The following setting is incorrect.\r\n\r\n\"End of TX code\""));
    }
    s.reactivate();
    // Index 1 is the end code; pttCodes stores index 1 at EOTCode.
    s.focusOn(options->txtPTTCode[1]);
    s.type(QStringLiteral("9#"));
    // The flag is clear straight after typing, with no move of the focus.
    QCOMPARE(s.program.PTTCodeMissing, 0);
    DialogAnswerer answers;
    answers.reject();
    s.form->MnuProgramWrite->trigger();
    QVERIFY(answers.waitDone());
    QCOMPARE(answers.seen.value(0).className, QStringLiteral("vq::ConnectForm"));
}

QTEST_MAIN(FeatureWindowsTest)
#include "tst_feature_windows.moc"
