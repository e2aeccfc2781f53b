-- The suite's stored routines on a PostgreSQL server, answering what the
-- functions of database/Routines.cpp answer on the file (the rules are in the
-- comments of ddl/talix.sql, ddl/talix_ven.sql and ddl/talix_fin.sql). Each
-- has the name the Oracle dialect gives its Oracle name: OWNER.PKG.FUNC is
-- owner.pkg__func. Keys and amounts are numeric, dates timestamp, texts text;
-- a procedure is a function returning void, as the dialect calls it with
-- SELECT. The session's company is the setting talix.company, its user
-- talix.user (talix_oracle keeps USER and SYSDATE).
--
-- The routines name every object with its schema and use no operator that
-- the compat schema redefines, so that they answer the same whatever a
-- caller's search_path; the Oracle built-ins they call come from
-- talix_oracle, which may be installed after them. Run again at will.
--
-- A routine that reads a table is PL/pgSQL even when its body is one query:
-- the server keeps a PL/pgSQL query's plan from call to call, where it plans
-- an SQL function's query at every call (it inlines only bare expressions).
-- A list calls these once or more a row: seven times faster so.

SET check_function_bodies = off;

CREATE SCHEMA IF NOT EXISTS talix_routines;

-- ---- shared pieces -----------------------------------------------------------------------

-- A statement that may only read changes nothing, not even the session.
CREATE OR REPLACE FUNCTION talix_routines.may_change() RETURNS void
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
    IF current_setting('transaction_read_only') = 'on' THEN
        RAISE EXCEPTION 'ORA-14551: cannot perform a DML operation inside a query';
    END IF;
END
$$;

CREATE OR REPLACE FUNCTION talix_routines.session_user_name() RETURNS text
    LANGUAGE sql STABLE
    AS $$ SELECT nullif(current_setting('talix.user', true), '') $$;

-- True when the date (NULL: none) falls on or before the day of up_to (NULL: any day).
CREATE OR REPLACE FUNCTION talix_routines.up_to_day(d timestamp, up_to timestamp) RETURNS boolean
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT up_to IS NULL OR d IS NULL OR d::pg_catalog.date <= up_to::pg_catalog.date $$;

-- The rate of a currency on the day of a date; NULL without a row.
CREATE OR REPLACE FUNCTION talix_routines.rate_on(currency numeric, d timestamp) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
    RETURN (
SELECT Q.VALOR FROM talix_fin.cotacao_indice Q
 WHERE Q.CODIGO_INDICE = currency AND Q.DATA >= d::pg_catalog.date AND Q.DATA < d::pg_catalog.date + 1
 ORDER BY Q.DATA LIMIT 1
    );
END
$$;

-- An amount paid on a day in one currency, worth in another at that day's
-- rates (1 when unknown).
CREATE OR REPLACE FUNCTION talix_routines.converted(amount numeric, from_currency numeric, to_currency numeric,
                                                   d timestamp) RETURNS numeric
    LANGUAGE sql STABLE
    AS $$
SELECT CASE WHEN from_currency = to_currency THEN amount
            ELSE amount * coalesce(talix_routines.rate_on(from_currency, d), 1)
                        / coalesce(talix_routines.rate_on(to_currency, d), 1) END
$$;

-- The digits of a text in the mask's places of 9; the text as it is when
-- their number differs or there is no mask.
CREATE OR REPLACE FUNCTION talix_routines.mask_digits(value text, mask text) RETURNS text
    LANGUAGE plpgsql IMMUTABLE
    AS $$
DECLARE
    digits text := regexp_replace(value, '[^0-9]', '', 'g');
    result text := '';
    next int := 1;
    m text;
BEGIN
    IF value IS NULL OR mask IS NULL OR length(digits) <> length(mask) - length(replace(mask, '9', '')) THEN
        RETURN value;
    END IF;
    FOREACH m IN ARRAY regexp_split_to_array(mask, '') LOOP
        IF m = '9' THEN
            result := result || substr(digits, next, 1);
            next := next + 1;
        ELSE
            result := result || m;
        END IF;
    END LOOP;
    RETURN result;
END
$$;

-- ---- TALIX: session, permissions, errors ------------------------------------------------

CREATE OR REPLACE FUNCTION talix.pkg_talix__get_empresa() RETURNS numeric
    LANGUAGE sql STABLE
    AS $$ SELECT coalesce(nullif(current_setting('talix.company', true), ''), '1')::numeric $$;

CREATE OR REPLACE FUNCTION talix.pkg_talix__set_empresa(company numeric) RETURNS void
    LANGUAGE plpgsql
    AS $$
BEGIN
    PERFORM talix_routines.may_change();
    IF company IS NULL THEN
        RAISE EXCEPTION 'ORA-20002: Empresa não informada';
    END IF;
    PERFORM set_config('talix.company', company::text, false);
