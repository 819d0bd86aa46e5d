// JustifyL and JustifyR against the model, the refusals included, and their
// in-place and written-over forms, which leave their text as it was when
// they refuse.
#include "Draw.h"

namespace {

// Calls `justify` with the default limit where the result is small or
// refused anyway, and otherwise with a limit that keeps it small.
template <class Library, class InPlace, class To>
void Compare(Library justify, InPlace in_place_form, To to_form,
             decltype(&model::JustifyL) reference, const std::string& s, std::int64_t width,
             model::Int predicted, bool gives_width, const char* what) {
  const bool default_limit = predicted <= kBuildable || predicted > Mumps::MaxTextLength;
  const auto limit = default_limit ? Mumps::MaxTextLength : static_cast<std::int64_t>(kBuildable);
  const auto result = Refusable([&] { return justify(s, width, limit); });
  Same(result, reference(s, width, limit), what);
  std::string in_place = s;
  try {
    in_place_form(in_place, width, limit);
    Same(std::optional<std::string>(in_place), result, "in place");
  } catch (const std::length_error&) {
    Check(!result && in_place == s, "a refusal in place leaves the text as it was");
  }
  std::string out = "before";
  try {
    to_form(out, s, width, limit);
    Same(std::optional<std::string>(out), result, "written over");
  } catch (const std::length_error&) {
    Check(!result && out == "before", "a refusal leaves Out as it was");
  }
  if (gives_width && result && width >= static_cast<std::int64_t>(s.size())) {
    Check(static_cast<std::int64_t>(result->size()) == width, "JustifyL gives the width");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Draw draw(data, size);
  const std::string s = draw.Text();
  const std::int64_t width = draw.Number();
  const model::Int n = model::Int{width} - model::Length(s) + 1;
  Compare(Mumps::JustifyL, Mumps::JustifyLInPlace, Mumps::JustifyLTo, model::JustifyL, s, width,
          Predicted("", " ", n, s), true, "JustifyL");
  Compare(Mumps::JustifyR, Mumps::JustifyRInPlace, Mumps::JustifyRTo, model::JustifyR, s, width,
          Predicted(s, " ", n, ""), false, "JustifyR");
  // The default argument itself, on a width that is small or refused.
  if (Predicted("", " ", n, s) <= kBuildable) {
    Same(Mumps::JustifyL(s, width), *model::JustifyL(s, width, Mumps::MaxTextLength), "JustifyL()");
  }
  return 0;
}
