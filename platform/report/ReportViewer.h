// Shows the pages of a report one at a time, zoomed, in a scrolling view:
// what a preview window is built on.
#pragma once

#include "platform/report/Report.h"

#include <QScrollArea>

namespace talix::report {

class ReportViewer : public QScrollArea {
    Q_OBJECT
public:
    enum class ZoomMode { PageWidth, WholePage, Percent };

    explicit ReportViewer(QWidget *parent = nullptr);
    ~ReportViewer() override;

    void setDocument(const ReportDocument *document);
    const ReportDocument *document() const { return m_document; }

    int pageCount() const { return m_document ? m_document->pageCount() : 0; }
    int currentPage() const { return m_page; }  // 1-based; 0 without pages
    void setPage(int page);                     // clamped to the pages there are
    void firstPage() { setPage(1); }
    void priorPage() { setPage(m_page - 1); }
    void nextPage() { setPage(m_page + 1); }
    void lastPage() { setPage(pageCount()); }

    void setZoom(ZoomMode mode, int percent = 100);
    ZoomMode zoomMode() const { return m_zoomMode; }
    // Pixels per millimetre the page is drawn at.
    double scale() const;

    // Scrolling in steps of the vertical scroll bar.
    void scrollSteps(int steps, Qt::Orientation orientation = Qt::Vertical);
    bool isAtTop() const;
    bool isAtBottom() const;
    void scrollToTop();
    void scrollToBottom();

    QString statusText() const;

Q_SIGNALS:
    void pageChanged(int page);
    void statusChanged(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The shown page's size; an A4 sheet before any report.
    QSizeF pageMm() const;
    void relayout();

    class PageWidget;
    PageWidget *m_pageWidget;
    const ReportDocument *m_document = nullptr;
    int m_page = 0;
    ZoomMode m_zoomMode = ZoomMode::PageWidth;
    int m_percent = 100;
};

} // namespace talix::report
