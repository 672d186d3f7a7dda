#pragma once
// The text of a PDF file as pdftotext reads it (poppler-utils), page by page
// with a form feed after each page; empty when it cannot be read.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace vqtest {

inline QString pdfText(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace vqtest
