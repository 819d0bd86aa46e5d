// Each library function on its main path, beside two others measured in the
// same run: its floor, the least work any implementation must do (the bytes
// it must inspect read once at full SIMD bandwidth, plus allocating and
// writing its result), and the plain standard C++ a user would write instead.
// Texts: the 34-byte subject record, timed in batches of calls; 1 KiB, 1 MiB
// and 64 MiB, dense (a '^' every 4 bytes) or sparse (every 64).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "TestValues.h"
#include "mumpsex/Utf8.h"

namespace {

struct Text {
  std::string s;
  std::int64_t pieces = 0;
  std::size_t last_begin = 0;    // where the last piece starts
  std::size_t second_begin = 0;  // where piece 2 starts
  std::size_t last_but_end = 0;  // where piece (last - 1) ends
  // A copy for the functions that change a text in place, made at the first
  // call so that the timed calls pay for no lookup of it.
  mutable std::string scratch;
  std::string& Scratch() const {
    if (scratch.empty()) scratch = s;
    return scratch;
  }
};

// Fixed contents: letters, with the delimiter at every `every`-th byte; an
// `every` of 0 is the subject record.
const Text& Make(std::size_t size, std::size_t every) {
  static std::map<std::pair<std::size_t, std::size_t>, Text> made;
  Text& t = made[{size, every}];
  if (!t.s.empty()) return t;
  if (every == 0) {
    t.s = testvalues::kSubject;
  } else {
    t.s.resize(size);
    for (std::size_t i = 0; i < size; ++i)
      t.s[i] = i % every == every - 1 ? '^' : static_cast<char>('A' + (i * 7 + i / every) % 26);
  }
  t.pieces = static_cast<std::int64_t>(std::count(t.s.begin(), t.s.end(), '^')) + 1;
  t.last_begin = t.s.rfind('^') + 1;
  t.second_begin = t.s.find('^') + 1;
  t.last_but_end = t.last_begin - 1;
  return t;
}

using Work = std::function<void(const Text&)>;
// Whether a row's plain code gives the library's result on a text.
using Check = std::function<bool(const Text&)>;

// Every row's check with the text it is timed on, for --check.
struct Agreement {
  std::string row;
  std::size_t size;
  std::function<bool()> agrees;
};
std::vector<Agreement>& Agreements() {
  static std::vector<Agreement> all;
  return all;
}

// Calls per timed iteration on the subject record, whose one call is too
// short to time alone; the table divides by it.
constexpr int kBatch = 100;

// A row on one text: refused before timing if its plain code disagrees with
// the library, so that no figure compares against a wrong result.
void RegisterOn(const std::string& full, std::size_t size, std::function<const Text&()> text,
                const Work& work, const Check& agrees, std::int64_t calls = 1) {
  if (agrees) Agreements().push_back({full, size, [=] { return agrees(text()); }});
  benchmark::RegisterBenchmark(full.c_str(), [=](benchmark::State& state) {
    const Text& t = text();
    if (agrees && !agrees(t)) {
      state.SkipWithError("the plain code's result is not the library's");
      return;
    }
    for (auto _ : state)
      for (std::int64_t i = 0; i < calls; ++i) work(t);
    state.SetBytesProcessed(state.iterations() * calls * static_cast<std::int64_t>(t.s.size()));
  });
}

void Register(const std::string& name, const Work& work, const Check& agrees = {}) {
  RegisterOn(
      name + "/subject/34Bx100", 34, [] { return std::cref(Make(34, 0)); }, work, agrees, kBatch);
  for (const auto& [shape, every] :
       {std::pair{"dense", std::size_t{4}}, {"sparse", std::size_t{64}}}) {
    for (const auto& [label, size] : {std::pair{"1KiB", std::size_t{1} << 10},
                                      {"1MiB", std::size_t{1} << 20},
                                      {"64MiB", std::size_t{64} << 20}}) {
      RegisterOn(
          name + "/" + shape + "/" + label, size,
          [size = size, every = every] { return std::cref(Make(size, every)); }, work, agrees);
    }
  }
}

template <class T>
void Keep(T&& value) {
  benchmark::DoNotOptimize(value);
}

// A library row and its plain code, each giving its result; the plain row
// checks that the two agree before it is timed.
template <class Library, class Plain>
void RegisterPair(const std::string& name, Library library, Plain plain) {
  Register(name, [library](const Text& t) { Keep(library(t)); });
  Register(
      name + "~plain", [plain](const Text& t) { Keep(plain(t)); },
      [library, plain](const Text& t) { return library(t) == plain(t); });
}

// The same for edits in place, timed on the text's own copy and checked
// each on a fresh copy of the text.
template <class Library, class Plain>
void RegisterInPlacePair(const std::string& name, Library library, Plain plain) {
  Register(name, [library](const Text& t) {
    std::string& s = t.Scratch();
    library(s, t);
    Keep(s.data());
  });
  Register(
      name + "~plain",
      [plain](const Text& t) {
        std::string& s = t.Scratch();
        plain(s, t);
        Keep(s.data());
      },
      [library, plain](const Text& t) {
        std::string a = t.s, b = t.s;
        library(a, t);
        plain(b, t);
        return a == b;
      });
}

// A pair on the subject record alone, for the record's own arguments.
template <class Library, class Plain>
void RegisterRecordPair(const std::string& name, Library library, Plain plain, const Work& floor) {
  const auto record = [] { return std::cref(Make(34, 0)); };
  const std::string row = "/subject/34Bx100";
  RegisterOn(
      name + row, 34, record, [library](const Text& t) { Keep(library(t)); }, {}, kBatch);
  RegisterOn(
      name + "~plain" + row, 34, record, [plain](const Text& t) { Keep(plain(t)); },
      [library, plain](const Text& t) { return library(t) == plain(t); }, kBatch);
  RegisterOn(name + "~floor" + row, 34, record, floor, {}, kBatch);
}

// ---- The floor's parts ----

// Reads n bytes once, as fast as the processor can: its widest loads, into
// four independent accumulators.
#if defined(__x86_64__)
const bool kAvx512 = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
const bool kAvx2 = __builtin_cpu_supports("avx2");

__attribute__((target("avx512f,avx512bw"))) std::uint64_t ReadAvx512(const char* p, std::size_t n) {
  __m512i a0 = _mm512_setzero_si512(), a1 = a0, a2 = a0, a3 = a0;
  // Up to the first 64-byte boundary by a masked load, so that no load
  // after it spans two cache lines.
  std::size_t i = std::min(n, (64 - (reinterpret_cast<std::uintptr_t>(p) & 63)) & 63);
  if (i != 0) a3 = _mm512_maskz_loadu_epi8(~0ull >> (64 - i), p);
  for (; n - i >= 256; i += 256) {
    const auto* q = reinterpret_cast<const __m512i*>(p + i);
    a0 = _mm512_or_si512(a0, _mm512_loadu_si512(q));
    a1 = _mm512_or_si512(a1, _mm512_loadu_si512(q + 1));
    a2 = _mm512_or_si512(a2, _mm512_loadu_si512(q + 2));
    a3 = _mm512_or_si512(a3, _mm512_loadu_si512(q + 3));
  }
  // What is left, fewer than four vectors: whole ones, then a masked load.
  for (; n - i >= 64; i += 64) a0 = _mm512_or_si512(a0, _mm512_loadu_si512(p + i));
  if (i < n) a1 = _mm512_or_si512(a1, _mm512_maskz_loadu_epi8(~0ull >> (64 - (n - i)), p + i));
  const __m512i all = _mm512_or_si512(_mm512_or_si512(a0, a1), _mm512_or_si512(a2, a3));
  const std::uint64_t r = _mm512_movepi8_mask(all);
  _mm256_zeroupper();
  return r;
}

__attribute__((target("avx2"))) std::uint64_t ReadAvx2(const char* p, std::size_t n) {
  __m256i a0 = _mm256_setzero_si256(), a1 = a0, a2 = a0, a3 = a0;
  std::size_t i = 0;
  for (; n - i >= 128; i += 128) {
    const auto* q = reinterpret_cast<const __m256i*>(p + i);
    a0 = _mm256_or_si256(a0, _mm256_loadu_si256(q));
    a1 = _mm256_or_si256(a1, _mm256_loadu_si256(q + 1));
    a2 = _mm256_or_si256(a2, _mm256_loadu_si256(q + 2));
    a3 = _mm256_or_si256(a3, _mm256_loadu_si256(q + 3));
  }
  const __m256i all = _mm256_or_si256(_mm256_or_si256(a0, a1), _mm256_or_si256(a2, a3));
  std::uint64_t r = static_cast<std::uint64_t>(_mm256_movemask_epi8(all));
  for (; i < n; ++i) r += static_cast<unsigned char>(p[i]);
  _mm256_zeroupper();
  return r;
}
#endif

std::uint64_t ReadPlain(const char* p, std::size_t n) {
  std::uint64_t a[4] = {};
  std::size_t i = 0;
  for (; n - i >= 32; i += 32)
    for (int k = 0; k < 4; ++k) {
      std::uint64_t w;
      std::memcpy(&w, p + i + 8 * k, 8);
      a[k] |= w;
    }
  for (; i < n; ++i) a[0] += static_cast<unsigned char>(p[i]);
  return a[0] | a[1] | a[2] | a[3];
}

void Read(const char* p, std::size_t n) {
#if defined(__x86_64__)
  Keep(kAvx512 ? ReadAvx512(p, n) : kAvx2 ? ReadAvx2(p, n) : ReadPlain(p, n));
#else
  Keep(ReadPlain(p, n));
#endif
}
void Read(std::string_view s) {
  Read(s.data(), s.size());
}

// Reads n bytes once and visits every '^' in them: what any walk over the
// pieces must do. Delimiter masks of the widest vector, a step per delimiter.
#if defined(__x86_64__)
// What a walk keeps: the bytes of the pieces passed, and where the next one
// begins.
struct WalkState {
  std::size_t total = 0, from = 0;
  // The delimiters in a mask of the bytes from i, a step each.
  void Visit(std::uint64_t mask, std::size_t i) {
    for (; mask != 0; mask &= mask - 1) {
      const std::size_t at = i + static_cast<std::size_t>(__builtin_ctzll(mask));
      total += at - from;
      from = at + 1;
    }
  }
  // The bytes from i on one by one, then the last piece.
  std::size_t Finish(const char* p, std::size_t i, std::size_t n) {
    for (; i < n; ++i)
      if (p[i] == '^') total += i - from, from = i + 1;
    return total + n - from;
  }
};

__attribute__((target("avx512f,avx512bw,bmi"))) std::size_t WalkAvx512(const char* p,
                                                                       std::size_t n) {
  const __m512i caret = _mm512_set1_epi8('^');
  WalkState walk;
  std::size_t i = 0;
  for (; n - i >= 64; i += 64)
    walk.Visit(_mm512_cmpeq_epi8_mask(_mm512_loadu_si512(p + i), caret), i);
  _mm256_zeroupper();
  return walk.Finish(p, i, n);
}

__attribute__((target("avx2,bmi"))) std::size_t WalkAvx2(const char* p, std::size_t n) {
  const __m256i caret = _mm256_set1_epi8('^');
  WalkState walk;
  std::size_t i = 0;
  for (; n - i >= 32; i += 32) {
    walk.Visit(static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(
                   _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i)), caret))),
               i);
  }
  _mm256_zeroupper();
  return walk.Finish(p, i, n);
}
#endif

