#include "banking/PaineisModalidade.h"

#include "ui_PainelBoleto.h"
#include "ui_PainelCodigoGps.h"
#include "ui_PainelContaFornecedor.h"
#include "ui_PainelContasTributos.h"
#include "ui_PainelFavorecido.h"
#include "ui_PainelPix.h"
#include "ui_PainelTributo.h"
#include "ui_PainelFilial.h"
#include "ui_PainelListasBanco.h"
#include "ui_PainelFgts.h"
#include "ui_PainelIpva.h"

#include "platform/ui/FormProperties.h"
#include "platform/ui/Translator.h"

template <class Form>
PainelModalidade<Form>::PainelModalidade(QWidget *parent) : QWidget(parent), ui(std::make_unique<Form>())
{
    ui->setupUi(this);
    talix::ui::applyEmphasis(*this);
    talix::ui::onLanguageChange(*this, [this] { ui->retranslateUi(this); });
}

template <class Form>
PainelModalidade<Form>::~PainelModalidade() = default;

template class PainelModalidade<Ui::PainelContaFornecedor>;
template class PainelModalidade<Ui::PainelFavorecido>;
template class PainelModalidade<Ui::PainelBoleto>;
template class PainelModalidade<Ui::PainelContasTributos>;
template class PainelModalidade<Ui::PainelPix>;
template class PainelModalidade<Ui::PainelCodigoGps>;
template class PainelModalidade<Ui::PainelTributo>;
template class PainelModalidade<Ui::PainelFilial>;
template class PainelModalidade<Ui::PainelListasBanco>;
template class PainelModalidade<Ui::PainelFgts>;
template class PainelModalidade<Ui::PainelIpva>;
