-- Oracle's built-ins and date arithmetic on the server, as the module's SQL
-- expects them and as the SQLite driver gives them (platform/db/OracleFormat
-- holds the rules both follow). Each session puts this schema before
-- pg_catalog in its search_path, so that a function or operator here hides
-- the server's own of the same argument types; orafce's schema "oracle" comes
-- next and gives what matches Oracle already (nvl, nvl2, decode, instr,
-- add_months, trunc and round of a date).
--
-- Dates are timestamp(0), Oracle's DATE. Empty text is NULL, as in Oracle.
-- Number and date texts follow the Brazilian settings (decimal comma, group
-- dot, DD/MM/YYYY, Portuguese names) without relying on server locales.
-- Run again at will: every object is created or replaced.

CREATE SCHEMA IF NOT EXISTS talix_oracle;

-- ---- DUAL ------------------------------------------------------------------------------------

-- Oracle's one-row table, found before orafce's view: Oracle code runs
-- UPDATE DUAL SET DUMMY = DUMMY as a harmless statement, which a view cannot
-- take, and a second row would double every SELECT ... FROM DUAL.
CREATE TABLE IF NOT EXISTS talix_oracle.dual (dummy varchar(1));

CREATE OR REPLACE FUNCTION talix_oracle.dual_keeps_one_row() RETURNS trigger
    LANGUAGE plpgsql
    AS $$
BEGIN
    IF TG_OP = 'INSERT' AND NOT EXISTS (SELECT 1 FROM talix_oracle.dual) THEN
        RETURN NEW;
    END IF;
    RAISE EXCEPTION 'DUAL holds exactly one row';
END
$$;

INSERT INTO talix_oracle.dual (dummy) SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM talix_oracle.dual);

CREATE OR REPLACE TRIGGER dual_one_row BEFORE INSERT OR DELETE ON talix_oracle.dual
    FOR EACH ROW EXECUTE FUNCTION talix_oracle.dual_keeps_one_row();
CREATE OR REPLACE TRIGGER dual_not_emptied BEFORE TRUNCATE ON talix_oracle.dual
    FOR EACH STATEMENT EXECUTE FUNCTION talix_oracle.dual_keeps_one_row();

-- ---- sequences -----------------------------------------------------------------------------

-- SEQ.NEXTVAL and SEQ.CURRVAL, refused in Oracle's words (the module tells a
-- missing sequence by its code). A name without its owner is found in the
-- search path, else as the one sequence of that name in any schema, as
-- Oracle's public synonyms find it.
CREATE OR REPLACE FUNCTION talix_oracle.sequence_named(sequence_name text) RETURNS regclass
    LANGUAGE plpgsql STABLE
    AS $$
DECLARE
    found regclass := to_regclass(sequence_name);
    candidates oid[];
BEGIN
    IF found IS NULL AND position('.' IN sequence_name) = 0 THEN
        SELECT array_agg(c.oid) INTO candidates
          FROM pg_catalog.pg_class c
         WHERE c.relkind = 'S' AND c.relname = lower(sequence_name);
        IF cardinality(candidates) = 1 THEN
            found := candidates[1];
        END IF;
    END IF;
    IF found IS NULL THEN
        RAISE EXCEPTION 'ORA-02289: sequence does not exist: %', upper(sequence_name) USING ERRCODE = '42P01';
    END IF;
    RETURN found;
END
$$;

CREATE OR REPLACE FUNCTION talix_oracle.nextval(sequence_name text) RETURNS bigint
    LANGUAGE sql
    AS $$ SELECT pg_catalog.nextval(talix_oracle.sequence_named(sequence_name)) $$;

CREATE OR REPLACE FUNCTION talix_oracle.currval(sequence_name text) RETURNS bigint
    LANGUAGE plpgsql
    AS $$
BEGIN
    RETURN pg_catalog.currval(talix_oracle.sequence_named(sequence_name));
EXCEPTION WHEN object_not_in_prerequisite_state THEN
    RAISE EXCEPTION 'ORA-08002: sequence %.CURRVAL is not yet defined in this session', upper(sequence_name)
        USING ERRCODE = '55000';
END
$$;

-- ---- session values ------------------------------------------------------------------------

-- talix.clock: an interval added to the server's clock, so that a test or the
-- host can set the time the session sees (it runs on from there).
CREATE OR REPLACE FUNCTION talix_oracle.sysdate() RETURNS timestamp(0)
    LANGUAGE sql STABLE
    AS $$ SELECT (localtimestamp + coalesce(nullif(current_setting('talix.clock', true), '')::interval,
                                            interval '0'))::timestamp(0) $$;

