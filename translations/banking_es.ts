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
    <name>PaginaBanco</name>
    <message>
        <source>Crédito em Conta Corrente</source>
        <translation>Crédito en Cuenta Corriente</translation>
    </message>
    <message>
        <source>DOC / TED</source>
        <translation>DOC / TED</translation>
    </message>
    <message>
        <source>Cheque / Ordem de Pagamento</source>
        <translation>Cheque / Orden de Pago</translation>
    </message>
    <message>
        <source>Liquidação de Títulos</source>
        <translation>Liquidación de Títulos</translation>
    </message>
    <message>
        <source>Rastreamento de Titulos (DDA)</source>
        <translation>Rastreo de Títulos (DDA)</translation>
    </message>
    <message>
        <source>Contas e Tributos com Código de Barras</source>
        <translation>Cuentas y Tributos con Código de Barras</translation>
    </message>
    <message>
        <source>Tributos e Impostos</source>
        <translation>Tributos e Impuestos</translation>
    </message>
    <message>
        <source>IPVA / Licenciamento / DPVAT</source>
        <translation>IPVA / Licenciamiento / DPVAT</translation>
    </message>
    <message>
        <source>PIX</source>
        <translation>PIX</translation>
    </message>
    <message>
        <source>Código de Barra</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <source>Linha Digitável</source>
        <translation>Línea Digitable</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Teléfono</translation>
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
        <translation>Clave Aleatoria</translation>
    </message>
    <message>
        <source>Dados Bancários</source>
        <translation>Datos Bancarios</translation>
    </message>
    <message>
        <source>Física</source>
        <translation>Física</translation>
    </message>
    <message>
        <source>Jurídica</source>
        <translation>Jurídica</translation>
    </message>
    <message>
        <source>Exercício (DDMMAAAA)</source>
        <translation>Ejercicio (DDMMAAAA)</translation>
    </message>
    <message>
        <source>Exercício (MMAAAA) / N° Parcela</source>
        <translation>Ejercicio (MMAAAA) / N° Cuota</translation>
    </message>
    <message>
        <source>Exercício (MMAAAA)</source>
        <translation>Ejercicio (MMAAAA)</translation>
    </message>
    <message>
        <source>Exercício (&quot;DDMMAAAA&quot;)</source>
        <translation>Ejercicio (&quot;DDMMAAAA&quot;)</translation>
    </message>
    <message>
        <source>Exercício (&quot;MMAAAA&quot;)</source>
        <translation>Ejercicio (&quot;MMAAAA&quot;)</translation>
    </message>
    <message>
        <source>Exercício (AAAAMM)</source>
        <translation>Ejercicio (AAAAMM)</translation>
    </message>
    <message>
        <source>Exercício (AAAAMMDD)</source>
        <translation>Ejercicio (AAAAMMDD)</translation>
    </message>
    <message>
        <source>Tributos e Impostos SEM código de barras - </source>
        <translation>Tributos e Impuestos SIN código de barras - </translation>
    </message>
    <message>
        <source>Consulta de Tributos a pagar</source>
        <translation>Consulta de Tributos a pagar</translation>
    </message>
    <message>
        <source>Pagamento de Contas, Tributos e Impostos</source>
        <translation>Pago de Cuentas, Tributos e Impuestos</translation>
    </message>
    <message>
        <source>Pagamento Benefícios</source>
        <translation>Pago de Beneficios</translation>
    </message>
    <message>
        <source>Pagamentos Diversos</source>
        <translation>Pagos Diversos</translation>
    </message>
    <message>
        <source>Pagamento Fornecedor</source>
        <translation>Pago a Proveedor</translation>
    </message>
    <message>
        <source>Pagamento Salários</source>
        <translation>Pago de Salarios</translation>
    </message>
    <message>
        <source>Pagamento Sinistros Segurados</source>
        <translation>Pago de Siniestros Asegurados</translation>
    </message>
    <message>
        <source>Pagamento Despesas Viajante em Trânsito</source>
        <translation>Pago de Gastos de Viajero en Tránsito</translation>
    </message>
    <message>
        <source>Pagamento Autorizado</source>
        <translation>Pago Autorizado</translation>
    </message>
    <message>
        <source>Pagamento Credenciados</source>
        <translation>Pago a Acreditados</translation>
    </message>
    <message>
        <source>Pagamento Representantes / Vendedores Autorizados</source>
        <translation>Pago a Representantes / Vendedores Autorizados</translation>
    </message>
    <message>
        <source>Pagamento Fornecedores</source>
        <translation>Pago a Proveedores</translation>
    </message>
    <message>
        <source>Tributos</source>
        <translation>Tributos</translation>
    </message>
    <message>
        <source>Tipo do Serviço / Tipo do Pagamento</source>
        <translation>Tipo de Servicio / Tipo de Pago</translation>
    </message>
    <message>
        <source>Crédito em Conta Corrente Real Time</source>
        <translation>Crédito en Cuenta Corriente en Tiempo Real</translation>
    </message>
    <message>
        <source>DOC - Documento de Ordem de Crédito</source>
        <translation>DOC - Documento de Orden de Crédito</translation>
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
        <translation>Crédito Administrativo</translation>
    </message>
    <message>
        <source>Crédito em Conta Poupança</source>
        <translation>Crédito en Cuenta de Ahorro</translation>
    </message>
    <message>
        <source>Emissão de Cheque Salário</source>
        <translation>Emisión de Cheque de Salario</translation>
    </message>
    <message>
        <source>Arrecadação de Tributos Federeais</source>
        <translation>Recaudación de Tributos Federales</translation>
    </message>
    <message>
        <source>Liquidação de Títulos em Carteira de Cobrança no HSBC</source>
        <translation>Liquidación de Títulos en Cartera de Cobranza en HSBC</translation>
    </message>
    <message>
        <source>Liquidação de Títulos em Carteira de Cobrança em outros Bancos</source>
        <translation>Liquidación de Títulos en Cartera de Cobranza en otros Bancos</translation>
    </message>
    <message>
        <source>Crédito em Conta</source>
        <translation>Crédito en Cuenta</translation>
    </message>
    <message>
        <source>Pagamento de Aluguel</source>
        <translation>Pago de Alquiler</translation>
    </message>
    <message>
        <source>Pagamento de Duplicatas e Títulos</source>
        <translation>Pago de Duplicados y Títulos</translation>
    </message>
    <message>
        <source>Pagamento de Dividendos</source>
        <translation>Pago de Dividendos</translation>
    </message>
    <message>
        <source>Pagamento de Mensalidades Escolares</source>
        <translation>Pago de Mensualidades Escolares</translation>
    </message>
    <message>
        <source>Pagamento de Salários</source>
        <translation>Pago de Salarios</translation>
    </message>
    <message>
        <source>Pagamento a Fornecedores</source>
        <translation>Pago a Proveedores</translation>
    </message>
    <message>
        <source>Operações de Câmbio / Fundos</source>
        <translation>Operaciones de Cambio / Fondos</translation>
    </message>
    <message>
        <source>Repasse de Arrecadação / Pagamento de Tributos</source>
        <translation>Traspaso de Recaudación / Pago de Tributos</translation>
    </message>
    <message>
        <source>Transferência Internacional em Reais</source>
        <translation>Transferencia Internacional en Reales</translation>
    </message>
    <message>
        <source>DOC/TED para Poupança</source>
        <translation>DOC/TED a Ahorro</translation>
    </message>
    <message>
        <source>DOC/TED para Depósito Judicial</source>
        <translation>DOC/TED a Depósito Judicial</translation>
    </message>
    <message>
        <source>Pensão Alimentícia</source>
        <translation>Pensión Alimenticia</translation>
    </message>
    <message>
        <source>Restituição de Imposto de Renda</source>
        <translation>Devolución de Impuesto a la Renta</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Outra Titularidade</source>
        <translation>Otra Titularidad</translation>
    </message>
    <message>
        <source>Mesma Titularidade</source>
        <translation>Misma Titularidad</translation>
    </message>
    <message>
        <source>Conta Corrente Individual</source>
        <translation>Cuenta Corriente Individual</translation>
    </message>
    <message>
        <source>Conta Poupança Individual</source>
        <translation>Cuenta de Ahorro Individual</translation>
    </message>
    <message>
        <source>Depósito Judicial Individual</source>
        <translation>Depósito Judicial Individual</translation>
    </message>
    <message>
        <source>Conta Corrente Conjunta</source>
        <translation>Cuenta Corriente Conjunta</translation>
    </message>
    <message>
        <source>Conta Poupança Conjunta</source>
        <translation>Cuenta de Ahorro Conjunta</translation>
    </message>
    <message>
        <source>Depósito Judicial Conjunto</source>
        <translation>Depósito Judicial Conjunto</translation>
    </message>
    <message>
        <source>Pagamento de Fornecedores</source>
        <translation>Pago de Proveedores</translation>
    </message>
    <message>
        <source>Paramento de Tributos de Impostos</source>
        <translation>Pago de Tributos e Impuestos</translation>
    </message>
    <message>
        <source>Pagamento de Empréstimos</source>
        <translation>Pago de Préstamos</translation>
    </message>
    <message>
        <source>Pagamento de Comissões</source>
        <translation>Pago de Comisiones</translation>
    </message>
    <message>
        <source>Pagamento de Lojistas </source>
        <translation>Pago a Comerciantes </translation>
    </message>
    <message>
        <source>Pag. Adiantamento/Acerto despesa de Viagens</source>
        <translation>Pago de Anticipo/Ajuste de Gastos de Viaje</translation>
    </message>
    <message>
        <source>Reembolso de Despesas</source>
        <translation>Reembolso de Gastos</translation>
    </message>
    <message>
        <source>Reembolso Autorizado</source>
        <translation>Reembolso Autorizado</translation>
    </message>
    <message>
        <source>Pagamento de Benefícios (Complementação Aposentaria/Pensão)</source>
        <translation>Pago de Beneficios (Complemento de Jubilación/Pensión)</translation>
    </message>
    <message>
        <source>Pagamento Assistência Médica/Odontológica</source>
        <translation>Pago de Asistencia Médica/Odontológica</translation>
    </message>
    <message>
        <source>Pagamento PIS/PASEP</source>
        <translation>Pago PIS/PASEP</translation>
    </message>
    <message>
        <source>Pagamento da Guia da Previdência Social</source>
        <translation>Pago de la Guía de Seguridad Social</translation>
    </message>
    <message>
        <source>Pagamento Salário</source>
        <translation>Pago de Salario</translation>
    </message>
    <message>
        <source>Pagamento Adiantamento Salário</source>
        <translation>Pago de Anticipo de Salario</translation>
    </message>
    <message>
        <source>Pagamento Décimo Terceiro</source>
        <translation>Pago de Aguinaldo</translation>
    </message>
    <message>
        <source>Pagamento de Férias</source>
        <translation>Pago de Vacaciones</translation>
    </message>
    <message>
        <source>Pagamento Aposentadoria/Outras</source>
        <translation>Pago de Jubilación/Otros</translation>
    </message>
    <message>
        <source>Finalidade</source>
        <translation>Finalidad</translation>
    </message>
    <message>
        <source>Tipo de Conta</source>
        <translation>Tipo de Cuenta</translation>
    </message>
    <message>
        <source>Tipo Documento</source>
        <translation>Tipo de Documento</translation>
    </message>
    <message>
        <source>Instrução</source>
        <translation>Instrucción</translation>
    </message>
    <message>
        <source>Horário Consulta Saldo</source>
        <translation>Horario de Consulta de Saldo</translation>
    </message>
    <message>
        <source>Compensação</source>
        <translation>Compensación</translation>
    </message>
    <message>
        <source>Pagador</source>
        <translation>Pagador</translation>
    </message>
    <message>
        <source>CNPJ/CPF</source>
        <translation>CNPJ/CPF</translation>
    </message>
    <message>
        <source>Tipo Pessoa</source>
        <translation>Tipo de Persona</translation>
    </message>
    <message>
        <source>Cheque Administrativo</source>
        <translation>Cheque Administrativo</translation>
    </message>
    <message>
        <source>DOC / TED / Crédito em Conta</source>
        <translation>DOC / TED / Crédito en Cuenta</translation>
    </message>
    <message>
        <source>Liquidação de cobrança</source>
        <translation>Liquidación de Cobranza</translation>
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
        <translation>Duplicado</translation>
    </message>
    <message>
        <source>Nota Fiscal</source>
        <translation>Factura</translation>
    </message>
    <message>
        <source>Recibo</source>
        <translation>Recibo</translation>
    </message>
    <message>
        <source>Nota Fiscal Fatura</source>
        <translation>Factura Fiscal</translation>
    </message>
    <message>
        <source>Bloqueto</source>
        <translation>Boleto</translation>
    </message>
    <message>
        <source>Nota Promissória</source>
        <translation>Pagaré</translation>
    </message>
    <message>
        <source>Inclusão</source>
        <translation>Inclusión</translation>
    </message>
    <message>
        <source>Alteração</source>
        <translation>Modificación</translation>
    </message>
    <message>
        <source>Exclusão</source>
        <translation>Exclusión</translation>
    </message>
    <message>
        <source>Pagamento</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Desbloqueio</source>
        <translation>Desbloqueo</translation>
    </message>
    <message>
        <source>Câmara de Compensação</source>
        <translation>Cámara de Compensación</translation>
    </message>
    <message>
        <source>Tipo de Documento</source>
        <translation>Tipo de Documento</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Ocurrencia</translation>
    </message>
