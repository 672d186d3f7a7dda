#pragma once
// The help window: one top-level browser that shows the help pages built
// into the program.

#include <QString>
#include <QTextBrowser>

namespace vq {

class HelpViewer : public QTextBrowser {
    Q_OBJECT
public:
    // Shows the page at a resource path (":/help/..."), creating the window
    // on first use. A missing page shows a short notice instead.
    static HelpViewer *showPage(const QString &resourcePath, QWidget *owner);
    // The window if it exists.
    static HelpViewer *instance();
    QString currentPage() const { return page_; }

private:
    explicit HelpViewer(QWidget *parent = nullptr);
    QString page_;
};

}  // namespace vq
