<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>Febraban</name>
    <message>
        <source>Atenção! Quantidade de dígitos do Código de Barra Incorreta!</source>
        <translation>¡Atención! ¡Cantidad de dígitos del Código de Barras Incorrecta!</translation>
    </message>
    <message>
        <source>Atenção! Dígito Verificador não confere!</source>
        <translation>¡Atención! ¡El Dígito Verificador no coincide!</translation>
    </message>
</context>
<context>
    <name>TF_Banco</name>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Página Web</translation>
    </message>
</context>
<context>
    <name>TF_Banco_Detalhe</name>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Página Web</translation>
    </message>
    <message>
        <source>Banco Correspondente</source>
        <translation>Banco Corresponsal</translation>
    </message>
    <message>
        <source>Pagamento Eletrônico</source>
        <translation>Pago Electrónico</translation>
    </message>
    <message>
        <source>Remessa</source>
        <translation>Remesa</translation>
    </message>
    <message>
        <source>Retorno</source>
        <translation>Retorno</translation>
    </message>
    <message>
        <source>Leiaute</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>ISPB</source>
        <translation>ISPB</translation>
    </message>
    <message>
        <source>Versão do Leiaute</source>
        <translation>Versión del Formato</translation>
    </message>
    <message>
        <source>Densidade de Gravação</source>
        <translation>Densidad de Grabación</translation>
    </message>
    <message>
        <source>Número Inicial da Remessa</source>
        <translation>Número Inicial de la Remesa</translation>
    </message>
    <message>
        <source>Cheque</source>
        <translation>Cheque</translation>
    </message>
    <message>
        <source>&amp;R$ 1.234,78</source>
        <translation>&amp;R$ 1.234,78</translation>
    </message>
    <message>
        <source>Pague por este cheque</source>
        <translation>Páguese por este cheque</translation>
    </message>
    <message>
        <source>(&amp;Hum mil, Duzentos e trinta e quatro reais e Setenta e </source>
        <translation>(&amp;Un mil, Doscientos treinta y cuatro reales y Setenta y </translation>
    </message>
    <message>
        <source>&amp;Oito Centavos)**************************</source>
        <translation>&amp;Ocho Centavos)**************************</translation>
    </message>
    <message>
        <source>Nominal a</source>
        <translation>A la orden de</translation>
    </message>
    <message>
        <source>No&amp;me da Empresa</source>
        <translation>No&amp;mbre de la Empresa</translation>
    </message>
    <message>
        <source>C&amp;idade, Dia de Mês </source>
        <translation>C&amp;iudad, Día de Mes </translation>
    </message>
    <message>
        <source>&amp;Ano</source>
        <translation>&amp;Año</translation>
    </message>
    <message>
        <source>&amp;Vencimento</source>
        <translation>&amp;Vencimiento</translation>
    </message>
    <message>
        <source>____________________</source>
        <translation>____________________</translation>
    </message>
    <message>
        <source>Assinatura</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Quantidade Linhas</source>
        <translation>Cantidad de Líneas</translation>
    </message>
    <message>
        <source>Largura</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Digito Impressora</source>
        <translation>Dígito Impresora</translation>
    </message>
    <message>
        <source>Quantidade Cheques</source>
        <translation>Cantidad de Cheques</translation>
    </message>
    <message>
        <source>Tipos de Códigos de Barra</source>
        <translation>Tipos de Códigos de Barras</translation>
    </message>
    <message>
        <source>Código de Barra Padrão</source>
        <translation>Código de Barras Predeterminado</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Agrega</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Borra</translation>
    </message>
    <message>
        <source>&amp;Copia</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Extrato Bancário</source>
        <translation>Extracto Bancario</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Produtos Financeiros</source>
        <translation>Productos Financieros</translation>
    </message>
    <message>
        <source>Detalhes do Banco</source>
        <translation>Detalles del Banco</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Descrição Extrato</source>
        <translation>Descripción Extracto</translation>
    </message>
    <message>
        <source>Histórico Crédito</source>
        <translation>Concepto Crédito</translation>
    </message>
    <message>
        <source>Histórico Débito</source>
        <translation>Concepto Débito</translation>
    </message>
    <message>
        <source>Deseja excluir o registro ?</source>
        <translation>¿Desea borrar el registro?</translation>
    </message>
    <message>
        <source>Campo descrição precisa ser preenchido.</source>
        <translation>El campo descripción debe completarse.</translation>
    </message>
    <message>
        <source>Não foi encontrado nenhum &quot;Tipo de CodBar&quot; para ser excluído!</source>
        <translation>¡No se encontró ningún &quot;Tipo de CodBar&quot; para borrar!</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>Existem registros de campos para esse tipo de CodBar.<byte value="xd"/>Deseja excluir eles para poder continuar?</source>
        <translation>Existen registros de campos para este tipo de CodBar.<byte value="xd"/>¿Desea borrarlos para poder continuar?</translation>
    </message>
    <message>
        <source>.:: Confirmação ::.</source>
        <translation>.:: Confirmación ::.</translation>
    </message>
    <message>
        <source>Não foi encontrado nenhum &quot;Tipo de CodBar&quot; para ser copiado!</source>
        <translation>¡No se encontró ningún &quot;Tipo de CodBar&quot; para copiar!</translation>
    </message>
    <message>
        <source>Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco.</source>
        <translation>¡Operación no permitida! Ya existe un Tipo de Código de Barras Estándar para este Banco.</translation>
    </message>
    <message>
        <source>.:: Informação ::.</source>
        <translation>.:: Información ::.</translation>
    </message>
