#include "banking/EscolhaFormaLancamento.h"

#include "module/session/U_Datamodule_Library.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

using namespace Qt::StringLiterals;

namespace formas_lancamento {

namespace {

bool vazio(const talix::db::Field &f)
{
    return f.IsNull() || f.AsString().isEmpty();
}

void poe(talix::db::Field &f, const char *valor)
{
    if (!valor) {
        f.Clear();
        return;
    }
    const QString texto = QString::fromUtf8(valor);
    switch (f.DataType()) {
    case talix::db::FieldType::Float:
        f.SetAsFloat(texto.toDouble());
        break;
    case talix::db::FieldType::Integer:
        f.SetAsInteger(texto.toLongLong());
        break;
    default:
        f.SetAsString(texto);
        break;
    }
}

bool pagamentoFgts(const talix::db::DataSet &linha)
{
    return linha.FieldByName(u"PAGAMENTO_FGTS"_s)->AsInteger() == 1;
}

} // namespace

void aplicaEfeitos(talix::db::DataSet &linha, std::span<const Efeito> efeitos, const QVariant &fornecedor)
{
    const bool incluindo = linha.State() == talix::db::DataSetState::Insert;
    for (const Efeito &e : efeitos) {
        if (!e.colunas)
            break;
        for (const QString &nome : QString::fromLatin1(e.colunas).split(u' ', Qt::SkipEmptyParts)) {
            talix::db::Field &f = *linha.FieldByName(nome);
            switch (e.quando) {
            case Quando::Sempre:
                poe(f, e.valor);
                break;
            case Quando::NaInclusao:
                if (incluindo)
                    poe(f, e.valor);
                break;
            case Quando::NaInclusaoComFgts:
            case Quando::NaInclusaoSemFgts:
                if (incluindo && pagamentoFgts(linha) == (e.quando == Quando::NaInclusaoComFgts))
                    poe(f, e.valor);
                break;
            case Quando::SeVazio:
                if (vazio(f))
                    poe(f, e.valor);
                break;
            case Quando::SeIgual:
                if (f.AsString() == QString::fromUtf8(e.valor))
                    f.Clear();
                break;
            case Quando::DoFornecedor:
                if (vazio(f))
                    f.SetValue(BuscaCampo(u"TALIX_MAT.Fornecedor"_s, nome, u"Codigo_Fornecedor"_s, QString(), fornecedor));
                break;
            }
        }
    }
}

void aplicaEscolha(talix::db::DataSet &linha, const Regras &regras, const Item &item, const QVariant &fornecedor)
{
    talix::db::Field &bancoFornecedor = *linha.FieldByName(u"CODIGO_BANCO_FORNECEDOR"_s);
    const QVariant bancoAntes = bancoFornecedor.Value();
    const Efeito antes[] = {{regras.limpaAntes}, {regras.gps == LimpaGps::Sempre ? kGps : nullptr}};
    for (const Efeito &e : antes)
        aplicaEfeitos(linha, {&e, 1}, fornecedor);
    aplicaEfeitos(linha, regras.naInclusao, fornecedor);
    const QString codigo = QString::fromLatin1(item.codigo);
    if (regras.gps == LimpaGps::ExcetoDarf && codigo != u"16"_s)
        aplicaEfeitos(linha, std::array{Efeito{kGps}}, fornecedor);
    linha.FieldByName(u"MODALIDADE_PAGAMENTO"_s)->SetAsString(codigo);
    linha.FieldByName(u"DESCRICAO_MODALIDADE"_s)->SetAsString(QString::fromUtf8(item.texto));
    aplicaEfeitos(linha, item.efeitos, fornecedor);
    // The bank's name follows the supplier bank an item set.
    if (bancoFornecedor.Value() != bancoAntes)
        linha.FieldByName(u"BANCO_CREDITO"_s)
            ->SetValue(bancoFornecedor.IsNull() ? QVariant()
                                                : BuscaCampo(u"TALIX_FIN.BANCO"_s, u"NOME"_s, u"CODIGO_BANCO"_s,
                                                             QString(), bancoFornecedor.Value()));
}

}  // namespace formas_lancamento
