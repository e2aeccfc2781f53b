<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>AbaAnexos</name>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>Adiciona Anexo</source>
        <translation>Add attachment</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>Modifica Anexo</source>
        <translation>Modify attachment</translation>
    </message>
    <message>
        <source>E&amp;xclui   </source>
        <translation>De&amp;lete   </translation>
    </message>
    <message>
        <source>Exclui Anexo</source>
        <translation>Delete attachment</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>AbaCancelamentoBaixa</name>
    <message>
        <source>Cancelamento</source>
        <translation>Cancellation</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Liquidação</source>
        <translation>Settlement</translation>
    </message>
    <message>
        <source>Valor Pago</source>
        <translation>Amount Paid</translation>
    </message>
    <message>
        <source>Usuário Liquidação</source>
        <translation>Settled By</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
</context>
<context>
    <name>AbaCancelamentoPagFor</name>
    <message>
        <source>Cancelamento</source>
        <translation>Cancellation</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Remessa</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Geração</source>
        <translation>Generated</translation>
    </message>
    <message>
        <source>Mod.</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Modalidade</source>
        <translation>Payment Type</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Retorno</source>
        <translation>Bank Answer</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
</context>
<context>
    <name>AbaConversao</name>
    <message>
        <source>Títulos de Origem</source>
        <translation>Origin Titles</translation>
    </message>
    <message>
        <source>Títulos de Destino</source>
        <translation>Destination Titles</translation>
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
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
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
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Liquidação</source>
        <translation>Settlement</translation>
    </message>
</context>
<context>
    <name>AbaDistribuicao</name>
    <message>
        <source>A&amp;diciona</source>
        <translation>A&amp;dd</translation>
    </message>
    <message>
        <source>M&amp;odifica</source>
        <translation>M&amp;odify</translation>
    </message>
    <message>
        <source>E&amp;xclui</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>Valor Título</source>
        <translation>Title Amount</translation>
    </message>
    <message>
        <source>Distribuído</source>
        <translation>Distributed</translation>
    </message>
    <message>
        <source>A Distribuir</source>
        <translation>To Distribute</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Pesquisa tabelas de rateio (F3)</source>
        <translation>Search split tables (F3)</translation>
    </message>
    <message>
        <source>Aplicar Tabela</source>
        <translation>Apply Table</translation>
    </message>
    <message>
        <source>Inclui a distribuição financeira com base na tabela</source>
        <translation>Adds the financial distribution based on the table</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Budget Item</translation>
    </message>
    <message>
        <source>adicionar</source>
        <translation>add</translation>
    </message>
    <message>
        <source>alterar</source>
        <translation>change</translation>
    </message>
    <message>
        <source>excluir</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>Usuário não possui permissão para %1 a Distribuição Financeira !</source>
        <translation>User is not allowed to %1 the Financial Distribution!</translation>
    </message>
    <message>
        <source>Usuário não possui permissão para %1 a Distribuição Financeira de Títulos Aprovados ou Vistados !</source>
        <translation>User is not allowed to %1 the Financial Distribution of Approved or Endorsed Titles!</translation>
    </message>
    <message>
        <source>Atenção! Faltam %1 a serem distribuídos na apuração dos custos!!!</source>
        <translation>Attention! %1 is still to be distributed in the cost calculation!!!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um código de tabela de rateio válido!</source>
        <translation>&quot;%1&quot; is not a valid split table code!</translation>
    </message>
    <message>
        <source>Deseja incluir a Distribuição Financeira com base na Tabela %1?</source>
        <translation>Add the Financial Distribution based on Table %1?</translation>
    </message>
</context>
<context>
    <name>AbaHistoricoPagamento</name>
    <message>
        <source>Resumo</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Valor Original</source>
        <translation>Original Amount</translation>
    </message>
    <message>
        <source>Valor Atualizado</source>
        <translation>Updated Amount</translation>
    </message>
    <message>
        <source>Liquidado</source>
        <translation>Settled</translation>
    </message>
    <message>
        <source>Em Aberto</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Cotação</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Liquidação</source>
        <translation>Settlement</translation>
    </message>
    <message>
        <source>Estorno</source>
        <translation>Reversal</translation>
    </message>
    <message>
        <source>Im&amp;prime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Conc.</source>
        <translation>Rec.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Bruto</source>
        <translation>Gross</translation>
    </message>
    <message>
        <source>Acréscimos</source>
        <translation>Additions</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Discounts</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Created On</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Não há Dados para Imprimir! </source>
        <translation>There is no Data to Print! </translation>
    </message>
    <message>
        <source>Título: </source>
        <translation>Title: </translation>
    </message>
