// "Modalidade de Pagamento": one payment modality of a payable title, the
// current row of the title detail's modality query: the bank that pays it by
// electronic file, the launch type, the favoured party, the supplier's
// account, the PIX key, and the bank slip or utility bill with its barcode,
// split into the row's columns by the slip's configured field layout. A
// barcode reader on a serial port can type the barcode.
#pragma once

#include "framework/C_DetailGrid2.h"
#include "platform/serial/PacketReader.h"

#include <QDate>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class TF_Titulo_Pagar_Detalhe_Modalidade;
}
namespace talix::db {
class DataSource;
class Field;
} // namespace talix::db
namespace talix::ui {
class DBEdit;
class DBRadioGroup;
} // namespace talix::ui
namespace paginas_banco {
struct Pagina;
}
class PaginaBanco;

class TF_Titulo_Pagar_Detalhe_Modalidade : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // What the window needs of the title whose modality it edits.
    struct Titulo {
        QVariant codigoFornecedor;   // CODIGO_FORNECEDOR
        QDate dataEmissao;           // DATA_EMISSAO
        double codigoFavorecido = 0; // CODIGO_FAVORECIDO: > 0 a fixed favoured supplier
        bool notaEntradaFechada = false;  // of a closed incoming invoice: read-only
    };

    // Bound to the title detail's modality rows.
    explicit TF_Titulo_Pagar_Detalhe_Modalidade(talix::db::DataSource &DS_Titulo_Modalidade, QWidget *owner = nullptr);
    ~TF_Titulo_Pagar_Detalhe_Modalidade() override;

    // Before each show.
    void SetTitulo(const Titulo &titulo) { m_titulo = titulo; }

    talix::db::Query *Q_Grid = nullptr;
    talix::db::DataSource *DS_Grid = nullptr;
    talix::db::Query *Q_ParametroPerifericos = nullptr;
    talix::db::Query *Q_EmpresaLocal = nullptr;
    talix::db::Query *Q_ModalidadePagFor = nullptr;
    talix::db::Query *Q_FinalidadeDocPagto = nullptr;
    talix::db::Query *Q_CompTipoServicoPagto = nullptr;
    talix::db::Query *Q_FinalidadeTedPagto = nullptr;
    talix::db::DataSource *DS_ModalidadePagFor = nullptr;
    talix::db::DataSource *DS_FinalidadeDocPagto = nullptr;
    talix::db::DataSource *DS_CompTipoServicoPagto = nullptr;
    talix::db::DataSource *DS_FinalidadeTedPagto = nullptr;
    talix::serial::PacketReader *ComDataPacketLeitor = nullptr;
    QToolButton *B_AtualizaCadForn = nullptr;
    QToolButton *B_Leitor = nullptr;

    // The modality bank's file layout (LEIAUTE_PAGFOR); "CNAB 240" selects the newer Bradesco page.
    QString leiaute() const { return m_leiaute; }

    void MostraTabBanco();
    void SetarCodBarraBoleto();
    void MontaGridCamposBoleto();
    void SetaValorCampoBoleto(bool todosCampos);
    // The sheet of the stored launch type on the bank's page.
    void ConfiguraTelaModalidade();
    void Grava() override;
    void B_GravaClick() override;
    // Where the title detail puts the user after refusing the row: the value, the older Bradesco launch type.
    void FocaValor();
    void FocaFormaLancamento();

protected:
    void FormCreate() override;
    void FormShow() override;
    void Retranslate() override;

private:
    // The modality bank.
    void DBEdit2Exit();
    void SpeedButton6Click();
    void CadastrarBancos();
    void AbreListasBanco();
    void escolheLista(PaginaBanco &pagina);
    // An item of an older bank's fixed list: the bank's common steps and the item's effects.
    void escolheItem(PaginaBanco &pagina, int indice);
    void avisosSantander(const QString &codigo);
    // A newer bank's row keeps only what its launch type uses.
    void limpaLinha(PaginaBanco &pagina, const QString &codigo);
    // The supplier's bank: the stored modality's, else the supplier's, else his entity's first active account's.
    std::optional<QVariant> bancoDoFornecedor() const;

    // Per page.
    void ligaPagina(PaginaBanco &pagina);
    void bancoFornecedorExit(PaginaBanco &pagina, char folha, talix::ui::DBEdit &edit);
    void pesquisaBancoFornecedor(PaginaBanco &pagina, char folha, talix::ui::DBEdit &edit);
    void tipoCodBarExit(PaginaBanco &pagina);
    void pesquisaTipoCodBar(PaginaBanco &pagina);
    void codigoBarraExit(PaginaBanco &pagina);
    void contasTributosExit(PaginaBanco &pagina);
    void blocoExit(PaginaBanco &pagina, talix::ui::DBEdit &bloco, int numero);
    void limpaBlocos(PaginaBanco &pagina);
    void ConfiguraLayoutTributos(PaginaBanco &pagina);
    void gpsExit(PaginaBanco &pagina);
    void pesquisaGps(PaginaBanco &pagina);
    bool chavePixKeyPress(PaginaBanco &pagina, QKeyEvent &key);
    // The GPS payment codes, for the revenue code or the payer's document type.
    void pesquisaCodigoGps(talix::ui::DBEdit &edit);
    // The Citibank branch's name beside its code.
    void filialExit(PaginaBanco &pagina);
    void chavePixExit(PaginaBanco &pagina);
    // The supplier bank must be known before a slip is read on the newer pages.
    void exigeBancoFornecedor(PaginaBanco &pagina);

    // The supplier's record.
    void B_AtualizaCadFornClick();
    void AtualizaContaFornecedor();
    void preencheContaDoFornecedor();
    void regraFavorecidoFixo();
    // The page's controls, the bank and the buttons that change the row, open or closed.
    void habilitaEdicao(bool habilitar);

    // The barcode reader.
    void AbreLeitorCodBar();
    void B_LeitorClick();
    void ComDataPacketLeitorPacket(const QString &pacote);

    // A search's choice into the row's column (the row put in edit); false when the search was cancelled.
    bool recebe(const char *nome, const QVariant &escolhido);
    PaginaBanco *paginaAtual() const;
    PaginaBanco *paginaDoBanco(int banco) const;
    talix::db::Field &campo(const char *nome) const;
    talix::db::Field &campo(const QString &nome) const;
    bool editando() const;
    int bancoModalidade() const;
    QString modalidade() const;
    // The page's bank-slip barcode edit that SetarCodBarraBoleto reads.
    talix::ui::DBEdit *edicaoCodBarra(const PaginaBanco &pagina) const;
    talix::ui::DBRadioGroup *grupoLayout(const PaginaBanco &pagina) const;

    const std::unique_ptr<Ui::TF_Titulo_Pagar_Detalhe_Modalidade> ui;
    talix::db::DataSource &m_fonte;
    std::vector<PaginaBanco *> m_paginas;
    Titulo m_titulo;
    QString m_leiaute;
    talix::serial::PortSettings m_porta;
    bool m_copiandoGrid = false;
    // The last launch type a newer bank's clearing handled; forgotten when a bank page is chosen.
    QString m_codigoLembrado;
};
