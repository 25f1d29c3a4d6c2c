/*
 * Types, slides and clicks in the krin editors through an InspectorDriver, then compares the
 * edited variables with what should have been stored. The drawing functions hold references to
 * those variables, so each action works on the result of the one before, and the order of steps
 * within a test matters. Where a field has several parts, the last argument of Type or Slide picks
 * the part, counted from 0.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/platform/system.h"
#include "inspector_gui/krin.h"
#include "shader_properties/shader_property.h"
#include "support/inspector_driver.h"
#include "utilities/my_int_vec2.h"

namespace morvaine {
namespace {

using test::InspectorDriver;

// Edits its own copy of the value in a driver that lives for this one statement, and returns what
// the typing has left in it.
template <class T>
T AfterTyping(T value, std::string_view text) {
  InspectorDriver([&] { return krin::edit("n", value); }).Type("n", text);
  return value;
}

TEST(KrinEditors, NumbersParseAsTheirOwnTypeOrStay) {
  // The field starts at 7, so an expected 7 means that the text was refused. Spaces and one sign
  // are accepted, but trailing letters, two signs or a number beyond int are not.
  const std::pair<const char*, int> cases[] = {{" +12 ", 12}, {"-3", -3}, {"1x", 7},
                                               {"", 7},       {"+-1", 7}, {"3000000000", 7}};
  for (const auto& [text, value] : cases) EXPECT_EQ(AfterTyping(7, text), value) << text;
  // An unsigned field accepts the numbers of a signed int: 4000000000 is refused although it would
  // fit, and -1 wraps to the largest value.
  EXPECT_EQ(AfterTyping(7u, "4000000000"), 7u);
  EXPECT_EQ(AfterTyping(7u, "-1"), 0xFFFFFFFFu);
  EXPECT_EQ(AfterTyping(7u, "2147483647"), 2147483647u);
  EXPECT_EQ(AfterTyping<int64_t>(7, "-9000000000"), -9000000000);
  // A comma is no decimal point, whatever the locale, and nan is refused although it names a
  // float.
  EXPECT_EQ(AfterTyping(7.0f, "1,5"), 7);
  EXPECT_EQ(AfterTyping(7.0f, "nan"), 7);
  EXPECT_EQ(AfterTyping(7.0, "2.5e3"), 2500);
}

TEST(KrinEditors, AFloatReadsBackAsItIsShown) {
  const std::pair<float, const char*> cases[] = {
      {0.1f, "0.1"}, {100000, "100000"}, {1e-20f, "1e-20"}, {-3e38f, "-3e+38"}};
  for (auto [value, text] : cases) {
    // The capture makes a copy of its own, which mutable lets the editor change.
    EXPECT_EQ(InspectorDriver([value = value]() mutable {
                return krin::edit("n", value);
              }).FieldText("n"),
              text);
    EXPECT_EQ(AfterTyping(0.0f, text), value);
  }
}

TEST(KrinEditors, SlidersTruncateSaturateAndSquare) {
  int count = 0, huge = 0;
  float area = 16;
  InspectorDriver ui([&] {
    krin::edit("Count", count, 0, 10).nl();
    krin::edit("Huge", huge, 0, INT32_MAX).nl();
    krin::write("Area");
    return krin::editPOW(area, 0, 10);
  });
  // The fraction is cut off and not rounded, so 3.9 gives 3.
  ui.Slide("Count", 3.9f);
  EXPECT_EQ(ui.Text(), "Count [3.000] ~3~\nHuge [0.000] ~0~\nArea ~4~");
  // Far beyond int, where a plain cast would be undefined. The slider stops at the largest value.
  ui.Slide("Huge", 1e10f);
  EXPECT_EQ(huge, INT32_MAX);
  // This slider works on the square root: an area of 16 shows as 4, and sliding to 3 stores 9.
  EXPECT_TRUE(ui.Slide("Area", 3));
  EXPECT_EQ(area, 9);
}

TEST(KrinEditors, ADelayedEditReachesOnlyItsFieldAndOnlyOnEnter) {
  // Each pair starts out equal, so an editor that recognised its field by the value would write to
  // the wrong one.
  int first = 3, second = 3;
  std::string name = "same", twin = "same";
  InspectorDriver ui([&]() -> bool {
    // Has to stand before the editors, as it reports the changes made after it was created.
    const krin::ChangeWatch changed;
    krin::editDelayed("First", first).nl();
    krin::editDelayed("Second", second).nl();
    krin::editDelayed("Name", name).nl();
    krin::editDelayed("Twin", twin).nl();
    return changed;
  });
  // Without Enter the 5 is only pending. Typing in other fields afterwards drops it, and first is
  // still 3 at the end.
  EXPECT_FALSE(ui.TypeWithoutEnter("First", "5"));
  EXPECT_FALSE(ef::globChanged);
  EXPECT_TRUE(ui.Type("Twin", "other"));
  EXPECT_TRUE(ui.Type("Second", "8"));
  EXPECT_EQ(std::tie(first, second, name, twin), std::tuple(3, 8, "same", "other"));
}

TEST(KrinEditors, ARangeStaysOrdered) {
  Vec2 range(2, 5);
  InspectorDriver ui([&] { return krin::edit_Range("Depth", range); });
  // A lower end of 7 would pass the upper end of 5, so it pushes that up to 7. Below, an upper end
  // of 1 pulls the lower one down in the same way.
  EXPECT_TRUE(ui.Type("Depth", "7"));
  EXPECT_EQ(range, Vec2(7, 7));
  ui.Type("Depth", "1", 1);
  EXPECT_EQ(range, Vec2(1, 1));
}

TEST(KrinEditors, AnOverlongTextCanOnlyBeCopiedOrDeleted) {
  std::string text;
  // This letter takes two bytes in UTF-8, so the text has 999 characters in 1998 bytes. One more
  // character makes it too long.
  for (int i = 0; i < 999; ++i) text += "\u00e9";
  InspectorDriver ui([&] { return krin::edit("Note", text); });
  EXPECT_EQ(ui.FieldText("Note"), text) << "the limit counts characters, not bytes";
  text += "x";
  // The excerpt is 20 bytes, which here are ten whole letters.
  EXPECT_EQ(ui.Text(), "[Delete] [String is too long: " + text.substr(0, 20) + " COPY]");
  ui.Click("COPY");
  EXPECT_EQ(System::Clipboard(), text);
  EXPECT_TRUE(ui.Click(icon::Delete));
  EXPECT_EQ(ui.Text(), "Note <>");
}

TEST(KrinEditors, AKeyDoesNotMoveOntoAnother) {
  std::map<int, std::string> names{{1, "one"}, {2, "two"}};
  InspectorDriver ui([&] {
    // Looked up on each draw, because an edit can change which key comes first: once 1 has become
    // 5, it is 2.
    const int key = names.begin()->first;
    return krin::editKey(names, key) || krin::edit(names, key);
  });
  // Key 2 is taken, so the move is refused and neither entry is lost.
  EXPECT_FALSE(ui.Type("1", "2"));
  ui.Type("one", "uno");
  EXPECT_TRUE(ui.Type("1", "5"));
  EXPECT_EQ(names, (std::map<int, std::string>{{2, "two"}, {5, "uno"}}));
}

TEST(KrinCompoundEditors, ComponentsAreWrittenBack) {
  Vec3 position(1, 2, 3);
  Quat rotation = FromEuler({0, 0, 0});
  Rect corners{10, 10, 5, 5}, unit{0.25f, 0.25f, 0.5f, 0.5f};
  MyIntVec2 cell(1, 1);
  InspectorDriver ui([&] {
    krin::edit("Position", position).nl();
    krin::edit({"Rotation", 60}, rotation).nl();
    krin::edit("Corners", corners).nl();
    krin::edit01(unit);
    return krin::edit("Cell", cell, 0, MyIntVec2(4, 8));
  });
  ui.Type("Position", "9", 2);
  ui.Type("Rotation", "90", 1);
  // The four numbers are the edges and not a size. Moving the right edge from 15 to 20 makes the
  // width 10.
  ui.Type("Corners", "20", 2);
  // A width of 1 leaves no room for an offset of 0.25 in the unit square, so x moves to 0.
  ui.Slide("W", 1);
  // Each axis has its own limit, and 99 stops at the 8 of the second.
  ui.Slide("Cell", 99, 1);
  EXPECT_EQ(position, Vec3(1, 2, 9));
  EXPECT_TRUE(Approximately(rotation * kForward, kRight));
  EXPECT_EQ(corners, (Rect{10, 10, 10, 5}));
  EXPECT_EQ(unit, (Rect{0, 0.25f, 1, 0.5f}));
  EXPECT_EQ(cell, MyIntVec2(1, 8));
}

TEST(KrinCompoundEditors, AColourOpensIntoItsChannels) {
  Color32 color{255, 0, 0, 255};
  Color other;
  InspectorDriver ui([&] {
    // Channels run from 0 to 3, so this one draws a message in place of a slider.
    krin::edit_ColorChannel(icon::Red, other, 4);
    return krin::edit("Hull", color);
  });
  EXPECT_EQ(ui.Text(), "Color has no channel 4 \n[>Color [Show]|Hull]");
  EXPECT_EQ(ui.Find("Hull").background, Color(1, 0, 0));
  ui.Click("Hull");
  // The channel slider runs from 0 to 1, and 1 is stored as 255 in a Color32.
  EXPECT_TRUE(ui.Slide(icon::Blue, 1));
  EXPECT_EQ(color, (Color32{255, 0, 255, 255}));
}

TEST(KrinMaterialEditors, EditsReachTheMaterial) {
  Material material;
  ShaderProperty::FloatValue edges("_Edges");
  ShaderProperty::VectorValue wind("_Wind");
  InspectorDriver ui([&] {
    krin::toggle(material, "FOG").nl();
    krin::edit(material, wind).nl();
    return krin::edit(material, edges, "Softness", 0, 1);
  });
  ui.Click("FOG");
  ui.Type("_Wind", "3", 3);
  EXPECT_TRUE(ui.Slide("Softness", 0.5f));
  EXPECT_TRUE(material.Keywords().Has("FOG"));
  EXPECT_EQ(wind.Get(material).w, 3);
  EXPECT_EQ(edges.Get(material), 0.5f);
}

// Holds the awkward cases: a member made of two bits, no member for bit 2, and one with every bit
// of a positive int set.
enum class Lamps { None = 0, A = 1, B = 2, Both = 3, C = 8, Every = INT32_MAX };
MORVAINE_ENUM_NAMES(Lamps, None, A, B, Both, C, Every);

TEST(KrinEnums, ChoosingStoresTheMembersValue) {
  // No member has the value 99, so the editor shows dots until a choice is made.
  auto lamps = static_cast<Lamps>(99);
  auto limited = Lamps::A;
  InspectorDriver ui([&] {
    krin::editEnum("Limited", limited, krin::EnumOptions<Lamps>(std::vector{8, 1})).nl();
    return krin::editEnum("Lamps", lamps);
  });
  EXPECT_TRUE(ui.Shows("..."));
  EXPECT_TRUE(ui.Choose("Lamps", "C"));
  EXPECT_EQ(lamps, Lamps::C);
  ui.Click("Limited");
  // The number before C is its place in the list and not its value, which is 8. The chosen A is
  // left out of the open list.
  EXPECT_EQ(ui.Text(), "Limited [[Hide] A...]\n[0: C]\nLamps [>C [Show]]");
}

TEST(KrinEnums, FlagNamesStopAtTheHighestBit) {
  // There is one name for each bit: A, B, an empty one for the unused bit 2, then C. Both is no
  // single bit and gets no place. Every reaches bit 30, which makes 31 entries.
  std::vector<std::string> expected{"A", "B", "", "C"};
  expected.resize(31);
  EXPECT_EQ(krin::FlagNames(krin::EnumOptions<Lamps>()), expected);
}

TEST(KrinEditors, ACurveKeepsItsKeysInTimeOrderAsTheyAreEdited) {
  AnimationCurve curve({{0, 0, 0, 0}, {1, 1, 0, 0}});
  InspectorDriver ui([&] { return krin::edit("Channel", curve); });
  EXPECT_TRUE(ui.Shows("Channel"));
  EXPECT_TRUE(ui.Type({"Time", 0}, "2"));  // the first key moves past the second
  ASSERT_EQ(curve.KeyCount(), 2);
  EXPECT_EQ(curve.Keys()[0], (AnimationCurve::Key{1, 1, 0, 0}));
  EXPECT_EQ(curve.Keys()[1], (AnimationCurve::Key{2, 0, 0, 0}));
  // The neighbour lies one later and one lower, from (1, 1) to (2, 0), so the slope is -1.
  EXPECT_TRUE(ui.Click({"Smooth", 0}));
  EXPECT_EQ(curve.Keys()[0].outTangent, -1);
  // The new key comes one unit after the last, at 3, and repeats its value of 0.
  EXPECT_TRUE(ui.Click(icon::Add));
  EXPECT_EQ(curve.Keys().back(), (AnimationCurve::Key{3, 0, 0, 0}));
  EXPECT_TRUE(ui.Click({icon::Delete, 0}));
  EXPECT_EQ(curve.KeyCount(), 2);
  EXPECT_EQ(curve.Keys().front().time, 2);
}

}  // namespace
}  // namespace morvaine
