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
    <name>PaginaBanco</name>
    <message>
        <source>Crédito em Conta Corrente</source>
        <translation>Current Account Credit</translation>
    </message>
    <message>
        <source>DOC / TED</source>
        <translation>DOC / TED</translation>
    </message>
    <message>
        <source>Cheque / Ordem de Pagamento</source>
        <translation>Cheque / Payment Order</translation>
    </message>
    <message>
        <source>Liquidação de Títulos</source>
        <translation>Title Settlement</translation>
    </message>
    <message>
        <source>Rastreamento de Titulos (DDA)</source>
        <translation>Title Tracking (DDA)</translation>
    </message>
    <message>
        <source>Contas e Tributos com Código de Barras</source>
        <translation>Bills and Taxes with Barcode</translation>
    </message>
    <message>
        <source>Tributos e Impostos</source>
        <translation>Levies and Taxes</translation>
    </message>
    <message>
        <source>IPVA / Licenciamento / DPVAT</source>
        <translation>IPVA / Licensing / DPVAT</translation>
    </message>
    <message>
        <source>PIX</source>
        <translation>PIX</translation>
    </message>
    <message>
        <source>Código de Barra</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Linha Digitável</source>
        <translation>Typeable Line</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>Chave Aleatória</source>
        <translation>Random Key</translation>
    </message>
    <message>
        <source>Dados Bancários</source>
        <translation>Bank Details</translation>
    </message>
    <message>
        <source>Física</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>Jurídica</source>
        <translation>Legal Entity</translation>
    </message>
    <message>
        <source>Exercício (DDMMAAAA)</source>
        <translation>Period (DDMMYYYY)</translation>
    </message>
    <message>
        <source>Exercício (MMAAAA) / N° Parcela</source>
        <translation>Period (MMYYYY) / Instalment No.</translation>
    </message>
    <message>
        <source>Exercício (MMAAAA)</source>
        <translation>Period (MMYYYY)</translation>
    </message>
    <message>
        <source>Exercício (&quot;DDMMAAAA&quot;)</source>
        <translation>Period (&quot;DDMMYYYY&quot;)</translation>
    </message>
    <message>
        <source>Exercício (&quot;MMAAAA&quot;)</source>
        <translation>Period (&quot;MMYYYY&quot;)</translation>
    </message>
    <message>
        <source>Exercício (AAAAMM)</source>
        <translation>Period (YYYYMM)</translation>
    </message>
    <message>
        <source>Exercício (AAAAMMDD)</source>
        <translation>Period (YYYYMMDD)</translation>
    </message>
    <message>
        <source>Tributos e Impostos SEM código de barras - </source>
        <translation>Taxes and Duties WITHOUT barcode - </translation>
    </message>
    <message>
        <source>Consulta de Tributos a pagar</source>
        <translation>Query of Taxes Payable</translation>
    </message>
    <message>
        <source>Pagamento de Contas, Tributos e Impostos</source>
        <translation>Payment of Bills, Taxes and Duties</translation>
    </message>
    <message>
        <source>Pagamento Benefícios</source>
        <translation>Benefit Payment</translation>
    </message>
    <message>
        <source>Pagamentos Diversos</source>
        <translation>Sundry Payments</translation>
    </message>
    <message>
        <source>Pagamento Fornecedor</source>
        <translation>Supplier Payment</translation>
    </message>
    <message>
        <source>Pagamento Salários</source>
        <translation>Salary Payment</translation>
    </message>
    <message>
        <source>Pagamento Sinistros Segurados</source>
        <translation>Insured Claims Payment</translation>
    </message>
    <message>
        <source>Pagamento Despesas Viajante em Trânsito</source>
        <translation>Travelling Expenses Payment</translation>
    </message>
    <message>
        <source>Pagamento Autorizado</source>
        <translation>Authorised Payment</translation>
    </message>
    <message>
        <source>Pagamento Credenciados</source>
        <translation>Accredited Parties Payment</translation>
    </message>
    <message>
        <source>Pagamento Representantes / Vendedores Autorizados</source>
        <translation>Authorised Agents / Sellers Payment</translation>
    </message>
    <message>
        <source>Pagamento Fornecedores</source>
        <translation>Suppliers Payment</translation>
    </message>
    <message>
        <source>Tributos</source>
        <translation>Taxes</translation>
    </message>
    <message>
        <source>Tipo do Serviço / Tipo do Pagamento</source>
        <translation>Service Type / Payment Type</translation>
    </message>
    <message>
        <source>Crédito em Conta Corrente Real Time</source>
        <translation>Real-Time Checking Account Credit</translation>
    </message>
    <message>
        <source>DOC - Documento de Ordem de Crédito</source>
        <translation>DOC - Credit Order Document</translation>
    </message>
    <message>
        <source>TED CIP</source>
        <translation>TED CIP</translation>
    </message>
    <message>
        <source>TED STR</source>
        <translation>TED STR</translation>
    </message>
    <message>
        <source>Crédito Administrativo</source>
        <translation>Administrative Credit</translation>
    </message>
    <message>
        <source>Crédito em Conta Poupança</source>
        <translation>Savings Account Credit</translation>
    </message>
    <message>
        <source>Emissão de Cheque Salário</source>
        <translation>Salary Cheque Issue</translation>
    </message>
    <message>
        <source>Arrecadação de Tributos Federeais</source>
        <translation>Federal Tax Collection</translation>
    </message>
    <message>
        <source>Liquidação de Títulos em Carteira de Cobrança no HSBC</source>
        <translation>Settlement of Titles in HSBC Collection Portfolio</translation>
    </message>
    <message>
        <source>Liquidação de Títulos em Carteira de Cobrança em outros Bancos</source>
        <translation>Settlement of Titles in Other Banks&apos; Collection Portfolio</translation>
    </message>
    <message>
        <source>Crédito em Conta</source>
        <translation>Account Credit</translation>
    </message>
    <message>
        <source>Pagamento de Aluguel</source>
        <translation>Rent Payment</translation>
    </message>
    <message>
        <source>Pagamento de Duplicatas e Títulos</source>
        <translation>Payment of Bills and Titles</translation>
    </message>
    <message>
        <source>Pagamento de Dividendos</source>
        <translation>Dividend Payment</translation>
    </message>
    <message>
        <source>Pagamento de Mensalidades Escolares</source>
        <translation>School Fees Payment</translation>
    </message>
    <message>
        <source>Pagamento de Salários</source>
        <translation>Salary Payment</translation>
    </message>
    <message>
        <source>Pagamento a Fornecedores</source>
        <translation>Payment to Suppliers</translation>
    </message>
    <message>
        <source>Operações de Câmbio / Fundos</source>
        <translation>Exchange / Fund Operations</translation>
    </message>
    <message>
        <source>Repasse de Arrecadação / Pagamento de Tributos</source>
        <translation>Collection Transfer / Tax Payment</translation>
    </message>
    <message>
        <source>Transferência Internacional em Reais</source>
        <translation>International Transfer in Reais</translation>
    </message>
    <message>
        <source>DOC/TED para Poupança</source>
        <translation>DOC/TED to Savings</translation>
    </message>
    <message>
        <source>DOC/TED para Depósito Judicial</source>
        <translation>DOC/TED to Judicial Deposit</translation>
    </message>
    <message>
        <source>Pensão Alimentícia</source>
        <translation>Alimony</translation>
    </message>
    <message>
        <source>Restituição de Imposto de Renda</source>
        <translation>Income Tax Refund</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Outra Titularidade</source>
        <translation>Other Holder</translation>
    </message>
    <message>
        <source>Mesma Titularidade</source>
        <translation>Same Holder</translation>
    </message>
    <message>
        <source>Conta Corrente Individual</source>
        <translation>Individual Checking Account</translation>
    </message>
    <message>
        <source>Conta Poupança Individual</source>
        <translation>Individual Savings Account</translation>
    </message>
    <message>
        <source>Depósito Judicial Individual</source>
        <translation>Individual Judicial Deposit</translation>
    </message>
    <message>
        <source>Conta Corrente Conjunta</source>
        <translation>Joint Checking Account</translation>
    </message>
    <message>
        <source>Conta Poupança Conjunta</source>
        <translation>Joint Savings Account</translation>
    </message>
    <message>
        <source>Depósito Judicial Conjunto</source>
        <translation>Joint Judicial Deposit</translation>
    </message>
    <message>
        <source>Pagamento de Fornecedores</source>
        <translation>Supplier Payments</translation>
    </message>
    <message>
        <source>Paramento de Tributos de Impostos</source>
        <translation>Tax Payment</translation>
    </message>
    <message>
        <source>Pagamento de Empréstimos</source>
        <translation>Loan Payment</translation>
    </message>
    <message>
        <source>Pagamento de Comissões</source>
        <translation>Commission Payment</translation>
    </message>
    <message>
        <source>Pagamento de Lojistas </source>
        <translation>Retailer Payment </translation>
    </message>
    <message>
        <source>Pag. Adiantamento/Acerto despesa de Viagens</source>
        <translation>Travel Advance/Expense Settlement Payment</translation>
    </message>
    <message>
        <source>Reembolso de Despesas</source>
        <translation>Expense Reimbursement</translation>
    </message>
    <message>
        <source>Reembolso Autorizado</source>
        <translation>Authorised Reimbursement</translation>
    </message>
    <message>
        <source>Pagamento de Benefícios (Complementação Aposentaria/Pensão)</source>
        <translation>Benefit Payment (Retirement/Pension Supplement)</translation>
    </message>
    <message>
        <source>Pagamento Assistência Médica/Odontológica</source>
        <translation>Medical/Dental Care Payment</translation>
    </message>
    <message>
        <source>Pagamento PIS/PASEP</source>
        <translation>PIS/PASEP Payment</translation>
    </message>
    <message>
        <source>Pagamento da Guia da Previdência Social</source>
        <translation>Social Security Slip (GPS) Payment</translation>
    </message>
    <message>
        <source>Pagamento Salário</source>
        <translation>Salary Payment</translation>
    </message>
    <message>
        <source>Pagamento Adiantamento Salário</source>
        <translation>Salary Advance Payment</translation>
    </message>
    <message>
        <source>Pagamento Décimo Terceiro</source>
        <translation>Thirteenth Salary Payment</translation>
    </message>
    <message>
        <source>Pagamento de Férias</source>
        <translation>Holiday Pay</translation>
    </message>
    <message>
        <source>Pagamento Aposentadoria/Outras</source>
        <translation>Retirement/Other Payment</translation>
    </message>
    <message>
        <source>Finalidade</source>
        <translation>Purpose</translation>
    </message>
    <message>
        <source>Tipo de Conta</source>
        <translation>Account Type</translation>
    </message>
    <message>
        <source>Tipo Documento</source>
        <translation>Document Type</translation>
    </message>
    <message>
        <source>Instrução</source>
        <translation>Instruction</translation>
    </message>
    <message>
        <source>Horário Consulta Saldo</source>
        <translation>Balance Check Time</translation>
    </message>
    <message>
        <source>Compensação</source>
        <translation>Clearing</translation>
    </message>
    <message>
        <source>Pagador</source>
        <translation>Payer</translation>
    </message>
    <message>
        <source>CNPJ/CPF</source>
        <translation>CNPJ/CPF</translation>
    </message>
    <message>
        <source>Tipo Pessoa</source>
        <translation>Person Type</translation>
    </message>
    <message>
        <source>Cheque Administrativo</source>
        <translation>Administrative Cheque</translation>
    </message>
    <message>
        <source>DOC / TED / Crédito em Conta</source>
        <translation>DOC / TED / Account Credit</translation>
    </message>
    <message>
        <source>Liquidação de cobrança</source>
        <translation>Collection Settlement</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>TED</source>
        <translation>TED</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Duplicata</source>
        <translation>Trade Bill</translation>
    </message>
    <message>
        <source>Nota Fiscal</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>Recibo</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <source>Nota Fiscal Fatura</source>
        <translation>Invoice Bill</translation>
    </message>
    <message>
        <source>Bloqueto</source>
        <translation>Bank Slip</translation>
    </message>
    <message>
        <source>Nota Promissória</source>
        <translation>Promissory Note</translation>
    </message>
    <message>
        <source>Inclusão</source>
        <translation>Inclusion</translation>
    </message>
    <message>
        <source>Alteração</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Exclusão</source>
        <translation>Deletion</translation>
    </message>
    <message>
        <source>Pagamento</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Desbloqueio</source>
        <translation>Unblock</translation>
    </message>
    <message>
        <source>Câmara de Compensação</source>
        <translation>Clearing House</translation>
    </message>
    <message>
        <source>Tipo de Documento</source>
        <translation>Document Type</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Occurrence</translation>
    </message>
