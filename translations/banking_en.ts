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
</TS>
