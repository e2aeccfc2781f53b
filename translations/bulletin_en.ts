<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TF_BoletimDevolucaoFinanceira</name>
    <message>
        <source>Devolução Financeira</source>
        <translation>Financial Return</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>Exibe o registro corrente</source>
        <translation>Shows the current record</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>a</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>B.O.</source>
        <translation>B.O.</translation>
    </message>
    <message>
        <source>Tipo Dev.</source>
        <translation>Return Type</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Ressarcimento</source>
        <translation>Reimbursement</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>&lt; Todos &gt;</source>
        <translation>&lt; All &gt;</translation>
    </message>
    <message>
        <source>Cliente Inexistente !</source>
        <translation>Customer does not exist!</translation>
    </message>
    <message>
        <source>Operação não permitida! Não existe registro de nota fiscal de entrada para este boletim de ocorrência.</source>
        <translation>Operation not allowed! There is no incoming invoice for this occurrence bulletin.</translation>
    </message>
    <message>
        <source>Operação não permitida! A nota fiscal de entrada deste boletim de ocorrência não está fechada!</source>
        <translation>Operation not allowed! The incoming invoice of this occurrence bulletin is not closed!</translation>
    </message>
</context>
<context>
    <name>TF_BoletimDevolucaoFinanceiraDetalhe</name>
    <message>
        <source>Devolução Financeira Detalhe</source>
        <translation>Financial Return Detail</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>B.O.</source>
        <translation>B.O.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>NFe</source>
        <translation>NFe</translation>
    </message>
    <message>
        <source>Valor Devolução</source>
        <translation>Return Value</translation>
    </message>
    <message>
        <source>Saldo Devolução</source>
        <translation>Return Balance</translation>
    </message>
    <message>
        <source>Saldo Geral</source>
        <translation>Overall Balance</translation>
    </message>
    <message>
        <source>Valor GNRE</source>
        <translation>GNRE Value</translation>
    </message>
    <message>
        <source>Saldo Gnre</source>
        <translation>GNRE Balance</translation>
    </message>
    <message>
        <source>GNRE</source>
        <translation>GNRE</translation>
    </message>
    <message>
        <source> Título Receber (Desconto) </source>
        <translation> Receivable Title (Discount) </translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>E&amp;xclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Nº Título</source>
        <translation>Title No.</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Valor Original</source>
        <translation>Original Value</translation>
    </message>
    <message>
        <source>Valor Aberto</source>
        <translation>Open Value</translation>
    </message>
    <message>
        <source>Data Operação</source>
        <translation>Operation Date</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>O Saldo é "Zero", já foi feita a Devolução Financeira!</source>
        <translation>The balance is "Zero", the Financial Return has already been made!</translation>
    </message>
    <message>
        <source>O usuário '</source>
        <translation>The user '</translation>
    </message>
    <message>
        <source>' não tem permissão para excluir o título selecionado!</source>
        <translation>' is not allowed to delete the selected title!</translation>
    </message>
    <message>
        <source>O título não pode ser alterado, pois já existe instrução enviada ao Banco!</source>
        <translation>The title cannot be changed: an instruction was already sent to the Bank!</translation>
    </message>
</context>
</TS>