void Walk(std::string_view s) {
#if defined(__x86_64__)
  if (kAvx512) return Keep(WalkAvx512(s.data(), s.size()));
  if (kAvx2) return Keep(WalkAvx2(s.data(), s.size()));
#endif
  Read(s);
  Keep(std::count(s.begin(), s.end(), '^'));
}

// Allocates a result of n bytes and writes each once: `copy` from a source
// where the result copies one, spaces for the rest.
void Result(std::size_t n, std::string_view copy = {}) {
  std::unique_ptr<char[]> out(new char[n]);
  std::memcpy(out.get(), copy.data(), copy.size());
  std::memset(out.get() + copy.size(), ' ', n - copy.size());
  benchmark::DoNotOptimize(out.get());
  benchmark::ClobberMemory();
}

// ---- Plain code ----

// The position just after the k-th '^', by a find loop.
std::size_t AfterNth(std::string_view s, std::int64_t k) {
  std::size_t at = 0;
  for (std::int64_t i = 0; i < k; ++i) at = s.find('^', at) + 1;
  return at;
}

const std::string kUpper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ", kLower = "abcdefghijklmnopqrstuvwxyz";

// 200 random source characters and 150 targets, so that the last 50 delete.
const std::pair<std::string, std::string>& GenericTable() {
  static const auto table = [] {
    std::mt19937 rng(2026);
    std::string from(200, '\0'), to(150, '\0');
    for (auto& c : from) c = static_cast<char>(rng());
    for (auto& c : to) c = static_cast<char>(rng());
    return std::pair{from, to};
  }();
  return table;
}

