#pragma once
// The words of a PDF file with their boxes, as pdftotext -bbox reads them
// (points from the page's top-left corner), its fonts, and the faults of a
// printed layout that the boxes show: two words that overlap, a word that
// leaves its page.

#include <QList>
#include <QRectF>
#include <QStringList>
#include <QXmlStreamReader>

#include "support/PdfText.h"

namespace vqtest {

struct PdfWord {
    QRectF box;
    QString text;
};

struct PdfPage {
    QSizeF size;
    QList<PdfWord> words;
};

// The pages of the file; none when it cannot be read.
inline QList<PdfPage> pdfWords(const QString &path)
{
    QList<PdfPage> pages;
    QXmlStreamReader xml(
        popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")}));
    const auto number = [&xml](const char *name) { return xml.attributes().value(QLatin1String(name)).toDouble(); };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            pages.append({QSizeF(number("width"), number("height")), {}});
        } else if (xml.name() == QLatin1String("word") && !pages.isEmpty()) {
            const QPointF topLeft(number("xMin"), number("yMin"));
            const QPointF bottomRight(number("xMax"), number("yMax"));
            pages.last().words.append({QRectF(topLeft, bottomRight), xml.readElementText()});
        }
    }
    return pages;
}

// The fonts the file uses, as pdffonts lists them (a line each).
inline QString pdfFonts(const QString &path)
{
    return popplerOutput(QStringLiteral("pdffonts"), {path});
}

// One line for each pair of words on a page whose boxes overlap by more
// than `tolerance` points both ways (boxes that merely touch pass), and for
// each word that reaches more than `tolerance` past its page's edge.
inline QStringList pdfLayoutFaults(const QList<PdfPage> &pages, double tolerance = 0.1)
{
    QStringList faults;
    const auto describe = [](const PdfWord &w) {
        return QStringLiteral("\"%1\" (%2, %3 - %4, %5)")
            .arg(w.text)
            .arg(w.box.left(), 0, 'f', 2)
            .arg(w.box.top(), 0, 'f', 2)
            .arg(w.box.right(), 0, 'f', 2)
            .arg(w.box.bottom(), 0, 'f', 2);
    };
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const PdfPage &page = pages[p];
        const QRectF inside = QRectF(QPointF(0, 0), page.size).adjusted(-tolerance, -tolerance, tolerance, tolerance);
        const QString where = QStringLiteral("page %1: ").arg(p + 1);
        for (qsizetype i = 0; i < page.words.size(); ++i) {
            const PdfWord &a = page.words[i];
            if (!inside.contains(a.box))
                faults << where + describe(a) + QStringLiteral(" leaves the page");
            for (qsizetype j = i + 1; j < page.words.size(); ++j) {
                const QRectF common = a.box.intersected(page.words[j].box);
                if (common.width() > tolerance && common.height() > tolerance)
                    faults << where + describe(a) + QStringLiteral(" overlaps ") + describe(page.words[j]);
            }
        }
    }
    return faults;
}

}  // namespace vqtest
