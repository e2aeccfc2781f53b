// The module-wide objects, all in one place: created at library start (the
// list window at each call of the entry) and released by LibExit. The rest of
// the code reaches the shared windows only through these.
#pragma once

#include <QPointer>

class TDataModule_Library;
class TF_PesquisaGlobal;
class TF_PesquisaGlobal2;
class TF_PesquisaGlobal5;
class TF_PesquisaGlobal5Report;
class TF_Erro;
class TF_BoletimDevolucaoFinanceira;
class TF_BoletimDevolucaoFinanceiraDetalhe;
class TF_BoletimDevolucaoFinanceiraDetalheInstrucao;
class TF_BoletimDevolucaoFinanceiraInstrucaoDetalhe;
class TF_Titulo_Pagar;
class TF_Banco;
class TF_Banco_Detalhe;
class TF_Titulo_Pagar_Detalhe;
class TF_Titulo_Pagar_DataPagamento;

namespace talix::ui {
class Application;
}

namespace modulo {

inline QPointer<talix::ui::Application> Application;
inline QPointer<TF_PesquisaGlobal> F_PesquisaGlobal;
inline QPointer<TF_PesquisaGlobal2> F_PesquisaGlobal2;
inline QPointer<TF_PesquisaGlobal5> F_PesquisaGlobal5;
inline QPointer<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;
inline QPointer<TDataModule_Library> DataModule_Library;
inline QPointer<TF_Erro> F_Erro;
inline QPointer<TF_BoletimDevolucaoFinanceira> F_BoletimDevolucaoFinanceira;
inline QPointer<TF_BoletimDevolucaoFinanceiraDetalhe> F_BoletimDevolucaoFinanceiraDetalhe;
inline QPointer<TF_BoletimDevolucaoFinanceiraDetalheInstrucao> F_BoletimDevolucaoFinanceiraDetalheInstrucao;
inline QPointer<TF_BoletimDevolucaoFinanceiraInstrucaoDetalhe> F_BoletimDevolucaoFinanceiraInstrucaoDetalhe;
inline QPointer<TF_Titulo_Pagar> F_Titulo_Pagar;
inline QPointer<TF_Banco> F_Banco;
inline QPointer<TF_Banco_Detalhe> F_Banco_Detalhe;
inline QPointer<TF_Titulo_Pagar_Detalhe> F_Titulo_Pagar_Detalhe;
inline QPointer<TF_Titulo_Pagar_DataPagamento> F_Titulo_Pagar_DataPagamento;

} // namespace modulo
