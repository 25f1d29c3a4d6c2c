/*
 * Checks how F fills placeholders and how objects are turned into the text shown for them. F never
 * throws: a bad template or a failing argument yields a marked fallback text. The number and types
 * of the arguments decide which form of F runs, and the forms differ in number formatting and in
 * what the fallback contains.
 */
#include "utilities/format.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "utilities/color_mask.h"
#include "utilities/my_int_vec2.h"

namespace morvaine {
namespace {

using BwUtils::F;

// Both texts start out empty, so a test can fill them one by one and watch the preferred source
// change.
struct Diver : IGotName, IGotDisplayName {
  std::string NameForKRIN() const override { return name; }
  void SetNameForKRIN(std::string text) override { name = std::move(text); }
  std::string NameForDisplayKRIN() const override { return title; }

  std::string name;
  std::string title;
};

// Throws while its name is being read, to show that F absorbs errors from its arguments too.
struct Nameless : IGotDisplayName {
  std::string NameForDisplayKRIN() const override { throw std::runtime_error("no name"); }
};

struct Lamp : Component {};

TEST(Format, FillsPlaceholders) {
  EXPECT_EQ(F("{1} {0} {1}", "a", std::string("b")), "b a b");
  // Surplus arguments are ignored.
  EXPECT_EQ(F("Level {0}", "3", "4"), "Level 3");
  EXPECT_EQ(F("{{0}} {{{0}}}", "x"), "{0} {x}");
  // Width counts characters: "é" takes two bytes in UTF-8 but still gets two spaces. A negative
  // width aligns to the left.
  EXPECT_EQ(F("[{0,3}][{0,-3}]", "é"), "[  é][é  ]");
  EXPECT_EQ(F("{0}", static_cast<const char*>(nullptr)), "");
  EXPECT_EQ(F("{0} {1} {2}", 0.1f, 1e20, true), "0.1 1E+20 True");
  EXPECT_EQ(F("{0}", TypeOf<Diver>()), "Diver");
}

TEST(Format, OnlyTheArrayFormFormatsNumbers) {
  // Ties round away from zero, so 0.125 gives 0.13. D3 pads the digits without counting the sign,
  // and text ignores a number format.
  EXPECT_EQ(F("{0:0.00} {1:D3} {2:X2} {3:0.00}", 0.125, -7, 10, "text"), "0.13 -007 0A text");
  // A lone number takes another form of F, which skips the format after the colon.
  EXPECT_EQ(F("{0:0.00}", 0.125), "0.125");
  // A value that rounds to zero loses its minus sign.
  EXPECT_EQ(BwUtils::FormatNumber(-0.001, "0.00"), "0.00");
  EXPECT_EQ(BwUtils::FormatNumber(2.5, "0.0#"), "2.5");
}

TEST(Format, FallsBackWithoutThrowing) {
  // The huge numbers must be refused as well, before they overflow or ask for billions of spaces.
  for (const std::string bad : {"{", "}", "{0", "{}", "{x}", "{-1}", "{1}", "{0{}", "{0,}",
                                "{0,2000000000}", "{99999999999999999999}"}) {
    EXPECT_EQ(F(bad, "a"), "!Bad format: " + bad + " a");
  }
  // Two strings are appended to the fallback, but a mixed pair or three arguments leave just the
  // template.
  EXPECT_EQ(F("{2}", "a", "b"), "!Bad format: {2} a b");
  EXPECT_EQ(F("{2}", "a", 1), "!Bad format: {2}");
  EXPECT_EQ(F("{3}", "a", "b", "c"), "!Bad format: {3}");
  EXPECT_EQ(F("{0}", static_cast<const TypeInfo*>(nullptr)), "!Bad format: {0} null type");
  EXPECT_EQ(F("{0}", Nameless()), "!Bad format: {0}");
}

TEST(Format, MegabytesRoundTowardZero) {
  // One byte short of 1,048,576 is still 0 Mb. The second size exceeds 32 bits and is exactly 3072
  // times that unit.
  EXPECT_EQ(BwUtils::ToMegabytes(1'048'575), "0 Mb");
  EXPECT_EQ(BwUtils::ToMegabytes(3'221'225'472), "3072 Mb");
}

TEST(DisplayName, PrefersDisplayNameThenNameThenOwnText) {
  auto diver = std::make_shared<Diver>();
  EXPECT_EQ(GetNameForInspector(diver), "Diver");
  diver->name = "Ada\nsecond line";
  // Only the first line of a name is shown.
  EXPECT_EQ(GetNameForInspector(diver), "Ada");
  diver->title = "Captain";
  EXPECT_EQ(F("{0}", *diver), "Captain");

  // With no object to ask, the declared type supplies the name.
  EXPECT_EQ(GetNameForInspector(std::shared_ptr<Diver>()), "NULL Diver");
  EXPECT_EQ(GetNameForInspector(MyIntVec2(3, -2)), "x:3 y:-2");
  EXPECT_EQ(GetNameForInspector(ColorChanel::G), "G");
}

TEST(DisplayName, TellsTheStatesOfAnEngineObjectApart) {
  SceneObject& mast = SceneObject::Create("Mast");
  const Ref<Lamp> lamp = mast.Add<Lamp>();
  EXPECT_EQ(GetNameForInspector(mast), "Mast");
  // The reference is declared as Component, yet the text names the actual type.
  EXPECT_EQ(GetNameForInspector(Ref<Component>(lamp)), "Lamp on Mast");

  DestroyNow(mast);
  // A destroyed object can still be told from a null reference, and its type is still known.
  EXPECT_EQ(GetNameForInspector(lamp), "Destroyed UObj Lamp");
  EXPECT_EQ(GetNameForInspector(Ref<Lamp>()), "NULL Lamp");
  EXPECT_EQ(GetNameForInspector_Uobj(Ref<Lamp>()), "NULL UObj Lamp");
}

}  // namespace
}  // namespace morvaine
