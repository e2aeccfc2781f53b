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
        <source>O Saldo é &quot;Zero&quot;, já foi feita a Devolução Financeira!</source>
        <translation>¡El Saldo es &quot;Cero&quot;, ya se hizo la Devolución Financiera!</translation>
    </message>
    <message>
        <source>O usuário &apos;</source>
        <translation>¡El usuario &apos;</translation>
    </message>
    <message>
        <source>&apos; não tem permissão para excluir o título selecionado!</source>
        <translation>&apos; no tiene permiso para borrar el título seleccionado!</translation>
    </message>
    <message>
        <source>O título não pode ser alterado, pois já existe instrução enviada ao Banco!</source>
        <translation>¡El título no puede ser modificado, pues ya existe instrucción enviada al Banco!</translation>
    </message>
    <message>
        <source>Título Pagar (Ressarcimento) </source>
        <translation>Título a Pagar (Resarcimiento) </translation>
    </message>
    <message>
        <source>A&amp;diciona</source>
        <translation>A&amp;ñade</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Data Baixa</source>
        <translation>Fecha de Baja</translation>
    </message>
    <message>
        <source>Exclusão não permitida. O Título selecionado já foi baixado!</source>
        <translation>¡Eliminación no permitida. El título seleccionado ya fue dado de baja!</translation>
    </message>
    <message>
        <source>O Saldo de GNRE é &quot;Zero&quot;, já foi feita a Devolução Financeira para GNRE!</source>
        <translation>¡El saldo de GNRE es &quot;Cero&quot;, ya se hizo la Devolución Financiera para GNRE!</translation>
    </message>
    <message>
        <source>O Cliente selecionado não é um Fornecedor!!</source>
        <translation>¡¡El Cliente seleccionado no es un Proveedor!!</translation>
    </message>
    <message>
        <source>Espécie de Título não permitida para o usuário! Por favor, verifique!</source>
        <translation>¡Especie de Título no permitida para el usuario! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>&apos; não tem permissão para alterar o título selecionado!</source>
        <translation>&apos; no tiene permiso para modificar el título seleccionado!</translation>
    </message>
</context>
<context>
    <name>TF_BoletimDevolucaoFinanceiraDetalheInstrucao</name>
    <message>
        <source>Instrução Financeira</source>
        <translation>Instrucción Financiera</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirmar</translation>
    </message>
    <message>
        <source>Confirmar Instrução Título</source>
        <translation>Confirmar Instrucción Título</translation>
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
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Valor Financeiro</source>
        <translation>Valor Financiero</translation>
    </message>
    <message>
        <source>Saldo Devolução</source>
        <translation>Saldo Devolución</translation>
    </message>
    <message>
        <source>Valor GNRE</source>
        <translation>Valor GNRE</translation>
    </message>
    <message>
        <source>Saldo Gnre</source>
        <translation>Saldo GNRE</translation>
    </message>
    <message>
        <source>Instrução</source>
        <translation>Instrucción</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quita</translation>
    </message>
    <message>
        <source>Pedido/Nota</source>
        <translation>Pedido/Factura</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Data Vencimento</source>
        <translation>Fecha Vencimiento</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Fecha Emisión</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Valor Aberto</source>
        <translation>Valor Abierto</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complemento</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>A instrução de cobrança informada não é válida.</source>
        <translation>La instrucción de cobranza informada no es válida.</translation>
    </message>
    <message>
        <source>Operação não permitida! Usuário: </source>
        <translation>¡Operación no permitida! Usuario: </translation>
    </message>
    <message>
        <source>, não tem permissão na instrução de cobrança: </source>
        <translation>, no tiene permiso en la instrucción de cobranza: </translation>
    </message>
    <message>
        <source>.  Por favor, verifique!</source>
        <translation>.  ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Operação não permitida! Instrução selecionada não está configurada para gerar estorno da comissão.</source>
        <translation>¡Operación no permitida! La instrucción seleccionada no está configurada para generar reversión de la comisión.</translation>
    </message>
    <message>
        <source>Operação não permitida! Instrução selecionada está configurada para gerar estorno da comissão. Por favor, informe uma instrução que não gere estorno da comissão!</source>
        <translation>¡Operación no permitida! La instrucción seleccionada está configurada para generar reversión de la comisión. ¡Por favor, informe una instrucción que no genere reversión de la comisión!</translation>
    </message>
    <message>
        <source>Instrução cobrança inválida !</source>
        <translation>¡Instrucción de cobranza inválida!</translation>
    </message>
    <message>
        <source>.  Por favor, verifique</source>
        <translation>.  Por favor, verifique</translation>
    </message>
    <message>
        <source>A Data da Instrução deverá ser maior ou igual a Data de Entrada da Nota (</source>
        <translation>La Fecha de la Instrucción deberá ser mayor o igual a la Fecha de Entrada de la Factura (</translation>
    </message>
    <message>
        <source>). Por favor, verifique! </source>
        <translation>). ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>A Data da Instrução deverá ser menor que a data atual. Por favor, verifique! </source>
        <translation>La Fecha de la Instrucción deberá ser menor que la fecha actual. ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>Operação confirmada !</source>
        <translation>¡Operación confirmada!</translation>
    </message>
    <message>
        <source>Instrução Devolução</source>
        <translation>Instrucción Devolución</translation>
    </message>
    <message>
        <source>Instrução Devolução GNRE</source>
        <translation>Instrucción Devolución GNRE</translation>
    </message>
    <message>
        <source>O saldo do boletim passou a %1 enquanto estas instruções eram compostas: outra estação confirmou uma devolução. Nada foi gravado. Feche esta janela e abra-a novamente para compor a devolução sobre o saldo atual.</source>
        <translation>El saldo del boletín pasó a %1 mientras se componían estas instrucciones: otra estación confirmó una devolución. No se grabó nada. Cierre esta ventana y ábrala de nuevo para componer la devolución sobre el saldo actual.</translation>
    </message>
</context>
<context>
    <name>TF_BoletimDevolucaoFinanceiraInstrucaoDetalhe</name>
    <message>
        <source>Instrução Financeira Detalhe</source>
        <translation>Instrucción Financiera Detalle</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Valor Abatimento</source>
        <translation>Valor Rebaja</translation>
    </message>
    <message>
        <source>Data Cotação</source>
        <translation>Fecha Cotización</translation>
    </message>
    <message>
        <source>Valor Cotação</source>
        <translation>Valor Cotización</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
</context>
</TS>
