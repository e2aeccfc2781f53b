// The groups of controls that the bank pages of the payment modality window
// repeat: the supplier's account, the favoured party, a bank slip with its
// barcode-field grid, a utility bill or tax with barcode, a PIX key, a GPS
// payment code, the data of a tax paid without barcode, a bank branch and the
// purposes a newer bank lists, an FGTS bill and a vehicle tax. Each is a form of its own; the window names its controls per
// page and gives them their behaviour.
#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class PainelContaFornecedor;
class PainelFavorecido;
class PainelBoleto;
class PainelContasTributos;
class PainelPix;
class PainelCodigoGps;
class PainelTributo;
class PainelFilial;
class PainelListasBanco;
class PainelFgts;
class PainelIpva;
} // namespace Ui

template <class Form>
class PainelModalidade : public QWidget {
public:
    explicit PainelModalidade(QWidget *parent = nullptr);
    ~PainelModalidade() override;

    const std::unique_ptr<Form> ui;
};

using PainelContaFornecedor = PainelModalidade<Ui::PainelContaFornecedor>;
using PainelFavorecido = PainelModalidade<Ui::PainelFavorecido>;
using PainelBoleto = PainelModalidade<Ui::PainelBoleto>;
using PainelContasTributos = PainelModalidade<Ui::PainelContasTributos>;
using PainelPix = PainelModalidade<Ui::PainelPix>;
using PainelCodigoGps = PainelModalidade<Ui::PainelCodigoGps>;
using PainelTributo = PainelModalidade<Ui::PainelTributo>;
using PainelFilial = PainelModalidade<Ui::PainelFilial>;
using PainelListasBanco = PainelModalidade<Ui::PainelListasBanco>;
using PainelFgts = PainelModalidade<Ui::PainelFgts>;
using PainelIpva = PainelModalidade<Ui::PainelIpva>;

extern template class PainelModalidade<Ui::PainelContaFornecedor>;
extern template class PainelModalidade<Ui::PainelFavorecido>;
extern template class PainelModalidade<Ui::PainelBoleto>;
extern template class PainelModalidade<Ui::PainelContasTributos>;
extern template class PainelModalidade<Ui::PainelPix>;
extern template class PainelModalidade<Ui::PainelCodigoGps>;
extern template class PainelModalidade<Ui::PainelTributo>;
extern template class PainelModalidade<Ui::PainelFilial>;
extern template class PainelModalidade<Ui::PainelListasBanco>;
extern template class PainelModalidade<Ui::PainelFgts>;
extern template class PainelModalidade<Ui::PainelIpva>;
