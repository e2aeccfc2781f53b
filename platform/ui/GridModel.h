// The table model behind DBGrid (internal to the grid). Without grouping a grid
// row is a dataset row and nothing is copied; with grouping the model keeps an
// index of group rows and record numbers (never the values).
#pragma once

#include "platform/ui/DBGrid.h"

#include <QAbstractTableModel>
#include <QSet>
#include <vector>

namespace talix::ui {

class GridModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role { GroupRowRole = Qt::UserRole + 1, GroupExpandedRole };

    explicit GridModel(DBGrid &grid);

    // Re-reads the dataset's rows (and the groups); expanded groups stay expanded.
    void rebuild();
    void rowChanged(int record);
    void headerChanged();

    int record(int row) const;       // -1 for a group row
    int groupOfRow(int row) const;   // the group of a group row or a data row; -1 ungrouped
    int rowOfRecord(int record) const;
    bool grouped() const { return m_groupColumn >= 0; }
    int groupCount() const { return static_cast<int>(m_groups.size()); }
    QString groupText(int group) const;
    bool groupExpanded(int group) const;
    void setGroupExpanded(int group, bool expanded);
    void setAllExpanded(bool expanded);
    int groupRow(int group) const;
    std::vector<int> groupRows() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

private:
    struct Group {
        QVariant value;
        QString text;
        std::vector<int> records;
        bool expanded = false;
    };
    struct Entry {
        int record;  // -1: the group row
        int group;
    };

    void buildGroups();
    void buildEntries();
    QString cellText(int record, int column) const;
    QVariant cellValue(int record, int column) const;
    int fieldIndex(int column) const;
    bool editable(int record, int column) const;
    void writeCell(int record, int column, const QVariant &value, bool asText);
    const CellStyle &styleOf(int record, int column) const;

    DBGrid &m_grid;
    std::vector<int> m_fieldIndexes;  // per column; -1 without field
    int m_groupColumn = -1;
    std::vector<Group> m_groups;
    std::vector<Entry> m_entries;
    std::vector<int> m_recordRow;     // grouped: grid row of each record (or of its collapsed group)
    QSet<QString> m_expandedKeys;
    bool m_expandAll = false;
    // The style of the last cell asked for: one callback per cell, not per role.
    mutable int m_styleRecord = -1;
    mutable int m_styleColumn = -1;
    mutable quint64 m_styleGeneration = 0;
    mutable CellStyle m_style;
    quint64 m_generation = 1;
};

} // namespace talix::ui
