// Printing a report without a preview: to the default printer, or, where the
// installation says so (TALIX_PRINT_TO_PDF names a file; machines without a
// printer, tests), into a PDF file.
#pragma once

#include "platform/report/Report.h"

namespace talix::report {

// Throws talix::Error when no printer can take the job.
void printDocument(const ReportDocument &document);

} // namespace talix::report
