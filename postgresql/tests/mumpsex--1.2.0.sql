-- The library's functions, each over text (characters in a UTF-8 database,
-- bytes in a single-byte one) and over bytea (bytes). Same arguments, same
-- result, nothing else read: usable in indexes, generated columns and
-- parallel plans. Loaded by CREATE EXTENSION mumpsex.
\echo Use "CREATE EXTENSION mumpsex" to load this file. \quit

CREATE FUNCTION "piece"(text, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION "piece"(bytea, bytea) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION "piece"(text, text, bigint) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION "piece"(bytea, bytea, bigint) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION "piece"(text, text, bigint, bigint) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION "piece"(bytea, bytea, bigint, bigint) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION "piece_count"(text, text) RETURNS bigint
  AS 'MODULE_PATHNAME', 'mumpsex_piece_count_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION "piece_count"(bytea, bytea) RETURNS bigint
  AS 'MODULE_PATHNAME', 'mumpsex_piece_count_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION "set_piece"(text, text, bigint, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION "set_piece"(bytea, bytea, bigint, bytea) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION "set_piece"(text, text, bigint, bigint, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION "set_piece"(bytea, bytea, bigint, bigint, bytea) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_set_piece_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION "extract"(text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_extract_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION "extract"(bytea) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_extract_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION "extract"(text, bigint) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_extract_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION "extract"(bytea, bigint) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_extract_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION "extract"(text, bigint, bigint) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_extract_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION "extract"(bytea, bigint, bigint) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_extract_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION "find"(text, text) RETURNS bigint
  AS 'MODULE_PATHNAME', 'mumpsex_find_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION "find"(bytea, bytea) RETURNS bigint
  AS 'MODULE_PATHNAME', 'mumpsex_find_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION "translate"(text, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_translate_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION "translate"(bytea, bytea) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_translate_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION "translate"(text, text, text) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_translate_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION "translate"(bytea, bytea, bytea) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_translate_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION "justify_left"(text, bigint) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_justify_left_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION "justify_left"(bytea, bigint) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_justify_left_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION "justify_right"(text, bigint) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_justify_right_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION "justify_right"(bytea, bigint) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_justify_right_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION "copy_text"(text, bigint, bigint) RETURNS text
  AS 'MODULE_PATHNAME', 'mumpsex_copy_text_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION "copy_text"(bytea, bigint, bigint) RETURNS bytea
  AS 'MODULE_PATHNAME', 'mumpsex_copy_text_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION "pos_text"(text, text) RETURNS bigint
  AS 'MODULE_PATHNAME', 'mumpsex_pos_text_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION "pos_text"(bytea, bytea) RETURNS bigint
  AS 'MODULE_PATHNAME', 'mumpsex_pos_text_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION "pieces"(text, text) RETURNS TABLE (n bigint, value text)
  AS 'MODULE_PATHNAME', 'mumpsex_pieces_text'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE ROWS 10;
CREATE FUNCTION "pieces"(bytea, bytea) RETURNS TABLE (n bigint, value bytea)
  AS 'MODULE_PATHNAME', 'mumpsex_pieces_bytea'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE ROWS 10;

