// One bank's page of the payment modality window: its launch-type list and
// the inner sheets that list switches between, each made of the shared
// panels, with the control names the window and its users know them by.
#pragma once

#include "banking/PaineisModalidade.h"
#include "banking/PaginasBanco.h"

#include <QStringList>
#include <QWidget>

#include <span>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QTabWidget;

namespace talix::db {
class DataSource;
}
namespace telas_forma_lancamento {
struct Campo;
struct Grupo;
struct Opcao;
} // namespace telas_forma_lancamento
namespace talix::ui {
class DBComboBox;
class DBRadioGroup;
class DBLookupComboBox;
class DataControl;
} // namespace talix::ui

class PaginaBanco final : public QWidget {
    Q_OBJECT
public:
    // A newer bank's own lists: launch types, DOC purposes, complementary
    // service types and TED purposes.
    struct ListasDoBanco {
        talix::db::DataSource *formas = nullptr;
        talix::db::DataSource *finalidadesDoc = nullptr;
        talix::db::DataSource *complementos = nullptr;
        talix::db::DataSource *finalidadesTed = nullptr;
    };

    // The page's controls show the modality row, the barcode-field grid and,
    // for a bank with lists of its own, those lists.
    PaginaBanco(const paginas_banco::Pagina &pagina, talix::db::DataSource *modalidade, talix::db::DataSource *grade,
                const ListasDoBanco &listas, QWidget *parent);

    const paginas_banco::Pagina &pagina;

    // The launch-type list: fixed items (older banks) or the bank's own list.
    talix::ui::DBComboBox *listaFixa = nullptr;
    talix::ui::DBLookupComboBox *listaDoBanco = nullptr;
    QTabWidget *folhas = nullptr;

    struct Conta {
        char folha;
        PainelContaFornecedor *painel;
    };
    std::vector<Conta> contas;
    std::vector<PainelFavorecido *> favorecidos;
    PainelBoleto *boleto = nullptr;
    PainelContasTributos *contasTributos = nullptr;
    PainelPix *pix = nullptr;
    PainelCodigoGps *gps = nullptr;
    PainelTributo *tributo = nullptr;
    PainelFilial *filial = nullptr;
    PainelListasBanco *listas = nullptr;
    PainelFgts *fgts = nullptr;
    PainelIpva *ipva = nullptr;
    // The sheets' fields and choice groups of the bank's table, as built.
    std::vector<std::pair<const telas_forma_lancamento::Campo *, QLabel *>> campos;
    std::vector<std::pair<const telas_forma_lancamento::Grupo *, talix::ui::DBRadioGroup *>> grupos;

    // The sheet a launch type shows (0: none of the page's).
    char folhaDoCodigo(const QString &codigo) const;
    // Only that sheet's tab shows, and it is the current one; 0 changes nothing.
    void mostraFolha(char folha);
    // What the page shows for a launch type (its text: `descricao`): the
    // controls its bank's table shows or enables, and the captions that follow
    // the code; nothing is enabled where the row may not be changed.
    void mostraControles(const QString &codigo, const QString &descricao, bool editavel);
    // A bill with barcode paid as FGTS shows its panel (and, on one bank, the tax sheet beside it).
    void mostraFgts(const QString &codigo, bool pagamentoFgts);
    // The bank fixes the value of this launch type.
    bool valorFixo(const QString &codigo) const;
    // The layout group of the bank slip: 0 barcode, 1 typeable line.
    int tipoLayoutBoleto() const;

private:
    QWidget *criaFolha(char folha, const ListasDoBanco &listasDoBanco);
    QWidget *criaGrupo(const telas_forma_lancamento::Grupo &grupo, QWidget *folha);
    void criaCampo(const telas_forma_lancamento::Campo &campo, QWidget &folha);
    // A panel's name, and its controls' names, end with the page's suffix.
    void nomeiaComSufixo(QWidget &painel, const char *nome) const;
    static QStringList valoresDe(std::span<const telas_forma_lancamento::Opcao> opcoes);
    static QStringList textosDe(std::span<const telas_forma_lancamento::Opcao> opcoes);
    // The tab of a sheet; -1 when the page has none.
    int indiceDaFolha(char folha) const;
    // The captions of the launch type last shown.
    void legendaControles();
    // Controls by name, the page's suffix tried first.
    QList<QWidget *> controles(const char *nomes) const;
    void retraduz();

    QString m_codigo;     // the launch type last shown
    QString m_descricao;  // and its text
};