</context>
<context>
    <name>PainelBoleto</name>
    <message>
        <source>Tipo Cód. Barra</source>
        <translation>Barcode Type</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pesquisa Banco</source>
        <translation>Search Bank</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Código de Barra / Linha Digitável</source>
        <translation>Barcode / Typeable Line</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Pagamento</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>Valor Documento</source>
        <translation>Document Amount</translation>
    </message>
</context>
<context>
    <name>PainelCodigoGps</name>
    <message>
        <source>Código Pagamento INSS</source>
        <translation>INSS Payment Code</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pesquisa Código de Pagamento</source>
        <translation>Search Payment Code</translation>
    </message>
</context>
<context>
    <name>PainelContaFornecedor</name>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pesquisa Banco</source>
        <translation>Search Bank</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Cadastrar Bancos</source>
        <translation>Register Banks</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Dígito</source>
        <translation>Check Digit</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Current Account</translation>
    </message>
</context>
<context>
    <name>PainelContasTributos</name>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Código de Barras</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Linha Digitável</source>
        <translation>Typeable Line</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Pagamento</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
</context>
<context>
    <name>PainelFavorecido</name>
    <message>
        <source>Favorecido</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>CNPJ/CPF</source>
        <translation>CNPJ/CPF</translation>
    </message>
    <message>
        <source>Tipo Pessoa</source>
        <translation>Person Type</translation>
    </message>
