<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>TF_BoletimDevolucaoFinanceira</name>
    <message>
        <source>Devolução Financeira</source>
        <translation>Devolución Financiera</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>Exibe o registro corrente</source>
        <translation>Muestra el registro actual</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Cerrada</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>B.O.</source>
        <translation>B.O.</translation>
    </message>
    <message>
        <source>Tipo Dev.</source>
        <translation>Tipo Dev.</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Ressarcimento</source>
        <translation>Resarcimiento</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>&lt; Todos &gt;</source>
        <translation>&lt; Todos &gt;</translation>
    </message>
    <message>
        <source>Cliente Inexistente !</source>
        <translation>¡Cliente Inexistente!</translation>
    </message>
    <message>
        <source>Operação não permitida! Não existe registro de nota fiscal de entrada para este boletim de ocorrência.</source>
        <translation>¡Operación no permitida! No existe registro de factura de entrada para este boletín de ocurrencia.</translation>
    </message>
    <message>
        <source>Operação não permitida! A nota fiscal de entrada deste boletim de ocorrência não está fechada!</source>
        <translation>¡Operación no permitida! ¡La factura de entrada de este boletín de ocurrencia no está cerrada!</translation>
    </message>
</context>
</TS>
