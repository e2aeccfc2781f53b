// The error window: every exception that escapes a window of the module ends
// in Translate. The database words the message (PKG_ERRO.MENSAGEM_ERRO); the
// raw text is kept for "Copiar informações técnicas". Errors of the online
// accounting (CTB_ONLINE) open the list of the inconsistencies instead.
#pragma once

#include <QDialog>

#include <memory>

class QMenu;

namespace Ui {
class TF_Erro;
}

class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget *owner = nullptr);
    ~TF_Erro() override;

    // The application's exception handler.
    void Translate(QObject *sender, const std::exception &error);

    QString sMensagemTecnica;

    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showMessage(const QString &raw);
    void showAccountingInconsistencies();

    const std::unique_ptr<Ui::TF_Erro> ui;
    QMenu *PopupMenu1 = nullptr;
};
