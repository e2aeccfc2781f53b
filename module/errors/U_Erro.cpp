#include "module/errors/U_Erro.h"

#include "module/errors/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Translator.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>

using namespace Qt::StringLiterals;

TF_Erro::TF_Erro(QWidget *owner) : QDialog(owner, Qt::FramelessWindowHint | Qt::Dialog)
{
    setObjectName(u"F_Erro"_s);
    setFixedSize(479, 208);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    Image1 = new QLabel(this);
    Image1->setObjectName(u"Image1"_s);
    Image1->setGeometry(0, 0, 479, 208);
    Image1->setFrameShape(QFrame::Box);  // the window's edge
    Image2 = new QLabel(this);
    Image2->setObjectName(u"Image2"_s);
    Image2->setGeometry(24, 40, 48, 48);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(u"Memo1"_s);
    Memo1->setGeometry(96, 40, 305, 90);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    QPalette navy = Memo1->palette();
    navy.setColor(QPalette::Text, QColor(0, 0, 128));
    navy.setColor(QPalette::Base, Qt::white);
    Memo1->setPalette(navy);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(u"SpeedButton1"_s);
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setGeometry(376, 160, 75, 28);
    QFont bold = SpeedButton1->font();
    bold.setBold(true);
    SpeedButton1->setFont(bold);
    QPalette buttonText = SpeedButton1->palette();
    buttonText.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    SpeedButton1->setPalette(buttonText);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(u"PopupMenu1"_s);
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QString());
    Copiarinformaestcnicas1->setObjectName(u"Copiarinformaestcnicas1"_s);
    Fechar1 = PopupMenu1->addAction(QString());
    Fechar1->setObjectName(u"Fechar1"_s);
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Fechar1->setShortcutContext(Qt::WindowShortcut);
    addAction(Fechar1);
    Memo1->installEventFilter(this);  // the memo would keep Enter for itself
    connect(Memo1, &QWidget::customContextMenuRequested, PopupMenu1,
            [this](const QPoint &at) { PopupMenu1->popup(Memo1->mapToGlobal(at)); });
    talix::ui::connectGuarded(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    talix::ui::connectGuarded(Fechar1, &QAction::triggered, this, [this] { SpeedButton1Click(); });
    talix::ui::connectGuarded(Copiarinformaestcnicas1, &QAction::triggered, this,
                              [this] { Copiarinformaestcnicas1Click(); });
    retranslate();
    talix::ui::onLanguageChange(*this, [this] { retranslate(); });
}

bool TF_Erro::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Memo1 && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (event->type() == QEvent::KeyPress)
                Fechar1->trigger();
            event->accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TF_Erro::retranslate()
{
    setWindowTitle(tr("Mensagem"));
    SpeedButton1->setText(tr("&OK"));
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
}

void TF_Erro::Translate(QObject *, const std::exception &error)
{
    const QString raw = QString::fromUtf8(error.what());
    if (raw.contains(u"CTB_ONLINE"_s))
        showAccountingInconsistencies();
    else
        showMessage(raw);
}

void TF_Erro::showMessage(const QString &raw)
{
    sMensagemTecnica = raw;
    {
        talix::db::Query q(this);
        q.SQL().Add(u"select talix.pkg_erro.mensagem_erro(:1) mensagem from dual"_s);
        q.ParamByName(u"1"_s)->SetAsString(raw);
        q.Open();
        Memo1->setPlainText(q.FieldByName(u"mensagem"_s)->AsString());
    }
    talix::ui::showModal(*this);
}

void TF_Erro::showAccountingInconsistencies()
{
    talix::db::Query block(this);
    block.SQL().SetText(u"BEGIN"_s + u"  TALIX_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;"_s + u"END;"_s);
    block.ExecSQL();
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
                if (auto *a = talix::ui::Application::instance())
                    a->release(w);
                else
                    delete w;
            });
        window->Q_Inconsistencia->Close();
        window->Q_Inconsistencia->Open();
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
    const QStringList lines{u"****** Mensagem Exibida ******"_s, Memo1->toPlainText(), QString(),
                            u"****** Mensagem Técnica ******"_s, sMensagemTecnica};
    QString text;
    for (const QString &line : lines)
        text += line + u'\n';
    QApplication::clipboard()->setText(text);
}
