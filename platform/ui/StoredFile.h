// Opening a file the database keeps (an attachment's name and bytes) with the
// desktop's own viewer. The stored name comes from whoever attached the file,
// so it is never trusted as a path: only its last component is used, the
// bytes go into a folder private to this session, never over another file,
// and a file that would run as a program is opened only when the user says so.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QUrl;

namespace talix::ui {

// The stored name as a plain file name: its last component (either slash),
// without control characters, leading dots or surrounding blanks, shortened
// to what a file system takes; "anexo" when nothing usable is left.
QString safeFileName(const QString &storedName);

// The name or the first bytes say the file runs as a program (a script, a
// desktop entry, an executable of either system, a shortcut).
bool looksExecutable(const QString &fileName, const QByteArray &bytes);

// Writes the bytes into the session's private folder (created on first use,
// removed when the program ends) under the safe form of the name, with a
// suffix (" (2)", ...) when a file of that name is there already. Returns the
// path written. Throws talix::Error with the reason when it cannot write.
QString writeStoredFile(const QString &storedName, const QByteArray &bytes);

// Writes the file as above and opens it with the desktop's viewer; a file that
// looksExecutable is written and opened only when the user answers Yes to a
// question naming it (No is the default). Throws talix::Error when the file
// cannot be written or the desktop cannot open it.
void openStoredFile(const QString &storedName, const QByteArray &bytes);

// What opens a written file; by default QDesktopServices::openUrl. Tests
// install their own so nothing is launched. Returns the one it replaces; an
// empty function puts the default back.
using FileOpener = std::function<bool(const QUrl &file)>;
FileOpener installFileOpener(FileOpener opener);

} // namespace talix::ui
