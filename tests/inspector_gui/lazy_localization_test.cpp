/*
 * Checks how a text is looked up by language, with English and then the key itself as fallbacks,
 * and how the help controls show such texts. Language, translations and the hiding of help are
 * global state, so the order of steps within a test matters and a change can reach later ones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "inspector_gui/krin.h"
#include "support/inspector_driver.h"

namespace morvaine {
namespace {

using test::InspectorDriver;
using namespace LazyLocalization;

TEST(LazyLocalization, FallsBackToEnglishAndThenToTheKey) {
  SetSystemLanguage(15);
  EXPECT_EQ(F(icon::Search, Msg::Texture2D), "Serch Texture");
  EXPECT_EQ(GetText(icon::Wait), "Wait");
  // The plain lookup reports a missing text as null, while the functions below fall back to the
  // key.
  EXPECT_EQ(Get(Msg::Exit), nullptr);
  EXPECT_EQ(GetDescription(Msg::Exit), "Exit");
  EXPECT_EQ(GetIn(Msg::Exit, 15).text, "Exit");
  EXPECT_EQ(GetDescription(MsgPainter::BrushType), "");
  EXPECT_THAT(GetDescription(MsgPainter::MeshPointPositionTool),
              testing::StartsWith("LMB - Drag Mesh Point \n"));

  Translate(Msg::Yes, {"JA"}, 15);
  EXPECT_EQ(GetText(Msg::Yes), "JA");
  // Leaving language 15 brings back the English text; the translation was stored for 15 alone.
  InspectorDriver(LanguageSelection).Choose("Language", "English");
  EXPECT_EQ(GetText(Msg::Yes), "YES");
}

TEST(LazyLocalization, AComposedTextIsMadeOnceWithTheTextsOfItsFirstUse) {
  // This first use composes the text, so it must come before the translation, which then changes
  // the single word but not the composed text.
  EXPECT_THAT(GetDescription(MsgPainter::MeshPointPositionTool), testing::HasSubstr("Mesh Point"));
  Translate(MsgPainter::MeshPoint, {"Knot"});
  EXPECT_EQ(GetText(MsgPainter::MeshPoint), "Knot");
  EXPECT_THAT(GetDescription(MsgPainter::MeshPointPositionTool), testing::HasSubstr("Mesh Point"));
}

TEST(LazyLocalization, PainterHelpOpensUnlessHidden) {
  InspectorDriver ui([] { return DocumentationClick(MsgPainter::Hardness); });
  // The flag is global, so it is also set back for the tests that follow.
  hideDocumentation = true;
  EXPECT_EQ(ui.Text(), "");
  hideDocumentation = false;
  EXPECT_TRUE(ui.Click("Sharpness"));
  EXPECT_TRUE(ui.Shows("Sharpness"));
  EXPECT_TRUE(ui.Shows("Makes edges more clear."));
}

TEST(LazyLocalization, TheHelpPageLeadsToItsAnswers) {
  InspectorDriver ui(InspectPainterDocumentation);
  ui.Click("FAQ");
  ui.Click("How do I Save/Load/Undo changes to textures?");
  EXPECT_TRUE(ui.Mentions("per texture in Fancy options."));
  EXPECT_FALSE(ui.Mentions("Useful Links"));
}

}  // namespace
}  // namespace morvaine
