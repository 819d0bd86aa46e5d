// Translate: the sequential passes composed into one map, applied by the
// kernels, over bytes and over UTF-8 characters.
#include <bit>
#include <new>
#include <vector>

#include "Text.h"
#include "mumpsex/Utf8.h"

namespace Mumps {

using detail::npos;
using text::CheckLength;
using text::MakeText;

namespace {

// Texts this short are mapped before a SIMD table would be ready.
constexpr std::size_t kShort = 128;

// S through a finished map, in one pass; its length is checked already.
// Writes S through the map to `out`, which has room for S; returns how many
// bytes it wrote.
std::size_t MapInto(char* out, std::string_view S, const detail::ByteMap& map) {
  const auto* in = reinterpret_cast<const unsigned char*>(S.data());
  auto* to = reinterpret_cast<unsigned char*>(out);
  if (!map.deletes) {
    detail::K().map(map, in, S.size(), to);
    return S.size();
  }
  return detail::K().map_delete(map, in, S.size(), to);
}

template <class Make>
auto MapAll(Make make, std::string_view S, const detail::ByteMap& map) {
  return make(S.size(), [&](char* p) { return MapInto(p, S, map); });
}

std::string MapAll(std::string_view S, const detail::ByteMap& map) {
  return MapAll(text::ToString{}, S, map);
}

// Whether the passes are a run of consecutive bytes to a run that does not
// overlap it (A-Z to a-z): then no pass sees what another wrote, and map is
// the shift alone, with no table.
MUMPS_ALWAYS_INLINE bool ShiftedRun(detail::ByteMap& map, std::string_view FromChars,
                                    std::string_view ToChars) {
  const std::size_t k = FromChars.size();
  if (k == 0 || k > ToChars.size()) return false;
  const auto f0 = static_cast<unsigned char>(FromChars[0]);
  const auto t0 = static_cast<unsigned char>(ToChars[0]);
  const bool runs = f0 + k <= 256 && t0 + k <= 256 && (f0 + k <= t0 || t0 + k <= f0) &&
                    std::memcmp(FromChars.data(), detail::kByteValues.data() + f0, k) == 0 &&
                    std::memcmp(ToChars.data(), detail::kByteValues.data() + t0, k) == 0;
  if (!runs) return false;
  map.shape = detail::ByteMap::Shape::Range;
  map.deletes = false;
  map.low = f0;
  map.count = static_cast<unsigned char>(k);
  map.shift = static_cast<unsigned char>(t0 - f0);
  return true;
}

// The passes composed into one table over the 256 values, map.table, not yet
// finished. Walking them from the last, a pass for f makes f do what its
// replacement does in the later passes.
void Compose(detail::ByteMap& map, std::string_view FromChars, std::string_view ToChars) {
  unsigned char* table = map.table;
  std::memcpy(table, detail::kByteValues.data(), 256);
  const auto* from = reinterpret_cast<const unsigned char*>(FromChars.data());
  const auto* to = reinterpret_cast<const unsigned char*>(ToChars.data());
  std::size_t replacing = FromChars.size();
  map.deletes = false;
  if (FromChars.size() > ToChars.size()) {
    // The first pass that deletes takes its character, the sentinel, out
    // of every kept result: a byte that ends as it after the passes that
    // replace is deleted then. So from those passes on the sentinel in the
    // table can stand for "deleted". The later passes only delete, and
    // come first here.
    replacing = ToChars.size();
    map.sentinel = from[replacing];
    for (std::size_t i = FromChars.size(); i-- > replacing;) table[from[i]] = map.sentinel;
  }
  for (std::size_t i = replacing; i-- > 0;) table[from[i]] = table[to[i]];
  if (replacing < FromChars.size()) map.deletes = std::memchr(table, map.sentinel, 256) != nullptr;
}

// The length of S through a composed map, to be checked before the map
// runs: shorter than S by what it deletes.
std::uint64_t MappedLength(std::string_view S, const detail::ByteMap& map) {
  std::size_t length = S.size();
  if (map.deletes && length > static_cast<std::size_t>(MaxTextLength)) {
    // Too long unless enough goes: count what stays, by SIMD counts of the
    // deleted values when they are few.
    const unsigned char* table = map.table;
    const auto* in = reinterpret_cast<const unsigned char*>(S.data());
    int deleted = 0;
    for (int v = 0; v < 256; ++v) deleted += table[v] == map.sentinel;
    if (deleted <= 8) {
      for (int v = 0; v < 256; ++v)
        if (table[v] == map.sentinel)
          length -= detail::CountByte(S.data(), S.size(), static_cast<char>(v));
    } else {
      length = 0;
      for (std::size_t i = 0; i < S.size(); ++i) length += table[in[i]] != map.sentinel;
    }
  }
  return length;
}

// S's bytes mapped where they are. A map that deletes nothing goes in pieces
// under the size from which the kernels stream their stores past the caches,
// a path that reads its own first stores again.
void MapInPlace(std::string& S, const detail::ByteMap& map) {
  auto* bytes = reinterpret_cast<unsigned char*>(S.data());
  if (map.deletes) {
    S.resize(detail::K().map_delete(map, bytes, S.size(), bytes));
    return;
  }
  constexpr std::size_t kPiece = std::size_t{4} << 20;
  for (std::size_t i = 0; i < S.size(); i += kPiece)
    detail::K().map(map, bytes + i, std::min(kPiece, S.size() - i), bytes + i);
}

// Applies a composed table, map.table: when `deletes`, bytes that map to
// map.sentinel are left out, and no kept byte maps to it. Short texts go
// through the table directly, before a SIMD map would be ready; longer ones
// through the kernels.
template <class Make>
auto ApplyTable(Make make, std::string_view S, detail::ByteMap& map) {
  const auto* in = reinterpret_cast<const unsigned char*>(S.data());
  const unsigned char* table = map.table;
  if (S.size() <= kShort) {
    return make(S.size(), [&](char* p) {
      if (!map.deletes) {
        for (std::size_t i = 0; i < S.size(); ++i) p[i] = static_cast<char>(table[in[i]]);
        return S.size();
      }
      std::size_t kept = 0;
      for (std::size_t i = 0; i < S.size(); ++i) {
        const unsigned char to = table[in[i]];
        p[kept] = static_cast<char>(to);
        kept += to != map.sentinel;
      }
      return kept;
    });
  }

  CheckLength(MappedLength(S, map));
  map.Finish();
  return MapAll(make, S, map);
}

template <class Make>
auto TranslateWith(Make make, std::string_view S, std::string_view FromChars,
                   std::string_view ToChars) {
  detail::ByteMap map;
  if (ShiftedRun(map, FromChars, ToChars)) {
    CheckLength(S.size());
    if (S.size() <= kShort) {
      // Shifted in place after the copy, by the plain kernel: wide ones
      // would cost more to set up than the text takes.
      return make(S.size(), [&](char* p) {
        text::Put(p, S);
        auto* bytes = reinterpret_cast<unsigned char*>(p);
        detail::kScalarKernels.map(map, bytes, S.size(), bytes);
        return S.size();
      });
    }
    return MapAll(make, S, map);
  }
  if (S.size() <= 32 && S.size() * FromChars.size() <= 32) {
    // A text of a few bytes goes through the passes themselves, each byte
    // on its own, at less than composing a table would cost.
    return make(S.size(), [&](char* p) {
      std::size_t kept = 0;
      for (char c : S) {
        // The next pass for c, from the one after the last that wrote it:
        // by memchr through a long list, compare by compare through a short one.
        bool deleted = false;
        for (std::size_t i = 0; i < FromChars.size(); ++i) {
          if (FromChars.size() > 8) {
            const void* hit = std::memchr(FromChars.data() + i, c, FromChars.size() - i);
            if (hit == nullptr) break;
            i = static_cast<std::size_t>(static_cast<const char*>(hit) - FromChars.data());
          } else if (c != FromChars[i]) {
            continue;
          }
          if (i >= ToChars.size()) {
            deleted = true;
            break;
          }
          c = ToChars[i];
        }
        p[kept] = c;
        kept += !deleted;
      }
      return kept;
    });
  }
  Compose(map, FromChars, ToChars);
  return ApplyTable(make, S, map);
}

}  // namespace

std::string Translate(std::string_view S, std::string_view FromChars, std::string_view ToChars) {
  return TranslateWith(text::ToString{}, S, FromChars, ToChars);
}

std::size_t TranslateInto(const Storage& Out, std::string_view S, std::string_view FromChars,
                          std::string_view ToChars) {
  return TranslateWith(text::ToStorage{Out}, S, FromChars, ToChars);
}

namespace {
const detail::ByteMap& MapOf(const unsigned char* storage) {
  return *std::launder(reinterpret_cast<const detail::ByteMap*>(storage));
}
}  // namespace

Translation::Translation(std::string_view FromChars, std::string_view ToChars) {
  static_assert(sizeof(detail::ByteMap) <= sizeof map_ && alignof(detail::ByteMap) <= 64);
  auto* map = new (map_) detail::ByteMap;
  if (!ShiftedRun(*map, FromChars, ToChars)) {
    Compose(*map, FromChars, ToChars);
    map->Finish();
  }
}

std::string Translation::Apply(std::string_view S) const {
  const detail::ByteMap& map = MapOf(map_);
  CheckLength(MappedLength(S, map));
  return MapAll(S, map);
}

void Translation::ApplyInPlace(std::string& S) const {
  const detail::ByteMap& map = MapOf(map_);
  CheckLength(MappedLength(S, map));
  MapInPlace(S, map);
}

void Translation::ApplyTo(std::string& Out, std::string_view S) const {
  const detail::ByteMap& map = MapOf(map_);
  CheckLength(MappedLength(S, map));
  if (detail::Within(Out, S)) {
    Out = MapAll(S, map);
    return;
  }
  Out.resize(S.size());
  Out.resize(MapInto(Out.data(), S, map));
}

void TranslateInPlace(std::string& S, std::string_view FromChars, std::string_view ToChars) {
  Translation(FromChars, ToChars).ApplyInPlace(S);
}

namespace Utf8 {

namespace {

namespace utf8 = detail::utf8;

// A character by its bytes, 1 to 4, the first in the low byte: one compare
// tells two characters apart (a longer one has a continuation byte where a
// shorter one has 0).
struct Character {
  std::uint32_t key = 0;
  unsigned char length = 0;
};

Character At(std::string_view s, std::size_t at, std::size_t length) {
  Character c;
  c.length = static_cast<unsigned char>(length);
  for (std::size_t i = 0; i < length; ++i)
    c.key |= std::uint32_t{static_cast<unsigned char>(s[at + i])} << (8 * i);
  return c;
}

std::vector<Character> CharactersOf(std::string_view s) {
  std::vector<Character> out;
  for (std::size_t at = 0; at < s.size();) {
    const std::size_t n = utf8::CharLength(s, at);
    out.push_back(At(s, at, n));
    at += n;
  }
  return out;
}

// Whether the byte Translate gives the same result: ASCII sources, which are
// never part of another character, and replacements of one byte each.
bool ByBytes(std::string_view FromChars, std::string_view ToChars) {
  for (const char c : FromChars)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  for (std::size_t at = 0; at < ToChars.size(); ++at)
    if (utf8::CharLength(ToChars, at) != 1) return false;
  return true;
}

}  // namespace

// The composed map: for each character that changes, what it becomes (a
// length of 0: deleted), in the kernels' table.
struct Translation::Map {
  bool bytes = false;  // ByBytes: the byte map does it all
  Mumps::Translation byte_map{"", ""};
  std::vector<detail::CharMap::Slot> slots;
  detail::CharMap chars;
  bool grows = false;  // some replacement is longer than its character

