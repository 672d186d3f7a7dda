/*
 * Switches Qt's built-in texts between English and Chinese by installing or removing one
 * translator, which is loaded on first need and kept for later switches.
 */
#include "platform/QtLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace vq {

namespace {

// Loaded when Chinese is first asked for; the application owns it.
QPointer<QTranslator> chineseTexts;
// Records whether the translator is installed at the moment, because it stays loaded after
// removal.
bool chineseInstalled = false;

}  // namespace

bool UseQtLanguage(bool chinese)
{
    if (!chinese) {
        if (chineseTexts && chineseInstalled)
            QCoreApplication::removeTranslator(chineseTexts);
        chineseInstalled = false;
        return true;
    }
    if (chineseTexts && chineseInstalled)
        return true;
    if (!chineseTexts) {
        QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return false;
        // Parented to the application so it is freed with it. A failed load deletes it again, so
        // nothing is installed and a later call tries to load it anew.
        auto *translator = new QTranslator(app);
        if (!translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            delete translator;
            return false;
        }
        chineseTexts = translator;
    }
    chineseInstalled = QCoreApplication::installTranslator(chineseTexts);
    return chineseInstalled;
}

}  // namespace vq
