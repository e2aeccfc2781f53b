/*
 * Sends a laid-out document to the default printer or, when TALIX_PRINT_TO_PDF is set, to that PDF
 * path, throwing if either fails.
 */
#include "platform/report/Printing.h"

#include "platform/Errors.h"

#include <QPrinter>

namespace talix::report {

void printDocument(const ReportDocument &document)
{
    const QString pdf = qEnvironmentVariable("TALIX_PRINT_TO_PDF");
    if (!pdf.isEmpty()) {
        if (!document.saveAsPdf(pdf))
            throw Error(QStringLiteral("Não foi possível gravar o relatório em \"%1\"").arg(pdf));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!printer.isValid())
        throw Error(QStringLiteral("Nenhuma impressora disponível para imprimir o relatório"));
    printer.setPageLayout(document.pageLayout());
    printer.setDocName(document.title);
    // Full page puts the origin at the paper's corner, where the document's millimetre positions
    // start.
    printer.setFullPage(true);
    document.paintAll(printer);
}

} // namespace talix::report
