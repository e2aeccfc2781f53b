#include "banking/EscolhaFormaLancamento.h"

#include "banking/PaginasBanco.h"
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

Limpo limpaLinha(talix::db::DataSet &linha, const Limpeza &limpeza, const QString &codigo, const QString &lembrado,
                 const QVariant &fornecedor)
{
    using talix::db::DataSetState;
    const DataSetState estado = linha.State();
    if (estado != DataSetState::Insert && estado != DataSetState::Edit)
        return {};
    const auto da = [](std::span<const Familia> familias, const QString &de) -> const Familia * {
        for (const Familia &f : familias)
            if (paginas_banco::contemCodigo(f.codigos, de))
                return &f;
        return nullptr;
    };
    const auto aplicaFamilia = [&](const Familia *f) {
        if (f) {
            aplicaEfeitos(linha, f->efeitos, fornecedor);
            aplicaEfeitos(linha, f->mais, fornecedor);
        }
    };
    const bool incluindo = estado == DataSetState::Insert;
    // The key type as the user left it, before a new row's is cleared.
    static const QStringList kChaves = {u"01"_s, u"02"_s, u"03"_s, u"04"_s};
    const bool porChave = kChaves.contains(linha.FieldByName(u"TIPO_CHAVE"_s)->AsString());
    if (incluindo)
        aplicaEfeitos(linha, limpeza.sempre, fornecedor);
    aplicaFamilia(da(limpeza.aoMostrar, codigo));
    if (!incluindo) {
        aplicaFamilia(da(limpeza.naEdicao, codigo));
        return {};
    }
    const Familia *familia = da(limpeza.familias, codigo);
    if (!familia)
        return {};
    aplicaFamilia(familia);
    if (porChave)
        aplicaEfeitos(linha, familia->porChave, fornecedor);
    Limpo limpo{familia->lembra, familia->limpaBoleto, false};
    if (familia->contaDeOutraFamilia && !lembrado.isEmpty()) {
        const Familia *anterior = da(limpeza.familias, lembrado);
        if (!anterior || !anterior->contaDeOutraFamilia) {
            linha.FieldByName(u"ID_TIPO_CODBAR"_s)->Clear();
            limpo.limpaTipoCodBar = true;
        }
    }
    return limpo;
}

void aplicaEscolha(talix::db::DataSet &linha, const Regras &regras, const Item &item, const QVariant &fornecedor)
{
    talix::db::Field &bancoFornecedor = *linha.FieldByName(u"CODIGO_BANCO_FORNECEDOR"_s);
    const QVariant bancoAntes = bancoFornecedor.Value();
    if (regras.limpaAntes)
        aplicaEfeitos(linha, std::array{Efeito{regras.limpaAntes}}, fornecedor);
    if (regras.gps == LimpaGps::Sempre)
        aplicaEfeitos(linha, std::array{Efeito{kGps}}, fornecedor);
    aplicaEfeitos(linha, regras.naInclusao, fornecedor);
    const QString codigo = QString::fromLatin1(item.codigo);
    if (regras.gps == LimpaGps::ExcetoDarf && codigo != u"16"_s)
        aplicaEfeitos(linha, std::array{Efeito{kGps}}, fornecedor);
    linha.FieldByName(u"MODALIDADE_PAGAMENTO"_s)->SetAsString(codigo);
    linha.FieldByName(u"DESCRICAO_MODALIDADE"_s)->SetAsString(QString::fromUtf8(item.texto));
    aplicaEfeitos(linha, item.efeitos, fornecedor);
    // The bank's name follows the supplier bank an item set.
    if (bancoFornecedor.Value() != bancoAntes)
        nomeiaBancoFornecedor(linha);
}

void nomeiaBancoFornecedor(talix::db::DataSet &linha)
{
    const talix::db::Field &banco = *linha.FieldByName(u"CODIGO_BANCO_FORNECEDOR"_s);
    linha.FieldByName(u"BANCO_CREDITO"_s)
        ->SetValue(banco.IsNull() ? QVariant()
                                  : BuscaCampo(u"TALIX_FIN.BANCO"_s, u"NOME"_s, u"CODIGO_BANCO"_s, QString(),
                                               banco.Value()));
}

}  // namespace formas_lancamento
