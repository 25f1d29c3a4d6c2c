/*
 * Checks text helpers, rich-text tags and the timed text reveal against exact expected strings.
 * Most tests are tables or single calls with no shared state. The exception is the error log: a
 * test that provokes errors must take them out again with TakeErrors, because the next check
 * counts what has gathered since. The reveal runs on the engine's frame clock, which its test
 * advances by hand.
 */
#include "utilities/text.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "support/test_environment.h"
#include "utilities/rich_text.h"
#include "utilities/text_animation.h"

namespace morvaine::DeRader {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

TEST(Text, DurationsPickTheirUnit) {
  // A tick is 100 nanoseconds, so 10,000 ticks make the first millisecond, while 9,999 still print
  // as ticks. The size without its sign picks the unit: -25,000,000 ticks are -2.50 seconds. Hours
  // still serve at 48, with days only in the brackets.
  const std::pair<double, std::string_view> cases[] = {
      {9'999, "9999.00 ticks  (1.00 ms)"},
      {10'000, "1.00 miliseconds  (0.00 s)"},
      {-25'000'000, "-2.50 seconds  (-0.04 min)"},
      {600'000'000, "1.00 minutes  (0.02 hours)"},
      {1'728'000'000'000, "48.00 hours  (2.00 days)"},
  };
  for (const auto& [ticks, text] : cases) EXPECT_EQ(TicksToReadableString(ticks), text);
  EXPECT_EQ(SecondsToReadableString(0.016f), "16.00 miliseconds  (0.02 s)");
}

TEST(Text, ShortensNamesAndPaths) {
  // "A.Bcd" and "A.Bcde" lie on either side of a length limit: five characters stay whole, six
  // lose the prefix. A path that ends in a slash has no last part to show and stays as it is.
  const std::pair<std::string, std::string_view> cases[] = {
      {SimplifyTypeName("Game.Space.Module+Entry"), "Entry"},
      {SimplifyTypeName("A.Bcd"), "A.Bcd"},
      {SimplifyTypeName("A.Bcde"), "Bcde"},
      {SimplifyTypeName(""), "TYPE IS EMPTY STRING"},
      {SimplifyDirectory("a/b/"), "a/b/"},
      {SimplifyDirectory("a/b/c"), "c"},
      {RemoveAssetsPart("/Assets/x.png"), "/x.png"},
      {RemoveAssetsPart("Project/Assets/x"), "Project/"},
      {RemoveAssetsPart("plain"), "plain"},
      {FirstLine("one\r\ntwo"), "one"},
      {AddSpacesInsteadOfCapitals("ModuleAction Kind"), "Module action Kind"},
      {AddSpacesInsteadOfCapitals("ABÉ", true), "A B É"},
      {AddSpacesInsteadOfCapitals(" \t"), ""},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Text, CutsByUtf16UnitsWithoutSplittingCharacters) {
  // The limit has some slack: six units pass whole under a limit of 4, while the seven of the next
  // case are cut to four and an ellipsis.
  EXPECT_EQ(ToElipsisString("abcdef", 4), "abcdef");
  EXPECT_EQ(ToElipsisString("äbcdefg", 4), "äbcd…");
  // The fish takes units 3 and 4, so a cut after four units would halve it; the cut moves back to
  // three.
  EXPECT_EQ(ToElipsisString("abc🐟defg", 4), "abc…");
  EXPECT_EQ(ToElipsisString("0123456789\nrest", 40), "0123456789\nrest");
  // A line break at index 10 is kept, but one at index 11 ends the text although 40 units are
  // allowed.
  EXPECT_EQ(ToElipsisString("0123456789a\nrest", 40), "0123456789a");
  EXPECT_EQ(RemoveFirst("🐟éx", 3), "x");
  EXPECT_THROW(RemoveFirst("é", 2), std::out_of_range);
}

TEST(Text, SearchSurvivesAnyPattern) {
  EXPECT_TRUE(IsSubstringOf("^cr.b", "Crab"));
  EXPECT_FALSE(IsSubstringOf("^cr.b", "Crab", MatchOptions::None));
  // Nested repeats over 200,000 letters with no match would keep a backtracking matcher busy
  // practically for ever.
  EXPECT_FALSE(IsSubstringOf("(a*)*b", std::string(200'000, 'a')));

  // The same broken pattern is reported once, with the text of its first use; the second search
  // just finds nothing.
  EXPECT_FALSE(IsSubstringOf("(", "first"));
  EXPECT_FALSE(IsSubstringOf("(", "second"));
  EXPECT_THAT(test::TakeErrors(), ElementsAre(StartsWith("Is Substring of(( -> first) Error ")));

  EXPECT_FALSE(IsSubstringOf("((a{1000}){1000}){1000}", "a"));
  EXPECT_FALSE(IsSubstringOf(std::string(50'000, '('), "a"));
  EXPECT_EQ(test::TakeErrors().size(), 2u);
}

TEST(Text, FindsTheClosestCandidate) {
  EXPECT_EQ(LevenshteinDistance("kitten", "sitting"), 3);
  // Distances count UTF-16 units too: one for the accented letter and two for the fish.
  EXPECT_EQ(LevenshteinDistance("", "é🐟"), 3);
  const std::string candidates[] = {"dog", "cart", "cut"};
  // "cart" and "cut" are both one edit away, and the earlier one wins the tie.
  EXPECT_EQ(FindMostSimilarFrom("cat", candidates), 1);
  EXPECT_EQ(FindMostSimilarFrom("cat", {}), -1);
}

TEST(Text, RoundsTiesToEven) {
  // 0.125 is exact in binary, so this is a true tie: 12.5 hundredths go to the even 12.
  EXPECT_EQ(RoundTo(0.125f, 2), 0.12f);
  EXPECT_EQ(RoundTo(-3.5f, 0), -4);
  EXPECT_THROW(RoundTo(1, 16), std::out_of_range);
}

TEST(RichText, WrapsOnlyWhatHasContent) {
  EXPECT_EQ(HtmlTagWrap("b", ""), "");
  EXPECT_EQ(HtmlTagWrapAlpha("x", 0.5f), "<alpha=#7F>x<alpha=#FF>");
  std::string text;
  // The empty link appends nothing, and the returned reference lets the calls nest. Channels are
  // clamped to 0 and 1, then rounded: 0.5 becomes 80 here, whereas the alpha tag above cuts it to
  // 7F.
  AppendHtmlLink(AppendHtmlLink(text, "", Color::White()), "{go}", Color(2, 0.5f, -1, 1));
  EXPECT_EQ(text, "<link=dummy><color=#FF8000FF>{go}</color></link>");
}

TEST(TextAnimation, FadesWordsSkipsTagsAndPausesAtPunctuation) {
  std::vector<std::string> frames;
  Routine reveal = TextAnimation(
      "Hi, <b> you", [&](const std::string& text) { frames.back() = text; }, 30);
  do {
    Time::BeginFrame(0.125f);
    // The callback writes into the last frame, so one must exist before the routine resumes. A
    // frame that stays empty is one in which nothing was reported.
    frames.emplace_back();
  } while (reveal.Resume());

  // The first word gains 3/8 of its opacity a frame (5F is 95 of 255, BF is 191). The two empty
  // frames are the pause after the comma, and the tag passes through unfaded.
  EXPECT_THAT(frames,
              ElementsAre("<alpha=#5F>Hi,<alpha=#00> <b> you", "<alpha=#BF>Hi,<alpha=#00> <b> you",
                          "", "", "Hi, <b> <alpha=#1F>you<alpha=#00>", "Hi, <b> you"));
}

}  // namespace
}  // namespace morvaine::DeRader
