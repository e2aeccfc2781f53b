<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>Febraban</name>
    <message>
        <source>Atenção! Quantidade de dígitos do Código de Barra Incorreta!</source>
        <translation>Attention! Wrong number of digits in the Barcode!</translation>
    </message>
    <message>
        <source>Atenção! Dígito Verificador não confere!</source>
        <translation>Attention! The Check Digit does not match!</translation>
    </message>
</context>
<context>
    <name>TF_Banco</name>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Home Page</translation>
    </message>
</context>
<context>
    <name>TF_Banco_Detalhe</name>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Home Page</translation>
    </message>
    <message>
        <source>Banco Correspondente</source>
        <translation>Correspondent Bank</translation>
    </message>
    <message>
        <source>Pagamento Eletrônico</source>
        <translation>Electronic Payment</translation>
    </message>
    <message>
        <source>Remessa</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>Retorno</source>
        <translation>Bank Answer</translation>
    </message>
    <message>
        <source>Leiaute</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>ISPB</source>
        <translation>ISPB</translation>
    </message>
    <message>
        <source>Versão do Leiaute</source>
        <translation>Layout Version</translation>
    </message>
    <message>
        <source>Densidade de Gravação</source>
        <translation>Recording Density</translation>
    </message>
    <message>
        <source>Número Inicial da Remessa</source>
        <translation>Starting Batch Number</translation>
    </message>
    <message>
        <source>Cheque</source>
        <translation>Cheque</translation>
    </message>
    <message>
        <source>&amp;R$ 1.234,78</source>
        <translation>&amp;R$ 1,234.78</translation>
    </message>
    <message>
        <source>Pague por este cheque</source>
        <translation>Pay against this cheque</translation>
    </message>
    <message>
        <source>(&amp;Hum mil, Duzentos e trinta e quatro reais e Setenta e </source>
        <translation>(&amp;One Thousand, Two Hundred Thirty-Four Reais and Seventy </translation>
    </message>
    <message>
        <source>&amp;Oito Centavos)**************************</source>
        <translation>&amp;Eight Centavos)**************************</translation>
    </message>
    <message>
        <source>Nominal a</source>
        <translation>To the order of</translation>
    </message>
    <message>
        <source>No&amp;me da Empresa</source>
        <translation>Company &amp;Name</translation>
    </message>
    <message>
        <source>C&amp;idade, Dia de Mês </source>
        <translation>C&amp;ity, Day of Month </translation>
    </message>
    <message>
        <source>&amp;Ano</source>
        <translation>&amp;Year</translation>
    </message>
    <message>
        <source>&amp;Vencimento</source>
        <translation>&amp;Due Date</translation>
    </message>
    <message>
        <source>____________________</source>
        <translation>____________________</translation>
    </message>
    <message>
        <source>Assinatura</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Quantidade Linhas</source>
        <translation>Number of Lines</translation>
    </message>
    <message>
        <source>Largura</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Digito Impressora</source>
        <translation>Printer Digit</translation>
    </message>
    <message>
        <source>Quantidade Cheques</source>
        <translation>Number of Cheques</translation>
    </message>
    <message>
        <source>Tipos de Códigos de Barra</source>
        <translation>Barcode Types</translation>
    </message>
    <message>
        <source>Código de Barra Padrão</source>
        <translation>Default Barcode</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>&amp;Copia</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Extrato Bancário</source>
        <translation>Bank Statement</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Produtos Financeiros</source>
        <translation>Financial Products</translation>
    </message>
    <message>
        <source>Detalhes do Banco</source>
        <translation>Bank Details</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Descrição Extrato</source>
        <translation>Statement Description</translation>
    </message>
    <message>
        <source>Histórico Crédito</source>
        <translation>Credit Entry Code</translation>
    </message>
    <message>
        <source>Histórico Débito</source>
        <translation>Debit Entry Code</translation>
    </message>
    <message>
        <source>Deseja excluir o registro ?</source>
        <translation>Do you want to delete the record?</translation>
    </message>
    <message>
        <source>Campo descrição precisa ser preenchido.</source>
        <translation>The description field must be filled in.</translation>
    </message>
    <message>
        <source>Não foi encontrado nenhum &quot;Tipo de CodBar&quot; para ser excluído!</source>
        <translation>No &quot;Barcode Type&quot; was found to be deleted!</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>Existem registros de campos para esse tipo de CodBar.<byte value="xd"/>Deseja excluir eles para poder continuar?</source>
        <translation>There are field records for this barcode type.<byte value="xd"/>Do you want to delete them to continue?</translation>
    </message>
    <message>
        <source>.:: Confirmação ::.</source>
        <translation>.:: Confirmation ::.</translation>
    </message>
    <message>
        <source>Não foi encontrado nenhum &quot;Tipo de CodBar&quot; para ser copiado!</source>
        <translation>No &quot;Barcode Type&quot; was found to be copied!</translation>
    </message>
    <message>
        <source>Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco.</source>
        <translation>Operation not allowed! There is already a Default Barcode Type for this Bank.</translation>
    </message>
    <message>
        <source>.:: Informação ::.</source>
        <translation>.:: Information ::.</translation>
    </message>
