// The module-wide objects, all in one place: created at library start (the
// list window at each call of the entry, a lookup dialog at its first use) and
// released by LibExit. The rest of the code reaches the shared windows only
// through these.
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

// A shared dialog, made by its first user: a session that never looks anything
// up does not pay for the dialogs at start. Null where nothing can make it
// (before the library starts, after LibExit); a test may set its own.
template <class T>
class SharedForm {
public:
    SharedForm &operator=(T *form)
    {
        m_form = form;
        return *this;
    }
    void makeWith(T *(*make)()) { m_make = make; }
    T *get()
    {
        if (!m_form && m_make)
            m_form = m_make();
        return m_form.data();
    }
    operator T *() { return get(); }
    T *operator->() { return get(); }
    T &operator*() { return *get(); }
    // The dialog as it stands, not made when missing.
    QPointer<T> &made() { return m_form; }

private:
    QPointer<T> m_form;
    T *(*m_make)() = nullptr;  // no constructor to run at load: the library's start sets it
};

inline QPointer<talix::ui::Application> Application;
inline constinit SharedForm<TF_PesquisaGlobal> F_PesquisaGlobal;
inline constinit SharedForm<TF_PesquisaGlobal2> F_PesquisaGlobal2;
inline constinit SharedForm<TF_PesquisaGlobal5> F_PesquisaGlobal5;
inline constinit SharedForm<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;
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
