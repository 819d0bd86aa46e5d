// The box's model without a widget: how edits group into undo steps, the
// word rules, and a refusal, as tables of plain cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LineControl.h"

namespace {

using toolkit::LineControl;
using Kind = LineControl::Kind;

// A user's actions, one a word: "t:abc" types each character, "b" is
// Backspace, "d" Delete, "p:xyz" a paste, "m:3" a click at 3, "s:1:4"
// a selection from 1 to 4.
void Act(LineControl& box, const std::vector<std::string>& actions) {
  for (const std::string& action : actions) {
    const std::string arg = action.size() > 2 ? action.substr(2) : "";
    switch (action[0]) {
      case 't':
        for (const char c : arg)
          box.Replace(box.First(), box.Last(), std::string(1, c), Kind::Typing);
        break;
      case 'b':
        if (box.First() != box.Last())
          box.Replace(box.First(), box.Last(), "", Kind::DeleteBack);
        else if (box.Cursor() > 0)
          box.Replace(box.Cursor() - 1, box.Cursor(), "", Kind::DeleteBack);
        break;
      case 'd':
        if (box.First() != box.Last())
          box.Replace(box.First(), box.Last(), "", Kind::DeleteForward);
        else
          box.Replace(box.Cursor(), box.Cursor() + 1, "", Kind::DeleteForward);
        break;
      case 'p':
        box.Separate();
        box.Replace(box.First(), box.Last(), arg, Kind::Whole);
        break;
      case 'm':
        box.Select(std::stoul(arg), std::stoul(arg));
        break;
      case 's': {
        const auto colon = arg.find(':');
        box.Select(std::stoul(arg.substr(0, colon)), std::stoul(arg.substr(colon + 1)));
        break;
      }
    }
  }
}

struct UndoCase {
  const char* name;
  std::vector<std::string> actions;
  std::vector<std::string> undone;  // the text after each Undo, to the first
};

class Undo : public testing::TestWithParam<UndoCase> {};

TEST_P(Undo, TakesBackWhatTheUserDidAStepAtATime) {
  LineControl box;
  box.SetMaxLength(1000);
  Act(box, GetParam().actions);
  for (const std::string& text : GetParam().undone) {
    ASSERT_TRUE(box.Undo().has_value()) << "wanted " << text;
    EXPECT_EQ(box.Text().Whole(), text);
  }
  EXPECT_FALSE(box.Undo().has_value());
  // Redone in order, the steps give the text back.
  std::string last;
  while (const auto change = box.Redo()) last = box.Text().Whole();
  LineControl again;
  again.SetMaxLength(1000);
  Act(again, GetParam().actions);
  EXPECT_EQ(last, again.Text().Whole());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, Undo,
    testing::Values(
        UndoCase{"a word and its spaces", {"t:ab  cd"}, {"ab  ", ""}},
        UndoCase{"words", {"t:one two three"}, {"one two ", "one ", ""}},
        UndoCase{"a run of backspaces", {"p:abcdef", "b", "b", "b"}, {"abcdef", ""}},
        UndoCase{"a run of deletes", {"p:abcdef", "m:1", "d", "d"}, {"abcdef", ""}},
        UndoCase{"backspace then delete", {"p:abcdef", "m:3", "b", "d"}, {"abdef", "abcdef", ""}},
        UndoCase{"a click between", {"t:ab", "m:0", "t:x"}, {"ab", ""}},
        UndoCase{"each paste alone", {"p:ab", "p:cd"}, {"ab", ""}},
        UndoCase{"typing over a selection", {"p:abcdef", "s:1:4", "t:xy"}, {"abcdef", ""}},
        UndoCase{"typing after a paste", {"p:ab", "t:cd"}, {"ab", ""}}),
    [](const testing::TestParamInfo<UndoCase>& info) {
      std::string name = info.param.name;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST(Undo, ANewEditEndsWhatCouldBeRedone) {
  LineControl box;
  Act(box, {"p:ab", "p:cd"});
  ASSERT_TRUE(box.Undo());
  EXPECT_TRUE(box.CanRedo());
  Act(box, {"p:x"});
  EXPECT_FALSE(box.CanRedo());
  EXPECT_EQ(box.Text().Whole(), "abx");
}

TEST(Undo, ReadOnlyRefusesEditsAndUndo) {
  LineControl box;
  Act(box, {"p:ab"});
  box.SetReadOnly(true);
  EXPECT_EQ(box.Replace(0, 0, "x", Kind::Typing).kind, LineControl::Outcome::Kind::ReadOnly);
  EXPECT_FALSE(box.Undo());
  EXPECT_EQ(box.Text().Whole(), "ab");
}

TEST(Limit, AnEditPastItIsRefusedWholeWithTheLengthItWouldMake) {
  LineControl box;
  box.SetMaxLength(5);
  Act(box, {"p:abcd"});
  const auto refused = box.Replace(4, 4, "xy", Kind::Whole);
  EXPECT_EQ(refused.kind, LineControl::Outcome::Kind::Refused);
  EXPECT_EQ(refused.length, 6u);
  EXPECT_EQ(box.Text().Whole(), "abcd");
  EXPECT_EQ(box.Replace(1, 3, "xyz", Kind::Whole).kind, LineControl::Outcome::Kind::Changed);
  EXPECT_EQ(box.Text().Whole(), "axyzd");
}

struct WordCase {
  const char* text;
  std::size_t at, start, end;  // WordStart(at), WordEnd(at)
};

class Words : public testing::TestWithParam<WordCase> {};

TEST_P(Words, MoveOverAWordOrSeparatorsAndTheSpacesBeyond) {
  LineControl box;
  Act(box, {std::string("p:") + GetParam().text});
  EXPECT_EQ(box.WordStart(GetParam().at), GetParam().start);
  EXPECT_EQ(box.WordEnd(GetParam().at), GetParam().end);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Words,
    testing::Values(WordCase{"alpha beta", 0, 0, 6}, WordCase{"alpha beta", 3, 0, 6},
                    WordCase{"alpha beta", 6, 0, 10}, WordCase{"alpha beta", 10, 6, 10},
                    WordCase{"ABC^DEF", 3, 0, 4}, WordCase{"ABC^^DEF", 5, 3, 8},
                    WordCase{"ABC^^DEF", 4, 3, 5}, WordCase{"a  ^b", 1, 0, 3},
                    WordCase{"a\tb", 1, 0, 2}, WordCase{"x\x01y", 2, 0, 3}, WordCase{"", 0, 0, 0}));

}  // namespace