</context>
<context>
    <name>AbaModalidade</name>
    <message>
        <source>Ad&amp;iciona</source>
        <translation>A&amp;dd</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>Excl&amp;ui</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Modalidade</source>
        <translation>Payment Method</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Banco Fornecedor</source>
        <translation>Supplier Bank</translation>
    </message>
    <message>
        <source>Agencia Fornecedor</source>
        <translation>Supplier Branch</translation>
    </message>
    <message>
        <source>Dígito</source>
        <translation>Check Digit</translation>
    </message>
    <message>
        <source>CC Fornecedor</source>
        <translation>Supplier Account</translation>
    </message>
    <message>
        <source>CNPJ do Favorecido inválido !</source>
        <translation>Invalid payee CNPJ!</translation>
    </message>
    <message>
        <source>CPF do Favorecido inválido !</source>
        <translation>Invalid payee CPF!</translation>
    </message>
    <message>
        <source>O tipo de chave está marcado, necessário informar a chave pix.</source>
        <translation>The key type is selected; the PIX key must be entered.</translation>
    </message>
    <message>
        <source>O padrão do Tipo Chave E-mail está incorreto<byte value="xd"/>
Favor verificar.</source>
        <translation>The format of the e-mail key type is wrong<byte value="xd"/>
Please check.</translation>
    </message>
    <message>
        <source>Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!<byte value="xd"/>
Favor verificar.</source>
        <translation>A CPF/CNPJ key must have 11 or 14 characters!<byte value="xd"/>
Please check.</translation>
    </message>
    <message>
        <source>Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 45.<byte value="xd"/>
Favor Verificar!</source>
        <translation>The fields Key Type, PIX Key, Account Type and Service Type are required for payment method 45.<byte value="xd"/>
Please check!</translation>
    </message>
    <message>
        <source>Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade 45.<byte value="xd"/>
Favor Verificar!</source>
        <translation>The fields Key Type, PIX Key and Service Type are required for payment method 45.<byte value="xd"/>
Please check!</translation>
    </message>
    <message>
        <source>Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 47.<byte value="xd"/>
Favor Verificar!</source>
        <translation>The fields PIX QR code, Account Type and Service Type are required for payment method 47.<byte value="xd"/>
Please check!</translation>
    </message>
    <message>
        <source>Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.<byte value="xd"/>
Favor Verificar!</source>
        <translation>The fields PIX QR code and Service Type are required for payment method 47.<byte value="xd"/>
Please check!</translation>
    </message>
    <message>
        <source>O valor a pagar não pode ser maior que o valor do título!</source>
        <translation>The amount to pay cannot exceed the title&apos;s value!</translation>
    </message>
    <message>
        <source>Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!</source>
        <translation>Attention! The title&apos;s open value differs from the value in the bank slip&apos;s typeable line. Please check!</translation>
    </message>
    <message>
        <source>Atenção! A Conta Corrente informada(%1) possui caracteres especiais. Verifique o cadastro de Entidades!</source>
        <translation>Attention! The account entered (%1) has special characters. Check the entity registry!</translation>
    </message>
    <message>
        <source>É necessário informar o Banco! </source>
        <translation>The bank must be entered! </translation>
    </message>
    <message>
        <source>Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco</source>
        <translation>Attention! This payment method is only allowed between accounts of the same bank</translation>
    </message>
    <message>
        <source>Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes</source>
        <translation>Attention! This payment method is only allowed between accounts of different banks</translation>
    </message>
    <message>
        <source>Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!.</source>
        <translation>Attention! This payment method is only allowed between accounts of bank 409-Unibanco!.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.</source>
        <translation>Attention! The barcode is required. Please check.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório o preenchimento da data vencimento Por favor verique.</source>
        <translation>Attention! The due date is required. Please check.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório o preenchimento da data pagamento Por favor verique.</source>
        <translation>Attention! The payment date is required. Please check.</translation>
    </message>
    <message>
        <source>Valor Carteira</source>
        <translation>Portfolio Amount</translation>
    </message>