// A scalar 256-entry table map, as Translate's passes compose (tested
// against the library in the library's tests).
std::string PlainTranslate(std::string_view s, const std::string& from, const std::string& to) {
  std::array<int, 256> map;
  for (int v = 0; v < 256; ++v) map[v] = v;
  for (std::size_t i = from.size(); i-- > 0;)
    map[static_cast<unsigned char>(from[i])] =
        i < to.size() ? map[static_cast<unsigned char>(to[i])] : -1;
  std::string out;
  out.reserve(s.size());
  for (const char c : s)
    if (const int m = map[static_cast<unsigned char>(c)]; m >= 0) out += static_cast<char>(m);
  return out;
}

struct Needle {
  const char* name;
  std::string text;
};

// Texts that never occur in the benchmark's texts ('@' is not in them).
const Needle kNeedles[] = {
    {"Find(absent 2)", "Q@"},
    {"Find(absent 8)", "ABCDEFG@"},
    {"Find(absent, ^ first and last)", "^@@^"},
    {"Find(absent, first byte never there)", "@ABC"},
};

void RegisterAll() {
  RegisterPair(
      "PieceCount", [](const Text& t) { return Mumps::PieceCount(t.s, "^"); },
      [](const Text& t) {
        return static_cast<std::int64_t>(std::count(t.s.begin(), t.s.end(), '^')) + 1;
      });
  Register("PieceCount~floor", [](const Text& t) { Read(t.s); });

  RegisterPair(
      "GetPiece(last)", [](const Text& t) { return Mumps::GetPiece(t.s, "^", t.pieces); },
      [](const Text& t) {
        return std::string(std::string_view(t.s).substr(AfterNth(t.s, t.pieces - 1)));
      });
  Register("GetPiece(last)~floor", [](const Text& t) {
    Read(t.s);
    Result(t.s.size() - t.last_begin, std::string_view(t.s).substr(t.last_begin));
  });

  RegisterPair(
      "GetPieces(2..last-1)",
      [](const Text& t) { return Mumps::GetPieces(t.s, "^", 2, t.pieces - 1); },
      [](const Text& t) {
        const std::size_t begin = AfterNth(t.s, 1), end = AfterNth(t.s, t.pieces - 1) - 1;
        return std::string(std::string_view(t.s).substr(begin, end - begin));
      });
  Register("GetPieces(2..last-1)~floor", [](const Text& t) {
    Read(t.s);
    const auto piece =
        std::string_view(t.s).substr(t.second_begin, t.last_but_end - t.second_begin);
    Result(piece.size(), piece);
  });

  RegisterPair(
      "GetPieceView(last)", [](const Text& t) { return Mumps::GetPieceView(t.s, "^", t.pieces); },
      [](const Text& t) { return std::string_view(t.s).substr(AfterNth(t.s, t.pieces - 1)); });
  Register("GetPieceView(last)~floor", [](const Text& t) { Read(t.s); });

  RegisterPair(
      "Pieces(walk all)",
      [](const Text& t) {
        std::size_t total = 0;
        for (std::string_view piece : Mumps::Pieces(t.s, "^")) total += piece.size();
        return total;
      },
      [](const Text& t) {
        const std::string_view s = t.s;
        std::size_t total = 0, from = 0;
        for (std::size_t at; (at = s.find('^', from)) != s.npos; from = at + 1) total += at - from;
        return total + s.size() - from;
      });
  Register("Pieces(walk all)~floor", [](const Text& t) { Walk(t.s); });

  // The plain code turns find's offset into the position after the match,
  // as a caller of find must to get Find's answer.
  for (const Needle& needle : kNeedles) {
    const std::string name = needle.name;
    const std::string text = needle.text;
    RegisterPair(
        name, [text](const Text& t) { return Mumps::Find(t.s, text); },
        [text](const Text& t) {
          const std::size_t at = std::string_view(t.s).find(text);
          return at == std::string_view::npos ? 0 : static_cast<std::int64_t>(at + text.size() + 1);
        });
    Register(name + "~floor", [](const Text& t) { Read(t.s); });
  }
  RegisterPair(
      "PosText(absent 3)", [](const Text& t) { return Mumps::PosText("^Q@", t.s); },
      [](const Text& t) {
        const std::size_t at = std::string_view(t.s).find("^Q@");
        return at == std::string_view::npos ? 0 : static_cast<std::int64_t>(at + 1);
      });
  Register("PosText(absent 3)~floor", [](const Text& t) { Read(t.s); });

  const auto quarter = [](const Text& t) { return static_cast<std::int64_t>(t.s.size() / 4); };
  const auto middle = [](const Text& t) {
    return std::string_view(t.s).substr(t.s.size() / 4, 2 * (t.s.size() / 4));
  };
  RegisterPair(
      "Extract(middle half)",
      [=](const Text& t) { return Mumps::Extract(t.s, quarter(t) + 1, 3 * quarter(t)); },
      [=](const Text& t) { return std::string(middle(t)); });
  RegisterPair(
      "CopyText(middle half)",
      [=](const Text& t) { return Mumps::CopyText(t.s, quarter(t) + 1, 2 * quarter(t)); },
      [=](const Text& t) { return std::string(middle(t)); });
  for (const char* name : {"Extract(middle half)", "CopyText(middle half)"}) {
    Register(std::string(name) + "~floor",
             [=](const Text& t) { Result(middle(t).size(), middle(t)); });
  }

  RegisterPair(
      "Translate(A-Z)", [](const Text& t) { return Mumps::Translate(t.s, kUpper, kLower); },
      [](const Text& t) {
        std::string out = t.s;
        for (char& c : out)
          if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        return out;
      });
  Register("Translate(A-Z)~floor", [](const Text& t) { Result(t.s.size(), t.s); });
  const auto plain_generic = [](const Text& t) {
    return PlainTranslate(t.s, GenericTable().first, GenericTable().second);
  };
  RegisterPair(
      "Translate(generic)",
      [](const Text& t) {
        return Mumps::Translate(t.s, GenericTable().first, GenericTable().second);
      },
      plain_generic);
  Register("Translate(generic)~floor", [](const Text& t) { Result(t.s.size(), t.s); });
  // The table composed once, outside the loop, as a caller keeps it.
  RegisterPair(
      "Translation(generic)",
      [](const Text& t) {
        static const Mumps::Translation table(GenericTable().first, GenericTable().second);
        return table.Apply(t.s);
      },
      plain_generic);
  Register("Translation(generic)~floor", [](const Text& t) { Result(t.s.size(), t.s); });

  RegisterPair(
      "PieceIndex(build, last)",
      [](const Text& t) { return Mumps::PieceIndex(t.s, "^").Get(t.pieces); },
      [](const Text& t) {
        std::vector<std::size_t> ends;
        for (std::size_t at = 0; (at = t.s.find('^', at)) != std::string::npos; ++at)
          ends.push_back(at);
        return std::string_view(t.s).substr(ends.empty() ? 0 : ends.back() + 1);
      });
  Register("PieceIndex(build, last)~floor", [](const Text& t) {
    Walk(t.s);
    Result(4 * static_cast<std::size_t>(t.pieces - 1));  // a position a delimiter
  });

  RegisterPair(
      "SetPiece(last)", [](const Text& t) { return Mumps::SetPiece(t.s, "^", t.pieces, "X"); },
      [](const Text& t) {
        const std::size_t at = AfterNth(t.s, t.pieces - 1);
        std::string out;
        out.reserve(at + 1);
        out.append(t.s, 0, at);
        out.append("X");
        return out;
      });
  Register("SetPiece(last)~floor", [](const Text& t) {
    Read(t.s);
    Result(t.last_begin + 1, std::string_view(t.s).substr(0, t.last_begin));
  });

  // The in-place edit keeps its own copy, whose last piece stays "X".
  RegisterInPlacePair(
      "SetPieceInPlace(last)",
      [](std::string& s, const Text& t) { Mumps::SetPieceInPlace(s, "^", t.pieces, "X"); },
      [](std::string& s, const Text& t) {
        s.resize(AfterNth(s, t.pieces - 1));
        s += 'X';
      });
  Register("SetPieceInPlace(last)~floor", [](const Text& t) { Read(t.s); });

  RegisterPair(
      "SetPiece(last+1000)",
      [](const Text& t) { return Mumps::SetPiece(t.s, "^", t.pieces + 1000, "X"); },
      [](const Text& t) {
        std::string out;
        out.reserve(t.s.size() + 1001);
        out.append(t.s).append(1000, '^').append("X");
        return out;
      });
  Register("SetPiece(last+1000)~floor", [](const Text& t) {
    Read(t.s);
    Result(t.s.size() + 1001, t.s);
  });

  RegisterPair(
      "JustifyL(2x)",
      [](const Text& t) { return Mumps::JustifyL(t.s, 2 * static_cast<std::int64_t>(t.s.size())); },
      [](const Text& t) {
        std::string out;
        out.reserve(2 * t.s.size());
        out.append(t.s.size(), ' ').append(t.s);
        return out;
      });
  Register("JustifyL(2x)~floor", [](const Text& t) { Result(2 * t.s.size(), t.s); });
  RegisterPair(
      "JustifyR(2x)",
      [](const Text& t) { return Mumps::JustifyR(t.s, 2 * static_cast<std::int64_t>(t.s.size())); },
      [](const Text& t) {
        std::string out;
        out.reserve(2 * t.s.size());
        out.append(t.s).append(t.s.size(), ' ');
        return out;
      });
  Register("JustifyR(2x)~floor", [](const Text& t) {
    Read(t.s);  // the spaces in it, for JustifyR
    Result(2 * t.s.size(), t.s);
  });

  // The record's own calls, as the window makes them: a width past the
  // record, and a text the record holds near its end. JustifyR's plain code
  // looks for a space as the function must, since one turns the padding
  // into a piece edit.
  RegisterRecordPair(
      "JustifyL(40)", [](const Text& t) { return Mumps::JustifyL(t.s, 40); },
      [](const Text& t) {
        std::string out;
        out.reserve(40);
        out.append(40 - t.s.size(), ' ').append(t.s);
        return out;
      },
      [](const Text& t) { Result(40, t.s); });
  RegisterRecordPair(
      "JustifyR(40)", [](const Text& t) { return Mumps::JustifyR(t.s, 40); },
      [](const Text& t) {
        if (t.s.find(' ') != std::string::npos) return Mumps::JustifyR(t.s, 40);
        std::string out;
        out.reserve(40);
        out.append(t.s).append(40 - t.s.size(), ' ');
        return out;
      },
      [](const Text& t) {
        Read(t.s);
        Result(40, t.s);
      });
  RegisterRecordPair(
      "Find(YZ)", [](const Text& t) { return Mumps::Find(t.s, "YZ"); },
      [](const Text& t) {
        const std::size_t at = std::string_view(t.s).find("YZ");
        return at == std::string_view::npos ? 0 : static_cast<std::int64_t>(at + 3);
      },
      [](const Text& t) { Read(t.s); });
}

