/*
 * Shows a dataset as a table with optional grouping, cell buttons, pick lists and a summary
 * footer. Dataset signals lead to a model rebuild or a row repaint, then to the footer and the
 * focused row; in the other direction, a focus move by the user goes through GridView and
 * currentRowChanged() to the dataset. m_syncing marks focus moves made by the grid itself, so that
 * the two directions do not chase each other. View rows and dataset records are different numbers
 * once rows are grouped, and the model translates between them, giving a negative record for a
 * group row.
 */
#include "platform/ui/DBGrid.h"

#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/text/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/GridModel.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace talix::ui {

// ---- GridCell

QVariant GridCell::value(const QString &fieldName) const
{
    // Reads by record number, so a handler can look at any row without moving the dataset. An
    // unknown field name gives an invalid QVariant.
    const db::Field *f = m_dataSet.FindField(fieldName);
    return f ? m_dataSet.valueAt(m_record, f->Index()) : QVariant();
}

QString GridCell::displayText(const QString &fieldName) const
{
    const db::Field *f = m_dataSet.FindField(fieldName);
    return f ? f->displayTextOf(m_dataSet.valueAt(m_record, f->Index())) : QString();
}

// ---- the view, its delegate and the footer

namespace {

// Used both to paint the expand box and to test clicks on it in GridView::mousePressEvent(), which
// keeps the picture and its hot area in step.
constexpr int kIndicatorWidth = 18;

// Group rows: a band with an expand box and "Caption : value"; cells of a
// column with a pick list edit in a drop-down list.
class GridDelegate final : public QStyledItemDelegate {
public:
    GridDelegate(DBGrid &grid, QObject *parent) : QStyledItemDelegate(parent), m_grid(grid) {}

