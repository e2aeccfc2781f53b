/*
 * Keeps the number as the text of the edit box: Value() parses it anew on each call and SetValue()
 * writes it back with a fixed count of decimals. Keys pass through filterCharacter before
 * QLineEdit sees them. Gaining the focus rewrites the text as a plain number; losing it checks the
 * range before OnExit runs. The grouped form exists only while painting and never enters the text.
 */
#include "framework/NumEdit.h"

#include "platform/ui/Application.h"

#include "platform/text/Format.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

QChar decimalSeparator()
{
    return talix::text::formatSettings().decimalSeparator;
}

} // namespace

TNumEdit::TNumEdit(QWidget *parent) : QLineEdit(parent)
{
    setAlignment(m_numberAlignment);
    SetValue(0);
}

void TNumEdit::SetDecimals(int decimals)
{
    // The text is rewritten at once to the new precision: 12.34 going from two decimals to one
    // becomes 12.3, and the dropped digit is lost.
    m_decimals = std::clamp(decimals, 0, 18);
    SetValue(Value());
}

void TNumEdit::SetNumberAlignment(Qt::Alignment alignment)
{
    m_numberAlignment = alignment;
    setAlignment(alignment);
    update();
}

double TNumEdit::Value() const
{
    const QString t = text();
    if (t == objectName() && !t.isEmpty())
        return 0;  // the placeholder a designer shows
    // Digits and the first decimal separator; thousand separators and anything else drop out.
    QString number = u"0"_s;
    bool separator = false;
    for (QChar c : t) {
        if (c.isDigit()) {
            number += c;
        } else if (c == decimalSeparator() && !separator) {
            number += u'.';
            separator = true;
        }
    }
    double value = number.toDouble();
    if (value != 0 && t.startsWith(u'-'))
        value = -value;
    return value;
}

QString TNumEdit::fixedText(double value) const
{
    QString s = QString::number(value, 'f', m_decimals);
    return s.replace(u'.', decimalSeparator());
}

void TNumEdit::SetValue(double value)
{
    setText(fixedText(value));
    // With the number selected, the next digit typed replaces it.
    if (hasFocus())
        selectAll();
    update();
}

QString TNumEdit::formattedText() const
{
    // The mask is written with point and comma whatever the active separators are; two decimals
    // with grouping give ",0.00".
    const QString zeros = m_decimals > 0 ? u"."_s + QString(m_decimals, u'0') : QString();
    return talix::text::formatFloat((ShowSeparator ? u",0"_s : u"0"_s) + zeros, Value());
}

bool TNumEdit::inRange() const
{
    // Two zero bounds mean no limit, so both must be set to form a range. The bounds themselves
    // are accepted: with 0 to 100, 100 passes and 100.01 does not.
    if (MinValue == 0 && MaxValue == 0)
        return true;
    const double v = Value();
    return MinValue <= v && v <= MaxValue;
}

void TNumEdit::refuse()
{
    QApplication::beep();
    Q_EMIT beeped();
}

void TNumEdit::focusInEvent(QFocusEvent *event)
{
    // The mouse press is handled after this event and would clear the selection made below, so the
    // flag asks mousePressEvent to select again.
    m_selectOnClick = event->reason() == Qt::MouseFocusReason;
    setText(fixedText(Value()));
    QLineEdit::focusInEvent(event);
    selectAll();
}

void TNumEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    if (m_selectOnClick) {
        // A click that brings the focus selects the whole number, not a caret position.
        m_selectOnClick = false;
        selectAll();
    }
}

void TNumEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Another window taking over (a dialog, the window closing) is no exit from the control.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) {
        update();
        return;
    }
    // The range check comes before OnExit, so the handler runs only for an accepted value.
    if (!inRange()) {
        if (OnOutOfRange)
            OnOutOfRange(*this);
        else
            refuse();
        // The exit does not happen: the focus comes back with the number selected.
        QTimer::singleShot(0, this, [this] {
            // This waits for the event loop because the focus change is still under way here. The
            // box is the timer's context object, so nothing runs if it is destroyed first.
            setFocus(Qt::OtherFocusReason);
            selectAll();
        });
        return;
    }
    update();
    if (OnExit)
        talix::ui::guard(this, [this] { OnExit(*this); });
}