// ---- The UTF-8 forms, on mixed text ----

// Words of ASCII, of Latin letters with accents (2 bytes), of CJK (3) and
// emoji (4), a '^' between every few: about a fifth of the characters past
// ASCII.
const Text& Mixed(std::size_t size) {
  static std::map<std::size_t, Text> made;
  Text& t = made[size];
  if (!t.s.empty()) return t;
  const char* const words[] = {"the",    "record", "of",  "patient", "Müller", "café",  "naïve",
                               "日本語", "東京",   "€12", "😀",       "data",   "field", "value"};
  std::mt19937 rng(29);
  while (t.s.size() < size) {
    t.s += words[rng() % std::size(words)];
    t.s += rng() % 4 == 0 ? '^' : ' ';
  }
  // Cut back to a character's end, so that the text is valid UTF-8.
  t.s.resize(size);
  while (!t.s.empty() && (static_cast<unsigned char>(t.s.back()) & 0xC0) == 0x80) t.s.pop_back();
  if (!t.s.empty() && static_cast<unsigned char>(t.s.back()) >= 0xC0) t.s.pop_back();
  t.pieces = static_cast<std::int64_t>(std::count(t.s.begin(), t.s.end(), '^')) + 1;
  return t;
}

void RegisterMixed(const std::string& name, const Work& work, const Check& agrees = {}) {
  for (const auto& [label, size] : {std::pair{"1KiB", std::size_t{1} << 10},
                                    {"1MiB", std::size_t{1} << 20},
                                    {"64MiB", std::size_t{64} << 20}}) {
    RegisterOn(
        name + "/mixed/" + label, size, [size = size] { return std::cref(Mixed(size)); }, work,
        agrees);
  }
}

