/*
 * Keeps a control and one dataset field in step. DataControl is a thin front that forwards to its
 * FieldLink, which calls back into the control's virtual showValue and storeValue. Values flow in
 * through load and out through updateRecord, and m_modified marks a user change that has not yet
 * gone out. Two further flags break feedback loops: m_loading marks changes the program makes to
 * the control, and m_suppressLoad holds back reloads while the dataset is being put into edit.
 */
#include "platform/ui/DataControl.h"

#include "platform/Errors.h"
#include "platform/db/DataSource.h"
#include "platform/ui/Application.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>

namespace talix::ui {

// The binding of one control: listens to the data source, watches the
// control's focus and keys, and runs the edit cycle.
class FieldLink final : public QObject {
public:
    FieldLink(DataControl &control, QWidget &widget) : m_control(control), m_widget(widget) { watch(widget); }

    // Parts share the one filter, so focus and keys in any of them count as the control's own.
    void watch(QWidget &part) { part.installEventFilter(this); }

    db::DataSource *source() const { return m_source; }
    // Switching sources abandons a pending change without writing it, since it belonged to the old
    // source's row. The old connections go first so that the former source can no longer reload
    // the control.
    void setSource(db::DataSource *source)
    {
        for (const auto &c : m_connections)
            disconnect(c);
        m_connections.clear();
        m_source = source;
        m_modified = false;
        if (source) {
            m_connections << connect(source, &db::DataSource::dataChanged, this, [this] { recordChanged(); });
            m_connections << connect(source, &db::DataSource::dataSetReplaced, this, [this] { recordChanged(); });
            // The field is looked up when the signal arrives, so changes of other fields in the
            // row leave this control alone.
            m_connections << connect(source, &db::DataSource::recordChanged, this, [this](db::Field *f) {
                if (f == field())
                    recordChanged();
            });
            // The state also changes while the user has something pending, and a reload then would
            // replace the typed value with the field's.
            m_connections << connect(source, &db::DataSource::stateChanged, this, [this] {
                if (!m_modified)
                    load();
            });
            // Before a Post: what the user typed goes into the field (errors reach the Post).
            m_connections << connect(source, &db::DataSource::updateData, this, [this] { updateRecord(); });
        }
        load();
    }

    const QString &fieldName() const { return m_fieldName; }
    void setFieldName(const QString &name)
    {
        m_fieldName = name;
        m_modified = false;
        load();
    }

    db::Field *field() const
    {
        if (!m_source || m_fieldName.isEmpty() || !m_source->dataSet() || !m_source->dataSet()->Active())
            return nullptr;
        return m_source->dataSet()->FindField(m_fieldName);
    }

    bool bound() const { return m_source && !m_fieldName.isEmpty(); }

    bool canModify() const
    {
        const db::Field *f = field();
        return f && !f->ReadOnly && !f->Calculated() && !m_control.ReadOnly() && m_source->Enabled()
            && m_source->dataSet()->CanModify();
    }

    bool modified() const { return m_modified; }
    bool focused() const { return m_focused; }
    bool loading() const { return m_loading > 0; }

    // Everything shown passes through here. The raised counter makes userChanged ignore the change
    // signals the widget sends while showValue fills it; being a counter, it survives nested
    // loads, and the rollback restores it even on an exception.
    void load()
    {
        if (m_suppressLoad)
            return;
        const QScopedValueRollback loading(m_loading, m_loading + 1);
        // Editable text is asked for only when the user could really type into it; a focused
        // control that cannot change keeps the display text.
        m_control.showValue(field(), m_focused && canModify());
    }

    void reset()
    {
        m_modified = false;
        load();
    }

    // Puts the dataset into edit for a change; false when the field cannot change.
    bool edit()
    {
        if (!canModify())
            return false;
        // Edit may make the source signal at once, and a reload at that point would wipe out the
        // change that led here. The scope guard lifts the block even when Edit throws.
        m_suppressLoad = true;
        const auto done = qScopeGuard([this] { m_suppressLoad = false; });
        return m_source->Edit();
    }

    // Editing comes before m_modified is set, so a change the dataset does not accept is never
    // marked as pending. An unbound control skips all of this and just reports OnChange.
    void userChanged(bool complete)
    {
        if (loading())
            return;
        guard(&m_widget, [&] {
            if (bound()) {
                bool editable = false;
                try {
                    editable = edit();
                } catch (...) {
                    // edit() has already lifted its block on loading by now, so this does put the
                    // field's value back before the error goes on to the guard.
                    load();
                    throw;
                }
                if (!editable) {
                    load();
                    return;
                }
                m_modified = true;
                if (complete && m_control.ImmediatePost)
                    updateRecord();
            }
            if (m_control.OnChange)
                m_control.OnChange(&m_widget);
        });
    }

