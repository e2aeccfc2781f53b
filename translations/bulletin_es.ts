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
<context>
    <name>TF_BoletimDevolucaoFinanceiraDetalhe</name>
    <message>
        <source>Devolução Financeira Detalhe</source>
        <translation>Devolución Financiera Detalle</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>B.O.</source>
        <translation>B.O.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>NFe</source>
        <translation>NFe</translation>
    </message>
    <message>
        <source>Valor Devolução</source>
        <translation>Valor Devolución</translation>
    </message>
    <message>
        <source>Saldo Devolução</source>
        <translation>Saldo Devolución</translation>
    </message>
    <message>
        <source>Saldo Geral</source>
        <translation>Saldo General</translation>
    </message>
    <message>
        <source>Valor GNRE</source>
        <translation>Valor GNRE</translation>
    </message>
    <message>
        <source>Saldo Gnre</source>
        <translation>Saldo Gnre</translation>
    </message>
    <message>
        <source>GNRE</source>
        <translation>GNRE</translation>
    </message>
    <message>
        <source> Título Receber (Desconto) </source>
        <translation> Título a Cobrar (Descuento) </translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <source>E&amp;xclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Nº Título</source>
        <translation>Nº Título</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Fecha Emisión</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Valor Original</source>
        <translation>Valor Original</translation>
    </message>
    <message>
        <source>Valor Aberto</source>
        <translation>Valor Abierto</translation>
    </message>
    <message>
        <source>Data Operação</source>
        <translation>Fecha Operación</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>O Saldo é "Zero", já foi feita a Devolução Financeira!</source>
        <translation>¡El Saldo es "Cero", ya se hizo la Devolución Financiera!</translation>
    </message>
    <message>
        <source>O usuário '</source>
        <translation>¡El usuario '</translation>
    </message>
    <message>
        <source>' não tem permissão para excluir o título selecionado!</source>
        <translation>' no tiene permiso para borrar el título seleccionado!</translation>
    </message>
    <message>
        <source>O título não pode ser alterado, pois já existe instrução enviada ao Banco!</source>
        <translation>¡El título no puede ser modificado, pues ya existe instrucción enviada al Banco!</translation>
    </message>
</context>
</TS>