template <class Library, class Plain>
void RegisterMixedPair(const std::string& name, Library library, Plain plain) {
  RegisterMixed(name, [library](const Text& t) { Keep(library(t)); });
  RegisterMixed(
      name + "~plain", [plain](const Text& t) { Keep(plain(t)); },
      [library, plain](const Text& t) { return library(t) == plain(t); });
}

// Characters counted one lead byte at a time, as plain code counts them
// (valid text only).
std::int64_t PlainLength(std::string_view s) {
  std::int64_t n = 0;
  for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// The byte offset after k characters, plain.
std::size_t PlainSkip(std::string_view s, std::int64_t k) {
  std::size_t at = 0;
  for (; at < s.size() && k > 0; ++at)
    if ((static_cast<unsigned char>(s[at + 1 < s.size() ? at + 1 : at]) & 0xC0) != 0x80 ||
        at + 1 == s.size())
      --k;
  return at;
}

const std::string kFromCharacters = "éüï日€😀", kToCharacters = "eui*$:";

void RegisterUtf8() {
  RegisterMixedPair(
      "Utf8::Length", [](const Text& t) { return Mumps::Utf8::Length(t.s); },
      [](const Text& t) { return PlainLength(t.s); });
  RegisterMixed("Utf8::Length~floor", [](const Text& t) { Read(t.s); });

  // Ten characters from the middle: the text is read up to there once.
  RegisterMixedPair(
      "Utf8::Extract(middle)",
      [](const Text& t) {
        static std::map<const Text*, std::int64_t> middles;
        auto [at, fresh] = middles.try_emplace(&t, 0);
        if (fresh) at->second = Mumps::Utf8::Length(t.s) / 2;
        return Mumps::Utf8::Extract(t.s, at->second, at->second + 9);
      },
      [](const Text& t) {
        const std::int64_t middle = PlainLength(t.s) / 2;
        const std::size_t begin = PlainSkip(t.s, middle - 1);
        return t.s.substr(begin, PlainSkip(std::string_view(t.s).substr(begin), 10));
      });
  RegisterMixed("Utf8::Extract(middle)~floor", [](const Text& t) {
    Read(t.s.data(), t.s.size() / 2);
    Result(10, std::string_view(t.s).substr(t.s.size() / 2, 10));
  });

  RegisterMixedPair(
      "Utf8::Translate(non-ASCII)",
      [](const Text& t) { return Mumps::Utf8::Translate(t.s, kFromCharacters, kToCharacters); },
      [](const Text& t) {
        // Each character looked up in a map of the composed lists.
        static const std::map<std::string, std::string> map = {{"é", "e"},  {"ü", "u"}, {"ï", "i"},
                                                               {"日", "*"}, {"€", "$"}, {"😀", ":"}};
        std::string out;
        out.reserve(t.s.size());
        for (std::size_t i = 0; i < t.s.size();) {
          const auto b = static_cast<unsigned char>(t.s[i]);
          const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
          const std::string c = t.s.substr(i, n);
          const auto it = map.find(c);
          out += it == map.end() ? c : it->second;
          i += n;
        }
        return out;
      });
  RegisterMixed("Utf8::Translate(non-ASCII)~floor", [](const Text& t) {
    Read(t.s);
    Result(t.s.size(), t.s);
  });

  // A list of characters rarer in the text: fewer places to look up.
  RegisterMixed("Utf8::Translate(non-ASCII, rare)",
                [](const Text& t) { Keep(Mumps::Utf8::Translate(t.s, "😀€", ":$")); });
  RegisterMixed("Utf8::Translate(non-ASCII, rare)~floor", [](const Text& t) {
    Read(t.s);
    Result(t.s.size(), t.s);
  });
  // Characters to characters of their own lengths, as a change of case is.
  RegisterMixed("Utf8::Translate(same lengths)",
                [](const Text& t) { Keep(Mumps::Utf8::Translate(t.s, "éüï日", "ÉÜÏ月")); });
  RegisterMixed("Utf8::Translate(same lengths)~floor", [](const Text& t) {
    Read(t.s);
    Result(t.s.size(), t.s);
  });

  // One ASCII delimiter: the byte functions' count, beside them.
  RegisterMixedPair(
      "Utf8::PieceCount", [](const Text& t) { return Mumps::Utf8::PieceCount(t.s, "^"); },
      [](const Text& t) { return Mumps::PieceCount(t.s, "^"); });
  RegisterMixed("Utf8::PieceCount~floor", [](const Text& t) { Read(t.s); });
  RegisterMixed("Utf8::GetPiece(last)",
                [](const Text& t) { Keep(Mumps::Utf8::GetPiece(t.s, "^", t.pieces)); });
  RegisterMixed("Utf8::GetPiece(last)~floor", [](const Text& t) { Read(t.s); });
  // A delimiter past ASCII: "€", which begins one word in fourteen.
  RegisterMixed("Utf8::PieceCount(non-ASCII)",
                [](const Text& t) { Keep(Mumps::Utf8::PieceCount(t.s, "€")); });
  RegisterMixed("Utf8::PieceCount(non-ASCII)~floor", [](const Text& t) { Read(t.s); });
  RegisterMixed("Utf8::GetPiece(non-ASCII, middle)", [](const Text& t) {
    static std::map<const Text*, std::int64_t> middles;
    auto [at, fresh] = middles.try_emplace(&t, 0);
    if (fresh) at->second = Mumps::Utf8::PieceCount(t.s, "€") / 2;
    Keep(Mumps::Utf8::GetPiece(t.s, "€", at->second));
  });
  RegisterMixed("Utf8::GetPiece(non-ASCII, middle)~floor",
                [](const Text& t) { Read(t.s.data(), t.s.size() / 2); });
  RegisterMixed("Utf8::Find(absent)", [](const Text& t) { Keep(Mumps::Utf8::Find(t.s, "ß@")); });
  RegisterMixed("Utf8::Find(absent)~floor", [](const Text& t) { Read(t.s); });
}

}  // namespace

