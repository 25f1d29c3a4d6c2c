/*
 * Follows the viewer as it splits JSON text into a tree of lists, objects and leftover text,
 * either one layer at a time or to the end. Outline flattens the tree into a line that can be
 * compared, TakeErrors yields what was logged on the way, and an inspector driver clicks through
 * the result.
 */
#include "serialisation/import/encoded_json_inspector.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/inspector_driver.h"
#include "support/test_environment.h"

namespace morvaine::test {
namespace {

using Viewer = EncodedJsonInspector;

/// Objects as (name=value ...), lists as <value ...>, and text that may be split further as "?".
std::string Outline(Viewer::JsonBase& node) {
  if (const auto* text = node.AsJsonString()) return text->dataOnly ? text->data : "?";
  std::string parts;
  if (const auto* list = As<Viewer::JsonList>(&node)) {
    for (const auto& value : list->values) parts += Outline(*value) + " ";
    return "<" + parts + ">";
  }
  // A node that is neither text nor a list has to be an object here, as the cast is used without a
  // null check.
  for (const auto& property : As<Viewer::JsonClass>(&node)->properties) {
    parts += property->name + "=" + Outline(*property->data) + " ";
  }
  return "(" + parts + ")";
}

// One layer means that the inner [1,2] stays unsplit and prints as "?". Brackets and commas inside
// quotes do not end a value. Text that cannot be split, and the empty object, remain as plain text
// marked dataOnly, which is why their own characters appear in the outline.
TEST(EncodedJson, SplitsOneLayer) {
  const struct {
    const char *text, *outline, *error;
  } cases[] = {
      {R"({"a":1,"b":[1,2]})", "(a=1 b=? )", nullptr},
      {R"({"a":"},"})", R"((a="}," ))", nullptr},
      {"[]", "<>", nullptr},
      {"{}", "{\n}", nullptr},
      {"abc", "abc", "Is not collection. First symbol: a"},
      {"{a", "{\na", "Was expecting variable name: a "},
      {R"({"a\"b":1})", "{\n\"a\\\"b\":1}", R"(Was Expecting two dots b":1})"},
  };
  for (const auto& c : cases) {
    Viewer viewer(c.text);
    Viewer::TryDecode(viewer.rootJson);
    EXPECT_EQ(Outline(*viewer.rootJson), c.outline);
    // Taking the errors also empties the log, so each case sees just its own.
    EXPECT_EQ(TakeErrors(),
              c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
  }
}

TEST(EncodedJson, ReportsARunOfEarlyBracketsOnce) {
  // Eight closing brackets follow the comma; they give a single message with their count, and the
  // property before them is kept.
  Viewer viewer(R"({"a":1,}}}}}}}})");
  viewer.TryToDecodeAll();
  EXPECT_EQ(Outline(*viewer.rootJson), "(a=1 )");
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"End of collection detected a bit too early. "
                                                   "Left 8 symbols: }}}}}}}}"});
}

TEST(EncodedJson, DecodesEverythingAndPreviewsListElements) {
  // The words before the first bracket are no part of the JSON, yet the inspector must still show
  // them after decoding.
  Viewer viewer(R"(saved at{"mobs":[{"hp":5},{"age":1}]})");
  InspectorDriver ui(viewer);
  ui.Click("Decode All");
  EXPECT_EQ(Outline(*viewer.rootJson), "(mobs=<(hp=5 ) (age=1 ) > )");
  EXPECT_TRUE(ui.Shows("saved at"));

  ui.Click("mobs [2]");
  EXPECT_TRUE(ui.Shows("[mob 1]")) << ui.Text();
  // Choosing hp as the preview field labels each element with it: the first shows its 5, the
  // second has only an age and shows "missing".
  ui.Click(icon::Config);
  ui.Click("hp");
  EXPECT_TRUE(ui.Shows("5 (hp)")) << ui.Text();
  EXPECT_TRUE(ui.Shows("missing (hp)"));
}

}  // namespace
}  // namespace morvaine::test
