#pragma once
// The text of a PDF file as pdftotext reads it (poppler-utils), page by page
// with a form feed after each page; empty when it cannot be read.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace vqtest {

// What a poppler tool (pdftotext, pdffonts) writes to its standard output
// when run with these arguments; empty when it does not finish.
inline QString popplerOutput(const QString &tool, const QStringList &arguments)
{
    QProcess p;
    p.start(tool, arguments);
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString pdfText(const QString &path)
{
    return popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

}  // namespace vqtest