</context>
<context>
    <name>AbaNotaEntrada</name>
    <message>
        <source>Notas de Entrada</source>
        <translation>Entry Invoices</translation>
    </message>
    <message>
        <source> &amp;Anexos</source>
        <translation> &amp;Attachments</translation>
    </message>
    <message>
        <source>Adiantamento</source>
        <translation>Advance</translation>
    </message>
    <message>
        <source>Compensado</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Ressarcido</source>
        <translation>Refunded</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Títulos Compensados</source>
        <translation>Offset Titles</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Pago</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>Ordens de Compra</source>
        <translation>Purchase Orders</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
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
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>&amp;Vencimentos</source>
        <translation>Due &amp;Dates</translation>
    </message>
    <message>
        <source>ATENÇÃO! A Nota Fiscal selecionada não possue anexos.</source>
        <translation>ATTENTION! The selected invoice has no attachments.</translation>
    </message>
</context>
<context>
    <name>AbaOcorrencias</name>
    <message>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Occurrence</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complement</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Usuário não possui permissão para excluir a Ocorrência !</source>
        <translation>User is not allowed to delete the Occurrence!</translation>
    </message>
    <message>
        <source>Operação não permitida! Usuário: &quot;%1&quot;, não tem permissão na Ocorrência à pagar.  Por favor, verifique!</source>
        <translation>Operation not allowed! User &quot;%1&quot; has no permission on the payable Occurrence. Please check!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (%1). Por favor, efetue a exclusão pela tela de Ocorrência de Logística.</source>
        <translation>Operation not allowed! The Occurrence belongs to Logistics Occurrence (%1). Please delete it from the Logistics Occurrence window.</translation>
    </message>
    <message>
        <source>Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em dias Fixo. Por favor verifique.</source>
        <translation>Operation not allowed. The Occurrence was generated automatically by the Fixed-Day Due Date Rule. Please check.</translation>
    </message>
    <message>
        <source>Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser excluída.</source>
        <translation>Deletion not allowed! Instructions set to update the title must be deleted in their order of creation: the last one created must be the first one deleted.</translation>
    </message>
</context>
<context>
    <name>AbaTitulosAdiantamento</name>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Total Pago</source>
        <translation>Total Paid</translation>
    </message>
</context>
<context>
    <name>RecibosPagamento</name>
    <message>
        <source>DECLARO, para os devidos fins de direito, ter recebido da firma</source>
        <translation>I DECLARE, for all legal purposes, that I have received from the firm</translation>
    </message>
    <message>
        <source>DECLARO, para os devidos fins de direito, ter recebido da empresa </source>
        <translation>I DECLARE, for all legal purposes, that I have received from the company </translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source>CPF/CNPJ:</source>
        <translation>CPF/CNPJ:</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Filial</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Inscrição Estadual</source>
        <translation>State Registration</translation>
    </message>
    <message>
        <source>Inscr. Est.</source>
        <translation>State Reg.</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>Fone/Fax</source>
        <translation>Phone/Fax</translation>
    </message>
    <message>
        <source>Valor Recebido</source>
        <translation>Amount Received</translation>
    </message>
    <message>
        <source>1ª Via</source>
        <translation>1st Copy</translation>
    </message>
    <message>
        <source>2ª Via</source>
        <translation>2nd Copy</translation>
    </message>
    <message>
        <source>a importância líquida de R$</source>
        <translation>the net amount of R$</translation>
    </message>
    <message>
        <source>Título(s):</source>
        <translation>Title(s):</translation>
    </message>
    <message>
        <source>Data de Emissão:</source>
        <translation>Issue Date:</translation>
    </message>
    <message>
        <source>Emissão(ões):</source>
        <translation>Issue(s):</translation>
    </message>
    <message>
        <source>Vencimento(s):</source>
        <translation>Due Date(s):</translation>
    </message>
    <message>
        <source>Observação:</source>
        <translation>Remarks:</translation>
    </message>
    <message>
        <source>Através das formas de pagamento:</source>
        <translation>By the means of payment:</translation>
    </message>
    <message>
        <source>Através das formas de Pagamento:</source>
        <translation>By the means of Payment:</translation>
    </message>
    <message>
        <source>Assinatura</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>A Importância de :</source>
        <translation>The Amount of :</translation>
    </message>
    <message>
        <source>Referente a:</source>
        <translation>Regarding:</translation>
    </message>
    <message>
        <source>BANCO</source>
        <translation>BANK</translation>
    </message>
    <message>
        <source>AGENCIA</source>
        <translation>BRANCH</translation>
    </message>
    <message>
        <source>C/ CORRENTE</source>
        <translation>ACCOUNT</translation>
    </message>
    <message>
        <source>CNPJ/CPF:</source>
        <translation>CNPJ/CPF:</translation>
    </message>
    <message>
        <source>FONE:</source>
        <translation>PHONE:</translation>
    </message>
    <message>
        <source>Recibo</source>
        <translation>Receipt</translation>
    </message>
