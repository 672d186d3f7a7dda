// The shell's dialogs at their design sizes, in both languages. With
// VQ_SHOTS_DIR set, each is also saved as a picture for a look by eye.

#include <QtTest>

#include <QComboBox>
#include <QMdiSubWindow>
#include <QPushButton>

#include "platform/Twips.h"
#include "shell/AboutForm.h"
#include "shell/LanguageForm.h"
#include "shell/MDIForm1.h"
#include "shell/ModelTypeForm.h"
#include "shell/Program.h"
#include "shell/TreeViewForm.h"

using namespace vq;

// Data-driven test: sizes() runs once for each row that sizes_data() adds.
class DialogLayoutsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sizes_data();
    void sizes();
};

// Two rows, so every dialog below is built and measured once with English text and once with
// Chinese text.
void DialogLayoutsTest::sizes_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::newRow("English") << false;
    QTest::newRow("Chinese") << true;
}

// Writes nothing unless VQ_SHOTS_DIR is set. The file name joins the dialog name and the language,
// for example model-zh.png, so the two rows of one dialog do not overwrite each other.
static void save(QWidget *w, const QString &name, bool chinese)
{
    if (qEnvironmentVariableIsSet("VQ_SHOTS_DIR"))
        w->grab().save(qEnvironmentVariable("VQ_SHOTS_DIR") +
                       QStringLiteral("/%1-%2.png").arg(name, QLatin1String(chinese ? "zh" : "en")));
}

void DialogLayoutsTest::sizes()
{
    QFETCH(bool, chinese);
    Program p;
    p.UseChinese = chinese;
    // The codes are written before the model dialog is built, because its band box takes its
    // selection from them. With these codes it must show "400-430 MHz(C2)".
    p.image[addr::ModelCode] = 0xF8;
    p.image[addr::BandCode] = 0x43;

    ModelTypeForm model(p);
    model.show();
    // Sizes and geometry are given in twips and converted with twipsSize and twipsRect, so they
    // are compared in widget pixels.
    QCOMPARE(model.size(), twipsSize(5310, 2820));
    QCOMPARE(model.cmdOK->geometry(), twipsRect(1680, 2250, 1100, 350));
    QCOMPARE(model.cboFreq->currentText(), QStringLiteral("400-430 MHz(C2)"));
    save(&model, QStringLiteral("model"), chinese);

    LanguageForm language(p);
    language.show();
    QCOMPARE(language.size(), twipsSize(3855, 1500));
    save(&language, QStringLiteral("language"), chinese);

    AboutForm about(p);
    about.show();
    QCOMPARE(about.size(), twipsSize(5175, 3300));
    save(&about, QStringLiteral("about"), chinese);

    MDIForm1 form(p);
    form.start();
    // The language is set again after start(), so the tree window is built in the row's language
    // whatever start() left in UseChinese.
    p.UseChinese = chinese;
    form.MnuViewTreeView->trigger();
    QMdiSubWindow *tree = form.editorSubWindow(kTreeWindow);
    QCOMPARE(tree->size(), twipsSize(4755, 3795));
    QCOMPARE(tree->windowTitle(), chinese ? QStringLiteral("树视图") : QStringLiteral("Tree View"));
    save(tree, QStringLiteral("tree"), chinese);
    form.hide();
}

QTEST_MAIN(DialogLayoutsTest)
#include "tst_dialog_layouts.moc"
