// The payable title list's search as the user runs it: from the click on
// "Pesquisa" to its rows painted.
#pragma once

#include "payable/U_Titulo_Pagar.h"
#include "platform/db/Query.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QToolButton>

struct PayableSearch {
    double ms = 0;
    int rows = 0;
};

inline PayableSearch searchPayables(TF_Titulo_Pagar &list)
{
    list.Q_TituloPagar->Close();
    QCoreApplication::processEvents();
    QElapsedTimer t;
    t.start();
    list.findChild<QToolButton *>(QStringLiteral("B_Pesquisa"))->click();
    QCoreApplication::processEvents();  // painted
    const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
    return {ms, list.findChild<QTableView *>()->model()->rowCount()};
}
