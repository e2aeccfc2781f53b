// A banded report over a dataset: page header, column header, one detail band
// per row, a summary after the last row and page footer, laid out into a
// ReportDocument with page breaks.
// Element positions are in layout units of 1/96 inch (the unit grids measure
// column widths in), within their band.
#pragma once

#include "platform/report/Report.h"

#include <QDateTime>
#include <functional>

namespace talix::db {
class DataSet;
}

namespace talix::report {

constexpr double kMmPerUnit = 25.4 / 96.0;

// The reports' font (Arial) at a size in points.
QFont reportFont(double points, bool bold = false);

struct ReportElement {
    // Sum: the total of fieldName over every row of the dataset.
    // Frame: the element's outline.
    enum Kind { Label, DataText, Sum, PrintDate, PageNumber, Picture, HorizontalLine, Frame };
    Kind kind = Label;
    QString name;
    QString text;       // Label
    QString fieldName;  // DataText, Sum
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool visible = true;
    QImage picture;     // Picture, stretched into the element
    bool wrap = false;  // texts break into lines within the element
    QString displayFormat;  // DataText, Sum: a number format; empty: the field's own text
};

struct Band {
    double height = 0;  // layout units
    std::vector<ReportElement> elements;

    ReportElement &add(const ReportElement &element);
    ReportElement *find(const QString &name);
    bool remove(const QString &name);
    // Where the rightmost element ends (0 for an empty band).
    double rightmost() const;
};

// The height in layout units a text takes when it breaks into lines of the width.
double wrappedHeight(const QString &text, const QFont &font, double width);

// Writes a band from the top down: each element goes where `y` stands, and
// the caller moves `y` on; a text that breaks into lines tells its height.
class BandWriter {
public:
    explicit BandWriter(double bandWidth) : width(bandWidth) {}

    const double width;
    Band band;
    double y = 0;

    ReportElement &element(ReportElement::Kind kind, double left, double top, double w, double h);
    ReportElement &label(double left, double w, double h, const QString &text, const QFont &font,
                         Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    // A text that breaks into lines, at least `minimum` high; gives its height.
    double paragraph(double left, double w, const QString &text, const QFont &font, double minimum = 14);
    void frame(double left, double top, double w, double h) { element(ReportElement::Frame, left, top, w, h); }
    void line(double left, double w) { element(ReportElement::HorizontalLine, left, y, w, 2); }
    void picture(double left, double top, double w, double h, const QImage &image)
    {
        element(ReportElement::Picture, left, top, w, h).picture = image;
    }
    // The band, as high as written plus a margin.
    Band finish(double margin = 0);
};

// Places a band's elements at topMm on a page; data elements read row of dataSet.
void placeBand(const Band &band, double leftMm, double topMm, ReportPage &out, const db::DataSet *dataSet = nullptr,
               int row = -1, int page = 0, const QDateTime &printedAt = {});

// Bands laid down the pages one below another, for documents whose bands
// are filled in by their own code (receipts, forms). A group of bands stays
// on one page when it fits there; one that is taller than a page breaks
// between its bands.
class BandFlow {
public:
    BandFlow(const QPageSize &pageSize, QPageLayout::Orientation orientation, double marginMm, const QString &title);

    double bandWidth() const;
    void addGroup(const std::vector<Band> &bands, bool newPage = false);
    ReportDocument finish();

private:
    void startPage();
    double room() const;

    ReportDocument m_doc;
    double m_marginMm;
    double m_y = 0;
};

class BandedReport {
public:
    QPageSize pageSize{QPageSize::A4};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double marginMm = 10;
    QString title;

    Band pageHeader;
    Band columnHeader;
    Band detail;
    Band summary;
    Band pageFooter;
    db::DataSet *dataSet = nullptr;

    // Runs once before the layout (a logo is loaded here, for instance).
    std::function<void(BandedReport &)> BeforePrint;
    // Runs before every page header is placed.
    std::function<void(BandedReport &, int page)> BeforePageHeader;

    // Width of a band in layout units: the page between its margins.
    double bandWidth() const;
    ReportDocument generate(const QDateTime &printedAt);

private:
    void place(const Band &band, double topMm, int page, int row, ReportPage &out, const QDateTime &printedAt) const;
};

} // namespace talix::report