    // The kind of editor depends on the column's pick list: a combo box when it has items, else
    // the standard editor for the value. setEditorData() and setModelData() repeat the same test,
    // so the three must agree.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QStringList items = pickList(index);
        if (items.isEmpty()) {
            QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
            // A text cell takes no more than its column holds.
            const db::Field *field = index.column() < m_grid.ColumnCount() ? m_grid.Column(index.column()).field() : nullptr;
            if (auto *line = qobject_cast<QLineEdit *>(editor); line && field && field->Size > 0)
                line->setMaxLength(field->Size);
            return editor;
        }
        auto *combo = new QComboBox(parent);
        combo->addItems(items);
        // A choice is a complete change: it reaches the field at once.
        auto *self = const_cast<GridDelegate *>(this);
        // commitData makes the view call setModelData() now, while the editor stays open. Without
        // it the choice would wait until the editor loses the focus or closes. The cast is needed
        // because createEditor() is const and the signal is not.
        connect(combo, &QComboBox::activated, self, [self, combo] { Q_EMIT self->commitData(combo); });
        return combo;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        if (auto *combo = qobject_cast<QComboBox *>(editor); combo && !pickList(index).isEmpty()) {
            // Trimmed because stored text may be padded: "S   " still finds the item "S". Text
            // outside the list gives index -1, an empty combo.
            combo->setCurrentIndex(combo->findText(index.data(Qt::EditRole).toString().trimmed()));
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        if (auto *combo = qobject_cast<QComboBox *>(editor); combo && !pickList(index).isEmpty()) {
            // Nothing is written when no item is chosen or the choice equals the trimmed present
            // text, so looking at a padded value does not rewrite it.
            if (combo->currentIndex() >= 0 && combo->currentText() != index.data(Qt::EditRole).toString().trimmed())
                model->setData(index, combo->currentText(), Qt::EditRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // A picture standing for the cell's text sits where the text would.
        if (option->features.testFlag(QStyleOptionViewItem::HasDecoration) && option->text.isEmpty()) {
            option->decorationAlignment = option->displayAlignment;
            option->decorationPosition = QStyleOptionViewItem::Top;
        }
    }

    // Record cells go to the standard painting, with or without a button. A group row is drawn
    // here from start to end and never reaches the base class.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!index.data(GridModel::GroupRowRole).toBool()) {
            if (hasButton(index))
                paintWithButton(painter, option, index);
            else
                QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.button());
        QStyleOption branch;
        // Starts 2 pixels in and is 18 - 4 = 14 wide, which leaves 2 pixels free on either side of
        // the expand box.
        branch.rect = QRect(option.rect.left() + 2, option.rect.top(), kIndicatorWidth - 4, option.rect.height());
        branch.palette = option.palette;
        branch.state = QStyle::State_Children | QStyle::State_Item;
        if (index.data(GridModel::GroupExpandedRole).toBool())
            branch.state |= QStyle::State_Open;
        const QWidget *widget = option.widget;
        (widget ? widget->style() : QApplication::style())->drawPrimitive(QStyle::PE_IndicatorBranch, &branch, painter, widget);
        painter->setPen(selected ? option.palette.highlightedText().color() : option.palette.buttonText().color());
        QFont font = option.font;
        font.setBold(true);
        painter->setFont(font);
        painter->drawText(option.rect.adjusted(kIndicatorWidth + 2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }

private:
    bool hasButton(const QModelIndex &index) const
    {
        return index.isValid() && index.column() < m_grid.ColumnCount() && m_grid.Column(index.column()).Button();
    }

    // The text left of the button, the button at the cell's right end.
    void paintWithButton(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
    {
        // The same rectangle decides hits in GridView::onCellButton(), so the button can be
        // clicked exactly where it is drawn.
        const QRect button = DBGrid::CellButtonRect(option.rect);
        QStyleOptionViewItem text = option;
        // Narrowing the rectangle makes long text end before the button instead of running under
        // it.
        text.rect.setRight(button.left() - 1);
        QStyledItemDelegate::paint(painter, text, index);
        QStyleOptionButton face;
        face.rect = button;
        face.palette = option.palette;
        face.fontMetrics = option.fontMetrics;
        face.state = QStyle::State_Enabled | QStyle::State_Raised;
        face.text = u"\u2026"_s;
        const QWidget *widget = option.widget;
        (widget ? widget->style() : QApplication::style())->drawControl(QStyle::CE_PushButton, &face, painter, widget);
    }

    QStringList pickList(const QModelIndex &index) const
    {
        return index.isValid() && index.column() < m_grid.ColumnCount() ? m_grid.Column(index.column()).PickList()
                                                                         : QStringList();
    }

    DBGrid &m_grid;
};

} // namespace

// The table inside the grid. It turns keys, clicks and focus moves into calls on the owning DBGrid
// and leaves the rest to QTableView; group rows answer to expanding and collapsing, record rows to
// cell buttons and double clicks.
class GridView final : public QTableView {
public:
    explicit GridView(DBGrid &grid) : QTableView(&grid), m_grid(grid) {}

protected:
    // On a group row, Right and plus expand, Left and minus collapse, and the key is used up.
    // Other keys, and these keys on a record row, keep their usual meaning.
    void keyPressEvent(QKeyEvent *event) override
    {
        const int row = currentIndex().row();
        if (isGroupRow(row)) {
            switch (event->key()) {
            case Qt::Key_Right: case Qt::Key_Plus:
                m_grid.SetGroupExpanded(m_grid.m_model->groupOfRow(row), true);
                return;
            case Qt::Key_Left: case Qt::Key_Minus:
                m_grid.SetGroupExpanded(m_grid.m_model->groupOfRow(row), false);
                return;
            default:
                break;
            }
        }
        QTableView::keyPressEvent(event);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        // Looked up before the base handler runs, since that moves the focus and may scroll
        // another cell under the mouse.
        const QModelIndex index = indexAt(event->position().toPoint());
        QTableView::mousePressEvent(event);
        // Only the strip with the expand box toggles on a single click; a click further right just
        // focuses the group row.
        if (index.isValid() && isGroupRow(index.row()) && event->position().x() < visualRect(index).left() + kIndicatorWidth)
            m_grid.toggleGroupAt(index.row());
        // A persistent index follows its cell when rows are inserted or removed and turns invalid
        // when the model is reset, in which case the release does nothing.
        m_pressedButton = onCellButton(index, event->position().toPoint()) ? QPersistentModelIndex(index)
                                                                           : QPersistentModelIndex();
    }

    // A cell button acts when it is released where it was pressed.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QTableView::mouseReleaseEvent(event);
        const QModelIndex index = indexAt(event->position().toPoint());
        const bool clicked = event->button() == Qt::LeftButton && m_pressedButton.isValid() && index == m_pressedButton
            && onCellButton(index, event->position().toPoint());
        m_pressedButton = QPersistentModelIndex();
        if (clicked)
            guard(&m_grid, [&] { Q_EMIT m_grid.cellButtonClicked(&m_grid.Column(index.column())); });
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        const QModelIndex index = indexAt(event->position().toPoint());
        // Stays negative off the cells and on group rows, so the forbidden cursor appears over
        // record cells alone.
        const int record = index.isValid() ? m_grid.m_model->record(index.row()) : -1;
        const bool forbidden = record >= 0 && m_grid.CellForbidden(record, m_grid.Column(index.column()));
        if (forbidden)
            viewport()->setCursor(Qt::ForbiddenCursor);
        else
            viewport()->unsetCursor();
        QTableView::mouseMoveEvent(event);
    }

    // A group row toggles and skips the base handler. On a record cell the base runs first: if it
    // opened an editor, the double click meant editing and recordDoubleClicked is not sent.
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        const QModelIndex index = indexAt(event->position().toPoint());
        if (index.isValid() && isGroupRow(index.row())) {
            m_grid.toggleGroupAt(index.row());
            return;
        }
        QTableView::mouseDoubleClickEvent(event);
        if (index.isValid() && state() != EditingState)
            guard(&m_grid, [&] { Q_EMIT m_grid.recordDoubleClicked(); });
    }

    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override
    {
        QTableView::currentChanged(current, previous);
        // An invalid index, as after a model reset, must not wipe the remembered column:
        // syncFromDataSet() uses it to put the focus back.
        if (current.isValid())
            m_grid.m_focusedColumn = current.column();
        // Moving sideways within a row is no change of record; getting a first focus is.
        if (current.row() != previous.row() || !previous.isValid())
            m_grid.currentRowChanged(current.row());
    }