</context>
<context>
    <name>TF_Banco_Detalhe_Extrato_Bancario</name>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Histórico Bancário Crédito</source>
        <translation>Concepto Bancario Crédito</translation>
    </message>
    <message>
        <source>Histórico Bancário Débito</source>
        <translation>Concepto Bancario Débito</translation>
    </message>
    <message>
        <source>Atualiza Extrato</source>
        <translation>Actualiza Extracto</translation>
    </message>
    <message>
        <source>Forma Busca</source>
        <translation>Forma de Búsqueda</translation>
    </message>
    <message>
        <source>Banco Extrato Bancário</source>
        <translation>Banco Extracto Bancario</translation>
    </message>
    <message>
        <source>Texto Exato</source>
        <translation>Texto Exacto</translation>
    </message>
    <message>
        <source>Texto Iniciado Por</source>
        <translation>Texto Iniciado Por</translation>
    </message>
    <message>
        <source>Histórico Bancário Inexistente.</source>
        <translation>Concepto Bancario Inexistente.</translation>
    </message>
    <message>
        <source>Histórico Bancário não é do tipo &apos;Crédito&apos;.</source>
        <translation>El Concepto Bancario no es del tipo &apos;Crédito&apos;.</translation>
    </message>
    <message>
        <source>Histórico Bancário não é do tipo &apos;Débito&apos;.</source>
        <translation>El Concepto Bancario no es del tipo &apos;Débito&apos;.</translation>
    </message>
</context>
<context>
    <name>TF_Config_Boleto</name>
    <message>
        <source>Ordem</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Posição</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source> Tipo </source>
        <translation> Tipo </translation>
    </message>
    <message>
        <source>Detalhes Pagamento Eletrônico</source>
        <translation>Detalles Pago Electrónico</translation>
    </message>
    <message>
        <source>Código Barra</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <source>Linha Digitável</source>
        <translation>Línea Digitable</translation>
    </message>
    <message>
        <source>Nome de Campo Inválido!</source>
        <translation>¡Nombre de Campo Inválido!</translation>
    </message>
</context>
<context>
    <name>TF_Copia_Config_Boleto</name>
    <message>
        <source>Banco Origem</source>
        <translation>Banco Origen</translation>
    </message>
    <message>
        <source>Tipo CodBar</source>
        <translation>Tipo CodBar</translation>
    </message>
    <message>
        <source>Banco Destino</source>
        <translation>Banco Destino</translation>
    </message>
    <message>
        <source>Copiar Configuração do Boleto de um Banco para Outro</source>
        <translation>Copiar Configuración del Boleto de un Banco a Otro</translation>
    </message>
    <message>
        <source>Banco Destino informado (</source>
        <translation>Banco Destino informado (</translation>
    </message>
    <message>
        <source>) não encontrado !</source>
        <translation>) no encontrado !</translation>
    </message>
    <message>
        <source>Informe um Banco válido!</source>
        <translation>¡Informe un Banco válido!</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>Problemas ao Copiar Tipo. Processo Cancelado!<byte value="xd"/><byte value="xd"/></source>
        <translation>Problemas al Copiar Tipo. ¡Proceso Cancelado!<byte value="xd"/><byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>TF_Detalhe_Banco_Cheque</name>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Coluna</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>Qtd. Caracteres</source>
        <translation>Cant. Caracteres</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Detalhes do Valor...</source>
        <translation>Detalles del Valor...</translation>
    </message>
    <message>
        <source>Detalhes do Extenso 1...</source>
        <translation>Detalles del Monto en Letras 1...</translation>
    </message>
    <message>
        <source>Detalhes do Extenso 2...</source>
        <translation>Detalles del Monto en Letras 2...</translation>
    </message>
    <message>
        <source>Detalhes do Nominal...</source>
        <translation>Detalles del Beneficiario...</translation>
    </message>
    <message>
        <source>Detalhes da Cidade e Data...</source>
        <translation>Detalles de la Ciudad y Fecha...</translation>
    </message>
    <message>
        <source>Detalhes do Ano...</source>
        <translation>Detalles del Año...</translation>
    </message>
    <message>
        <source>Detalhes Vencimento</source>
        <translation>Detalles Vencimiento</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Solicitacao_Cheque</name>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Mora</source>
        <translation>Mora</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Valor Atualizado</source>
        <translation>Valor Actualizado</translation>
    </message>
    <message>
        <source>Solicitação de Cheque</source>
        <translation>Solicitud de Cheque</translation>
    </message>
</context>
<context>
    <name>TF_TipoCodBar</name>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Agrega</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Borra</translation>
    </message>
    <message>
        <source>Tipo de CodBar</source>
        <translation>Tipo de CodBar</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Descrição Campo</source>
        <translation>Descripción Campo</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Posição</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Nome de Campo Inválido!</source>
        <translation>¡Nombre de Campo Inválido!</translation>
    </message>
</context>
</TS>
