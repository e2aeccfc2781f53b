#include "payable/RegistroTituloPagar.h"

#include "module/session/U_Datamodule_Library.h"
#include "platform/Errors.h"
#include "platform/db/DateConv.h"
#include "platform/db/Query.h"
#include "platform/text/Format.h"
#include "platform/ui/Messages.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;
using talix::ui::MsgDlgBtn;
using talix::ui::MsgDlgType;

namespace {


QString usuarioSessao()
{
    return RetornaUsuario().trimmed().toUpper();
}

QDateTime hoje()
{
    return talix::db::naiveDateTime(talix::db::naiveNow().date());
}

} // namespace

RegistroTituloPagar::RegistroTituloPagar(talix::db::Query &titulo, Lista lista)
    : Q_TituloPagar(titulo), m_lista(std::move(lista))
{
    Q_TituloPagar.AfterInsert = [this](talix::db::DataSet &) { AfterInsert(); };
    Q_TituloPagar.BeforePost = [this](talix::db::DataSet &) { BeforePost(); };
    Q_TituloPagar.AfterPost = [this](talix::db::DataSet &) { AfterPost(); };
    Q_TituloPagar.AfterEdit = [this](talix::db::DataSet &) { AfterEdit(); };
    Q_TituloPagar.BeforeDelete = [this](talix::db::DataSet &) { BeforeDelete(); };
}

int RegistroTituloPagar::DiasEmissaoTituloAvulso()
{
    auto q = ConsultaTemporaria({u"SELECT VALOR_N FROM TALIX_FIS.PARAMETRO_CONTABIL WHERE NOME = 'p$dias_emissao_titulo_avulso'"_s});
    return q->IsEmpty() ? 0 : static_cast<int>(q->Fields(0)->AsInteger());
}

bool RegistroTituloPagar::habilitarDataEmissao(const talix::db::DataSet &dataSet)
{
    const auto *origem = dataSet.FindField(u"ORIGEM"_s);
    return dataSet.State() == talix::db::DataSetState::Insert && origem && origem->AsString().startsWith(u'D')
        && DiasEmissaoTituloAvulso() > 0;
}

// ---- a new title -------------------------------------------------------------------------------

