-- The extension as a user calls it: by the schema's name, and by name alone
-- with the schema on the search path; text (characters) and bytea (bytes).
\set VERBOSITY terse
CREATE EXTENSION mumpsex;
SELECT extversion FROM pg_extension WHERE extname = 'mumpsex';

-- Pieces, their count and their setter.
SELECT mumpsex.piece('PID|1||123^^^HOSP^MR', '|', 4);
SELECT mumpsex.piece('ABC^DEF^GHI', '^'), mumpsex.piece('ABC^DEF^GHI', '^', 2, 3);
SELECT mumpsex.piece('a^^^b', '^^', 2), mumpsex.piece('A^B^C', '^', 0, 2) = '';
SELECT mumpsex.piece_count('A^B^', '^'), mumpsex.piece_count('', '^');
SELECT mumpsex.set_piece('A^B^C', '^', 5, 'X'), mumpsex.set_piece('A^B^C^D', '^', 2, 3, 'X');
SELECT mumpsex.set_piece('A^B^', '^', 2, 'X');
SELECT n, value FROM mumpsex.pieces('A^B^^C', '^') ORDER BY n;

-- Characters in text, bytes in bytea.
SELECT mumpsex.m_extract('日本語', 2, 3), mumpsex.find('日本語', '本');
SELECT mumpsex.m_extract('日本語'::bytea, 2, 3), mumpsex.find('日本語'::bytea, '本'::bytea);
SELECT mumpsex.piece('\x61005e62'::bytea, '^', 2), mumpsex.piece('\x61005e62'::bytea, '\x5e', 1);

-- M's translate and PostgreSQL's, each under its own name.
SELECT mumpsex.m_translate('AB', 'AB', 'BC'), translate('AB', 'AB', 'BC');
SELECT mumpsex.m_translate('ABCA', 'A');

-- Justification, as the library's rule gives it.
SELECT '[' || mumpsex.justify_left('ABC', 5) || ']', '[' || mumpsex.justify_right('ABC', 5) || ']';
SELECT mumpsex.justify_left('ABC', 2) = '', '[' || mumpsex.justify_right('ABC', 2) || ']';

-- Numbers of every integer type, and literals.
SELECT mumpsex.piece('A^B^C', '^', 2::smallint), mumpsex.piece('A^B^C', '^', 2::bigint),
       mumpsex.piece('A^B^C', '^', '2'), mumpsex.piece('A^B^C', '^', 2.0);
SELECT mumpsex.piece('A^B^C', '^', 2.5);

-- By name alone.
SET search_path = mumpsex, public;
SELECT piece('A^B^C', '^', 3), copy_text('ABCDE', 2, 3), pos_text('BC', 'ABCBC');
RESET search_path;

-- NULL in, NULL out; refusals past the limit.
SELECT mumpsex.piece(NULL, '^', 2) IS NULL, mumpsex.set_piece('A', '^', NULL, 'X') IS NULL;
SELECT count(*) FROM mumpsex.pieces(NULL, '^');
SELECT mumpsex.set_piece('A', '^', 2000000000, 'X');
SELECT mumpsex.justify_left('A', 1073741824);

-- An expression index and a generated column.
CREATE TABLE visit (id int, rec text,
  facility text GENERATED ALWAYS AS (mumpsex.piece(rec, '^', 4)) STORED);
INSERT INTO visit (id, rec) VALUES (1, 'V^1^X^F7'), (2, 'V^2^Y^F9');
CREATE INDEX by_patient ON visit (mumpsex.piece(rec, '^', 2));
SELECT id, facility FROM visit ORDER BY id;
DROP TABLE visit;
DROP EXTENSION mumpsex;
