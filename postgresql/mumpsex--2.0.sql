-- The library's functions, each over text (characters in a UTF-8 database,
-- bytes in a single-byte one) and over bytea (bytes). Same arguments, same
-- result, nothing else read: usable in indexes, generated columns and
-- parallel plans. Written by script.py; do not edit.
\echo Use "CREATE EXTENSION mumpsex" to load this file. \quit

DO $check$
DECLARE
  schema_owner pg_catalog.oid;
  extension_owner pg_catalog.oid;
BEGIN
  SELECT n.nspowner INTO schema_owner FROM pg_catalog.pg_namespace n
    WHERE n.nspname = '@extschema@';
  SELECT e.extowner INTO extension_owner FROM pg_catalog.pg_extension e
    WHERE e.extname = 'mumpsex';
  IF schema_owner OPERATOR(pg_catalog.<>) extension_owner THEN
    RAISE EXCEPTION 'mumpsex installs only into a schema of its own, and the schema "@extschema@" belongs to %',
      schema_owner::pg_catalog.regrole
      USING ERRCODE = 'insufficient_privilege',
        HINT = 'Drop or rename that schema, or let its owner create the extension.';
  END IF;
  IF EXISTS (SELECT FROM pg_catalog.pg_namespace n, pg_catalog.aclexplode(n.nspacl) a
             WHERE n.nspname = '@extschema@' AND a.privilege_type = 'CREATE'
               AND a.grantee OPERATOR(pg_catalog.<>) schema_owner) THEN
    RAISE EXCEPTION 'mumpsex installs only into a schema of its own, and other roles may create in "@extschema@"'
      USING ERRCODE = 'insufficient_privilege',
        HINT = 'REVOKE CREATE ON SCHEMA @extschema@ FROM those roles first.';
  END IF;
  IF EXISTS (SELECT FROM pg_catalog.pg_proc p, pg_catalog.pg_namespace n
             WHERE p.pronamespace OPERATOR(pg_catalog.=) n.oid AND n.nspname = '@extschema@'
               AND NOT EXISTS (
                 SELECT FROM pg_catalog.pg_depend d, pg_catalog.pg_extension e
                 WHERE d.classid OPERATOR(pg_catalog.=) 'pg_catalog.pg_proc'::pg_catalog.regclass
                   AND d.objid OPERATOR(pg_catalog.=) p.oid AND d.deptype = 'e'
                   AND d.refobjid OPERATOR(pg_catalog.=) e.oid AND e.extname = 'mumpsex')) THEN
    RAISE EXCEPTION 'mumpsex installs only into a schema of its own, and "@extschema@" holds functions not of the extension'
      USING ERRCODE = 'insufficient_privilege',
        HINT = 'Drop them first.';
  END IF;
END
$check$;

