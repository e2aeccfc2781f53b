// The text of a PDF file as pdftotext lays it out, for tests that check what
// a printout or a saved report holds.
#pragma once

#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

namespace talix::test {

inline QString pdfText(const QString &pdf)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext could not read " << pdf.toStdString();
        return QString();
    }
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

} // namespace talix::test
