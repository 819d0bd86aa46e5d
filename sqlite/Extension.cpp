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

#include <mumpsex/Utf8.h>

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

// Not std::to_string, whose digit table is a unique symbol: that would keep
// the extension loaded after SQLite unloads it.
std::string Decimal(std::uint64_t n) {
  char digits[20];
  char* at = digits + sizeof digits;
  do *--at = static_cast<char>('0' + n % 10);
  while ((n /= 10) != 0);
  return std::string(at, digits + sizeof digits);
}

// Sets the call's error, named by its function.
void SetError(sqlite3_context* context, int code, const std::string& message) {
  const std::string text =
      std::string(static_cast<const char*>(sqlite3_user_data(context))) + "(): " + message;
  sqlite3_result_error(context, text.c_str(), -1);
  sqlite3_result_error_code(context, code);
}

class Call {
 public:
  // `subject` is the argument that decides characters or bytes.
  Call(sqlite3_context* context, int argc, sqlite3_value** argv, int subject)
      : context_(context), argc_(argc), argv_(argv), subject_(subject) {
    for (int i = 0; i < argc; ++i)
      if (sqlite3_value_type(argv[i]) == SQLITE_NULL) throw NoResult{};
  }

  int Count() const { return argc_; }

  // Whether the call counts characters: its subject is not a BLOB.
  bool Characters() const { return sqlite3_value_type(argv_[subject_]) != SQLITE_BLOB; }

  std::string_view Text(int i) const {
    const auto text = Bytes(argv_[i]);
    if (!text) Fail(SQLITE_NOMEM, "out of memory");
    return *text;
  }

