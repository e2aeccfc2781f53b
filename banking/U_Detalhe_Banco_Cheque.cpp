/*
 * Edits the line and column at which one item of a bank's cheque is printed. The window name
 * passed to the constructor selects a row of kPosicoes, and that row decides the bound fields, the
 * title and which extra control is visible. The edits are bound to the caller's data source, so
 * what is typed goes into the caller's row and nothing is posted here.
 */
#include "banking/U_Detalhe_Banco_Cheque.h"
#include "ui_U_Detalhe_Banco_Cheque.h"

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Modal.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// Each position window: its caption and the bank's fields it edits.
struct Posicao {
    // Compared with the name given to the constructor, and also the window's object name, so it
    // has to be unique in the table.
    const char *janela;
    // Stored untranslated; Retranslate passes it through tr, so the title follows a change of
    // language.
    const char *titulo;
    const char *linha;
    const char *coluna;
    bool ano;         // the year's number of digits
    bool vencimento;  // the text before the due date
};
constexpr Posicao kPosicoes[] = {
    {"F_Detalhe_Banco_Cheque_Valores", QT_TRANSLATE_NOOP("TF_Detalhe_Banco_Cheque", "Detalhes do Valor..."),
     "LINHA_VALOR", "COLUNA_VALOR", false, false},
    {"F_Detalhe_Banco_Cheque_Extenso", QT_TRANSLATE_NOOP("TF_Detalhe_Banco_Cheque", "Detalhes do Extenso 1..."),
     "LINHA_EXTENSO1", "COLUNA_EXTENSO1", false, false},
    {"F_Detalhe_Banco_Cheque_Extenso2", QT_TRANSLATE_NOOP("TF_Detalhe_Banco_Cheque", "Detalhes do Extenso 2..."),
     "LINHA_EXTENSO2", "COLUNA_EXTENSO2", false, false},
    {"F_Detalhe_Banco_Cheque_Nominal", QT_TRANSLATE_NOOP("TF_Detalhe_Banco_Cheque", "Detalhes do Nominal..."),
     "LINHA_NOMINAL", "COLUNA_NOMINAL", false, false},
    {"F_Detalhe_Banco_Cheque_Data", QT_TRANSLATE_NOOP("TF_Detalhe_Banco_Cheque", "Detalhes da Cidade e Data..."),
     "LINHA_DATA", "COLUNA_DATA", false, false},
    {"F_Detalhe_Banco_Cheque_Ano", QT_TRANSLATE_NOOP("TF_Detalhe_Banco_Cheque", "Detalhes do Ano..."), "LINHA_ANO",
     "COLUNA_ANO", true, false},
    {"F_Detalhe_Banco_Cheque_Vencimento", QT_TRANSLATE_NOOP("TF_Detalhe_Banco_Cheque", "Detalhes Vencimento"),
     "LINHA_VENCIMENTO", "COLUNA_VENCIMENTO", false, true},
};

} // namespace

TF_Detalhe_Banco_Cheque::TF_Detalhe_Banco_Cheque(const QString &janela, talix::db::DataSource &banco, QWidget *owner)
    : TF_Single_Form(owner), ui(std::make_unique<Ui::TF_Detalhe_Banco_Cheque>())
{
    setObjectName(janela);
    for (int i = 0; i < static_cast<int>(std::size(kPosicoes)); ++i)
        if (janela == QLatin1StringView(kPosicoes[i].janela))
            m_posicao = i;
    // The name must be one of those in kPosicoes: without a match m_posicao is still -1, which is
    // no index into the table.
    Q_ASSERT(m_posicao >= 0);
    const Posicao &p = kPosicoes[m_posicao];
    SetupForm(*ui);
    // The year and due date windows show one more control, hence the extra 30 pixels.
    resize(300, p.ano || p.vencimento ? 160 : 130);
    ui->edtLinha->SetDataSource(&banco);
    ui->edtLinha->SetDataField(QLatin1StringView(p.linha));
    ui->edtColuna->SetDataSource(&banco);
    ui->edtColuna->SetDataField(QLatin1StringView(p.coluna));
    ui->lblCaracteres->setVisible(p.ano);
    ui->cbCaracteres->setVisible(p.ano);
    ui->lblDescricao->setVisible(p.vencimento);
    ui->edtDescricao->setVisible(p.vencimento);
    // Only the year window needs this list. It offers two fixed choices, and the chosen CODIGO, 4
    // or 2, goes to ANO_QUANTIDADE_CASAS.
    if (p.ano) {
        Q_Caracteres = std::make_unique<talix::db::Query>(nullptr);
        Q_Caracteres->SQL().SetLines({u"select 4 codigo,"_s, u"          '4 - AAAA' descricao"_s, u"  from dual"_s,
                                      u"union all"_s, u"select 2 codigo,"_s, u"          '2 - AA' descricao"_s,
                                      u"  from dual"_s});
        // The class declares this source after the query it reads, so it is destroyed first.
        m_caracteres = std::make_unique<talix::db::DataSource>(nullptr, Q_Caracteres.get());
        ui->cbCaracteres->SetListSource(m_caracteres.get());
        ui->cbCaracteres->SetKeyField(u"CODIGO"_s);
        ui->cbCaracteres->SetListField(u"DESCRICAO"_s);
        ui->cbCaracteres->SetDataSource(&banco);
        ui->cbCaracteres->SetDataField(u"ANO_QUANTIDADE_CASAS"_s);
    }
    if (p.vencimento) {
        ui->edtDescricao->SetDataSource(&banco);
        ui->edtDescricao->SetDataField(u"DESCRICAO_VENCIMENTO"_s);
    }
    Retranslate();
}

TF_Detalhe_Banco_Cheque::~TF_Detalhe_Banco_Cheque() = default;

void TF_Detalhe_Banco_Cheque::Retranslate()
{
    TF_Single_Form::Retranslate();
    ui->retranslateUi(ClientArea());
    // There is no title to set until the constructor has found the position.
    if (m_posicao >= 0)
        setWindowTitle(tr(kPosicoes[m_posicao].titulo));
}

void TF_Detalhe_Banco_Cheque::Executa()
{
    talix::ui::showModal(*this);
}

void TF_Detalhe_Banco_Cheque::FormShow()
{
    TF_Single_Form::FormShow();
    // The query exists only in the year window; it is reopened each time the window is shown.
    if (Q_Caracteres) {
        Q_Caracteres->Close();
        Q_Caracteres->Open();
    }
    ui->edtLinha->setFocus();
}

void TF_Detalhe_Banco_Cheque::B_SairClick()
{
    // Leaving the edit in progress writes what was typed.
    if (QWidget *ativo = focusWidget())
        ativo->clearFocus();
    TF_Single_Form::B_SairClick();
}
