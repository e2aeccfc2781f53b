/*
 * Checks how the name of a stored file is made plain, how its bytes are written to a private
 * folder, and when opening it needs a confirmation. The name cases call safeFileName directly; the
 * others write real files and read them back. A file opener installed before each StoredFile test
 * collects the paths in `opened`, so nothing is launched. The dialog recorder inherited from
 * UiTest answers the question asked about programs and shows when none was asked.
 */
#include "tests/platform/ui/UiFixture.h"

#include "platform/Errors.h"
#include "platform/ui/StoredFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace talix;
using ui::ModalResult;
using ui::MsgDlgBtn;
using ui::MsgDlgType;

namespace {

// A file that cannot be opened is a non-fatal failure, and the result is then empty, so the
// caller's comparison runs too.
QByteArray contents(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Keeps the files the desktop was asked to open instead of launching anything.
class StoredFile : public test::UiTest {
protected:
    void SetUp() override
    {
        // The callback captures this, so it must not outlive the fixture; TearDown puts the
        // earlier opener back. Returning true reports that the desktop accepted the file.
        previous = ui::installFileOpener([this](const QUrl &file) {
            opened << file.toLocalFile();
            return true;
        });
    }
    void TearDown() override { ui::installFileOpener(previous); }

    ui::FileOpener previous;
    QStringList opened;
};

struct NameCase {
    const char *stored;
    const char *safe;
};

class SafeFileName : public ::testing::TestWithParam<NameCase> {};

TEST_P(SafeFileName, KeepsOnlyAPlainNameOfTheLastComponent)
{
    EXPECT_EQ(ui::safeFileName(QString::fromUtf8(GetParam().stored)), QString::fromUtf8(GetParam().safe));
}

// Both kinds of slash separate folders. A last component that is empty, blank or only dots becomes
// "anexo". Each control character turns into one underscore, so "\n\t" gives two. Dots and blanks
// at the end go, which leaves "virus.exe. " with its real type showing.
INSTANTIATE_TEST_SUITE_P(
    Names, SafeFileName,
    ::testing::Values(NameCase{"boleto.pdf", "boleto.pdf"}, NameCase{"../../etc/passwd", "passwd"},
                      NameCase{"C:\\Users\\ana\\Nota Fiscal 123.pdf", "Nota Fiscal 123.pdf"},
                      NameCase{"pasta/..", "anexo"}, NameCase{"a/b/", "anexo"}, NameCase{".bashrc", "bashrc"},
                      NameCase{"...", "anexo"}, NameCase{"", "anexo"}, NameCase{"   ", "anexo"},
                      NameCase{"relatório\n\t.pdf", "relatório__.pdf"}, NameCase{"virus.exe. ", "virus.exe"}));

TEST(SafeFileNameLength, ALongNameIsCutBeforeItsType)
{
    // The limit counts UTF-8 bytes, not characters: 300 times ç is already 600 bytes. With 4 bytes
    // for ".pdf", at most 98 of them fit, 98 x 2 + 4 = 200, and the cut must not split one in
    // half.
    const QString safe = ui::safeFileName(QString(300, u'ç') + u".pdf"_s);
    EXPECT_TRUE(safe.endsWith(u"ç.pdf"_s));
    EXPECT_LE(safe.toUtf8().size(), 200);
}

TEST_F(StoredFile, ANameWithFoldersLandsInsideThePrivateFolder)
{
    const QString first = ui::writeStoredFile(u"boleto.pdf"_s, "1");
    const QString climbing = ui::writeStoredFile(u"../../../tmp/outra/../../etc/passwd"_s, "2");
    const QDir folder = QFileInfo(first).dir();
    EXPECT_TRUE(folder.dirName().startsWith(u"talix-anexos-"_s));
    EXPECT_EQ(QFileInfo(climbing).dir(), folder);
    EXPECT_EQ(QFileInfo(climbing).fileName(), u"passwd"_s);
    // One bit of this mask is enough to make the & below non-zero, so neither the group nor others
    // may read or write the folder or the file.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
        | QFileDevice::WriteOther;
    EXPECT_FALSE(QFileInfo(folder.path()).permissions() & others);
    EXPECT_FALSE(QFileInfo(climbing).permissions() & others);
}

TEST_F(StoredFile, TwoFilesOfOneNameKeepBothContents)
{
    const QString first = ui::writeStoredFile(u"nota.pdf"_s, "primeira");
    // Without its folder this name equals the first one, so the second file needs a name of its
    // own; the checks leave open what stands between the parentheses.
    const QString second = ui::writeStoredFile(u"pasta/nota.pdf"_s, "segunda");
    EXPECT_NE(first, second);
    EXPECT_TRUE(QFileInfo(second).fileName().startsWith(u"nota ("_s));
    EXPECT_TRUE(second.endsWith(u").pdf"_s));
    EXPECT_EQ(contents(first), "primeira");
    EXPECT_EQ(contents(second), "segunda");
}

TEST_F(StoredFile, EveryByteValueReachesTheFile)
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(static_cast<char>(b));
    ui::openStoredFile(u"bytes.bin"_s, bytes);
    // A fatal check, because opened.at(0) below needs an element.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(contents(opened.at(0)), bytes);
    EXPECT_EQ(dialogs.count(), 0);
}

struct ProgramCase {
    const char *name;
    QByteArray bytes;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the one of StoredFile.
class StoredProgram : public StoredFile, public ::testing::WithParamInterface<ProgramCase> {};

TEST_P(StoredProgram, AsksFirstAndNoOpensNothing)
{
    const QString name = QString::fromUtf8(GetParam().name);
    // The answers are used in order: No for the first opening, Yes for the second.
    dialogs.answer(ModalResult::No).answer(ModalResult::Yes);
    ui::openStoredFile(name, GetParam().bytes);
    EXPECT_TRUE(opened.isEmpty());
    // The reference points into the recorder's list, so it is read before the second opening adds
    // a record.
    const test::DialogRecord &question = dialogs.last();
    EXPECT_EQ(question.type, MsgDlgType::Confirmation);
    EXPECT_EQ(question.buttons, MsgDlgBtn::Yes | MsgDlgBtn::No);
    EXPECT_EQ(question.defaultButton, MsgDlgBtn::No);
    EXPECT_EQ(question.text, u"O arquivo \"%1\" pode ser executado como um programa. Deseja abri-lo mesmo assim?"_s
                                 .arg(ui::safeFileName(name)));

    ui::openStoredFile(name, GetParam().bytes);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(contents(opened.at(0)), GetParam().bytes);
}

// Some cases are programs by their name, in capitals too, others by their first bytes under a
// harmless name, such as "leia.txt" starting with "#!". The ELF literal is split because the E
// would otherwise be read as part of the hexadecimal escape. Tests are named by index, as file
// names hold characters a test name may not have.
INSTANTIATE_TEST_SUITE_P(
    Programs, StoredProgram,
    ::testing::Values(ProgramCase{"instalar.sh", "echo"}, ProgramCase{"SETUP.EXE", "x"},
                      ProgramCase{"atalho.desktop", "[Desktop Entry]"}, ProgramCase{"macro.vbs", "x"},
                      ProgramCase{"leia.txt", "#!/bin/sh\nrm -rf ~\n"}, ProgramCase{"programa", "\x7F" "ELF\x02\x01"},
                      ProgramCase{"relatorio.pdf", "MZ\x90\x00"}, ProgramCase{"../atalho.lnk. ", "x"}),
    [](const auto &test) { return "Case" + std::to_string(test.index); });

TEST_F(StoredFile, ADocumentOpensWithoutAsking)
{
    ui::openStoredFile(u"boleto.pdf"_s, "%PDF-1.4");
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(dialogs.count(), 0);
}

TEST_F(StoredFile, ADesktopThatCannotOpenTheFileIsAnError)
{
    // The returned opener can be dropped, since TearDown restores the one SetUp kept.
    ui::installFileOpener([](const QUrl &) { return false; });
    try {
        ui::openStoredFile(u"boleto.pdf"_s, "%PDF-1.4");
        ADD_FAILURE() << "no error";
    } catch (const Error &e) {
        // The comparison stops after "boleto", so it holds whether or not the file got a numbered
        // name.
        EXPECT_TRUE(e.message().startsWith(u"Não foi possível abrir o arquivo \"boleto"_s)) << e.message().toStdString();
    }
}

} // namespace
