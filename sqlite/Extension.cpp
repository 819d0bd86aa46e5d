// The library's functions in SQL: a loadable SQLite extension.
//
//   .load mod_mumpsex
//   SELECT piece('ABC^DEF^GHI', '^', 2);                -- DEF
//   SELECT n, value FROM pieces('PID|1||123^^^HOSP', '|');
//
// As SQLite's own substr, length and instr count: on TEXT (and a number,
// which is its text) positions, lengths and widths count characters, by the
// library's UTF-8 forms, so valid UTF-8 in gives valid UTF-8 out; on a BLOB
// they count bytes, by its byte forms. The subject (the text cut, searched
// or padded) decides, and a result is a BLOB when the subject is one, TEXT
// otherwise. Any NULL argument gives NULL. Numbers are 64-bit integers: an
// INTEGER, a REAL with an integral value, or a TEXT that SQLite reads as
// either ('4', ' 4', '4.0', '1e1'); anything else is an error that names
// the function. A result longer than the connection's length limit
// (SQLITE_LIMIT_LENGTH, in bytes) is an SQLITE_TOOBIG error.
#include <sqlite3ext.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <mumpsex/Functions.h>

SQLITE_EXTENSION_INIT1

namespace {

// Why a call gives no result of its own: a NULL argument, or an error
// already set on the context.
struct NoResult {};

// A value's bytes, as SQLite's own string functions take them: a BLOB's
// own, a TEXT's UTF-8, a number's text. None when SQLite is out of memory.
std::optional<std::string_view> Bytes(sqlite3_value* value) {
  if (sqlite3_value_type(value) == SQLITE_BLOB) {
    const void* blob = sqlite3_value_blob(value);
    return std::string_view(static_cast<const char*>(blob),
                            static_cast<std::size_t>(sqlite3_value_bytes(value)));
  }
  const unsigned char* text = sqlite3_value_text(value);
  if (text == nullptr) return std::nullopt;
  return std::string_view(reinterpret_cast<const char*>(text),
                          static_cast<std::size_t>(sqlite3_value_bytes(value)));
}

namespace F = Mumps::functions;

// Sets the call's error, named by its function.
void SetError(sqlite3_context* context, int code, const std::string& message) {
  const auto& f = *static_cast<const F::Function*>(sqlite3_user_data(context));
  const std::string text = std::string(f.name) + "(): " + message;
  sqlite3_result_error(context, text.c_str(), -1);
  sqlite3_result_error_code(context, code);
}

[[noreturn]] void Fail(sqlite3_context* context, int code, const std::string& message) {
  SetError(context, code, message);
  throw NoResult{};
}

std::int64_t Integer(sqlite3_context* context, sqlite3_value* value, int i, const char* what) {
  int type = sqlite3_value_type(value);
  if (type == SQLITE_TEXT) type = sqlite3_value_numeric_type(value);
  if (type == SQLITE_INTEGER) return sqlite3_value_int64(value);
  if (type == SQLITE_FLOAT) {
    // Within ±2^63 and whole: every such double is an int64 exactly.
    const double d = sqlite3_value_double(value);
    if (d == std::trunc(d) && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
      return static_cast<std::int64_t>(d);
  }
  Fail(context, SQLITE_MISMATCH,
       "argument " + Mumps::detail::Decimal(static_cast<std::uint64_t>(i) + 1) + " (" + what +
           ") must be an integer");
}

// Every SQL function: the description's, its arguments put in place by
// their roles, in characters for a TEXT subject and bytes for a BLOB.
void Run(sqlite3_context* context, int argc, sqlite3_value** argv) {
  const auto& f = *static_cast<const F::Function*>(sqlite3_user_data(context));
  try {
    F::Arguments a;
    bool given[F::kMostParameters] = {};
    bool blob = false;
    for (int i = 0; i < argc; ++i) {
      if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return;  // NULL in, NULL out
      const int k = f.ParameterAt(argc, i);
      const F::Parameter& p = f.parameters[k];
      given[k] = true;
      if (F::IsText(p.role)) {
        const auto text = Bytes(argv[i]);
        if (!text) Fail(context, SQLITE_NOMEM, "out of memory");
        a.text[k] = *text;
      } else {
        a.number[k] = Integer(context, argv[i], i, p.what);
      }
      if (k == f.subject) blob = sqlite3_value_type(argv[i]) == SQLITE_BLOB;
    }
    F::Complete(f, given, a);
    a.limit = sqlite3_limit(sqlite3_context_db_handle(context), SQLITE_LIMIT_LENGTH, -1);
    F::Result r;
    f.call(blob ? Mumps::Unit::Bytes : Mumps::Unit::Characters, a, nullptr, r);
    if (f.gives == F::Gives::Number) {
      sqlite3_result_int64(context, r.number);
      return;
    }
    std::string_view out = f.gives == F::Gives::View ? r.view : std::string_view(r.text);
    if (out.data() == nullptr) out = "";  // SQLite takes a null pointer for NULL
    if (blob)
      sqlite3_result_blob64(context, out.data(), out.size(), SQLITE_TRANSIENT);
    else
      sqlite3_result_text64(context, out.data(), out.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  } catch (const NoResult&) {
    // The error already set.
  } catch (const Mumps::TooLong& e) {
    SetError(context, SQLITE_TOOBIG, Mumps::Refusal(e) + " (SQLITE_LIMIT_LENGTH)");
  } catch (const std::bad_alloc&) {
    sqlite3_result_error_nomem(context);
  }
}

// ---- pieces(text, delim): one row per piece, numbered from 1 ----

enum Column { kNumber, kValue, kText, kDelim };

struct PiecesTable {
  sqlite3_vtab base{};
};

struct PiecesCursor {
  sqlite3_vtab_cursor base{};
  std::string text, delim;
  // The subject's type, which the pieces take and which decides characters
  // or bytes; the delimiter keeps its own.
  bool blob = false, delim_blob = false;
  Mumps::PieceCursor walk;
  std::string_view piece;
  std::int64_t number = 0;  // 0: past the last row
};

int PiecesConnect(sqlite3* db, void*, int, const char* const*, sqlite3_vtab** table, char**) {
  const int rc =
      sqlite3_declare_vtab(db, "CREATE TABLE x(n INTEGER, value, text HIDDEN, delim HIDDEN)");
  if (rc != SQLITE_OK) return rc;
  auto* t = new (std::nothrow) PiecesTable;
  if (t == nullptr) return SQLITE_NOMEM;
  sqlite3_vtab_config(db, SQLITE_VTAB_INNOCUOUS);
  *table = &t->base;
  return SQLITE_OK;
}

int PiecesDisconnect(sqlite3_vtab* table) {
  delete reinterpret_cast<PiecesTable*>(table);
  return SQLITE_OK;
}

// Both hidden columns must be given, each by one usable equality.
int PiecesBestIndex(sqlite3_vtab* table, sqlite3_index_info* info) {
  int place[2] = {-1, -1};
  bool named[2] = {false, false};
  for (int i = 0; i < info->nConstraint; ++i) {
    const auto& constraint = info->aConstraint[i];
    if (constraint.iColumn < kText || constraint.op != SQLITE_INDEX_CONSTRAINT_EQ) continue;
    const int k = constraint.iColumn - kText;
    named[k] = true;
    if (constraint.usable) place[k] = i;
  }
  if (!named[0] || !named[1]) {
    sqlite3_free(table->zErrMsg);
    table->zErrMsg =
        sqlite3_mprintf("pieces(): give it a text and a delimiter: pieces(text, delim)");
    return SQLITE_ERROR;
  }
  if (place[0] < 0 || place[1] < 0) return SQLITE_CONSTRAINT;
  for (int k = 0; k < 2; ++k) {
    info->aConstraintUsage[place[k]].argvIndex = k + 1;
    info->aConstraintUsage[place[k]].omit = 1;
  }
  info->orderByConsumed =
      info->nOrderBy == 1 && info->aOrderBy[0].iColumn == kNumber && !info->aOrderBy[0].desc;
  info->estimatedCost = 10;
  info->estimatedRows = 10;
  return SQLITE_OK;
}

int PiecesOpen(sqlite3_vtab*, sqlite3_vtab_cursor** cursor) {
  auto* c = new (std::nothrow) PiecesCursor;
  if (c == nullptr) return SQLITE_NOMEM;
  *cursor = &c->base;
  return SQLITE_OK;
}

int PiecesClose(sqlite3_vtab_cursor* cursor) {
  delete reinterpret_cast<PiecesCursor*>(cursor);
  return SQLITE_OK;
}

int PiecesFilter(sqlite3_vtab_cursor* cursor, int, const char*, int argc, sqlite3_value** argv) {
  auto* c = reinterpret_cast<PiecesCursor*>(cursor);
  c->number = 0;
  if (argc != 2 || sqlite3_value_type(argv[0]) == SQLITE_NULL ||
      sqlite3_value_type(argv[1]) == SQLITE_NULL)
    return SQLITE_OK;  // NULL in, no rows out
  try {
    c->blob = sqlite3_value_type(argv[0]) == SQLITE_BLOB;
    c->delim_blob = sqlite3_value_type(argv[1]) == SQLITE_BLOB;
    const auto text = Bytes(argv[0]), delim = Bytes(argv[1]);
    if (!text || !delim) return SQLITE_NOMEM;
    c->text = *text;
    c->delim = *delim;
  } catch (const std::bad_alloc&) {
    return SQLITE_NOMEM;
  }
  c->walk =
      Mumps::PieceCursor(c->blob ? Mumps::Unit::Bytes : Mumps::Unit::Characters, c->text, c->delim);
  c->walk.Next(c->piece);  // the first piece, which every text has
  c->number = 1;
  return SQLITE_OK;
}

int PiecesNext(sqlite3_vtab_cursor* cursor) {
  auto* c = reinterpret_cast<PiecesCursor*>(cursor);
  ++c->number;
  if (!c->walk.Next(c->piece)) c->number = 0;
  return SQLITE_OK;
}

int PiecesEof(sqlite3_vtab_cursor* cursor) {
  return reinterpret_cast<PiecesCursor*>(cursor)->number == 0;
}

int PiecesColumn(sqlite3_vtab_cursor* cursor, sqlite3_context* context, int column) {
  auto* c = reinterpret_cast<PiecesCursor*>(cursor);
  std::string_view value;
  bool blob = c->blob;
  switch (column) {
    case kNumber:
      sqlite3_result_int64(context, c->number);
      return SQLITE_OK;
    case kValue:
      value = c->piece;
      break;
    case kText:
      value = c->text;
      break;
    default:
      value = c->delim;
      blob = c->delim_blob;
      break;
  }
  if (value.data() == nullptr) value = "";  // an empty view is not NULL
  if (blob)
    sqlite3_result_blob64(context, value.data(), value.size(), SQLITE_TRANSIENT);
  else
    sqlite3_result_text64(context, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  return SQLITE_OK;
}

int PiecesRowid(sqlite3_vtab_cursor* cursor, sqlite_int64* rowid) {
  *rowid = reinterpret_cast<PiecesCursor*>(cursor)->number;
  return SQLITE_OK;
}

sqlite3_module PiecesModule() {
  sqlite3_module m{};
  m.iVersion = 0;
  m.xCreate = nullptr;  // eponymous only: no CREATE VIRTUAL TABLE
  m.xConnect = PiecesConnect;
  m.xBestIndex = PiecesBestIndex;
  m.xDisconnect = PiecesDisconnect;
  m.xOpen = PiecesOpen;
  m.xClose = PiecesClose;
  m.xFilter = PiecesFilter;
  m.xNext = PiecesNext;
  m.xEof = PiecesEof;
  m.xColumn = PiecesColumn;
  m.xRowid = PiecesRowid;
  return m;
}
const sqlite3_module kPiecesModule = PiecesModule();

}  // namespace

// The entry point SQLite derives from the file name mod_mumpsex.so.
extern "C" __attribute__((visibility("default"))) int sqlite3_modmumpsex_init(
    sqlite3* db, char** error, const sqlite3_api_routines* api) {
  SQLITE_EXTENSION_INIT2(api);
  // Same arguments, same result, nothing outside the arguments read: usable
  // in indexes, generated columns and views of untrusted schemas.
  constexpr int kFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
  for (const F::Function& f : F::kAll) {
    if (f.gives == F::Gives::Rows) continue;  // the table pieces(), below
    for (int n = f.required; n <= f.count; ++n) {
      const int rc = sqlite3_create_function_v2(db, f.name, n, kFlags, const_cast<F::Function*>(&f),
                                                Run, nullptr, nullptr, nullptr);
      if (rc != SQLITE_OK) {
        *error = sqlite3_mprintf("mumpsex: cannot register %s(): %s", f.name, sqlite3_errmsg(db));
        return rc;
      }
    }
  }
  return sqlite3_create_module_v2(db, "pieces", &kPiecesModule, nullptr, nullptr);
}