  Map(std::string_view FromChars, std::string_view ToChars) {
    if (ByBytes(FromChars, ToChars)) {
      bytes = true;
      byte_map = Mumps::Translation(FromChars, ToChars);
      return;
    }
    const std::vector<Character> from = CharactersOf(FromChars), to = CharactersOf(ToChars);
    // A table four times the characters: most lookups end at their first slot.
    std::size_t count = 16;
    while (count < 4 * from.size()) count *= 2;
    slots.assign(count, {});
    chars.slots = slots.data();
    chars.shift = 32 - static_cast<unsigned>(std::countr_zero(count));
    // From the last pass to the first, each source takes what its
    // replacement becomes in the passes after it: M(f) = M(t), deleted
    // when there is no t.
    auto slot = [&](const Character& c) {
      std::uint32_t at = (c.key * 0x9E3779B1u) >> chars.shift;
      while (slots[at].length != 0 && (slots[at].key != c.key || slots[at].length != c.length))
        at = (at + 1) & static_cast<std::uint32_t>(count - 1);
      return &slots[at];
    };
    for (std::size_t i = from.size(); i-- > 0;) {
      Character image{};  // deleted
      if (i < to.size()) {
        const detail::CharMap::Slot* later = slot(to[i]);
        image = later->length != 0 ? Character{later->to, later->to_length} : to[i];
      }
      detail::CharMap::Slot* s = slot(from[i]);
      *s = {from[i].key, image.key, from[i].length, image.length};
    }
    // A character that becomes itself stays in the table, and is written
    // back as it was: the table keeps its probes unbroken.
    chars.same_lengths = true;
    for (const detail::CharMap::Slot& s : slots) {
      if (s.length == 0) continue;
      chars.same_lengths = chars.same_lengths && s.to_length == s.length;
      const auto b = static_cast<unsigned char>(s.key & 0xFF);
      chars.first.Add(b);
      if ((s.length == 1 && b >= 0x80) || utf8::Continuation(b)) {
        chars.exact.Add(b);
        chars.any_exact = true;
      }
      grows = grows || s.to_length > s.length;
    }
    chars.same_lengths = chars.same_lengths && !chars.any_exact;
  }
  Map(const Map& other)
      : bytes(other.bytes),
        byte_map(other.byte_map),
        slots(other.slots),
        chars(other.chars),
        grows(other.grows) {
    chars.slots = slots.data();
  }
  Map& operator=(const Map& other) {
    bytes = other.bytes;
    byte_map = other.byte_map;
    slots = other.slots;
    chars = other.chars;
    chars.slots = slots.data();
    grows = other.grows;
    return *this;
  }