END
$$;

-- No row for the user: NULL, everything allowed.
CREATE OR REPLACE FUNCTION talix.pkg_talix__get_no_insert() RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$ BEGIN RETURN (SELECT NO_INSERT::numeric FROM talix.usuario_permissao WHERE USUARIO = talix_routines.session_user_name()); END $$;

CREATE OR REPLACE FUNCTION talix.pkg_talix__get_no_update() RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$ BEGIN RETURN (SELECT NO_UPDATE::numeric FROM talix.usuario_permissao WHERE USUARIO = talix_routines.session_user_name()); END $$;

CREATE OR REPLACE FUNCTION talix.pkg_talix__get_no_delete() RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$ BEGIN RETURN (SELECT NO_DELETE::numeric FROM talix.usuario_permissao WHERE USUARIO = talix_routines.session_user_name()); END $$;

-- The server's texts follow the Brazilian settings already (talix_oracle).
CREATE OR REPLACE FUNCTION talix.set_nls_parameters() RETURNS void
    LANGUAGE plpgsql
    AS $$
BEGIN
    PERFORM talix_routines.may_change();
END
$$;

-- Unqualified in the module's SQL: found through the search_path.
CREATE OR REPLACE FUNCTION public.talix_user() RETURNS text
    LANGUAGE sql STABLE
    AS $$ SELECT talix_routines.session_user_name() $$;

-- The wording of the first pattern that matches (LIKE without an escape, as
-- on the file); a text already worded for the user (no wording) loses its
-- "ORA-2nnnn: " code; unmatched, the text as it is.
CREATE OR REPLACE FUNCTION talix.pkg_erro__mensagem_erro(raw text) RETURNS text
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
    RETURN (
SELECT coalesce((SELECT coalesce(E.MENSAGEM, regexp_replace(raw, '^\s*ORA-\d{5}:\s*', ''))
                   FROM talix.erro_mensagem E
                  WHERE upper(raw) LIKE upper(E.PATTERN) ESCAPE ''
                  ORDER BY E.ORDEM LIMIT 1),
                raw)
    );
END
$$;

CREATE OR REPLACE FUNCTION talix.permissao_empresa(company numeric) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
    RETURN (
SELECT CASE WHEN EXISTS (SELECT 1 FROM talix.empresa_usuario EU
                          WHERE EU.CODIGO_EMPRESA = company AND EU.USUARIO = talix_routines.session_user_name())
            THEN 1 ELSE 0 END
    );
END
$$;

-- ---- TALIX: printed forms of documents ---------------------------------------------------

CREATE OR REPLACE FUNCTION talix.formata_cnpj(value text) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT talix_routines.mask_digits(value, '99.999.999/9999-99') $$;

CREATE OR REPLACE FUNCTION talix.formata_cpf(value text) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT talix_routines.mask_digits(value, '999.999.999-99') $$;

-- A person's identity card (F), or a company's state registration by state.
CREATE OR REPLACE FUNCTION talix.formata_rg_inscricao(value text, person text, state text) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$
SELECT CASE WHEN person = 'F' THEN talix_routines.mask_digits(value, '99.999.999-9')
            ELSE talix_routines.mask_digits(value,
                              CASE upper(btrim(state))
                                  WHEN 'SP' THEN '999.999.999.999' WHEN 'PR' THEN '99999999-99'
                                  WHEN 'MG' THEN '999.999999.99-99' WHEN 'RJ' THEN '99.999.99-9'
                                  WHEN 'SC' THEN '999.999.999' WHEN 'RS' THEN '999/9999999'
                                  WHEN 'GO' THEN '99.999.999-9' WHEN 'MS' THEN '99.999.999-9'
                                  WHEN 'BA' THEN '999.999.99-9' END) END
$$;

-- ---- TALIX_VEN.PKG_BOLETIM_OCORRENCIA_DEV ------------------------------------------------

