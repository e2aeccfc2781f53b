/*
 * Presents a laid-out report in a maximized modal window where the user can page, zoom, print and
 * save it. Execute keeps its own copy of the document and points the viewer at that copy; printing
 * and saving read the same copy, not the viewer. The page number travels both ways: the viewer's
 * pageChanged signal fills the page box, and a number typed there is sent back to the viewer. The
 * page box is also the keyboard's home, because the event filter turns its navigation keys into
 * viewer calls, so a zoom change hands the focus back to it.
 */
#include "framework/U_Preview.h"

#include "framework/NumEdit.h"
#include "platform/Errors.h"
#include "platform/report/Printing.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/Captions.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Application.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using talix::report::ReportViewer;

TF_Preview::TF_Preview(QWidget *owner) : TF_Global_Form5(owner)
{
    setObjectName(u"F_Preview"_s);
    B_Sair = AddToolButton(u"B_Sair"_s, QString(), QString());
    B_Imprime = AddToolButton(u"B_Imprime"_s, QString(), QString());
    B_PDF = AddToolButton(u"B_PDF"_s, QString(), QString());
    B_Primeira = AddToolButton(u"B_Primeira"_s, u"|<"_s, QString());
    B_Anterior = AddToolButton(u"B_Anterior"_s, u"<"_s, QString());
    B_Proxima = AddToolButton(u"B_Proxima"_s, u">"_s, QString());
    B_Ultima = AddToolButton(u"B_Ultima"_s, u">|"_s, QString());
    for (QToolButton *b : {B_Primeira, B_Anterior, B_Proxima, B_Ultima})
        b->setFixedSize(32, 26);
    auto *pagesLabel = talix::ui::addCaption(ToolBar1, u"Label_Paginacao"_s);
    NumEdit1 = new TNumEdit(ToolBar1);
    NumEdit1->setObjectName(u"NumEdit1"_s);
    NumEdit1->SetDecimals(0);
    NumEdit1->setFixedWidth(50);
    auto *zoomLabel = talix::ui::addCaption(ToolBar1, u"Label_Zoom"_s);
    AdrockComboBox1 = new QComboBox(ToolBar1);
    AdrockComboBox1->setObjectName(u"AdrockComboBox1"_s);
    // The page and zoom controls go in front of the layout's last item, which stays last. With 10
    // items, at is 9: the controls and gaps take positions 9 to 14 and the old last item ends up
    // at 15. The inserts must run in this order, since each offset counts on the ones before it.
    const int at = toolBarLayout()->count() - 1;
    toolBarLayout()->insertSpacing(at, 8);
    toolBarLayout()->insertWidget(at + 1, pagesLabel);
    toolBarLayout()->insertWidget(at + 2, NumEdit1);
    toolBarLayout()->insertSpacing(at + 3, 8);
    toolBarLayout()->insertWidget(at + 4, zoomLabel);
    toolBarLayout()->insertWidget(at + 5, AdrockComboBox1);

    ppViewer1 = new ReportViewer(ClientArea());
    ppViewer1->setObjectName(u"ppViewer1"_s);
    L_Status = new QLabel(ClientArea());
    L_Status->setObjectName(u"L_Status"_s);
    auto *layout = new QVBoxLayout(ClientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    // Stretch 1 gives the viewer all spare height; the status line keeps its own.
    layout->addWidget(ppViewer1, 1);
    layout->addWidget(L_Status);

    auto *menu = new QMenu(this);
    Imprime1 = talix::ui::addMenuItem(*this, *menu, u"Imprime1"_s, QKeySequence(Qt::CTRL | Qt::Key_P), B_Imprime);
    IrPagina1 = talix::ui::addMenuItem(*this, *menu, u"IrPagina1"_s, QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = talix::ui::addMenuItem(*this, *menu, u"Zoom1"_s, QKeySequence(Qt::CTRL | Qt::Key_Z));
    Sair1 = talix::ui::addMenuItem(*this, *menu, u"Sair1"_s, QKeySequence(Qt::Key_Escape), B_Sair);
    // The two that move the focus work anywhere in the window too.
    for (QAction *focusItem : {IrPagina1, Zoom1}) {
        focusItem->setShortcutContext(Qt::WindowShortcut);
        // Qt matches an action's shortcut through the widgets the action is added to, so the form
        // takes both actions itself.
        addAction(focusItem);
    }
    connect(IrPagina1, &QAction::triggered, NumEdit1, [this] { NumEdit1->setFocus(); });
    connect(Zoom1, &QAction::triggered, AdrockComboBox1, [this] { AdrockComboBox1->setFocus(); });
    talix::ui::attachPopupMenu(*this, *menu);

    talix::ui::connectGuarded(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    talix::ui::connectGuarded(B_Imprime, &QToolButton::clicked, this, [this] { B_ImprimeClick(); });
    talix::ui::connectGuarded(B_PDF, &QToolButton::clicked, this, [this] { B_PDFClick(); });
    talix::ui::connectGuarded(B_Primeira, &QToolButton::clicked, this, [this] { ppViewer1->firstPage(); });
    talix::ui::connectGuarded(B_Anterior, &QToolButton::clicked, this, [this] { ppViewer1->priorPage(); });
    talix::ui::connectGuarded(B_Proxima, &QToolButton::clicked, this, [this] { ppViewer1->nextPage(); });
    talix::ui::connectGuarded(B_Ultima, &QToolButton::clicked, this, [this] { ppViewer1->lastPage(); });
    connect(ppViewer1, &ReportViewer::pageChanged, NumEdit1, [this](int page) { NumEdit1->SetValue(page); });
    connect(ppViewer1, &ReportViewer::statusChanged, L_Status, &QLabel::setText);
    // activated fires only when the user picks an entry. Setting the index from code, as FormShow
    // and Retranslate do, does not change the zoom by itself.
    talix::ui::connectGuarded(AdrockComboBox1, &QComboBox::activated, this, [this] { applyZoom(); });
    NumEdit1->OnExit = [this](TNumEdit &) { goToTypedPage(); };
    // The filter sees a key before the page box does, which is what lets pageBoxKey claim the
    // arrows, Home and End.
    NumEdit1->installEventFilter(this);
    // Comes last because it writes to the widgets and actions made above, and because it gives the
    // zoom list its entries.
    Retranslate();
}

void TF_Preview::Retranslate()
{
    TF_Global_Form5::Retranslate();
    setWindowTitle(tr("Visualização"));
    talix::ui::setCaptions(*this, {{"Label_Paginacao", tr("Paginação")}, {"Label_Zoom", tr("Zoom")}});
    Imprime1->setText(tr("Imprime"));
    IrPagina1->setText(tr("Ir para página ..."));
    Zoom1->setText(tr("Zoom"));
    Sair1->setText(tr("Sair"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a janela"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    B_PDF->setText(tr("&PDF"));
    B_PDF->setToolTip(tr("Gravar o relatório em PDF"));
    B_Primeira->setToolTip(tr("Primeira página"));
    B_Anterior->setToolTip(tr("Página anterior"));
    B_Proxima->setToolTip(tr("Próxima página"));
    B_Ultima->setToolTip(tr("Última página"));
    NumEdit1->setToolTip(tr("Ir para a página ..."));
    // The list is rebuilt since its first three entries are translated, and clear() loses the
    // selection. The index survives a language change because the order is fixed. On the first
    // call the box is empty and its index is -1, which becomes 0.
    const int current = std::max(0, AdrockComboBox1->currentIndex());
    AdrockComboBox1->clear();
    AdrockComboBox1->addItems({tr("Largura da Página"), tr("Página Inteira"), tr("Tamanho Normal"), u"10%"_s,
                               u"25%"_s, u"50%"_s, u"75%"_s, u"100%"_s, u"150%"_s});
    AdrockComboBox1->setCurrentIndex(current);
}

void TF_Preview::Execute(const talix::report::ReportDocument &report, bool permiteArquivo)
{
    // The copy comes first: the viewer receives the address of the member, so it does not depend
    // on how long the caller's document lives.
    m_report = report;
    // B_PDFClick tests this same enabled state, so the permission also holds when it is called
    // without the button.
    B_PDF->setEnabled(permiteArquivo);
    ppViewer1->setDocument(&m_report);
    setWindowState(windowState() | Qt::WindowMaximized);
    talix::ui::showModal(*this);
}

void TF_Preview::FormShow()
{
    TF_Global_Form5::FormShow();
    Executed = false;
    AdrockComboBox1->setCurrentIndex(0);
    // Needed because setCurrentIndex does not emit activated; without this call the list would say
    // page width while the viewer kept its last zoom.
    applyZoom();
}

void TF_Preview::applyZoom()
{
    const int index = AdrockComboBox1->currentIndex();
    // The first three entries are told apart by position because their texts are translated; no
    // selection (-1) counts as page width. Later entries carry their value in the text: index 5 is
    // "50%", chopped(1) leaves "50", and the zoom is 50. A new entry placed before the percentages
    // needs its own branch here.
    if (index <= 0)
        ppViewer1->setZoom(ReportViewer::ZoomMode::PageWidth);
    else if (index == 1)
        ppViewer1->setZoom(ReportViewer::ZoomMode::WholePage);
    else if (index == 2)
        ppViewer1->setZoom(ReportViewer::ZoomMode::Percent, 100);
    else
        ppViewer1->setZoom(ReportViewer::ZoomMode::Percent, AdrockComboBox1->currentText().chopped(1).toInt());
    NumEdit1->setFocus();
}

void TF_Preview::goToTypedPage()
{
    // The cast drops any fraction. The box is then refilled from the viewer, so it ends up showing
    // the page really displayed even if the viewer did not take the typed number.
    ppViewer1->setPage(static_cast<int>(NumEdit1->Value()));
    NumEdit1->SetValue(ppViewer1->currentPage());
}

// Returns true when the key was used here, which makes eventFilter keep it from the box. Digits
// and other editing keys fall to the default and reach the box as usual.
bool TF_Preview::pageBoxKey(QKeyEvent &key)
{
    const bool ctrl = key.modifiers() & Qt::ControlModifier;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        goToTypedPage();
        return true;
    case Qt::Key_PageUp:
        // At the top of page 3 this goes to the bottom of page 2, so reading backwards runs on
        // without a gap. On page 1, or away from the top, it only scrolls. The page must change
        // first, since the scroll is meant for the new page.
        if (ppViewer1->isAtTop() && ppViewer1->currentPage() > 1) {
            ppViewer1->priorPage();
            ppViewer1->scrollToBottom();
        } else {
            ppViewer1->scrollSteps(-10);
        }
        return true;
    case Qt::Key_PageDown:
        // The mirror of PageUp: at the bottom of page 2 of 5 it opens page 3 at its top, and on
        // page 5 it only scrolls.
        if (ppViewer1->isAtBottom() && ppViewer1->currentPage() < ppViewer1->pageCount()) {
            ppViewer1->nextPage();
            ppViewer1->scrollToTop();
        } else {
            ppViewer1->scrollSteps(10);
        }
        return true;
    case Qt::Key_Home:
        // With Ctrl the key moves through the report; without it, within the current page.
        ctrl ? ppViewer1->firstPage() : ppViewer1->scrollToTop();
        return true;
    case Qt::Key_End:
        ctrl ? ppViewer1->lastPage() : ppViewer1->scrollToBottom();
        return true;
    case Qt::Key_Up:
        ppViewer1->scrollSteps(-1);
        return true;
    case Qt::Key_Down:
        ppViewer1->scrollSteps(1);
        return true;
    case Qt::Key_Left:
        ppViewer1->scrollSteps(-1, Qt::Horizontal);
        return true;
    case Qt::Key_Right:
        ppViewer1->scrollSteps(1, Qt::Horizontal);
        return true;
    default:
        return false;
    }
}

bool TF_Preview::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == NumEdit1 && event->type() == QEvent::FocusIn && !Executed)
        Executed = true;  // every page exists: the report is laid out whole before it shows
    if (watched == NumEdit1 && event->type() == QEvent::KeyPress) {
        // Set only once pageBoxKey returns, so a call that ends early leaves the key to the base
        // class.
        bool used = false;
        talix::ui::guard(this, [&] { used = pageBoxKey(*static_cast<QKeyEvent *>(event)); });
        if (used)
            return true;
    }
    return TF_Global_Form5::eventFilter(watched, event);
}

void TF_Preview::B_ImprimeClick()
{
    talix::report::printDocument(m_report);
}

void TF_Preview::B_PDFClick()
{
    if (!B_PDF->isEnabled())
        return;
    // A report titled "Bancos" suggests "Bancos.pdf"; one without a title takes the window's
    // caption.
    const QString suggested = (m_report.title.isEmpty() ? windowTitle() : m_report.title) + u".pdf"_s;
    QString file = talix::ui::SaveFileName(tr("Gravar o relatório em PDF"), suggested, tr("Documentos PDF (*.pdf)"));
    // No file name means there is nothing to save, and it is not reported as an error.
    if (file.isEmpty())
        return;
    // "lista" becomes "lista.pdf", while "lista.PDF" stays as typed.
    if (!file.endsWith(u".pdf"_s, Qt::CaseInsensitive))
        file += u".pdf"_s;
    if (!m_report.saveAsPdf(file))
        throw talix::Error(tr("Não foi possível gravar o relatório em \"%1\"").arg(file));
}
