// The count and the k-th occurrence of a delimiter of several bytes,
// written once over the traits of an instruction set. Included by each
// kernel file inside a namespace of its own, with T giving
//   T::Eq64(p, c)     bit i set where p[i] == c, for the 64 bytes at p
//   T::Select(m, r)   place of the r-th set bit of m, r >= 1
//   T::Finish()       leaves the wide registers clean
// and MUMPS_GENERIC_TARGET defined to the target they are compiled for.
// Each block of 64 places is matched whole, by a compare for each of the
// delimiter's bytes (L, its size, known when compiled for the sizes of
// UTF-8 characters, so that the compares unroll and their needles stay in
// registers; 0 for the others): a popcount counts the occurrences of one that cannot
// overlap itself (a UTF-8 character, most delimiters), where a search from
// each occurrence to the next costs a call and a set-up each.

// The longest delimiter matched byte by byte; past it, the ends filter and
// memcmp checks what they let through.
inline constexpr std::size_t kMatchedBytes = 8;

// Bit i set where d (size >= 2) begins at p + i, for the 64 places at p;
// reads 63 + size bytes. Read again at each offset: shifting the masks of
// one read into place ran slower.
template <class T, std::size_t L>
MUMPS_GENERIC_TARGET inline std::uint64_t Starts64(const char* p, std::string_view d) {
  const std::size_t size = L != 0 ? L : d.size(), last = size - 1;
  std::uint64_t m = T::Eq64(p, d[0]) & T::Eq64(p + last, d[last]);
  if (size <= kMatchedBytes) {
    // No early exit when m empties: a branch on the data mispredicts more
    // than the compares cost.
    for (std::size_t j = 1; j < last; ++j) m &= T::Eq64(p + j, d[j]);
    return m;
  }
  for (std::uint64_t c = m; c != 0; c &= c - 1) {
    const auto i = static_cast<unsigned>(std::countr_zero(c));
    if (std::memcmp(p + i + 1, d.data() + 1, last - 1) != 0) m &= ~(std::uint64_t{1} << i);
  }
  return m;
}

// Of the occurrences in m (places from base), those a left-to-right walk
// takes, none beginning before *next; *next is left after the last taken.
inline std::uint64_t Taken(std::uint64_t m, std::size_t base, std::size_t width,
                           std::size_t* next) {
  std::uint64_t kept = 0;
  while (m != 0) {
    if (*next > base) m = *next - base >= 64 ? 0 : m & (~std::uint64_t{0} << (*next - base));
    if (m == 0) break;
    const auto i = static_cast<unsigned>(std::countr_zero(m));
    kept |= std::uint64_t{1} << i;
    *next = base + i + width;
    m &= m - 1;
  }
  return kept;
}

// Whether two occurrences of d can overlap: whether it begins with one of
// its own ends.
inline bool SelfOverlapping(std::string_view d) {
  for (std::size_t k = 1; k < d.size(); ++k)
    if (d.substr(k) == d.substr(0, d.size() - k)) return true;
  return false;
}

// The places after the blocks, from `from`, walked: the occurrences that
// begin at or after `from`, counted up to k; the place of the k-th, or npos.
inline std::size_t WalkOccurrences(const char* p, std::size_t n, std::string_view d,
                                   std::size_t from, std::uint64_t k, std::uint64_t* seen) {
  while (from + d.size() <= n) {
    const void* hit = std::memchr(p + from, d[0], n - d.size() - from + 1);
    if (hit == nullptr) break;
    const auto at = static_cast<std::size_t>(static_cast<const char*>(hit) - p);
    if (std::memcmp(p + at, d.data(), d.size()) != 0) {
      from = at + 1;
      continue;
    }
    if (++*seen == k) return at;
    from = at + d.size();
  }
  return npos;
}

// The blocks' part of a count or a k-th search, up to where fewer than
// 63 + size bytes are left: *base and *next say where the walk resumes;
// the k-th's place, or npos.
template <class T, std::size_t L>
MUMPS_GENERIC_TARGET std::size_t Blocks(const char* p, std::size_t n, std::string_view d,
                                        bool overlaps, std::uint64_t k, std::uint64_t* seen,
                                        std::size_t* base, std::size_t* next) {
  const std::size_t size = L != 0 ? L : d.size();
  std::size_t at = 0;
  const auto take = [&](std::uint64_t m) {
    if (overlaps) m = Taken(m, at, size, next);
    const auto here = static_cast<std::uint64_t>(std::popcount(m));
    if (k - *seen <= here) return at + T::Select(m, k - *seen);
    *seen += here;
    return npos;
  };
  for (; n - at >= 63 + size; at += 64)
    if (const std::size_t found = take(Starts64<T, L>(p + at, d)); found != npos) return found;
  *base = at;
  return npos;
}

// The occurrences from the left, up to the k-th: its place, or npos with
// *seen their count.
template <class T>
MUMPS_GENERIC_TARGET std::size_t Occurrences(const char* p, std::size_t n, std::string_view d,
                                             std::uint64_t k, std::uint64_t* seen) {
  const bool overlaps = SelfOverlapping(d);
  std::size_t base = 0, next = 0, at;
  switch (d.size()) {
    case 2:
      at = Blocks<T, 2>(p, n, d, overlaps, k, seen, &base, &next);
      break;
    case 3:
      at = Blocks<T, 3>(p, n, d, overlaps, k, seen, &base, &next);
      break;
    case 4:
      at = Blocks<T, 4>(p, n, d, overlaps, k, seen, &base, &next);
      break;
    default:
      at = Blocks<T, 0>(p, n, d, overlaps, k, seen, &base, &next);
  }
  T::Finish();
  if (at != npos) return at;
  return WalkOccurrences(p, n, d, overlaps && next > base ? next : base, k, seen);
}

template <class T>
MUMPS_GENERIC_TARGET std::size_t CountTextWith(const char* p, std::size_t n, std::string_view d) {
  std::uint64_t count = 0;
  Occurrences<T>(p, n, d, ~std::uint64_t{0}, &count);
  return static_cast<std::size_t>(count);
}

template <class T>
MUMPS_GENERIC_TARGET std::size_t NthTextWith(const char* p, std::size_t n, std::string_view d,
                                             std::uint64_t k, std::uint64_t* found) {
  std::uint64_t seen = 0;
  const std::size_t at = Occurrences<T>(p, n, d, k, &seen);
  if (at == npos) *found += seen;
  return at;
}
