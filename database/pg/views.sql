-- The views and triggers of the TALIX database on the server: those of the
-- DDL (database/ddl), which are written for the file's engine, in the
-- server's terms. Functions resolve through the session's search_path
-- (talix_oracle, oracle, pg_catalog): Oracle's TO_NUMBER, TO_DATE, REPLACE.

-- Oracle's catalogue of columns for the TALIX owners' tables and views, names
-- in upper case and types by their Oracle names, as on the file.
CREATE VIEW public.all_tab_columns AS
SELECT upper(n.nspname)::varchar(128) AS owner,
       upper(c.relname)::varchar(128) AS table_name,
       upper(a.attname)::varchar(128) AS column_name,
       (CASE t.typname WHEN 'varchar' THEN 'VARCHAR2' WHEN 'bpchar' THEN 'CHAR' WHEN 'numeric' THEN 'NUMBER'
                       WHEN 'timestamp' THEN 'DATE' WHEN 'text' THEN 'CLOB' WHEN 'bytea' THEN 'BLOB'
                       WHEN 'int8' THEN 'INTEGER' WHEN 'float8' THEN 'REAL' ELSE upper(t.typname) END)::varchar(128)
           AS data_type,
       CASE WHEN t.typname IN ('varchar', 'bpchar') AND a.atttypmod > 4 THEN a.atttypmod - 4 END AS data_length,
       (CASE WHEN a.attnotnull THEN 'N' ELSE 'Y' END)::varchar(1) AS nullable,
       a.attnum::integer AS column_id
  FROM pg_catalog.pg_class c
  JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace
  JOIN pg_catalog.pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped
  JOIN pg_catalog.pg_type t ON t.oid = a.atttypid
 WHERE c.relkind IN ('r', 'v')
   AND c.relpersistence = 'p'
   AND n.nspname LIKE 'talix%' AND n.nspname <> 'talix_oracle';

CREATE VIEW talix.empresas_permitidas AS
SELECT eu.codigo_empresa
  FROM talix.empresa_usuario eu
 WHERE eu.usuario = talix_oracle.session_user_name();

CREATE VIEW talix_fin.v_ocorrencia_titulo AS
SELECT h.sequencial_titulo_pagar,
       sum(CASE WHEN o.campo_modificacao = 'A' AND o.tipo_modificacao = 'A' AND o.tipo_complemento = 'N'
                THEN to_number(h.complemento) END) AS abatimento,
       (SELECT to_date(replace(v.complemento, '/', ''), 'DDMMYYYY')
          FROM talix_fin.historico_ocorrencia v, talix_fin.ocorrencia_pagar vo
         WHERE v.sequencial_titulo_pagar = h.sequencial_titulo_pagar AND vo.id_ocorrencia_pagar = v.id_ocorrencia_pagar
           AND vo.atualiza_titulo = 1 AND vo.campo_modificacao = 'V'
         ORDER BY v.data_criacao DESC, v.id_historico_ocorrencia DESC LIMIT 1) AS vencimento
  FROM talix_fin.historico_ocorrencia h, talix_fin.ocorrencia_pagar o
 WHERE o.id_ocorrencia_pagar = h.id_ocorrencia_pagar AND o.atualiza_titulo = 1
 GROUP BY h.sequencial_titulo_pagar;

CREATE VIEW talix_fin.v_config_boleto AS
SELECT c.sequencial_config_boleto, c.codigo_banco, c.id_tipo_codbar, c.tipo, c.ordem, c.descricao,
       c.nome_campo, c.posicao, c.tamanho,
       (CASE c.tipo WHEN 0 THEN 'Código Barra' WHEN 1 THEN 'Linha Digitável' END)::text AS descricao_tipo
  FROM talix_fin.config_boleto c;

CREATE VIEW talix_fin.v_descricao_modalidade_pagto AS
SELECT l.codigo AS modalidade_pagamento, l.descricao AS descricao_modalidade, l.codigo_banco, l.tipo,
       l.enviar_observacao AS eviar_observacao
  FROM talix_fin.lista_pagamento_banco l WHERE l.lista = 'M';

CREATE VIEW talix_fin.v_finalidade_doc_pagto AS
SELECT l.codigo AS finalidade_doc, l.descricao AS descricao_finalidade_doc, l.codigo_banco
  FROM talix_fin.lista_pagamento_banco l WHERE l.lista = 'D';

CREATE VIEW talix_fin.v_comp_tipo_servico_pagto AS
SELECT l.codigo AS comp_tipo_servico, l.descricao AS descricao_comp_tipo_servico, l.codigo_banco
  FROM talix_fin.lista_pagamento_banco l WHERE l.lista = 'S';

