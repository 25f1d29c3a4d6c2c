/*
 * Checks the text form of saved data in both directions: how values become records of a tag, a
 * length and the data, and how text is read back into numbers, transforms and objects. The encoder
 * tests build a CfgEncoder by chained calls and compare its ToString with literal text, or with
 * the same records put together step by step. Lengths count UTF-16 units, so é is one and 😀 is
 * two. Tests that provoke errors collect them with TakeErrors, and references go through
 * CfgEncoder::keeper, shared state that a CfgReferencesScope sets for a test.
 */
#include <bit>
#include <cstdio>
#include <random>

#include "engine/math/bone_weight.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "serialisation/cfg/cfg_fixtures.h"
#include "serialisation/cfg/cfg_numbers.h"
#include "serialisation/cfg/component_cfg.h"

namespace morvaine::test {
namespace {

using namespace DecodeExtensions;
using testing::ElementsAre;
using testing::SizeIs;

TEST(CfgEncoder, WritesTheStoredFormat) {
  // Add_Abstract in the table writes a Volume under the tag vol, which is registered here, so this
  // has to run before the table is built.
  RegisterModules();
  // The second index is zero and gets no record, but its weight does: i0, w0 and w1 are written
  // and i1 is not.
  const BoneWeight bones{{3, 0}, {0.75f, 0.25f}};
  // A nested length counts the whole inner text with its closing bars: pos holds x|1|1| and
  // z|3|2.5|, 6 and 8 units, hence 14. Components that round to zero are dropped, so 4e-7 vanishes
  // while 6e-7 becomes 1E-06. None leaves no record, but an object with nothing to write leaves an
  // empty one, t|0||. Matrix tags are row and then column, so a shift of 5 along x is 03.
  const struct {
    CfgEncoder cody;
    std::string_view text;
  } cases[] = {
      {CfgEncoder().Add("a", 5).Add("b", true).Add("s", "x|y"), "a|1|5|b|1|y|s|3|x|y|"},
      {CfgEncoder().Add("n", "é😀"), "n|3|é😀|"},
      {CfgEncoder().Add("o", CfgEncoder().Add("é", "😀")), "o|7|é|2|😀||"},
      {CfgEncoder().Add("t", Bag()).Add("none", CfgEncoder::None()), "t|0||"},
      {CfgEncoder().Add("f", [] { return CfgEncoder().Add("u", 7u); }), "f|6|u|1|7||"},
      {CfgEncoder().Add("pos", Vec3(1, 0, 2.5f)), "pos|14|x|1|1|z|3|2.5||"},
      {CfgEncoder().Add_Abstract("mod", Make<Volume>("s|1|2|")), "mod|13|vol|6|s|1|2|||"},
      {EncodeExtensions::Encode(Vec3(0.1234567f, -2, 0)), "x|8|0.123457|y|2|-2|"},
      {EncodeExtensions::Encode(Vec2(4e-7f, 6e-7f)), "y|5|1E-06|"},
      {EncodeExtensions::Encode(Vec2(0.125f, 0.004f), 2), "x|4|0.12|"},
      {EncodeExtensions::Encode(Color(1, 0.5f, 0.2504f)), "r|1|1|g|3|0.5|b|4|0.25|a|1|1|"},
      {EncodeExtensions::Encode(Trs({5, 0, 0}, Quat(), Vec3(1))),
       "00|1|1|03|1|5|11|1|1|22|1|1|33|1|1|"},
      {EncodeExtensions::Encode(bones), "i0|1|3|w0|4|0.75|w1|4|0.25|"},
      {EncodeExtensions::Encode(Rect{0, 0, 100, 50}), "pos|0||size|15|x|3|100|y|2|50||"},
      // The conditional forms, each on both sides of its limit.
      {CfgEncoder().Add_IfNotEpsilon("a", 4e-7f).Add_IfNotEpsilon("b", 1e-43f), "a|1|0|"},
      {CfgEncoder().Add_IfNotZero("a", 0.5f, 0.5f).Add_IfNotZero("b", 0.51f, 0.5f), "b|4|0.51|"},
      {CfgEncoder().Add_IfNotNegative("a", -1).Add_IfNotNegative("b", 0), "b|1|0|"},
      {CfgEncoder().Add_IfNotZero("a", Vec3(0)).Add_IfNotZero("b", Vec3(1e-30f, 0, 0)), "b|0||"},
      {CfgEncoder().Add_IfNotOne("a", Vec2(1)).Add_IfNotOne("b", Vec2(1, 0)), "b|6|x|1|1||"},
      {CfgEncoder().Add_IfNotBlack("a", {5e-6f, 0, 0}).Add_IfNotBlack("b", {}), "b|0||"},
  };
  // The conditional forms judge the value before it is rounded: 4e-7 passes and is written, though
  // its text is then 0, and Vec3(1e-30, 0, 0) passes as not zero and leaves an empty record. A
  // value equal to the limit is left out, as 0.5 shows.
  for (const auto& c : cases) EXPECT_EQ(c.cody.ToString(), c.text);
}

TEST(CfgEncoder, WritesAVectorAsTheRecordOfItsComponents) {
  // Beside the encoder of the components alone, which adds them one by one: components that round
  // to nothing, texts of ten bytes and more, and data of one digit's length and of two.
  const Vec4 cases[] = {
      {0, -0.0f, 4e-7f, 1e-43f},
      {5e-7f, -5e-7f, 0, 0},
      {0, 0, 1234, 0},
      {0, 0, 12345, 0},
      {1, 0, 0, 0},
      {-0.0001235f, 1e7f, -12345678, 3e38f},
      {NAN, INFINITY, -INFINITY, 1},
      {-1.5e-5f, 9999999, -0.99999994f, 123.4567f},
  };
  // Each input is also cut to its first three and first two components, so one call covers all
  // three vector types. The record added after v3 shows that the encoder can go on correctly
  // behind a vector. A failing ASSERT leaves just this lambda, so the loops below continue with
  // their next vector.
  const auto check = [](const Vec4& v) {
    const Vec3 v3(v);
    const Vec2 v2(v);
    ASSERT_EQ(CfgEncoder().Add("v", v).ToString(),
              CfgEncoder().Add("v", EncodeExtensions::Encode(v)).ToString());
    ASSERT_EQ(CfgEncoder().Add("é", v3).Add("a", 1).ToString(),
              CfgEncoder().Add("é", EncodeExtensions::Encode(v3)).Add("a", 1).ToString());
    ASSERT_EQ(CfgEncoder().Add("pos", v2).ToString(),
              CfgEncoder().Add("pos", EncodeExtensions::Encode(v2)).ToString());
  };
  for (const Vec4& v : cases) check(v);
  std::mt19937 random(1);
  // Raw bit patterns reach NaN, the infinities and subnormal numbers, and the fixed seed repeats
  // the same ones on each run.
  const auto anyFloat = [&] { return std::bit_cast<float>(static_cast<std::uint32_t>(random())); };
  for (int i = 0; i < 20'000; ++i) check({anyFloat(), anyFloat(), anyFloat(), anyFloat()});
  // Random bits spread over all exponents, so few of them land between 1 and 1000. These draws
  // fill that range with texts that have a fraction.
  std::uniform_real_distribution<float> coordinate(-1000, 1000);
  for (int i = 0; i < 20'000; ++i) {
    check({coordinate(random), coordinate(random), coordinate(random), coordinate(random)});
  }

  // The units of a nested vector count in its parent's length, and a bad tag leaves no record.
  EXPECT_EQ(CfgEncoder().Add("o", CfgEncoder().Add("é", Vec2(1, 0))).ToString(),
            "o|11|é|6|x|1|1|||");
  // The bar divides the parts of a record, so a tag that holds one could not be read back.
  EXPECT_EQ(CfgEncoder().Add("a|b", Vec3(1)).ToString(), "");
  EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST(CfgEncoder, ANestedListHasTheLengthOfItsTextWhateverItsDigits) {
  // One element, e|2|ab|, is 7 units, so these counts give inner texts of 0, 7, 21, 280, 2800 and
  // 28000 units, with lengths of one to five digits.
  for (const std::size_t count : {0, 1, 3, 40, 400, 4000}) {
    const std::vector<std::string> words(count, "ab");
    CfgEncoder byHand;
    for (std::size_t i = 0; i < count; ++i) byHand.Add("e", "ab");
    EXPECT_EQ(CfgEncoder().Add("l", words).ToString(), CfgEncoder().Add("l", byHand).ToString())
        << count;

    // The empty inner list leaves no record.
    const std::vector<std::vector<std::string>> lists = {words, {}, words};
    CfgEncoder listsByHand;
    // With a count of zero all three inner lists are empty and the outer one has no e records at
    // all; otherwise just the middle one is missing.
    if (count > 0) listsByHand.Add("e", byHand).Add("e", byHand);
    // The vector puts a finished record ahead of the list, so the list does not begin at the start
    // of the encoder's text.
    EXPECT_EQ(CfgEncoder().Add("v", Vec2(1)).Add("l", lists).ToString(),
              CfgEncoder().Add("v", Vec2(1)).Add("l", listsByHand).ToString())
        << count;
  }
}

// Records that double in length, the first one also small enough to stay in place, so that
// their lengths take every count of digits and grow into the room before the text until it is
// used up; written beside one record each after a short record, which moves its data instead.
// The long texts take blocks that shorter ones let go, and must hold only their own.
TEST(CfgEncoder, ARecordWrittenInPlaceHasTheTextOfTheEncoderItStandsFor) {
  constexpr std::string_view kElement = "é|2|ab|";  // 6 units in 7 bytes
  // The elements take 6 * count units but 7 * count bytes, so a length counted in bytes would
  // differ from the expected text.
  const auto fill = [&](CfgEncoder& cody, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) cody.Add("é", "ab");
  };
  // Fourteen rounds from 1 give texts of 6, 12, 24, 48, 96, 192 and on to 49152 units. The starts
  // 16 and 17 begin at 96 and 102 units, on either side of the step from two digits to three.
  for (const std::size_t first : {0, 1, 16, 17}) {
    // These four last through all rounds of one start, so each round adds its record behind the
    // earlier ones and compares the whole text again.
    CfgEncoder doubling, doublingByHand, afterShort, afterShortByHand;
    for (std::size_t count = first, round = 0; round < 14; count *= 2, ++round) {
      CfgEncoder byHand;
      fill(byHand, count);
      // The expected text is joined from the literal, which proves byHand right before other
      // encoders are compared with it.
      std::string plain;
      for (std::size_t i = 0; i < count; ++i) plain += kElement;
      ASSERT_EQ(byHand.ToString(), plain) << count;

      doubling.Add_Nested("l", [&](CfgEncoder& list) { fill(list, count); });
      doublingByHand.Add("l", byHand);
      ASSERT_EQ(doubling.ToString(), doublingByHand.ToString()) << count;
      // The large record m lies inside l, so the length of l depends on how many digits the length
      // of m takes.
      afterShort.Add("a", 1).Add_Nested("l", [&](CfgEncoder& list) {
        list.Add("v", Vec2(1));
        list.Add_Nested("m", [&](CfgEncoder& inner) { fill(inner, count); });
      });
      afterShortByHand.Add("a", 1).Add("l", CfgEncoder().Add("v", Vec2(1)).Add("m", byHand));
      ASSERT_EQ(afterShort.ToString(), afterShortByHand.ToString()) << count;
      // Twice zero is still zero, so one round is enough for this start.
      if (first == 0) break;
    }
  }

  // A tag that cannot be read leaves no record, and its body is not run.
  bool ran = false;
  EXPECT_EQ(CfgEncoder().Add_Nested("a|b", [&](CfgEncoder&) { ran = true; }).ToString(), "");
  EXPECT_FALSE(ran);
  EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST(CfgEncoder, WritesFloatsToSevenDigits) {
  // Plain notation covers 1e-4 and 9999999, while 1e-5 and 1e7 get an exponent of at least two
  // digits. RoundTo6Dec sends a half to the even digit, so 2.5e-6 gives 2E-06 and 3.5e-6 gives
  // 4E-06. It must also bring 3e38 through, although a million times that is beyond the range of a
  // float.
  const std::pair<float, std::string_view> cases[] = {
      {0.1f, "0.1"},
      {-0.0f, "0"},
      {1e-4f, "0.0001"},
      {1e-5f, "1E-05"},
      {1200, "1200"},
      {9999999, "9999999"},
      {1e7f, "1E+07"},
      {12345678, "1.234568E+07"},
      {0.99999994f, "0.9999999"},
      {9.9999999e-3f, "0.01"},
      {-INFINITY, "-Infinity"},
      {NAN, "NaN"},
      {CfgEncoder::RoundTo6Dec(2.5e-6f), "2E-06"},
      {CfgEncoder::RoundTo6Dec(3.5e-6f), "4E-06"},
      {CfgEncoder::RoundTo6Dec(3e38f), "3E+38"},
  };
  cfg_numbers::Buffer buffer;
  for (const auto& [value, text] : cases) EXPECT_EQ(cfg_numbers::FormatFloat(value, buffer), text);

  std::mt19937 random(1);
  for (int i = 0; i < 200'000; ++i) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    // The C library spells these values in its own way, not as NaN and -Infinity, so its text
    // cannot serve as the expected one.
    if (!std::isfinite(value)) continue;
    char expected[32];
    // One finite value differs as well: %.7G writes negative zero as -0, where the table above
    // wants 0.
    std::snprintf(expected, sizeof expected, "%.7G", value);
    ASSERT_EQ(cfg_numbers::FormatFloat(value, buffer), expected);
  }
}

TEST(CfgEncoder, LeavesOutARecordWhoseTagCouldNotBeRead) {
  // A refused record does not end the chain: each bad tag logs an error, and c is written as if
  // the two had not been there.
  EXPECT_EQ(CfgEncoder().Add("", 1).Add("a|b", 2).Add("c", 3).ToString(), "c|1|3|");
  EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST(CfgEncoder, CutsAnObjectGraphThatReachesItself) {
  const auto a = Make<Node>("n|1|a|");
  a->child = Make<Node>("n|1|b|");
  a->child->child = a;
  // The second visit to a comes while its own encoding is still under way, so b gets no c record.
  // The records n and c of the outer node are 6 and 11 units, hence 17.
  EXPECT_EQ(CfgEncoder().Add("o", a).ToString(), "o|17|n|1|a|c|6|n|1|b|||");
  EXPECT_THAT(TakeErrors(), ElementsAre("Infinite encoding loop detected"));
  // The two nodes own each other through shared pointers, so neither would be freed without this.
  a->child = nullptr;
}

TEST(CfgEncoder, AnExceptionReleasesTheLoopLockAndRestoresTheKeeper) {
  struct Throwing : Bag {
    CfgEncoder Encode() override { throw std::runtime_error("broken"); }
  } object;
  StdSimpleReferenceHolder outer, inner;
  // outer is in force when the calls below begin, and inner takes its place just for the length of
  // each call. After a throw the keeper must therefore be outer again.
  const CfgReferencesScope scope(&outer);
  EXPECT_THROW(CfgEncoder().Add("o", object, &inner), std::runtime_error);
  // A lock still held here would make the next encoding of the same object look like a loop.
  EXPECT_TRUE(object.GetLoopLock().Unlocked());
  EXPECT_EQ(CfgEncoder::keeper, &outer);
  // Text without a bar is no record, so decoding throws too, and it must put the keeper back in
  // the same way.
  EXPECT_THROW(DecodeInto("broken", &object, &inner), std::out_of_range);
  EXPECT_EQ(CfgEncoder::keeper, &outer);
}

TEST(CfgEncoder, WritesEngineObjectsAsIndexesIntoTheKeeper) {
  const auto asset = std::make_shared<Asset>();
  const Ref<SceneObject> object = SceneObject::Create("Buoy");
  // An index means something only within a keeper, so nothing is written while none is set.
  EXPECT_EQ(CfgEncoder().Add_Reference("a", asset).ToString(), "");

  StdSimpleReferenceHolder holder;
  const CfgReferencesScope scope(&holder);
  // object is written first and takes index 0, asset takes 1, and a null pointer is written as -1.
  const std::vector<std::shared_ptr<Asset>> assets{nullptr, asset};
  EXPECT_EQ(CfgEncoder().Add_Reference("o", object).Add_References("l", assets).ToString(),
            "o|1|0|l|13|e|2|-1|e|1|1||");

  std::vector<std::shared_ptr<Asset>> read;
  // Index 0 holds the scene object, which is not an asset, and 9 was never given out. Both read as
  // null but keep their places, so the list still has four entries.
  EXPECT_THAT(Decode_References("e|2|-1|e|1|1|e|1|0|e|1|9|", read),
              ElementsAre(nullptr, asset, nullptr, nullptr));
  Ref<SceneObject> found;
  EXPECT_EQ(Decode_Reference("0", found), object);
  // Once the object is destroyed its index reads as null, and the object can no longer be written.
  DestroyNow(*object);
  EXPECT_EQ(holder.GetReferenced<SceneObject>(0), nullptr);
  EXPECT_EQ(CfgEncoder().Add_Reference("o", object).ToString(), "");
}

TEST(CfgEncoder, FindsTheCfgComponentOfASceneObject) {
  struct Lamp : ComponentCfg {};
  SceneObject& object = SceneObject::Create("Lamp");
  // Nothing on the object can take the text yet, so the call reports false.
  EXPECT_FALSE(TryDecodeInto("db|1|2|", object));
  object.Add<Lamp>().Decode("old|0||");
  // The transform leads to the component on the same object. The unknown records of this decode
  // replace those of the one before, so old is gone, and db is written after new although it was
  // read first.
  EXPECT_TRUE(TryDecodeInto("db|1|2|new|0||", object.GetTransform()));
  EXPECT_EQ(CfgEncoder().TryAdd("o", object).ToString(), "o|14|new|0||db|1|2||");
}

TEST(CfgValues, BadNumberTextReadsAsZero) {
  // Spaces around the number, a plus sign and leading zeros are accepted. Text that is not an int
  // as a whole gives 0 and not its readable part: 4.2 does not become 4, and 2147483648, one past
  // INT32_MAX, is not clamped.
  const std::pair<std::string_view, int> ints[] = {{" 42 ", 42},
                                                   {"+7", 7},
                                                   {"-2147483648", INT32_MIN},
                                                   {"2147483648", 0},
                                                   {"4.2", 0},
                                                   {"+-1", 0},
                                                   {"", 0},
                                                   {"-", 0},
                                                   {"007", 7},
                                                   {"-999999999", -999999999},
                                                   {"5.", 0}};
  for (const auto& [text, value] : ints) EXPECT_EQ(ToInt(text), value) << text;
  // Digits on one side of the point are enough, so 5. is read here though it is no int. Overflow
  // gives 0 rather than infinity, as 1e99 shows, and a comma is not a decimal point.
  const std::pair<std::string_view, float> floats[] = {{"1e3", 1000},
                                                       {" -.5", -0.5f},
                                                       {"1E-05", 1e-5f},
                                                       {"1,5", 0},
                                                       {"0x10", 0},
                                                       {"inf", 0},
                                                       {"1e99", 0},
                                                       {"-12.34567", -12.34567f},
                                                       {"5.", 5},
                                                       {"1.2.3", 0},
                                                       {"-", 0},
                                                       {"0.00000012345", 1.2345e-7f},
                                                       {"123456789", 123456789},
                                                       {"00000000000000000001.5", 1.5f}};
  for (const auto& [text, value] : floats) EXPECT_EQ(ToFloat(text), value) << text;
  EXPECT_EQ(ToUInt("4294967295"), UINT32_MAX);
  EXPECT_EQ(ToUInt("-1"), 0u);
  EXPECT_FALSE(ToBool("yes"));
}

TEST(CfgValues, MissingComponentsReadAsZero) {
  // Quat takes w first, so a missing w gives 0 and not the 1 of an identity rotation.
  EXPECT_EQ(ToQuaternion("x|1|1|"), Quat(0, 1, 0, 0));
  // Alpha falls to 0 too, although a Color built from three values is written with an alpha of 1.
  EXPECT_EQ(ToColor("r|1|1|q|1|5|"), Color(1, 0, 0, 0));
  EXPECT_EQ(ToRect("size|6|y|1|2||"), (Rect{0, 0, 0, 2}));
  EXPECT_EQ(ToBoneWeight("i3|1|7|w1|1|1|i4|1|9|"), (BoneWeight{{0, 0, 0, 7}, {0, 1}}));
  Mat4 matrix(0);
  // Mat4 is indexed by column and then row, the reverse of the tags, so [3][0] is the component
  // 03.
  matrix[3][0] = 5;
  EXPECT_EQ(ToMatrix4X4("03|1|5|04|1|1|"), matrix);
  EXPECT_EQ(ToVector4("x|1|1|q|1|5|"), Vec4(1, 0, 0, 0));
  // The matrix and the Vec4 log their unknown tags, while the q of the color and the i4 of the
  // bone weight are dropped without a message.
  EXPECT_THAT(TakeLog(LogLevel::Info),
              ElementsAre("Unknown component: 04", "Unknown component: q"));
}

TEST(CfgValues, TransformsComeBackInLocalOrWorldSpace) {
  SceneObject& parent = SceneObject::Create("Parent");
  parent.GetTransform().SetLocalPosition({10, 0, 0});
  Transform& child = SceneObject::Create("Child", &parent).GetTransform();
  child.SetLocalPosition({1, 2, 3});
  // The record loc|1|y| marks the text as local, so decoding needs no flag of its own.
  const std::string local = EncodeExtensions::Encode(child, true).ToString();
  EXPECT_EQ(local, "loc|1|y|pos|18|x|1|1|y|1|2|z|1|3||size|18|x|1|1|y|1|1|z|1|1||rot|6|w|1|1||");

  Transform& root = SceneObject::Create("Root").GetTransform();
  DecodeInto(local, root);
  EXPECT_EQ(root.Position(), Vec3(1, 2, 3));
  // In world space the parent's 10 is added to the child's 1, and root, which has no parent, ends
  // up at 11.
  DecodeInto(EncodeExtensions::Encode(child, false).ToString(), root);
  EXPECT_EQ(root.Position(), Vec3(11, 2, 3));
}

TEST(CfgValues, ARectangleComesBackWhateverThePivotOfItsTargetWas) {
  RectTransform& saved = RectTransform::Of(SceneObject::Create<RectTransform>("Saved"));
  saved.SetAnchors({0, 0.25f}, {1, 0.75f});
  saved.SetPivot({0, 1});
  saved.SetAnchoredPosition({8, -4});
  saved.SetSizeDelta({40, 20});
  const std::string text = EncodeExtensions::Encode(saved, true).ToString();

  RectTransform& loaded = RectTransform::Of(SceneObject::Create<RectTransform>("Loaded"));
  // Nothing sets up the anchors, pivot or size of loaded beforehand, so they have to come out
  // right from the text alone.
  DecodeInto(text, loaded);
  EXPECT_EQ(EncodeExtensions::Encode(loaded, true).ToString(), text);
}

}  // namespace
}  // namespace morvaine::test