</context>
<context>
    <name>RegistroTituloPagar</name>
    <message>
        <source>Fornecedor inexistente ou inativo!</source>
        <translation>Supplier does not exist or is inactive!</translation>
    </message>
    <message>
        <source>A matrícula informada não pertence a mesma empresa do título!</source>
        <translation>The enrollment entered does not belong to the same company as the title!</translation>
    </message>
    <message>
        <source>Data vencimento maior que </source>
        <translation>Due date more than </translation>
    </message>
    <message>
        <source> dias!</source>
        <translation> days after issue!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Este fornecedor está inativo !</source>
        <translation>ATTENTION: This supplier is inactive!</translation>
    </message>
    <message>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Supplier is inactive in the System. Check the Entity Register! </translation>
    </message>
    <message>
        <source>É necessário informar o contrato !</source>
        <translation>The contract must be entered!</translation>
    </message>
    <message>
        <source>Este contrato não pertence a este fornecedor !</source>
        <translation>This contract does not belong to this supplier!</translation>
    </message>
    <message>
        <source>Empresa não permitida para este usuário! </source>
        <translation>Company not allowed for this user! </translation>
    </message>
    <message>
        <source>Local de Cobrança não permitido para este usuário! </source>
        <translation>Collection Location not allowed for this user! </translation>
    </message>
    <message>
        <source>Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, verifique!</source>
        <translation>A Discount was entered for this Title but no Discount Deadline was entered. Please check!</translation>
    </message>
    <message>
        <source>Espécie de título não permitida para o usuário! Por favor, verifique!</source>
        <translation>Title kind not allowed for the user! Please check!</translation>
    </message>
    <message>
        <source>Data de Emissão não permitida!</source>
        <translation>Issue Date not allowed!</translation>
    </message>
    <message>
        <source> Informe uma data entre </source>
        <translation> Enter a date between </translation>
    </message>
    <message>
        <source> e </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de aprovação!</source>
        <translation>Attention! The Payee cannot be changed while the Title is Approved; if necessary, undo the approval!</translation>
    </message>
    <message>
        <source>Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e Conversão por suas respectivas Telas!</source>
        <translation>Attention! Titles originating from Entry Invoices, Contracts, Advances and Conversion may only be deleted in their own Screens!</translation>
    </message>
    <message>
        <source>Atenção! Não é permitido excluir um título já aprovado!</source>
        <translation>Attention! Deleting an already approved title is not allowed!</translation>
    </message>
    <message>
        <source>Atenção! Não é permitido excluir um título já vistado!</source>
        <translation>Attention! Deleting an already reviewed title is not allowed!</translation>
    </message>
    <message>
        <source>Atenção! Não é permitido excluir um título reprovado!</source>
        <translation>Attention! Deleting a rejected title is not allowed!</translation>
    </message>
</context>
<context>
    <name>RelatorioHistoricoPagamento</name>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Bruto</source>
        <translation>Gross</translation>
    </message>
    <message>
        <source>Acréscimos</source>
        <translation>Additions</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Discounts</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Histórico de Pagamento</source>
        <translation>Payment History</translation>
    </message>
</context>
<context>
    <name>RelatorioTitulosPagar</name>
    <message>
        <source>Emp.</source>
        <translation>Co.</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Esp.</source>
        <translation>Kind</translation>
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
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Vr. Original</source>
        <translation>Orig. Amount</translation>
    </message>
    <message>
        <source>Vr. Aberto</source>
        <translation>Open Amount</translation>
    </message>
    <message>
        <source>Vr. Atualizado</source>
        <translation>Upd. Amount</translation>
    </message>
    <message>
        <source>Vr.Pago</source>
        <translation>Amount Paid</translation>
    </message>
    <message>
        <source>Listagem de Títulos a Pagar</source>
        <translation>Payable Titles Report</translation>
    </message>
    <message>
        <source>Abertos</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Liquidados</source>
        <translation>Settled</translation>
    </message>
    <message>
        <source>Vencidos</source>
        <translation>Overdue</translation>
    </message>
    <message>
        <source>PagFor</source>
        <translation>PagFor</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Usuário: </source>
        <translation>User: </translation>
    </message>
