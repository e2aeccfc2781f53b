// The record window bases: the whole edit cycle of one row of a list's query —
// insert or edit, show modally, save inside a transaction, ask before losing
// changes, delete with confirmation, and the read-only mode for users who may
// not change records.
//
// DetailGridForm holds what both generations share. TF_DetailGrid2 is the
// older one: its Novo and Grava are virtual and the base's own steps call the
// derived window's versions, its Grava runs the focused edit's exit check
// itself, and its questions are fixed Portuguese texts.
#pragma once

#include "framework/C_Global_Form.h"
#include "platform/ui/Messages.h"

#include <QPointer>

#include <functional>
#include <vector>

class QAction;
class QCloseEvent;
class QEvent;
class QShowEvent;
class QMenu;
class QToolButton;

namespace talix::db {
class Query;
}

// A control state recorded by the read-only mode, given back later.
struct TSavedObject {
    QPointer<QObject> SavedObject;
    QString SavedClass;  // "TSpeedButton", "TMenuItem" or "TDBGrid"
    bool Enabled = false;
    bool ReadOnly = false;
};

template <class Root, int Generation>
class DetailGridForm : public Root, public Permissoes {
public:
    explicit DetailGridForm(QWidget *owner = nullptr);

    QToolButton *B_Novo = nullptr;
    QToolButton *B_Grava = nullptr;
    QToolButton *B_Sair = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Novo1 = nullptr;
    QAction *Grava1 = nullptr;
    QAction *Sair1 = nullptr;
    QMenu *PopupMenu2 = nullptr;  // for the grids of sub-records
    QAction *Adiciona1 = nullptr;
    QAction *Modifica1 = nullptr;
    QAction *Exclui1 = nullptr;

    QString LogTalix;
    std::vector<TSavedObject> SavedObjects;
    bool SaveObjectsNow = false;
    talix::db::Query *MainTable = nullptr;
    QWidget *FirstTabField = nullptr;
    std::function<void(bool deleting)> OnCommit;
    std::function<void()> OnCancel;

    // ---- called by the list window
    void NovoRegistro(talix::db::Query &MTable);
    void AlteraRegistro(talix::db::Query &MTable);
    void ConsultaRegistro(talix::db::Query &MTable);

    // ---- building blocks
    void Altera();
    void Cancela();
    void ExecutaOnExit();

    virtual void B_NovoClick();
    virtual void B_GravaClick();

protected:
    // How the base's own steps insert and save: generation 2 through a derived
    // window's override, generation 5 always its own.
    virtual void ChamaNovo() = 0;
    virtual void ChamaGrava() = 0;
    // The close question, in the generation's wording.
    virtual QString PerguntaGravar() const = 0;
    // The derived window's own steps when it closes, after the question; false keeps it open.
    virtual bool FormClose() { return true; }

    // The insert, the save and the delete themselves.
    void InsereLinha();
    void GravaLinha();
    void ExcluiLinha(talix::db::Query &MTable);

    void FormCreate() override;
    void FormShow() override;
    void Retranslate() override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void enterReadOnlyMode();
    void giveBackRecordedStates();
    void showSession();
    // Asks before losing changes and saves or drops them; false when the user cancels.
    bool PerguntaAoFechar();
    // Text typed into the focused edit that has not reached its field yet.
    bool textoPendente() const;

    bool m_detachShowHandler = false;
};

extern template class DetailGridForm<TF_Global_Form, 2>;
extern template class DetailGridForm<TF_Global_Form5, 5>;

class TF_DetailGrid2 : public DetailGridForm<TF_Global_Form, 2> {
    Q_OBJECT
public:
    explicit TF_DetailGrid2(QWidget *owner = nullptr);

    // Always asks first.
    void ExcluiRegistro(talix::db::Query &MTable);

    virtual void Novo();
    // Runs the focused edit's exit check, then saves.
    virtual void Grava();

protected:
    void ChamaNovo() final { Novo(); }
    void ChamaGrava() final { Grava(); }
    QString PerguntaGravar() const override;
    void Retranslate() override;
};
