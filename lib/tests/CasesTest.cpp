// The shared table of calls (tests/cases/functions.json), which the SQL
// functions and the Python module run too, through the library's own
// description of its functions on every kernel this processor has: the ASCII rows through the
// byte forms and the UTF-8 forms alike, the UTF-8 rows through each with
// its own result.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "Cases.h"
#include "EveryKernel.h"
#include "Scan.h"
#include "mumpsex/Functions.h"

namespace {

using cases::Value;
using Result = std::variant<std::int64_t, std::string>;

std::string TextOf(const Value& v) {
  return v.IsObject() ? cases::FromHex(v["hex"].Text()) : v.Text();
}

Result Expected(const Value& v) {
  if (v.IsInteger()) return v.Integer();
  return TextOf(v);
}

// A row's call, made as every front end makes it: the function by its name
// in the description, its arguments put in place and completed by M's
// defaults, in the unit asked for.
Result Call(Mumps::Unit unit, const std::string& name, const cases::Array& given) {
  namespace F = Mumps::functions;
  const F::Function* f = F::Named(name);
  if (f == nullptr || f->call == nullptr || !f->Takes(static_cast<int>(given.size()))) {
    ADD_FAILURE() << "no function " << name << " of " << given.size() << " arguments";
    return std::string();
  }
  std::string texts[F::kMostParameters];
  F::Arguments a;
  bool present[F::kMostParameters] = {};
  for (std::size_t i = 0; i < given.size(); ++i) {
    const int k = f->ParameterAt(static_cast<int>(given.size()), static_cast<int>(i));
    present[k] = true;
    if (F::IsText(f->parameters[k].role))
      a.text[k] = texts[k] = TextOf(given[i]);
    else
      a.number[k] = given[i].Integer();
  }
  F::Complete(*f, present, a);
  F::Result r;
  f->call(unit, a, nullptr, r);
  switch (f->gives) {
    case F::Gives::Number:
      return r.number;
    case F::Gives::View: {
      std::string view(r.view);
      if (name == "piece") {
        // The copy and the index agree with the view.
        const bool c = unit == Mumps::Unit::Characters;
        const std::string s = texts[0], d = texts[1];
        EXPECT_EQ(c ? Mumps::Utf8::GetPieces(s, d, a.number[2], a.number[3])
                    : Mumps::GetPieces(s, d, a.number[2], a.number[3]),
                  view);
        EXPECT_EQ(std::string(c ? Mumps::Utf8::PieceIndex(s, d).Get(a.number[2], a.number[3])
                                : Mumps::PieceIndex(s, d).Get(a.number[2], a.number[3])),
                  view);
      }
      return view;
    }
    default: {
      // Into the caller's storage, as the SQL functions make it, and alike.
      std::string into;
      const Mumps::Storage out{[](void* owner, std::size_t n) -> char* {
                                 auto* s = static_cast<std::string*>(owner);
                                 s->resize(n);
                                 return s->data();
                               },
                               &into};
      F::Result stored;
      f->call(unit, a, &out, stored);
      into.resize(stored.length);
      EXPECT_EQ(into, r.text);
      return r.text;
    }
  }
}

std::string Describe(const Value& row) {
  std::string out = row.Items()[0].Text() + "(";
  for (const Value& a : row.Items()[1].Items()) {
    out += a.IsInteger() ? std::to_string(a.Integer()) : "'" + TextOf(a) + "'";
    out += ", ";
  }
  return out + ")";
}

class Table : public EveryKernel {
 protected:
  static const Value& Rows() {
    static const Value table = cases::Load(MUMPSEX_CASES);
    return table;
  }
};

TEST_P(Table, AsciiRowsGiveTheirResultInBytesAndCharacters) {
  for (const Value& row : Rows()["cases"].Items()) {
    const auto& r = row.Items();
    SCOPED_TRACE(Describe(row));
    EXPECT_EQ(Call(Mumps::Unit::Bytes, r[0].Text(), r[1].Items()), Expected(r[2]));
    EXPECT_EQ(Call(Mumps::Unit::Characters, r[0].Text(), r[1].Items()), Expected(r[2]));
  }
}

TEST_P(Table, Utf8RowsCountCharactersAndBytes) {
  for (const Value& row : Rows()["characters"].Items()) {
    const auto& r = row.Items();
    SCOPED_TRACE(Describe(row));
    EXPECT_EQ(Call(Mumps::Unit::Characters, r[0].Text(), r[1].Items()), Expected(r[2]));
    EXPECT_EQ(Call(Mumps::Unit::Bytes, r[0].Text(), r[1].Items()), Expected(r[3]));
  }
}

INSTANTIATE_TEST_SUITE_P(Kernels, Table, EveryKernelValues(), EveryKernelName);

}  // namespace
