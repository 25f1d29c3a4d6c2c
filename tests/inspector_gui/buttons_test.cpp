/*
 * Draws the buttons, labels, toggles and confirmations of krin through an InspectorDriver and
 * checks what appears and what a click does. The driver is given a function that draws the
 * controls and returns whether something changed. Its Text puts buttons in square brackets, with
 * the tooltip after a bar, and a click can name a label, a tooltip or an icon. The functions
 * capture their variables by reference, so a value changed by a click or by the test shows in the
 * next draw.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/platform/system.h"
#include "inspector_gui/krin.h"
#include "support/inspector_driver.h"
#include "support/test_environment.h"
#include "utilities/color_mask.h"

namespace morvaine {
namespace {

using test::InspectorDriver;

TEST(KrinIcons, EveryIconHasItsPicture) {
  for (const icon id : EnumValues<icon>()) EXPECT_TRUE(Icons_MGMT::GetIcon(id)) << EnumName(id);
  // Pins the number of one member, so an icon inserted ahead of it that shifts the values is
  // noticed.
  EXPECT_EQ(static_cast<int>(icon::Wait), 86);
  EXPECT_EQ(Icons_MGMT::GetIcon(ColorChanel::G), Icons_MGMT::GetIcon(icon::Green));
  EXPECT_EQ(Icons_MGMT::GetIcon(ColorMask::Color), Icons_MGMT::GetIcon(icon::Alpha));
  // Channels are numbered from 0 to 3, so 4 has no icon.
  EXPECT_FALSE(Icons_MGMT::ColorIcon(4));
}

TEST(KrinButtons, MissingPicturesFallBack) {
  // A value that no icon has. The button then shows the number as its text and can still be
  // clicked.
  const auto fileless = static_cast<icon>(500);
  const std::shared_ptr<Texture2D> noTexture;
  InspectorDriver ui([&] {
    krin::write(noTexture);
    krin::write(std::shared_ptr<Sprite>());
    krin::Click(noTexture, "none");
    return krin::Click(fileless);
  });
  EXPECT_EQ(ui.Text(), "Empty [Empty|none] [500]");
  EXPECT_FALSE(ui.Find(fileless).image.texture);
  EXPECT_TRUE(ui.Click(fileless));
}

TEST(KrinLabels, ATextureIsAnImageButtonWhoseClickIsAChange) {
  const auto texture = std::make_shared<Texture2D>(4, 4, TextureFormat::Rgba32, false);
  texture->SetName("swatch");
  bool tintLeft = true;
  InspectorDriver ui([&] {
    // Two tints are set in a row, so that undoing only the latest one would not be enough.
    krin::SetBgColor({1, 0, 0, 1});
    krin::SetBgColor({0, 1, 0, 1});
    krin::write(texture);
    tintLeft = krin::BgColorReplaced();
    return false;
  });
  EXPECT_EQ(ui.Find("swatch").kind, Gui::ItemKind::Button);
  EXPECT_FALSE(tintLeft) << "every tint was undone";
  ui.Click("swatch");
  // The drawing function returns false throughout, so the click can be seen only in this global
  // flag.
  EXPECT_TRUE(ef::globChanged);
}

TEST(KrinButtons, LinksAndActionsRunOnlyOnAClick) {
  int runs = 0;
  InspectorDriver ui([&] {
    krin::Click("Reload", [&] { ++runs; });
    return krin::ClickLink("Manual", "https://example.org/");
  });
  EXPECT_EQ(ui.Text(), "[Reload()] [Manual|Go To: https://example.org/]");
  ui.Click("Reload()");
  ui.Click("Manual");
  // Clicking Manual draws Reload once more, and its action must not run again for that.
  EXPECT_EQ(runs, 1);
  EXPECT_THAT(test::OpenedTargets(), testing::ElementsAre("https://example.org/"));
}

TEST(KrinButtons, TheEnterButtonWarns) {
  // Has three states: no message means no warning, an empty message a warning without words, and
  // any other text a warning that shows it.
  struct Leak : INeedAttention {
    std::optional<std::string> NeedAttention() const override { return message; }
    std::optional<std::string> message;
  } leak;
  InspectorDriver ui([&] {
    krin::Click_Enter_Attention(&leak);
    // A null object is itself a reason to warn, and the name given here is added to the warning.
    return krin::Click_Enter_Attention(nullptr, icon::Enter, "hull", false);
  });
  EXPECT_EQ(ui.Text(), "[Enter] [Warning|Object is null; hull]");
  leak.message = "Leaking";
  EXPECT_TRUE(ui.Shows("Leaking"));
  // An empty message still warns, with nothing to say.
  leak.message = "";
  EXPECT_EQ(ui.Text(), "[Warning] [Warning|Object is null; hull]");
}

TEST(KrinLabels, AOneTimeHintStaysAwayUntilReset) {
  InspectorDriver ui([] { return krin::writeOneTimeHint("Mind the gap", "gap"); });
  EXPECT_TRUE(ui.Click("Got it"));
  // Nothing is drawn and nothing changes once the hint has been accepted.
  EXPECT_FALSE(ui.Draw());
  EXPECT_EQ(ui.Text(), "");
  // The hint is remembered under its key and not under its text.
  krin::resetOneTimeHint("gap");
  EXPECT_TRUE(ui.Shows("Mind the gap"));
}

TEST(KrinLabels, CopyableTextIsSummedUpWhenLongButCopiedWhole) {
  std::string text = "1\n2\n3\n4";
  InspectorDriver ui([&] { return krin::write_ForCopy_Big("Log", text, true); });
  EXPECT_EQ(ui.FieldText("Log"), text);
  // Four lines still fit a field, while six are replaced by a summary. The copy button must take
  // the text and not that summary.
  text += "\n5\n6";
  EXPECT_TRUE(ui.Shows(".....   Big Text Has Many Lines: 1"));
  ui.Click(icon::Copy);
  EXPECT_EQ(System::Clipboard(), text);
}

TEST(KrinToggles, IntsAreOnByDifferentRules) {
  // The box counts -5 as off and the icon counts it as on, so one click turns the first into 1 and
  // the second into 0.
  int box = -5, iconic = -5;
  InspectorDriver ui([&] {
    krin::toggleInt("Box", box);
    return krin::toggleIcon(iconic);
  });
  EXPECT_EQ(ui.Text(), "Box ( ) [True|Toggle On/Off]");
  ui.Click("Box");
  ui.Click(icon::True);
  EXPECT_EQ(box, 1);
  EXPECT_EQ(iconic, 0);
}

TEST(KrinToggles, TheLabelSwitchesToo) {
  bool on = false;
  InspectorDriver ui([&] { return krin::toggleIcon({"Sonar", "Pings"}, on, true); });
  EXPECT_EQ(ui.Text(), "[False|Pings] [Sonar|Pings]");
  EXPECT_TRUE(ui.Click("Sonar"));
  // When the toggle is on, the text button is gone and only the icon is left.
  EXPECT_EQ(ui.Text(), "[True|Pings]");
}

TEST(KrinConfirmation, OnlyYesGoesThroughAndOnlyForItsObject) {
  int deletions[2] = {};
  InspectorDriver ui([&] {
    // Both buttons use the same tag, so only the address of the count tells them apart.
    for (int& count : deletions) count += krin::ClickConfirm(&count, icon::Delete, "del").nl();
    return false;
  });
  ui.Click({icon::Delete, 1});
  EXPECT_EQ(ui.Text(), "[Delete]\n[Close|NO] Are you sure? [Done|YES]");
  ui.Click("NO");
  ui.Click({icon::Delete, 1});
  // Asking about the first object replaces the open question about the second, so YES raises only
  // the first count.
  ui.Click({icon::Delete, 0});
  ui.Click("YES");
  EXPECT_THAT(deletions, testing::ElementsAre(1, 0));
  EXPECT_EQ(ui.Text(), "[Delete]\n[Delete]");
}

TEST(KrinConfirmation, AGuardedToggleShowsOnlyTheQuestionOnAPlainBackground) {
  bool on = false;
  InspectorDriver ui([&] {
    const krin::Result changed = krin::toggleIconConfirm("Flood", on, "flood");
    EXPECT_FALSE(krin::BgColorReplaced());
    return changed;
  });
  // The first click only opens the question, which counts as no change and takes the place of the
  // toggle.
  EXPECT_FALSE(ui.Click("Flood"));
  EXPECT_FALSE(ui.Shows("Flood"));
  EXPECT_EQ(ui.Find("YES").background, Color::White());
  EXPECT_TRUE(ui.Click("YES"));
  EXPECT_TRUE(on);
}

}  // namespace
}  // namespace morvaine