  std::int64_t Integer(int i, const char* what) const {
    sqlite3_value* value = argv_[i];
    int type = sqlite3_value_type(value);
    if (type == SQLITE_TEXT) type = sqlite3_value_numeric_type(value);
    if (type == SQLITE_INTEGER) return sqlite3_value_int64(value);
    if (type == SQLITE_FLOAT) {
      // Within ±2^63 and whole: every such double is an int64 exactly.
      const double d = sqlite3_value_double(value);
      if (d == std::trunc(d) && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
        return static_cast<std::int64_t>(d);
    }
    Fail(SQLITE_MISMATCH, "argument " + Decimal(static_cast<std::uint64_t>(i) + 1) + " (" + what +
                              ") must be an integer");
  }

  // The longest result the connection takes.
  std::int64_t Limit() const {
    return sqlite3_limit(sqlite3_context_db_handle(context_), SQLITE_LIMIT_LENGTH, -1);
  }

  // A result of the subject's type.
  void Result(std::string_view r) const {
    if (r.data() == nullptr) r = "";  // SQLite takes a null pointer for NULL
    if (!Characters())
      sqlite3_result_blob64(context_, r.data(), r.size(), SQLITE_TRANSIENT);
    else
      sqlite3_result_text64(context_, r.data(), r.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  void Result(std::int64_t n) const { sqlite3_result_int64(context_, n); }

  [[noreturn]] void Fail(int code, const std::string& message) const {
    SetError(context_, code, message);
    throw NoResult{};
  }

 private:
  sqlite3_context* context_;
  int argc_;
  sqlite3_value** argv_;
  int subject_;
};

// Each SQL function is one of these, run inside Call's rules; Subject is
// the argument whose type decides characters or bytes.
template <void (*Body)(const Call&), int Subject = 0>
void Run(sqlite3_context* context, int argc, sqlite3_value** argv) {
  try {
    Body(Call(context, argc, argv, Subject));
  } catch (const NoResult&) {
    // NULL (the default) or the error already set.
  } catch (const Mumps::TooLong& e) {
    const std::string length = e.Length() == Mumps::TooLong::kBeyond
                                   ? "more than " + Decimal(Mumps::TooLong::kBeyond - 1)
                                   : Decimal(e.Length());
    SetError(context, SQLITE_TOOBIG,
             "a result of " + length + " bytes is longer than the connection's limit of " +
                 Decimal(e.Limit()) + " bytes (SQLITE_LIMIT_LENGTH)");
  } catch (const std::bad_alloc&) {
    sqlite3_result_error_nomem(context);
  }
}

// piece(s, d [, n [, last]]): M's $PIECE, piece 1 when n is left out.
void Piece(const Call& c) {
  const std::int64_t first = c.Count() > 2 ? c.Integer(2, "piece number") : 1;
  const std::int64_t last = c.Count() > 3 ? c.Integer(3, "last piece") : first;
  c.Result(c.Characters() ? Mumps::Utf8::GetPiecesView(c.Text(0), c.Text(1), first, last)
                          : Mumps::GetPiecesView(c.Text(0), c.Text(1), first, last));
}

void PieceCount(const Call& c) {
  c.Result(c.Characters() ? Mumps::Utf8::PieceCount(c.Text(0), c.Text(1))
                          : Mumps::PieceCount(c.Text(0), c.Text(1)));
}

// set_piece(s, d, n, value) or set_piece(s, d, first, last, value).
void SetPiece(const Call& c) {
  const std::int64_t first = c.Integer(2, "piece number");
  const std::int64_t last = c.Count() == 5 ? c.Integer(3, "last piece") : first;
  const std::string_view s = c.Text(0), d = c.Text(1), value = c.Text(c.Count() - 1);
  c.Result(c.Characters() ? Mumps::Utf8::SetPieces(s, d, first, last, value, c.Limit())
                          : Mumps::SetPieces(s, d, first, last, value, c.Limit()));
}

// extract(s [, from [, to]]): M's $EXTRACT, character 1 when from is left
// out, character from alone when to is.
void Extract(const Call& c) {
  const std::int64_t from = c.Count() > 1 ? c.Integer(1, "from") : 1;
  const std::int64_t to = c.Count() > 2 ? c.Integer(2, "to") : from;
  c.Result(c.Characters() ? Mumps::Utf8::ExtractView(c.Text(0), from, to)
                          : Mumps::ExtractView(c.Text(0), from, to));
}

void Find(const Call& c) {
  c.Result(c.Characters() ? Mumps::Utf8::Find(c.Text(0), c.Text(1))
                          : Mumps::Find(c.Text(0), c.Text(1)));
}

// translate(s, from [, to]): without `to`, every character of `from` goes.
void Translate(const Call& c) {
  const std::string_view to = c.Count() > 2 ? c.Text(2) : std::string_view();
  c.Result(c.Characters() ? Mumps::Utf8::Translate(c.Text(0), c.Text(1), to)
                          : Mumps::Translate(c.Text(0), c.Text(1), to));
}

void JustifyLeft(const Call& c) {
  const std::int64_t width = c.Integer(1, "width");
  c.Result(c.Characters() ? Mumps::Utf8::JustifyL(c.Text(0), width, c.Limit())
                          : Mumps::JustifyL(c.Text(0), width, c.Limit()));
}

void JustifyRight(const Call& c) {
  const std::int64_t width = c.Integer(1, "width");
  c.Result(c.Characters() ? Mumps::Utf8::JustifyR(c.Text(0), width, c.Limit())
                          : Mumps::JustifyR(c.Text(0), width, c.Limit()));
}

void CopyText(const Call& c) {
  const std::int64_t index = c.Integer(1, "index"), count = c.Integer(2, "count");
  c.Result(c.Characters() ? Mumps::Utf8::CopyTextView(c.Text(0), index, count)
                          : Mumps::CopyTextView(c.Text(0), index, count));
}

// pos_text(sub, s): the text looked for first, as in the library; s is the
// subject.
void PosText(const Call& c) {
  c.Result(c.Characters() ? Mumps::Utf8::PosText(c.Text(0), c.Text(1))
                          : Mumps::PosText(c.Text(0), c.Text(1)));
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
  Mumps::PieceRange::iterator at, end;
  Mumps::Utf8::PieceRange::iterator char_at, char_end;
  std::int64_t number = 0;  // 0: past the last row

  std::string_view Piece() const { return blob ? *at : *char_at; }
  bool Next() { return blob ? ++at != end : ++char_at != char_end; }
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
  if (c->blob) {
    const Mumps::PieceRange range = Mumps::Pieces(c->text, c->delim);
    c->at = range.begin();
    c->end = range.end();
  } else {
    const Mumps::Utf8::PieceRange range = Mumps::Utf8::Pieces(c->text, c->delim);
    c->char_at = range.begin();
    c->char_end = range.end();
  }
  c->number = 1;
  return SQLITE_OK;
}

int PiecesNext(sqlite3_vtab_cursor* cursor) {
  auto* c = reinterpret_cast<PiecesCursor*>(cursor);
  ++c->number;
  if (!c->Next()) c->number = 0;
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
      value = c->Piece();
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

struct Function {
  const char* name;
  int arguments;
  void (*call)(sqlite3_context*, int, sqlite3_value**);
};

const Function kFunctions[] = {
    {"piece", 2, Run<Piece>},
    {"piece", 3, Run<Piece>},
    {"piece", 4, Run<Piece>},
    {"piece_count", 2, Run<PieceCount>},
    {"set_piece", 4, Run<SetPiece>},
    {"set_piece", 5, Run<SetPiece>},
    {"extract", 1, Run<Extract>},
    {"extract", 2, Run<Extract>},
    {"extract", 3, Run<Extract>},
    {"find", 2, Run<Find>},
    {"translate", 2, Run<Translate>},
    {"translate", 3, Run<Translate>},
    {"justify_left", 2, Run<JustifyLeft>},
    {"justify_right", 2, Run<JustifyRight>},
    {"copy_text", 3, Run<CopyText>},
    {"pos_text", 2, Run<PosText, 1>},
};

}  // namespace

// The entry point SQLite derives from the file name mod_mumpsex.so.
extern "C" __attribute__((visibility("default"))) int sqlite3_modmumpsex_init(
    sqlite3* db, char** error, const sqlite3_api_routines* api) {
  SQLITE_EXTENSION_INIT2(api);
  // Same arguments, same result, nothing outside the arguments read: usable
  // in indexes, generated columns and views of untrusted schemas.
  constexpr int kFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
  for (const Function& f : kFunctions) {
    const int rc =
        sqlite3_create_function_v2(db, f.name, f.arguments, kFlags, const_cast<char*>(f.name),
                                   f.call, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      *error = sqlite3_mprintf("mumpsex: cannot register %s(): %s", f.name, sqlite3_errmsg(db));
      return rc;
    }
  }
  return sqlite3_create_module_v2(db, "pieces", &kPiecesModule, nullptr, nullptr);
}
