/*
 * Checks krin's layout, text widths, colours, change tracking and styles, mostly by drawing small
 * panels through an InspectorDriver. The driver takes the panel as a callable and replays clicks,
 * typing and slides on it by label. Colours and styles are state outside the panel, so the order
 * of calls decides how a widget looks.
 */
#include <gtest/gtest.h>

#include "inspector_gui/krin.h"
#include "support/inspector_driver.h"

namespace morvaine {
namespace {

using test::InspectorDriver;

TEST(KrinLines, WidgetsShareALineUntilItEnds) {
  InspectorDriver ui([] {
    krin::write("a");
    krin::write({"b", "tip", 40});
    krin::nl();
    // The line has already ended, so a second nl adds no blank one.
    krin::nl();
    krin::foldout("c");
    krin::nl_ifFolded(true);
    krin::Click(icon::Add).nl_ifTrue();
    return krin::Click({"d", "tip"}).nl();
  });
  EXPECT_EQ(ui.Text(), "a b|tip\n[>c [Show]]\n[Add] [d|tip]");
}

TEST(KrinSizes, ApproximateLengthIsCappedOnlyBeforeCapitalsCount) {
  krin::SetPaintingGameViewUI(true);
  // In game view a character counts 10 and a capital 5 more, with a minimum of 1: "Ab" gives 20 +
  // 5 = 25. The cap of 400 comes before the capitals, so 39 characters, three of them capitals,
  // give 390 + 15 = 405.
  const std::pair<std::string, int> cases[] = {{"", 1},
                                               {"Ab", 25},
                                               {"\u00e9", 10},
                                               {std::string(50, 'a'), 400},
                                               {"ABC" + std::string(36, 'a'), 405}};
  for (const auto& [text, width] : cases) EXPECT_EQ(krin::ApproximateLength(text), width) << text;
  krin::SetPaintingGameViewUI(false);
  EXPECT_EQ(krin::ApproximateLength(std::string(50, 'a')), 450);
}

TEST(KrinColors, BackgroundsStackAndTheTintKeepsItsFirstOriginal) {
  const Color red(1, 0, 0), blue(0, 0, 1);
  InspectorDriver ui([&] {
    krin::SetBgColor(red);
    krin::SetBgColor(blue);
    krin::SetGUIColor(red);
    krin::SetGUIColor(blue);
    krin::write("inner");
    krin::SetPreviousBgColor();
    // One restore gives white, not red: the second SetGUIColor did not replace the saved original.
    krin::RestoreGUIcolor();
    krin::write("middle");
    krin::SetBgColor(blue);
    krin::RestoreBGcolor();
    krin::SetPreviousBgColor();
    krin::write("outer");
    return false;
  });
  EXPECT_EQ(ui.Find("inner").background, blue);
  EXPECT_EQ(ui.Find("inner").tint, blue);
  EXPECT_EQ(ui.Find("middle").background, red);
  EXPECT_EQ(ui.Find("middle").tint, Color::White());
  EXPECT_EQ(ui.Find("outer").background, Color::White());
}

TEST(KrinChanges, AWatchSeesOnlyWhatFollowsIt) {
  bool on = false;
  InspectorDriver ui([&]() -> bool {
    krin::Click("Before");
    // Made after the Before button, whose click therefore raises globChanged but not this watch.
    const krin::ChangeWatch changed;
    krin::toggle("After", on);
    return changed;
  });
  EXPECT_FALSE(ui.Draw());
  EXPECT_FALSE(ef::globChanged);
  EXPECT_FALSE(ui.Click("Before"));
  EXPECT_TRUE(ef::globChanged);
  EXPECT_FALSE(on) << "an earlier click must not look like a change of the check box";
  EXPECT_TRUE(ui.Click("After"));
  EXPECT_TRUE(on);
}

TEST(KrinStyles, VariantsAreBuiltAndChangedSeparately) {
  EXPECT_EQ(KRIN_Styles::EnterLabel.Current().fontSize, 12);
  EXPECT_FALSE(KRIN_Styles::ClippingText.Current().framed);
  // Switches the variant that Current() returns for the same style.
  KRIN_Styles::InList = true;
  EXPECT_TRUE(KRIN_Styles::ClippingText.Current().framed);

  InspectorDriver ui(KRIN_Styles::Inspect);
  ui.Click("Hint Text");
  ui.Type("Font Size", "22");
  ui.Choose("Allignment", "LowerRight");
  ui.Click("Margins");
  // The slider ends at 15, so 99 becomes 15.
  ui.Slide("Top", 99);
  const Gui::Style sample = ui.Find("Example text in Hint Text style ").style;
  EXPECT_EQ(sample.fontSize, 22);
  EXPECT_EQ(sample.alignment, Gui::Alignment::LowerRight);
  EXPECT_EQ(sample.margin.top, 15);
  EXPECT_EQ(KRIN_Styles::HintText.Current().fontSize, 10) << "the editor's variant";
}

}  // namespace
}  // namespace morvaine