</context>
<context>
    <name>PainelFgts</name>
    <message>
        <source>Pagamento de FGTS</source>
        <translation>FGTS Payment</translation>
    </message>
    <message>
        <source>Identificador FGTS</source>
        <translation>FGTS Identifier</translation>
    </message>
    <message>
        <source>Lacre Conectividade Social</source>
        <translation>Conectividade Social Seal</translation>
    </message>
    <message>
        <source>Dígito</source>
        <translation>Digit</translation>
    </message>
</context>
<context>
    <name>PainelFilial</name>
    <message>
        <source>Filial</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Pesquisa Filial</source>
        <translation>Search Branch</translation>
    </message>
</context>
<context>
    <name>PainelIpva</name>
    <message>
        <source>Renavam</source>
        <translation>Renavam</translation>
    </message>
    <message>
        <source>Novo Renavam</source>
        <translation>New Renavam</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Exercício</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Nº Parcela</source>
        <translation>Instalment No.</translation>
    </message>
</context>
<context>
    <name>PainelListasBanco</name>
    <message>
        <source>Finalidade DOC</source>
        <translation>DOC Purpose</translation>
    </message>
    <message>
        <source>Complemento Tipo Serviço</source>
        <translation>Service Type Complement</translation>
    </message>
    <message>
        <source>Finalidade TED</source>
        <translation>TED Purpose</translation>
    </message>
