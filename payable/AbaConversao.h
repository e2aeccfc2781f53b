// "Conversão": the titles a conversion settled (origin) and the titles that
// replaced them (destination), for the conversion the title took part in. The
// title itself stands out in the origin grid. The detail shows the tab only
// when the conversion has destination titles.
#pragma once

#include "payable/AbaTitulo.h"

#include <memory>

namespace Ui {
class AbaConversao;
}

class AbaConversao final : public AbaTitulo {
    Q_OBJECT
public:
    explicit AbaConversao(QWidget *parent = nullptr);
    ~AbaConversao() override;

    void abre(const TituloConsultado &titulo) override;
    // The conversion has destination titles.
    bool temLinhas() const override;

    talix::db::Query *Q_ConversaoOrigem = nullptr;
    talix::db::Query *Q_ConversaoDestino = nullptr;

private:
    void retraduz();

    const std::unique_ptr<Ui::AbaConversao> ui;
    QVariant m_titulo;
};
