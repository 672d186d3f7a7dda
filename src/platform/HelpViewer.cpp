#include "platform/HelpViewer.h"

#include <QFile>
#include <QPointer>

namespace vq {
namespace {
QPointer<HelpViewer> g_viewer;
}

HelpViewer::HelpViewer(QWidget *parent) : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    setOpenExternalLinks(false);
    resize(640, 480);
}

HelpViewer *HelpViewer::instance()
{
    return g_viewer.data();
}

HelpViewer *HelpViewer::showPage(const QString &resourcePath, QWidget *owner)
{
    // A topic without a page shows nothing, as a help file without the topic.
    if (!QFile::exists(resourcePath))
        return g_viewer.data();
    // The window belongs to the window that asked, so that it can be used
    // while a modal dialog asks for help; it goes with that window.
    QWidget *ownerWindow = owner ? owner->window() : nullptr;
    if (!g_viewer)
        g_viewer = new HelpViewer(ownerWindow);
    HelpViewer *v = g_viewer.data();
    if (v->parentWidget() != ownerWindow) {
        const QRect place = v->geometry();
        v->setParent(ownerWindow, Qt::Window);
        v->setGeometry(place);
    }
    v->page_ = resourcePath;
    v->setSource(QUrl(QStringLiteral("qrc") + resourcePath));
    v->setWindowTitle(v->documentTitle().isEmpty() ? QStringLiteral("VQ-731") : v->documentTitle());
    v->show();
    v->raise();
    v->activateWindow();
    return v;
}

}  // namespace vq