</context>
<context>
    <name>PainelBoleto</name>
    <message>
        <source>Tipo Cód. Barra</source>
        <translation>Tipo Cód. Barras</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pesquisa Banco</source>
        <translation>Buscar Banco</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Código de Barra / Linha Digitável</source>
        <translation>Código de Barras / Línea Digitable</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Pagamento</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Valor Documento</source>
        <translation>Valor Documento</translation>
    </message>
</context>
<context>
    <name>PainelCodigoGps</name>
    <message>
        <source>Código Pagamento INSS</source>
        <translation>Código de Pago INSS</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pesquisa Código de Pagamento</source>
        <translation>Buscar Código de Pago</translation>
    </message>
</context>
<context>
    <name>PainelContaFornecedor</name>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pesquisa Banco</source>
        <translation>Buscar Banco</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Cadastrar Bancos</source>
        <translation>Registrar Bancos</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Dígito</source>
        <translation>Dígito</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta Corriente</translation>
    </message>
</context>
<context>
    <name>PainelContasTributos</name>
    <message>
        <source>Layout</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Código de Barras</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Linha Digitável</source>
        <translation>Línea Digitable</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Pagamento</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>PainelFavorecido</name>
    <message>
        <source>Favorecido</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>CNPJ/CPF</source>
        <translation>CNPJ/CPF</translation>
    </message>
    <message>
        <source>Tipo Pessoa</source>
        <translation>Tipo de Persona</translation>
    </message>
