// Extract, Find and Translate against the model.
#include "Draw.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Draw draw(data, size);
  // Long texts now and then, past the length where Translate turns to SIMD.
  const std::string s = draw.Text(draw.Bool() ? 700 : 64), sub = draw.Text(4);
  const std::string from = draw.Text(12), to = draw.Text(12);
  const std::int64_t a = draw.Number(), b = draw.Number();

  Same(Mumps::Extract(s, a, b), model::Extract(s, a, b), "Extract");
  Same(Mumps::Find(s, sub), static_cast<std::int64_t>(model::Find(s, sub)), "Find");
  Same(Mumps::Translate(s, from, to), model::Translate(s, from, to), "Translate");
  return 0;
}
