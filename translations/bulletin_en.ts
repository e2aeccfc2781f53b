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
</TS>