-- The figures of a bulletin its routines answer (an unknown one has rate 1
-- and nothing else). Discounts are the abating instructions carrying the
-- bulletin, but not the commercial-agreement cancellation written beside them.
CREATE OR REPLACE FUNCTION talix_routines.bulletin_figures(
        bulletin numeric, OUT rate numeric, OUT additional numeric, OUT items numeric,
        OUT taxes_and_expenses numeric, OUT discounts numeric, OUT reimbursement numeric)
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
    SELECT K.RATE, K.VALOR_ADICIONAL,
           (SELECT sum(round(CASE WHEN coalesce(I.CODIGO_UNIDADE_MEDIDA, 'KG') = 'KG' THEN I.PESO ELSE I.QUANTIDADE END
                             * (I.VALOR_UNITARIO / K.RATE), 2))
              FROM talix_ven.boletim_ocorrencia_dev_item I WHERE I.ID_BOLETIM_OCORRENCIA_DEV = bulletin),
           (SELECT sum(coalesce(IE.VALOR_ICMS_ST, 0)) + sum(coalesce(IE.DESPESAS_ACESSORIAS, 0))
              FROM talix_mat.item_entrada IE WHERE IE.SEQUENCIAL_NOTA_ENTRADA = K.SEQUENCIAL_NOTA_ENTRADA),
           (SELECT sum(talix_oracle.to_number(talix_oracle.trim(IT.COMPLEMENTO)))
              FROM talix_fin.instrucao_titulo IT
              JOIN talix_fin.instrucao_cobranca IC ON IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA
             WHERE IT.ID_BOLETIM_OCORRENCIA_DEV = bulletin
               AND IC.CAMPO_MODIFICACAO = 'A' AND IC.TIPO_MODIFICACAO = 'A'
               AND IT.CODIGO_INSTRUCAO_COBRANCA IS DISTINCT FROM
                   (SELECT P.INSTRUCAO_COB_CANCELAMENTO FROM talix_ven.parametros P
                     WHERE P.CODIGO_EMPRESA = K.CODIGO_EMPRESA)),
           (SELECT sum(T.VALOR) FROM talix_fin.titulo_pagar T
             WHERE T.ID_BOLETIM_OCORRENCIA_GNRE = bulletin OR T.ID_BOLETIM_OCORRENCIA_DEV = bulletin)
      INTO rate, additional, items, taxes_and_expenses, discounts, reimbursement
      FROM (SELECT B.VALOR_ADICIONAL, B.SEQUENCIAL_NOTA_ENTRADA, B.CODIGO_EMPRESA,
                   CASE WHEN coalesce(B.TAXA_CAMBIO, 0) = 0 THEN 1.0 ELSE B.TAXA_CAMBIO END RATE
              FROM (SELECT 1) one LEFT JOIN talix_ven.boletim_ocorrencia_dev B
                ON B.ID_BOLETIM_OCORRENCIA_DEV = bulletin) K;
END
$$;

CREATE OR REPLACE FUNCTION talix_ven.pkg_boletim_ocorrencia_dev__valor_taxa_cambio_bo(bulletin numeric) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$ BEGIN RETURN (SELECT rate FROM talix_routines.bulletin_figures(bulletin)); END $$;

CREATE OR REPLACE FUNCTION talix_ven.pkg_boletim_ocorrencia_dev__valor_adicional(bulletin numeric) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$ BEGIN RETURN (SELECT additional FROM talix_routines.bulletin_figures(bulletin)); END $$;

CREATE OR REPLACE FUNCTION talix_ven.pkg_boletim_ocorrencia_dev__valor_desconto(bulletin numeric) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$ BEGIN RETURN (SELECT coalesce(discounts, 0) FROM talix_routines.bulletin_figures(bulletin)); END $$;

CREATE OR REPLACE FUNCTION talix_ven.pkg_boletim_ocorrencia_dev__valor_ressarcimento(bulletin numeric) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$ BEGIN RETURN (SELECT coalesce(reimbursement, 0) FROM talix_routines.bulletin_figures(bulletin)); END $$;

-- The bulletin's value (the list's VALOR_TOTAL) less what was discounted and
-- reimbursed; the GNRE side has no value in this database.
CREATE OR REPLACE FUNCTION talix_ven.pkg_boletim_ocorrencia_dev__valor_saldo(bulletin numeric, kind text) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
    RETURN (
SELECT CASE WHEN bulletin IS NULL THEN NULL
            WHEN upper(coalesce(kind, '')) <> 'D' THEN 0
            ELSE round(coalesce(F.items, 0) + coalesce(F.taxes_and_expenses, 0) / F.rate + coalesce(F.additional, 0)
                       - coalesce(F.discounts, 0) - coalesce(F.reimbursement, 0), 2) END
  FROM talix_routines.bulletin_figures(bulletin) F
    );
END
$$;

CREATE OR REPLACE FUNCTION talix_ven.pkg_boletim_ocorrencia_dev__codigo_indice_bo(bulletin numeric) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
    RETURN (
SELECT coalesce(B.CODIGO_INDICE, E.CODIGO_INDICE, (SELECT MOEDA_NACIONAL FROM talix.config_talix))
  FROM talix_ven.boletim_ocorrencia_dev B
  LEFT JOIN talix_fis.empresa E ON E.CODIGO_EMPRESA = B.CODIGO_EMPRESA
 WHERE B.ID_BOLETIM_OCORRENCIA_DEV = bulletin
    );
END
$$;