void TNumEdit::paintEvent(QPaintEvent *event)
{
    // The edit draws itself only while focused; otherwise just the frame and the formatted number
    // are painted, without touching text().
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame frame;
    initStyleOption(&frame);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, this);
    const QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &frame, this).adjusted(2, 0, -3, 0);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(area, static_cast<int>(m_numberAlignment), formattedText());
}

void TNumEdit::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    // Return, Escape, Tab and Delete also carry a one-character text, so they are excluded by key.
    // Ctrl is let through because the clipboard shortcuts arrive as control characters.
    const bool character = typed.size() == 1 && !(event->modifiers() & (Qt::AltModifier | Qt::MetaModifier))
        && event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter && event->key() != Qt::Key_Escape
        && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Delete;
    if (!character || !filterCharacter(typed.front()))
        QLineEdit::keyPressEvent(event);
}

bool TNumEdit::filterCharacter(QChar c)
{
    const QChar separator = decimalSeparator();
    // Comma and point both count as the decimal separator, whichever is active.
    if (c == u',' || c == u'.')
        c = separator;
    const bool backspace = c == u'\b';
    const bool clipboard = c == QChar(3) || c == QChar(22) || c == QChar(24);  // Ctrl+C, Ctrl+V, Ctrl+X
    if (!(c.isDigit() || c == u'-' || c == separator || backspace || clipboard)) {
        refuse();
        return true;
    }
    if (clipboard)
        return false;  // the edit's own shortcuts
    const QString t = text();
    const bool allSelected = hasSelectedText() && selectedText() == t;
    // Nothing goes before the minus sign, but the sign itself may be toggled.
    if (c != u'-' && Value() < 0 && cursorPosition() == 0 && !hasSelectedText()) {
        refuse();
        return true;
    }
    if (c == separator && m_decimals == 0) {
        refuse();
        return true;
    }
    if (c == u'-') {
        if (allSelected)
            return false;  // replaces the text as typed
        const int caret = cursorPosition();
        const double v = Value();
        // The caret moves with the sign so it stays at the same digit: "12,50" with the caret at 2
        // becomes "-12,50" with it at 3. At zero the key is swallowed without a beep.
        if (v > 0) {
            setText(u'-' + t);
            setCursorPosition(caret + 1);
        } else if (v < 0) {
            setText(t.mid(1));
            setCursorPosition(std::max(0, caret - 1));
        }
        return true;
    }
    if (c == separator) {
        if (allSelected)
            return false;
        // A second separator is never inserted; the caret jumps past the existing one, in "12,50"
        // to position 3.
        const qsizetype existing = t.indexOf(separator);
        if (existing >= 0) {
            deselect();
            setCursorPosition(static_cast<int>(existing) + 1);
            return true;
        }
        const int caret = hasSelectedText() ? selectionStart() : cursorPosition();
        // Digits beyond the allowed decimals are cut: "12345" with the caret at 2 and two decimals
        // becomes "12,34".
        setText(t.left(caret) + separator + t.mid(caret, m_decimals));
        setCursorPosition(caret + 1);
        return true;
    }
    // A full decimal part: a digit typed inside it pushes the last one out.
    const qsizetype point = t.indexOf(separator);
    const int caret = cursorPosition();
    if (point >= 0 && caret > point && !hasSelectedText() && t.size() - point - 1 >= m_decimals && !backspace) {
        if (caret < t.size()) {
            // In "12,34" with the caret at 3, typing 9 first shortens the text to "12,3";
            // QLineEdit then inserts the digit, giving "12,93". The caret is restored because
            // setText moves it to the end.
            setText(t.left(t.size() - 1));
            setCursorPosition(caret);
            return false;
        }
        refuse();
        return true;
    }
    return false;
}
