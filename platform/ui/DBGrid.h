// The data-aware grid: a table view over a DataSource whose focused row follows
// the dataset's current record and moves it when the user picks a row. Columns
// bind fields; a footer shows summaries; a per-cell callback colours cells; one
// hidden column may group the rows under expandable group rows. The model reads
// the dataset cell by cell as rows come into view, so large results stay cheap.
#pragma once

#include "platform/db/DataSource.h"
#include "platform/ui/GridColumn.h"

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

class QTableView;

namespace talix::ui {

class GridModel;
class GridView;
class GridFooter;

// What the custom-draw callback may read: any field of the row being drawn.
class GridCell final {
public:
    GridCell(const db::DataSet &dataSet, int record, const GridColumn &column)
        : m_dataSet(dataSet), m_record(record), m_column(column) {}
    int record() const { return m_record; }
    const GridColumn &column() const { return m_column; }
    QVariant value(const QString &fieldName) const;
    QString displayText(const QString &fieldName) const;

private:
    const db::DataSet &m_dataSet;
    int m_record;
    const GridColumn &m_column;
};

struct CellStyle {
    QColor fontColor;   // invalid: the default
    QColor background;  // invalid: the default
    bool bold = false;
    QPixmap picture;    // drawn in the cell instead of its text
};

// Which grid of the original platform a grid plays: the plain data-aware grid
// or one of the toolkit's table views. The rules that name a grid class
// (read-only mode, printing, screen helpers) go by it.
enum class GridKind { DataGrid, TableView };

class DBGrid final : public QWidget {
    Q_OBJECT
public:
    explicit DBGrid(QWidget *parent = nullptr);
    ~DBGrid() override;

    db::DataSource *dataSource() const { return m_source; }
    void SetDataSource(db::DataSource *source);
    db::DataSet *dataSet() const;

    // ---- columns
    GridColumn &addColumn(const QString &name, const QString &caption, const QString &fieldName, int width = 64);
    // A window's table of columns: name, field and width each; the titles come
    // with the language (SetCaptions or the columns' own SetCaption).
    struct ColumnSpec {
        const char *name;
        const char *field;
        int width;
    };
    void addColumns(std::span<const ColumnSpec> columns);
    void addColumns(std::initializer_list<ColumnSpec> columns) { addColumns(std::span(columns.begin(), columns.end())); }
    int ColumnCount() const { return static_cast<int>(m_columns.size()); }
    GridColumn &Column(int index) const { return *m_columns.at(static_cast<size_t>(index)); }
    GridColumn *ColumnByName(const QString &name) const;
    GridColumn *ColumnByFieldName(const QString &fieldName) const;
    // Column titles in column order (a language switch sets them again).
    void SetCaptions(const QStringList &captions);
    // The focused column; null without one.
    GridColumn *FocusedColumn() const;
    void SetFocusedColumn(const GridColumn &column);
    void ApplyBestFit();

    // ---- options
    GridKind Kind() const { return m_kind; }
    void SetKind(GridKind kind) { m_kind = kind; }
    bool IsToolkitView() const { return m_kind != GridKind::DataGrid; }
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly);
    void SetAlternateRowColors(bool on);
    bool FooterVisible() const;
    void SetFooterVisible(bool visible);

    // ---- focus and groups
    // The dataset row of the focused grid row; -1 on a group row or without rows.
    int FocusedRecord() const;
    bool FocusedRowIsGroup() const;
    // Several rows selected with Ctrl and Shift (the focused one among them).
    void SetMultiSelect(bool multiSelect);
    // The dataset rows of the selected grid rows, in grid order.
    QList<int> SelectedRecords() const;
    void ExpandFocusedGroup();
    void SetGroupExpanded(int group, bool expanded);
    void ExpandAll();
    int GroupCount() const;
    QString GroupText(int group) const;  // "Caption : value"
    bool GroupExpanded(int group) const;

    // ---- footer
    QString FooterText(const GridColumn &column) const;

    // Called for every cell drawn; fills the style it wants (font colour, ...).
    std::function<void(const GridCell &, CellStyle &)> OnCustomDrawCell;
    // Asked for a cell of an editable column: true keeps that cell read-only
    // (the mouse shows the forbidden cursor over it), e.g. by the row's values.
    std::function<bool(const GridCell &)> OnCellReadOnly;
    bool CellReadOnly(int record, const GridColumn &column) const;
    // Asked when the mouse is over a cell: true shows the forbidden cursor.
    // Unset, every read-only cell shows it.
    std::function<bool(const GridCell &)> OnCellForbidden;
    bool CellForbidden(int record, const GridColumn &column) const;

    QTableView &view() const;
    // Where the button of a column with a cell button sits in a cell.
    static QRect CellButtonRect(const QRect &cell);

Q_SIGNALS:
    void titleClicked(talix::ui::GridColumn *column);
    void recordDoubleClicked();
    // The button of a cell of this column was clicked; its row is the current one.
    void cellButtonClicked(talix::ui::GridColumn *column);
    void focusedRecordChanged();

private:
    friend class GridColumn;
    friend class GridModel;
    friend class GridView;
    friend class GridFooter;

    void columnChanged(bool structure);
    void bindDataSet();
    void dataSetChanged();
    void fieldChanged(db::Field *field);
    void syncFromDataSet();
    void currentRowChanged(int row);
    void recomputeFooter();
    void updateSpans();
    void applyColumnLayout();
    CellStyle cellStyle(int record, const GridColumn &column) const;
    int firstVisibleColumn() const;
    // A question about one cell, asked under the guard; false without a question or a row.
    bool askCell(const std::function<bool(const GridCell &)> &question, int record, const GridColumn &column) const;
    void toggleGroupAt(int row);

    std::vector<std::unique_ptr<GridColumn>> m_columns;
    QPointer<db::DataSource> m_source;
    QPointer<db::DataSet> m_dataSet;
    QList<QMetaObject::Connection> m_dataSetConnections;
    GridModel *m_model;
    GridView *m_view;
    GridFooter *m_footer;
    std::vector<QString> m_footerTexts;
    GridKind m_kind = GridKind::DataGrid;
    int m_focusedColumn = -1;
    bool m_readOnly = true;
    bool m_syncing = false;
};

} // namespace talix::ui
