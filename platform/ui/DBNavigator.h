// A navigator bar over a DataSource with the buttons to insert a row before the
// current one and to delete the current row. Delete asks nothing: a window
// that wants a confirmation asks it itself. The buttons are enabled while the
// dataset can take their action.
#pragma once

#include <QPointer>
#include <QWidget>

class QToolButton;

namespace talix::db {
class DataSource;
}

namespace talix::ui {

class DBNavigator final : public QWidget {
    Q_OBJECT
public:
    enum class Button { Insert, Delete };

    explicit DBNavigator(QWidget *parent = nullptr);

    db::DataSource *dataSource() const { return m_source; }
    void SetDataSource(db::DataSource *source);

    QToolButton *button(Button which) const;
    // Runs a button's action as its click does (under the guard).
    void BtnClick(Button which);

private:
    void retranslate();
    void updateButtons();

    QPointer<db::DataSource> m_source;
    QToolButton *m_insert;
    QToolButton *m_delete;
};

} // namespace talix::ui
