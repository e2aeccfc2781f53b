/*
 * Creates the library data module twice, first with no translation file beside the test executable
 * and then with one, and checks that the localizer is active just while a module that found the
 * file is alive.
 */
#include "module/session/U_Datamodule_Library.h"

#include "platform/ui/Localizer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ToolkitTranslation, TheFileBesideTheHostGivesItsSecondLanguage)
{
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(u"traducaodevexpress.ini"_s);
    // A file left behind by an aborted run would make the first half fail.
    QFile::remove(path);
    {
        TDataModule_Library dm;  // no file: the toolkit keeps its own texts
        EXPECT_FALSE(talix::ui::localizer().Active());
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The bytes \xc3\xa1 are UTF-8 for á, and the text expected below is that of section [1046],
    // not of [1033].
    file.write("[1033]\ncxSDateError=Invalid date\n[1046]\ncxSDateError=Data inv\xc3\xa1lida\n");
    // Closing writes out the buffered text before the second module looks for it.
    file.close();
    {
        TDataModule_Library dm;
        EXPECT_TRUE(talix::ui::localizer().Active());
        EXPECT_EQ(talix::ui::localizer().text(u"cxSDateError"_s, u"own"_s), u"Data inválida"_s);
    }
    EXPECT_FALSE(talix::ui::localizer().Active());  // released with the data module
    QFile::remove(path);
}