CREATE OR REPLACE FUNCTION talix_ven.pkg_boletim_ocorrencia_dev__devolucao_comissao_bo(
        bulletin numeric, new_value numeric, old_value numeric) RETURNS void
    LANGUAGE plpgsql
    AS $$
BEGIN
    PERFORM talix_routines.may_change();
    IF bulletin IS NULL THEN
        RAISE EXCEPTION 'ORA-20001: Boletim de ocorrência não informado para a devolução de comissão';
    END IF;
    INSERT INTO talix_ven.boletim_devolucao_comissao
        (ID_BOLETIM_DEVOLUCAO_COMISSAO, ID_BOLETIM_OCORRENCIA_DEV, VALOR_NEW, VALOR_OLD, DATA, USUARIO)
    VALUES (nextval('talix_ven.sq_boletim_devolucao_comissao'), bulletin, coalesce(new_value, 0),
            coalesce(old_value, 0), talix_oracle.sysdate(), talix_routines.session_user_name());
END
$$;

-- ---- TALIX_FIN: titles, currencies, instructions -----------------------------------------

CREATE OR REPLACE FUNCTION talix_fin.pkg_titulo_receber__valor_aberto(title numeric) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
    RETURN (
SELECT CASE WHEN TR.DATA_BAIXA IS NOT NULL THEN 0 ELSE greatest(0,
         TR.VALOR - coalesce(TR.VALOR_PAGO, 0) - coalesce(TR.ABATIMENTO, 0)
         - coalesce((SELECT sum(talix_oracle.to_number(talix_oracle.trim(IT.COMPLEMENTO)))
                       FROM talix_fin.instrucao_titulo IT
                       JOIN talix_fin.instrucao_cobranca IC ON IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA
                      WHERE IT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER
                        AND IC.CAMPO_MODIFICACAO = 'A' AND IC.TIPO_MODIFICACAO = 'A'), 0)) END
  FROM talix_fin.titulo_receber TR WHERE TR.SEQUENCIAL_TITULO_RECEBER = title
    );
END
$$;

-- The national currency is worth 1 in itself.
CREATE OR REPLACE FUNCTION talix_fin.valor_indice(currency numeric, d timestamp) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
    RETURN (
SELECT CASE WHEN currency IS NOT NULL AND d IS NOT NULL
            THEN coalesce(talix_routines.rate_on(currency, d),
                          CASE WHEN (SELECT MOEDA_NACIONAL FROM talix.config_talix) = currency THEN 1.0 END) END
    );
END
$$;

-- 1 when the session's user has a row of the grant table for the code, else 0.
CREATE OR REPLACE FUNCTION talix_fin.pkg_instrucao_cobranca__permissao_usuario(code numeric) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
    RETURN (
SELECT CASE WHEN EXISTS (SELECT 1 FROM talix_fin.instrucao_cobranca_usuario
                          WHERE CODIGO_INSTRUCAO_COBRANCA = code AND USUARIO = talix_routines.session_user_name())
            THEN 1 ELSE 0 END
    );
END
$$;

CREATE OR REPLACE FUNCTION talix_fin.pkg_ocorrencia_pagar__permissao_usuario(code numeric) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
    RETURN (
SELECT CASE WHEN EXISTS (SELECT 1 FROM talix_fin.ocorrencia_pagar_usuario
                          WHERE ID_OCORRENCIA_PAGAR = code AND USUARIO = talix_routines.session_user_name())
            THEN 1 ELSE 0 END
    );
END
$$;

-- ---- TALIX_FIN.PKG_TITULO_PAGAR: payable titles (rules in ddl/talix_fin.sql) ---------------

-- The title with its currency MOEDA; no row when unknown.
CREATE OR REPLACE FUNCTION talix_routines.payable_title(title numeric)
        RETURNS TABLE (title_row talix_fin.titulo_pagar, moeda numeric)
    LANGUAGE sql STABLE
    AS $$
SELECT T, coalesce(T.CODIGO_INDICE, C.MOEDA_NACIONAL)
  FROM talix_fin.titulo_pagar T, talix.config_talix C WHERE T.SEQUENCIAL_TITULO_PAGAR = title
$$;