</context>
<context>
    <name>PainelPix</name>
    <message>
        <source>Tipo Chave</source>
        <translation>Key Type</translation>
    </message>
    <message>
        <source>Chave PIX</source>
        <translation>PIX Key</translation>
    </message>
    <message>
        <source>PIX QR-Code</source>
        <translation>PIX QR-Code</translation>
    </message>
</context>
<context>
    <name>PainelTributo</name>
    <message>
        <source>Tipo Contribuinte</source>
        <translation>Taxpayer Type</translation>
    </message>
    <message>
        <source>CNPJ/CPF Contribuinte</source>
        <translation>Taxpayer CNPJ/CPF</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Código da Receita</source>
        <translation>Revenue Code</translation>
    </message>
    <message>
        <source>Pesquisa Código de Pagamento GPS</source>
        <translation>Search GPS Payment Code</translation>
    </message>
    <message>
        <source>Tipo Documento</source>
        <translation>Document Type</translation>
    </message>
    <message>
        <source>Pesquisa Tipo de Documento</source>
        <translation>Search Document Type</translation>
    </message>
    <message>
        <source>Exercício</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Nº Parcela / Notificação</source>
        <translation>Instalment / Notice No.</translation>
    </message>
    <message>
        <source>Receita Bruta Acumulada</source>
        <translation>Accumulated Gross Revenue</translation>
    </message>
    <message>
        <source>Valor Outras Entidades</source>
        <translation>Other Entities Amount</translation>
    </message>
    <message>
        <source>Inscrição Estadual</source>
        <translation>State Registration</translation>
    </message>
    <message>
        <source>Dívida Ativa / Etiqueta</source>
        <translation>Active Debt / Label</translation>
    </message>
    <message>
        <source>Valor Honorário</source>
        <translation>Fees Amount</translation>
    </message>
    <message>
        <source>Número de Referência</source>
        <translation>Reference Number</translation>
    </message>
    <message>
        <source>Tipo do Serviço</source>
        <translation>Service Type</translation>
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
    <name>TF_Configura_Leitor</name>
    <message>
        <source>Leitor CodBar</source>
        <translation>Barcode Reader</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Bits por segundo</source>
        <translation>Bits per second</translation>
    </message>
    <message>
        <source>Bits de dados</source>
        <translation>Data bits</translation>
    </message>
    <message>
        <source>Bits de parada</source>
        <translation>Stop bits</translation>
    </message>
    <message>
        <source>Paridade</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>Controle de fluxo</source>
        <translation>Flow control</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Ímpar</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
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
<context>
    <name>TF_Titulo_Pagar_Detalhe_Modalidade</name>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pesquisa Banco</source>
        <translation>Search Bank</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Cadastrar Bancos</source>
        <translation>Register Banks</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Banco do Brasil</source>
        <translation>Banco do Brasil</translation>
    </message>
    <message>
        <source>Santander</source>
        <translation>Santander</translation>
    </message>
    <message>
        <source>Banrisul</source>
        <translation>Banrisul</translation>
    </message>
    <message>
        <source>Bradesco</source>
        <translation>Bradesco</translation>
    </message>
    <message>
        <source>Itaú</source>
        <translation>Itaú</translation>
    </message>
    <message>
        <source>Banco Real</source>
        <translation>Banco Real</translation>
    </message>
    <message>
        <source>HSBC</source>
        <translation>HSBC</translation>
    </message>
    <message>
        <source>Unibanco</source>
        <translation>Unibanco</translation>
    </message>
    <message>
        <source>Safra</source>
        <translation>Safra</translation>
    </message>
    <message>
        <source>Sofisa</source>
        <translation>Sofisa</translation>
    </message>
    <message>
        <source>CitiBank</source>
        <translation>CitiBank</translation>
    </message>
    <message>
        <source>SICOOB</source>
        <translation>SICOOB</translation>
    </message>
    <message>
        <source>Leitor CodBar desativado</source>
        <translation>Barcode Reader disabled</translation>
    </message>
    <message>
        <source>Leitor CodBar ativado</source>
        <translation>Barcode Reader enabled</translation>
    </message>
    <message>
        <source>Modalidade de Pagamento</source>
        <translation>Payment Method</translation>
    </message>
    <message>
        <source>&amp;Atualizar Fornecedor</source>
        <translation>&amp;Update Supplier</translation>
    </message>
    <message>
        <source>Atualizar dados de conta corrente no cadastro do fornecedor</source>
        <translation>Update the current account details in the supplier register</translation>
    </message>
    <message>
        <source>&amp;Leitor</source>
        <translation>&amp;Reader</translation>
    </message>
    <message>
        <source>Possibilita configurar o Dispositivo Óptico (Leitor CodBar)</source>
        <translation>Allows configuring the Optical Device (Barcode Reader)</translation>
    </message>
    <message>
        <source>Banco não Localizado! Por favor, verifique!</source>
        <translation>Bank not Found! Please check!</translation>
    </message>
    <message>
        <source>Banco do Fornecedor não Localizado! Por favor, verifique!</source>
        <translation>Supplier Bank not Found! Please check!</translation>
    </message>
    <message>
        <source>Banco não encontrado. Verifique!</source>
        <translation>Bank not found. Please check!</translation>
    </message>
    <message>
        <source>Informe o banco do fornecedor/pagamento para continuar!</source>
        <translation>Enter the supplier/payment bank to continue!</translation>
    </message>
    <message>
        <source>Atenção! <byte value="xd"/>Código de Pagamento não localizado!</source>
        <translation>Attention! <byte value="xd"/>Payment Code not found!</translation>
    </message>
    <message>
        <source>O padrão do Tipo Chave E-mail está incorreto<byte value="xd"/>
