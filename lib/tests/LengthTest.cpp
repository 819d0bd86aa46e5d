// Results past MaxTextLength are refused before anything of their size is
// allocated, whichever function would return them. The subject is a mapping
// of 2.2 GB that is reserved but never written beyond its first bytes, so the
// test needs no such memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

#include "AllocationProbe.h"
#include "TestValues.h"
#include "mumpsex/Mumps.h"

#if defined(__unix__) && UINTPTR_MAX > 0xFFFFFFFFu
#include <sys/mman.h>
#define MUMPS_HUGE_VIEW 1
#endif

using namespace Mumps;
using namespace testvalues;

namespace {

// The refusals below are shown by the probe seeing nothing large, so it must
// see every form of operator new that a result could come from. Each block
// escapes, so that the compiler may not leave its allocation out.
void* volatile escaped = nullptr;

TEST(AllocationProbe, SeesEveryFormOfNew) {
  constexpr std::size_t kLarge = std::size_t{1} << 17;
  struct alignas(64) Line {
    char bytes[64];
  };
  const struct {
    const char* form;
    std::function<void()> run;
  } forms[] = {
      {"new",
       [] {
         void* p = ::operator new(kLarge);
         escaped = p;
         ::operator delete(p);
       }},
      {"nothrow",
       [] {
         void* p = ::operator new(kLarge, std::nothrow);
         escaped = p;
         ::operator delete(p);
       }},
      {"new[]",
       [] {
         char* p = new char[kLarge];
         escaped = p;
         delete[] p;
       }},
      {"aligned new[]",
       [] {
         Line* p = new Line[kLarge / sizeof(Line)];
         escaped = p;
         delete[] p;
       }},
      {"std::string",
       [] {
         std::string s(kLarge, 'x');
         escaped = s.data();
       }},
  };
  for (const auto& f : forms) {
    SCOPED_TRACE(f.form);
    probe::Arm();
    f.run();
    EXPECT_GE(probe::Disarm(), kLarge);
  }
}

#ifdef MUMPS_HUGE_VIEW

class HugeText : public testing::Test {
 protected:
  static constexpr std::size_t kSize = 2'200'000'000;
  void SetUp() override {
    void* p = mmap(nullptr, kSize, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) GTEST_SKIP() << "cannot reserve " << kSize << " bytes of address space";
    base_ = static_cast<char*>(p);
    base_[0] = 'A';
    base_[1] = '^';  // the rest is NUL bytes
  }
  void TearDown() override {
    if (base_ != nullptr) munmap(base_, kSize);
  }
  std::string_view Text() const { return {base_, kSize}; }

 private:
  char* base_ = nullptr;
};

TEST_F(HugeText, EveryTextResultIsRefusedBeforeItIsAllocated) {
  const std::string_view h = Text();
  const std::string nul(1, '\0');
  const struct {
    const char* call;
    std::function<std::string()> run;
  } cases[] = {
      {"CopyText(H, 1, max)", [&] { return CopyText(h, 1, kMax64); }},
      {"Extract(H, 1, max)", [&] { return Extract(h, 1, kMax64); }},
      {"GetPieces(H, \"\", 1, 1)", [&] { return GetPieces(h, "", 1, 1); }},
      {"GetPiece(H, \"^\", 2)", [&] { return GetPiece(h, "^", 2); }},
      {"Translate(H, \"\", \"\")", [&] { return Translate(h, "", ""); }},
      {"Translate(H, \"B\", \"\")", [&] { return Translate(h, "B", ""); }},
      {"SetPiece(H, \"^\", 1, \"\")", [&] { return SetPiece(h, "^", 1, ""); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    probe::Arm();
    EXPECT_THROW((void)c.run(), std::length_error);
    EXPECT_LT(probe::Disarm(), std::size_t{4096});
  }
  // What does fit is built: deleting every NUL leaves 'A^'.
  EXPECT_EQ(Translate(h, nul, ""), "A^");
  EXPECT_EQ(CopyText(h, 1, 2), "A^");
  // Views copy nothing, so they are not limited.
  EXPECT_EQ(GetPieceView(h, "^", 2).size(), h.size() - 2);
  EXPECT_EQ(PieceCount(h, "^"), 2);
}

#endif

}  // namespace
