/*
 * Offers row insertion and deletion on whatever dataset the bound source holds at the moment.
 * Clicks go through BtnClick, while the source's signals lead to updateButtons, which works out
 * both enabled states afresh. BtnClick takes those states as its permission to act, so a change in
 * what they depend on has to reach updateButtons first.
 */
#include "platform/ui/DBNavigator.h"

#include "platform/db/DataSource.h"
#include "platform/ui/Application.h"
#include "platform/ui/Translator.h"

#include <QHBoxLayout>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace talix::ui {

DBNavigator::DBNavigator(QWidget *parent)
    : QWidget(parent), m_insert(new QToolButton(this)), m_delete(new QToolButton(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_insert->setObjectName(u"Insert"_s);
    m_insert->setText(u"+"_s);
    m_delete->setObjectName(u"Delete"_s);
    m_delete->setText(u"-"_s);
    for (QToolButton *b : {m_insert, m_delete}) {
        b->setFixedSize(25, 25);
        layout->addWidget(b);
    }
    layout->addStretch(1);
    connect(m_insert, &QToolButton::clicked, this, [this] { BtnClick(Button::Insert); });
    connect(m_delete, &QToolButton::clicked, this, [this] { BtnClick(Button::Delete); });
    retranslate();
    onLanguageChange(*this, [this] { retranslate(); });
    updateButtons();
}

void DBNavigator::retranslate()
{
    m_insert->setToolTip(tr("Inserir registro"));
    m_delete->setToolTip(tr("Excluir registro"));
}

void DBNavigator::SetDataSource(db::DataSource *source)
{
    // The null signal and null method drop every connection from the old source to this widget,
    // lambdas included. Otherwise a replaced source would go on refreshing the buttons.
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (source) {
        connect(source, &db::DataSource::dataChanged, this, [this] { updateButtons(); });
        connect(source, &db::DataSource::stateChanged, this, [this] { updateButtons(); });
        connect(source, &db::DataSource::dataSetReplaced, this, [this] { updateButtons(); });
    }
    updateButtons();
}

QToolButton *DBNavigator::button(Button which) const
{
    return which == Button::Insert ? m_insert : m_delete;
}

void DBNavigator::BtnClick(Button which)
{
    guard(this, [&] {
        db::DataSet *ds = m_source ? m_source->dataSet() : nullptr;
        // BtnClick can be called without a click, so the enabled state is tested here as well.
        if (!ds || !button(which)->isEnabled())
            return;
        if (which == Button::Insert)
            ds->Insert();
        else
            ds->Delete();
    });
    updateButtons();
}

void DBNavigator::updateButtons()
{
    const db::DataSet *ds = m_source ? m_source->dataSet() : nullptr;
    // A non-null ds implies a live m_source, which makes the Enabled call valid.
    const bool active = ds && ds->Active() && m_source->Enabled();
    m_insert->setEnabled(active && ds->CanModify());
    // On an empty dataset that can be modified, Insert is enabled and Delete is not.
    m_delete->setEnabled(active && ds->CanModify() && !ds->IsEmpty());
}

} // namespace talix::ui