Favor verificar.</source>
        <translation>The E-mail Key Type format is incorrect<byte value="xd"/>
Please check.</translation>
    </message>
    <message>
        <source>Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!<byte value="xd"/>
Favor verificar.</source>
        <translation>A CPF/CNPJ Key Type key must contain 11 or 14 characters!<byte value="xd"/>
Please check.</translation>
    </message>
    <message>
        <source>Atenção! Quantidade de dígitos da Linha Digitável Incorreta!</source>
        <translation>Attention! Wrong number of digits in the Typeable Line!</translation>
    </message>
    <message>
        <source>Atenção! Linha Digitável Incorreta!<byte value="xd"/>Dac´s da Linha Digitável não conferem!</source>
        <translation>Attention! Incorrect Typeable Line!<byte value="xd"/>The Typeable Line DACs do not match!</translation>
    </message>
    <message>
        <source>Atenção! Quantidade de dígitos do Código de Barra Incorreta!</source>
        <translation>Attention! Wrong number of digits in the Barcode!</translation>
    </message>
    <message>
        <source>Atenção! Código de Barra Incorreto!<byte value="xd"/>Dígito verificador do Código de Barras não confere!</source>
        <translation>Attention! Incorrect Barcode!<byte value="xd"/>The Barcode check digit does not match!</translation>
    </message>
    <message>
        <source>Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!<byte value="xd"/>Existem campos parametrizados que vão até a posição %1 e o código de barras informado possui apenas %2 posições.</source>
        <translation>Attention! The Barcode has too few digits for this bank&apos;s settings!<byte value="xd"/>There are configured fields reaching position %1 and the barcode entered has only %2 positions.</translation>
    </message>
    <message>
        <source>Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.</source>
        <translation>Attention! The Typeable Line Block must contain 12 digits. Please check.</translation>
    </message>
    <message>
        <source>Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.</source>
        <translation>Attention! Block 1 must be filled in before filling in the other blocks. Please check.</translation>
    </message>
    <message>
        <source>Atenção! Dígito Verificardo não confere!</source>
        <translation>Attention! The Check Digit does not match!</translation>
    </message>
    <message>
        <source>.:: Opção Não Disponível ::.</source>
        <translation>.:: Option Not Available ::.</translation>
    </message>
    <message>
        <source>Atenção: Somente é permitido PIX para Forma de Lançamento = &quot;Transferências via PIX&quot;</source>
        <translation>Attention: PIX is only allowed for Posting Method = &quot;PIX Transfers&quot;</translation>
    </message>
    <message>
        <source>Atenção: para Forma de Lançamento = &quot;Transferências via PIX&quot; é obrigatório o campo &quot;Tipo PIX&quot; prenchido! Por favor verifique</source>
        <translation>Attention: for Posting Method = &quot;PIX Transfers&quot; the &quot;PIX Type&quot; field must be filled in! Please check</translation>
    </message>
    <message>
        <source>Atenção: para Forma de Lançamento = &quot;Transferências via PIX&quot; é obrigatório o campo &quot;CHAVE PIX&quot; prenchido! Por favor verifique</source>
        <translation>Attention: for Posting Method = &quot;PIX Transfers&quot; the &quot;PIX KEY&quot; field must be filled in! Please check</translation>
    </message>
    <message>
        <source>Confirma a atualização dos dados referente <byte value="xd"/> a banco, agência e conta-corrente no cadastro do fornecedor?</source>
        <translation>Do you confirm updating the data regarding <byte value="xd"/> bank, branch and current account in the supplier register?</translation>
    </message>
    <message>
        <source>Não foi possível atualizar os dados no cad. do forncedor!</source>
        <translation>Could not update the data in the supplier reg.!</translation>
    </message>
    <message>
        <source>Dados atualizados!</source>
        <translation>Data updated!</translation>
    </message>
    <message>
        <source>Problemas ao abrir conexão com o leitor de CodBar!<byte value="xd"/>Verifique as suas configurações no cadastro de parâmetros ou no botão &quot;Leitor&quot; desta Tela!</source>
        <translation>Problems opening the connection to the barcode reader!<byte value="xd"/>Check your settings in the parameter register or with the &quot;Reader&quot; button on this Screen!</translation>
    </message>
    <message>
        <source>Atenção!<byte value="xd"/>Informe o Banco da Modalidade para Ler o Codbar!</source>
        <translation>Attention!<byte value="xd"/>Enter the Payment Method Bank to Read the Barcode!</translation>
    </message>
    <message>
        <source>Atenção !<byte value="xd"/>
<byte value="xd"/>
É necessário que o fornecedor, possua uma conta no Banco Santander para efetuar o pagamento!!</source>
        <translation>Attention !<byte value="xd"/>
<byte value="xd"/>
The supplier must have an account at Banco Santander for the payment to be made!!</translation>
    </message>
    <message>
        <source>.:: Somente Transferência Bancária ::.</source>
        <translation>.:: Bank Transfer Only ::.</translation>
    </message>
    <message>
        <source>Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não permite o envio.<byte value="xd"/>
Por Favor verificar.</source>
        <translation>Attention! The title has an electronic payment note and the selected payment method does not allow sending it.<byte value="xd"/>
Please check.</translation>
    </message>
</context>
</TS>