    void updateRecord()
    {
        if (!m_modified)
            return;
        db::Field *f = field();
        // The dataset was closed or the field is gone, so there is nowhere to write and the
        // pending change is dropped.
        if (!f) {
            m_modified = false;
            return;
        }
        const QScopedValueRollback loading(m_loading, m_loading + 1);
        // When storeValue throws, the next line is not reached and the change stays pending for
        // another try.
        m_control.storeValue(*f);
        m_modified = false;
    }

protected:
    // Focus events are only observed and still reach the widget. Returning true for keys and mouse
    // input swallows them, which is how a read-only control is kept from changing.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            enter();
            break;
        case QEvent::FocusOut:
            if (leaving(*static_cast<QFocusEvent *>(event)))
                exit();
            break;
        case QEvent::KeyPress:
            return keyPress(*static_cast<QKeyEvent *>(event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return inputBlocked();
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Another row or a new field value makes a pending change obsolete, so it is discarded, unless
    // the signal came from the control's own edit().
    void recordChanged()
    {
        if (m_suppressLoad)
            return;
        m_modified = false;
        load();
    }

    bool inputBlocked() const { return m_control.ReadOnly() && m_control.blocksInputWhenReadOnly(); }

    // The focus left the control for another control of the window (not for a
    // popup of its own, another window or a part of the same control).
    bool leaving(const QFocusEvent &event) const
    {
        // After a popup or a window switch m_focused stays true, so the returning focus is not
        // taken for a new entry and OnEnter does not run twice.
        if (!m_focused || event.reason() == Qt::PopupFocusReason || event.reason() == Qt::ActiveWindowFocusReason)
            return false;
        const QWidget *next = QApplication::focusWidget();
        return !(next && (next == &m_widget || m_widget.isAncestorOf(next)));
    }

    void enter()
    {
        if (m_focused)
            return;
        m_focused = true;
        // The load switches from display text to editable text. It is skipped for a pending
        // change, such as a refused value the user comes back to correct.
        if (!m_modified)
            load();
        if (m_control.OnEnter)
            guard(&m_widget, [&] { m_control.OnEnter(&m_widget); });
    }

    void exit()
    {
        // Cleared first so that the closing load shows the display text again.
        m_focused = false;
        bool refused = false;
        guard(&m_widget, [&] {
            try {
                updateRecord();
            } catch (...) {
                refused = true;
                comeBack();
                throw;
            }
            if (m_control.OnExit)
                m_control.OnExit(&m_widget);
        });
        // After a refusal the typed value stays visible for correction.
        if (!refused && !m_modified)
            load();
    }

    // After a refused value the user is back in the control to correct it.
    void comeBack()
    {
        // The focus change is still under way here, so the focus is taken back only once the event
        // loop runs again. The QPointer covers a widget destroyed in the meantime.
        QTimer::singleShot(0, &m_widget, [w = QPointer<QWidget>(&m_widget)] {
            if (w && w->isVisible())
                w->setFocus(Qt::OtherFocusReason);
        });
    }

    bool keyPress(const QKeyEvent &key)
    {
        // The first Esc undoes the pending change and is swallowed; a second one finds nothing
        // pending and passes on, for instance to a dialog that closes on it.
        if (key.key() == Qt::Key_Escape) {
            if (!m_modified)
                return false;
            reset();
            m_control.afterReset();
            return true;
        }
        if (!m_control.isEditKey(key))
            return false;
        if (inputBlocked())
            return true;
        if (!bound())
            return false;
        bool editable = false;
        // editable stays false unless edit() succeeds, and the key is then swallowed with a beep
        // before it can alter the widget.
        guard(&m_widget, [&] { editable = edit(); });
        if (!editable)
            QApplication::beep();
        return !editable;
    }

    DataControl &m_control;
    QWidget &m_widget;
    QPointer<db::DataSource> m_source;
    QString m_fieldName;
    QList<QMetaObject::Connection> m_connections;
    bool m_modified = false;
    bool m_focused = false;
    bool m_suppressLoad = false;
    int m_loading = 0;
};

// The link only stores the references and installs its filter here. It must not call showValue
// yet, because the derived control does not exist at this point.
DataControl::DataControl(QWidget &self) : m_self(self), m_link(std::make_unique<FieldLink>(*this, self)) {}

// Defined here because the unique_ptr needs the complete FieldLink to delete it.
DataControl::~DataControl() = default;

db::DataSource *DataControl::dataSource() const
{
    return m_link->source();
}

void DataControl::SetDataSource(db::DataSource *source)
{
    m_link->setSource(source);
}

QString DataControl::DataField() const
{
    return m_link->fieldName();
}

void DataControl::SetDataField(const QString &fieldName)
{
    m_link->setFieldName(fieldName);
}

db::Field *DataControl::field() const
{
    return m_link->field();
}

void DataControl::SetReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    readOnlyChanged(readOnly);
    // canModify depends on the new setting, so a focused control may have to swap editable text
    // for display text.
    m_link->load();
}

void DataControl::readOnlyChanged(bool readOnly)
{
    Q_UNUSED(readOnly);
}

bool DataControl::Modified() const
{
    return m_link->modified();
}

void DataControl::UpdateRecord()
{
    m_link->updateRecord();
}

bool DataControl::isEditKey(const QKeyEvent &key) const
{
    if (key.matches(QKeySequence::Paste) || key.matches(QKeySequence::Cut) || key.matches(QKeySequence::Undo))
        return true;
    // These tests come before the modifier test on purpose: Ctrl+V and Ctrl+Backspace count as
    // edits, while Ctrl+C falls through to it and does not. Tab and Enter carry text too, but it
    // is not printable.
    if (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete)
        return true;
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const QString text = key.text();
    return !text.isEmpty() && text.at(0).isPrint();
}

void DataControl::userChanged(bool complete)
{
    m_link->userChanged(complete);
}

bool DataControl::showingValue() const
{
    return m_link->loading();
}

void DataControl::refresh()
{
    m_link->load();
}

void DataControl::watch(QWidget &part)
{
    m_link->watch(part);
}

bool DataControl::focused() const
{
    return m_link->focused();
}

} // namespace talix::ui
