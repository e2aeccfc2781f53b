// The record window base of generation 5: the whole edit cycle of one row of
// a list's query — insert or edit, show modally, save inside a transaction,
// ask before losing changes, delete with confirmation, and the read-only mode
// for users who may not change records.
#pragma once

#include "C_Global_Form.h"
#include "ui/Messages.h"

#include <QPointer>

#include <functional>
#include <vector>

class QAction;
class QMenu;

namespace talix::db {
class Query;
}
namespace talix::ui {
class GridColumn;
}

// A control state recorded by the read-only mode, given back later.
struct TSavedObject {
    QPointer<QObject> SavedObject;
    QString SavedClass;  // "TSpeedButton", "TMenuItem" or "TDBGrid"
    bool Enabled = false;
    bool ReadOnly = false;
};

class TF_DetailGrid5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget *owner = nullptr);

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
    std::vector<TSavedObject> SavedObjects;  // the show handler's entry is showDetached
    bool SaveObjectsNow = false;
    talix::db::Query *MainTable = nullptr;
    QWidget *FirstTabField = nullptr;
    std::function<void(bool deleting)> OnCommit;
    std::function<void()> OnCancel;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // ---- called by the list window
    void NovoRegistro(talix::db::Query &MTable);
    void AlteraRegistro(talix::db::Query &MTable);
    void ExcluiRegistro(talix::db::Query &MTable, bool Pergunta, talix::ui::ModalResult Retorno);
    void ConsultaRegistro(talix::db::Query &MTable);

    // ---- building blocks
    void Novo();
    void Altera();
    void Grava();
    void Cancela();
    void ExecutaOnExit();
    void CliqueTitulo(const talix::ui::GridColumn &column);

    virtual void B_NovoClick();
    virtual void B_GravaClick();
    void B_SairClick() override;

protected:
    void FormCreate() override;
    void FormShow() override;
    void Retranslate() override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

    bool showHandlerDetached() const { return m_showDetached; }

private:
    void readPermissions();
    void enterReadOnlyMode();
    void giveBackRecordedStates();
    void showSession();
    bool m_showDetached = false;
};