    // Defined after GridFooter, because the body needs that type complete.
    void scrollContentsBy(int dx, int dy) override;

private:
    // record() is negative for rows that do not exist as well, hence the range check.
    bool isGroupRow(int row) const { return m_grid.m_model->record(row) < 0 && row >= 0 && row < m_grid.m_model->rowCount(); }

    bool onCellButton(const QModelIndex &index, QPoint position) const
    {
        return index.isValid() && !isGroupRow(index.row()) && index.column() < m_grid.ColumnCount()
            && m_grid.Column(index.column()).Button() && DBGrid::CellButtonRect(visualRect(index)).contains(position);
    }

    DBGrid &m_grid;
    // The button cell under the last press, or invalid when the press missed the buttons.
    QPersistentModelIndex m_pressedButton;
};

// Draws one box under each shown column that has a summary text. It computes nothing: the texts
// come from recomputeFooter() and the positions from the view's header, so scrolling, resizing and
// moving columns have to trigger a repaint.
class GridFooter final : public QWidget {
public:
    explicit GridFooter(DBGrid &grid) : QWidget(&grid), m_grid(grid)
    {
        setFixedHeight(fontMetrics().height() + 8);
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QTableView &view = m_grid.view();
        const QHeaderView *header = view.horizontalHeader();
        // Cells line up with the columns of the view's viewport.
        const int offset = view.viewport()->mapTo(&m_grid, QPoint(0, 0)).x() - x();
        painter.fillRect(rect(), palette().button());
        painter.setPen(palette().mid().color());
        painter.drawLine(0, 0, width(), 0);
        for (int c = 0; c < m_grid.ColumnCount(); ++c) {
            if (header->isSectionHidden(c))
                continue;
            // sectionViewportPosition() already includes scrolling and the user's column order.
            // With an offset of 0, a column of 80 at position -30 covers -30 to 49 and is still
            // drawn in part.
            const QRect cell(offset + header->sectionViewportPosition(c), 2, header->sectionSize(c), height() - 4);
            if (cell.right() < 0 || cell.left() > width())
                continue;
            // There can be fewer texts than columns for a moment, while addColumn() has added a
            // column and the footer is not yet recomputed.
            const QString text = m_grid.m_footerTexts.size() > static_cast<size_t>(c) ? m_grid.m_footerTexts[static_cast<size_t>(c)]
                                                                                     : QString();
            if (text.isEmpty())
                continue;
            painter.setPen(palette().mid().color());
            painter.drawRect(cell.adjusted(1, 0, -2, -1));
            painter.setPen(palette().buttonText().color());
            const Qt::Alignment horizontal = m_grid.Column(c).Alignment() & Qt::AlignHorizontal_Mask;
            painter.drawText(cell.adjusted(4, 0, -5, 0), int(horizontal | Qt::AlignVCenter), text);
        }
    }

private:
    DBGrid &m_grid;
};

// The view scrolls its own viewport and header but knows nothing of the footer, which has to be
// repainted at the new offset. Vertical scrolling leaves it unchanged.
void GridView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    if (dx != 0)
        m_grid.m_footer->update();
}

