/*
 * Builds a listing of 120 generated rows from a query and checks the pages that come out of it:
 * their texts, a saved PDF, an image and a viewer. The shared fixture fills the table, opens the
 * query and lays out the bands before a test runs, so a test changes only what it is about and
 * then calls generate. The last tests need no database: they stack hand-made bands into pages and
 * measure wrapped text. Band sizes are in report units and finished pages in millimetres, with
 * kMmPerUnit between them.
 */
#include "platform/report/BandedReport.h"
#include "platform/report/ReportViewer.h"
#include "tests/support/PdfText.h"
#include "tests/support/EngineTestDatabase.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using talix::report::BandedReport;
using talix::report::ReportElement;

namespace {

class Listing : public ::testing::Test {
protected:
    void SetUp() override
    {
        TALIX_NEED_ENGINE_UNDER_TEST();
        // The valor of row i is i * 10.5, so the last row, 120, holds 1260 and prints as 1.260,00
        // with the display format set below.
        db.exec(u"create table t (id number, nome varchar2(40), valor number);"
                u"with recursive n(i) as (select 1 union all select i + 1 from n where i < 120)"
                u" insert into t select i, 'Cliente ' || i, i * 10.5 from n;"_s);
        q.SQL().Add(u"select id, nome, valor from t order by id"_s);
        q.Open();
        q.FieldByName(u"VALOR"_s)->DisplayFormat = u",0.00"_s;

        report.title = u"Listagem de clientes"_s;
        report.pageHeader.height = 40;
        report.pageHeader.add({ReportElement::Label, u"titulo"_s, u"Listagem de clientes"_s, {}, 200, 4, 500, 24});
        report.columnHeader.height = 20;
        report.detail.height = 18;
        // Captions and data share one left edge for each column: 1, 131 and 261, that is 120 units
        // of width and a gap of 10.
        double left = 1;
        for (const char *field : {"ID", "NOME", "VALOR"}) {
            report.columnHeader.add({ReportElement::Label, u"l"_s + QLatin1StringView(field), QString::fromLatin1(field),
                                     {}, left, 2, 120, 16});
            report.detail.add({ReportElement::DataText, u"d"_s + QLatin1StringView(field), {}, QString::fromLatin1(field),
                               left, 1, 120, 16});
            left += 130;
        }
        report.pageFooter.height = 20;
        report.pageFooter.add({ReportElement::Label, u"emissao"_s, u"Emissão:"_s, {}, 1, 2, 60, 16});
        report.pageFooter.add({ReportElement::PrintDate, u"data"_s, {}, {}, 62, 2, 140, 16});
        report.pageFooter.add({ReportElement::Label, u"pagina"_s, u"Página:"_s, {}, 560, 2, 60, 16});
        // The page number must stay the last element added to the footer: the paging test takes
        // the last text of a page for its number, and the first for the title.
        report.pageFooter.add({ReportElement::PageNumber, u"numero"_s, {}, {}, 622, 2, 60, 16, {}, Qt::AlignRight});
        report.dataSet = &q;
    }

