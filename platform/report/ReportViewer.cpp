/*
 * Shows one page of a borrowed document inside a scroll area. The viewer holds the document
 * pointer, page number and zoom, and the inner page widget reads them back each time it paints.
 * Changes to the document, zoom or viewport size go through relayout, which sizes the widget from
 * scale(); a page change just repaints. Signals go out after the state is updated, so slots see
 * the new values.
 */
#include "platform/report/ReportViewer.h"

#include <QPainter>
#include <QScrollBar>

namespace talix::report {

class ReportViewer::PageWidget final : public QWidget {
public:
    explicit PageWidget(ReportViewer &viewer) : m_viewer(viewer) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Dark));
        const ReportDocument *doc = m_viewer.document();
        if (!doc || m_viewer.currentPage() < 1)
            return;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // The viewer counts pages from 1 and the document from 0. The gap taken off on each side
        // is the one relayout added.
        doc->paintPage(m_viewer.currentPage() - 1, painter, QRectF(kGap, kGap, width() - 2 * kGap, height() - 2 * kGap));
    }

public:
    static constexpr int kGap = 8;

private:
    ReportViewer &m_viewer;
};

ReportViewer::ReportViewer(QWidget *parent) : QScrollArea(parent), m_pageWidget(new PageWidget(*this))
{
    // The scroll area takes ownership of the page widget. It leaves the widget's size alone by
    // default, so the size relayout sets stays in force.
    setWidget(m_pageWidget);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Dark);
    verticalScrollBar()->setSingleStep(20);
}

ReportViewer::~ReportViewer() = default;

void ReportViewer::setDocument(const ReportDocument *document)
{
    // Only the pointer is kept: the document must outlive its use here, or be replaced through
    // another call.
    m_document = document;
    m_page = pageCount() > 0 ? 1 : 0;
    relayout();
    Q_EMIT pageChanged(m_page);
    Q_EMIT statusChanged(statusText());
}

void ReportViewer::setPage(int page)
{
    // The empty case comes first because std::clamp needs its lower bound not above its upper one.
    // Going back from page 1 clamps to 1 and returns without a signal.
    const int target = pageCount() == 0 ? 0 : std::clamp(page, 1, pageCount());
    if (target == m_page)
        return;
    m_page = target;
    m_pageWidget->update();
    Q_EMIT pageChanged(m_page);
    Q_EMIT statusChanged(statusText());
}

void ReportViewer::setZoom(ZoomMode mode, int percent)
{
    m_zoomMode = mode;
    // At least 1 percent, so the scale stays above zero.
    m_percent = std::max(1, percent);
    relayout();
    Q_EMIT statusChanged(statusText());
}

QSizeF ReportViewer::pageMm() const
{
    return m_document ? m_document->pageSizeMm() : pageSizeMm(QPageSize(QPageSize::A4), QPageLayout::Portrait);
}

double ReportViewer::scale() const
{
    const QSizeF mm = pageMm();
    // The gaps come off before fitting: a viewport 856 pixels wide leaves 840, which is 4 pixels
    // per millimetre for an A4 width of 210.
    const QSize room = viewport()->size() - QSize(2 * PageWidget::kGap, 2 * PageWidget::kGap);
    switch (m_zoomMode) {
    case ZoomMode::PageWidth:
        return std::max(0.1, room.width() / mm.width());
    case ZoomMode::WholePage:
        return std::max(0.1, std::min(room.width() / mm.width(), room.height() / mm.height()));
    case ZoomMode::Percent:
        break;
    }
    return logicalDpiX() / 25.4 * m_percent / 100.0;  // 100 %: the page's real size on the screen
}

void ReportViewer::relayout()
{
    const QSizeF mm = pageMm();
    const double s = scale();
    // At 100 % and 96 dpi the scale is about 3.78, so an A4 page is 793 pixels wide and the widget
    // 809 with both gaps.
    m_pageWidget->resize(static_cast<int>(mm.width() * s) + 2 * PageWidget::kGap,
                         static_cast<int>(mm.height() * s) + 2 * PageWidget::kGap);
    m_pageWidget->update();
}

void ReportViewer::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    // A percent zoom doesn't depend on the viewport, so resizing leaves the page as it is.
    if (m_zoomMode != ZoomMode::Percent)
        relayout();
}

void ReportViewer::scrollSteps(int steps, Qt::Orientation orientation)
{
    QScrollBar *bar = orientation == Qt::Vertical ? verticalScrollBar() : horizontalScrollBar();
    bar->setValue(bar->value() + steps * bar->singleStep());
}

bool ReportViewer::isAtTop() const
{
    return verticalScrollBar()->value() == verticalScrollBar()->minimum();
}

bool ReportViewer::isAtBottom() const
{
    return verticalScrollBar()->value() == verticalScrollBar()->maximum();
}

void ReportViewer::scrollToTop()
{
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void ReportViewer::scrollToBottom()
{
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

QString ReportViewer::statusText() const
{
    if (pageCount() == 0)
        return tr("Nenhuma página");
    return tr("Página %1 de %2").arg(m_page).arg(pageCount());
}

} // namespace talix::report