  // The result's length, checked, and the room for it: a map that never
  // grows a character gives at most S's bytes, so only a text past the
  // limit is measured. The kernels write a few bytes past the result.
  std::size_t Room(std::string_view s) const {
    constexpr std::size_t kSpare = detail::CharMap::kSpare;
    if (!grows && s.size() <= static_cast<std::size_t>(MaxTextLength)) return s.size() + kSpare;
    const std::size_t length = detail::K().utf8_map(chars, s.data(), s.size(), nullptr);
    CheckLength(length);
    return (grows ? length : s.size()) + kSpare;
  }

  template <class Make>
  auto ApplyWith(Make make, std::string_view s) const {
    return make(Room(s),
                [&](char* p) { return detail::K().utf8_map(chars, s.data(), s.size(), p); });
  }
  std::string Apply(std::string_view s) const { return ApplyWith(text::ToString{}, s); }
};

Translation::Translation(std::string_view FromChars, std::string_view ToChars)
    : map_(new Map(FromChars, ToChars)) {}

Translation::Translation(const Translation& other) : map_(new Map(*other.map_)) {}

Translation& Translation::operator=(const Translation& other) {
  if (this != &other) *map_ = *other.map_;
  return *this;
}

Translation::~Translation() {
  delete map_;
}

std::string Translation::Apply(std::string_view S) const {
  if (map_->bytes) return map_->byte_map.Apply(S);
  return map_->Apply(S);
}

void Translation::ApplyInPlace(std::string& S) const {
  if (map_->bytes) return map_->byte_map.ApplyInPlace(S);
  // Built apart: the kernels read what is before a character to check it.
  S = map_->Apply(S);
}

void Translation::ApplyTo(std::string& Out, std::string_view S) const {
  if (map_->bytes) return map_->byte_map.ApplyTo(Out, S);
  if (text::Within(Out, S)) {
    Out = Apply(S);
    return;
  }
  Out.resize(map_->Room(S));
  Out.resize(detail::K().utf8_map(map_->chars, S.data(), S.size(), Out.data()));
}

std::string Translate(std::string_view S, std::string_view FromChars, std::string_view ToChars) {
  if (ByBytes(FromChars, ToChars)) return Mumps::Translate(S, FromChars, ToChars);
  return Translation(FromChars, ToChars).Apply(S);
}

void TranslateInPlace(std::string& S, std::string_view FromChars, std::string_view ToChars) {
  if (ByBytes(FromChars, ToChars)) return Mumps::TranslateInPlace(S, FromChars, ToChars);
  Translation(FromChars, ToChars).ApplyInPlace(S);
}

std::size_t TranslateInto(const Storage& Out, std::string_view S, std::string_view FromChars,
                          std::string_view ToChars) {
  if (ByBytes(FromChars, ToChars)) return Mumps::TranslateInto(Out, S, FromChars, ToChars);
  return Translation::Map(FromChars, ToChars).ApplyWith(text::ToStorage{Out}, S);
}

}  // namespace Utf8

}  // namespace Mumps
