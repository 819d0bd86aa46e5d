// The shared table of calls (tests/cases/functions.json), which the SQL
// functions and the Python module run too, through the library's own
// functions on every kernel this processor has: the ASCII rows through the
// byte forms and the UTF-8 forms alike, the UTF-8 rows through each with
// its own result.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "Cases.h"
#include "EveryKernel.h"
#include "Scan.h"
#include "mumpsex/Utf8.h"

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

// The table's functions, by their SQL names and M's optional arguments, on
// the byte forms (namespace Mumps) or the character forms (Mumps::Utf8).
template <bool Characters>
Result Call(const std::string& f, const cases::Array& a) {
  namespace M = Mumps;
  namespace U = Mumps::Utf8;
  auto text = [&](std::size_t i) { return TextOf(a[i]); };
  auto number = [&](std::size_t i) { return a[i].Integer(); };
  const std::size_t n = a.size();
  if (f == "piece") {
    const std::int64_t first = n > 2 ? number(2) : 1, last = n > 3 ? number(3) : first;
    const std::string s = text(0), d = text(1);
    // The view, the copy and the index must agree.
    const std::string view(Characters ? U::GetPiecesView(s, d, first, last)
                                      : M::GetPiecesView(s, d, first, last));
    const std::string copy =
        Characters ? U::GetPieces(s, d, first, last) : M::GetPieces(s, d, first, last);
    const std::string indexed(Characters ? U::PieceIndex(s, d).Get(first, last)
                                         : M::PieceIndex(s, d).Get(first, last));
    EXPECT_EQ(view, copy);
    EXPECT_EQ(indexed, copy);
    return copy;
  }
  if (f == "piece_count")
    return Characters ? U::PieceCount(text(0), text(1)) : M::PieceCount(text(0), text(1));
  if (f == "set_piece") {
    const std::int64_t first = number(2), last = n == 5 ? number(3) : first;
    return Characters ? U::SetPieces(text(0), text(1), first, last, text(n - 1))
                      : M::SetPieces(text(0), text(1), first, last, text(n - 1));
  }
  if (f == "extract") {
    const std::int64_t from = n > 1 ? number(1) : 1, to = n > 2 ? number(2) : from;
    return Characters ? U::Extract(text(0), from, to) : M::Extract(text(0), from, to);
  }
  if (f == "find") return Characters ? U::Find(text(0), text(1)) : M::Find(text(0), text(1));
  if (f == "translate") {
    const std::string to = n > 2 ? text(2) : "";
    return Characters ? U::Translate(text(0), text(1), to) : M::Translate(text(0), text(1), to);
  }
  if (f == "justify_left")
    return Characters ? U::JustifyL(text(0), number(1)) : M::JustifyL(text(0), number(1));
  if (f == "justify_right")
    return Characters ? U::JustifyR(text(0), number(1)) : M::JustifyR(text(0), number(1));
  if (f == "copy_text")
    return Characters ? U::CopyText(text(0), number(1), number(2))
                      : M::CopyText(text(0), number(1), number(2));
  if (f == "pos_text")
    return Characters ? U::PosText(text(0), text(1)) : M::PosText(text(0), text(1));
  ADD_FAILURE() << "no function " << f;
  return std::string();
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
    EXPECT_EQ(Call<false>(r[0].Text(), r[1].Items()), Expected(r[2]));
    EXPECT_EQ(Call<true>(r[0].Text(), r[1].Items()), Expected(r[2]));
  }
}

TEST_P(Table, Utf8RowsCountCharactersAndBytes) {
  for (const Value& row : Rows()["characters"].Items()) {
    const auto& r = row.Items();
    SCOPED_TRACE(Describe(row));
    EXPECT_EQ(Call<true>(r[0].Text(), r[1].Items()), Expected(r[2]));
    EXPECT_EQ(Call<false>(r[0].Text(), r[1].Items()), Expected(r[3]));
  }
}

INSTANTIATE_TEST_SUITE_P(Kernels, Table, EveryKernelValues(), EveryKernelName);

}  // namespace