</context>
<context>
    <name>TF_GerarParcelasContasPagar</name>
    <message>
        <source>Parcelas</source>
        <translation>Installments</translation>
    </message>
    <message>
        <source>Valor Parcela</source>
        <translation>Installment Value</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Título a pagar %1 não encontrado!</source>
        <translation>Payable title %1 not found!</translation>
    </message>
    <message>
        <source>Gerar Parcelas Contas Pagar</source>
        <translation>Generate Payable Installments</translation>
    </message>
    <message>
        <source>Data Fixa</source>
        <translation>Fixed Date</translation>
    </message>
    <message>
        <source>Dia Fixo</source>
        <translation>Fixed Day</translation>
    </message>
    <message>
        <source>Projeção Dias</source>
        <translation>Days Projection</translation>
    </message>
    <message>
        <source>Manter  Origem</source>
        <translation>Keep  Origin</translation>
    </message>
    <message>
        <source>Previsão</source>
        <translation>Forecast</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Saves and closes the screen</translation>
    </message>
    <message>
        <source>Digite a quantidade de parcelas !</source>
        <translation>Enter the number of installments!</translation>
    </message>
    <message>
        <source>Informe um dia entre 1 e 31 !</source>
        <translation>Enter a day between 1 and 31!</translation>
    </message>
    <message>
        <source>É necessário informar a Empresa Local!  </source>
        <translation>The Local Company must be entered!  </translation>
    </message>
    <message>
        <source>É necessário informar data de Emissão!  </source>
        <translation>The Issue date must be entered!  </translation>
    </message>
    <message>
        <source>Confirma a criação das parcelas?</source>
        <translation>Confirm the creation of the installments?</translation>
    </message>
    <message>
        <source>Parcelas geradas com sucesso !</source>
        <translation>Installments generated successfully!</translation>
    </message>
    <message>
        <source>Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e empresa!</source>
        <translation>Operation not allowed! A payable title with this same number, supplier, species and company already exists!</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar</name>
    <message>
        <source>E&amp;mpresa</source>
        <translation>Co&amp;mpany</translation>
    </message>
    <message>
        <source>Pesquisa</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>&amp;Campo</source>
        <translation>Fi&amp;eld</translation>
    </message>
    <message>
        <source>&amp;Operador</source>
        <translation>&amp;Operator</translation>
    </message>
    <message>
        <source>Co&amp;nteúdo</source>
        <translation>Co&amp;ntent</translation>
    </message>
    <message>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Pesquisa (F9)</source>
        <translation>Search (F9)</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Lo&amp;wer case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Identical</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Abertos</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Liquidados</source>
        <translation>Settled</translation>
    </message>
    <message>
        <source>Vencidos</source>
        <translation>Overdue</translation>
    </message>
    <message>
        <source>PagFor</source>
        <translation>PagFor</translation>
    </message>
    <message>
        <source>Título a Pagar</source>
        <translation>Payable Title</translation>
    </message>
    <message>
        <source>&amp;Recibo</source>
        <translation>&amp;Receipt</translation>
    </message>
    <message>
        <source>Imprime o recibo de pagamento</source>
        <translation>Prints the payment receipt</translation>
    </message>
    <message>
        <source>Solicitação de C&amp;heque</source>
        <translation>C&amp;heque Request</translation>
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
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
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
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Valor Atualizado</source>
        <translation>Updated Amount</translation>
    </message>
    <message>
        <source>Valor Pago</source>
        <translation>Amount Paid</translation>
    </message>
    <message>
        <source>Nº Título Banco</source>
        <translation>Bank Title No.</translation>
    </message>
    <message>
        <source>Vencto Original</source>
        <translation>Orig. Due Date</translation>
    </message>
    <message>
        <source>Liquidação</source>
        <translation>Settlement</translation>
    </message>
    <message>
        <source>Tipo Baixa</source>
        <translation>Settlement Type</translation>
    </message>
    <message>
        <source>Modalidade Pagamento</source>
        <translation>Payment Type</translation>
    </message>
    <message>
        <source>Banco Pagamento</source>
        <translation>Payment Bank</translation>
    </message>
    <message>
        <source>Agência Pagamento</source>
        <translation>Payment Branch</translation>
    </message>
    <message>
        <source>Conta Corrente Pagamento</source>
        <translation>Payment Current Account</translation>
    </message>
    <message>
        <source>Documento Pagamento</source>
        <translation>Payment Document</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário selecionar o(s) Título(s) !</source>
        <translation>ATTENTION: The Title(s) must be selected !</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_DataPagamento</name>
    <message>
        <source>Data Pagamento</source>
        <translation>Payment Date</translation>
    </message>
    <message>
        <source>Informe a data</source>
        <translation>Enter the date</translation>
    </message>
    <message>
        <source>Informe uma data válida !</source>
        <translation>Enter a valid date !</translation>
    </message>
    <message>
        <source>Não existe pagamento para o título </source>
        <translation>There is no payment for the title </translation>
    </message>
    <message>
        <source>Não existe Pagamento nesta data!</source>
        <translation>There is no Payment on this date!</translation>
    </message>
    <message>
        <source>referente ao pagamento total do(s):</source>
        <translation>regarding the full payment of:</translation>
    </message>
    <message>
        <source>referente ao pagamento parcial do(s):</source>
        <translation>regarding the partial payment of:</translation>
    </message>
    <message>
        <source>referente ao pagamento final do(s):</source>
        <translation>regarding the final payment of:</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe</name>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Contrato</source>
        <translation>Contract</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Nota Entrada</source>
        <translation>Entry Invoice</translation>
    </message>
    <message>
        <source>Cotação Dia</source>
        <translation>Day&apos;s Rate</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Vencimento Original</source>
        <translation>Original Due Date</translation>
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
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Até</source>
        <translation>Until</translation>
    </message>
    <message>
        <source>Desconto Diário</source>
        <translation>Daily Discount</translation>
    </message>
    <message>
        <source>Até Vencimento</source>
        <translation>Until Due Date</translation>
    </message>
    <message>
        <source>Multa</source>
        <translation>Penalty</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Mora Diária</source>
        <translation>Daily Late Interest</translation>
    </message>
    <message>
        <source>Valor Juros</source>
        <translation>Interest Amount</translation>
    </message>
    <message>
        <source>Despesas</source>
        <translation>Expenses</translation>
    </message>
    <message>
        <source>Abatimento</source>
        <translation>Abatement</translation>
    </message>
    <message>
        <source>Taxa de Boleto</source>
        <translation>Bank Slip Fee</translation>
    </message>
    <message>
        <source>Nº Título Banco</source>
        <translation>Bank Title No.</translation>
    </message>
    <message>
        <source>Banco Portador</source>
        <translation>Collecting Bank</translation>
    </message>
    <message>
        <source>Valor Atualizado</source>
        <translation>Updated Amount</translation>
    </message>
    <message>
        <source>Fechamento Câmbio</source>
        <translation>Exchange Closing</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Usuários</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Creation</translation>
    </message>
    <message>
        <source>Visto</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>Aprovação</source>
        <translation>Approval</translation>
    </message>
    <message>
        <source>Redirecionamento</source>
        <translation>Redirection</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Observação Pagamento Eletrônico</source>
        <translation>Electronic Payment Remark</translation>
    </message>
    <message>
        <source>Distribuição Financeira</source>
        <translation>Financial Distribution</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Modalidade Pagamento</source>
        <translation>Payment Type</translation>
    </message>
    <message>
        <source>Histórico Pagamento</source>
        <translation>Payment History</translation>
    </message>
    <message>
        <source>Ocorrências</source>
        <translation>Occurrences</translation>
    </message>
    <message>
        <source>Anexos</source>
        <translation>Attachments</translation>
    </message>
    <message>
        <source>Histórico Cancelamento PagFor</source>
        <translation>PagFor Cancellation History</translation>
    </message>
    <message>
        <source>Conversão</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Títulos de Adiantamento</source>
        <translation>Advance Titles</translation>
    </message>
    <message>
        <source>Hist. Cancelamento Baixa</source>
        <translation>Settlement Cancellation Hist.</translation>
    </message>
    <message>
        <source>Notas de Entradas</source>
        <translation>Entry Invoices</translation>
    </message>
    <message>
        <source>Contratos</source>
        <translation>Contracts</translation>
    </message>
    <message>
        <source>Adiantamento</source>
        <translation>Advance</translation>
    </message>
    <message>
        <source>Outras Despesas</source>
        <translation>Other Expenses</translation>
    </message>
    <message>
        <source>Previsões</source>
        <translation>Forecasts</translation>
    </message>
    <message>
        <source>Acadêmico</source>
        <translation>Academic</translation>
    </message>
    <message>
        <source>Folha Pagamento</source>
        <translation>Payroll</translation>
    </message>
    <message>
        <source>Título Pagar Detalhe</source>
        <translation>Payable Title Detail</translation>
    </message>
    <message>
        <source>G&amp;erar Parcelas</source>
        <translation>G&amp;enerate Installments</translation>
    </message>
    <message>
        <source>Compensação</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Movimento</source>
        <translation>Posting</translation>
    </message>
    <message>
        <source>ATENÇÃO: Já foi efetuado um pedido de cheque para este título !</source>
        <translation>ATTENTION: A cheque request has already been made for this title!</translation>
    </message>
    <message>
        <source>As notas relacionadas ao título serão excluidas!</source>
        <translation>The invoices linked to the title will be deleted!</translation>
    </message>
    <message>
        <source>Confirma a exclusão?</source>
        <translation>Confirm the deletion?</translation>
    </message>
    <message>
        <source>Empresa não permitida!</source>
        <translation>Company not allowed!</translation>
    </message>
    <message>
        <source>Espécie de título não permitida para o usuário! Por favor, verifique!</source>
        <translation>Title kind not allowed for the user! Please check!</translation>
    </message>
    <message>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Supplier is inactive in the System. Check the Entity Register! </translation>
    </message>
    <message>
        <source>Não é possível realizar esta operação com um fornecedor bloqueado</source>
        <translation>This operation cannot be performed with a blocked supplier</translation>
    </message>
    <message>
        <source>Fornecedor bloqueado</source>
        <translation>Blocked supplier</translation>
    </message>
    <message>
        <source>Moeda Inválida</source>
        <translation>Invalid Currency</translation>
    </message>
    <message>
        <source>Este contrato não pertence a este fornecedor !</source>
        <translation>This contract does not belong to this supplier!</translation>
    </message>
    <message>
        <source>Atenção! Informe a data de vencimento! </source>
        <translation>Attention! Enter the due date! </translation>
    </message>
    <message>
        <source>ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!</source>
        <translation>ATTENTION: The Discount Deadline cannot be later than the Title Due Date!</translation>
    </message>
    <message>
        <source>Favorecido inválido, ou não ativo no Sistema!</source>
        <translation>Invalid Payee, or not active in the System!</translation>
    </message>
    <message>
        <source>CPF</source>
        <translation>CPF</translation>
    </message>
    <message>
        <source>Informe o Fornecedor!</source>
        <translation>Enter the Supplier!</translation>
    </message>
    <message>
        <source>Numero do Titulo Precisa Ser Preenchido !</source>
        <translation>The title number must be filled in!</translation>
    </message>
    <message>
        <source>Espécie de Título não permitida para o usuário! Por favor, verifique!</source>
        <translation>Title type not allowed for the user! Please check!</translation>
    </message>
    <message>
        <source>O prazo de vencimento deve ser maior que %1 dias!</source>
        <translation>The due term must be longer than %1 days!</translation>
    </message>
    <message>
        <source>O total do rateio custo ( %1 ) não confere com o <byte value="xd"/>
