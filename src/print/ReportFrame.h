#pragma once
// What every page of both printouts shares: the page grid, texts at grid
// points, the page header, the section heading, the footer and the page
// breaks. It wraps a sink and stops at the sink's first failure: every later
// call does nothing, and end() aborts the job instead of ending it.

#include <functional>
#include <QDateTime>
#include <QString>

#include "print/PageGrid.h"
#include "print/ReportSink.h"

namespace vq {

class RadioImage;

enum class HeaderRows {
    Report,  // Model Type, Frequency, File Name
    Tuning,  // Model Type, Radio Type (label only), Frequency, File Name
};

class ReportFrame {
public:
    using Clock = std::function<QDateTime()>;

    // The clock is read for each page header; the system clock by default.
    ReportFrame(ReportSink &sink, const RadioImage &image, const QString &fileName, bool chinese,
                Clock clock = {});

    // Starts the job and computes the page grid from the printable area.
    bool begin();
    // Ends the job when nothing failed, else aborts it. True when the job
    // went out whole.
    bool end();

    bool ok() const { return ok_; }
    const PageGrid &grid() const { return grid_; }
    bool chinese() const { return chinese_; }
    // Text of string id in the printout's language.
    QString word(int id) const;
    // One of two literals by the printout's language.
    QString pick(const char *chinese, const char *english) const;

    // A text with its top-left corner at (x, y) twips.
    void PrintTextAt(int x, int y, const QString &text);
    // A text at column c, row r of the page grid, to end a blank's width
    // before column endColumn (a label: the column of its value; by default
    // the right edge of the printable area) and to keep within its row. A
    // text too wide or too high for that prints in a smaller size of the
    // current font, at the same place; the font is the same again after it.
    void textAt(int column, int row, const QString &text, int endColumn = PageGrid::kColumns);

    void PrintPageHeader(HeaderRows rows = HeaderRows::Report);
    // The section heading (string id) at column 0, row 10.
    void heading(int textId);
    // "- n -" centred at 95 % of the height, n the sink's page number.
    void PrintPageFooter();
    void newPage();

    // The header's texts of the document's model and band pair; empty for a
    // pair the model table does not hold.
    static QString ModelText(const RadioImage &image);
    static QString FrequencyText(const RadioImage &image);
    // The header's date line: the system's short date, two blanks, its time.
    static QString DateLine(const QDateTime &now);

private:
    void place(const TextPlace &where, const QString &text);
    void placeFitted(const TextPlace &where, const QString &text, double width, double height);
    void font(bool bold, double pointSize);
    void rule(double y);
    int round(double value);

    ReportSink &sink_;
    const RadioImage &image_;
    QString fileName_;
    bool chinese_;
    Clock clock_;
    PageGrid grid_;
    ReportFont font_;
    bool begun_ = false;
    bool ok_ = false;
};

}  // namespace vq
