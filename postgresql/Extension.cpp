// The library's functions in PostgreSQL: CREATE EXTENSION mumpsex.
//
//   CREATE EXTENSION mumpsex;
//   SELECT mumpsex.piece('ABC^DEF^GHI', '^', 2);                 -- DEF
//   SELECT n, value FROM mumpsex.pieces('PID|1||123^^^HOSP', '|');
//
// As PostgreSQL's own string functions count: on text, positions, lengths
// and widths count characters in a UTF-8 database, by the library's UTF-8
// forms, and bytes in a single-byte one; on bytea they count bytes. Every
// function is STRICT (NULL in, NULL out), IMMUTABLE and PARALLEL SAFE. A
// result longer than PostgreSQL's limit for a value (1 GB) is refused with
// SQLSTATE 54000 before anything is allocated.
//
// PostgreSQL reports an error by a longjmp, past any C++ destructor: so the
// arguments are read and the results made in PostgreSQL's memory outside
// the library's calls, and the library's work runs in a frame that ends,
// its exceptions caught, before any error is raised.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <string_view>
#include <type_traits>

#include <algorithm>
#include <string>

#include <mumpsex/Functions.h>

// The module is built with hidden symbols; what the server looks up is
// marked, as PostgreSQL 16's own headers mark it.
#ifndef PGDLLEXPORT
#define PGDLLEXPORT __attribute__((visibility("default")))
#endif
extern "C" {
#include "postgres.h"
// postgres.h first, as PostgreSQL asks.
#include "fmgr.h"
#include "funcapi.h"
#include "mb/pg_wchar.h"
#include "miscadmin.h"
#include "utils/builtins.h"
#include "utils/fmgrprotos.h"
#include "utils/lsyscache.h"
#include "utils/tuplestore.h"

PG_MODULE_MAGIC;
PGDLLEXPORT void _PG_init(void);
}

// A long call asks, between parts of its result, whether an interrupt (a
// cancel, a statement timeout) waits, and stops if one does.
void _PG_init(void) {
  Mumps::SetStopCheck([]() -> bool { return InterruptPending; });
}