valor do título ( %2 ) !</source>
        <translation>The cost split total ( %1 ) does not match the <byte value="xd"/>
title amount ( %2 )!</translation>
    </message>
    <message>
        <source>Valor deve ser digitado !</source>
        <translation>The amount must be entered!</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Anexos</name>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Escolhe o arquivo (F3)</source>
        <translation>Choose the file (F3)</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Título Pagar Detalhe Anexos</source>
        <translation>Payable Title Attachments</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! O arquivo &quot;%1&quot; tem mais de %2 MB, o tamanho máximo de um anexo. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! The file &quot;%1&quot; is larger than %2 MB, the largest size of an attachment. Please check.</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo &quot;%1&quot;: %2</source>
        <translation>Could not read the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! A file must be attached. Please check.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! The file&apos;s description is required. Please check.</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada</name>
    <message>
        <source>Titulo Pagar Detalhe Anexos Nota Entrada</source>
        <translation>Payable Title Entry Note Attachments</translation>
    </message>
    <message>
        <source>Sair da Tela</source>
        <translation>Leave the Screen</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Custo</name>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Distribuído</source>
        <translation>Distributed</translation>
    </message>
    <message>
        <source>A Distribuir</source>
        <translation>To Distribute</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <source>Pesquisa objetos de custo (F3)</source>
        <translation>Search cost objects (F3)</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Budget Item</translation>
    </message>
    <message>
        <source>Pesquisa empenhos (F3)</source>
        <translation>Search budget items (F3)</translation>
    </message>
    <message>
        <source>Observaçâo</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Histórico Contábil</source>
        <translation>Accounting History</translation>
    </message>
    <message>
        <source>Pesquisa históricos contábeis (F3)</source>
        <translation>Search accounting histories (F3)</translation>
    </message>
    <message>
        <source>Distribuição Financeira</source>
        <translation>Financial Distribution</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!</source>
        <translation>This ledger account may not be registered, may be inactive or not marked as visible to the financial module! Check the Ledger Account register!</translation>
    </message>
    <message>
        <source>Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!</source>
        <translation>This budget item may not be registered or not allowed for the user, may be inactive or not a financial budget item! Check the budget item register!</translation>
    </message>
    <message>
        <source>Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não pertencer a esta conta contábil! Verifique no cadastro de Conta Contábil!</source>
        <translation>This cost object may not be registered or not allowed for the user, may be inactive or not belong to this ledger account! Check the Ledger Account register!</translation>
    </message>
    <message>
        <source>Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não pertencer a este empenho! Verifique no cadastro de empenho!</source>
        <translation>This cost object may not be registered or not allowed for the user, may be inactive or not belong to this budget item! Check the budget item register!</translation>
    </message>
    <message>
        <source>Cadastre um empenho válido!</source>
        <translation>Enter a valid budget item!</translation>
    </message>
    <message>
        <source>Empenho Inexistente ou não permitido para o usuário!</source>
        <translation>Budget item does not exist or is not allowed for the user!</translation>
    </message>
    <message>
        <source>Conta Contábil Inexistente ou não permitida para o usuário!</source>
        <translation>Ledger account does not exist or is not allowed for the user!</translation>
    </message>
    <message>
        <source>Objeto Custo Inexistente ou não permitido para o usuário!</source>
        <translation>Cost object does not exist or is not allowed for the user!</translation>
    </message>
    <message>
        <source>Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, verifique no Plano de Contas Unificado, aba Objeto Custo!</source>
        <translation>Cost object not allowed for the user or not configured for the account; check the Unified Chart of Accounts, Cost Object tab!</translation>
    </message>
    <message>
        <source>Empenho não cadastrado ou não permitido para o objeto de custo!</source>
        <translation>Budget item not registered or not allowed for the cost object!</translation>
    </message>
    <message>
        <source>Conta Contábil não cadastrada ou não permitida para o objeto de custo!</source>
        <translation>Ledger account not registered or not allowed for the cost object!</translation>
    </message>
    <message>
        <source>Objeto Custo não cadastrado ou não permitido para o usuário!</source>
        <translation>Cost object not registered or not allowed for the user!</translation>
    </message>
    <message>
        <source>O empenho deve pertencer a um grupo de empenho do tipo &apos;Despesas&apos; ou &apos;Não Operacionais&apos; !</source>
        <translation>The budget item must belong to a budget group of type &apos;Expenses&apos; or &apos;Non-Operating&apos;!</translation>
    </message>
    <message>
        <source>O prazo de vencimento deve ser maior que %1 dias!</source>
        <translation>The due term must be longer than %1 days!</translation>
    </message>
    <message>
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>Cost object not allowed for this ledger account! Check the split table! </translation>
    </message>
    <message>
        <source>Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Ledger account invalid or not visible in the Financial Module! It must be set up in the Chart of Accounts register! </translation>
    </message>
    <message>
        <source>Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!</source>
        <translation>Operation not allowed! To adjust the Financial Distribution of titles from Entry Notes, adjust the Financial Distribution of the Note!</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Ocorrencia</name>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Occurrence</translation>
    </message>
    <message>
        <source>Pesquisa ocorrências (F3)</source>
        <translation>Search occurrences (F3)</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complement</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Detalhes Ocorrências</source>
        <translation>Occurrence Details</translation>
    </message>
    <message>
        <source>Operação não permitida! Usuário: &quot;%1&quot;, não tem permissão na oocorrencia a pagar: &quot;%2&quot;.  Por favor, verifique!</source>
        <translation>Operation not allowed! User &quot;%1&quot; has no permission on the payable occurrence &quot;%2&quot;. Please check!</translation>
    </message>
    <message>
        <source>Por Favor informe o Complemento!</source>
        <translation>Please enter the Complement!</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Ocorrencia</name>
    <message>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Vencimentos_Notas_Entrada</name>
    <message>
        <source>Vencimentos da Nota de Entrada</source>
        <translation>Due Dates of the Entry Note</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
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
        <source>Número Título</source>
        <translation>Title Number</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Aberto</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Liquidado</source>
        <translation>Settled</translation>
    </message>
</context>
</TS>