-- The sum of a title's payments up to the day of up_to (NULL: all) in the
-- currency (NULL: the title's), of the net or the gross values, rounded;
-- NULL for an unknown title.
CREATE OR REPLACE FUNCTION talix_routines.payable_payments(title numeric, up_to timestamp, currency numeric,
                                                          net boolean) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
    RETURN (
SELECT round(
         coalesce((SELECT sum(talix_routines.converted(CASE WHEN net THEN P.VALOR_LIQUIDO ELSE P.VALOR_BRUTO END,
                                                       P.CODIGO_INDICE, coalesce(currency, X.moeda), P.DATA_PAGAMENTO))
                     FROM talix_fin.pagamento_titulo P
                    WHERE P.SEQUENCIAL_TITULO_PAGAR = title AND talix_routines.up_to_day(P.DATA_PAGAMENTO, up_to)), 0)
       + coalesce((SELECT sum(talix_routines.converted(CASE WHEN net THEN F.VALOR_LIQUIDO ELSE F.VALOR_BRUTO END,
                                                       X.moeda, coalesce(currency, X.moeda), F.DATA_PAGAMENTO))
                     FROM talix_fin.pagamento_fatura F
                    WHERE F.SEQUENCIAL_TITULO_PAGAR = title AND talix_routines.up_to_day(F.DATA_PAGAMENTO, up_to)), 0)
       -- carried over settled, without payments
       + CASE WHEN coalesce((X.title_row).VALOR_PAGO, 0) <> 0
                   AND talix_routines.up_to_day((X.title_row).DATA_BAIXA, up_to)
                   AND NOT EXISTS (SELECT 1 FROM talix_fin.pagamento_titulo P WHERE P.SEQUENCIAL_TITULO_PAGAR = title)
                   AND NOT EXISTS (SELECT 1 FROM talix_fin.pagamento_fatura F WHERE F.SEQUENCIAL_TITULO_PAGAR = title)
              THEN talix_routines.converted((X.title_row).VALOR_PAGO, X.moeda, coalesce(currency, X.moeda),
                                            (X.title_row).DATA_BAIXA)
              ELSE 0 END, 2)
  FROM talix_routines.payable_title(title) X
    );
END
$$;

-- What a title owes on the day of d (NULL: any day) before its payments:
-- nothing once settled by then, else its value less the abatement.
CREATE OR REPLACE FUNCTION talix_routines.payable_due(title numeric, d timestamp) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
    RETURN (
SELECT CASE WHEN T.DATA_BAIXA IS NOT NULL AND talix_routines.up_to_day(T.DATA_BAIXA, d) THEN 0
            ELSE T.VALOR - coalesce(T.ABATIMENTO, 0) END
  FROM talix_fin.titulo_pagar T WHERE T.SEQUENCIAL_TITULO_PAGAR = title
    );
END
$$;

-- What the day of d adds to an open title: the fine, arrears and interest
-- after the due date, or less the discounts up to it; and the bank-slip fee.
CREATE OR REPLACE FUNCTION talix_routines.payable_extra(title numeric, d timestamp) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
    RETURN (
SELECT CASE WHEN T.DATA_VENCIMENTO IS NOT NULL AND d::pg_catalog.date > T.DATA_VENCIMENTO::pg_catalog.date
            THEN coalesce(T.MULTA, 0) + coalesce(T.MORA_DIARIA, 0) * (d::pg_catalog.date - T.DATA_VENCIMENTO::pg_catalog.date)
                 + coalesce(T.VALOR_JUROS, 0)
            ELSE - CASE WHEN T.DATA_DESCONTO IS NOT NULL AND d::pg_catalog.date <= T.DATA_DESCONTO::pg_catalog.date
                        THEN CASE WHEN T.TIPO_DESCONTO = 'V' THEN coalesce(T.DESCONTO, 0)
                                  ELSE coalesce(T.DESCONTO, 0) * T.VALOR / 100 END
                        ELSE 0 END
                 - CASE WHEN T.DATA_VENCIMENTO IS NOT NULL
                        THEN coalesce(T.DESCONTO_DIARIO, 0) * (T.DATA_VENCIMENTO::pg_catalog.date - d::pg_catalog.date) ELSE 0 END
       END + coalesce(T.TAXA_BOLETO, 0)
  FROM talix_fin.titulo_pagar T WHERE T.SEQUENCIAL_TITULO_PAGAR = title
    );
END
$$;

-- Open while not settled on the date: the value less the abatement and what
-- was settled up to that day.
CREATE OR REPLACE FUNCTION talix_fin.pkg_titulo_pagar__valor_aberto(title numeric, d timestamp) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
    RETURN (
SELECT CASE WHEN due IS NULL OR due = 0 THEN due
            ELSE greatest(0, round(due - coalesce(talix_routines.payable_payments(title, d, NULL, false), 0), 2)) END
  FROM talix_routines.payable_due(title, d) AS due
    );
END
$$;

CREATE OR REPLACE FUNCTION talix_fin.pkg_titulo_pagar__valor_aberto(title numeric) RETURNS numeric
    LANGUAGE sql STABLE
    AS $$ SELECT talix_fin.pkg_titulo_pagar__valor_aberto(title, NULL::timestamp) $$;

-- The open value on a day with what the day adds or takes off.
CREATE OR REPLACE FUNCTION talix_fin.pkg_titulo_pagar__valor_atualizado(title numeric, d timestamp) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
    RETURN (
SELECT CASE WHEN open_value IS NULL OR open_value = 0 OR d IS NULL THEN open_value
            ELSE greatest(0, round(open_value + talix_routines.payable_extra(title, d), 2)) END
  FROM talix_fin.pkg_titulo_pagar__valor_aberto(title, d) AS open_value
    );
END
$$;

CREATE OR REPLACE FUNCTION talix_fin.pkg_titulo_pagar__valor_liquidado(title numeric, d timestamp, currency numeric)
        RETURNS numeric
    LANGUAGE sql STABLE
    AS $$ SELECT talix_routines.payable_payments(title, d, currency, false) $$;

CREATE OR REPLACE FUNCTION talix_fin.pkg_titulo_pagar__valor_pago(title numeric) RETURNS numeric
    LANGUAGE sql STABLE
    AS $$ SELECT talix_routines.payable_payments(title, NULL, NULL, true) $$;

-- The creditor: the customer when the title names one, else the supplier.
CREATE OR REPLACE FUNCTION talix_fin.descricao_titulo(title numeric) RETURNS text
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
    RETURN (
SELECT CASE WHEN T.CODIGO_CLIENTE IS NOT NULL
            THEN (SELECT L.RAZAO_SOCIAL FROM talix_fin.cliente L WHERE L.CODIGO_CLIENTE = T.CODIGO_CLIENTE)
            ELSE (SELECT F.RAZAO_SOCIAL FROM talix_mat.fornecedor F WHERE F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR) END
  FROM talix_fin.titulo_pagar T WHERE T.SEQUENCIAL_TITULO_PAGAR = title
    );
END
$$;

-- ---- TALIX_FIN: payment receipts ---------------------------------------------------------

-- What a title comes to: what was paid for it once settled, else what it is worth today.
CREATE OR REPLACE FUNCTION talix_fin.valor_liquido_pagar(title numeric) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
    RETURN (
SELECT CASE WHEN (SELECT DATA_BAIXA FROM talix_fin.titulo_pagar WHERE SEQUENCIAL_TITULO_PAGAR = title) IS NOT NULL
            THEN talix_routines.payable_payments(title, NULL, NULL, true)
            ELSE talix_fin.pkg_titulo_pagar__valor_atualizado(title, talix_oracle.sysdate()) END
    );
END
$$;

-- The titles of a receipt: those of the supplier among the selected ones
-- (TALIX.CLAUSULA_IN, key 0), paid on the day of d when one is given, in
-- due-date order.
CREATE OR REPLACE FUNCTION talix_routines.receipt_titles(supplier numeric, d timestamp)
        RETURNS SETOF talix_fin.titulo_pagar
    LANGUAGE sql STABLE
    AS $$
SELECT T.* FROM talix_fin.titulo_pagar T
 WHERE coalesce(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) = supplier
   AND T.SEQUENCIAL_TITULO_PAGAR IN (SELECT NUMERO FROM talix.clausula_in WHERE CHAVE = 0)
   AND (d IS NULL OR EXISTS (SELECT 1 FROM talix_fin.pagamento_titulo P
                              WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
                                AND P.DATA_PAGAMENTO::pg_catalog.date = d::pg_catalog.date))
$$;

CREATE OR REPLACE FUNCTION talix_fin.pkg_titulo_pagar__concatena_numero_titulo(supplier numeric, d timestamp)
        RETURNS text
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
    RETURN (
SELECT string_agg(NUMERO_TITULO, ', ' ORDER BY DATA_VENCIMENTO, NUMERO_TITULO)
  FROM talix_routines.receipt_titles(supplier, d)
    );
END
$$;

CREATE OR REPLACE FUNCTION talix_fin.pkg_titulo_pagar__concatena_data_emissao(supplier numeric, d timestamp)
        RETURNS text
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
    RETURN (
SELECT string_agg(pg_catalog.to_char(DATA_EMISSAO, 'DD/MM/YYYY'), ', ' ORDER BY DATA_VENCIMENTO, NUMERO_TITULO)
  FROM talix_routines.receipt_titles(supplier, d)
    );
END
$$;

CREATE OR REPLACE FUNCTION talix_fin.pkg_titulo_pagar__concatena_data_vencimento(supplier numeric, d timestamp)
        RETURNS text
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
    RETURN (
SELECT string_agg(pg_catalog.to_char(DATA_VENCIMENTO, 'DD/MM/YYYY'), ', ' ORDER BY DATA_VENCIMENTO, NUMERO_TITULO)
  FROM talix_routines.receipt_titles(supplier, d)
    );
END
$$;

CREATE OR REPLACE FUNCTION talix_fin.pkg_titulo_pagar__concatena_obs_titulo_recibo(supplier numeric, d timestamp)
        RETURNS text
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
    RETURN (
SELECT string_agg(nullif(btrim(OBSERVACAO), ''), '; ' ORDER BY DATA_VENCIMENTO, NUMERO_TITULO)
  FROM talix_routines.receipt_titles(supplier, d)
    );
END
$$;

-- ---- TALIX_MAT: suppliers and purchase orders ------------------------------------------

CREATE OR REPLACE FUNCTION talix_mat.situacao_fornecedor(supplier numeric) RETURNS text
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
    RETURN (
SELECT CASE WHEN F.SITUACAO = 'I' THEN 'I'
            WHEN EXISTS (SELECT 1 FROM talix_mat.fornecedor_bloqueio B
                          WHERE B.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR AND B.DATA_DESBLOQUEIO IS NULL) THEN 'B'
            ELSE 'A' END
  FROM talix_mat.fornecedor F WHERE F.CODIGO_FORNECEDOR = supplier
    );
END
$$;

-- The order numbers an entry note delivered: distinct, ascending, ', ' between.
CREATE OR REPLACE FUNCTION talix_mat.pkg_ordem_compra_entregue__concatena_ordem_compra(note numeric) RETURNS text
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
    RETURN (
SELECT string_agg(talix_oracle.to_char(N), ', ' ORDER BY N)
  FROM (SELECT DISTINCT O.NUMERO_ORDEM_COMPRA N
          FROM talix_mat.ordem_compra_entregue E
          JOIN talix_mat.ordem_compra O ON O.SEQUENCIAL_ORDEM_COMPRA = E.SEQUENCIAL_ORDEM_COMPRA
         WHERE E.SEQUENCIAL_NOTA_ENTRADA = note) X
    );
END
$$;

-- ---- cost allocation of payable titles -------------------------------------------------

-- The item's own account for the company and cost object, else (unified
-- chart) the account numbered as the item.
CREATE OR REPLACE FUNCTION talix_fin.procura_conta_empenho(item numeric, company numeric, cost_object numeric)
        RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
    RETURN (
SELECT coalesce((SELECT CONTA FROM talix_ger.empenho_conta
                  WHERE CODIGO_EMPENHO = item AND CODIGO_EMPRESA = company AND CODIGO_OBJETO_CUSTO = cost_object),
                (SELECT CONTA FROM talix_fis.conta_contabil WHERE CONTA = item LIMIT 1))
    );