CREATE OR REPLACE FUNCTION talix_oracle.session_user_name() RETURNS text
    LANGUAGE sql STABLE
    AS $$ SELECT nullif(current_setting('talix.user', true), '') $$;

CREATE OR REPLACE FUNCTION talix_oracle.uid() RETURNS bigint
    LANGUAGE sql STABLE
    AS $$ SELECT nullif(current_setting('talix.user_id', true), '')::bigint $$;

-- ---- date arithmetic in days ----------------------------------------------------------------

CREATE OR REPLACE FUNCTION talix_oracle.days_between(a timestamp, b timestamp) RETURNS numeric
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT extract(epoch FROM a OPERATOR(pg_catalog.-) b) / 86400 $$;

-- A fraction of a day is kept to the second, as in a DATE.
CREATE OR REPLACE FUNCTION talix_oracle.add_days(d timestamp, days numeric) RETURNS timestamp(0)
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT (d + make_interval(secs => round(days * 86400)))::timestamp(0) $$;

CREATE OR REPLACE FUNCTION talix_oracle.add_days(days numeric, d timestamp) RETURNS timestamp(0)
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT talix_oracle.add_days(d, days) $$;

CREATE OR REPLACE FUNCTION talix_oracle.subtract_days(d timestamp, days numeric) RETURNS timestamp(0)
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT talix_oracle.add_days(d, -days) $$;

CREATE OR REPLACE FUNCTION talix_oracle.add_days(d timestamp, days double precision) RETURNS timestamp(0)
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT talix_oracle.add_days(d, days::numeric) $$;

CREATE OR REPLACE FUNCTION talix_oracle.subtract_days(d timestamp, days double precision) RETURNS timestamp(0)
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT talix_oracle.add_days(d, -days::numeric) $$;

-- An operator cannot be replaced: each one is made when it is missing.
DO $$
DECLARE
    op record;
BEGIN
    FOR op IN SELECT * FROM (VALUES ('-', 'timestamp', 'timestamp', 'days_between'),
                                    ('+', 'timestamp', 'numeric', 'add_days'),
                                    ('+', 'numeric', 'timestamp', 'add_days'),
                                    ('-', 'timestamp', 'numeric', 'subtract_days'),
                                    -- a double has no implicit way to a numeric
                                    ('+', 'timestamp', 'double precision', 'add_days'),
                                    ('-', 'timestamp', 'double precision', 'subtract_days'))
                           AS o (name, left_type, right_type, function) LOOP
        IF to_regoperator(format('talix_oracle.%s(%s,%s)', op.name, op.left_type, op.right_type)) IS NULL THEN
            EXECUTE format('CREATE OPERATOR talix_oracle.%s (LEFTARG = %s, RIGHTARG = %s, FUNCTION = talix_oracle.%s)',
                           op.name, op.left_type, op.right_type, op.function);
        END IF;
    END LOOP;
END
$$;

-- Oracle's MONTHS_BETWEEN: whole months when the days of the month match or
-- both are the last, else a fraction of a 31-day month that counts the time too.
CREATE OR REPLACE FUNCTION talix_oracle.months_between(a timestamp, b timestamp) RETURNS numeric
    LANGUAGE sql IMMUTABLE STRICT
    AS $$
    SELECT CASE
        WHEN extract(day FROM a) = extract(day FROM b)
             OR (a::date = (date_trunc('month', a) + interval '1 month - 1 day')::date
                 AND b::date = (date_trunc('month', b) + interval '1 month - 1 day')::date)
        THEN months
        ELSE months + (extract(day FROM a) - extract(day FROM b)
                       + extract(epoch FROM a::time - b::time) / 86400) / 31
    END
    FROM (SELECT (extract(year FROM a) - extract(year FROM b)) * 12
                 + extract(month FROM a) - extract(month FROM b) AS months) m
    $$;

CREATE OR REPLACE FUNCTION talix_oracle.last_day(d timestamp) RETURNS timestamp(0)
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT (date_trunc('month', d) + interval '1 month - 1 day' + d::time)::timestamp(0) $$;

-- ---- texts of numbers and dates -------------------------------------------------------------

