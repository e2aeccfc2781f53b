// One column of a DBGrid: what it shows (a field, with its own display format
// when given), how (caption, width, alignment, tick box), its footer summary and
// whether the grid groups its rows by it.
#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace talix::db {
class Field;
}

namespace talix::ui {

class DBGrid;

enum class SummaryKind { None, Sum, Count, Min, Max, Average };

class GridColumn final {
public:
    GridColumn(DBGrid &grid, QString name, int index);

    DBGrid &grid() const { return m_grid; }
    const QString &Name() const { return m_name; }
    int Index() const { return m_index; }
    // The bound field; null when the dataset is closed or has no such field.
    db::Field *field() const;

    QString Caption() const { return m_caption; }
    void SetCaption(const QString &caption);
    QString FieldName() const { return m_fieldName; }
    void SetFieldName(const QString &fieldName);
    int Width() const;
    void SetWidth(int width);
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);
    // Cells: the field's alignment unless set.
    Qt::Alignment Alignment() const;
    void SetAlignment(Qt::Alignment alignment);
    Qt::Alignment HeaderAlignment() const { return m_headerAlignment; }
    void SetHeaderAlignment(Qt::Alignment alignment);
    // Overrides the field's display format for this column.
    QString DisplayFormat() const { return m_displayFormat; }
    void SetDisplayFormat(const QString &format);

    // The footer cell: a summary over every row, formatted with format
    // (formatFloat: "0.00", "Total:,0"); empty format: the field's display format.
    SummaryKind FooterKind() const { return m_footerKind; }
    QString FooterFormat() const { return m_footerFormat; }
    void SetFooter(SummaryKind kind, const QString &format = QString());

    // Group rows by this column (one column per grid); the column itself hides.
    bool Grouped() const { return m_grouped; }
    void SetGrouped(bool grouped);

    // A tick box instead of text: ticked when the value equals checked; a click
    // writes checked or unchecked and posts the row.
    bool Tick() const { return m_tick; }
    void SetTick(bool tick, const QVariant &checked = 1, const QVariant &unchecked = 0);
    QVariant CheckedValue() const { return m_checked; }
    QVariant UncheckedValue() const { return m_unchecked; }

    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }

    // A small button at the right end of each cell (the toolkit's button
    // edit); a click on it tells DBGrid::cellButtonClicked, its row current.
    bool Button() const { return m_button; }
    void SetButton(bool button);

    // How the view is sorted by this column, as a toolkit view keeps it; one
    // column at a time, shown by the title's sort mark.
    enum class Sort { None, Ascending, Descending };
    Sort SortOrder() const { return m_sortOrder; }
    void SetSortOrder(Sort order);

    // Cells are edited by choosing one of these texts from a drop-down list
    // (the choice goes into the field at once); empty: by typing.
    QStringList PickList() const { return m_pickList; }
    void SetPickList(const QStringList &items) { m_pickList = items; }

    // Width of the widest text of the rows on screen and the caption.
    void ApplyBestFit();

private:
    friend class DBGrid;
    DBGrid &m_grid;
    QString m_name;
    int m_index;
    QString m_caption;
    QString m_fieldName;
    int m_width = 64;
    bool m_visible = true;
    Qt::Alignment m_alignment;
    Qt::Alignment m_headerAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    QString m_displayFormat;
    SummaryKind m_footerKind = SummaryKind::None;
    QString m_footerFormat;
    bool m_grouped = false;
    bool m_tick = false;
    QVariant m_checked = 1;
    QVariant m_unchecked = 0;
    bool m_readOnly = false;
    bool m_button = false;
    Sort m_sortOrder = Sort::None;
    QStringList m_pickList;
};

} // namespace talix::ui

Q_DECLARE_METATYPE(talix::ui::GridColumn *)
