<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>AbaCancelamentoBaixa</name>
    <message>
        <source>Cancelamento</source>
        <translation>Cancelación</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Liquidação</source>
        <translation>Liquidación</translation>
    </message>
    <message>
        <source>Valor Pago</source>
        <translation>Valor Pagado</translation>
    </message>
    <message>
        <source>Usuário Liquidação</source>
        <translation>Usuario Liquidación</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
</context>
<context>
    <name>AbaCancelamentoPagFor</name>
    <message>
        <source>Cancelamento</source>
        <translation>Cancelación</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Remessa</source>
        <translation>Remesa</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Geração</source>
        <translation>Generación</translation>
    </message>
    <message>
        <source>Mod.</source>
        <translation>Mod.</translation>
    </message>
    <message>
        <source>Modalidade</source>
        <translation>Modalidad</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Retorno</source>
        <translation>Retorno</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
</context>
<context>
    <name>AbaConversao</name>
    <message>
        <source>Títulos de Origem</source>
        <translation>Títulos de Origen</translation>
    </message>
    <message>
        <source>Títulos de Destino</source>
        <translation>Títulos de Destino</translation>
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
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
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
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Liquidação</source>
        <translation>Liquidación</translation>
    </message>
</context>
<context>
    <name>AbaHistoricoPagamento</name>
    <message>
        <source>Resumo</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Valor Original</source>
        <translation>Valor Original</translation>
    </message>
    <message>
        <source>Valor Atualizado</source>
        <translation>Valor Actualizado</translation>
    </message>
    <message>
        <source>Liquidado</source>
        <translation>Liquidado</translation>
    </message>
    <message>
        <source>Em Aberto</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Cotação</source>
        <translation>Cotización</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Liquidação</source>
        <translation>Liquidación</translation>
    </message>
    <message>
        <source>Estorno</source>
        <translation>Reversión</translation>
    </message>
    <message>
        <source>Im&amp;prime</source>
        <translation>Im&amp;prime</translation>
    </message>
    <message>
        <source>Conc.</source>
        <translation>Conc.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Bruto</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>Acréscimos</source>
        <translation>Recargos</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Descuentos</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Fecha Creación</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Imprime</translation>
    </message>
    <message>
        <source>Não há Dados para Imprimir! </source>
        <translation>¡No hay Datos para Imprimir! </translation>
    </message>
    <message>
        <source>Título: </source>
        <translation>Título: </translation>
    </message>
</context>
<context>
    <name>AbaNotaEntrada</name>
    <message>
        <source>Notas de Entrada</source>
        <translation>Notas de Entrada</translation>
    </message>
    <message>
        <source> &amp;Anexos</source>
        <translation> &amp;Anexos</translation>
    </message>
    <message>
        <source>Adiantamento</source>
        <translation>Anticipo</translation>
    </message>
    <message>
        <source>Compensado</source>
        <translation>Compensado</translation>
    </message>
    <message>
        <source>Ressarcido</source>
        <translation>Reembolsado</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Títulos Compensados</source>
        <translation>Títulos Compensados</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Pago</source>
        <translation>Pagado</translation>
    </message>
    <message>
        <source>Ordens de Compra</source>
        <translation>Órdenes de Compra</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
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
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
</context>
<context>
    <name>AbaTitulosAdiantamento</name>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Total Pago</source>
        <translation>Total Pagado</translation>
    </message>
</context>
<context>
    <name>RegistroTituloPagar</name>
    <message>
        <source>Fornecedor inexistente ou inativo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A matrícula informada não pertence a mesma empresa do título!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data vencimento maior que </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> dias!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATENÇÃO: Este fornecedor está inativo !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>É necessário informar o contrato !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este contrato não pertence a este fornecedor !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empresa não permitida para este usuário! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local de Cobrança não permitido para este usuário! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, verifique!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Espécie de título não permitida para o usuário! Por favor, verifique!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data de Emissão não permitida!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Informe uma data entre </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> e </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de aprovação!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e Conversão por suas respectivas Telas!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atenção! Não é permitido excluir um título já aprovado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atenção! Não é permitido excluir um título já vistado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atenção! Não é permitido excluir um título reprovado!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RelatorioHistoricoPagamento</name>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Bruto</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>Acréscimos</source>
        <translation>Recargos</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Descuentos</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Histórico de Pagamento</source>
        <translation>Historial de Pago</translation>
    </message>
