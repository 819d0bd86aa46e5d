// The UTF-8 scans, written once over the traits of an instruction set:
// character counts and the place after the k-th character. Included by each
// kernel file inside its anonymous namespace, after Characters.h, with T
// giving, for a block of 64 bytes and a group of T::kGroup of them:
//   T::State                       what a block leaves for the next
//   T::Start(State&)               nothing before (or ASCII)
//   T::Block(p, State&, &leads)    whether the block is well formed, joined
//                                  to the one before; leads gets a bit for
//                                  each byte that is no continuation
//   T::Group(p, State&, &count)    the same for a group, with the count of
//                                  its bytes that are no continuation
//   T::Select(mask, r)             place of the r-th set bit, r >= 1
//   T::Finish()                    leaves the wide registers clean
//   T::SetTables(set), T::InSet64(p, tables)
//                                  the bytes of the 64 at p in a set, as
//                                  bits of a mask
// and MUMPS_GENERIC_TARGET defined to the target the scans are compiled
// for, so that T's functions inline into them.
// Where blocks are well formed every byte but a continuation begins a
// character, and the lead bytes count; where one is not, the plain walk of
// Characters.h takes over from the last character's start up to the
// block's end, and the blocks resume where it stands.

// Where the walk takes over at i, the blocks before it (from base) being
// well formed as far as they go: the lead of a sequence that may run past
// i, whose rest they have yet to check, or i itself.
inline std::size_t Resume(const unsigned char* p, std::size_t base, std::size_t i) {
  for (std::size_t back = 1; back <= 3 && back <= i - base; ++back) {
    if (!utf8::Continuation(p[i - back])) return p[i - back] >= 0xC0 ? i - back : i;
  }
  return i;
}

template <class T>
MUMPS_GENERIC_TARGET std::size_t Utf8CountWith(const char* text, std::size_t n) {
  const std::string_view s(text, n);
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  typename T::State state;
  T::Start(state);
  std::size_t i = 0, base = 0, total = 0;
  constexpr std::size_t kGroup = T::kGroup;
  while (n - i >= kGroup) {
    std::size_t leads;
    if (T::Group(text + i, state, &leads)) {
      total += leads;
      i += kGroup;
      continue;
    }
    const std::size_t from = Resume(p, base, i);
    total -= from < i;  // its lead was counted
    const utf8::Walk w = utf8::WalkTo(s, from, i + kGroup);
    total += static_cast<std::size_t>(w.seen);
    i = base = w.at;
    T::Start(state);
  }
  const std::size_t from = Resume(p, base, i);
  total -= from < i;
  total += static_cast<std::size_t>(utf8::WalkTo(s, from, n).seen);
  T::Finish();
  return total;
}

template <class T>
MUMPS_GENERIC_TARGET std::size_t Utf8SkipWith(const char* text, std::size_t n, std::uint64_t k) {
  const std::string_view s(text, n);
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  typename T::State state;
  T::Start(state);
  std::size_t i = 0, base = 0;
  std::uint64_t seen = 0;
  constexpr std::size_t kGroup = T::kGroup;
  while (n - i >= kGroup) {
    std::size_t leads;
    const typename T::State before = state;
    if (T::Group(text + i, state, &leads)) {
      if (seen + leads > k) {
        // The character after the k-th begins in this group, at a lead:
        // its blocks again, one by one, with their masks.
        state = before;
        for (std::size_t j = i;; j += 64) {
          std::uint64_t mask;
          T::Block(text + j, state, &mask);
          const auto here = static_cast<std::uint64_t>(std::popcount(mask));
          if (seen + here > k) {
            T::Finish();
            return j + T::Select(mask, k - seen + 1);
          }
          seen += here;
        }
      }
      seen += leads;
      i += kGroup;
      continue;
    }
    const std::size_t from = Resume(p, base, i);
    seen -= from < i;
    const utf8::Walk w = utf8::WalkCharacters(s, from, k - seen, i + kGroup);
    seen += w.seen;
    if (seen == k) {
      T::Finish();
      return w.at;
    }
    i = base = w.at;
    T::Start(state);
  }
  const std::size_t from = Resume(p, base, i);
  seen -= from < i;
  T::Finish();
  return utf8::WalkCharacters(s, from, k - seen, n).at;
}

// The length a lead byte says its sequence has, by its high nibble.
constexpr unsigned char kNominal[16] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 3, 4};
constexpr std::uint32_t kKeyMask[5] = {0, 0xFF, 0xFFFF, 0xFFFFFF, 0xFFFFFFFF};

inline std::uint32_t LoadKey(const unsigned char* p, std::size_t length) {
  std::uint32_t key = 0;
  for (std::size_t i = 0; i < length; ++i) key |= std::uint32_t{p[i]} << (8 * i);
  return key;
}

// Four bytes as a key and back, the first in the low byte whatever the
// processor's order.
inline std::uint32_t Load4(const unsigned char* p) {
  if constexpr (std::endian::native == std::endian::little) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
  } else {
    return LoadKey(p, 4);
  }
}
inline void Store4(char* out, std::uint32_t v) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(out, &v, 4);
  } else {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<char>(v >> (8 * i));
  }
}

