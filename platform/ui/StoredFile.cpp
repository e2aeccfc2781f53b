#include "platform/ui/StoredFile.h"

#include "platform/Errors.h"
#include "platform/ui/Messages.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace talix::ui {

namespace {

// What is left of a name with nothing usable in it.
const QString kNomePadrao = u"anexo"_s;

// File systems take 255 bytes; the rest leaves room for a " (n)" suffix.
constexpr qsizetype kMaxNameBytes = 200;

// A suffix longer than this is part of the name, not a file type.
constexpr qsizetype kMaxSuffixLength = 16;

// Different names of one file come with " (2)", " (3)", ...; past this the
// folder is taken to be unusable.
constexpr int kMaxCopies = 1000;

// Types the desktop runs instead of showing: scripts, desktop entries and
// shortcuts, executables and installers of both systems.
constexpr const char *kExecutableSuffixes[] = {
    "desktop", "sh", "bash", "zsh", "ksh", "csh", "py", "pyw", "pl", "rb", "js", "jse", "jar",
    "run", "appimage", "bat", "cmd", "ps1", "vbs", "vbe", "wsf", "hta", "exe", "com", "msi",
    "scr", "pif", "cpl", "lnk",
};

// First bytes of programs: a script's interpreter line, an ELF and a DOS/Windows executable.
constexpr const char *kExecutableMagic[] = {"#!", "\x7F" "ELF", "MZ"};

QString translated(const char *text)
{
    return QCoreApplication::translate("StoredFile", text);
}

bool controlCharacter(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

// Where the file type starts (its dot), or the name's size without one.
qsizetype suffixStart(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 && name.size() - dot - 1 <= kMaxSuffixLength ? dot : name.size();
}

// The name cut to kMaxNameBytes of UTF-8, its file type kept.
QString shortened(const QString &name)
{
    if (name.toUtf8().size() <= kMaxNameBytes)
        return name;
    const qsizetype dot = suffixStart(name);
    QString base = name.left(dot);
    const QString suffix = name.mid(dot);
    while (!base.isEmpty() && (base + suffix).toUtf8().size() > kMaxNameBytes)
        base.chop(base.size() > 1 && base.at(base.size() - 1).isLowSurrogate() ? 2 : 1);
    return base + suffix;
}

// The name with " (n)" before its file type.
QString numbered(const QString &name, int copy)
{
    if (copy == 1)
        return name;
    const qsizetype dot = suffixStart(name);
    return name.left(dot) + u" ("_s + QString::number(copy) + u')' + name.mid(dot);
}

// The session's own folder: made on the first file, readable by this user
// only, removed with everything in it when the program ends.
QString privateFolder()
{
    static std::unique_ptr<QTemporaryDir> folder;
    if (!folder || !folder->isValid()) {
        auto made = std::make_unique<QTemporaryDir>(QDir::tempPath() + u"/talix-anexos-XXXXXX"_s);
        if (!made->isValid())
            throw Error(translated(QT_TRANSLATE_NOOP("StoredFile", "Não foi possível criar a pasta temporária: %1"))
                            .arg(made->errorString()));
        folder = std::move(made);
    }
    return folder->path();
}

[[noreturn]] void notWritten(const QString &name, const QString &reason)
{
    throw Error(translated(QT_TRANSLATE_NOOP("StoredFile", "Não foi possível gravar o arquivo \"%1\": %2")).arg(name, reason));
}

FileOpener &installedOpener()
{
    static FileOpener opener;
    return opener;
}

bool openOnDesktop(const QUrl &file)
{
    const FileOpener &opener = installedOpener();
    return opener ? opener(file) : QDesktopServices::openUrl(file);
}

} // namespace

QString safeFileName(const QString &storedName)
{
    const qsizetype cut = std::max(storedName.lastIndexOf(u'/'), storedName.lastIndexOf(u'\\'));
    QString name = storedName.mid(cut + 1);
    std::replace_if(name.begin(), name.end(), controlCharacter, u'_');
    // Leading dots hide a file or climb folders; trailing ones hide its type from some systems.
    const auto solta = [](QChar c) { return c == u'.' || c.isSpace(); };
    while (!name.isEmpty() && solta(name.front()))
        name.remove(0, 1);
    while (!name.isEmpty() && solta(name.back()))
        name.chop(1);
    return name.isEmpty() ? kNomePadrao : shortened(name);
}

bool looksExecutable(const QString &fileName, const QByteArray &bytes)
{
    const QString name = safeFileName(fileName);
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString suffix = dot >= 0 ? name.mid(dot + 1).toLower() : QString();
    const bool byName = std::ranges::any_of(kExecutableSuffixes,
                                            [&suffix](const char *s) { return suffix == QLatin1StringView(s); });
    return byName
        || std::ranges::any_of(kExecutableMagic, [&bytes](const char *magic) { return bytes.startsWith(magic); });
}

QString writeStoredFile(const QString &storedName, const QByteArray &bytes)
{
    const QDir folder(privateFolder());
    const QString name = safeFileName(storedName);
    for (int copy = 1; copy <= kMaxCopies; ++copy) {
        QFile file(folder.filePath(numbered(name, copy)));
        // NewOnly never follows or replaces what is there: another name is tried instead.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            if (QFileInfo::exists(file.fileName()))
                continue;
            notWritten(name, file.errorString());
        }
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            const QString reason = file.errorString();
            file.remove();
            notWritten(name, reason);
        }
        return file.fileName();
    }
    notWritten(name, translated(QT_TRANSLATE_NOOP("StoredFile", "há cópias demais com este nome")));
}

void openStoredFile(const QString &storedName, const QByteArray &bytes)
{
    if (looksExecutable(storedName, bytes)
        && MessageDlg(translated(QT_TRANSLATE_NOOP("StoredFile", "O arquivo \"%1\" pode ser executado como um programa. "
                                                                 "Deseja abri-lo mesmo assim?"))
                          .arg(safeFileName(storedName)),
                      MsgDlgType::Confirmation, MsgDlgBtn::Yes | MsgDlgBtn::No, MsgDlgBtn::No)
            != ModalResult::Yes)
        return;
    const QString path = writeStoredFile(storedName, bytes);
    if (!openOnDesktop(QUrl::fromLocalFile(path)))
        throw Error(translated(QT_TRANSLATE_NOOP("StoredFile", "Não foi possível abrir o arquivo \"%1\"."))
                        .arg(QFileInfo(path).fileName()));
}

FileOpener installFileOpener(FileOpener opener)
{
    return std::exchange(installedOpener(), std::move(opener));
}

} // namespace talix::ui