    // Members are destroyed in reverse order, so the report goes before the query it points to,
    // and the query before the database.
    talix::test::EngineTestDatabase db;
    talix::db::Query q{nullptr};
    BandedReport report;
};

TEST_F(Listing, RowsFlowOverPagesWithHeadersAndFootersOnEach)
{
    // A fixed time makes the printed date comparable. The rows alone take 120 * 18 = 2160 units,
    // more than the roughly 1122 of a whole A4 sheet, hence at least two pages.
    const auto doc = report.generate(QDateTime(QDate(2026, 12, 15), QTime(9, 30), Qt::UTC));
    ASSERT_GE(doc.pageCount(), 2);
    int rows = 0;
    for (int p = 0; p < doc.pageCount(); ++p) {
        const QStringList texts = doc.pageTexts(p);
        EXPECT_EQ(texts.first(), u"Listagem de clientes"_s);
        EXPECT_TRUE(texts.contains(u"NOME"_s));
        EXPECT_TRUE(texts.contains(u"15/12/2026 09:30:00"_s));
        EXPECT_EQ(texts.last(), QString::number(p + 1));
        // The capital C and the trailing blank keep the title, "Listagem de clientes", out of the
        // count, since the filter is case-sensitive.
        rows += static_cast<int>(texts.filter(u"Cliente "_s).size());
    }
    EXPECT_EQ(rows, 120);
    EXPECT_TRUE(doc.pageTexts(0).contains(u"1.260,00"_s) || doc.pageTexts(doc.pageCount() - 1).contains(u"1.260,00"_s));
    // Nothing runs into the footer.
    for (const auto &page : doc.pages)
        for (const auto &t : page.texts)
            EXPECT_LE(t.rect.bottom(), doc.pageSizeMm().height() - report.marginMm + 0.01);
}

TEST_F(Listing, AnEmptyDatasetStillPrintsOnePageOfHeaders)
{
    q.Close();
    // The first select has to go before the new one is added. Its condition is false for every row
    // but keeps the three columns, so the bands still find their fields.
    q.SQL().Clear();
    q.SQL().Add(u"select id, nome, valor from t where 1 = 0"_s);
    q.Open();
    const auto doc = report.generate(QDateTime::currentDateTime());
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_TRUE(doc.pageTexts(0).contains(u"VALOR"_s));
}

TEST_F(Listing, LandscapeWidensTheBands)
{
    const double portrait = report.bandWidth();
    report.orientation = QPageLayout::Landscape;
    // The margins are the same in both orientations and cancel out, which leaves the 87 mm between
    // the sheet widths, about 329 units.
    EXPECT_NEAR(report.bandWidth() - portrait, 87 / talix::report::kMmPerUnit, 0.5);  // 297 - 210 mm
}

TEST_F(Listing, SavedAsPdfWithItsTexts)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"listagem.pdf"_s);
    const auto doc = report.generate(QDateTime(QDate(2026, 12, 15), QTime(9, 30), Qt::UTC));
    ASSERT_TRUE(doc.saveAsPdf(pdf));
    const QString text = talix::test::pdfText(pdf);
    EXPECT_TRUE(text.contains(u"Listagem de clientes"_s));
    EXPECT_TRUE(text.contains(u"Cliente 120"_s));
    EXPECT_TRUE(text.contains(u"Emissão:"_s));
    // One title for each page shows that the page header was written on all of them and not
    // repeated within one.
    EXPECT_EQ(text.count(u"Listagem de clientes"_s), doc.pageCount());
}

TEST_F(Listing, PaintsAPageOntoAnImage)
{
    const auto doc = report.generate(QDateTime::currentDateTime());
    // Two pixels per millimetre of A4 (210 x 297), so the page fills the image without distortion.
    // The gray fill lets the white found later come only from the painted page.
    QImage image(420, 594, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    doc.paintPage(0, painter, QRectF(0, 0, 420, 594));
    painter.end();
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));  // the page
    // Looks at every second pixel both ways and stops at the first dark one. Qt::gray has a
    // lightness of about 162, so leftover background cannot pass for ink.
    bool ink = false;
    for (int y = 0; y < 594 && !ink; y += 2)
        for (int x = 0; x < 420 && !ink; x += 2)
            ink = image.pixelColor(x, y).lightness() < 100;
    EXPECT_TRUE(ink);
}

TEST_F(Listing, ViewerPagesAndZooms)
{
    const auto doc = report.generate(QDateTime::currentDateTime());
    talix::report::ReportViewer viewer;
    viewer.resize(600, 400);
    QSignalSpy pages(&viewer, &talix::report::ReportViewer::pageChanged);
    // The viewer gets a pointer, so the document is declared before it and outlives it. The spy is
    // already connected and also counts a signal sent from here.
    viewer.setDocument(&doc);
    viewer.show();
    EXPECT_EQ(viewer.currentPage(), 1);
    viewer.lastPage();
    EXPECT_EQ(viewer.currentPage(), doc.pageCount());
    viewer.nextPage();  // no page after the last
    EXPECT_EQ(viewer.currentPage(), doc.pageCount());
    // Pages count from 1, and a number below that ends up on the first page.
    viewer.setPage(0);
    EXPECT_EQ(viewer.currentPage(), 1);
    EXPECT_EQ(pages.count(), 3);
    EXPECT_EQ(viewer.statusText(), u"Página 1 de %1"_s.arg(doc.pageCount()));

    viewer.setZoom(talix::report::ReportViewer::ZoomMode::WholePage);
    const double whole = viewer.scale();
    viewer.setZoom(talix::report::ReportViewer::ZoomMode::PageWidth);
    EXPECT_GT(viewer.scale(), whole);  // a portrait page is taller than the window is wide
    viewer.setZoom(talix::report::ReportViewer::ZoomMode::Percent, 50);
    const double half = viewer.scale();
    viewer.setZoom(talix::report::ReportViewer::ZoomMode::Percent, 100);
    EXPECT_NEAR(viewer.scale(), 2 * half, 1e-9);
    viewer.scrollToBottom();
    EXPECT_TRUE(viewer.isAtBottom());
    // Leaving the bottom needs a page taller than the view, which the 100 percent set above
    // provides in a window 400 high.
    viewer.scrollSteps(-1);
    EXPECT_FALSE(viewer.isAtBottom());
}

} // namespace

