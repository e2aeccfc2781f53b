/*
 * Turns an exception into a window the user can read. Translate looks at the error text: one that
 * mentions CTB_ONLINE leads to the list of accounting inconsistencies, and any other is passed
 * through a database function that returns the message to display. Both ways query the database,
 * so they need a working connection. The original text is kept beside the displayed one, so that
 * both can be copied to the clipboard.
 */
#include "module/errors/U_Erro.h"
#include "ui_U_Erro.h"

#include "module/errors/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Translator.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QToolButton>

using namespace Qt::StringLiterals;

TF_Erro::TF_Erro(QWidget *owner)
    : QDialog(owner, Qt::FramelessWindowHint | Qt::Dialog), ui(std::make_unique<Ui::TF_Erro>())
{
    setObjectName(u"F_Erro"_s);
    ui->setupUi(this);
    ui->Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(u"PopupMenu1"_s);
    PopupMenu1->addActions({ui->Copiarinformaestcnicas1, ui->Fechar1});
    // Qt has separate codes for the main Return key and the keypad's Enter, so both are listed.
    ui->Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    ui->Memo1->installEventFilter(this);  // the memo would keep Enter for itself
    connect(ui->Memo1, &QWidget::customContextMenuRequested, PopupMenu1,
            [this](const QPoint &at) { PopupMenu1->popup(ui->Memo1->mapToGlobal(at)); });
    talix::ui::connectGuarded(ui->SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    talix::ui::connectGuarded(ui->Fechar1, &QAction::triggered, this, [this] { SpeedButton1Click(); });
    talix::ui::connectGuarded(ui->Copiarinformaestcnicas1, &QAction::triggered, this,
                              [this] { Copiarinformaestcnicas1Click(); });
    talix::ui::onLanguageChange(*this, [this] { ui->retranslateUi(this); });
}

TF_Erro::~TF_Erro() = default;

bool TF_Erro::eventFilter(QObject *watched, QEvent *event)
{
    // Accepting ShortcutOverride tells Qt to deliver the key as an ordinary press instead of a
    // shortcut. Only that press triggers Fechar1, so one keystroke closes the window once.
    if (watched == ui->Memo1 && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (event->type() == QEvent::KeyPress)
                ui->Fechar1->trigger();
            event->accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TF_Erro::Translate(QObject *, const std::exception &error)
{
    const QString raw = QString::fromUtf8(error.what());
    // The comparison is case-sensitive and matches anywhere in the text.
    if (raw.contains(u"CTB_ONLINE"_s))
        showAccountingInconsistencies();
    else
        showMessage(raw);
}

void TF_Erro::showMessage(const QString &raw)
{
    sMensagemTecnica = raw;
    {
        // The inner block ends the query before the modal window opens, so it is not held while
        // the user reads.
        talix::db::Query q(this);
        q.SQL().Add(u"select talix.pkg_erro.mensagem_erro(:1) mensagem from dual"_s);
        q.ParamByName(u"1"_s)->SetAsString(raw);
        q.Open();
        ui->Memo1->setPlainText(q.FieldByName(u"mensagem"_s)->AsString());
    }
    talix::ui::showModal(*this);
}

void TF_Erro::showAccountingInconsistencies()
{
    // Fills the inconsistency table first; the list opened below reads what this call recorded.
    // The same query object later runs the clean-up.
    talix::db::Query block(this);
    block.SQL().SetText(u"BEGIN"_s + u"  TALIX_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;"_s + u"END;"_s);
    block.ExecSQL();
    // Runs on both ways out, normal or by exception. By then the window has been released, because
    // its guard lives inside the try block, so the rows are deleted only after the list is gone.
    auto cleanUp = [&block] {
        block.SQL().SetText(u"BEGIN"_s + u"  TALIX_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;"_s
                            + u"  DELETE TALIX_FIS.INCONSISTENCIA_CONTABILIZACAO;"_s + u"END;"_s);
        block.ExecSQL();
    };
    try {
        auto *app = talix::ui::Application::instance();
        auto *window = app ? app->CreateForm<TF_ProcessarContabilizacaoInconsistencia>()
                           : new TF_ProcessarContabilizacaoInconsistencia();
        // The list goes with this error, whatever happens while it is shown.
        std::unique_ptr<TF_ProcessarContabilizacaoInconsistencia, void (*)(TF_ProcessarContabilizacaoInconsistencia *)>
            release(window, [](TF_ProcessarContabilizacaoInconsistencia *w) {
                // A window made by the application goes back to it; one made with plain new is
                // deleted.
                if (auto *a = talix::ui::Application::instance())
                    a->release(w);
                else
                    delete w;
            });
        // Closing first forces a fresh read, even if the query was already open when the window
        // was created.
        window->Q_Inconsistencia->Close();
        window->Q_Inconsistencia->Open();
        // With no rows there is nothing to list, and the error passes without a window.
        if (!window->Q_Inconsistencia->IsEmpty())
            talix::ui::showModal(*window);
    } catch (...) {
        cleanUp();
        throw;
    }
    cleanUp();
}

void TF_Erro::SpeedButton1Click()
{
    talix::ui::setModalResult(*this, talix::ui::ModalResult::OK);
}

void TF_Erro::Copiarinformaestcnicas1Click()
{
    // The text holds the displayed message, an empty line and the original one, each part under
    // its heading and each line ended by a newline.
    const QStringList lines{u"****** Mensagem Exibida ******"_s, ui->Memo1->toPlainText(), QString(),
                            u"****** Mensagem Técnica ******"_s, sMensagemTecnica};
    QString text;
    for (const QString &line : lines)
        text += line + u'\n';
    QApplication::clipboard()->setText(text);
}
