<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TF_Banco</name>
    <message>
        <source>Banco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_Banco_Detalhe</name>
    <message>
        <source>Código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banco Correspondente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pagamento Eletrônico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remessa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retorno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leiaute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISPB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versão do Leiaute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Densidade de Gravação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número Inicial da Remessa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cheque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;R$ 1.234,78</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pague por este cheque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(&amp;Hum mil, Duzentos e trinta e quatro reais e Setenta e </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Oito Centavos)**************************</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominal a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No&amp;me da Empresa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;idade, Dia de Mês </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vencimento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>____________________</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assinatura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantidade Linhas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digito Impressora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantidade Cheques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipos de Códigos de Barra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código de Barra Padrão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extrato Bancário</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Produtos Financeiros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detalhes do Banco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descrição Extrato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histórico Crédito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histórico Débito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deseja excluir o registro ?</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coluna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qtd. Caracteres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detalhes do Valor...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detalhes do Extenso 1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detalhes do Extenso 2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detalhes do Nominal...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detalhes da Cidade e Data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detalhes do Ano...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detalhes Vencimento</source>
        <translation type="unfinished"></translation>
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
