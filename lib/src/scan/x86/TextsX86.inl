// The traits of generic/Texts.inl for SSE2, AVX2 and AVX-512, and the
// kernels made of it. Included by X86.cpp alone, after the kernels whose
// masks and selections they take.

// Place of the r-th set bit, without POPCNT or PDEP.
inline unsigned SelectBitPlain(std::uint64_t m, std::uint64_t r) {
  for (; r > 1; --r) m &= m - 1;
  return static_cast<unsigned>(std::countr_zero(m));
}

struct TextsSse2 {
  static std::uint64_t Eq64(const char* p, char c) { return Mask64Sse2(p, c); }
  static unsigned Select(std::uint64_t m, std::uint64_t r) { return SelectBitPlain(m, r); }
  static void Finish() {}
};

template <unsigned (*Pick)(std::uint64_t, std::uint64_t)>
struct TextsAvx2 {
  MUMPS_TARGET_AVX2 static std::uint64_t Eq64(const char* p, char c) {
    return EqMask64(p, _mm256_set1_epi8(c));
  }
  static unsigned Select(std::uint64_t m, std::uint64_t r) { return Pick(m, r); }
  MUMPS_TARGET_AVX2 static void Finish() { _mm256_zeroupper(); }
};

struct TextsAvx512 {
  MUMPS_TARGET_AVX512 static std::uint64_t Eq64(const char* p, char c) {
    return _mm512_cmpeq_epi8_mask(_mm512_loadu_si512(p), _mm512_set1_epi8(c));
  }
  static unsigned Select(std::uint64_t m, std::uint64_t r) { return SelectBitPdep(m, r); }
  MUMPS_TARGET_AVX512 static void Finish() { _mm256_zeroupper(); }
};

std::size_t CountTextSse2(const char* p, std::size_t n, std::string_view d) {
  return generic_sse2::CountTextWith<TextsSse2>(p, n, d);
}
std::size_t NthTextSse2(const char* p, std::size_t n, std::string_view d, std::uint64_t k,
                        std::uint64_t* found) {
  return generic_sse2::NthTextWith<TextsSse2>(p, n, d, k, found);
}

MUMPS_TARGET_AVX2 std::size_t CountTextAvx2(const char* p, std::size_t n, std::string_view d) {
  return generic_avx2::CountTextWith<TextsAvx2<SelectBit>>(p, n, d);
}
template <unsigned (*Pick)(std::uint64_t, std::uint64_t)>
MUMPS_TARGET_AVX2 std::size_t NthTextAvx2(const char* p, std::size_t n, std::string_view d,
                                          std::uint64_t k, std::uint64_t* found) {
  return generic_avx2::NthTextWith<TextsAvx2<Pick>>(p, n, d, k, found);
}

MUMPS_TARGET_AVX512 std::size_t CountTextAvx512(const char* p, std::size_t n, std::string_view d) {
  return generic_avx512::CountTextWith<TextsAvx512>(p, n, d);
}
MUMPS_TARGET_AVX512 std::size_t NthTextAvx512(const char* p, std::size_t n, std::string_view d,
                                              std::uint64_t k, std::uint64_t* found) {
  return generic_avx512::NthTextWith<TextsAvx512>(p, n, d, k, found);
}