void RegistroTituloPagar::AfterInsert()
{
    auto &t = Q_TituloPagar;
    auto campo = [&t](const char *nome) { return t.FieldByName(QLatin1StringView(nome)); };

    campo("SEQUENCIAL_TITULO_PAGAR")->SetAsFloat(ProximoSequencial(u"TALIX_FIN.SQ_TITULO_PAGAR"_s));

    const double escolhida = m_lista.empresaEscolhida ? m_lista.empresaEscolhida() : 0;
    const double empresa = escolhida != 0 ? escolhida : RetornaEmpresa().toDouble();
    campo("CODIGO_EMPRESA")->SetAsFloat(empresa);
    campo("RAZAO_SOCIAL_EMPRESA")->SetValue(
        BuscaCampo(u"TALIX_FIS.EMPRESA"_s, u"RAZAO_SOCIAL"_s, u"CODIGO_EMPRESA"_s, QString(), empresa));

    // The paying company: the session company's parameter, else the session company.
    const double sessao = RetornaEmpresa().toDouble();
    auto local = ConsultaTemporaria({u"SELECT CODIGO_EMPRESA_LOCAL_TIT_PAGAR "_s, u" FROM TALIX_FIN.PARAMETROS            "_s,
                           u"WHERE CODIGO_EMPRESA =:codigo_empresa "_s},
                          {{"codigo_empresa", sessao}});
    const double empresaLocal = local->IsEmpty() || local->Fields(0)->IsNull() ? sessao : local->Fields(0)->AsFloat();
    campo("CODIGO_EMPRESA_LOCAL")->SetAsFloat(empresaLocal);
    campo("RAZAO_SOCIAL_LOCAL")->SetValue(
        BuscaCampo(u"TALIX_FIS.EMPRESA"_s, u"RAZAO_SOCIAL"_s, u"CODIGO_EMPRESA"_s, QString(), empresaLocal));

    campo("CODIGO_USUARIO")->SetAsFloat(static_cast<double>(RetornaCodigoUsuario()));
    campo("ORIGEM")->SetAsString(u"D"_s);
    campo("USUARIO_CRIACAO")->SetAsString(RetornaUsuario());
    campo("MODALIDADE_PAGAMENTO")->SetAsString(u"00"_s);

    for (const char *zero : {"VALOR", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA",
                             "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS",
                             "VALOR_CARTEIRA", "TAXA_BOLETO", "VALOR_FECHAMENTO_CAMBIO"})
        campo(zero)->SetAsFloat(0);
    campo("TIPO_DESCONTO")->SetAsString(u"P"_s);
    campo("DESC_TIPO_DESCONTO")->SetAsString(u"%"_s);

    // The user's species: "DUP", else "TIT", else any other he may use. The
    // user name goes in as a parameter, not as text of the statement.
    const QString usuario = usuarioSessao();
    auto especie = ConsultaTemporaria(
        {u"select /*PRG #4043*/ sequencial_especie_titulo, codigo_especie from ("_s,
         u"select 1 ordem, t.sequencial_especie_titulo, t.codigo_especie from talix_fin.especie_titulo t"_s,
         u" where t.codigo_especie = 'DUP'"_s,
         u"   and exists (select 1 from talix_fin.especie_titulo_usuario u"_s,
         u"                where u.id_especie_titulo = t.sequencial_especie_titulo and u.usuario = :usuario)"_s,
         u"union all"_s,
         u"select 2, t.sequencial_especie_titulo, t.codigo_especie from talix_fin.especie_titulo t"_s,
         u" where t.codigo_especie = 'TIT'"_s,
         u"   and exists (select 1 from talix_fin.especie_titulo_usuario u"_s,
         u"                where u.id_especie_titulo = t.sequencial_especie_titulo and u.usuario = :usuario)"_s,
         u"union all"_s,
         u"select 3, t.sequencial_especie_titulo, t.codigo_especie from talix_fin.especie_titulo t"_s,
         u" where t.codigo_especie not in ('DUP','TIT')"_s,
         u"   and exists (select 1 from talix_fin.especie_titulo_usuario u"_s,
         u"                where u.id_especie_titulo = t.sequencial_especie_titulo and u.usuario = :usuario)"_s,
         u") order by ordem, codigo_especie"_s},
        {{"usuario", usuario}});
    campo("SEQUENCIAL_ESPECIE_TITULO")->SetAsFloat(especie->IsEmpty() ? 0 : especie->Fields(0)->AsFloat());
    campo("CODIGO_ESPECIE")->SetAsString(especie->IsEmpty() ? QString() : especie->Fields(1)->AsString());
    auto descricao = ConsultaTemporaria({u"SELECT /*PRG #4043*/ descricao FROM TALIX_FIN.ESPECIE_TITULO where codigo_especie = :especie"_s},
                              {{"especie", campo("CODIGO_ESPECIE")->AsString()}});
    campo("DESCRICAO_ESPECIE_TITULO")->SetValue(descricao->IsEmpty() ? QVariant() : descricao->Fields(0)->Value());

    auto moeda = ConsultaTemporaria({u"SELECT /*PRG #4043*/ E.codigo_indice, I.descricao, I.mascara FROM TALIX_FIS.EMPRESA E, TALIX_FIN.INDICE I "_s,
                           u" WHERE E.codigo_empresa = :codigo_empresa "_s, u"   AND I.codigo_indice = E.codigo_indice "_s},
                          {{"codigo_empresa", empresa}});
    if (!moeda->IsEmpty()) {
        campo("CODIGO_INDICE")->SetValue(moeda->FieldByName(u"codigo_indice"_s)->Value());
        campo("DESCRICAO_INDICE")->SetValue(moeda->FieldByName(u"descricao"_s)->Value());
    }
    for (const char *valor : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
        campo(valor)->DisplayFormat = campo("VALOR")->DisplayFormat;

    campo("DATA_EMISSAO")->SetAsDateTime(hoje());
}

// ---- before a title is written -----------------------------------------------------------------

void RegistroTituloPagar::BeforePost()
{
    auto &t = Q_TituloPagar;
    if (t.FieldByName(u"MODALIDADE_PAGAMENTO"_s)->IsNull())
        t.FieldByName(u"MODALIDADE_PAGAMENTO"_s)->SetAsString(u"00"_s);
    if (t.FieldByName(u"RAZAO_SOCIAL_FORNECEDOR"_s)->IsNull())
        talix::ui::Refuse(tr("Fornecedor inexistente ou inativo!"), MsgDlgType::Error);

    auto especie = ConsultaTemporaria({u"SELECT sequencial_especie_titulo FROM TALIX_FIN.ESPECIE_TITULO WHERE Codigo_especie = :especie"_s},
                            {{"especie", t.FieldByName(u"CODIGO_ESPECIE"_s)->AsString()}});
    t.FieldByName(u"SEQUENCIAL_ESPECIE_TITULO"_s)->SetValue(especie->IsEmpty() ? QVariant() : especie->Fields(0)->Value());

    auto favorecido = ConsultaTemporaria({u"SELECT /*PRG #4043*/ SUBSTR(TALIX_FIN.DESCRICAO_TITULO(:SEQUENCIAL_TITULO_PAGAR),0,40) favorecido FROM DUAL "_s},
                               {{"SEQUENCIAL_TITULO_PAGAR", t.FieldByName(u"SEQUENCIAL_TITULO_PAGAR"_s)->Value()}});
    t.FieldByName(u"FAVORECIDO"_s)->SetValue(favorecido->Fields(0)->Value());

    verificaMatricula();
    verificaVencimentoFuturo();
    verificaFornecedor();
    verificaContrato();
    ajustaAbatimento();
    verificaEmpresas();
    verificaDesconto();
    verificaEspecie();
    t.FieldByName(u"TIPO_DESCONTO"_s)->SetAsString(t.FieldByName(u"DESC_TIPO_DESCONTO"_s)->AsString() == u"%"_s ? u"P"_s : u"V"_s);
    validaDataEmissao();
    ajustaContaFavorecido();
}

void RegistroTituloPagar::verificaMatricula()
{
    auto &t = Q_TituloPagar;
    if (t.FieldByName(u"ORIGEM"_s)->AsString() != u"C"_s)
        return;
    bool numero = false;
    const qlonglong matricula = t.FieldByName(u"DOCUMENTO"_s)->AsString().trimmed().toLongLong(&numero);
    auto q = ConsultaTemporaria({u"SELECT /*PRG #4043*/ M.id_pessoa_contratante Contratante, M.id_matricula"_s,
                       u"  FROM talix_acad.matricula M, talix_acad.serie S, talix_acad.curso C"_s,
                       u" WHERE S.id_serie = M.id_serie"_s, u"   AND C.id_curso = S.id_curso"_s,
                       u"   AND C.codigo_empresa = :codigo_empresa"_s, u"   AND M.id_matricula = :id_matricula"_s},
                      {{"codigo_empresa", t.FieldByName(u"CODIGO_EMPRESA"_s)->Value()},
                       {"id_matricula", numero ? QVariant(matricula) : QVariant()}});
    if (q->IsEmpty() || q->FieldByName(u"Contratante"_s)->IsNull())
        talix::ui::Refuse(tr("A matrícula informada não pertence a mesma empresa do título!"), MsgDlgType::Error);
}

void RegistroTituloPagar::verificaVencimentoFuturo()
{
    if (!detalhe || !detalhe->temCusto())
        return;
    const PrazoVencimento prazo = prazoVencimento(Q_TituloPagar, u"4043"_s);
    if (prazo.futuro > 0 && prazo.futuro < prazo.dias)
        talix::ui::Refuse(tr("Data vencimento maior que ") + QString::number(prazo.futuro) + tr(" dias!"),
                          MsgDlgType::Information);
}

RegistroTituloPagar::PrazoVencimento RegistroTituloPagar::prazoVencimento(const talix::db::DataSet &t,
                                                                          const QString &programa)
{
    auto q = ConsultaTemporaria({u"select /*PRG #"_s + programa + u"*/ dias_vencimento_futuro_pagar, "_s,
                                 u"       dias_minimo_vencimento, "_s,
                                 u"       (trunc(:data_vencimento) - trunc(:data_emissao)) dias "_s,
                                 u" from talix_fin.parametros "_s, u" where codigo_empresa = :empresa "_s},
                                {{"data_vencimento", t.FieldByName(u"DATA_VENCIMENTO"_s)->Value()},
                                 {"data_emissao", t.FieldByName(u"DATA_EMISSAO"_s)->Value()},
                                 {"empresa", t.FieldByName(u"CODIGO_EMPRESA_LOCAL"_s)->Value()}});
    if (q->IsEmpty())
        return {};
    return {.futuro = q->FieldByName(u"dias_vencimento_futuro_pagar"_s)->AsFloat(),
            .minimo = q->FieldByName(u"dias_minimo_vencimento"_s)->AsFloat(),
            .dias = q->FieldByName(u"dias"_s)->AsFloat()};
}

void RegistroTituloPagar::verificaFornecedor()
{
    auto q = ConsultaTemporaria({u"select /*PRG #4043*/ situacao, id_entidade from talix_mat.fornecedor where codigo_fornecedor = :codigo_fornecedor  "_s},
                      {{"codigo_fornecedor", Q_TituloPagar.FieldByName(u"CODIGO_FORNECEDOR"_s)->Value()}});
    if (q->IsEmpty())
        return;
    if (q->FieldByName(u"situacao"_s)->AsString() == u"I"_s)
        talix::ui::Refuse(tr("ATENÇÃO: Este fornecedor está inativo !"), MsgDlgType::Error);
    const talix::db::Field *entidade = q->FieldByName(u"id_entidade"_s);
    if (!entidade->IsNull() && EntidadeAtiva(entidade->AsFloat()) == 0)
        talix::ui::Refuse(tr("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
               MsgDlgType::Error);
}

void RegistroTituloPagar::verificaContrato()
{
    auto &t = Q_TituloPagar;
    if (t.FieldByName(u"ORIGEM"_s)->AsString() != u"T"_s || t.FieldByName(u"CONTRATO_CAMBIO"_s)->AsFloat() != 0)
        return;
    const talix::db::Field *contrato = t.FieldByName(u"ID_CONTRATO"_s);
    if (contrato->IsNull() || contrato->AsFloat() == 0)
        talix::ui::Refuse(tr("É necessário informar o contrato !"), MsgDlgType::Warning);
    if (!contratoDoFornecedor(contrato->Value(), t.FieldByName(u"CODIGO_FORNECEDOR"_s)->Value()))
        talix::ui::Refuse(tr("Este contrato não pertence a este fornecedor !"), MsgDlgType::Warning);
}

bool RegistroTituloPagar::contratoDoFornecedor(const QVariant &contrato, const QVariant &fornecedor)
{
    auto q = ConsultaTemporaria({u" select /*PRG #4043*/ id_contrato                 "_s,
                                 u" from   talix_fin.contrato C, talix_fin.tipo_contrato T "_s,
                                 u" where  C.id_tipo_contrato  = T.id_tipo_contrato  "_s,
                                 u" and    T.tipo              in ('FO', 'DP','CG')     "_s,
                                 u" and    C.id_contrato       = :p_id_contrato      "_s,
                                 u" and    nvl(C.codigo_fornecedor,:p_fornecedor) = :p_fornecedor       "_s},
                                {{"p_id_contrato", contrato}, {"p_fornecedor", fornecedor}});
    return !q->IsEmpty();
}

// The abatement is what the title's abating occurrences add up to.
void RegistroTituloPagar::ajustaAbatimento()
{
    auto &t = Q_TituloPagar;
    auto q = ConsultaTemporaria({u"SELECT /*PRG #4043*/ SUM(to_number(h.complemento)) complemento"_s,
                       u"  FROM talix_fin.historico_ocorrencia h, talix_fin.ocorrencia_pagar o"_s,
                       u" WHERE h.id_ocorrencia_pagar = o.id_ocorrencia_pagar"_s,
                       u"   AND h.sequencial_titulo_pagar = :sequencial"_s, u"   AND o.tipo_complemento = 'N'"_s,
                       u"   AND o.campo_modificacao = 'A'"_s, u"   AND o.tipo_modificacao = 'A'"_s,
                       u"   AND o.atualiza_titulo = 1"_s},
                      {{"sequencial", t.FieldByName(u"SEQUENCIAL_TITULO_PAGAR"_s)->Value()}});
    const double soma = q->Fields(0)->AsFloat();
    if (t.FieldByName(u"ABATIMENTO"_s)->AsFloat() != soma)
        t.FieldByName(u"ABATIMENTO"_s)->SetAsFloat(soma);
}

void RegistroTituloPagar::verificaEmpresas()
{
    const auto permitida = [](const QVariant &empresa) {
        return !ConsultaTemporaria({u"SELECT /*PRG #4043*/ e.codigo_empresa"_s, u"  FROM talix.empresas_permitidas e"_s,
                          u" WHERE e.codigo_empresa = :codigo_empresa"_s},
                         {{"codigo_empresa", empresa}})
                    ->IsEmpty();
    };
    if (!permitida(Q_TituloPagar.FieldByName(u"CODIGO_EMPRESA"_s)->Value()))
        talix::ui::Refuse(tr("Empresa não permitida para este usuário! "), MsgDlgType::Error);
    if (!permitida(Q_TituloPagar.FieldByName(u"CODIGO_EMPRESA_LOCAL"_s)->Value()))
        talix::ui::Refuse(tr("Local de Cobrança não permitido para este usuário! "), MsgDlgType::Error);
}

void RegistroTituloPagar::verificaDesconto()
{
    auto &t = Q_TituloPagar;
    if (t.FieldByName(u"DESCONTO"_s)->AsFloat() == 0 || !t.FieldByName(u"DATA_DESCONTO"_s)->IsNull())
        return;
    talix::ui::MessageDlg(tr("Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. "
                             "Por favor, verifique!"),
                          MsgDlgType::Error, MsgDlgBtn::OK);
    if (detalhe)
        detalhe->focaDataDesconto();
    throw talix::Abort();
}

void RegistroTituloPagar::verificaEspecie()
{
    auto q = ConsultaTemporaria({u"SELECT 1 FROM TALIX_FIN.ESPECIE_TITULO_USUARIO EU WHERE EU.ID_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO"_s,
                       u"AND EU.USUARIO = :USUARIO"_s},
                      {{"SEQUENCIAL_ESPECIE_TITULO", Q_TituloPagar.FieldByName(u"SEQUENCIAL_ESPECIE_TITULO"_s)->Value()},
                       {"USUARIO", usuarioSessao()}});
    if (!q->IsEmpty())
        return;
    talix::ui::MessageDlg(tr("Espécie de título não permitida para o usuário! Por favor, verifique!"), MsgDlgType::Error,
                          MsgDlgBtn::OK);
    if (detalhe)
        detalhe->focaEspecie();
    throw talix::Abort();
}

void RegistroTituloPagar::validaDataEmissao()
{
    auto &t = Q_TituloPagar;
    if (t.State() != talix::db::DataSetState::Insert || t.FieldByName(u"ORIGEM"_s)->AsString() != u"D"_s)
        return;
    const int dias = DiasEmissaoTituloAvulso();
    if (dias <= 0)
        return;
    const QDate hojeData = talix::db::naiveNow().date();
    const QDate inicio = hojeData.addDays(-dias);
    const QDate emissao = t.FieldByName(u"DATA_EMISSAO"_s)->AsDateTime().date();
    if (emissao >= inicio && emissao <= hojeData) {
        if (detalhe)
            detalhe->bloqueiaDataEmissao();
        return;
    }
    const auto curta = [](const QDate &d) { return talix::text::formatDateTime(talix::text::formatSettings().shortDateFormat, QDateTime(d, {})); };
    talix::ui::MessageBox(tr("Data de Emissão não permitida!") + u'\r' + tr(" Informe uma data entre ") + curta(inicio)
                              + tr(" e ") + curta(hojeData),
                          tr("Atenção"), talix::ui::MB_OK | talix::ui::MB_ICONWARNING);
    throw talix::Abort();
}

void RegistroTituloPagar::ajustaContaFavorecido()
{
    auto &t = Q_TituloPagar;
    talix::db::Field *conta = t.FieldByName(u"ID_CONTA_CORRENTE_ENTIDADE"_s);
    const talix::db::Field *favorecido = t.FieldByName(u"CODIGO_FAVORECIDO"_s);
    if (favorecido->AsFloat() <= 0) {
        conta->Clear();
        return;
    }
    auto q = ConsultaTemporaria({u"SELECT ID_CONTA_CORRENTE_ENTIDADE  "_s,
                       u"  FROM TALIX_FIN.CONTA_CORRENTE_ENTIDADE CCE, TALIX_MAT.FORNECEDOR F, TALIX_MAT.FORNECEDOR FAV"_s,
                       u" WHERE CCE.ID_ENTIDADE = F.ID_ENTIDADE"_s, u"   AND CCE.ID_ENTIDADE_FAVORECIDO = FAV.ID_ENTIDADE"_s,
                       u"   AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"_s, u"   AND FAV.CODIGO_FORNECEDOR = :CODIGO_FAVORECIDO"_s},
                      {{"CODIGO_FORNECEDOR", t.FieldByName(u"CODIGO_FORNECEDOR"_s)->Value()},
                       {"CODIGO_FAVORECIDO", favorecido->Value()}});
    conta->SetValue(q->IsEmpty() ? QVariant() : q->Fields(0)->Value());
    if (t.State() != talix::db::DataSetState::Edit || favorecido->Value() == favorecido->OldValue())
        return;
    auto situacao = ConsultaTemporaria({u"SELECT situacao_aprovacao FROM talix_fin.titulo_pagar WHERE sequencial_titulo_pagar = :sequencial"_s},
                             {{"sequencial", t.FieldByName(u"SEQUENCIAL_TITULO_PAGAR"_s)->Value()}});
    if (!situacao->IsEmpty() && situacao->Fields(0)->AsString() == u"A"_s)
        talix::ui::Refuse(tr("Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o "
                  "processo de aprovação!"),
               MsgDlgType::Error);
}

// ---- after writing, editing; deleting ----------------------------------------------------------

void RegistroTituloPagar::AfterPost()
{
    if (!detalhe)
        return;
    const bool replicacao = BuscaConfiguracao(u"utiliza_replicacao_dados"_s).toDouble() == 1;
    detalhe->aposGravar(replicacao && !Q_TituloPagar.FieldByName(u"CODIGO_EMPRESA"_s)->IsNull());
    detalhe->escolhasOrigem(Q_TituloPagar.FieldByName(u"ORIGEM"_s)->AsString());
}

void RegistroTituloPagar::AfterEdit()
{
    auto &t = Q_TituloPagar;
    t.FieldByName(u"VALOR_LIQUIDO"_s)->DisplayFormat = u"##,###,##0.00"_s;
    if (detalhe)
        detalhe->escolhasOrigem(t.FieldByName(u"ORIGEM"_s)->AsString());
    auto q = ConsultaTemporaria({u"SELECT /*PRG #4043*/ situacao_aprovacao,  DECODE(SITUACAO_APROVACAO,'N', 'Pendente',"_s,
                       u"                                    'V', 'Vistado',"_s, u"                                    'A', 'Aprovado',"_s,
                       u"                                    'R', 'Não Aprovado') SITUACAO, DATA_VENCIMENTO "_s,
                       u"  FROM talix_fin.titulo_pagar"_s, u" WHERE sequencial_titulo_pagar = :sequencial"_s},
                      {{"sequencial", t.FieldByName(u"SEQUENCIAL_TITULO_PAGAR"_s)->Value()}});
    if (q->IsEmpty())
        return;
    t.FieldByName(u"SITUACAO_APROVACAO"_s)->SetValue(q->FieldByName(u"situacao_aprovacao"_s)->Value());
    t.FieldByName(u"SITUACAO"_s)->SetValue(q->FieldByName(u"SITUACAO"_s)->Value());
    const QVariant vencimento = q->FieldByName(u"DATA_VENCIMENTO"_s)->Value();
    if (vencimento != t.FieldByName(u"DATA_VENCIMENTO"_s)->Value())
        t.FieldByName(u"DATA_VENCIMENTO"_s)->SetValue(vencimento);
}

void RegistroTituloPagar::BeforeDelete()
{
    const bool mostrada = m_lista.mostrada && m_lista.mostrada();
    const QString origem = Q_TituloPagar.FieldByName(u"ORIGEM"_s)->AsString();
    if (mostrada && QStringList{u"M"_s, u"T"_s, u"A"_s, u"O"_s}.contains(origem))
        talix::ui::Refuse(tr("Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e "
                  "Conversão por suas respectivas Telas!"),
               MsgDlgType::Information);
    if (BuscaConfiguracao(u"APROVACAO_PAGAMENTO"_s).toDouble() != 1)
        return;
    auto q = ConsultaTemporaria({u"Select /*PRG #4043*/ count(decode(tipo,'A',1)) aprovado,"_s, u"count(decode(tipo,'V',1)) vistado,"_s,
                       u"count(decode(tipo,'R',1)) reprovado"_s, u"from talix_fin.titulo_pagar_aprovacao"_s,
                       u"where sequencial_titulo_pagar = :sequencial"_s},
                      {{"sequencial", Q_TituloPagar.FieldByName(u"SEQUENCIAL_TITULO_PAGAR"_s)->Value()}});
    if (q->FieldByName(u"aprovado"_s)->AsInteger() > 0)
        talix::ui::Refuse(tr("Atenção! Não é permitido excluir um título já aprovado!"), MsgDlgType::Information);
    if (q->FieldByName(u"vistado"_s)->AsInteger() > 0)
        talix::ui::Refuse(tr("Atenção! Não é permitido excluir um título já vistado!"), MsgDlgType::Information);
    if (q->FieldByName(u"reprovado"_s)->AsInteger() > 0)
        talix::ui::Refuse(tr("Atenção! Não é permitido excluir um título reprovado!"), MsgDlgType::Information);
}
