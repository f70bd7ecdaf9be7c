/*
 * Exercises TStringList through its public calls, mostly by comparing the whole content, or the
 * text of a raised exception, with literal values. Lines copies out what the list can still
 * iterate over, and MessageOf turns a refused call into a comparable string. Within a test the
 * steps share one list and build on each other, so moving or removing a call changes the indexes
 * and counts expected further down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/stringlist.h"
#include "util/types.h"

using namespace tavro;

namespace {
// After ReleaseLines this holds just the kept lines, so its size can be smaller than Count().
std::vector<std::u16string> Lines(const TStringList& l) { return {l.begin(), l.end()}; }

// The action is a plain function pointer, so lambdas passed here cannot capture; the list reaches
// them as the argument. The fallback text makes a call that raises nothing fail the comparison.
std::u16string MessageOf(void (*action)(TStringList&), TStringList& l) {
  try {
    action(l);
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"<no exception>";
}
}  // namespace

TEST(TStringList, SetTextSplitsAtEveryKindOfBreak) {
  struct Case {
    std::u16string text;
    std::vector<std::u16string> lines;
  };
  const Case cases[] = {
      {u"", {}},
      {u"\r\n", {u""}},
      {u"a", {u"a"}},
      {u"a\r\n", {u"a"}},
      {u"a\r\n\r\n", {u"a", u""}},
      {u"a\rb\nc\r\nd", {u"a", u"b", u"c", u"d"}},
      {u"a\n\rb", {u"a", u"", u"b"}},  // LF CR is two breaks
      {u"\n\n", {u"", u""}},
      {u" x \t", {u" x \t"}},
  };
  TStringList l;
  for (const auto& c : cases) {
    // Gives SetText something to replace; without it the empty-text case would pass even if old
    // lines were kept.
    l.Add(u"old");
    l.SetText(c.text);
    EXPECT_EQ(Lines(l), c.lines);
  }
}

TEST(TStringList, TextEndsEveryLineWithCrLf) {
  TStringList l;
  EXPECT_EQ(l.Text(), u"");
  l.Add(u"");
  EXPECT_EQ(l.Text(), u"\r\n");
  l.Clear();
  l.Add(u"0123");
  l.Add(u"ação");
  EXPECT_EQ(l.Text(), u"0123\r\nação\r\n");
  TStringList back;
  back.SetText(l.Text());
  EXPECT_EQ(Lines(back), Lines(l));
}

TEST(TStringList, EditingAndLookup) {
  TStringList l;
  EXPECT_EQ(l.Add(u"b"), 0);
  EXPECT_EQ(l.Add(u"d"), 1);
  l.Insert(0, u"a");
  l.Insert(2, u"c");
  // An index equal to Count() is accepted and appends.
  l.Insert(l.Count(), u"e");
  EXPECT_EQ(Lines(l), (std::vector<std::u16string>{u"a", u"b", u"c", u"d", u"e"}));
  l.Delete(4);
  l.Delete(0);
  EXPECT_EQ(Lines(l), (std::vector<std::u16string>{u"b", u"c", u"d"}));
  l[1] = std::u16string(u"C");
  l.Strings(2) += u"!";
  EXPECT_EQ(l.Strings(1), u"C");
  EXPECT_EQ(l[2], u"d!");
  EXPECT_EQ(l.IndexOf(u"C"), 1);
  EXPECT_EQ(l.IndexOf(u"c"), -1);  // case-sensitive
  EXPECT_EQ(l.IndexOf(u"C "), -1);

  l.AddStrings(l);  // a list added to itself doubles once
  EXPECT_EQ(Lines(l), (std::vector<std::u16string>{u"b", u"C", u"d!", u"b", u"C", u"d!"}));

  std::vector<std::u16string> taken = l.ExtractLines();
  EXPECT_EQ(taken.size(), 6u);
  EXPECT_EQ(l.Count(), 0);
  EXPECT_EQ(l.Add(u"x"), 0);
}

TEST(TStringList, IndexOutOfBoundsRaises) {
  TStringList l;
  l.Add(u"only");
  struct Case {
    void (*action)(TStringList&);
    std::u16string message;
  };
  // With one line held, Insert at 1 would still be a valid append, so 2 is the first position
  // refused.
  const Case cases[] = {
      {[](TStringList& x) { (void)x[1]; }, u"List index out of bounds (1)"},
      {[](TStringList& x) { (void)x[-1]; }, u"List index out of bounds (-1)"},
      {[](TStringList& x) { (void)static_cast<const TStringList&>(x).Strings(5); }, u"List index out of bounds (5)"},
      {[](TStringList& x) { x.Delete(1); }, u"List index out of bounds (1)"},
      {[](TStringList& x) { x.Insert(2, u"z"); }, u"List index out of bounds (2)"},
      {[](TStringList& x) { x.Insert(-1, u"z"); }, u"List index out of bounds (-1)"},
  };
  for (const auto& c : cases) EXPECT_EQ(MessageOf(c.action, l), c.message);
  EXPECT_EQ(Lines(l), std::vector<std::u16string>{u"only"});  // nothing changed on the way
}

TEST(TStringList, LargeRemittance) {
  TStringList l;
  l.Capacity(100000);
  const std::u16string record(400, u'9');
  for (int i = 0; i < 100000; ++i) l.Add(record);
  const std::u16string text = l.Text();
  // Each line takes 400 units plus CR LF, 40,200,000 in all. The assertion stops the test before
  // substr runs on a text of the wrong size.
  ASSERT_EQ(text.size(), 100000u * 402u);
  EXPECT_EQ(text.substr(400, 2), u"\r\n");
  EXPECT_EQ(text.substr(text.size() - 2), u"\r\n");
  TStringList back;
  back.SetText(text);
  EXPECT_EQ(back.Count(), 100000);
}

// A remittance hands its records to the file as they are made: the count and the indexes of the
// lines kept go on as if nothing had left.
TEST(TStringList, ReleasedLinesStillCountButCannotBeReached) {
  TStringList l;
  for (const char16_t* s : {u"a", u"b", u"c", u"d"}) l.Add(s);
  std::vector<std::u16string> handed;
  // The first argument is how many lines stay: of four, a to c are handed over in order and d
  // keeps index 3.
  l.ReleaseLines(1, [&](std::u16string& s) { handed.push_back(s); });
  EXPECT_EQ(handed, (std::vector<std::u16string>{u"a", u"b", u"c"}));
  EXPECT_EQ(l.Count(), 4);
  EXPECT_EQ(l[3], u"d");
  EXPECT_EQ(l.Add(u"e"), 4);
  EXPECT_EQ(l[l.Count() - 1], u"e");
  EXPECT_EQ(l.IndexOf(u"e"), 4);
  EXPECT_EQ(l.IndexOf(u"a"), -1);
  EXPECT_EQ(Lines(l), (std::vector<std::u16string>{u"d", u"e"}));
  EXPECT_EQ(MessageOf([](TStringList& x) { (void)x[2]; }, l), u"List index out of bounds (2)");
  EXPECT_EQ(MessageOf([](TStringList& x) { x.Delete(0); }, l), u"List index out of bounds (0)");
  EXPECT_EQ(MessageOf([](TStringList& x) { x.Insert(1, u"z"); }, l), u"List index out of bounds (1)");
  // Three lines are gone, so 3 is now the lowest position accepted; x takes it and d and e move to
  // 4 and 5.
  l.Insert(3, u"x");
  EXPECT_EQ(Lines(l), (std::vector<std::u16string>{u"x", u"d", u"e"}));

  // Keeping none hands over x, d and e, making 3 + 3 = 6, and the next Add still continues at 6.
  l.ReleaseLines(0, [&](std::u16string& s) { handed.push_back(s); });
  EXPECT_EQ(handed.size(), 6u);
  EXPECT_EQ(l.Count(), 6);
  EXPECT_EQ(l.Add(u"f"), 6);
  // Clear also forgets the released lines, so numbering restarts at 0.
  l.Clear();
  EXPECT_EQ(l.Count(), 0);
  EXPECT_EQ(l.Add(u"g"), 0);
}
