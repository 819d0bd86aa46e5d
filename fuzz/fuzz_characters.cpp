// Extract, Find and Translate against the model, with their views, the
// prepared table and the in-place forms.
#include "Draw.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Draw draw(data, size);
  // Long texts now and then, past the length where Translate turns to SIMD.
  const std::string s = draw.Text(draw.Bool() ? 700 : 64), sub = draw.Text(4);
  const std::string from = draw.Text(12), to = draw.Text(12);
  const std::int64_t a = draw.Number(), b = draw.Number();

  const std::string extracted = model::Extract(s, a, b);
  Same(Mumps::Extract(s, a, b), extracted, "Extract");
  Same(std::string(Mumps::ExtractView(s, a, b)), extracted, "ExtractView");
  Same(Mumps::Find(s, sub), static_cast<std::int64_t>(model::Find(s, sub)), "Find");
  const std::string translated = model::Translate(s, from, to);
  Same(Mumps::Translate(s, from, to), translated, "Translate");
  const Mumps::Translation table(from, to);
  Same(table.Apply(s), translated, "Translation::Apply");
  std::string out = "before";
  table.ApplyTo(out, s);
  Same(out, translated, "Translation::ApplyTo");
  std::string in_place = s;
  Mumps::TranslateInPlace(in_place, from, to);
  Same(in_place, translated, "TranslateInPlace");
  return 0;
}