</context>
<context>
    <name>RelatorioTitulosPagar</name>
    <message>
        <source>Emp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chave</source>
        <translation type="unfinished">Clave</translation>
    </message>
    <message>
        <source>Esp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número</source>
        <translation type="unfinished">Número</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation type="unfinished">Emisión</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation type="unfinished">Vencimiento</translation>
    </message>
    <message>
        <source>Vr. Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vr. Aberto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vr. Atualizado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vr.Pago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listagem de Títulos a Pagar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abertos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liquidados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vencidos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PagFor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished">Total</translation>
    </message>
    <message>
        <source>Usuário: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar</name>
    <message>
        <source>E&amp;mpresa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pesquisa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Campo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Operador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;nteúdo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pesquisa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pesquisa (F9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Situação</source>
        <translation type="unfinished">Situación</translation>
    </message>
    <message>
        <source>Abertos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liquidados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vencidos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PagFor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Título a Pagar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recibo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprime o recibo de pagamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solicitação de C&amp;heque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chave</source>
        <translation type="unfinished">Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation type="unfinished">Especie</translation>
    </message>
    <message>
        <source>Número</source>
        <translation type="unfinished">Número</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation type="unfinished">Vencimiento</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation type="unfinished">Moneda</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation type="unfinished">Valor</translation>
    </message>
    <message>
        <source>Valor Atualizado</source>
        <translation type="unfinished">Valor Actualizado</translation>
    </message>
    <message>
        <source>Valor Pago</source>
        <translation type="unfinished">Valor Pagado</translation>
    </message>
    <message>
        <source>Nº Título Banco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vencto Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liquidação</source>
        <translation type="unfinished">Liquidación</translation>
    </message>
    <message>
        <source>Tipo Baixa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modalidade Pagamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banco Pagamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agência Pagamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conta Corrente Pagamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documento Pagamento</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe</name>
    <message>
        <source>Chave</source>
        <translation type="unfinished">Clave</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation type="unfinished">Especie</translation>
    </message>
    <message>
        <source>Número</source>
        <translation type="unfinished">Número</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documento</source>
        <translation type="unfinished">Documento</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nota Entrada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cotação Dia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation type="unfinished">Emisión</translation>
    </message>
    <message>
        <source>Vencimento Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation type="unfinished">Vencimiento</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation type="unfinished">Valor</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation type="unfinished">Moneda</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Até</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desconto Diário</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Até Vencimento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mora Diária</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valor Juros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Despesas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abatimento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taxa de Boleto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Título Banco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banco Portador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valor Atualizado</source>
        <translation type="unfinished">Valor Actualizado</translation>
    </message>
    <message>
        <source>Fechamento Câmbio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished">Fecha</translation>
    </message>
    <message>
        <source>Usuários</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Criação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aprovação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redirecionamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observação Pagamento Eletrônico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribuição Financeira</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banco</source>
        <translation type="unfinished">Banco</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation type="unfinished">Agencia</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation type="unfinished">Cuenta</translation>
    </message>
    <message>
        <source>Modalidade Pagamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histórico Pagamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocorrências</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anexos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histórico Cancelamento PagFor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Títulos de Adiantamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hist. Cancelamento Baixa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notas de Entradas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contratos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adiantamento</source>
        <translation type="unfinished">Anticipo</translation>
    </message>
    <message>
        <source>Outras Despesas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previsões</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acadêmico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folha Pagamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Título Pagar Detalhe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G&amp;erar Parcelas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compensação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movimento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATENÇÃO: Já foi efetuado um pedido de cheque para este título !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As notas relacionadas ao título serão excluidas!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirma a exclusão?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empresa não permitida!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Espécie de título não permitida para o usuário! Por favor, verifique!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não é possível realizar esta operação com um fornecedor bloqueado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fornecedor bloqueado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moeda Inválida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este contrato não pertence a este fornecedor !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atenção! Informe a data de vencimento! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorecido inválido, ou não ativo no Sistema!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informe o Fornecedor!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
