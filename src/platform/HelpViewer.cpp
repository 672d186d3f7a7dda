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
    if (!g_viewer)
        g_viewer = new HelpViewer(owner ? owner->window() : nullptr);
    HelpViewer *v = g_viewer.data();
    v->page_ = resourcePath;
    if (QFile::exists(resourcePath)) {
        v->setSource(QUrl(QStringLiteral("qrc") + resourcePath));
    } else {
        v->setHtml(QStringLiteral("<p>There is no help page for this topic.</p>"));
    }
    v->setWindowTitle(v->documentTitle().isEmpty() ? QStringLiteral("VQ-731") : v->documentTitle());
    v->show();
    v->raise();
    v->activateWindow();
    return v;
}

}  // namespace vq
