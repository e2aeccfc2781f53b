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
        <source>O Saldo é &quot;Zero&quot;, já foi feita a Devolução Financeira!</source>
        <translation>The balance is &quot;Zero&quot;, the Financial Return has already been made!</translation>
    </message>
    <message>
        <source>O usuário &apos;</source>
        <translation>The user &apos;</translation>
    </message>
    <message>
        <source>&apos; não tem permissão para excluir o título selecionado!</source>
        <translation>&apos; is not allowed to delete the selected title!</translation>
    </message>
    <message>
        <source>O título não pode ser alterado, pois já existe instrução enviada ao Banco!</source>
        <translation>The title cannot be changed: an instruction was already sent to the Bank!</translation>
    </message>
    <message>
        <source>Título Pagar (Ressarcimento) </source>
        <translation>Payable Title (Reimbursement) </translation>
    </message>
    <message>
        <source>A&amp;diciona</source>
        <translation>A&amp;dd</translation>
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
        <source>Local</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Data Baixa</source>
        <translation>Settlement Date</translation>
    </message>
    <message>
        <source>Exclusão não permitida. O Título selecionado já foi baixado!</source>
        <translation>Deletion not allowed. The selected title has already been settled!</translation>
    </message>
    <message>
        <source>O Saldo de GNRE é &quot;Zero&quot;, já foi feita a Devolução Financeira para GNRE!</source>
        <translation>The GNRE balance is &quot;Zero&quot;, the Financial Return for GNRE has already been made!</translation>
    </message>
    <message>
        <source>O Cliente selecionado não é um Fornecedor!!</source>
        <translation>The selected Customer is not a Supplier!!</translation>
    </message>
    <message>
        <source>Espécie de Título não permitida para o usuário! Por favor, verifique!</source>
        <translation>Title kind not allowed for the user! Please check!</translation>
    </message>
    <message>
        <source>&apos; não tem permissão para alterar o título selecionado!</source>
        <translation>&apos; is not allowed to change the selected title!</translation>
    </message>
</context>
<context>
    <name>TF_BoletimDevolucaoFinanceiraDetalheInstrucao</name>
    <message>
        <source>Instrução Financeira</source>
        <translation>Financial Instruction</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirm</translation>
    </message>
    <message>
        <source>Confirmar Instrução Título</source>
        <translation>Confirm Title Instruction</translation>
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
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Valor Financeiro</source>
        <translation>Financial Value</translation>
    </message>
    <message>
        <source>Saldo Devolução</source>
        <translation>Return Balance</translation>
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
        <source>Instrução</source>
        <translation>Instruction</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>Pedido/Nota</source>
        <translation>Order/Invoice</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Data Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Valor Aberto</source>
        <translation>Open Value</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complement</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>A instrução de cobrança informada não é válida.</source>
        <translation>The collection instruction entered is not valid.</translation>
    </message>
    <message>
        <source>Operação não permitida! Usuário: </source>
        <translation>Operation not allowed! User: </translation>
    </message>
    <message>
        <source>, não tem permissão na instrução de cobrança: </source>
        <translation>, has no right to the collection instruction: </translation>
    </message>
    <message>
        <source>.  Por favor, verifique!</source>
        <translation>.  Please check!</translation>
    </message>
    <message>
        <source>Operação não permitida! Instrução selecionada não está configurada para gerar estorno da comissão.</source>
        <translation>Operation not allowed! The selected instruction is not set up to reverse the commission.</translation>
    </message>
    <message>
        <source>Operação não permitida! Instrução selecionada está configurada para gerar estorno da comissão. Por favor, informe uma instrução que não gere estorno da comissão!</source>
        <translation>Operation not allowed! The selected instruction is set up to reverse the commission. Please enter an instruction that does not reverse the commission!</translation>
    </message>
    <message>
        <source>Instrução cobrança inválida !</source>
        <translation>Invalid collection instruction!</translation>
    </message>
    <message>
        <source>.  Por favor, verifique</source>
        <translation>.  Please check</translation>
    </message>
    <message>
        <source>A Data da Instrução deverá ser maior ou igual a Data de Entrada da Nota (</source>
        <translation>The Instruction Date must be on or after the Invoice Entry Date (</translation>
    </message>
    <message>
        <source>). Por favor, verifique! </source>
        <translation>). Please check! </translation>
    </message>
    <message>
        <source>A Data da Instrução deverá ser menor que a data atual. Por favor, verifique! </source>
        <translation>The Instruction Date must not be after today. Please check! </translation>
    </message>
    <message>
        <source>Operação confirmada !</source>
        <translation>Operation confirmed!</translation>
    </message>
    <message>
        <source>Instrução Devolução</source>
        <translation>Return Instruction</translation>
    </message>
    <message>
        <source>Instrução Devolução GNRE</source>
        <translation>GNRE Return Instruction</translation>
    </message>
    <message>
        <source>O saldo do boletim passou a %1 enquanto estas instruções eram compostas: outra estação confirmou uma devolução. Nada foi gravado. Feche esta janela e abra-a novamente para compor a devolução sobre o saldo atual.</source>
        <translation>The bulletin&apos;s balance became %1 while these instructions were being composed: another workstation confirmed a return. Nothing was saved. Close this window and open it again to compose the return on the current balance.</translation>
    </message>
</context>
<context>
    <name>TF_BoletimDevolucaoFinanceiraInstrucaoDetalhe</name>
    <message>
        <source>Instrução Financeira Detalhe</source>
        <translation>Financial Instruction Detail</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Valor Abatimento</source>
        <translation>Abatement Value</translation>
    </message>
    <message>
        <source>Data Cotação</source>
        <translation>Quotation Date</translation>
    </message>
    <message>
        <source>Valor Cotação</source>
        <translation>Quotation Value</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remark</translation>
    </message>
</context>
</TS>