-- TO_CHAR of a number without a format: the shortest text, decimal comma, no
-- zero before it (.5), as Oracle writes it.
CREATE OR REPLACE FUNCTION talix_oracle.to_char(n numeric) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT
    AS $$
    SELECT pg_catalog.replace(regexp_replace(regexp_replace(trim_scale(n)::text, '^(-?)0\.', '\1.'), '\.$', ''), '.', ',')
    $$;

CREATE OR REPLACE FUNCTION talix_oracle.to_char(d timestamp) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT pg_catalog.to_char(d, 'DD/MM/YYYY') $$;

CREATE OR REPLACE FUNCTION talix_oracle.to_char(t text) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT t $$;

-- TO_CHAR(number, format): 9 and 0 digits, G and D the group and decimal
-- marks, "," and "." written as they are, FM drops the padding.
CREATE OR REPLACE FUNCTION talix_oracle.to_char(value numeric, format text) RETURNS text
    LANGUAGE plpgsql IMMUTABLE STRICT
    AS $$
DECLARE
    fmt text := upper(format);
    fm boolean := upper(format) LIKE 'FM%';
    decimal_at int := 0;
    int_digits int := 0;
    frac_digits int := 0;
    first_zero int := -1;  -- leading zeros are printed from this integer position on
    rounded numeric;
    int_part text;
    frac_part text;
    result text := '';
    remaining int;
    c text;
    blanks int;
BEGIN
    IF fm THEN
        fmt := pg_catalog.substr(fmt, 3);
    END IF;
    FOR i IN 1 .. length(fmt) LOOP
        c := pg_catalog.substr(fmt, i, 1);
        IF c IN ('D', '.') THEN
            decimal_at := i;
        ELSIF c IN ('9', '0') AND decimal_at = 0 THEN
            IF c = '0' AND first_zero < 0 THEN
                first_zero := int_digits;
            END IF;
            int_digits := int_digits + 1;
        ELSIF c IN ('9', '0') THEN
            frac_digits := frac_digits + 1;
        END IF;
    END LOOP;
    rounded := round(abs(value), frac_digits);  -- half away from zero, as Oracle
    int_part := split_part(rounded::text, '.', 1);
    frac_part := split_part(rounded::text, '.', 2);
    IF int_part = '0' AND (first_zero < 0 OR first_zero >= int_digits) AND frac_digits > 0 THEN
        int_part := '';  -- "9D99" writes ,50 for 0.5
    END IF;
    IF first_zero >= 0 AND length(int_part) < int_digits - first_zero THEN
        int_part := pg_catalog.lpad(int_part, int_digits - first_zero, '0');
    END IF;
    IF length(int_part) > int_digits THEN
        RETURN repeat('#', length(fmt) + 1);
    END IF;
    -- The integer digits fill the format from the right.
    remaining := length(int_part);
    FOR i IN REVERSE CASE WHEN decimal_at = 0 THEN length(fmt) ELSE decimal_at - 1 END .. 1 LOOP
        c := pg_catalog.substr(fmt, i, 1);
        IF c IN ('9', '0', 'G', ',') AND remaining > 0 THEN
            IF c IN ('9', '0') THEN
                result := pg_catalog.substr(int_part, remaining, 1) || result;
                remaining := remaining - 1;
            ELSE
                result := CASE c WHEN 'G' THEN '.' ELSE ',' END || result;
            END IF;
        ELSIF c IN ('9', '0', 'G', ',') AND NOT fm THEN
            result := ' ' || result;
        END IF;
    END LOOP;
    IF decimal_at > 0 THEN
        result := result || CASE pg_catalog.substr(fmt, decimal_at, 1) WHEN 'D' THEN ',' ELSE '.' END || frac_part;
    END IF;
    -- The sign goes just before the first digit; a blank stands for + without FM.
    blanks := length(result) - length(pg_catalog.ltrim(result, ' '));
    result := pg_catalog.substr(result, 1, blanks)
           || CASE WHEN value < 0 AND rounded <> 0 THEN '-' WHEN fm THEN '' ELSE ' ' END
           || pg_catalog.substr(result, blanks + 1);
    RETURN nullif(result, '');
END
$$;

CREATE OR REPLACE FUNCTION talix_oracle.to_char(value bigint, format text) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT talix_oracle.to_char(value::numeric, format) $$;

CREATE OR REPLACE FUNCTION talix_oracle.to_char(value double precision, format text) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT talix_oracle.to_char(value::numeric, format) $$;