// ---- GridColumn

GridColumn::GridColumn(DBGrid &grid, QString name, int index) : m_grid(grid), m_name(std::move(name)), m_index(index) {}

// Looked up on each call rather than kept, because the dataset can be closed or replaced. Callers
// must expect null.
db::Field *GridColumn::field() const
{
    db::DataSet *ds = m_grid.dataSet();
    return ds && ds->Active() ? ds->FindField(m_fieldName) : nullptr;
}

void GridColumn::SetCaption(const QString &caption)
{
    m_caption = caption;
    m_grid.m_model->headerChanged();
}

// The values, the grouping and the summary all hang on the field, so this is a structural change.
void GridColumn::SetFieldName(const QString &fieldName)
{
    m_fieldName = fieldName;
    m_grid.columnChanged(true);
}

// A hidden section has size 0; the remembered width stands in for it.
int GridColumn::Width() const
{
    const int size = m_grid.view().horizontalHeader()->sectionSize(m_index);
    return size > 0 ? size : m_width;
}

// Stored as well as applied, since applyColumnLayout() sets the view's widths from m_width.
void GridColumn::SetWidth(int width)
{
    m_width = width;
    m_grid.view().setColumnWidth(m_index, width);
}

// Just moves the header's indicator; the records are not reordered here. Clearing the other
// columns first leaves at most one with a sort order.
void GridColumn::SetSortOrder(Sort order)
{
    for (const auto &column : m_grid.m_columns)
        column->m_sortOrder = Sort::None;
    m_sortOrder = order;
    QHeaderView *header = m_grid.view().horizontalHeader();
    header->setSortIndicatorShown(order != Sort::None);
    if (order != Sort::None)
        header->setSortIndicator(m_index, order == Sort::Ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void GridColumn::SetVisible(bool visible)
{
    m_visible = visible;
    m_grid.columnChanged(false);
}

// The column's own alignment wins, then the field's, then left. A value of 0 in m_alignment means
// none was set.
Qt::Alignment GridColumn::Alignment() const
{
    if (m_alignment)
        return m_alignment;
    if (const db::Field *f = field())
        return f->Alignment;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

void GridColumn::SetAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    m_grid.columnChanged(false);
}

void GridColumn::SetHeaderAlignment(Qt::Alignment alignment)
{
    m_headerAlignment = alignment;
    m_grid.m_model->headerChanged();
}

void GridColumn::SetDisplayFormat(const QString &format)
{
    m_displayFormat = format;
    m_grid.columnChanged(false);
}

void GridColumn::SetFooter(SummaryKind kind, const QString &format)
{
    m_footerKind = kind;
    m_footerFormat = format;
    m_grid.recomputeFooter();
}

// At most one column is grouped, so the mark is cleared everywhere before it is set. Group rows
// come and go with it, which needs a model rebuild.
void GridColumn::SetGrouped(bool grouped)
{
    for (const auto &other : m_grid.m_columns)
        other->m_grouped = false;
    m_grouped = grouped;
    m_grid.columnChanged(true);
}

void GridColumn::SetTick(bool tick, const QVariant &checked, const QVariant &unchecked)
{
    m_tick = tick;
    m_checked = checked;
    m_unchecked = unchecked;
    m_grid.columnChanged(false);
}

void GridColumn::SetButton(bool button)
{
    m_button = button;
    m_grid.columnChanged(false);
}

void GridColumn::ApplyBestFit()
{
    m_grid.view().resizeColumnToContents(m_index);
    // Kept in m_width, or the next applyColumnLayout() would undo the fit.
    m_width = m_grid.view().columnWidth(m_index);
}

// ---- DBGrid

DBGrid::DBGrid(QWidget *parent)
    : QWidget(parent), m_model(new GridModel(*this)), m_view(new GridView(*this)), m_footer(new GridFooter(*this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view);
    layout->addWidget(m_footer);
    m_footer->hide();
    setFocusProxy(m_view);

    m_view->setModel(m_model);
    m_view->setItemDelegate(new GridDelegate(*this, m_view));
    // Without tracking, mouseMoveEvent() would come only while a button is held, and the forbidden
    // cursor would not appear on hovering.
    m_view->setMouseTracking(true);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing stays off until SetReadOnly(false) turns the triggers on.
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setWordWrap(false);
    // Tab leaves the grid for the next control instead of walking through the cells.
    m_view->setTabKeyNavigation(false);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    m_view->horizontalHeader()->setSectionsClickable(true);
    m_view->horizontalHeader()->setHighlightSections(false);
    m_view->horizontalHeader()->setMinimumSectionSize(8);

    QHeaderView *header = m_view->horizontalHeader();
    connect(header, &QHeaderView::sectionClicked, this, [this](int section) {
        if (section >= 0 && section < ColumnCount())
            guard(this, [&] { Q_EMIT titleClicked(&Column(section)); });
    });
    connect(header, &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        // Hiding a column reports size 0; ignoring it keeps the width for when the column is shown
        // again.
        if (size > 0 && section >= 0 && section < ColumnCount())
            Column(section).m_width = size;  // the user's width survives a reload
        m_footer->update();
    });
    connect(header, &QHeaderView::sectionMoved, m_footer, qOverload<>(&QWidget::update));
    // Spans are tied to row numbers, so they are stale after a reset and after rows are added or
    // removed.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { updateSpans(); });
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] { updateSpans(); });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] { updateSpans(); });
}

