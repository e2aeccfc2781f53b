#include "banking/LeitorCodBar.h"
#include "ui_U_Configura_Leitor.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/Modal.h"

#include <QSerialPortInfo>

#include <array>

using namespace Qt::StringLiterals;
using talix::serial::PortSettings;

namespace {

constexpr std::array kVelocidades = {2400, 4800, 9600, 14400, 19200, 38400};

struct Paridade {
    const char *nome;
    QSerialPort::Parity valor;
};
constexpr Paridade kParidades[] = {
    {QT_TRANSLATE_NOOP("TF_Configura_Leitor", "Nenhum"), QSerialPort::NoParity}, {QT_TRANSLATE_NOOP("TF_Configura_Leitor", "Par"), QSerialPort::EvenParity},
                                   {QT_TRANSLATE_NOOP("TF_Configura_Leitor", "Ímpar"), QSerialPort::OddParity},   {QT_TRANSLATE_NOOP("TF_Configura_Leitor", "Marca"), QSerialPort::MarkParity},
                                   {QT_TRANSLATE_NOOP("TF_Configura_Leitor", "Espaço"), QSerialPort::SpaceParity}};
struct Fluxo {
    const char *nome;
    QSerialPort::FlowControl valor;
};
constexpr Fluxo kFluxos[] = {{QT_TRANSLATE_NOOP("TF_Configura_Leitor", "Nenhum"), QSerialPort::NoFlowControl},
                             {QT_TRANSLATE_NOOP("TF_Configura_Leitor", "Hardware"), QSerialPort::HardwareControl},
                             {QT_TRANSLATE_NOOP("TF_Configura_Leitor", "Software"), QSerialPort::SoftwareControl}};

QString texto(const talix::db::DataSet &d, const QString &coluna)
{
    const talix::db::Field *f = d.FindField(coluna);
    return f ? f->AsString().trimmed() : QString();
}

} // namespace

PortSettings configuracaoDoLeitor(const talix::db::DataSet &parametro, PortSettings porta)
{
    if (const QString nome = texto(parametro, u"PORTA_LEITOR"_s); !nome.isEmpty())
        porta.portName = nome;
    const int velocidade = texto(parametro, u"BITS_SEGUNDOS_LEITOR"_s).toInt();
    if (std::ranges::find(kVelocidades, velocidade) != kVelocidades.end())
        porta.baudRate = velocidade;
    switch (texto(parametro, u"BITS_DADOS_LEITOR"_s).toInt()) {
    case 5: porta.dataBits = QSerialPort::Data5; break;
    case 6: porta.dataBits = QSerialPort::Data6; break;
    case 7: porta.dataBits = QSerialPort::Data7; break;
    case 8: porta.dataBits = QSerialPort::Data8; break;
    default: break;
    }
    const QString parada = texto(parametro, u"BITS_PARADA_LEITOR"_s).replace(u',', u'.');
    porta.stopBits = parada.toDouble() == 1 ? QSerialPort::OneStop
        : parada.toDouble() == 1.5          ? QSerialPort::OneAndHalfStop
                                            : QSerialPort::TwoStop;
    const QString paridade = texto(parametro, u"PARIDADE_LEITOR"_s);
    porta.parity = QSerialPort::SpaceParity;
    for (const auto &p : kParidades)
        if (paridade == QString::fromUtf8(p.nome))
            porta.parity = p.valor;
    const QString fluxo = texto(parametro, u"CONTROLE_FLUXO_LEITOR"_s);
    for (const auto &f : kFluxos)
        if (fluxo == QLatin1StringView(f.nome))
            porta.flowControl = f.valor;
    return porta;
}

std::optional<PortSettings> configuraPortaLeitor(const PortSettings &atual, QWidget *parent)
{
    QDialog dialogo(parent);
    Ui::TF_Configura_Leitor ui;
    ui.setupUi(&dialogo);
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        ui.cbPorta->addItem(info.portName());
    ui.cbPorta->setCurrentText(atual.portName);
    for (int v : kVelocidades)
        ui.cbVelocidade->addItem(QString::number(v), v);
    ui.cbVelocidade->setCurrentText(QString::number(atual.baudRate));
    ui.cbBitsDados->setCurrentText(QString::number(static_cast<int>(atual.dataBits)));
    ui.cbBitsParada->setCurrentIndex(atual.stopBits == QSerialPort::OneStop ? 0
                                     : atual.stopBits == QSerialPort::OneAndHalfStop ? 1 : 2);
    for (const auto &p : kParidades)
        ui.cbParidade->addItem(QCoreApplication::translate("TF_Configura_Leitor", p.nome), p.valor);
    ui.cbParidade->setCurrentIndex(ui.cbParidade->findData(atual.parity));
    for (const auto &f : kFluxos)
        ui.cbFluxo->addItem(QCoreApplication::translate("TF_Configura_Leitor", f.nome), f.valor);
    ui.cbFluxo->setCurrentIndex(ui.cbFluxo->findData(atual.flowControl));
    QObject::connect(ui.buttonBox, &QDialogButtonBox::accepted, &dialogo,
                     [&] { talix::ui::setModalResult(dialogo, talix::ui::ModalResult::OK); });
    QObject::connect(ui.buttonBox, &QDialogButtonBox::rejected, &dialogo,
                     [&] { talix::ui::setModalResult(dialogo, talix::ui::ModalResult::Cancel); });
    if (talix::ui::showModal(dialogo) != talix::ui::ModalResult::OK)
        return std::nullopt;
    PortSettings porta = atual;
    porta.portName = ui.cbPorta->currentText().trimmed();
    porta.baudRate = ui.cbVelocidade->currentData().toInt();
    porta.dataBits = static_cast<QSerialPort::DataBits>(ui.cbBitsDados->currentText().toInt());
    porta.stopBits = std::array{QSerialPort::OneStop, QSerialPort::OneAndHalfStop,
                                QSerialPort::TwoStop}[static_cast<size_t>(std::max(0, ui.cbBitsParada->currentIndex()))];
    porta.parity = static_cast<QSerialPort::Parity>(ui.cbParidade->currentData().toInt());
    porta.flowControl = static_cast<QSerialPort::FlowControl>(ui.cbFluxo->currentData().toInt());
    return porta;
}