CREATE FUNCTION @extschema@.piece(text, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(bytea, bytea) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(text, text, bigint) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(text, text, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(text, character varying, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(character varying, text, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(character varying, character varying, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(bytea, bytea, bigint) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(bytea, bytea, double precision) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(bytea, text, double precision) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(text, text, smallint, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(text, text, integer, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(text, text, bigint, bigint) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(text, text, bigint, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(text, text, double precision, smallint) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(text, text, double precision, integer) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(text, text, double precision, bigint) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(text, text, double precision, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(text, character varying, smallint, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(text, character varying, integer, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(text, character varying, bigint, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(text, character varying, double precision, smallint) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(text, character varying, double precision, integer) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(text, character varying, double precision, bigint) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(text, character varying, double precision, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(character varying, text, smallint, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(character varying, text, integer, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(character varying, text, bigint, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(character varying, text, double precision, smallint) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(character varying, text, double precision, integer) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(character varying, text, double precision, bigint) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(character varying, text, double precision, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(character varying, character varying, smallint, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(character varying, character varying, integer, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(character varying, character varying, bigint, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(character varying, character varying, double precision, smallint) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(character varying, character varying, double precision, integer) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(character varying, character varying, double precision, bigint) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(character varying, character varying, double precision, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(bytea, bytea, smallint, double precision) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(bytea, bytea, integer, double precision) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(bytea, bytea, bigint, bigint) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(bytea, bytea, bigint, double precision) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(bytea, bytea, double precision, smallint) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(bytea, bytea, double precision, integer) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(bytea, bytea, double precision, bigint) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(bytea, bytea, double precision, double precision) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(bytea, text, smallint, double precision) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(bytea, text, integer, double precision) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(bytea, text, bigint, double precision) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(bytea, text, double precision, smallint) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(bytea, text, double precision, integer) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(bytea, text, double precision, bigint) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece(bytea, text, double precision, double precision) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece_count(text, text) RETURNS bigint
  AS 'MODULE_PATHNAME', 'mumpsex_piece_count_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.piece_count(bytea, bytea) RETURNS bigint
  AS 'MODULE_PATHNAME', 'mumpsex_piece_count_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(text, text, bigint, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(text, text, double precision, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(text, text, double precision, character varying) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(text, character varying, double precision, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(text, character varying, double precision, character varying) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(character varying, text, double precision, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(character varying, text, double precision, character varying) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, double precision, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, double precision, character varying) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, bigint, bytea) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, double precision, bytea) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, double precision, text) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(bytea, text, double precision, bytea) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(bytea, text, double precision, text) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(text, text, smallint, double precision, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(text, text, integer, double precision, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(text, text, bigint, bigint, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(text, text, bigint, double precision, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(text, text, double precision, smallint, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(text, text, double precision, integer, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(text, text, double precision, bigint, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(text, text, double precision, double precision, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(text, text, smallint, double precision, character varying) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(text, text, integer, double precision, character varying) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(text, text, bigint, double precision, character varying) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(text, text, double precision, smallint, character varying) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(text, text, double precision, integer, character varying) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(text, text, double precision, bigint, character varying) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(text, text, double precision, double precision, character varying) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(text, character varying, smallint, double precision, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(text, character varying, integer, double precision, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(text, character varying, bigint, double precision, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(text, character varying, double precision, smallint, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(text, character varying, double precision, integer, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(text, character varying, double precision, bigint, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(text, character varying, double precision, double precision, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(text, character varying, smallint, double precision, character varying) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(text, character varying, integer, double precision, character varying) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(text, character varying, bigint, double precision, character varying) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(text, character varying, double precision, smallint, character varying) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(text, character varying, double precision, integer, character varying) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(text, character varying, double precision, bigint, character varying) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(text, character varying, double precision, double precision, character varying) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(character varying, text, smallint, double precision, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(character varying, text, integer, double precision, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(character varying, text, bigint, double precision, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(character varying, text, double precision, smallint, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(character varying, text, double precision, integer, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(character varying, text, double precision, bigint, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(character varying, text, double precision, double precision, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(character varying, text, smallint, double precision, character varying) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(character varying, text, integer, double precision, character varying) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(character varying, text, bigint, double precision, character varying) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(character varying, text, double precision, smallint, character varying) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(character varying, text, double precision, integer, character varying) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(character varying, text, double precision, bigint, character varying) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(character varying, text, double precision, double precision, character varying) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, smallint, double precision, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, integer, double precision, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, bigint, double precision, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, double precision, smallint, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, double precision, integer, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, double precision, bigint, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, double precision, double precision, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, smallint, double precision, character varying) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, integer, double precision, character varying) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, bigint, double precision, character varying) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, double precision, smallint, character varying) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, double precision, integer, character varying) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, double precision, bigint, character varying) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, double precision, double precision, character varying) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, smallint, double precision, bytea) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, integer, double precision, bytea) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, bigint, bigint, bytea) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, bigint, double precision, bytea) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, double precision, smallint, bytea) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, double precision, integer, bytea) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, double precision, bigint, bytea) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, double precision, double precision, bytea) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, smallint, double precision, text) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, integer, double precision, text) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, bigint, double precision, text) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, double precision, smallint, text) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, double precision, integer, text) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, double precision, bigint, text) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, double precision, double precision, text) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(bytea, text, smallint, double precision, bytea) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(bytea, text, integer, double precision, bytea) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(bytea, text, bigint, double precision, bytea) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(bytea, text, double precision, smallint, bytea) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(bytea, text, double precision, integer, bytea) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(bytea, text, double precision, bigint, bytea) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(bytea, text, double precision, double precision, bytea) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(bytea, text, smallint, double precision, text) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(bytea, text, integer, double precision, text) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(bytea, text, bigint, double precision, text) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(bytea, text, double precision, smallint, text) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(bytea, text, double precision, integer, text) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(bytea, text, double precision, bigint, text) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.set_piece(bytea, text, double precision, double precision, text) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.m_extract(text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_extract_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.m_extract(bytea) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_extract_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.m_extract(text, bigint) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_extract_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.m_extract(text, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_extract_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.m_extract(character varying, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_extract_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.m_extract(bytea, bigint) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_extract_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.m_extract(bytea, double precision) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_extract_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.m_extract(text, smallint, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_extract_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.m_extract(text, integer, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_extract_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.m_extract(text, bigint, bigint) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_extract_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.m_extract(text, bigint, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_extract_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.m_extract(text, double precision, smallint) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_extract_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.m_extract(text, double precision, integer) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_extract_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.m_extract(text, double precision, bigint) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_extract_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.m_extract(text, double precision, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_extract_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.m_extract(character varying, smallint, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_extract_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.m_extract(character varying, integer, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_extract_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.m_extract(character varying, bigint, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_extract_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.m_extract(character varying, double precision, smallint) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_extract_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.m_extract(character varying, double precision, integer) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_extract_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.m_extract(character varying, double precision, bigint) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_extract_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.m_extract(character varying, double precision, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_extract_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.m_extract(bytea, smallint, double precision) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_extract_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.m_extract(bytea, integer, double precision) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_extract_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.m_extract(bytea, bigint, bigint) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_extract_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.m_extract(bytea, bigint, double precision) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_extract_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.m_extract(bytea, double precision, smallint) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_extract_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.m_extract(bytea, double precision, integer) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_extract_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.m_extract(bytea, double precision, bigint) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_extract_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.m_extract(bytea, double precision, double precision) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_extract_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.find(text, text) RETURNS bigint
  AS 'MODULE_PATHNAME', 'mumpsex_find_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.find(bytea, bytea) RETURNS bigint
  AS 'MODULE_PATHNAME', 'mumpsex_find_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.m_translate(text, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_translate_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.m_translate(bytea, bytea) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_translate_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.m_translate(text, text, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_translate_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.m_translate(bytea, bytea, bytea) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_translate_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.justify_left(text, bigint) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_justify_left_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.justify_left(text, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_justify_left_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.justify_left(character varying, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_justify_left_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.justify_left(bytea, bigint) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_justify_left_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.justify_left(bytea, double precision) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_justify_left_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.justify_right(text, bigint) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_justify_right_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.justify_right(text, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_justify_right_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.justify_right(character varying, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_justify_right_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.justify_right(bytea, bigint) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_justify_right_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.justify_right(bytea, double precision) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_justify_right_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.copy_text(text, smallint, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_copy_text_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.copy_text(text, integer, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_copy_text_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.copy_text(text, bigint, bigint) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_copy_text_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.copy_text(text, bigint, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_copy_text_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.copy_text(text, double precision, smallint) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_copy_text_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.copy_text(text, double precision, integer) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_copy_text_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.copy_text(text, double precision, bigint) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_copy_text_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.copy_text(text, double precision, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_copy_text_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.copy_text(character varying, smallint, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_copy_text_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.copy_text(character varying, integer, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_copy_text_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.copy_text(character varying, bigint, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_copy_text_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.copy_text(character varying, double precision, smallint) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_copy_text_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.copy_text(character varying, double precision, integer) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_copy_text_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.copy_text(character varying, double precision, bigint) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_copy_text_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.copy_text(character varying, double precision, double precision) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_copy_text_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.copy_text(bytea, smallint, double precision) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_copy_text_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.copy_text(bytea, integer, double precision) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_copy_text_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.copy_text(bytea, bigint, bigint) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_copy_text_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.copy_text(bytea, bigint, double precision) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_copy_text_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.copy_text(bytea, double precision, smallint) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_copy_text_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.copy_text(bytea, double precision, integer) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_copy_text_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.copy_text(bytea, double precision, bigint) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_copy_text_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.copy_text(bytea, double precision, double precision) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_copy_text_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.pos_text(text, text) RETURNS bigint
  AS 'MODULE_PATHNAME', 'mumpsex_pos_text_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.pos_text(bytea, bytea) RETURNS bigint
  AS 'MODULE_PATHNAME', 'mumpsex_pos_text_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION @extschema@.pieces(text, text) RETURNS TABLE (n bigint, value text)
  AS 'MODULE_PATHNAME', 'mumpsex_pieces_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE ROWS 10;
CREATE FUNCTION @extschema@.pieces(text, character varying) RETURNS TABLE (n bigint, value text)
  AS 'MODULE_PATHNAME', 'mumpsex_pieces_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE ROWS 10;
CREATE FUNCTION @extschema@.pieces(character varying, text) RETURNS TABLE (n bigint, value text)
  AS 'MODULE_PATHNAME', 'mumpsex_pieces_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE ROWS 10;
CREATE FUNCTION @extschema@.pieces(character varying, character varying) RETURNS TABLE (n bigint, value text)
  AS 'MODULE_PATHNAME', 'mumpsex_pieces_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE ROWS 10;
CREATE FUNCTION @extschema@.pieces(bytea, bytea) RETURNS TABLE (n bigint, value bytea)
  AS 'MODULE_PATHNAME', 'mumpsex_pieces_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE ROWS 10;
CREATE FUNCTION @extschema@.pieces(bytea, text) RETURNS TABLE (n bigint, value bytea)
  AS 'MODULE_PATHNAME', 'mumpsex_pieces_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE ROWS 10;
CREATE FUNCTION @extschema@.piece(text, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2::pg_catalog.text);
CREATE FUNCTION @extschema@.piece(character varying, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1::pg_catalog.text, $2);
CREATE FUNCTION @extschema@.piece(character varying, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1::pg_catalog.text, $2::pg_catalog.text);
CREATE FUNCTION @extschema@.piece(bytea, text) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2::pg_catalog.bytea);
CREATE FUNCTION @extschema@.piece(text, text, smallint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(text, text, integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(text, character varying, smallint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2::pg_catalog.text, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(text, character varying, integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2::pg_catalog.text, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(text, character varying, bigint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2::pg_catalog.text, $3);
CREATE FUNCTION @extschema@.piece(character varying, text, smallint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1::pg_catalog.text, $2, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(character varying, text, integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1::pg_catalog.text, $2, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(character varying, text, bigint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1::pg_catalog.text, $2, $3);
CREATE FUNCTION @extschema@.piece(character varying, character varying, smallint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1::pg_catalog.text, $2::pg_catalog.text, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(character varying, character varying, integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1::pg_catalog.text, $2::pg_catalog.text, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(character varying, character varying, bigint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1::pg_catalog.text, $2::pg_catalog.text, $3);
CREATE FUNCTION @extschema@.piece(bytea, bytea, smallint) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(bytea, bytea, integer) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(bytea, text, smallint) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2::pg_catalog.bytea, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(bytea, text, integer) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2::pg_catalog.bytea, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(bytea, text, bigint) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2::pg_catalog.bytea, $3);
CREATE FUNCTION @extschema@.piece(text, text, smallint, smallint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2, $3::pg_catalog.int8, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(text, text, smallint, integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2, $3::pg_catalog.int8, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(text, text, smallint, bigint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2, $3::pg_catalog.int8, $4);
CREATE FUNCTION @extschema@.piece(text, text, integer, smallint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2, $3::pg_catalog.int8, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(text, text, integer, integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2, $3::pg_catalog.int8, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(text, text, integer, bigint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2, $3::pg_catalog.int8, $4);
CREATE FUNCTION @extschema@.piece(text, text, bigint, smallint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2, $3, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(text, text, bigint, integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2, $3, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(text, character varying, smallint, smallint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2::pg_catalog.text, $3::pg_catalog.int8, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(text, character varying, smallint, integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2::pg_catalog.text, $3::pg_catalog.int8, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(text, character varying, smallint, bigint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2::pg_catalog.text, $3::pg_catalog.int8, $4);
CREATE FUNCTION @extschema@.piece(text, character varying, integer, smallint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2::pg_catalog.text, $3::pg_catalog.int8, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(text, character varying, integer, integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2::pg_catalog.text, $3::pg_catalog.int8, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(text, character varying, integer, bigint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2::pg_catalog.text, $3::pg_catalog.int8, $4);
CREATE FUNCTION @extschema@.piece(text, character varying, bigint, smallint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2::pg_catalog.text, $3, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(text, character varying, bigint, integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2::pg_catalog.text, $3, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(text, character varying, bigint, bigint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2::pg_catalog.text, $3, $4);
CREATE FUNCTION @extschema@.piece(character varying, text, smallint, smallint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1::pg_catalog.text, $2, $3::pg_catalog.int8, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(character varying, text, smallint, integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1::pg_catalog.text, $2, $3::pg_catalog.int8, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(character varying, text, smallint, bigint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1::pg_catalog.text, $2, $3::pg_catalog.int8, $4);
CREATE FUNCTION @extschema@.piece(character varying, text, integer, smallint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1::pg_catalog.text, $2, $3::pg_catalog.int8, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(character varying, text, integer, integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1::pg_catalog.text, $2, $3::pg_catalog.int8, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(character varying, text, integer, bigint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1::pg_catalog.text, $2, $3::pg_catalog.int8, $4);
CREATE FUNCTION @extschema@.piece(character varying, text, bigint, smallint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1::pg_catalog.text, $2, $3, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(character varying, text, bigint, integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1::pg_catalog.text, $2, $3, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(character varying, text, bigint, bigint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1::pg_catalog.text, $2, $3, $4);
CREATE FUNCTION @extschema@.piece(character varying, character varying, smallint, smallint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1::pg_catalog.text, $2::pg_catalog.text, $3::pg_catalog.int8, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(character varying, character varying, smallint, integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1::pg_catalog.text, $2::pg_catalog.text, $3::pg_catalog.int8, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(character varying, character varying, smallint, bigint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1::pg_catalog.text, $2::pg_catalog.text, $3::pg_catalog.int8, $4);
CREATE FUNCTION @extschema@.piece(character varying, character varying, integer, smallint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1::pg_catalog.text, $2::pg_catalog.text, $3::pg_catalog.int8, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(character varying, character varying, integer, integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1::pg_catalog.text, $2::pg_catalog.text, $3::pg_catalog.int8, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(character varying, character varying, integer, bigint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1::pg_catalog.text, $2::pg_catalog.text, $3::pg_catalog.int8, $4);
CREATE FUNCTION @extschema@.piece(character varying, character varying, bigint, smallint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1::pg_catalog.text, $2::pg_catalog.text, $3, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(character varying, character varying, bigint, integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1::pg_catalog.text, $2::pg_catalog.text, $3, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(character varying, character varying, bigint, bigint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1::pg_catalog.text, $2::pg_catalog.text, $3, $4);
CREATE FUNCTION @extschema@.piece(bytea, bytea, smallint, smallint) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2, $3::pg_catalog.int8, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(bytea, bytea, smallint, integer) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2, $3::pg_catalog.int8, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(bytea, bytea, smallint, bigint) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2, $3::pg_catalog.int8, $4);
CREATE FUNCTION @extschema@.piece(bytea, bytea, integer, smallint) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2, $3::pg_catalog.int8, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(bytea, bytea, integer, integer) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2, $3::pg_catalog.int8, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(bytea, bytea, integer, bigint) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2, $3::pg_catalog.int8, $4);
CREATE FUNCTION @extschema@.piece(bytea, bytea, bigint, smallint) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2, $3, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(bytea, bytea, bigint, integer) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2, $3, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(bytea, text, smallint, smallint) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2::pg_catalog.bytea, $3::pg_catalog.int8, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(bytea, text, smallint, integer) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2::pg_catalog.bytea, $3::pg_catalog.int8, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(bytea, text, smallint, bigint) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2::pg_catalog.bytea, $3::pg_catalog.int8, $4);
CREATE FUNCTION @extschema@.piece(bytea, text, integer, smallint) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2::pg_catalog.bytea, $3::pg_catalog.int8, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(bytea, text, integer, integer) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2::pg_catalog.bytea, $3::pg_catalog.int8, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(bytea, text, integer, bigint) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2::pg_catalog.bytea, $3::pg_catalog.int8, $4);
CREATE FUNCTION @extschema@.piece(bytea, text, bigint, smallint) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2::pg_catalog.bytea, $3, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(bytea, text, bigint, integer) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2::pg_catalog.bytea, $3, $4::pg_catalog.int8);
CREATE FUNCTION @extschema@.piece(bytea, text, bigint, bigint) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece($1, $2::pg_catalog.bytea, $3, $4);
CREATE FUNCTION @extschema@.piece_count(text, character varying) RETURNS bigint
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece_count($1, $2::pg_catalog.text);
CREATE FUNCTION @extschema@.piece_count(character varying, text) RETURNS bigint
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece_count($1::pg_catalog.text, $2);
CREATE FUNCTION @extschema@.piece_count(character varying, character varying) RETURNS bigint
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece_count($1::pg_catalog.text, $2::pg_catalog.text);
CREATE FUNCTION @extschema@.piece_count(bytea, text) RETURNS bigint
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.piece_count($1, $2::pg_catalog.bytea);
CREATE FUNCTION @extschema@.set_piece(text, text, smallint, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3::pg_catalog.int8, $4);
CREATE FUNCTION @extschema@.set_piece(text, text, integer, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3::pg_catalog.int8, $4);
CREATE FUNCTION @extschema@.set_piece(text, text, smallint, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3::pg_catalog.int8, $4::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(text, text, integer, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3::pg_catalog.int8, $4::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(text, text, bigint, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3, $4::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(text, character varying, smallint, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.text, $3::pg_catalog.int8, $4);
CREATE FUNCTION @extschema@.set_piece(text, character varying, integer, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.text, $3::pg_catalog.int8, $4);
CREATE FUNCTION @extschema@.set_piece(text, character varying, bigint, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.text, $3, $4);
CREATE FUNCTION @extschema@.set_piece(text, character varying, smallint, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.text, $3::pg_catalog.int8, $4::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(text, character varying, integer, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.text, $3::pg_catalog.int8, $4::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(text, character varying, bigint, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.text, $3, $4::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(character varying, text, smallint, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2, $3::pg_catalog.int8, $4);
CREATE FUNCTION @extschema@.set_piece(character varying, text, integer, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2, $3::pg_catalog.int8, $4);
CREATE FUNCTION @extschema@.set_piece(character varying, text, bigint, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2, $3, $4);
CREATE FUNCTION @extschema@.set_piece(character varying, text, smallint, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2, $3::pg_catalog.int8, $4::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(character varying, text, integer, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2, $3::pg_catalog.int8, $4::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(character varying, text, bigint, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2, $3, $4::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, smallint, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2::pg_catalog.text, $3::pg_catalog.int8, $4);
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, integer, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2::pg_catalog.text, $3::pg_catalog.int8, $4);
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, bigint, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2::pg_catalog.text, $3, $4);
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, smallint, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2::pg_catalog.text, $3::pg_catalog.int8, $4::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, integer, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2::pg_catalog.text, $3::pg_catalog.int8, $4::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, bigint, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2::pg_catalog.text, $3, $4::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, smallint, bytea) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3::pg_catalog.int8, $4);
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, integer, bytea) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3::pg_catalog.int8, $4);
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, smallint, text) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3::pg_catalog.int8, $4::pg_catalog.bytea);
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, integer, text) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3::pg_catalog.int8, $4::pg_catalog.bytea);
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, bigint, text) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3, $4::pg_catalog.bytea);
CREATE FUNCTION @extschema@.set_piece(bytea, text, smallint, bytea) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.bytea, $3::pg_catalog.int8, $4);
CREATE FUNCTION @extschema@.set_piece(bytea, text, integer, bytea) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.bytea, $3::pg_catalog.int8, $4);
CREATE FUNCTION @extschema@.set_piece(bytea, text, bigint, bytea) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.bytea, $3, $4);
CREATE FUNCTION @extschema@.set_piece(bytea, text, smallint, text) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.bytea, $3::pg_catalog.int8, $4::pg_catalog.bytea);
CREATE FUNCTION @extschema@.set_piece(bytea, text, integer, text) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.bytea, $3::pg_catalog.int8, $4::pg_catalog.bytea);
CREATE FUNCTION @extschema@.set_piece(bytea, text, bigint, text) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.bytea, $3, $4::pg_catalog.bytea);
CREATE FUNCTION @extschema@.set_piece(text, text, smallint, smallint, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3::pg_catalog.int8, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(text, text, smallint, integer, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3::pg_catalog.int8, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(text, text, smallint, bigint, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3::pg_catalog.int8, $4, $5);
CREATE FUNCTION @extschema@.set_piece(text, text, integer, smallint, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3::pg_catalog.int8, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(text, text, integer, integer, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3::pg_catalog.int8, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(text, text, integer, bigint, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3::pg_catalog.int8, $4, $5);
CREATE FUNCTION @extschema@.set_piece(text, text, bigint, smallint, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(text, text, bigint, integer, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(text, text, smallint, smallint, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3::pg_catalog.int8, $4::pg_catalog.int8, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(text, text, smallint, integer, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3::pg_catalog.int8, $4::pg_catalog.int8, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(text, text, smallint, bigint, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3::pg_catalog.int8, $4, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(text, text, integer, smallint, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3::pg_catalog.int8, $4::pg_catalog.int8, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(text, text, integer, integer, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3::pg_catalog.int8, $4::pg_catalog.int8, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(text, text, integer, bigint, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3::pg_catalog.int8, $4, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(text, text, bigint, smallint, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3, $4::pg_catalog.int8, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(text, text, bigint, integer, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3, $4::pg_catalog.int8, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(text, text, bigint, bigint, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3, $4, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(text, character varying, smallint, smallint, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.text, $3::pg_catalog.int8, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(text, character varying, smallint, integer, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.text, $3::pg_catalog.int8, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(text, character varying, smallint, bigint, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.text, $3::pg_catalog.int8, $4, $5);
CREATE FUNCTION @extschema@.set_piece(text, character varying, integer, smallint, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.text, $3::pg_catalog.int8, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(text, character varying, integer, integer, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.text, $3::pg_catalog.int8, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(text, character varying, integer, bigint, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.text, $3::pg_catalog.int8, $4, $5);
CREATE FUNCTION @extschema@.set_piece(text, character varying, bigint, smallint, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.text, $3, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(text, character varying, bigint, integer, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.text, $3, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(text, character varying, bigint, bigint, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.text, $3, $4, $5);
CREATE FUNCTION @extschema@.set_piece(text, character varying, smallint, smallint, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.text, $3::pg_catalog.int8, $4::pg_catalog.int8, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(text, character varying, smallint, integer, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.text, $3::pg_catalog.int8, $4::pg_catalog.int8, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(text, character varying, smallint, bigint, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.text, $3::pg_catalog.int8, $4, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(text, character varying, integer, smallint, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.text, $3::pg_catalog.int8, $4::pg_catalog.int8, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(text, character varying, integer, integer, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.text, $3::pg_catalog.int8, $4::pg_catalog.int8, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(text, character varying, integer, bigint, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.text, $3::pg_catalog.int8, $4, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(text, character varying, bigint, smallint, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.text, $3, $4::pg_catalog.int8, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(text, character varying, bigint, integer, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.text, $3, $4::pg_catalog.int8, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(text, character varying, bigint, bigint, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.text, $3, $4, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(character varying, text, smallint, smallint, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2, $3::pg_catalog.int8, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(character varying, text, smallint, integer, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2, $3::pg_catalog.int8, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(character varying, text, smallint, bigint, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2, $3::pg_catalog.int8, $4, $5);
CREATE FUNCTION @extschema@.set_piece(character varying, text, integer, smallint, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2, $3::pg_catalog.int8, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(character varying, text, integer, integer, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2, $3::pg_catalog.int8, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(character varying, text, integer, bigint, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2, $3::pg_catalog.int8, $4, $5);
CREATE FUNCTION @extschema@.set_piece(character varying, text, bigint, smallint, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2, $3, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(character varying, text, bigint, integer, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2, $3, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(character varying, text, bigint, bigint, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2, $3, $4, $5);
CREATE FUNCTION @extschema@.set_piece(character varying, text, smallint, smallint, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2, $3::pg_catalog.int8, $4::pg_catalog.int8, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(character varying, text, smallint, integer, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2, $3::pg_catalog.int8, $4::pg_catalog.int8, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(character varying, text, smallint, bigint, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2, $3::pg_catalog.int8, $4, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(character varying, text, integer, smallint, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2, $3::pg_catalog.int8, $4::pg_catalog.int8, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(character varying, text, integer, integer, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2, $3::pg_catalog.int8, $4::pg_catalog.int8, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(character varying, text, integer, bigint, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2, $3::pg_catalog.int8, $4, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(character varying, text, bigint, smallint, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2, $3, $4::pg_catalog.int8, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(character varying, text, bigint, integer, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2, $3, $4::pg_catalog.int8, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(character varying, text, bigint, bigint, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2, $3, $4, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, smallint, smallint, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2::pg_catalog.text, $3::pg_catalog.int8, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, smallint, integer, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2::pg_catalog.text, $3::pg_catalog.int8, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, smallint, bigint, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2::pg_catalog.text, $3::pg_catalog.int8, $4, $5);
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, integer, smallint, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2::pg_catalog.text, $3::pg_catalog.int8, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, integer, integer, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2::pg_catalog.text, $3::pg_catalog.int8, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, integer, bigint, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2::pg_catalog.text, $3::pg_catalog.int8, $4, $5);
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, bigint, smallint, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2::pg_catalog.text, $3, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, bigint, integer, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2::pg_catalog.text, $3, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, bigint, bigint, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2::pg_catalog.text, $3, $4, $5);
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, smallint, smallint, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2::pg_catalog.text, $3::pg_catalog.int8, $4::pg_catalog.int8, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, smallint, integer, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2::pg_catalog.text, $3::pg_catalog.int8, $4::pg_catalog.int8, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, smallint, bigint, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2::pg_catalog.text, $3::pg_catalog.int8, $4, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, integer, smallint, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2::pg_catalog.text, $3::pg_catalog.int8, $4::pg_catalog.int8, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, integer, integer, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2::pg_catalog.text, $3::pg_catalog.int8, $4::pg_catalog.int8, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, integer, bigint, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2::pg_catalog.text, $3::pg_catalog.int8, $4, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, bigint, smallint, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2::pg_catalog.text, $3, $4::pg_catalog.int8, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, bigint, integer, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2::pg_catalog.text, $3, $4::pg_catalog.int8, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(character varying, character varying, bigint, bigint, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1::pg_catalog.text, $2::pg_catalog.text, $3, $4, $5::pg_catalog.text);
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, smallint, smallint, bytea) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3::pg_catalog.int8, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, smallint, integer, bytea) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3::pg_catalog.int8, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, smallint, bigint, bytea) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3::pg_catalog.int8, $4, $5);
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, integer, smallint, bytea) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3::pg_catalog.int8, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, integer, integer, bytea) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3::pg_catalog.int8, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, integer, bigint, bytea) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3::pg_catalog.int8, $4, $5);
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, bigint, smallint, bytea) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, bigint, integer, bytea) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, smallint, smallint, text) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3::pg_catalog.int8, $4::pg_catalog.int8, $5::pg_catalog.bytea);
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, smallint, integer, text) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3::pg_catalog.int8, $4::pg_catalog.int8, $5::pg_catalog.bytea);
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, smallint, bigint, text) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3::pg_catalog.int8, $4, $5::pg_catalog.bytea);
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, integer, smallint, text) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3::pg_catalog.int8, $4::pg_catalog.int8, $5::pg_catalog.bytea);
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, integer, integer, text) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3::pg_catalog.int8, $4::pg_catalog.int8, $5::pg_catalog.bytea);
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, integer, bigint, text) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3::pg_catalog.int8, $4, $5::pg_catalog.bytea);
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, bigint, smallint, text) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3, $4::pg_catalog.int8, $5::pg_catalog.bytea);
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, bigint, integer, text) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3, $4::pg_catalog.int8, $5::pg_catalog.bytea);
CREATE FUNCTION @extschema@.set_piece(bytea, bytea, bigint, bigint, text) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2, $3, $4, $5::pg_catalog.bytea);
CREATE FUNCTION @extschema@.set_piece(bytea, text, smallint, smallint, bytea) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.bytea, $3::pg_catalog.int8, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(bytea, text, smallint, integer, bytea) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.bytea, $3::pg_catalog.int8, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(bytea, text, smallint, bigint, bytea) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.bytea, $3::pg_catalog.int8, $4, $5);
CREATE FUNCTION @extschema@.set_piece(bytea, text, integer, smallint, bytea) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.bytea, $3::pg_catalog.int8, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(bytea, text, integer, integer, bytea) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.bytea, $3::pg_catalog.int8, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(bytea, text, integer, bigint, bytea) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.bytea, $3::pg_catalog.int8, $4, $5);
CREATE FUNCTION @extschema@.set_piece(bytea, text, bigint, smallint, bytea) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.bytea, $3, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(bytea, text, bigint, integer, bytea) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.bytea, $3, $4::pg_catalog.int8, $5);
CREATE FUNCTION @extschema@.set_piece(bytea, text, bigint, bigint, bytea) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.bytea, $3, $4, $5);
CREATE FUNCTION @extschema@.set_piece(bytea, text, smallint, smallint, text) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.bytea, $3::pg_catalog.int8, $4::pg_catalog.int8, $5::pg_catalog.bytea);
CREATE FUNCTION @extschema@.set_piece(bytea, text, smallint, integer, text) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.bytea, $3::pg_catalog.int8, $4::pg_catalog.int8, $5::pg_catalog.bytea);
CREATE FUNCTION @extschema@.set_piece(bytea, text, smallint, bigint, text) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.bytea, $3::pg_catalog.int8, $4, $5::pg_catalog.bytea);
CREATE FUNCTION @extschema@.set_piece(bytea, text, integer, smallint, text) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.bytea, $3::pg_catalog.int8, $4::pg_catalog.int8, $5::pg_catalog.bytea);
CREATE FUNCTION @extschema@.set_piece(bytea, text, integer, integer, text) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.bytea, $3::pg_catalog.int8, $4::pg_catalog.int8, $5::pg_catalog.bytea);
CREATE FUNCTION @extschema@.set_piece(bytea, text, integer, bigint, text) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.bytea, $3::pg_catalog.int8, $4, $5::pg_catalog.bytea);
CREATE FUNCTION @extschema@.set_piece(bytea, text, bigint, smallint, text) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.bytea, $3, $4::pg_catalog.int8, $5::pg_catalog.bytea);
CREATE FUNCTION @extschema@.set_piece(bytea, text, bigint, integer, text) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.bytea, $3, $4::pg_catalog.int8, $5::pg_catalog.bytea);
CREATE FUNCTION @extschema@.set_piece(bytea, text, bigint, bigint, text) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.set_piece($1, $2::pg_catalog.bytea, $3, $4, $5::pg_catalog.bytea);
CREATE FUNCTION @extschema@.m_extract(character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_extract($1::pg_catalog.text);
CREATE FUNCTION @extschema@.m_extract(text, smallint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_extract($1, $2::pg_catalog.int8);
CREATE FUNCTION @extschema@.m_extract(text, integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_extract($1, $2::pg_catalog.int8);
CREATE FUNCTION @extschema@.m_extract(character varying, smallint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_extract($1::pg_catalog.text, $2::pg_catalog.int8);
CREATE FUNCTION @extschema@.m_extract(character varying, integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_extract($1::pg_catalog.text, $2::pg_catalog.int8);
CREATE FUNCTION @extschema@.m_extract(character varying, bigint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_extract($1::pg_catalog.text, $2);
CREATE FUNCTION @extschema@.m_extract(bytea, smallint) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_extract($1, $2::pg_catalog.int8);
CREATE FUNCTION @extschema@.m_extract(bytea, integer) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_extract($1, $2::pg_catalog.int8);
CREATE FUNCTION @extschema@.m_extract(text, smallint, smallint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_extract($1, $2::pg_catalog.int8, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.m_extract(text, smallint, integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_extract($1, $2::pg_catalog.int8, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.m_extract(text, smallint, bigint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_extract($1, $2::pg_catalog.int8, $3);
CREATE FUNCTION @extschema@.m_extract(text, integer, smallint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_extract($1, $2::pg_catalog.int8, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.m_extract(text, integer, integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_extract($1, $2::pg_catalog.int8, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.m_extract(text, integer, bigint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_extract($1, $2::pg_catalog.int8, $3);
CREATE FUNCTION @extschema@.m_extract(text, bigint, smallint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_extract($1, $2, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.m_extract(text, bigint, integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_extract($1, $2, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.m_extract(character varying, smallint, smallint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_extract($1::pg_catalog.text, $2::pg_catalog.int8, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.m_extract(character varying, smallint, integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_extract($1::pg_catalog.text, $2::pg_catalog.int8, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.m_extract(character varying, smallint, bigint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_extract($1::pg_catalog.text, $2::pg_catalog.int8, $3);
CREATE FUNCTION @extschema@.m_extract(character varying, integer, smallint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_extract($1::pg_catalog.text, $2::pg_catalog.int8, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.m_extract(character varying, integer, integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_extract($1::pg_catalog.text, $2::pg_catalog.int8, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.m_extract(character varying, integer, bigint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_extract($1::pg_catalog.text, $2::pg_catalog.int8, $3);
CREATE FUNCTION @extschema@.m_extract(character varying, bigint, smallint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_extract($1::pg_catalog.text, $2, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.m_extract(character varying, bigint, integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_extract($1::pg_catalog.text, $2, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.m_extract(character varying, bigint, bigint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_extract($1::pg_catalog.text, $2, $3);
CREATE FUNCTION @extschema@.m_extract(bytea, smallint, smallint) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_extract($1, $2::pg_catalog.int8, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.m_extract(bytea, smallint, integer) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_extract($1, $2::pg_catalog.int8, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.m_extract(bytea, smallint, bigint) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_extract($1, $2::pg_catalog.int8, $3);
CREATE FUNCTION @extschema@.m_extract(bytea, integer, smallint) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_extract($1, $2::pg_catalog.int8, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.m_extract(bytea, integer, integer) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_extract($1, $2::pg_catalog.int8, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.m_extract(bytea, integer, bigint) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_extract($1, $2::pg_catalog.int8, $3);
CREATE FUNCTION @extschema@.m_extract(bytea, bigint, smallint) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_extract($1, $2, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.m_extract(bytea, bigint, integer) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_extract($1, $2, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.find(text, character varying) RETURNS bigint
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.find($1, $2::pg_catalog.text);
CREATE FUNCTION @extschema@.find(character varying, text) RETURNS bigint
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.find($1::pg_catalog.text, $2);
CREATE FUNCTION @extschema@.find(character varying, character varying) RETURNS bigint
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.find($1::pg_catalog.text, $2::pg_catalog.text);
CREATE FUNCTION @extschema@.find(bytea, text) RETURNS bigint
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.find($1, $2::pg_catalog.bytea);
CREATE FUNCTION @extschema@.m_translate(text, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_translate($1, $2::pg_catalog.text);
CREATE FUNCTION @extschema@.m_translate(character varying, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_translate($1::pg_catalog.text, $2);
CREATE FUNCTION @extschema@.m_translate(character varying, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_translate($1::pg_catalog.text, $2::pg_catalog.text);
CREATE FUNCTION @extschema@.m_translate(bytea, text) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_translate($1, $2::pg_catalog.bytea);
CREATE FUNCTION @extschema@.m_translate(text, text, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_translate($1, $2, $3::pg_catalog.text);
CREATE FUNCTION @extschema@.m_translate(text, character varying, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_translate($1, $2::pg_catalog.text, $3);
CREATE FUNCTION @extschema@.m_translate(text, character varying, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_translate($1, $2::pg_catalog.text, $3::pg_catalog.text);
CREATE FUNCTION @extschema@.m_translate(character varying, text, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_translate($1::pg_catalog.text, $2, $3);
CREATE FUNCTION @extschema@.m_translate(character varying, text, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_translate($1::pg_catalog.text, $2, $3::pg_catalog.text);
CREATE FUNCTION @extschema@.m_translate(character varying, character varying, text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_translate($1::pg_catalog.text, $2::pg_catalog.text, $3);
CREATE FUNCTION @extschema@.m_translate(character varying, character varying, character varying) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_translate($1::pg_catalog.text, $2::pg_catalog.text, $3::pg_catalog.text);
CREATE FUNCTION @extschema@.m_translate(bytea, bytea, text) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_translate($1, $2, $3::pg_catalog.bytea);
CREATE FUNCTION @extschema@.m_translate(bytea, text, bytea) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_translate($1, $2::pg_catalog.bytea, $3);
CREATE FUNCTION @extschema@.m_translate(bytea, text, text) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.m_translate($1, $2::pg_catalog.bytea, $3::pg_catalog.bytea);
CREATE FUNCTION @extschema@.justify_left(text, smallint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.justify_left($1, $2::pg_catalog.int8);
CREATE FUNCTION @extschema@.justify_left(text, integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.justify_left($1, $2::pg_catalog.int8);
CREATE FUNCTION @extschema@.justify_left(character varying, smallint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.justify_left($1::pg_catalog.text, $2::pg_catalog.int8);
CREATE FUNCTION @extschema@.justify_left(character varying, integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.justify_left($1::pg_catalog.text, $2::pg_catalog.int8);
CREATE FUNCTION @extschema@.justify_left(character varying, bigint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.justify_left($1::pg_catalog.text, $2);
CREATE FUNCTION @extschema@.justify_left(bytea, smallint) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.justify_left($1, $2::pg_catalog.int8);
CREATE FUNCTION @extschema@.justify_left(bytea, integer) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.justify_left($1, $2::pg_catalog.int8);
CREATE FUNCTION @extschema@.justify_right(text, smallint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.justify_right($1, $2::pg_catalog.int8);
CREATE FUNCTION @extschema@.justify_right(text, integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.justify_right($1, $2::pg_catalog.int8);
CREATE FUNCTION @extschema@.justify_right(character varying, smallint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.justify_right($1::pg_catalog.text, $2::pg_catalog.int8);
CREATE FUNCTION @extschema@.justify_right(character varying, integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.justify_right($1::pg_catalog.text, $2::pg_catalog.int8);
CREATE FUNCTION @extschema@.justify_right(character varying, bigint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.justify_right($1::pg_catalog.text, $2);
CREATE FUNCTION @extschema@.justify_right(bytea, smallint) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.justify_right($1, $2::pg_catalog.int8);
CREATE FUNCTION @extschema@.justify_right(bytea, integer) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.justify_right($1, $2::pg_catalog.int8);
CREATE FUNCTION @extschema@.copy_text(text, smallint, smallint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.copy_text($1, $2::pg_catalog.int8, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.copy_text(text, smallint, integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.copy_text($1, $2::pg_catalog.int8, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.copy_text(text, smallint, bigint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.copy_text($1, $2::pg_catalog.int8, $3);
CREATE FUNCTION @extschema@.copy_text(text, integer, smallint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.copy_text($1, $2::pg_catalog.int8, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.copy_text(text, integer, integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.copy_text($1, $2::pg_catalog.int8, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.copy_text(text, integer, bigint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.copy_text($1, $2::pg_catalog.int8, $3);
CREATE FUNCTION @extschema@.copy_text(text, bigint, smallint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.copy_text($1, $2, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.copy_text(text, bigint, integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.copy_text($1, $2, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.copy_text(character varying, smallint, smallint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.copy_text($1::pg_catalog.text, $2::pg_catalog.int8, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.copy_text(character varying, smallint, integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.copy_text($1::pg_catalog.text, $2::pg_catalog.int8, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.copy_text(character varying, smallint, bigint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.copy_text($1::pg_catalog.text, $2::pg_catalog.int8, $3);
CREATE FUNCTION @extschema@.copy_text(character varying, integer, smallint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.copy_text($1::pg_catalog.text, $2::pg_catalog.int8, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.copy_text(character varying, integer, integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.copy_text($1::pg_catalog.text, $2::pg_catalog.int8, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.copy_text(character varying, integer, bigint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.copy_text($1::pg_catalog.text, $2::pg_catalog.int8, $3);
CREATE FUNCTION @extschema@.copy_text(character varying, bigint, smallint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.copy_text($1::pg_catalog.text, $2, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.copy_text(character varying, bigint, integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.copy_text($1::pg_catalog.text, $2, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.copy_text(character varying, bigint, bigint) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.copy_text($1::pg_catalog.text, $2, $3);
CREATE FUNCTION @extschema@.copy_text(bytea, smallint, smallint) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.copy_text($1, $2::pg_catalog.int8, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.copy_text(bytea, smallint, integer) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.copy_text($1, $2::pg_catalog.int8, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.copy_text(bytea, smallint, bigint) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.copy_text($1, $2::pg_catalog.int8, $3);
CREATE FUNCTION @extschema@.copy_text(bytea, integer, smallint) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.copy_text($1, $2::pg_catalog.int8, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.copy_text(bytea, integer, integer) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.copy_text($1, $2::pg_catalog.int8, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.copy_text(bytea, integer, bigint) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.copy_text($1, $2::pg_catalog.int8, $3);
CREATE FUNCTION @extschema@.copy_text(bytea, bigint, smallint) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.copy_text($1, $2, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.copy_text(bytea, bigint, integer) RETURNS bytea
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.copy_text($1, $2, $3::pg_catalog.int8);
CREATE FUNCTION @extschema@.pos_text(text, character varying) RETURNS bigint
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.pos_text($1, $2::pg_catalog.text);
CREATE FUNCTION @extschema@.pos_text(character varying, text) RETURNS bigint
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.pos_text($1::pg_catalog.text, $2);
CREATE FUNCTION @extschema@.pos_text(character varying, character varying) RETURNS bigint
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.pos_text($1::pg_catalog.text, $2::pg_catalog.text);
CREATE FUNCTION @extschema@.pos_text(text, bytea) RETURNS bigint
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  RETURN @extschema@.pos_text($1::pg_catalog.bytea, $2);