// ---- Records, as an M engine is measured on them ----
//
// Each M operation on the window's 34-byte record, and $PIECE on a 349-byte
// one, by the library form a C++ user would pick for it: a view where the
// engine gives a view, the piece index against the engine's piece cache,
// the prepared table against a table the engine has prepared, the in-place
// forms against SET. 16 calls a loop, each result consumed, as in the M loop
// (bench/engine/records.m) that bench/engine.sh runs beside these.

const std::string kReversedUpper = "ZYXWVUTSRQPONMLKJIHGFEDCBA",
                  kReversedLower = "zyxwvutsrqponmlkjihgfedcba";

// The 349-byte record: the 34-byte one ten times, 90 pieces.
const std::string& LongRecord() {
  static const std::string z = [] {
    std::string text(testvalues::kSubject);
    for (int i = 1; i < 10; ++i) text.append("^").append(testvalues::kSubject);
    return text;
  }();
  return z;
}

template <class Call, std::size_t... I>
inline void Sixteen(Call& call, std::string& x, std::index_sequence<I...>) {
  (((void)I, call(x)), ...);
}

// Registers "name/<record>x16": 16 calls of `call` on the record x a loop.
template <class Call>
void RecordRow(const std::string& name, const std::string& record, Call call) {
  const std::string label = record.size() == testvalues::kSubject.size() ? "34Bx16" : "349Bx16";
  benchmark::RegisterBenchmark((name + "/" + label).c_str(),
                               [record, call](benchmark::State& state) {
                                 std::string x = record;
                                 Call calls = call;
                                 for (auto _ : state)
                                   Sixteen(calls, x, std::make_index_sequence<16>());
                                 state.SetItemsProcessed(state.iterations() * 16);
                               });
}