// Cut here because the base class would drop the connections only after the columns and other
// members are gone; a dataset signal in between would reach a half-destroyed grid.
DBGrid::~DBGrid()
{
    for (const auto &c : m_dataSetConnections)
        disconnect(c);
}

QTableView &DBGrid::view() const
{
    return *m_view;
}

// A square at the right end, at most half the cell wide. A cell 100 wide and 20 high from x = 0
// gives 80 to 99; one only 30 wide gets a button of 15. The + 1 is there because QRect::right() is
// the last pixel inside.
QRect DBGrid::CellButtonRect(const QRect &cell)
{
    const int width = std::min(cell.height(), cell.width() / 2);
    return QRect(cell.right() - width + 1, cell.top(), width, cell.height());
}

db::DataSet *DBGrid::dataSet() const
{
    return m_dataSet;
}

// Listens for a replaced dataset, so the grid follows the source. A null source is allowed and
// leaves the grid without data.
void DBGrid::SetDataSource(db::DataSource *source)
{
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (source)
        connect(source, &db::DataSource::dataSetReplaced, this, [this] { bindDataSet(); });
    bindDataSet();
}

void DBGrid::bindDataSet()
{
    // The old connections go first: otherwise a replaced dataset would keep driving the grid, and
    // binding the same one again would deliver each signal twice.
    for (const auto &c : m_dataSetConnections)
        disconnect(c);
    m_dataSetConnections.clear();
    m_dataSet = m_source ? m_source->dataSet() : nullptr;
    if (db::DataSet *ds = m_dataSet) {
        m_dataSetConnections << connect(ds, &db::DataSet::dataSetChanged, this, [this] { dataSetChanged(); });
        m_dataSetConnections << connect(ds, &db::DataSet::scrolled, this, [this] { syncFromDataSet(); });
        m_dataSetConnections << connect(ds, &db::DataSet::fieldChanged, this, [this](db::Field *f) { fieldChanged(f); });
        m_dataSetConnections << connect(ds, &QObject::destroyed, this, [this] { dataSetChanged(); });
    }
    dataSetChanged();
}

// The model is rebuilt first because syncFromDataSet() looks up the current record's row in it.
void DBGrid::dataSetChanged()
{
    m_model->rebuild();
    applyColumnLayout();
    recomputeFooter();
    syncFromDataSet();
}

// Does as little as the field allows. A change in the grouping field can move the record to
// another group, so it takes the full path. Any other field refreshes the current row, plus the
// footer if some column summarises that field.
void DBGrid::fieldChanged(db::Field *field)
{
    if (!m_dataSet)
        return;
    const bool grouping = std::any_of(m_columns.begin(), m_columns.end(), [field](const auto &c) {
        return c->Grouped() && c->FieldName().compare(field->FieldName(), Qt::CaseInsensitive) == 0;
    });
    if (grouping) {
        dataSetChanged();
        return;
    }
    m_model->rowChanged(m_dataSet->currentRow());
    const bool summed = std::any_of(m_columns.begin(), m_columns.end(), [field](const auto &c) {
        return c->FooterKind() != SummaryKind::None && c->FieldName().compare(field->FieldName(), Qt::CaseInsensitive) == 0;
    });
    if (summed)
        recomputeFooter();
}

