#include "painter/core/stroke.h"

#include <gtest/gtest.h>

#include "serialisation/cfg/cfg_decoder.h"

namespace morvaine {
namespace {

std::string TagsOf(const CfgEncoder& cody) {
  std::string tags;
  const std::string text = cody.ToString();
  CfgDecoder decoder(text);
  for (const std::string_view tag : decoder) {
    tags.append(tag).append(" ");
    decoder.GetData();
  }
  return tags;
}

/// A stroke that has moved by `previous` and now moves by `delta`, along x.
Stroke Moving(float previous, float delta) {
  Stroke st(Vec2{0.5f, 0.5f});
  st.SetMouseDownEvent(false);
  st.previousDelta = {previous, 0};
  st.uvTo = st.uvFrom + Vec2{delta, 0};
  return st;
}

TEST(Stroke, TellsASeamFromMovement) {
  const struct {
    float previous, delta;
    bool seam;
  } cases[] = {
      {0.03f, -0.15f, true},   // back against a short step: longer than 0.1 and four times it
      {0.05f, -0.15f, false},  // not four times the previous, and within a fifth
      {0.03f, 0.15f, false},   // the same length, going on the same way
      {0.0f, 0.25f, true},     // more than a fifth of the texture, whatever the way
      {0.1f, -0.25f, true},   {0.02f, 0.05f, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Moving(c.previous, c.delta).CrossedASeam(), c.seam) << c.previous << " " << c.delta;
  }
  Stroke pressed = Moving(0.03f, 0.6f);
  pressed.SetMouseDownEvent(true);
  EXPECT_FALSE(pressed.CrossedASeam());
}

TEST(Stroke, FollowsThePointer) {
  Stroke st;
  st.OnMouseUnPressed();
  EXPECT_TRUE(st.MouseUpEvent());
  st.OnMouseUnPressed();  // no button held: no release
  EXPECT_FALSE(st.MouseUpEvent());

  st.OnMousePressed(Vec2{0.1f, 0.2f});  // a new stroke
  EXPECT_TRUE(st.MouseDownEvent() && st.firstStroke && st.mouseHeld);
  EXPECT_EQ(st.uvFrom, Vec2(0.1f, 0.2f));
  st.SetPreviousValues();
  EXPECT_EQ(st.previousDelta, Vec2(0, 0));  // the press moved nothing
  st.firstStroke = false;
  st.OnMousePressed(Vec2{0.3f, 0.2f});
  EXPECT_FALSE(st.MouseDownEvent());
  EXPECT_EQ(st.uvFrom, Vec2(0.1f, 0.2f));
  EXPECT_FLOAT_EQ(st.DeltaUv().x, 0.2f);
  st.SetPreviousValues();
  EXPECT_FLOAT_EQ(st.previousDelta.x, 0.2f);
  EXPECT_EQ(st.uvFrom, st.uvTo);

  EXPECT_EQ(Stroke::BrushWorldPositionFrom({0.5f, 0.5f}), Vec3(0, 0, 10));
  EXPECT_EQ(Stroke::BrushWorldPositionFrom({1, 0}), Vec3(128, -128, 10));
}

TEST(Stroke, RecordsWhatAPlaybackNeeds) {
  Stroke st(Vec2{0.25f, 0.5f});
  st.posFrom = {1, 2, 3};
  st.uvTo = {0.75f, 0.5f};
  st.posTo = {4, 5, 6};
  EXPECT_EQ(TagsOf(st.Encode(false)), "fU tU ");
  EXPECT_EQ(TagsOf(st.Encode(true)), "fP tP ");
  EXPECT_EQ(TagsOf(st.Encode()), "fU fP tU tP ");
  st.SetMouseUpEvent(true);
  EXPECT_EQ(TagsOf(st.Encode(false)), "tU Up ");

  // A recorded press replays as a new stroke.
  Stroke replay;
  replay.mouseHeld = false;
  replay.firstStroke = false;
  replay.Decode(st.Encode().ToString());
  EXPECT_TRUE(replay.MouseUpEvent());
  EXPECT_FALSE(replay.MouseDownEvent());
  replay.Decode(Stroke(Vec2{0.5f, 0.5f}).Encode().ToString());
  EXPECT_TRUE(replay.MouseDownEvent() && replay.firstStroke && replay.mouseHeld);
  EXPECT_FALSE(replay.Decode("zz", "1"));
}

}  // namespace
}  // namespace morvaine
