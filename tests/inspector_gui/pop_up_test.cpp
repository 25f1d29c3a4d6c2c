#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "inspector_gui/krin.h"
#include "support/inspector_driver.h"
#include "support/test_environment.h"

namespace morvaine {
namespace {

using test::InspectorDriver;
using testing::ElementsAre;
using testing::HasSubstr;
namespace PopUp = krin::FullWindowService;

TEST(KrinPopUp, HelpReplacesItsOwnInspectorUntilClosed) {
  InspectorDriver ui([] { return PopUp::DocumentationClickOpen("Hold to dive", "Diving"); });
  InspectorDriver other([] { return krin::Click("Other"); });
  ui.Click("Diving");
  EXPECT_EQ(other.Text(), "[Other]");
  EXPECT_TRUE(ui.Shows("Hold to dive"));
  ui.Click("OK");
  ui.Click("Diving");
  ui.Click("Got it!");
  EXPECT_EQ(ui.Text(), "[Question|Diving]");

  for (int shown = 2; shown < 667; ++shown) PopUp::DocumentationOpen("Again");
  EXPECT_TRUE(ui.Shows("By clicking I confirm to selling my kidney"));
}

TEST(KrinPopUp, LinksAndContactsOpenOnlyWhenSet) {
  InspectorDriver ui(
      [] { return PopUp::DocumentationWithLinkClickOpen("Text", "https://example.org/", "More"); });
  ui.Click("What is this?");
  EXPECT_FALSE(ui.Mentions("Didn't get the answer"));
  PopUp::SupportEmail() = "help@example.org";
  EXPECT_FALSE(ui.Shows(icon::Discord));
  ui.Click("More");
  ui.Click(icon::Email);
  EXPECT_THAT(test::OpenedTargets(),
              ElementsAre("https://example.org/", HasSubstr("mailto:help@example.org")));
}

TEST(KrinPopUp, ANewPopUpKeepsNothingOfTheLast) {
  InspectorDriver ui([] { return PopUp::DocumentationWithLinkClickOpen("Text", "link"); });
  ui.Draw();
  PopUp::AreYouSureOpen([] { FAIL(); }, "Scuttle?");
  PopUp::DocumentationOpen("Help");
  ui.Click("Got it!");
  ui.Click(icon::Question);
  EXPECT_TRUE(ui.Shows("Text"));
  EXPECT_FALSE(ui.Shows("Scuttle?"));
}

TEST(KrinPopUp, AnInspectorMayCloseItself) {
  const std::string captured(100, 'x');
  InspectorDriver ui([&] {
    return PopUp::DocumentationClickOpen([captured]() -> bool {
      if (krin::Click("Enough")) PopUp::ClosePopUp();
      krin::write(captured);
      return false;
    });
  });
  for (const char* wayOut : {"Exit", "Enough"}) {
    ui.Click(icon::Question);
    EXPECT_TRUE(ui.Shows(captured));
    ui.Click(wayOut);
    EXPECT_FALSE(ui.Shows(captured));
  }
}

TEST(KrinPopUp, AQuestionRunsItsActionOnYesAndSurvivesItsFailure) {
  InspectorDriver ui([] {
    if (krin::Click("Scuttle")) PopUp::AreYouSureOpen([] { throw std::runtime_error("stuck"); });
    return false;
  });
  ui.Click("Scuttle");
  EXPECT_EQ(ui.Text(), "[Close|NO] Are you sure? [Done|YES]\nClick yes to confirm operation");
  ui.Click("NO");
  EXPECT_THAT(test::TakeErrors(), ElementsAre());
  ui.Click("Scuttle");
  ui.Click("YES");
  EXPECT_THAT(test::TakeErrors(), ElementsAre("stuck"));
  EXPECT_EQ(ui.Text(), "[Scuttle]");
}

TEST(KrinWindow, AThrowingInspectorLeavesNothingBehind) {
  InspectorDriver faulty([]() -> bool {
    krin::SetBgColor(Color::Black());
    krin::SetGUIColor(Color::Black());
    KRIN_Styles::InList = true;
    krin::inspectionChain()[nullptr] = 1;
    krin::write("so far");
    throw std::runtime_error("broken");
  });
  EXPECT_EQ(faulty.Text(), "so far");
  EXPECT_THAT(test::TakeErrors(), ElementsAre("broken"));
  EXPECT_FALSE(krin::BgColorReplaced());
  EXPECT_FALSE(KRIN_Styles::InList);
  EXPECT_FALSE(krin::PaintingGameViewUI());
  EXPECT_TRUE(krin::inspectionChain().empty());
}

}  // namespace
}  // namespace morvaine
