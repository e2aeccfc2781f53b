// The library's start, its three entry points and its end, as the host drives
// them: load, DBSync, any number of Ex_F_BoletimDevolucaoFinanceira, LibExit.
#include "api/TalixModule.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "module/session/Globals.h"
#include "bulletin/U_BoletimDevolucaoFinanceira.h"
#include "payable/U_Titulo_Pagar.h"
#include "banking/U_Banco.h"
#include "module/session/U_Datamodule_Library.h"
#include "module/errors/U_Erro.h"
#include "platform/db/DateConv.h"
#include "platform/db/Driver.h"
#include "platform/text/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace {

// The three hours either way that the server's and the workstation's clocks may differ.
constexpr qint64 kClockToleranceMs = 3 * 60 * 60 * 1000;

template <class T>
void makeWhenAsked(modulo::SharedForm<T> &form)
{
    form.makeWith([]() -> T * { return modulo::Application ? modulo::Application->CreateForm<T>() : nullptr; });
}

void libraryStart()
{
    if (modulo::Application || !QApplication::instance())
        return;  // without the host's application there is nothing to create windows in
    modulo::Application = new talix::ui::Application();
    // The shared dialogs are made when first asked for, hidden until a caller shows them.
    makeWhenAsked(modulo::F_PesquisaGlobal);
    makeWhenAsked(modulo::F_PesquisaGlobal2);
    makeWhenAsked(modulo::F_PesquisaGlobal5);
    makeWhenAsked(modulo::F_PesquisaGlobal5Report);
    modulo::F_Erro = modulo::Application->CreateForm<TF_Erro>();
    modulo::DataModule_Library = new TDataModule_Library(modulo::Application);
    talix::text::formatSettings().shortDateFormat = u"dd/mm/yyyy"_s;
}

// Runs when the host loads the library.
__attribute__((constructor)) void onLoad()
{
    libraryStart();
}

template <class T>
void releaseObject(QPointer<T> &object)
{
    T *taken = object.data();
    object = nullptr;
    delete taken;
}

} // namespace

extern "C" {

void DBSync(void *, TalixEngineHandle *handle, void *)
{
    libraryStart();
    TDataModule_Library &dm = *modulo::DataModule_Library;
    modulo::Application->SetOnException(
        [](QObject *sender, const std::exception &error) { modulo::F_Erro->Translate(sender, error); });
    auto *connection = reinterpret_cast<talix::db::Connection *>(handle);
    dm.Database1.CloseDataSets();
    dm.Database1.SetHandle(nullptr);
    dm.Database1.SetHandle(connection);
    const QString params = CarregaParametrosSessao();
    // Detached, the parameters replaced, attached again: the host's connection stays open.
    dm.Database1.SetHandle(nullptr);
    dm.Database1.Params() = params.isEmpty() ? QStringList() : params.split(u'\n');
    dm.Database1.SetHandle(connection);
    bool ok = false;
    const int language = dm.Database1.paramValue(u"LANGUAGE"_s).toInt(&ok);
    dm.siLangDispatcher_Main.SetActiveLanguage(ok ? language : 1);
}

} // extern "C"

namespace {

// Opens a list window as the entries do: modal after the clock check, or shown
// and left to the application object.
template <class Window>
void abreJanela(QPointer<Window> &instance, bool modal)
{
    libraryStart();
    auto *window = modulo::Application->CreateForm<Window>();
    instance = window;
    // Read in both modes, so a broken connection reaches the host either way;
    // only the modal window is held to it.
    const QDateTime servidor = DataHoraServidor();
    const QDateTime local = talix::db::naiveNow();
    if (!modal) {
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        return;
    }
    const qint64 difference = local.msecsTo(servidor);
    if (difference > kClockToleranceMs || difference < -kClockToleranceMs) {
        talix::ui::MessageDlg(QCoreApplication::translate("Library", "Data/hora do servidor é muito diferente do computador local."),
                              talix::ui::MsgDlgType::Warning, talix::ui::MsgDlgBtn::OK);
    } else {
        talix::ui::showModal(*window);
    }
    modulo::Application->release(window);
}

} // namespace

extern "C" {

void Ex_F_BoletimDevolucaoFinanceira(void *, unsigned char modal)
{
    abreJanela(modulo::F_BoletimDevolucaoFinanceira, modal != 0);
}

void Ex_F_Titulo_Pagar(void *, unsigned char modal)
{
    abreJanela(modulo::F_Titulo_Pagar, modal != 0);
}

void Ex_F_Banco(void *, unsigned char modal)
{
    abreJanela(modulo::F_Banco, modal != 0);
}

void LibExit(void)
{
    releaseObject(modulo::F_PesquisaGlobal.made());
    releaseObject(modulo::F_PesquisaGlobal2.made());
    releaseObject(modulo::F_PesquisaGlobal5.made());
    releaseObject(modulo::F_PesquisaGlobal5Report.made());
    releaseObject(modulo::F_Erro);
    releaseObject(modulo::DataModule_Library);
    releaseObject(modulo::Application);  // and the windows it still owns
}

TalixTestHooks *TalixModuleTestHooks(void)
{
    static TalixTestHooks hooks{
        [](void *service) -> void * {
            return talix::ui::installMessageService(static_cast<talix::ui::MessageService *>(service));
        },
        [](void *hook) -> void * { return talix::ui::installModalHook(static_cast<talix::ui::ModalHook *>(hook)); },
        []() -> void * { return modulo::DataModule_Library.data(); },
    };
    return &hooks;
}
}