GridColumn &DBGrid::addColumn(const QString &name, const QString &caption, const QString &fieldName, int width)
{
    // The index is taken before the vector grows, so the first column gets 0 and an index equals
    // the position in m_columns. The columns live behind unique_ptr, which keeps returned
    // references valid while more are added.
    m_columns.push_back(std::make_unique<GridColumn>(*this, name, ColumnCount()));
    GridColumn &column = *m_columns.back();
    // Set directly instead of through the setters, so that one columnChanged() covers all three.
    column.m_caption = caption;
    column.m_fieldName = fieldName;
    column.m_width = width;
    columnChanged(true);
    return column;
}

void DBGrid::addColumns(std::span<const ColumnSpec> columns)
{
    // Captions start empty; SetCaptions() fills them in by position.
    for (const ColumnSpec &c : columns)
        addColumn(QString::fromLatin1(c.name), QString(), QString::fromLatin1(c.field), c.width);
}

GridColumn *DBGrid::ColumnByName(const QString &name) const
{
    for (const auto &c : m_columns)
        if (c->Name().compare(name, Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
}

// The first match wins when several columns show the same field.
GridColumn *DBGrid::ColumnByFieldName(const QString &fieldName) const
{
    for (const auto &c : m_columns)
        if (c->FieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
}

void DBGrid::SetCaptions(const QStringList &captions)
{
    for (int i = 0; i < ColumnCount() && i < captions.size(); ++i)
        Column(i).SetCaption(captions[i]);
}

GridColumn *DBGrid::FocusedColumn() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? &Column(current.column()) : nullptr;
}

// Keeps the focused row, or takes row 0 if there is none; an empty grid is left alone.
void DBGrid::SetFocusedColumn(const GridColumn &column)
{
    const int row = std::max(m_view->currentIndex().row(), 0);
    if (m_model->rowCount() > 0)
        m_view->setCurrentIndex(m_model->index(row, column.Index()));
}

void DBGrid::ApplyBestFit()
{
    for (const auto &c : m_columns)
        if (c->Visible() && !c->Grouped())
            c->ApplyBestFit();
}

// With structure set, rows or values may differ and the model is rebuilt; otherwise a repaint is
// enough. Layout and spans follow in both cases, since the first visible column may have changed.
void DBGrid::columnChanged(bool structure)
{
    if (structure) {
        m_model->rebuild();
        recomputeFooter();
        syncFromDataSet();
    } else {
        m_view->viewport()->update();
        m_footer->update();
    }
    applyColumnLayout();
    updateSpans();
}

void DBGrid::applyColumnLayout()
{
    for (const auto &c : m_columns) {
        // A grouped column is hidden because its value stands in the group rows.
        m_view->setColumnHidden(c->Index(), !c->Visible() || c->Grouped());
        // Hidden columns are skipped, as the view reports 0 for them. Equal widths are skipped to
        // avoid needless resize signals.
        if (m_view->columnWidth(c->Index()) != c->m_width && !m_view->isColumnHidden(c->Index()))
            m_view->setColumnWidth(c->Index(), c->m_width);
    }
}

int DBGrid::firstVisibleColumn() const
{
    for (const auto &c : m_columns)
        if (c->Visible() && !c->Grouped())
            return c->Index();
    return 0;
}

// Merges each group row into one cell from the first visible column to the last. With 5 columns
// and the first one hidden, that is 4 cells from column 1. Old spans are cleared first, or they
// would stay on rows that now hold records.
void DBGrid::updateSpans()
{
    m_view->clearSpans();
    if (!m_model->grouped())
        return;
    const int first = firstVisibleColumn();
    const int span = ColumnCount() - first;
    if (span < 2)
        return;
    for (int row : m_model->groupRows())
        m_view->setSpan(row, first, 1, span);
}

void DBGrid::SetReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    m_view->setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                                     : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                           | QAbstractItemView::AnyKeyPressed);
}

void DBGrid::SetAlternateRowColors(bool on)
{
    m_view->setAlternatingRowColors(on);
}