void RegisterRecords() {
  const std::string x(testvalues::kSubject);
  RecordRow("$LENGTH(x):length()", x, [](std::string& s) { Keep(s.size()); });
  RecordRow("$LENGTH(x,\"^\"):PieceCount", x,
            [](std::string& s) { Keep(Mumps::PieceCount(s, "^")); });
  RecordRow("$PIECE(x,\"^\",4):GetPieceView", x,
            [](std::string& s) { Keep(Mumps::GetPieceView(s, "^", 4)); });
  RecordRow(
      "$PIECE(x,\"^\",4):PieceIndex", x,
      [index = std::make_shared<Mumps::PieceIndex>(x, "^")](std::string&) { Keep(index->Get(4)); });
  RecordRow("$PIECE(x,\"^\",2,8):GetPiecesView", x,
            [](std::string& s) { Keep(Mumps::GetPiecesView(s, "^", 2, 8)); });
  RecordRow("$PIECE(x,\"^\",2,8):PieceIndex", x,
            [index = std::make_shared<Mumps::PieceIndex>(x, "^")](std::string&) {
              Keep(index->Get(2, 8));
            });
  RecordRow("$PIECE(x,\"^\",1..9):Pieces", x, [](std::string& s) {
    for (std::string_view piece : Mumps::Pieces(s, "^")) Keep(piece);
  });
  RecordRow("$PIECE(x,\"^\",1..9):PieceIndex", x,
            [index = std::make_shared<Mumps::PieceIndex>(x, "^")](std::string&) {
              for (std::int64_t i = 1; i <= 9; ++i) Keep(index->Get(i));
            });
  RecordRow("$FIND(x,\"STU\"):Find", x, [](std::string& s) { Keep(Mumps::Find(s, "STU")); });
  RecordRow("$EXTRACT(x,5,20):ExtractView", x,
            [](std::string& s) { Keep(Mumps::ExtractView(s, 5, 20)); });
  RecordRow("$JUSTIFY(x,40):JustifyLTo", x, [y = std::string()](std::string& s) mutable {
    Mumps::JustifyLTo(y, s, 40);
    Keep(y.data());
  });
  // The in-place form on a fresh copy reads bytes just written, which the
  // processor cannot forward from its stores: kept to show that cost.
  RecordRow("$JUSTIFY(x,40):JustifyLInPlace", x, [y = std::string()](std::string& s) mutable {
    y = s;
    Mumps::JustifyLInPlace(y, 40);
    Keep(y.data());
  });
  RecordRow("$PIECE(x,\"^\",4)=\"XYZ\":SetPieceInPlace", x, [](std::string& s) {
    Mumps::SetPieceInPlace(s, "^", 4, "XYZ");
    Keep(s.data());
  });
  for (const auto& [table, from, to] :
       {std::tuple{"A-Z", kUpper, kLower}, {"Z-A", kReversedUpper, kReversedLower}}) {
    const std::string m = std::string("$TRANSLATE(x,") + table + "):";
    RecordRow(m + "TranslateInPlace", x,
              [from = from, to = to, y = std::string()](std::string& s) mutable {
                y = s;
                Mumps::TranslateInPlace(y, from, to);
                Keep(y.data());
              });
    RecordRow(m + "Translation", x,
              [t = std::make_shared<Mumps::Translation>(from, to),
               y = std::string()](std::string& s) mutable {
                t->ApplyTo(y, s);
                Keep(y.data());
              });
  }
  const std::string& z = LongRecord();
  RecordRow("$PIECE(z,\"^\",80):GetPieceView", z,
            [](std::string& s) { Keep(Mumps::GetPieceView(s, "^", 80)); });
  RecordRow("$PIECE(z,\"^\",80):PieceIndex", z,
            [index = std::make_shared<Mumps::PieceIndex>(z, "^")](std::string&) {
              Keep(index->Get(80));
            });
}

// The compiler, as a report names it.
const char* Compiler() {
#if defined(__clang__)
  return "clang " __clang_version__;
#elif defined(__GNUC__)
  return "g++ " __VERSION__;
#else
  return "unknown";
#endif
}

// Runs every row's check on texts up to 1 MiB, without timing anything:
// the tests' way to find a plain baseline gone wrong.
int CheckAll() {
  int wrong = 0, checked = 0;
  for (const Agreement& a : Agreements()) {
    if (a.size > (std::size_t{1} << 20)) continue;
    ++checked;
    if (!a.agrees()) {
      std::fprintf(stderr, "%s: the plain code's result is not the library's\n", a.row.c_str());
      ++wrong;
    }
  }
  std::printf("%d rows checked, %d disagree\n", checked, wrong);
  return wrong == 0 ? 0 : 1;
}

int main(int argc, char** argv) {
  RegisterAll();
  RegisterUtf8();
  RegisterRecords();
  if (argc == 2 && std::strcmp(argv[1], "--check") == 0) return CheckAll();
  benchmark::AddCustomContext("kernel", Mumps::ActiveKernelName());
  benchmark::AddCustomContext("compiler", Compiler());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
