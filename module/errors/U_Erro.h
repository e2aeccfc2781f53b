// The error window: every exception that escapes a window of the module ends
// in Translate. The database words the message (PKG_ERRO.MENSAGEM_ERRO); the
// raw text is kept for "Copiar informações técnicas". Errors of the online
// accounting (CTB_ONLINE) open the list of the inconsistencies instead.
#pragma once

#include <QDialog>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget *owner = nullptr);

    // The application's exception handler.
    void Translate(QObject *sender, const std::exception &error);

    QLabel *Image1 = nullptr;
    QLabel *Image2 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Copiarinformaestcnicas1 = nullptr;
    QAction *Fechar1 = nullptr;
    QString sMensagemTecnica;

    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showMessage(const QString &raw);
    void showAccountingInconsistencies();
    void retranslate();
};