END
$$;

CREATE OR REPLACE FUNCTION talix_fis.pkg_conta_contabil__possui_filhos(account numeric) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$ BEGIN RETURN (SELECT CASE WHEN EXISTS (SELECT 1 FROM talix_fis.conta_contabil WHERE CODIGO_CONTA_PAI = account) THEN 1 ELSE 0 END); END $$;

-- Shares of a title's value: the last one takes what the rounding of the
-- others leaves, so that they add up to the value.
CREATE OR REPLACE FUNCTION talix_routines.write_cost_shares(title numeric, origin text, shares jsonb) RETURNS void
    LANGUAGE sql
    AS $$
DELETE FROM talix_fin.custo_titulo_pagar WHERE SEQUENCIAL_TITULO_PAGAR = title;
INSERT INTO talix_fin.custo_titulo_pagar
    (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR, ORIGEM)
SELECT nextval('talix_fin.sq_custo_titulo_pagar'), title, S.item, S.cost_object,
       CASE WHEN S.from_last = 1 THEN round(S.total - (S.added - S.share), 2) ELSE S.share END, origin
  FROM (SELECT P.*, sum(P.share) OVER () added, row_number() OVER (ORDER BY P.ord DESC) from_last
          FROM jsonb_to_recordset(shares) AS P (ord numeric, item numeric, cost_object numeric, total numeric,
                                                share numeric)) S
 ORDER BY S.ord;