CREATE VIEW talix_fin.v_finalidade_ted_pagto AS
SELECT l.codigo AS finalidade_ted, l.descricao AS descricao_finalidade_ted, l.codigo_banco
  FROM talix_fin.lista_pagamento_banco l WHERE l.lista = 'T';

CREATE VIEW talix_ven.v_entidade AS
SELECT e.id_entidade, e.nome, e.tipo_pessoa, e.cnpj_cpf
  FROM talix_ven.entidade e
 WHERE e.ativa = 1;

-- The payable titles with their names and what is open and due today. Its
-- figures come from the payable routines, installed before the views; a
-- database made without them has no such view.
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_proc
                    WHERE pronamespace = 'talix_fin'::regnamespace AND proname = 'pkg_titulo_pagar__valor_aberto') THEN
        RETURN;
    END IF;
    CREATE VIEW talix_fin.v_titulo_pagar AS
    SELECT t.*,
           e.codigo_especie,
           e.descricao AS descricao_especie_titulo,
           CASE WHEN t.codigo_cliente IS NOT NULL THEN l.razao_social ELSE f.razao_social END AS razao_social_fornecedor,
           CASE WHEN t.codigo_cliente IS NOT NULL THEN l.cgc ELSE f.cgc END AS cgc_fornecedor,
           CASE WHEN t.codigo_cliente IS NOT NULL THEN l.tipo_pessoa ELSE f.tipo_pessoa END AS tipo_pessoa_fornecedor,
           f.nome_fantasia AS nome_fantasia_fornecedor,
           p.razao_social AS razao_social_empresa,
           local.razao_social AS razao_social_local,
           i.cifra,
           i.descricao AS descricao_indice,
           b.nome AS nome_banco,
           talix_fin.pkg_titulo_pagar__valor_aberto(t.sequencial_titulo_pagar) AS valor_aberto,
           talix_fin.pkg_titulo_pagar__valor_atualizado(t.sequencial_titulo_pagar, trunc(talix_oracle.sysdate()))
               AS valor_liquido
      FROM talix_fin.titulo_pagar t
      LEFT JOIN talix_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
      LEFT JOIN talix_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
      LEFT JOIN talix_fin.cliente l ON l.codigo_cliente = t.codigo_cliente
      LEFT JOIN talix_fis.empresa p ON p.codigo_empresa = t.codigo_empresa
      LEFT JOIN talix_fis.empresa local ON local.codigo_empresa = t.codigo_empresa_local
      LEFT JOIN talix_fin.indice i ON i.codigo_indice = t.codigo_indice
      LEFT JOIN talix_fin.banco b ON b.codigo_banco = t.codigo_banco;
END
$$;

-- An occurrence of a type that updates its title (ATUALIZA_TITULO 1), written
-- or deleted, makes the title's abatement or due date what
-- V_OCORRENCIA_TITULO says of its occurrences now.
CREATE FUNCTION talix_fin.historico_ocorrencia_atualiza_titulo() RETURNS trigger
    LANGUAGE plpgsql
    AS $$
DECLARE
    occurrence talix_fin.historico_ocorrencia := CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
    field text;
BEGIN
    SELECT o.campo_modificacao INTO field
      FROM talix_fin.ocorrencia_pagar o
     WHERE o.id_ocorrencia_pagar = occurrence.id_ocorrencia_pagar AND o.atualiza_titulo = 1;
    IF field = 'A' THEN
        UPDATE talix_fin.titulo_pagar
           SET abatimento = coalesce((SELECT v.abatimento FROM talix_fin.v_ocorrencia_titulo v
                                       WHERE v.sequencial_titulo_pagar = occurrence.sequencial_titulo_pagar), 0)
         WHERE sequencial_titulo_pagar = occurrence.sequencial_titulo_pagar;
    ELSIF field = 'V' THEN
        UPDATE talix_fin.titulo_pagar
           SET data_vencimento = coalesce((SELECT v.vencimento FROM talix_fin.v_ocorrencia_titulo v
                                            WHERE v.sequencial_titulo_pagar = occurrence.sequencial_titulo_pagar),
                                          data_vencimento_original)
         WHERE sequencial_titulo_pagar = occurrence.sequencial_titulo_pagar;
    END IF;
    RETURN NULL;
END
$$;

CREATE TRIGGER tg_historico_ocorrencia_ins AFTER INSERT ON talix_fin.historico_ocorrencia
    FOR EACH ROW EXECUTE FUNCTION talix_fin.historico_ocorrencia_atualiza_titulo();
CREATE TRIGGER tg_historico_ocorrencia_del AFTER DELETE ON talix_fin.historico_ocorrencia
    FOR EACH ROW EXECUTE FUNCTION talix_fin.historico_ocorrencia_atualiza_titulo();
