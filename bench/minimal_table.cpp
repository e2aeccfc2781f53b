// The least a Qt program does to show a table and render it: the peer the
// host's start-up is measured against.
#include <QApplication>
#include <QStandardItemModel>
#include <QTableView>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardItemModel model(20, 9);
    for (int r = 0; r < model.rowCount(); ++r)
        for (int c = 0; c < model.columnCount(); ++c)
            model.setItem(r, c, new QStandardItem(QString::number(r * 10 + c)));
    QTableView view;
    view.setModel(&model);
    view.resize(960, 580);
    view.show();
    QApplication::processEvents();
    return argc > 1 && view.grab().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