-- Month and day names, Portuguese first (the session's language) and English.
CREATE OR REPLACE FUNCTION talix_oracle.month_name(month int, portuguese boolean) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT
    AS $$
    SELECT (CASE WHEN portuguese
                 THEN ARRAY['JANEIRO', 'FEVEREIRO', 'MARÇO', 'ABRIL', 'MAIO', 'JUNHO', 'JULHO', 'AGOSTO',
                            'SETEMBRO', 'OUTUBRO', 'NOVEMBRO', 'DEZEMBRO']
                 ELSE ARRAY['JANUARY', 'FEBRUARY', 'MARCH', 'APRIL', 'MAY', 'JUNE', 'JULY', 'AUGUST',
                            'SEPTEMBER', 'OCTOBER', 'NOVEMBER', 'DECEMBER'] END)[month]
    $$;

CREATE OR REPLACE FUNCTION talix_oracle.month_abbreviation(month int, portuguese boolean) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT
    AS $$
    SELECT (CASE WHEN portuguese
                 THEN ARRAY['JAN', 'FEV', 'MAR', 'ABR', 'MAI', 'JUN', 'JUL', 'AGO', 'SET', 'OUT', 'NOV', 'DEZ']
                 ELSE ARRAY['JAN', 'FEB', 'MAR', 'APR', 'MAY', 'JUN', 'JUL', 'AUG', 'SEP', 'OCT', 'NOV', 'DEC']
            END)[month]
    $$;

-- day: 1 Monday .. 7 Sunday
CREATE OR REPLACE FUNCTION talix_oracle.day_name(day int, portuguese boolean) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT
    AS $$
    SELECT (CASE WHEN portuguese
                 THEN ARRAY['SEGUNDA-FEIRA', 'TERÇA-FEIRA', 'QUARTA-FEIRA', 'QUINTA-FEIRA', 'SEXTA-FEIRA',
                            'SÁBADO', 'DOMINGO']
                 ELSE ARRAY['MONDAY', 'TUESDAY', 'WEDNESDAY', 'THURSDAY', 'FRIDAY', 'SATURDAY', 'SUNDAY']
            END)[day]
    $$;

-- The letter case of a format element on a word: MONTH, Month, month.
CREATE OR REPLACE FUNCTION talix_oracle.in_case_of(word text, element text) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT
    AS $$
    SELECT CASE
        WHEN pg_catalog.substr(element, 1, 1) ~ '[[:upper:]]' AND pg_catalog.substr(element, 2, 1) ~ '[[:lower:]]'
            THEN upper(left(word, 1)) || lower(pg_catalog.substr(word, 2))
        WHEN pg_catalog.substr(element, 1, 1) ~ '[[:lower:]]' THEN lower(word)
        ELSE upper(word)
    END
    $$;

-- TO_CHAR(date, format [, 'NLS_DATE_LANGUAGE=...']). FM switches the padding
-- off and on again; text in double quotes is written as it is.
CREATE OR REPLACE FUNCTION talix_oracle.to_char(value timestamp, format text, nls text DEFAULT NULL)
    RETURNS text
    LANGUAGE plpgsql IMMUTABLE
    AS $$
DECLARE
    elements constant text[] := ARRAY['YYYY', 'RRRR', 'MONTH', 'HH24', 'HH12', 'YYY', 'DDD', 'DAY', 'MON', 'YY', 'RR',
                                      'MM', 'DD', 'DY', 'HH', 'MI', 'SS', 'AM', 'PM', 'FM', 'Y', 'D', 'Q'];
    pt constant boolean := coalesce(upper(nls), '') NOT LIKE '%ENGLISH%' AND coalesce(upper(nls), '') NOT LIKE '%AMERICAN%';
    fm boolean := false;
    i int := 1;
    e text;
    u text;
    name text;
    quote_end int;
    result text := '';
BEGIN
    IF value IS NULL OR format IS NULL THEN
        RETURN NULL;
    END IF;
    WHILE i <= length(format) LOOP
        IF pg_catalog.substr(format, i, 1) = '"' THEN
            quote_end := strpos(pg_catalog.substr(format, i + 1), '"');
            IF quote_end = 0 THEN
                quote_end := length(format) - i + 1;
            END IF;
            result := result || pg_catalog.substr(format, i + 1, quote_end - 1);
            i := i + quote_end + 1;
            CONTINUE;
        END IF;
        e := NULL;
        FOREACH u IN ARRAY elements LOOP
            IF upper(pg_catalog.substr(format, i, length(u))) = u THEN
                e := pg_catalog.substr(format, i, length(u));
                EXIT;
            END IF;
        END LOOP;
        IF e IS NULL THEN
            result := result || pg_catalog.substr(format, i, 1);
            i := i + 1;
            CONTINUE;
        END IF;
        i := i + length(e);
        u := upper(e);
        result := result || CASE u
            WHEN 'FM' THEN ''
            WHEN 'YYYY' THEN pg_catalog.to_char(value, 'YYYY')
            WHEN 'RRRR' THEN pg_catalog.to_char(value, 'YYYY')
            WHEN 'YYY' THEN pg_catalog.to_char(value, 'YYY')
            WHEN 'YY' THEN pg_catalog.to_char(value, 'YY')
            WHEN 'RR' THEN pg_catalog.to_char(value, 'YY')
            WHEN 'Y' THEN pg_catalog.to_char(value, 'Y')
            WHEN 'MM' THEN pg_catalog.to_char(value, CASE WHEN fm THEN 'FMMM' ELSE 'MM' END)
            WHEN 'MONTH' THEN talix_oracle.in_case_of(
                CASE WHEN fm THEN talix_oracle.month_name(extract(month FROM value)::int, pt)
                     ELSE pg_catalog.rpad(talix_oracle.month_name(extract(month FROM value)::int, pt), 9) END, e)
            WHEN 'MON' THEN talix_oracle.in_case_of(talix_oracle.month_abbreviation(extract(month FROM value)::int, pt), e)
            WHEN 'DD' THEN pg_catalog.to_char(value, CASE WHEN fm THEN 'FMDD' ELSE 'DD' END)
            WHEN 'DDD' THEN pg_catalog.to_char(value, CASE WHEN fm THEN 'FMDDD' ELSE 'DDD' END)
            WHEN 'D' THEN pg_catalog.to_char(value, 'D')
            WHEN 'DAY' THEN talix_oracle.in_case_of(
                CASE WHEN fm THEN talix_oracle.day_name(extract(isodow FROM value)::int, pt)
                     ELSE pg_catalog.rpad(talix_oracle.day_name(extract(isodow FROM value)::int, pt), CASE WHEN pt THEN 13 ELSE 9 END) END, e)
            WHEN 'DY' THEN talix_oracle.in_case_of(left(talix_oracle.day_name(extract(isodow FROM value)::int, pt), 3), e)
            WHEN 'HH24' THEN pg_catalog.to_char(value, CASE WHEN fm THEN 'FMHH24' ELSE 'HH24' END)
            WHEN 'MI' THEN pg_catalog.to_char(value, CASE WHEN fm THEN 'FMMI' ELSE 'MI' END)
            WHEN 'SS' THEN pg_catalog.to_char(value, CASE WHEN fm THEN 'FMSS' ELSE 'SS' END)
            WHEN 'AM' THEN talix_oracle.in_case_of(pg_catalog.to_char(value, 'AM'), e)
            WHEN 'PM' THEN talix_oracle.in_case_of(pg_catalog.to_char(value, 'AM'), e)
            WHEN 'Q' THEN pg_catalog.to_char(value, 'Q')
            ELSE pg_catalog.to_char(value, CASE WHEN fm THEN 'FMHH12' ELSE 'HH12' END)  -- HH, HH12
        END;
        IF u = 'FM' THEN
            fm := NOT fm;
        END IF;
    END LOOP;
    RETURN nullif(result, '');
END
$$;

-- TO_DATE(text [, format]): month names of either language are read as
-- numbers, then the server reads the rest (any punctuation matches any).
CREATE OR REPLACE FUNCTION talix_oracle.to_date(value text, format text DEFAULT 'DD/MM/YYYY') RETURNS timestamp(0)
    LANGUAGE plpgsql IMMUTABLE STRICT
    SET timezone = 'UTC'
    AS $$
DECLARE
    t text := upper(trim(value));
    f text := upper(format);
    pt boolean;
BEGIN
    FOR m IN 1 .. 12 LOOP
        FOREACH pt IN ARRAY ARRAY[true, false] LOOP
            t := pg_catalog.replace(t, talix_oracle.month_name(m, pt), pg_catalog.lpad(m::text, 2, '0'));
        END LOOP;
    END LOOP;
    FOR m IN 1 .. 12 LOOP
        FOREACH pt IN ARRAY ARRAY[true, false] LOOP
            t := pg_catalog.replace(t, talix_oracle.month_abbreviation(m, pt), pg_catalog.lpad(m::text, 2, '0'));
        END LOOP;
    END LOOP;
    f := pg_catalog.replace(pg_catalog.replace(pg_catalog.replace(pg_catalog.replace(f, 'MONTH', 'MM'), 'MON', 'MM'), 'RRRR', 'YYYY'), 'RR', 'YY');
    RETURN to_timestamp(t, f)::timestamp(0);
END
$$;

-- TO_NUMBER(text [, format]): a point or, failing that, the decimal comma.
CREATE OR REPLACE FUNCTION talix_oracle.to_number(value text, format text DEFAULT NULL) RETURNS numeric
    LANGUAGE sql IMMUTABLE
    AS $$
    SELECT CASE WHEN trim(value) ~ '^[-+]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?$' THEN trim(value)::numeric
                ELSE pg_catalog.replace(trim(value), ',', '.')::numeric END
    $$;

-- ---- texts: empty is NULL -------------------------------------------------------------------

-- a || b: NULL counts as empty, numbers and dates as TO_CHAR writes them.
CREATE OR REPLACE FUNCTION talix_oracle.talix_concat(a text, b text) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT nullif(concat(a, b), '') $$;

DO $$
DECLARE
    left_type text;
    right_type text;
BEGIN
    FOREACH left_type IN ARRAY ARRAY['text', 'numeric', 'timestamp'] LOOP
        FOREACH right_type IN ARRAY ARRAY['text', 'numeric', 'timestamp'] LOOP
            CONTINUE WHEN left_type = 'text' AND right_type = 'text';
            EXECUTE format('CREATE OR REPLACE FUNCTION talix_oracle.talix_concat(a %s, b %s) RETURNS text'
                           ' LANGUAGE sql IMMUTABLE'
                           ' AS $f$ SELECT talix_oracle.talix_concat(talix_oracle.to_char(a), talix_oracle.to_char(b)) $f$',
                           left_type, right_type);
        END LOOP;
    END LOOP;
END
$$;

CREATE OR REPLACE FUNCTION talix_oracle.substr(value text, start int) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT nullif(oracle.substr(value, start), '') $$;

CREATE OR REPLACE FUNCTION talix_oracle.substr(value text, start int, count int) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT CASE WHEN count >= 1 THEN nullif(oracle.substr(value, start, count), '') END $$;

CREATE OR REPLACE FUNCTION talix_oracle.lpad(value text, width int, fill text DEFAULT ' ') RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT nullif(pg_catalog.lpad(value, width, fill), '') $$;

CREATE OR REPLACE FUNCTION talix_oracle.rpad(value text, width int, fill text DEFAULT ' ') RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT nullif(pg_catalog.rpad(value, width, fill), '') $$;

CREATE OR REPLACE FUNCTION talix_oracle.trim(value text) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT nullif(pg_catalog.btrim(value), '') $$;

-- A number or date trimmed is first written as text, as Oracle converts it.
CREATE OR REPLACE FUNCTION talix_oracle.trim(value numeric) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT talix_oracle.to_char(value) $$;

CREATE OR REPLACE FUNCTION talix_oracle.trim(value timestamp) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT talix_oracle.to_char(value) $$;

CREATE OR REPLACE FUNCTION talix_oracle.ltrim(value text, set text DEFAULT ' ') RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT nullif(pg_catalog.ltrim(value, set), '') $$;

CREATE OR REPLACE FUNCTION talix_oracle.rtrim(value text, set text DEFAULT ' ') RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT nullif(pg_catalog.rtrim(value, set), '') $$;

-- A NULL search or replacement removes nothing or removes the found text.
CREATE OR REPLACE FUNCTION talix_oracle.replace(value text, search text, replacement text DEFAULT NULL) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$
    SELECT nullif(CASE WHEN search IS NULL THEN value
                       ELSE pg_catalog.replace(value, search, coalesce(replacement, '')) END, '')
    $$;

-- MOD(n, 0) is n.
CREATE OR REPLACE FUNCTION talix_oracle.mod(a numeric, b numeric) RETURNS numeric
    LANGUAGE sql IMMUTABLE STRICT
    AS $$ SELECT CASE WHEN b = 0 THEN a ELSE pg_catalog.mod(a, b) END $$;
