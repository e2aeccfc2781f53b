// The report engine: a report is laid out once into pages of positioned
// texts, lines and images (millimetres from the page's top left corner), and
// that page model is what the preview paints, what prints and what becomes a
// PDF. Tests read the model, or the PDF's text.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace talix::report {

struct TextItem {
    QRectF rect;  // mm
    QString text;
    QFont font;   // point size as printed
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QColor color = Qt::black;
    bool wrap = false;
};

struct LineItem {
    QLineF line;  // mm
    double width = 0.2;
};

struct ImageItem {
    QRectF rect;  // mm; the image is stretched into it
    QImage image;
};

struct ReportPage {
    std::vector<TextItem> texts;
    std::vector<LineItem> lines;
    std::vector<ImageItem> images;
};

// A page's size in millimetres as it lies (landscape: the long side across).
QSizeF pageSizeMm(const QPageSize &size, QPageLayout::Orientation orientation);

class ReportDocument {
public:
    QPageSize pageSize{QPageSize::A4};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QString title;
    std::vector<ReportPage> pages;

    QSizeF pageSizeMm() const { return report::pageSizeMm(pageSize, orientation); }
    // The page as the outputs lay it out: no margins, the elements carry their own.
    QPageLayout pageLayout() const;
    int pageCount() const { return static_cast<int>(pages.size()); }
    // The texts of a page from top to bottom, left to right (tests, searching).
    QStringList pageTexts(int page) const;

    // Paints one page scaled into target (device units of the painter).
    void paintPage(int page, QPainter &painter, const QRectF &target) const;
    // Every page onto a printer or PDF writer already set up for this document.
    void paintAll(QPagedPaintDevice &device) const;
    // Writes the document as a PDF file; false when the file cannot be written.
    bool saveAsPdf(const QString &path) const;
};

} // namespace talix::report