$$;

CREATE OR REPLACE FUNCTION talix_ger.pkg_tabela_rateio_item__incluir_custo_titulo_pagar(split_table numeric,
                                                                                        title numeric) RETURNS void
    LANGUAGE plpgsql
    AS $$
DECLARE
    percent numeric;
BEGIN
    PERFORM talix_routines.may_change();
    IF NOT EXISTS (SELECT 1 FROM talix_fin.titulo_pagar WHERE SEQUENCIAL_TITULO_PAGAR = title) THEN
        RAISE EXCEPTION 'ORA-20031: Título a pagar % inexistente', title;
    END IF;
    SELECT sum(PERCENTUAL) INTO percent FROM talix_ger.tabela_rateio_item WHERE ID_TABELA_RATEIO = split_table;
    IF percent IS NULL THEN
        RAISE EXCEPTION 'ORA-20032: Tabela de rateio % inexistente ou sem itens', split_table;
    END IF;
    IF percent <> 100 THEN
        RAISE EXCEPTION USING MESSAGE = format('ORA-20033: Os percentuais da tabela de rateio %s somam %s%%, e não 100%%',
                                               split_table, trim_scale(percent));
    END IF;
    PERFORM talix_routines.write_cost_shares(title, 'T', (
        SELECT jsonb_agg(to_jsonb(S))
          FROM (SELECT I.ID_TABELA_RATEIO_ITEM AS ord, I.CODIGO_EMPENHO AS item, I.CODIGO_OBJETO_CUSTO AS cost_object,
                       T.VALOR AS total, round(T.VALOR * I.PERCENTUAL / 100.0, 2) AS share
                  FROM talix_ger.tabela_rateio_item I, talix_fin.titulo_pagar T
                 WHERE I.ID_TABELA_RATEIO = split_table AND T.SEQUENCIAL_TITULO_PAGAR = title) S));
