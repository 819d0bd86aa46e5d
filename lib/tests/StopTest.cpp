// A host's stop check: asked between the parts of a long result that a
// function makes, never for a short one nor by the in-place forms, and a
// true answer ends the call with Stopped and nothing given back.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "mumpsex/Utf8.h"

namespace {

int asked = 0;
bool stop = false;

class Stop : public ::testing::Test {
 protected:
  void SetUp() override {
    asked = 0;
    stop = false;
    Mumps::SetStopCheck([]() -> bool {
      ++asked;
      return stop;
    });
  }
  void TearDown() override { Mumps::SetStopCheck(nullptr); }
};

constexpr std::int64_t kLong = 20 << 20;  // five parts of 4 MiB

TEST_F(Stop, LongResultsAreStoppedAndShortOnesNeverAsk) {
  const std::function<std::string()> made[] = {
      [] { return Mumps::JustifyL("x", kLong); },
      [] { return Mumps::JustifyR("x", kLong); },
      [] { return Mumps::Utf8::JustifyL("é", kLong); },
      [] { return Mumps::SetPiece("", "^", kLong, "X"); },
      [] { return Mumps::SetPiece("", "^^", kLong / 2 + 1, "X"); },
      [] { return Mumps::SetPiece(std::string(kLong, 'a'), "^", 2, "X"); },
  };
  for (std::size_t i = 0; i < std::size(made); ++i) {
    SCOPED_TRACE(i);
    stop = false;
    asked = 0;
    EXPECT_GE(made[i]().size(), static_cast<std::size_t>(kLong));
    EXPECT_GE(asked, 3);
    stop = true;
    EXPECT_THROW(made[i](), Mumps::Stopped);
  }
  asked = 0;
  EXPECT_EQ(Mumps::JustifyL("x", 1000).size(), 1000u);
  EXPECT_EQ(asked, 0);
}

TEST_F(Stop, InPlaceFormsNeverAsk) {
  stop = true;
  std::string s = "x";
  Mumps::JustifyLInPlace(s, kLong);
  Mumps::SetPieceInPlace(s, "^", 3, "X");
  EXPECT_EQ(s.size(), static_cast<std::size_t>(kLong) + 3);
  EXPECT_EQ(asked, 0);
}

}  // namespace
