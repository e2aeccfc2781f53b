/*
 * Paints a document's page model onto whatever painter or paged device it is given. Printing and
 * PDF output both go through paintAll, which calls paintPage for each page, while a preview can
 * call paintPage directly. Positions stay in millimetres until paintPage sets the painter's scale,
 * so the outputs share one layout.
 */
#include "platform/report/Report.h"

#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace talix::report {

QSizeF pageSizeMm(const QPageSize &size, QPageLayout::Orientation orientation)
{
    const QSizeF mm = size.size(QPageSize::Millimeter);
    return orientation == QPageLayout::Landscape ? mm.transposed() : mm;
}

QPageLayout ReportDocument::pageLayout() const
{
    return QPageLayout(pageSize, orientation, QMarginsF(0, 0, 0, 0));
}

QStringList ReportDocument::pageTexts(int page) const
{
    QStringList texts;
    if (page < 0 || page >= pageCount())
        return texts;
    std::vector<const TextItem *> items;
    for (const TextItem &t : pages[static_cast<size_t>(page)].texts)
        items.push_back(&t);
    // Tops within 0.5 mm count as one line and sort by left edge, so small offsets between
    // neighbouring texts don't reorder them.
    std::stable_sort(items.begin(), items.end(), [](const TextItem *a, const TextItem *b) {
        if (std::abs(a->rect.top() - b->rect.top()) > 0.5)
            return a->rect.top() < b->rect.top();
        return a->rect.left() < b->rect.left();
    });
    for (const TextItem *t : items)
        texts << t->text;
    return texts;
}

void ReportDocument::paintPage(int page, QPainter &painter, const QRectF &target) const
{
    if (page < 0 || page >= pageCount())
        return;
    const QSizeF mm = pageSizeMm();
    // The smaller ratio keeps the proportions: A4 (210 x 297) in a 2100 x 2800 target gets min(10,
    // 9.43) = 9.43 units per millimetre.
    const double scale = std::min(target.width() / mm.width(), target.height() / mm.height());
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    painter.fillRect(QRectF(QPointF(0, 0), mm), Qt::white);
    const ReportPage &p = pages[static_cast<size_t>(page)];
    for (const ImageItem &i : p.images)
        if (!i.image.isNull())
            painter.drawImage(i.rect, i.image);
    for (const LineItem &l : p.lines) {
        painter.setPen(QPen(Qt::black, l.width));
        painter.drawLine(l.line);
    }
    // Qt sizes a font in points by the device's dots per inch; drawn in a
    // millimetre system, it needs 25.4 / dpi more scaling to keep its size.
    const double s = 25.4 / painter.device()->logicalDpiY();
    for (const TextItem &t : p.texts) {
        painter.save();
        QFont font = t.font;
        if (font.pointSizeF() <= 0)
            font.setPointSizeF(8);
        painter.setFont(font);
        painter.setPen(t.color);
        painter.translate(t.rect.topLeft());
        painter.scale(s, s);
        // The painter is now scaled by s as well, so the box is divided by s to keep its size in
        // millimetres.
        const QRectF box(0, 0, t.rect.width() / s, t.rect.height() / s);
        painter.drawText(box, static_cast<int>(t.alignment) | (t.wrap ? Qt::TextWordWrap : 0), t.text);
        painter.restore();
    }
    painter.restore();
}

void ReportDocument::paintAll(QPagedPaintDevice &device) const
{
    QPainter painter(&device);
    const QRectF target(0, 0, device.width(), device.height());
    for (int i = 0; i < pageCount(); ++i) {
        // The device starts on its first page, so a break comes only between pages.
        if (i > 0)
            device.newPage();
        paintPage(i, painter, target);
    }
}

bool ReportDocument::saveAsPdf(const QString &path) const
{
    QPdfWriter writer(path);
    if (!writer.setPageLayout(pageLayout()))
        return false;
    writer.setResolution(300);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("TALIX"));
    // paintAll reports no failure, so a trial begin finds out whether the file can be written. It
    // has to end first, because a device takes one painter at a time.
    QPainter probe;
    if (!probe.begin(&writer))
        return false;
    probe.end();
    paintAll(writer);
    return true;
}

} // namespace talix::report
