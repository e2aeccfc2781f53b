/*
 * Lays out bands of elements as texts, lines and images positioned in millimetres on report pages.
 * BandWriter fills a band in layout units, and placeBand converts it and adds it to a page. Two
 * page builders share placeBand: BandedReport::generate repeats a detail band for the dataset's
 * rows between headers and a footer, while BandFlow stacks finished bands and keeps groups
 * together where they fit.
 */
#include "platform/report/BandedReport.h"

#include "platform/db/DataSet.h"
#include "platform/text/Format.h"

#include <QFontMetricsF>

#include <algorithm>

namespace talix::report {

QFont reportFont(double points, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Finish with the returned reference before the next add, since growing the container may move its
// elements.
ReportElement &Band::add(const ReportElement &element)
{
    elements.push_back(element);
    return elements.back();
}

ReportElement *Band::find(const QString &name)
{
    for (ReportElement &e : elements)
        if (e.name == name)
            return &e;
    return nullptr;
}

// Drops every element of that name, whereas find stops at the first; false means there was none.
bool Band::remove(const QString &name)
{
    const auto before = elements.size();
    std::erase_if(elements, [&](const ReportElement &e) { return e.name == name; });
    return elements.size() != before;
}

double Band::rightmost() const
{
    double right = 0;
    for (const ReportElement &e : elements)
        right = std::max(right, e.left + e.width);
    return right;
}

double BandedReport::bandWidth() const
{
    return (pageSizeMm(pageSize, orientation).width() - 2 * marginMm) / kMmPerUnit;
}

double wrappedHeight(const QString &text, const QFont &font, double width)
{
    // Measured at 96 dots per inch, where a dot is a layout unit.
    QImage device(1, 1, QImage::Format_Mono);
    // 3780 dots per metre times 0.0254 metres per inch is about 96 dots per inch. Both axes must
    // be set before the metrics are built, because those take their resolution from the device.
    device.setDotsPerMeterX(3780);
    device.setDotsPerMeterY(3780);
    const QFontMetricsF metrics(font, &device);
    // Empty text still takes the height of one line, so an empty paragraph keeps its place.
    if (text.isEmpty())
        return metrics.height();
    return metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
}

ReportElement &BandWriter::element(ReportElement::Kind kind, double left, double top, double w, double h)
{
    ReportElement e;
    e.kind = kind;
    e.left = left;
    e.top = top;
    e.width = w;
    e.height = h;
    return band.add(e);
}

ReportElement &BandWriter::label(double left, double w, double h, const QString &text, const QFont &font,
                                 Qt::Alignment alignment)
{
    ReportElement &e = element(ReportElement::Label, left, y, w, h);
    e.text = text;
    e.font = font;
    e.alignment = alignment;
    return e;
}

// Returns the height used and leaves y alone, so the caller has to add the result to y before
// placing what follows. Text measuring 30 with a minimum of 16 gives 32.
double BandWriter::paragraph(double left, double w, const QString &text, const QFont &font, double minimum)
{
    const double h = std::max(minimum, wrappedHeight(text, font, w) + 2);
    ReportElement &e = label(left, w, h, text, font, Qt::AlignLeft | Qt::AlignTop);
    e.wrap = true;
    return h;
}

// The height comes from y and not from the elements, so y must already stand below the last of
// them.
Band BandWriter::finish(double margin)
{
    band.height = y + margin;
    return band;
}

void placeBand(const Band &band, double leftMm, double topMm, ReportPage &out, const db::DataSet *dataSet, int row,
               int page, const QDateTime &printedAt)
{
    for (const ReportElement &e : band.elements) {
        if (!e.visible)
            continue;
        const QRectF rect(leftMm + e.left * kMmPerUnit, topMm + e.top * kMmPerUnit, e.width * kMmPerUnit,
                          e.height * kMmPerUnit);
        // Graphic kinds are finished in this switch and continue with the next element; the others
        // fall out of it to have their text worked out below.
        switch (e.kind) {
        case ReportElement::Picture:
            if (!e.picture.isNull())
                out.images.push_back({rect, e.picture});
            continue;
        case ReportElement::HorizontalLine:
            // The line runs through the middle of the element's height: with top 10 and height 4
            // it is drawn 12 units below the band's top.
            out.lines.push_back({QLineF(rect.left(), rect.center().y(), rect.right(), rect.center().y())});
            continue;
        case ReportElement::Frame:
            for (const QLineF &side : {QLineF(rect.topLeft(), rect.topRight()), QLineF(rect.topRight(), rect.bottomRight()),
                                       QLineF(rect.bottomRight(), rect.bottomLeft()), QLineF(rect.bottomLeft(), rect.topLeft())})
                out.lines.push_back({side});
            continue;
        default:
            break;
        }
        QString text;
        switch (e.kind) {
        case ReportElement::Label:
            text = e.text;
            break;
        case ReportElement::DataText:
            // Outside the detail band row is -1, which leaves the text empty.
            if (dataSet && row >= 0)
                if (const db::Field *f = dataSet->FindField(e.fieldName)) {
                    const QVariant value = dataSet->valueAt(row, f->Index());
                    text = e.displayFormat.isEmpty() || value.isNull() ? f->displayTextOf(value)
                                                                      : text::formatFloat(e.displayFormat, value.toDouble());
                }
            break;
        case ReportElement::Sum:
            // The sum ignores row and runs over the whole dataset, so in a page footer it is the
            // report's total and not the page's. Nulls add zero: 10, null and 5 give 15.
            if (dataSet && dataSet->Active())
                if (const db::Field *f = dataSet->FindField(e.fieldName)) {
                    double sum = 0;
                    for (int r = 0; r < dataSet->rowCount(); ++r)
                        sum += dataSet->valueAt(r, f->Index()).toDouble();
                    text = e.displayFormat.isEmpty() ? f->displayTextOf(sum) : text::formatFloat(e.displayFormat, sum);
                }
            break;
        case ReportElement::PrintDate:
            text = text::dateTimeToStr(printedAt);
            break;
        case ReportElement::PageNumber:
            text = QString::number(page);
            break;
        default:
            break;
        }
        out.texts.push_back({rect, text, e.font, e.alignment, Qt::black, e.wrap});
    }
}

void BandedReport::place(const Band &band, double topMm, int page, int row, ReportPage &out,
                         const QDateTime &printedAt) const
{
    placeBand(band, marginMm, topMm, out, dataSet, row, page, printedAt);
}

BandFlow::BandFlow(const QPageSize &pageSize, QPageLayout::Orientation orientation, double marginMm,
                   const QString &title)
    : m_marginMm(marginMm)
{
    m_doc.pageSize = pageSize;
    m_doc.orientation = orientation;
    m_doc.title = title;
}

double BandFlow::bandWidth() const
{
    return (m_doc.pageSizeMm().width() - 2 * m_marginMm) / kMmPerUnit;
}

void BandFlow::startPage()
{
    m_doc.pages.emplace_back();
    m_y = m_marginMm;
}

double BandFlow::room() const
{
    return m_doc.pageSizeMm().height() - m_marginMm - m_y;
}

// Starts a new page first when the group does not fit in what is left of this one, or when newPage
// asks for it. On a page with nothing placed yet neither has an effect, which avoids a blank page.
void BandFlow::addGroup(const std::vector<Band> &bands, bool newPage)
{
    double height = 0;
    for (const Band &band : bands)
        height += band.height * kMmPerUnit;
    const bool pageUsed = !m_doc.pages.empty() && m_y > m_marginMm;
    if (m_doc.pages.empty() || (pageUsed && (newPage || height > room())))
        startPage();
    for (const Band &band : bands) {
        const double bandHeight = band.height * kMmPerUnit;
        // Reached by groups taller than a page, which break between bands. With 277 mm usable, two
        // bands of 150 mm go on two pages, as the first leaves 127. A band too tall for any page
        // is placed at the top of one all the same.
        if (bandHeight > room() && m_y > m_marginMm)
            startPage();
        // Without a dataset, DataText and Sum elements come out as empty text.
        placeBand(band, m_marginMm, m_y, m_doc.pages.back(), nullptr, -1, m_doc.pageCount());
        m_y += bandHeight;
    }
}

ReportDocument BandFlow::finish()
{
    // A flow that received no bands still gives a document of one empty page.
    if (m_doc.pages.empty())
        startPage();
    // The document is moved out, so the flow is not to be used after this.
    return std::move(m_doc);
}

ReportDocument BandedReport::generate(const QDateTime &printedAt)
{
    // Runs before any setting is read, so the handler may still change the page, the bands or the
    // dataset.
    if (BeforePrint)
        BeforePrint(*this);
    ReportDocument doc;
    doc.pageSize = pageSize;
    doc.orientation = orientation;
    doc.title = title;
    const double pageHeight = doc.pageSizeMm().height();
    // The footer's place is fixed here for the whole report; a later change of its height in
    // BeforePageHeader does not move it.
    const double footerTop = pageHeight - marginMm - pageFooter.height * kMmPerUnit;
    double y = 0;
    auto startPage = [&] {
        doc.pages.emplace_back();
        const int page = doc.pageCount();
        // Called once the page is counted but before its headers are placed, so changes to them
        // show on this same page.
        if (BeforePageHeader)
            BeforePageHeader(*this, page);
        y = marginMm;
        place(pageHeader, y, page, -1, doc.pages.back(), printedAt);
        y += pageHeader.height * kMmPerUnit;
        place(columnHeader, y, page, -1, doc.pages.back(), printedAt);
        y += columnHeader.height * kMmPerUnit;
    };
    // Works on the last page, so it has to run before startPage adds the next one.
    auto finishPage = [&] { place(pageFooter, footerTop, doc.pageCount(), -1, doc.pages.back(), printedAt); };

    startPage();
    const int rows = dataSet && dataSet->Active() ? dataSet->rowCount() : 0;
    const double detailHeight = detail.height * kMmPerUnit;
    for (int row = 0; row < rows; ++row) {
        // With the footer at 280 mm, a 6 mm row at 275 would end at 281 and goes to the next page.
        // The second test demands that something already follows the headers; without it, a row
        // taller than the space would leave behind a page of headers alone.
        if (y + detailHeight > footerTop && y > marginMm + (pageHeader.height + columnHeader.height) * kMmPerUnit) {
            finishPage();
            startPage();
        }
        place(detail, y, doc.pageCount(), row, doc.pages.back(), printedAt);
        y += detailHeight;
    }
    // The summary is kept whole, moving to a new page with its own headers if it would run into
    // the footer.
    if (!summary.elements.empty()) {
        const double summaryHeight = summary.height * kMmPerUnit;
        if (y + summaryHeight > footerTop) {
            finishPage();
            startPage();
        }
        place(summary, y, doc.pageCount(), -1, doc.pages.back(), printedAt);
    }
    // Closes the last page; with no rows that is the first one, with headers and footer only, plus
    // any summary.
    finishPage();
    return doc;
}

} // namespace talix::report