</context>
<context>
    <name>PainelFgts</name>
    <message>
        <source>Pagamento de FGTS</source>
        <translation>Pago de FGTS</translation>
    </message>
    <message>
        <source>Identificador FGTS</source>
        <translation>Identificador FGTS</translation>
    </message>
    <message>
        <source>Lacre Conectividade Social</source>
        <translation>Sello Conectividad Social</translation>
    </message>
    <message>
        <source>Dígito</source>
        <translation>Dígito</translation>
    </message>
</context>
<context>
    <name>PainelFilial</name>
    <message>
        <source>Filial</source>
        <translation>Sucursal</translation>
    </message>
    <message>
        <source>Pesquisa Filial</source>
        <translation>Buscar Sucursal</translation>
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
        <translation>Nuevo Renavam</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Municipio</translation>
    </message>
    <message>
        <source>Exercício</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Nº Parcela</source>
        <translation>N° Cuota</translation>
    </message>
</context>
<context>
    <name>PainelListasBanco</name>
    <message>
        <source>Finalidade DOC</source>
        <translation>Finalidad DOC</translation>
    </message>
    <message>
        <source>Complemento Tipo Serviço</source>
        <translation>Complemento Tipo de Servicio</translation>
    </message>
    <message>
        <source>Finalidade TED</source>
        <translation>Finalidad TED</translation>
    </message>