namespace {

using talix::report::Band;
using talix::report::BandFlow;
using talix::report::ReportElement;

// The label is added with its default kind and position, so its text starts at the top of the
// band. The frame spans the full height and adds lines but no text, which keeps pageTexts down to
// one entry per band.
Band bandOf(const QString &text, double height)
{
    Band band;
    band.height = height;
    ReportElement label;
    label.text = text;
    label.width = 100;
    label.height = 14;
    band.add(label);
    ReportElement frame;
    frame.kind = ReportElement::Frame;
    frame.width = 100;
    frame.height = height;
    band.add(frame);
    return band;
}

} // namespace

// A group stays on one page when it fits there, starts a page when asked,
// and breaks between its bands when it is taller than a page (A4: 277 mm
// between 10 mm margins, about 1047 units).
TEST(BandFlowTest, KeepsGroupsTogetherAndBreaksOnlyWhereTheyCannotFit)
{
    BandFlow flow(QPageSize(QPageSize::A4), QPageLayout::Portrait, 10, u"Recibos"_s);
    flow.addGroup({bandOf(u"a1"_s, 400), bandOf(u"a2"_s, 400)});
    flow.addGroup({bandOf(u"b1"_s, 200)});                           // fits under a
    flow.addGroup({bandOf(u"c1"_s, 200), bandOf(u"c2"_s, 200)});     // does not: a new page
    flow.addGroup({bandOf(u"d1"_s, 100)}, true);                     // asks for a page
    // On page one, 800 + 200 units fit in 1047, and another 400 would not. Here e1 alone would fit
    // under d1 (100 + 700), yet a group too tall for a page is expected to start on a fresh one.
    flow.addGroup({bandOf(u"e1"_s, 700), bandOf(u"e2"_s, 700)});     // taller than a page
    const talix::report::ReportDocument doc = flow.finish();
    ASSERT_EQ(doc.pageCount(), 5);
    EXPECT_EQ(doc.pageTexts(0), (QStringList{u"a1"_s, u"a2"_s, u"b1"_s}));
    EXPECT_EQ(doc.pageTexts(1), (QStringList{u"c1"_s, u"c2"_s}));
    EXPECT_EQ(doc.pageTexts(2), QStringList{u"d1"_s});
    EXPECT_EQ(doc.pageTexts(3), QStringList{u"e1"_s});
    EXPECT_EQ(doc.pageTexts(4), QStringList{u"e2"_s});
    // A frame is its four sides.
    EXPECT_EQ(doc.pages[0].lines.size(), 12u);
    // Text 1 is a2: the margin of 10 mm plus the 400 units of a1 above it.
    EXPECT_DOUBLE_EQ(doc.pages[0].texts[1].rect.top(), 10 + 400 * talix::report::kMmPerUnit);
}

TEST(BandFlowTest, WrappedTextsTakeTheLinesTheyNeed)
{
    const QFont font = talix::report::reportFont(9);
    const double line = talix::report::wrappedHeight(u"curto"_s, font, 300);
    // Thirty words of eight characters cannot fit in two lines of 300 units; the 1 taken off below
    // allows for rounding.
    const double three = talix::report::wrappedHeight(QString(u"palavra "_s).repeated(30), font, 300);
    EXPECT_GT(line, 8);
    EXPECT_GE(three, 3 * line - 1);
    // An empty text still takes the height of one line, so a row with a blank value does not
    // collapse.
    EXPECT_DOUBLE_EQ(talix::report::wrappedHeight(QString(), font, 300), line);
}
