// "Visualização": a report on the screen, page by page, with zoom, print and
// saving as PDF.
#pragma once

#include "framework/C_Global_Form.h"
#include "platform/report/Report.h"

class QAction;
class QComboBox;
class QLabel;
class TNumEdit;

namespace talix::report {
class ReportViewer;
}

class TF_Preview : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Preview(QWidget *owner = nullptr);

    // Shows the report modally; permiteArquivo false keeps it from being saved to a file.
    void Execute(const talix::report::ReportDocument &report, bool permiteArquivo = true);

    talix::report::ReportViewer *ppViewer1 = nullptr;
    QLabel *L_Status = nullptr;
    QToolButton *B_Sair = nullptr;
    QToolButton *B_Imprime = nullptr;
    QToolButton *B_PDF = nullptr;
    QToolButton *B_Primeira = nullptr;
    QToolButton *B_Anterior = nullptr;
    QToolButton *B_Proxima = nullptr;
    QToolButton *B_Ultima = nullptr;
    TNumEdit *NumEdit1 = nullptr;
    QComboBox *AdrockComboBox1 = nullptr;
    QAction *Imprime1 = nullptr;
    QAction *IrPagina1 = nullptr;
    QAction *Zoom1 = nullptr;
    QAction *Sair1 = nullptr;
    bool Executed = false;

    void B_ImprimeClick();
    // Saves the report as a PDF file the user names.
    void B_PDFClick();

protected:
    void FormShow() override;
    void Retranslate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void goToTypedPage();
    void applyZoom();
    bool pageBoxKey(QKeyEvent &key);

    talix::report::ReportDocument m_report;
};