// Copies a run of bytes that stay, where at least 64 bytes can be read from
// in: 64 at once, and the C library past that, the stores reaching up to 63
// bytes past the run into the room's spare bytes, which what follows
// overwrites. Most runs between the characters that change are short: one
// size for them spares the choices a branch would mispredict.
inline void CopyRun(char* out, const char* in, std::size_t n) {
  if (n > 64) {
    std::memcpy(out, in, n);
    return;
  }
  Move<16>(out, in);
  Move<16>(out + 16, in + 16);
  Move<16>(out + 32, in + 32);
  Move<16>(out + 48, in + 48);
}

// The map applied: the bytes that may begin a key are found by masks of 64
// bytes, and each is looked up at its place and writes what precedes it and
// what it becomes, itself when it begins no key: the same steps whether it
// matches or not, with no branch on which. out has room for the result and
// CharMap::kSpare bytes more.
// A map whose characters keep their lengths (no exact reading, no
// deletion): the text is copied whole, and each place found is written over
// with what it becomes, or with what it was, with no branch and no run.
template <class T>
MUMPS_GENERIC_TARGET std::size_t Utf8MapInPlaceWith(const CharMap& map, const char* in,
                                                    std::size_t n, char* out) {
  const auto* p = reinterpret_cast<const unsigned char*>(in);
  const typename T::SetTables tables(map.first);
  std::memcpy(out, in, n);
  std::size_t base = 0;
  for (; n - base >= 64 && base + 68 <= n; base += 64) {
    for (std::uint64_t m = T::InSet64(in + base, tables); m != 0; m &= m - 1) {
      const std::size_t at = base + static_cast<std::size_t>(std::countr_zero(m));
      const std::uint32_t word = Load4(p + at);
      const std::size_t length = kNominal[p[at] >> 4];
      const std::uint32_t key = word & kKeyMask[length];
      const CharMap::Slot* slot = map.Find(key, length);
      const std::uint32_t keep = word & ~kKeyMask[length];
      Store4(out + at, slot != nullptr ? (slot->to | keep) : word);
    }
  }
  // The last bytes, where four cannot be read at each place.
  for (std::size_t at = base; at < n; ++at) {
    if (!map.first.Has(p[at])) continue;
    const std::size_t length = kNominal[p[at] >> 4];
    if (length > n - at) continue;
    const CharMap::Slot* slot = map.Find(LoadKey(p + at, length), length);
    if (slot == nullptr) continue;
    for (std::size_t i = 0; i < length; ++i) out[at + i] = static_cast<char>(slot->to >> (8 * i));
  }
  T::Finish();
  return n;
}

template <class T>
MUMPS_GENERIC_TARGET std::size_t Utf8MapWith(const CharMap& map, const char* in, std::size_t n,
                                             char* out) {
  if (map.same_lengths && out != nullptr) return Utf8MapInPlaceWith<T>(map, in, n, out);
  const std::string_view s(in, n);
  const auto* p = reinterpret_cast<const unsigned char*>(in);
  const typename T::SetTables tables(map.first);
  std::size_t written = 0, kept = 0;  // kept: the first byte not yet written
  for (std::size_t base = 0; base < n; base += 64) {
    std::uint64_t m = 0;
    if (n - base >= 64) {
      m = T::InSet64(in + base, tables);
    } else {
      for (std::size_t i = base; i < n; ++i) m |= std::uint64_t{map.first.Has(p[i])} << (i - base);
    }
    for (; m != 0; m &= m - 1) {
      const std::size_t at = base + static_cast<std::size_t>(std::countr_zero(m));
      if (at < kept) continue;  // inside a character just replaced
      const unsigned char b = p[at];
      std::size_t length;
      std::uint32_t key;
      if (map.any_exact && map.exact.Has(b)) {
        if (utf8::Continuation(b) && !utf8::Boundary(s, at)) continue;
        length = utf8::CharLength(p + at, n - at);
        key = LoadKey(p + at, length);
      } else {
        // A multi-byte key matches only its whole sequence, wherever its
        // bytes are: no need to read the character first.
        length = kNominal[b >> 4];
        if (n - at >= 4) {
          key = Load4(p + at) & kKeyMask[length];
        } else if (length <= n - at) {
          key = LoadKey(p + at, length);
        } else {
          continue;
        }
      }
      const CharMap::Slot* slot = map.Find(key, length);
      // No key: the byte stays, and the walk goes on after it alone, since
      // a sequence that is not well formed may hold the next key.
      const bool hit = slot != nullptr;
      const CharMap::Slot& found = hit ? *slot : map.slots[0];
      const std::uint32_t image = hit ? found.to : b;
      const std::size_t image_length = hit ? found.to_length : 1;
      const std::size_t passed = hit ? length : 1;
      if (out != nullptr) {
        if (n - kept >= 64)
          CopyRun(out + written, in + kept, at - kept);
        else
          std::memcpy(out + written, in + kept, at - kept);
        Store4(out + written + (at - kept), image);
      }
      written += at - kept + image_length;
      kept = at + passed;
    }
  }
  if (out != nullptr) std::memcpy(out + written, in + kept, n - kept);
  T::Finish();
  return written + (n - kept);
}