bool DBGrid::FooterVisible() const
{
    // isVisible() would say no until the window itself is shown; isHidden() tells what was asked
    // for.
    return !m_footer->isHidden();
}

void DBGrid::SetFooterVisible(bool visible)
{
    m_footer->setVisible(visible);
}

void DBGrid::SetMultiSelect(bool multiSelect)
{
    m_view->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

// The selection comes in no promised order, so rows are sorted first and then translated. The
// records therefore follow the order on screen, which under grouping need not be ascending. Group
// rows are left out.
QList<int> DBGrid::SelectedRecords() const
{
    QList<int> rows;
    for (const QModelIndex &index : m_view->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    QList<int> records;
    for (int row : rows)
        if (const int record = m_model->record(row); record >= 0)
            records << record;
    return records;
}

int DBGrid::FocusedRecord() const
{
    return m_model->record(m_view->currentIndex().row());
}

bool DBGrid::FocusedRowIsGroup() const
{
    const int row = m_view->currentIndex().row();
    // record() is negative without a focused row too, hence the test on row.
    return m_model->grouped() && row >= 0 && m_model->record(row) < 0;
}

void DBGrid::ExpandFocusedGroup()
{
    if (FocusedRowIsGroup())
        SetGroupExpanded(m_model->groupOfRow(m_view->currentIndex().row()), true);
}

// Notes the focus before the rows change, because removing them makes the view pick another
// current row. m_syncing keeps that move from reaching the dataset, so collapsing a group does not
// change the current record.
void DBGrid::SetGroupExpanded(int group, bool expanded)
{
    const int column = std::max(m_view->currentIndex().column(), firstVisibleColumn());
    const bool focusedHere = m_model->groupOfRow(m_view->currentIndex().row()) == group;
    const QScopedValueRollback syncing(m_syncing, true);
    m_model->setGroupExpanded(group, expanded);
    // Collapsing a group with the focus inside leaves the focus on its group row.
    if (focusedHere && !expanded)
        m_view->setCurrentIndex(m_model->index(m_model->groupRow(group), column));
}

void DBGrid::ExpandAll()
{
    m_model->setAllExpanded(true);
    // The current record may have been inside a collapsed group; now it has a row and can take the
    // focus.
    syncFromDataSet();
}

int DBGrid::GroupCount() const
{
    return m_model->groupCount();
}

QString DBGrid::GroupText(int group) const
{
    return m_model->groupText(group);
}

bool DBGrid::GroupExpanded(int group) const
{
    return m_model->groupExpanded(group);
}

void DBGrid::toggleGroupAt(int row)
{
    const int group = m_model->groupOfRow(row);
    SetGroupExpanded(group, !m_model->groupExpanded(group));
}

// Puts the view's focus on the dataset's current record. Nothing happens while the grid is moving
// the focus itself, without an active dataset or current record, or when the record has no row in
// the view.
void DBGrid::syncFromDataSet()
{
    const db::DataSet *ds = m_dataSet;
    if (m_syncing || !ds || !ds->Active() || ds->currentRow() < 0)
        return;
    const int row = m_model->rowOfRecord(ds->currentRow());
    if (row < 0)
        return;
    const QModelIndex current = m_view->currentIndex();
    // Also ends the echo: after currentRowChanged() has moved the dataset, its scrolled signal
    // finds the focus already in place.
    if (current.isValid() && current.row() == row)
        return;
    // The focused column stays through a reopening of the dataset.
    int column = current.isValid() ? current.column() : m_focusedColumn;
    // The remembered column may since have been hidden or grouped, and focus there would not be
    // seen.
    if (column < 0 || column >= ColumnCount() || !Column(column).Visible() || Column(column).Grouped())
        column = firstVisibleColumn();
    {
        const QScopedValueRollback syncing(m_syncing, true);
        m_view->setCurrentIndex(m_model->index(row, column));
        m_view->scrollTo(m_model->index(row, column));
    }
    // currentRowChanged() stays silent under m_syncing, so the signal is sent from here.
    Q_EMIT focusedRecordChanged();
}

// Follows a focus move made by the user. The signal goes out for group rows too, but the dataset
// moves only for a record other than its current one; on a group row it stays where it was.
void DBGrid::currentRowChanged(int row)
{
    if (m_syncing)
        return;
    Q_EMIT focusedRecordChanged();
    db::DataSet *ds = m_dataSet;
    const int record = m_model->record(row);
    if (!ds || !ds->Active() || record < 0 || record == ds->currentRow())
        return;
    // May run later from the event loop, so it reads the dataset again and checks that it is still
    // open instead of relying on ds.
    auto move = [this, record] {
        db::DataSet *dataSet = m_dataSet;
        if (!dataSet || !dataSet->Active())
            return;
        // Records count from 0 and SetRecNo() from 1: record 4 is number 5.
        guard(this, [&] { dataSet->SetRecNo(record + 1); });
        // A row that could not be left (its post failed) keeps the focus.
        if (dataSet->currentRow() != record)
            syncFromDataSet();
    };
    // Leaving a row in edit posts it, which rebuilds the model: not while the
    // view is still changing its current index.
    if (ds->State() == db::DataSetState::Edit || ds->State() == db::DataSetState::Insert)
        QTimer::singleShot(0, this, move);
    else
        move();
}

// Puts a yes-or-no question about a cell to a handler. Without a handler or dataset, or for a
// record out of range, the answer is no.
bool DBGrid::askCell(const std::function<bool(const GridCell &)> &question, int record,
                     const GridColumn &column) const
{
    bool answer = false;
    if (question && m_dataSet && record >= 0 && record < m_dataSet->rowCount())
        guard(const_cast<DBGrid *>(this), [&] { answer = question(GridCell(*m_dataSet, record, column)); });
    return answer;
}

// OnCellForbidden, when set, decides alone; the read-only rule is the fallback and is not combined
// with it.
bool DBGrid::CellForbidden(int record, const GridColumn &column) const
{
    return OnCellForbidden ? askCell(OnCellForbidden, record, column) : CellReadOnly(record, column);
}

bool DBGrid::CellReadOnly(int record, const GridColumn &column) const
{
    return askCell(OnCellReadOnly, record, column);
}

CellStyle DBGrid::cellStyle(int record, const GridColumn &column) const
{
    CellStyle style;
    if (OnCustomDrawCell && m_dataSet)
        guard(const_cast<DBGrid *>(this), [&] { OnCustomDrawCell(GridCell(*m_dataSet, record, column), style); });
    return style;
}

// Makes one pass over the records for each column with a summary. Nulls are skipped, for Count and
// Average as well: 10, null, 20 give a sum of 30, a count of 2 and an average of 15. A closed
// dataset or an unknown field gives 0.
void DBGrid::recomputeFooter()
{
    m_footerTexts.assign(m_columns.size(), QString());
    const db::DataSet *ds = m_dataSet;
    for (const auto &c : m_columns) {
        if (c->FooterKind() == SummaryKind::None)
            continue;
        const db::Field *f = ds && ds->Active() ? ds->FindField(c->FieldName()) : nullptr;
        double total = 0, minimum = 0, maximum = 0;
        int count = 0;
        if (f) {
            for (int r = 0; r < ds->rowCount(); ++r) {
                const QVariant v = ds->valueAt(r, f->Index());
                if (v.isNull())
                    continue;
                const double d = v.toDouble();
                // The first value seeds both limits; starting from 0 would give a minimum of 0 for
                // 10 and 20.
                minimum = count == 0 ? d : std::min(minimum, d);
                maximum = count == 0 ? d : std::max(maximum, d);
                total += d;
                ++count;
            }
        }
        double value = 0;
        switch (c->FooterKind()) {
        case SummaryKind::Sum: value = total; break;
        case SummaryKind::Count: value = count; break;
        case SummaryKind::Min: value = minimum; break;
        case SummaryKind::Max: value = maximum; break;
        case SummaryKind::Average: value = count ? total / count : 0; break;
        case SummaryKind::None: break;
        }
        QString format = c->FooterFormat();
        // The field's own format suits its amounts but not a number of rows, so Count does not
        // borrow it.
        if (format.isEmpty() && c->FooterKind() != SummaryKind::Count && f)
            format = f->DisplayFormat;
        m_footerTexts[static_cast<size_t>(c->Index())] =
            format.isEmpty() ? text::floatToStr(value) : text::formatFloat(format, value);
    }
    m_footer->update();
}

QString DBGrid::FooterText(const GridColumn &column) const
{
    // Empty for a column that has no summary or is not yet computed.
    return m_footerTexts.size() > static_cast<size_t>(column.Index()) ? m_footerTexts[static_cast<size_t>(column.Index())]
                                                                       : QString();
}

} // namespace talix::ui