</context>
<context>
    <name>PainelPix</name>
    <message>
        <source>Tipo Chave</source>
        <translation>Tipo de Clave</translation>
    </message>
    <message>
        <source>Chave PIX</source>
        <translation>Clave PIX</translation>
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
        <translation>Tipo de Contribuyente</translation>
    </message>
    <message>
        <source>CNPJ/CPF Contribuinte</source>
        <translation>CNPJ/CPF del Contribuyente</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Código da Receita</source>
        <translation>Código de Ingreso</translation>
    </message>
    <message>
        <source>Pesquisa Código de Pagamento GPS</source>
        <translation>Buscar Código de Pago GPS</translation>
    </message>
    <message>
        <source>Tipo Documento</source>
        <translation>Tipo de Documento</translation>
    </message>
    <message>
        <source>Pesquisa Tipo de Documento</source>
        <translation>Buscar Tipo de Documento</translation>
    </message>
    <message>
        <source>Exercício</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Nº Parcela / Notificação</source>
        <translation>N° Cuota / Notificación</translation>
    </message>
    <message>
        <source>Receita Bruta Acumulada</source>
        <translation>Ingreso Bruto Acumulado</translation>
    </message>
    <message>
        <source>Valor Outras Entidades</source>
        <translation>Valor Otras Entidades</translation>
    </message>
    <message>
        <source>Inscrição Estadual</source>
        <translation>Inscripción Estatal</translation>
    </message>
    <message>
        <source>Dívida Ativa / Etiqueta</source>
        <translation>Deuda Activa / Etiqueta</translation>
    </message>
    <message>
        <source>Valor Honorário</source>
        <translation>Valor de Honorarios</translation>
    </message>
    <message>
        <source>Número de Referência</source>
        <translation>Número de Referencia</translation>
    </message>
    <message>
        <source>Tipo do Serviço</source>
        <translation>Tipo de Servicio</translation>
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
    <name>TF_Configura_Leitor</name>
    <message>
        <source>Leitor CodBar</source>
        <translation>Lector CodBar</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Bits por segundo</source>
        <translation>Bits por segundo</translation>
    </message>
    <message>
        <source>Bits de dados</source>
        <translation>Bits de datos</translation>
    </message>
    <message>
        <source>Bits de parada</source>
        <translation>Bits de parada</translation>
    </message>
    <message>
        <source>Paridade</source>
        <translation>Paridad</translation>
    </message>
    <message>
        <source>Controle de fluxo</source>
        <translation>Control de flujo</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Ímpar</source>
        <translation>Impar</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Espacio</translation>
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
<context>
    <name>TF_Titulo_Pagar_Detalhe_Modalidade</name>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pesquisa Banco</source>
        <translation>Buscar Banco</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Cadastrar Bancos</source>
        <translation>Registrar Bancos</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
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
        <translation>Lector CodBar desactivado</translation>
    </message>
    <message>
        <source>Leitor CodBar ativado</source>
        <translation>Lector CodBar activado</translation>
    </message>
    <message>
        <source>Modalidade de Pagamento</source>
        <translation>Modalidad de Pago</translation>
    </message>
    <message>
        <source>&amp;Atualizar Fornecedor</source>
        <translation>Actualizar &amp;Proveedor</translation>
    </message>
    <message>
        <source>Atualizar dados de conta corrente no cadastro do fornecedor</source>
        <translation>Actualizar datos de cuenta corriente en el registro del proveedor</translation>
    </message>
    <message>
        <source>&amp;Leitor</source>
        <translation>&amp;Lector</translation>
    </message>
    <message>
        <source>Possibilita configurar o Dispositivo Óptico (Leitor CodBar)</source>
        <translation>Permite configurar el Dispositivo Óptico (Lector CodBar)</translation>
    </message>
    <message>
        <source>Banco não Localizado! Por favor, verifique!</source>
        <translation>¡Banco no Encontrado! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Banco do Fornecedor não Localizado! Por favor, verifique!</source>
        <translation>¡Banco del Proveedor no Encontrado! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Banco não encontrado. Verifique!</source>
        <translation>Banco no encontrado. ¡Verifique!</translation>
    </message>
    <message>
        <source>Informe o banco do fornecedor/pagamento para continuar!</source>
        <translation>¡Informe el banco del proveedor/pago para continuar!</translation>
    </message>
    <message>
        <source>Atenção! <byte value="xd"/>Código de Pagamento não localizado!</source>
        <translation>¡Atención! <byte value="xd"/>¡Código de Pago no encontrado!</translation>
    </message>
    <message>
        <source>O padrão do Tipo Chave E-mail está incorreto<byte value="xd"/>