END
$$;

-- The title's shares follow its entry note's distribution in proportion
-- (origin 'A'); a note without distribution leaves the title's as it is. The
-- due date decides nothing in this database.
CREATE OR REPLACE FUNCTION talix_mat.pkg_nota_entrada_custo__gera_custo_titulo_pagar(note numeric, title numeric,
                                                                                     due timestamp) RETURNS void
    LANGUAGE plpgsql
    AS $$
BEGIN
    PERFORM talix_routines.may_change();
    IF NOT EXISTS (SELECT 1 FROM talix_mat.nota_entrada_custo WHERE SEQUENCIAL_NOTA_ENTRADA = note) THEN
        RETURN;
    END IF;
    PERFORM talix_routines.write_cost_shares(title, 'A', (
        SELECT jsonb_agg(to_jsonb(S))
          FROM (SELECT C.ID_NOTA_ENTRADA_CUSTO AS ord, C.CODIGO_EMPENHO AS item, C.CODIGO_OBJETO_CUSTO AS cost_object,
                       T.VALOR AS total, round(T.VALOR * C.VALOR / sum(C.VALOR) OVER (), 2) AS share
                  FROM talix_mat.nota_entrada_custo C, talix_fin.titulo_pagar T
                 WHERE C.SEQUENCIAL_NOTA_ENTRADA = note AND T.SEQUENCIAL_TITULO_PAGAR = title) S));
END
$$;

-- ---- TALIX_FIS.PKG_INCONSISTENCIA_CONTABIL ---------------------------------------------

-- Recorded in the session until written or cleared, in a temporary table.
-- Unlike the file's, which keeps them in the connection, they go with a
-- rollback of the transaction that recorded them: the server has no store
-- outside its transactions.
CREATE OR REPLACE FUNCTION talix_routines.pending_inconsistencies() RETURNS void
    LANGUAGE plpgsql
    AS $$
BEGIN
    IF to_regclass('pg_temp.talix_pending_inconsistency') IS NULL THEN
        CREATE TEMPORARY TABLE talix_pending_inconsistency (
            ordem bigint GENERATED ALWAYS AS IDENTITY, codigo_empresa numeric, data timestamp(0), chave text,
            especie text, documento text, descricao_erro text);
    END IF;
END
$$;

CREATE OR REPLACE FUNCTION talix_fis.pkg_inconsistencia_contabil__registra_inconsistencia(
        company numeric, d timestamp, key text, kind text, document text, description text) RETURNS void
    LANGUAGE plpgsql
    AS $$
BEGIN
    PERFORM talix_routines.may_change();
    PERFORM talix_routines.pending_inconsistencies();
    INSERT INTO pg_temp.talix_pending_inconsistency (codigo_empresa, data, chave, especie, documento, descricao_erro)
    VALUES (company, d, key, kind, document, description);
END
$$;

-- The table's key is numbered by the table, in the order recorded.
CREATE OR REPLACE FUNCTION talix_fis.pkg_inconsistencia_contabil__grava_inconsistencia() RETURNS void
    LANGUAGE plpgsql
    AS $$
BEGIN
    PERFORM talix_routines.may_change();
    PERFORM talix_routines.pending_inconsistencies();
    INSERT INTO talix_fis.inconsistencia_contabilizacao
        (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO)
    SELECT P.codigo_empresa, P.data, P.chave, P.especie, P.documento, P.descricao_erro
      FROM pg_temp.talix_pending_inconsistency P
     ORDER BY P.ordem;
    DELETE FROM pg_temp.talix_pending_inconsistency;
END
$$;

CREATE OR REPLACE FUNCTION talix_fis.pkg_inconsistencia_contabil__zera_inconsistencia() RETURNS void
    LANGUAGE plpgsql
    AS $$
BEGIN
    PERFORM talix_routines.may_change();
    PERFORM talix_routines.pending_inconsistencies();
    DELETE FROM pg_temp.talix_pending_inconsistency;
END
$$;

RESET check_function_bodies;
