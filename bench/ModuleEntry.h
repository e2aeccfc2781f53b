// The module as the suite's host loads it: the library, its engine hand-over
// and the bulletin list's exported entry, timed from the call to the list on
// the screen with its rows.
#pragma once

#include "bench/Memory.h"
#include "api/TalixModule.h"
#include "platform/db/DateConv.h"
#include "platform/db/SqliteConnection.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QLibrary>
#include <QTableView>
#include <QWidget>

#include <stdexcept>

// The parameters of the list's first screen, as the entry opens it: every
// customer, the day, pending bulletins.
inline void bindFirstScreen(talix::db::Statement &s, QDate day)
{
    s.bind(1, 0);
    s.bind(2, talix::db::dateToDays(day));
    s.bind(3, talix::db::dateToDays(day));
    s.bind(4, QStringLiteral("P"));
}

class ModuleEntry {
public:
    ModuleEntry() : m_library(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/libtalix_devolucao.so"))
    {
        if (!m_library.load())
            throw std::runtime_error(m_library.errorString().toStdString());
        m_dbSync = reinterpret_cast<void (*)(void *, TalixEngineHandle *, void *)>(m_library.resolve("DBSync"));
        m_entry = reinterpret_cast<void (*)(void *, unsigned char)>(m_library.resolve("Ex_F_BoletimDevolucaoFinanceira"));
        m_exit = reinterpret_cast<void (*)()>(m_library.resolve("LibExit"));
    }

    // Milliseconds from the entry call to the list painted; the window is closed
    // and the module left afterwards, as the host does.
    double showBulletins(talix::db::SqliteConnection &connection)
    {
        QElapsedTimer t;
        t.start();
        const size_t before = heapBytes();
        m_dbSync(nullptr, reinterpret_cast<TalixEngineHandle *>(static_cast<talix::db::Connection *>(&connection)),
                 nullptr);
        m_entry(nullptr, 0);
        QWidget *window = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QStringLiteral("F_BoletimDevolucaoFinanceira"))
                window = w;
        QCoreApplication::processEvents();  // painted
        const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
        if (window) {
            if (auto *view = window->findChild<QTableView *>())
                rows = view->model()->rowCount();
            windowBytes = static_cast<double>(heapBytes()) - static_cast<double>(before);
            window->close();
        }
        m_exit();
        QCoreApplication::processEvents();
        return ms;
    }

    // Of the last list shown: its rows and the heap it took while on the screen.
    int rows = 0;
    double windowBytes = 0;

private:
    QLibrary m_library;
    void (*m_dbSync)(void *, TalixEngineHandle *, void *) = nullptr;
    void (*m_entry)(void *, unsigned char) = nullptr;
    void (*m_exit)() = nullptr;
};