namespace {

// The longest value PostgreSQL stores, less its length word.
constexpr std::int64_t kLimit = static_cast<std::int64_t>(MaxAllocSize) - VARHDRSZ;

// What a call gives back, made in a frame without destructors: a view into
// an argument, a number, a value already written in PostgreSQL's memory, or
// an error to raise.
struct Outcome {
  enum class Kind { View, Number, Made, TooLong, NoMemory, Encoding, Stopped } kind = Kind::View;
  std::string_view view;
  std::int64_t number = 0;
  struct varlena* made = nullptr;
  char refusal[160] = {};  // a refusal's words
};

// How text counts in this database: characters in UTF-8, bytes where every
// character is one byte; any other encoding has no character rule here.
enum class Unit { Characters, Bytes, Unsupported };

Unit TextUnit() {
  if (GetDatabaseEncoding() == PG_UTF8) return Unit::Characters;
  return pg_database_encoding_max_length() == 1 ? Unit::Bytes : Unit::Unsupported;
}

std::string_view Bytes(const struct varlena* value) {
  return {VARDATA_ANY(value), static_cast<std::size_t>(VARSIZE_ANY_EXHDR(value))};
}

// The library's storage for an Into form: a varlena of the result's size,
// from the call's memory context, or none (so nothing is written) when the
// memory is short; PostgreSQL's own error then follows, outside the call.
struct Room {
  struct varlena* value = nullptr;
  bool short_of_memory = false, kept = false;
  Room() = default;
  Room(const Room&) = delete;
  Room& operator=(const Room&) = delete;
  // A result stopped half made goes at once: it may be a gigabyte.
  ~Room() {
    if (value != nullptr && !kept) pfree(value);
  }
  static char* Make(void* owner, std::size_t n) {
    auto* room = static_cast<Room*>(owner);
    void* p = palloc_extended(VARHDRSZ + n, MCXT_ALLOC_HUGE | MCXT_ALLOC_NO_OOM);
    room->value = static_cast<struct varlena*>(p);
    room->short_of_memory = p == nullptr;
    return p == nullptr ? nullptr : VARDATA(room->value);
  }
  Mumps::Storage storage() { return {&Room::Make, this}; }
};

// Runs the library's part of a call. `body(out)` gives the view, number or
// written value; its exceptions become the outcome's error.
template <class Body>
Outcome Run(Body body) {
  Outcome out;
  try {
    body(out);
  } catch (const Mumps::TooLong& e) {
    out.kind = Outcome::Kind::TooLong;
    const std::string words = Mumps::Refusal(e);
    const std::size_t n = std::min(words.size(), sizeof out.refusal - 1);
    std::memcpy(out.refusal, words.data(), n);
    out.refusal[n] = '\0';
  } catch (const Mumps::Stopped&) {
    out.kind = Outcome::Kind::Stopped;
  } catch (const std::bad_alloc&) {
    out.kind = Outcome::Kind::NoMemory;
  }
  return out;
}

// The SQL function's name, for its messages.
const char* Name(FunctionCallInfo fcinfo) {
  return get_func_name(fcinfo->flinfo->fn_oid);
}

// The outcome as the call's result, of the subject's type for a text; an
// error raised here, where no C++ frame is left to skip.
Datum Finish(FunctionCallInfo fcinfo, const Outcome& out) {
  switch (out.kind) {
    case Outcome::Kind::Number:
      return Int64GetDatum(out.number);
    case Outcome::Kind::Made:
      if (out.made == nullptr) return PointerGetDatum(cstring_to_text_with_len("", 0));
      SET_VARSIZE(out.made, VARHDRSZ + out.number);
      return PointerGetDatum(out.made);
    case Outcome::Kind::View: {
      auto* value = static_cast<struct varlena*>(palloc(VARHDRSZ + out.view.size()));
      SET_VARSIZE(value, VARHDRSZ + out.view.size());
      if (!out.view.empty()) std::memcpy(VARDATA(value), out.view.data(), out.view.size());
      return PointerGetDatum(value);
    }
    case Outcome::Kind::TooLong:
      ereport(ERROR, (errcode(ERRCODE_PROGRAM_LIMIT_EXCEEDED),
                      errmsg("%s(): %s", Name(fcinfo), out.refusal)));
      break;
    case Outcome::Kind::Encoding:
      ereport(ERROR, (errcode(ERRCODE_FEATURE_NOT_SUPPORTED),
                      errmsg("%s(): text counts characters only in a UTF-8 or single-byte "
                             "database, and this one is %s",
                             Name(fcinfo), GetDatabaseEncodingName()),
                      errhint("Pass bytea to count bytes.")));
      break;
    case Outcome::Kind::NoMemory:
    case Outcome::Kind::Stopped:  // handled by the caller, which tries again
      break;
  }
  ereport(ERROR, (errcode(ERRCODE_OUT_OF_MEMORY), errmsg("%s(): out of memory", Name(fcinfo))));
  return static_cast<Datum>(0);
}

// The error for text in a database whose encoding has no character rule here.
Datum RefuseEncoding(FunctionCallInfo fcinfo) {
  Outcome refusal;
  refusal.kind = Outcome::Kind::Encoding;
  return Finish(fcinfo, refusal);
}

// The declared types of the called function's arguments, looked up once
// for each place it is called from: each number may be a smallint, an
// integer or a bigint, and each text of a bytea call bytea or text.
struct Signature {
  int count = 0;
  Oid types[5] = {};
};

const Signature& SignatureOf(FunctionCallInfo fcinfo) {
  FmgrInfo* f = fcinfo->flinfo;
  if (f->fn_extra == nullptr) {
    Oid* types = nullptr;
    int count = 0;
    get_func_signature(f->fn_oid, &types, &count);
    auto* s = static_cast<Signature*>(MemoryContextAllocZero(f->fn_mcxt, sizeof(Signature)));
    s->count = count;
    for (int i = 0; i < count && i < 5; ++i) s->types[i] = types[i];
    pfree(types);
    f->fn_extra = s;
  }
  return *static_cast<const Signature*>(f->fn_extra);
}

// Argument i as bytes. A text given to a bytea call is read as bytea's
// input form, as a literal there always was ('\x5e', or '^').
std::string_view TextArgument(FunctionCallInfo fcinfo, int i, bool in_bytes) {
  if (in_bytes && SignatureOf(fcinfo).types[i] != BYTEAOID) {
    char* written = text_to_cstring(PG_GETARG_TEXT_PP(i));
    return Bytes(DatumGetByteaPP(DirectFunctionCall1(byteain, CStringGetDatum(written))));
  }
  return Bytes(PG_GETARG_VARLENA_PP(i));
}

std::int64_t NumberArgument(FunctionCallInfo fcinfo, int i) {
  switch (SignatureOf(fcinfo).types[i]) {
    case INT2OID:
      return PG_GETARG_INT16(i);
    case INT4OID:
      return PG_GETARG_INT32(i);
    case FLOAT8OID: {
      // Within ±2^63 and whole: every such double is an int64 exactly.
      const double d = PG_GETARG_FLOAT8(i);
      if (d == std::trunc(d) && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
        return static_cast<std::int64_t>(d);
      ereport(ERROR, (errcode(ERRCODE_INVALID_PARAMETER_VALUE),
                      errmsg("%s(): argument %d must be an integer", Name(fcinfo), i + 1)));
      pg_unreachable();
    }
    default:
      return PG_GETARG_INT64(i);
  }
}

namespace F = Mumps::functions;

// An Into form's result: the room it asked for and the bytes it wrote.
void Made(Outcome& out, Room& room, std::size_t length) {
  if (room.short_of_memory) {
    out.kind = Outcome::Kind::NoMemory;
    return;
  }
  out.kind = Outcome::Kind::Made;
  out.made = room.value;
  room.kept = true;
  out.number = static_cast<std::int64_t>(length);
}

// Every scalar SQL function: the description's, its arguments put in place
// by their roles (read before the library's part, since detoasting may
// raise an error), its result made in the call's memory.
Datum Scalar(FunctionCallInfo fcinfo, bool bytea, const F::Function& f) {
  F::Arguments a;
  bool given[F::kMostParameters] = {};
  const int n = PG_NARGS();
  for (int i = 0; i < n && i < F::kMostParameters; ++i) {
    const int k = f.ParameterAt(n, i);
    given[k] = true;
    if (F::IsText(f.parameters[k].role))
      a.text[k] = TextArgument(fcinfo, i, bytea);
    else
      a.number[k] = NumberArgument(fcinfo, i);
  }
  const Unit unit = bytea ? Unit::Bytes : TextUnit();
  if (unit == Unit::Unsupported) return RefuseEncoding(fcinfo);
  F::Complete(f, given, a);
  a.limit = kLimit;
  const Mumps::Unit counted =
      unit == Unit::Characters ? Mumps::Unit::Characters : Mumps::Unit::Bytes;
  for (;;) {
    const Outcome outcome = Run([&](Outcome& out) {
      Room room;
      const Mumps::Storage storage = room.storage();
      F::Result r;
      f.call(counted, a, f.gives == F::Gives::Text ? &storage : nullptr, r);
      if (f.gives == F::Gives::Number) {
        out.kind = Outcome::Kind::Number;
        out.number = r.number;
      } else if (f.gives == F::Gives::View) {
        out.kind = Outcome::Kind::View;
        out.view = r.view;
      } else {
        Made(out, room, r.length);
      }
    });
    // Stopped by an interrupt: PostgreSQL raises what it is for (a cancel,
    // a timeout), or, for one that raises nothing, the call is made again.
    if (outcome.kind != Outcome::Kind::Stopped) return Finish(fcinfo, outcome);
    CHECK_FOR_INTERRUPTS();
  }
}

// ---- pieces(s, d): a row (n, value) for each piece, numbered from 1 ----

// Every row written at once into the query's tuple store, as PostgreSQL's
// own string_to_table does. Rows are written here between the library's
// steps, and a cancel or a full store may end the loop by a longjmp: so
// nothing here needs a destructor.
void WritePieces(FunctionCallInfo fcinfo, Mumps::PieceCursor walk, std::size_t longest) {
  static_assert(std::is_trivially_destructible_v<Mumps::PieceCursor>);
  auto* info = reinterpret_cast<ReturnSetInfo*>(fcinfo->resultinfo);
  // One value, reused: the store copies each row.
  auto* value = static_cast<struct varlena*>(palloc_extended(VARHDRSZ + longest, MCXT_ALLOC_HUGE));
  Datum values[2] = {0, PointerGetDatum(value)};
  bool nulls[2] = {false, false};
  std::int64_t number = 0;
  std::string_view piece;
  while (walk.Next(piece)) {
    if ((++number & 4095) == 0) CHECK_FOR_INTERRUPTS();
    SET_VARSIZE(value, VARHDRSZ + piece.size());
    if (!piece.empty()) std::memcpy(VARDATA(value), piece.data(), piece.size());
    values[0] = Int64GetDatum(number);
    tuplestore_putvalues(info->setResult, info->setDesc, values, nulls);
  }
  pfree(value);
}

Datum Rows(FunctionCallInfo fcinfo, bool bytea, const F::Function& f) {
  const Unit unit = bytea ? Unit::Bytes : TextUnit();
  if (unit == Unit::Unsupported) return RefuseEncoding(fcinfo);
  InitMaterializedSRF(fcinfo, MAT_SRF_USE_EXPECTED_DESC);
  const int subject = f.subject, delim = 1 - f.subject;
  const std::string_view text = TextArgument(fcinfo, subject, bytea);
  const std::string_view delimiter = TextArgument(fcinfo, delim, bytea);
  // No piece is longer than the text.
  WritePieces(
      fcinfo,
      Mumps::PieceCursor(unit == Unit::Characters ? Mumps::Unit::Characters : Mumps::Unit::Bytes,
                         text, delimiter),
      text.size());
  return static_cast<Datum>(0);
}

Datum Entry(FunctionCallInfo fcinfo, bool bytea, const F::Function& f) {
  return f.gives == F::Gives::Rows ? Rows(fcinfo, bytea, f) : Scalar(fcinfo, bytea, f);
}

}  // namespace

// The entry points, one for each function of the description and type,
// as the SQL scripts name them: mumpsex_<name>_text and mumpsex_<name>_bytea.
#define MUMPS_ENTRY(fn, place)                                  \
  extern "C" {                                                  \
  PGDLLEXPORT Datum mumpsex_##fn##_text(PG_FUNCTION_ARGS);      \
  PGDLLEXPORT Datum mumpsex_##fn##_bytea(PG_FUNCTION_ARGS);     \
  PG_FUNCTION_INFO_V1(mumpsex_##fn##_text);                     \
  PG_FUNCTION_INFO_V1(mumpsex_##fn##_bytea);                    \
  }                                                             \
  Datum mumpsex_##fn##_text(PG_FUNCTION_ARGS) {                 \
    return Entry(fcinfo, false, Mumps::functions::kAll[place]); \
  }                                                             \
  Datum mumpsex_##fn##_bytea(PG_FUNCTION_ARGS) {                \
    return Entry(fcinfo, true, Mumps::functions::kAll[place]);  \
  }                                                             \
  static_assert(std::string_view(#fn) == Mumps::functions::kAll[place].name);

#include "Entries.inc"