</context>
<context>
    <name>TF_Banco_Detalhe_Extrato_Bancario</name>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Histórico Bancário Crédito</source>
        <translation>Credit Entry Code</translation>
    </message>
    <message>
        <source>Histórico Bancário Débito</source>
        <translation>Debit Entry Code</translation>
    </message>
    <message>
        <source>Atualiza Extrato</source>
        <translation>Updates Statement</translation>
    </message>
    <message>
        <source>Forma Busca</source>
        <translation>Search Mode</translation>
    </message>
    <message>
        <source>Banco Extrato Bancário</source>
        <translation>Bank Statement Text</translation>
    </message>
    <message>
        <source>Texto Exato</source>
        <translation>Exact Text</translation>
    </message>
    <message>
        <source>Texto Iniciado Por</source>
        <translation>Text Starting With</translation>
    </message>
    <message>
        <source>Histórico Bancário Inexistente.</source>
        <translation>Bank Entry Code Not Found.</translation>
    </message>
    <message>
        <source>Histórico Bancário não é do tipo &apos;Crédito&apos;.</source>
        <translation>The Bank Entry Code is not of the &apos;Credit&apos; kind.</translation>
    </message>
    <message>
        <source>Histórico Bancário não é do tipo &apos;Débito&apos;.</source>
        <translation>The Bank Entry Code is not of the &apos;Debit&apos; kind.</translation>
    </message>
</context>
<context>
    <name>TF_Config_Boleto</name>
    <message>
        <source>Ordem</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Posição</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Length</translation>
    </message>
    <message>
        <source> Tipo </source>
        <translation> Type </translation>
    </message>
    <message>
        <source>Detalhes Pagamento Eletrônico</source>
        <translation>Electronic Payment Details</translation>
    </message>
    <message>
        <source>Código Barra</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Linha Digitável</source>
        <translation>Typeable Line</translation>
    </message>
    <message>
        <source>Nome de Campo Inválido!</source>
        <translation>Invalid Field Name!</translation>
    </message>
</context>
<context>
    <name>TF_Copia_Config_Boleto</name>
    <message>
        <source>Banco Origem</source>
        <translation>Source Bank</translation>
    </message>
    <message>
        <source>Tipo CodBar</source>
        <translation>Barcode Type</translation>
    </message>
    <message>
        <source>Banco Destino</source>
        <translation>Target Bank</translation>
    </message>
    <message>
        <source>Copiar Configuração do Boleto de um Banco para Outro</source>
        <translation>Copy Bank Slip Configuration from One Bank to Another</translation>
    </message>
    <message>
        <source>Banco Destino informado (</source>
        <translation>Target Bank given (</translation>
    </message>
    <message>
        <source>) não encontrado !</source>
        <translation>) not found !</translation>
    </message>
    <message>
        <source>Informe um Banco válido!</source>
        <translation>Enter a valid Bank!</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>Problemas ao Copiar Tipo. Processo Cancelado!<byte value="xd"/><byte value="xd"/></source>
        <translation>Problems Copying Type. Process Cancelled!<byte value="xd"/><byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>TF_Detalhe_Banco_Cheque</name>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Coluna</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>Qtd. Caracteres</source>
        <translation>No. of Characters</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Detalhes do Valor...</source>
        <translation>Amount Details...</translation>
    </message>
    <message>
        <source>Detalhes do Extenso 1...</source>
        <translation>Amount in Words 1 Details...</translation>
    </message>
    <message>
        <source>Detalhes do Extenso 2...</source>
        <translation>Amount in Words 2 Details...</translation>
    </message>
    <message>
        <source>Detalhes do Nominal...</source>
        <translation>Payee Details...</translation>
    </message>
    <message>
        <source>Detalhes da Cidade e Data...</source>
        <translation>City and Date Details...</translation>
    </message>
    <message>
        <source>Detalhes do Ano...</source>
        <translation>Year Details...</translation>
    </message>
    <message>
        <source>Detalhes Vencimento</source>
        <translation>Due Date Details</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Solicitacao_Cheque</name>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Mora</source>
        <translation>Late Interest</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Valor Atualizado</source>
        <translation>Updated Amount</translation>
    </message>
    <message>
        <source>Solicitação de Cheque</source>
        <translation>Cheque Request</translation>
    </message>
</context>
<context>
    <name>TF_TipoCodBar</name>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Tipo de CodBar</source>
        <translation>Barcode Type</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Descrição Campo</source>
        <translation>Field Description</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Posição</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Nome de Campo Inválido!</source>
        <translation>Invalid Field Name!</translation>
    </message>
</context>
</TS>