Favor verificar.</source>
        <translation>El formato del Tipo de Clave E-mail es incorrecto<byte value="xd"/>
Por favor, verifique.</translation>
    </message>
    <message>
        <source>Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!<byte value="xd"/>
Favor verificar.</source>
        <translation>¡El Tipo de Clave CPF/CNPJ debe contener 11 o 14 caracteres!<byte value="xd"/>
Por favor, verifique.</translation>
    </message>
    <message>
        <source>Atenção! Quantidade de dígitos da Linha Digitável Incorreta!</source>
        <translation>¡Atención! ¡Cantidad de dígitos de la Línea Digitable Incorrecta!</translation>
    </message>
    <message>
        <source>Atenção! Linha Digitável Incorreta!<byte value="xd"/>Dac´s da Linha Digitável não conferem!</source>
        <translation>¡Atención! ¡Línea Digitable Incorrecta!<byte value="xd"/>¡Los DAC de la Línea Digitable no coinciden!</translation>
    </message>
    <message>
        <source>Atenção! Quantidade de dígitos do Código de Barra Incorreta!</source>
        <translation>¡Atención! ¡Cantidad de dígitos del Código de Barras Incorrecta!</translation>
    </message>
    <message>
        <source>Atenção! Código de Barra Incorreto!<byte value="xd"/>Dígito verificador do Código de Barras não confere!</source>
        <translation>¡Atención! ¡Código de Barras Incorrecto!<byte value="xd"/>¡El dígito verificador del Código de Barras no coincide!</translation>
    </message>
    <message>
        <source>Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!<byte value="xd"/>Existem campos parametrizados que vão até a posição %1 e o código de barras informado possui apenas %2 posições.</source>
        <translation>¡Atención! ¡La cantidad de dígitos del Código de Barras es insuficiente para la parametrización de este banco!<byte value="xd"/>Existen campos parametrizados que llegan hasta la posición %1 y el código de barras informado tiene solo %2 posiciones.</translation>
    </message>
    <message>
        <source>Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.</source>
        <translation>¡Atención! El Bloque de la Línea digitable deberá contener 12 dígitos. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.</source>
        <translation>¡Atención! El Bloque 1 debe completarse antes de completar los demás bloques. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Atenção! Dígito Verificardo não confere!</source>
        <translation>¡Atención! ¡El Dígito Verificador no coincide!</translation>
    </message>
    <message>
        <source>.:: Opção Não Disponível ::.</source>
        <translation>.:: Opción No Disponible ::.</translation>
    </message>
    <message>
        <source>Atenção: Somente é permitido PIX para Forma de Lançamento = &quot;Transferências via PIX&quot;</source>
        <translation>Atención: Solo se permite PIX para Forma de Lanzamiento = &quot;Transferencias vía PIX&quot;</translation>
    </message>
    <message>
        <source>Atenção: para Forma de Lançamento = &quot;Transferências via PIX&quot; é obrigatório o campo &quot;Tipo PIX&quot; prenchido! Por favor verifique</source>
        <translation>Atención: ¡para Forma de Lanzamiento = &quot;Transferencias vía PIX&quot; es obligatorio completar el campo &quot;Tipo PIX&quot;! Por favor, verifique</translation>
    </message>
    <message>
        <source>Atenção: para Forma de Lançamento = &quot;Transferências via PIX&quot; é obrigatório o campo &quot;CHAVE PIX&quot; prenchido! Por favor verifique</source>
        <translation>Atención: ¡para Forma de Lanzamiento = &quot;Transferencias vía PIX&quot; es obligatorio completar el campo &quot;CLAVE PIX&quot;! Por favor, verifique</translation>
    </message>
    <message>
        <source>Confirma a atualização dos dados referente <byte value="xd"/> a banco, agência e conta-corrente no cadastro do fornecedor?</source>
        <translation>¿Confirma la actualización de los datos referentes <byte value="xd"/> a banco, agencia y cuenta corriente en el registro del proveedor?</translation>
    </message>
    <message>
        <source>Não foi possível atualizar os dados no cad. do forncedor!</source>
        <translation>¡No fue posible actualizar los datos en el reg. del proveedor!</translation>
    </message>
    <message>
        <source>Dados atualizados!</source>
        <translation>¡Datos actualizados!</translation>
    </message>
    <message>
        <source>Problemas ao abrir conexão com o leitor de CodBar!<byte value="xd"/>Verifique as suas configurações no cadastro de parâmetros ou no botão &quot;Leitor&quot; desta Tela!</source>
        <translation>¡Problemas al abrir la conexión con el lector de CodBar!<byte value="xd"/>¡Verifique su configuración en el registro de parámetros o en el botón &quot;Lector&quot; de esta Pantalla!</translation>
    </message>
    <message>
        <source>Atenção!<byte value="xd"/>Informe o Banco da Modalidade para Ler o Codbar!</source>
        <translation>¡Atención!<byte value="xd"/>¡Informe el Banco de la Modalidad para Leer el Codbar!</translation>
    </message>
    <message>
        <source>Atenção !<byte value="xd"/>
<byte value="xd"/>
É necessário que o fornecedor, possua uma conta no Banco Santander para efetuar o pagamento!!</source>
        <translation>¡Atención !<byte value="xd"/>
<byte value="xd"/>
¡¡Es necesario que el proveedor tenga una cuenta en el Banco Santander para efectuar el pago!!</translation>
    </message>
    <message>
        <source>.:: Somente Transferência Bancária ::.</source>
        <translation>.:: Solo Transferencia Bancaria ::.</translation>
    </message>
    <message>
        <source>Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não permite o envio.<byte value="xd"/>
Por Favor verificar.</source>
        <translation>¡Atención! El título tiene una observación de Pago Electrónico y la modalidad seleccionada no permite su envío.<byte value="xd"/>
Por favor, verifique.</translation>
    </message>
</context>
</TS>
