/*
 * Adds to the shared column search a tool bar button, an optional sort and the immediate choice of
 * a lone match. Open appends the sort after the markers, so later searches rewrite the condition
 * and leave it alone; B_LocalizaClick applies the condition and DepoisDaPesquisa then decides by
 * the number of rows. OpenInto wraps the same path for a numeric edit.
 */
#include "framework/C_PesquisaGlobal5.h"

#include "framework/NumEdit.h"
#include "platform/db/Query.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Application.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QToolButton>

using namespace Qt::StringLiterals;

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget *owner) : PesquisaColunaForm<TF_Global_Form5, 5>(owner)
{
    setObjectName(u"F_PesquisaGlobal5"_s);
    B_Localiza = AddToolButton(u"B_Localiza"_s, QString(), QString());
    B_Localiza->setEnabled(false);
    QPalette cores = B_Localiza->palette();  // the tool bar's navy would hide that it is off
    cores.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    B_Localiza->setPalette(cores);
    // OK and Cancela before the separator, the search after it.
    toolBarLayout()->removeWidget(Panel_Separator_1);
    // The index is read after the removal, so the separator lands just before the button wherever
    // it stood until then.
    toolBarLayout()->insertWidget(toolBarLayout()->indexOf(B_Localiza), Panel_Separator_1);

    // The search panel's menu belongs to the search edit here.
    Panel1->setContextMenuPolicy(Qt::NoContextMenu);
    talix::ui::attachPopupMenu(*Word_Search, *PopupMenu2);

    // Spaces alone also enable the button; Condicao counts them as nothing typed and the search
    // then brings every row.
    connect(Word_Search, &QLineEdit::textChanged, B_Localiza,
            [this](const QString &text) { B_Localiza->setEnabled(!text.isEmpty()); });
    // B_LocalizaClick is virtual, so the button runs the search of a derived dialog that overrides
    // it.
    talix::ui::connectGuarded(B_Localiza, &QToolButton::clicked, this, [this] { B_LocalizaClick(); });
    Retranslate();
}

void TF_PesquisaGlobal5::Retranslate()
{
    PesquisaColunaForm::Retranslate();
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    Pesquisar1->setText(tr("&Localizar"));
    Localizar1->setText(tr("Localizar"));
}

QWidget *TF_PesquisaGlobal5::BotaoPesquisa() const
{
    return B_Localiza;
}

QVariant TF_PesquisaGlobal5::Open(const QString &sql, int resultField, int defaultField, int defaultOperator,
                                  pgStyle style, const QString &orderField)
{
    const auto fecha = qScopeGuard([this] { Query->Close(); });
    ResultField = resultField;
    QStringList linhas = SelectEnvolvido(sql);
    if (!orderField.trimmed().isEmpty())
        linhas << u"ORDER BY "_s + ColunaEntreAspas(orderField.trimmed());
    Prepara(linhas, defaultField, defaultOperator, style);
    return Executa(ResultField);
}

bool TF_PesquisaGlobal5::OpenInto(TNumEdit &edit, const QString &sql, int resultField, int defaultField,
                                  int defaultOperator)
{
    edit.setFocus();
    const QVariant chosen = Open(sql, resultField, defaultField, defaultOperator, pgWordSearch);
    if (chosen.isNull())
        return false;
    edit.SetValue(chosen.toDouble());
    return true;
}

void TF_PesquisaGlobal5::B_LocalizaClick()
{
    AplicaCondicao();
    DepoisDaPesquisa();
}

void TF_PesquisaGlobal5::DepoisDaPesquisa()
{
    if (Query->RecordCount() == 1)
        B_OK->click();
    else if (Query->RecordCount() > 1)
        Query->First();
}

bool TF_PesquisaGlobal5::EnterPesquisa(const QWidget *focused) const
{
    return focused && focused == static_cast<const QWidget *>(Word_Search);
}
