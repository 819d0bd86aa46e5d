// Every UTF-8 form against the model's UTF-8 rules, on texts of whole
// characters and of bytes that are not well formed, with their views, the
// piece index and range, the prepared table and the in-place and To forms;
// and valid UTF-8 in gives valid UTF-8 out.
#include "Draw.h"
#include "mumpsex/Utf8.h"

namespace {

// Texts of characters of every length and of bytes that are not well
// formed, so that the checks and their fallback both meet them.
std::string Characters(Draw& draw, std::size_t most, bool valid) {
  static const char* const kPieces[] = {"a",
                                        "^",
                                        " ",
                                        "\xC3\xA9",
                                        "\xC2\xB7",
                                        "\xE6\x97\xA5",
                                        "\xF0\x9F\x98\x80",
                                        "\xED\xA0\x80",
                                        "\x80",
                                        "\xC3",
                                        "\xE2\x82",
                                        "\xF0\x80\x80\x80",
                                        "\xFF",
                                        "\xC0\x80",
                                        "\xF4\x90\x80\x80"};
  std::string s;
  const std::size_t n = static_cast<std::size_t>(draw.Number() & 0x7FFF) % (most + 1);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t k = static_cast<std::size_t>(draw.Number() & 0xFF);
    s += kPieces[valid ? k % 7 : k % std::size(kPieces)];
  }
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace U = Mumps::Utf8;
  namespace m = model::utf8;
  Draw draw(data, size);
  const bool valid = draw.Bool();
  // Long texts now and then, past the SIMD checks' blocks.
  const std::string s = draw.Bool() ? Characters(draw, 400, valid) : draw.Text(48);
  const std::string d = Characters(draw, 2, valid), sub = Characters(draw, 2, valid);
  const std::string value = Characters(draw, 3, valid);
  const std::string from = Characters(draw, 5, valid), to = Characters(draw, 5, valid);
  const std::int64_t a = draw.Number(), b = draw.Number();

  Same(U::Length(s), static_cast<std::int64_t>(m::Length(s)), "Length");
  Same(U::CopyText(s, a, b), m::CopyText(s, a, b), "CopyText");
  Same(std::string(U::ExtractView(s, a, b)), m::Extract(s, a, b), "ExtractView");
  Same(U::Find(s, sub), static_cast<std::int64_t>(m::Find(s, sub)), "Find");
  Same(U::PosText(sub, s), static_cast<std::int64_t>(m::PosText(sub, s)), "PosText");
  Same(U::PieceCount(s, d), static_cast<std::int64_t>(m::PieceCount(s, d)), "PieceCount");
  const std::string pieces = m::GetPieces(s, d, a, b);
  Same(std::string(U::GetPiecesView(s, d, a, b)), pieces, "GetPiecesView");
  Same(std::string(U::PieceIndex(s, d).Get(a, b)), pieces, "PieceIndex::Get");
  const std::vector<std::string> all = m::Pieces(s, d);
  std::size_t n = 0;
  for (std::string_view piece : U::Pieces(s, d)) {
    Check(n < all.size(), "the range has no more pieces than the model");
    Same(std::string(piece), all[n++], "piece range");
  }
  Same(n, all.size(), "piece range length");

  // A limit that keeps what is built small: the refusal itself is checked.
  const std::int64_t limit = draw.Bool() ? 64 : 4096;
  const auto set = m::SetPieces(s, d, a, b, value, limit);
  Same(Refusable([&] { return U::SetPieces(s, d, a, b, value, limit); }), set, "SetPieces");
  Same(Refusable([&] {
         std::string t = s;
         U::SetPiecesInPlace(t, d, a, b, value, limit);
         return t;
       }),
       set, "SetPiecesInPlace");
  const std::string translated = m::Translate(s, from, to);
  Same(U::Translate(s, from, to), translated, "Translate");
  const U::Translation table(from, to);
  std::string out = "before";
  table.ApplyTo(out, s);
  Same(out, translated, "Translation::ApplyTo");
  std::string in_place = s;
  table.ApplyInPlace(in_place);
  Same(in_place, translated, "Translation::ApplyInPlace");
  const auto left = m::JustifyL(s, a, limit), right = m::JustifyR(s, a, limit);
  Same(Refusable([&] { return U::JustifyL(s, a, limit); }), left, "JustifyL");
  Same(Refusable([&] {
         std::string t;
         U::JustifyRTo(t, s, a, limit);
         return t;
       }),
       right, "JustifyRTo");

  if (valid && m::Valid(s)) {
    for (const std::string& result :
         {pieces, translated, set.value_or(""), right.value_or(""), m::Extract(s, a, b)})
      Check(m::Valid(result), "valid UTF-8 in gives valid UTF-8 out");
  }
  return 0;
}
