// Each library function on its main path, beside a baseline that does the
// least work any implementation must do on the same bytes. Texts of 1 KiB,
// 1 MiB and 64 MiB, dense (a '^' every 4 bytes) or sparse (every 64).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Mumps.h"

namespace {

struct Text {
  std::string s;
  std::int64_t pieces = 0;
  std::size_t last_begin = 0;    // where the last piece starts
  std::size_t second_begin = 0;  // where piece 2 starts
  std::size_t last_but_end = 0;  // where piece (last - 1) ends
};

// Fixed contents: letters, with the delimiter at every `every`-th byte.
const Text& Make(std::size_t size, std::size_t every) {
  static std::map<std::pair<std::size_t, std::size_t>, Text> made;
  Text& t = made[{size, every}];
  if (!t.s.empty()) return t;
  t.s.resize(size);
  for (std::size_t i = 0; i < size; ++i) {
    t.s[i] = i % every == every - 1 ? '^' : static_cast<char>('A' + (i * 7 + i / every) % 26);
  }
  t.pieces = static_cast<std::int64_t>(std::count(t.s.begin(), t.s.end(), '^')) + 1;
  t.last_begin = t.s.rfind('^') + 1;
  t.second_begin = t.s.find('^') + 1;
  t.last_but_end = t.last_begin - 1;
  return t;
}

using Work = std::function<void(const Text&)>;

void Register(const std::string& name, const Work& work) {
  for (const auto& [shape, every] :
       {std::pair{"dense", std::size_t{4}}, {"sparse", std::size_t{64}}}) {
    for (const auto& [label, size] : {std::pair{"1KiB", std::size_t{1} << 10},
                                      {"1MiB", std::size_t{1} << 20},
                                      {"64MiB", std::size_t{64} << 20}}) {
      const std::string full = name + "/" + shape + "/" + label;
      benchmark::RegisterBenchmark(
          full.c_str(), [work, size = size, every = every](benchmark::State& state) {
            const Text& text = Make(size, every);
            for (auto _ : state) work(text);
            state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
          });
    }
  }
}

template <class T>
void Keep(T&& value) {
  benchmark::DoNotOptimize(value);
}

// A result buffer of n bytes, left uninitialised: what any result must cost.
std::unique_ptr<char[]> Buffer(std::size_t n) {
  return std::unique_ptr<char[]>(new char[n]);
}

void KeepBuffer(std::unique_ptr<char[]> buffer) {
  benchmark::DoNotOptimize(buffer.get());
  benchmark::ClobberMemory();
}

const char kAbsent[] = "^Q@";  // never in the texts

void RegisterAll() {
  auto count = [](const Text& t) { return std::count(t.s.begin(), t.s.end(), '^'); };

  Register("PieceCount", [](const Text& t) { Keep(Mumps::PieceCount(t.s, "^")); });
  Register("PieceCount~baseline", [&](const Text& t) { Keep(count(t)); });

  Register("GetPiece(last)", [](const Text& t) { Keep(Mumps::GetPiece(t.s, "^", t.pieces)); });
  Register("GetPiece(last)~baseline", [&](const Text& t) {
    Keep(count(t));
    Keep(std::string(t.s, t.last_begin));
  });

  Register("GetPieces(2..last-1)",
           [](const Text& t) { Keep(Mumps::GetPieces(t.s, "^", 2, t.pieces - 1)); });
  Register("GetPieces(2..last-1)~baseline", [&](const Text& t) {
    Keep(count(t));
    Keep(std::string(t.s, t.second_begin, t.last_but_end - t.second_begin));
  });

  Register("Find(absent)", [](const Text& t) { Keep(Mumps::Find(t.s, kAbsent)); });
  Register("Find(absent)~baseline",
           [](const Text& t) { Keep(std::string_view(t.s).find(kAbsent)); });
  Register("PosText(absent)", [](const Text& t) { Keep(Mumps::PosText(kAbsent, t.s)); });
  Register("PosText(absent)~baseline",
           [](const Text& t) { Keep(std::string_view(t.s).find(kAbsent)); });

  const auto quarter = [](const Text& t) { return static_cast<std::int64_t>(t.s.size() / 4); };
  Register("Extract(middle half)",
           [&](const Text& t) { Keep(Mumps::Extract(t.s, quarter(t) + 1, 3 * quarter(t))); });
  Register("CopyText(middle half)",
           [&](const Text& t) { Keep(Mumps::CopyText(t.s, quarter(t) + 1, 2 * quarter(t))); });
  const Work half_copy = [&](const Text& t) {
    auto out = Buffer(t.s.size() / 2);
    std::memcpy(out.get(), t.s.data() + t.s.size() / 4, t.s.size() / 2);
    KeepBuffer(std::move(out));
  };
  Register("Extract(middle half)~baseline", half_copy);
  Register("CopyText(middle half)~baseline", half_copy);

  static const std::string upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                           lower = "abcdefghijklmnopqrstuvwxyz";
  Register("Translate(26)", [](const Text& t) { Keep(Mumps::Translate(t.s, upper, lower)); });
  Register("Translate(26)~baseline", [](const Text& t) {
    static const auto table = [] {
      std::array<unsigned char, 256> m{};
      for (int i = 0; i < 256; ++i) m[i] = static_cast<unsigned char>(i);
      for (int i = 0; i < 26; ++i) m['A' + i] = static_cast<unsigned char>('a' + i);
      return m;
    }();
    auto out = Buffer(t.s.size());
    std::transform(t.s.begin(), t.s.end(), out.get(),
                   [](char c) { return static_cast<char>(table[static_cast<unsigned char>(c)]); });
    KeepBuffer(std::move(out));
  });

  Register("SetPiece(last)", [](const Text& t) { Keep(Mumps::SetPiece(t.s, "^", t.pieces, "X")); });
  Register("SetPiece(last)~baseline", [](const Text& t) {
    auto out = Buffer(t.last_begin + 1);
    std::memcpy(out.get(), t.s.data(), t.last_begin);
    out[t.last_begin] = 'X';
    KeepBuffer(std::move(out));
  });

  Register("SetPiece(last+1000)",
           [](const Text& t) { Keep(Mumps::SetPiece(t.s, "^", t.pieces + 1000, "X")); });
  Register("SetPiece(last+1000)~baseline", [](const Text& t) {
    auto out = Buffer(t.s.size() + 1001);
    std::memcpy(out.get(), t.s.data(), t.s.size());
    std::memset(out.get() + t.s.size(), '^', 1000);
    out[t.s.size() + 1000] = 'X';
    KeepBuffer(std::move(out));
  });

  const Work double_pad = [](const Text& t) {
    auto out = Buffer(2 * t.s.size());
    std::memset(out.get(), ' ', t.s.size());
    std::memcpy(out.get() + t.s.size(), t.s.data(), t.s.size());
    KeepBuffer(std::move(out));
  };
  Register("JustifyL(2x)", [](const Text& t) {
    Keep(Mumps::JustifyL(t.s, 2 * static_cast<std::int64_t>(t.s.size())));
  });
  Register("JustifyL(2x)~baseline", double_pad);
  Register("JustifyR(2x)", [](const Text& t) {
    Keep(Mumps::JustifyR(t.s, 2 * static_cast<std::int64_t>(t.s.size())));
  });
  Register("JustifyR(2x)~baseline", double_pad);
}

}  // namespace

int main(int argc, char** argv) {
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
