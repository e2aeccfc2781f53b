#include "banking/PaginasBanco.h"

#include <QtGlobal>

#include <algorithm>

namespace paginas_banco {

namespace {

// clang-format off
constexpr Pagina kPaginas[] = {
    {1, -1, "TabBrasil", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Banco do Brasil"), "BB", "CLT",
     "edtCodBarBB", "rgTipoLayoutBB", "30,31", nullptr, nullptr, nullptr, nullptr, false, false, true, nullptr, "dbFormaLancamento"},
    {33, -1, "TabSantander", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Santander"), "Santander", "CUTIL",
     "edtCodBarSantander", "rgTipoLayoutSantander", "11,30,31", "edtCodBarraSantanderCtaTriComCodigoBarra",
     "rgTipoLayoutSantanderCtaTriComCodigoBarra", nullptr, nullptr, false, false, true, nullptr, "dbFormaLancamentoSantander"},
    {41, -1, "tabBanrisul", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Banrisul"), "Banrisul", "CLUT",
     "edtBanrisulCodBarraTT", "rgpBanrisulTipoLayout", "30,31", "EdtCodBarraBanrisulCtaTriComCodigoBarra",
     "rgpBanrisulTipoLayoutCtaTriComCodigoBarra", "edt_Banrisul_chave_pix", "ckb_Banrisul_tipo_chave_pix", true, true,
     true, "C:01,03,05,10,41,43,45;L:20,30,31;U:11;T:16,17,18", "cmbBanrisulModalidade"},
    {237, 0, "TabBradesco", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Bradesco"), "Brd", "CXOLD",
     "ed_Codigo_Barra", "rg_Linha_Barra", "31", nullptr, nullptr, nullptr, nullptr, false, false, true, nullptr, "DBComboBox1"},
    {237, 1, "TabBradescoCNAB240", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Bradesco"), "Bradesco",
     "CULTIP", "edtCodBarBradesco", "rgTipoLayoutBradesco", "19,30,31", "edtCodBarraBradescoCtaTriComCodigoBarra",
     "rgTipoLayoutBradescoCtaTriComCodigoBarra", "DBM_chave_pix", "rgTipoChaveBradesco", false, false, true, nullptr, "DBCBFormaLancamentoBradesco"},
    {341, -1, "TabItau", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Itaú"), "Itau", "CLTIP",
     "edtCodBarItau", "rgTipoLayoutItau", "13,19,28,30,31", nullptr, nullptr, "memoChave", "rgTipoChaveItau", false,
     false, true, nullptr, "dbFormaLancamentoItau"},
    {356, -1, "TabReal", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Banco Real"), "Real", "CLTI",
     "edtCodBarReal", "rgTipoLayoutReal", "30,31", nullptr, nullptr, nullptr, nullptr, false, false, true, nullptr, "dbFormaLancamentoReal"},
    {399, -1, "TabHSBC", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "HSBC"), "HSBC", "CL",
     "edtCodBarHSBC", "rgTipoLayoutHSBC", "31", nullptr, nullptr, nullptr, nullptr, false, false, true, nullptr, "DBComboBox2", false, true},
    {409, -1, "TabUnibanco", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Unibanco"), "Unb", "CLT",
     "edtCodBarUnb", "rgTipoLayoutUnb", "30,31", nullptr, nullptr, nullptr, nullptr, false, false, true, nullptr, "dbFormaLancamentoUnb"},
    {422, -1, "tabSafra", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Safra"), "Safra", "CL",
     "edtSafraCodBarraTT", "rgpSafraTipoLayout", "CAB,COB", nullptr, nullptr, nullptr, nullptr, false, true, false,
     "C:CC,DOC,TED,CHQ;L:CAB,COB", "cmbSafraModalidade"},
    {637, -1, "tabSofisa", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Sofisa"), "Sofisa", "CLUTP",
     "edtSofisaCodBarraTT", "rgpSofisaTipoLayout", "30,31", "EdtCodBarraSofisaCtaTriComCodigoBarra",
     "rgpSofisaTipoLayoutCtaTriComCodigoBarra", "edt_Sofisa_chave_pix", "rgTipoChaveSofisa", false, true, true,
     "C:01,03,04,05,41,43,44,50,70;L:30,31;U:11;T:16,17,18,19,20,21,22,23,24,25,26,27;P:45,47", "cmbSofisaModalidade"},
    {745, -1, "TabCitibank", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "CitiBank"), "Ctb", "CL",
     "edtCodBarCtb", "rgTipoLayoutCtb", "081", nullptr, nullptr, nullptr, nullptr, false, false, true, nullptr, "dbFormaLancamentoCtb", true},
    {756, -1, "TbSSicoob", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "SICOOB"), "Sicoob", "CLUT",
     "EdtCodBarraSicoob", "RdGTipoLayoutSicoob", "30,31", "EdtCodBarraSicoobCtaTriComCodigoBarra",
     "RdGTipoLayoutTributosSicoob", nullptr, nullptr, false, true, true, "C:01,03,05,41,43;L:30,31;U:11;T:16,17,18", "DBLkC_ModalidadeSicoob"},
};
// clang-format on

} // namespace

std::span<const Pagina> paginas()
{
    return kPaginas;
}

const Pagina *paginaDoBanco(int banco, bool cnab240)
{
    return doBanco(kPaginas, banco, cnab240);
}

bool contemCodigo(const char *lista, const QString &codigo)
{
    return lista && !codigo.isEmpty() && QString::fromLatin1(lista).split(u',').contains(codigo);
}

char folhaDaFamilia(const Pagina &pagina, const QString &codigo)
{
    if (!pagina.familias)
        return 0;
    for (const QString &familia : QString::fromLatin1(pagina.familias).split(u';')) {
        const QString codigos = familia.mid(2);
        if (contemCodigo(codigos.toLatin1().constData(), codigo))
            return familia.at(0).toLatin1();
    }
    return 0;
}

SaidaBanco saidaBanco(const Pagina &pagina, char folha)
{
    if (pagina.banco == 237 && pagina.cnab240 == 1)
        return SaidaBanco::Cnab240;
    if (pagina.listasDoBanco && folha == 'C')
        return SaidaBanco::NaoLocalizado;
    return SaidaBanco::Silenciosa;
}

} // namespace paginas_banco
