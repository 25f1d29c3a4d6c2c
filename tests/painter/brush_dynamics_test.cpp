/*
 * Checks that brush dynamics are stored and read back under their class tags, and that the jitter
 * dynamic turns a ray by its strength without moving its origin or changing its unit length.
 */
#include "painter/painting/brush_dynamics.h"

#include "painter/painting/brush.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "serialisation/cfg/object_readers.h"

namespace morvaine {
namespace {

TEST(BrushDynamic, StoresUnderItsClassTag) {
  EXPECT_EQ(BrushDynamic::None().Encode().ToString(), "t|2|-1|");
  EXPECT_EQ(BrushDynamic::Jitter().ClassTag(), "gitter");
  EXPECT_EQ(BrushDynamic::SpeedToSize().ClassTag(), "sts");

  BrushDynamic::Jitter jitter;
  // Decode answers whether it took the tag, and a tag that belongs to another level is refused.
  EXPECT_FALSE(jitter.Decode("t", "3"));
  EXPECT_TRUE(jitter.Decode("j", "0.2"));
  EXPECT_FLOAT_EQ(jitter.jitterStrength, 0.2f);
  EXPECT_FALSE(BrushDynamic::None().Decode("j", "0.2"));

  std::shared_ptr<BrushDynamic::Base> read;
  const std::string text = CfgEncoder().Add_Abstract("dyn", jitter).ToString();
  CfgDecoder outer(text);
  // The decoder has to step onto the "dyn" tag before its data can be read; the class tag inside
  // then picks the class.
  outer.GetNextTag();
  DecodeExtensions::Decode(outer.GetData(), read, BrushDynamic::Base::all());
  ASSERT_NE(dynamic_cast<BrushDynamic::Jitter*>(read.get()), nullptr);
  EXPECT_FLOAT_EQ(static_cast<BrushDynamic::Jitter&>(*read).jitterStrength, 0.2f);
}

TEST(BrushDynamic, JitterBlendsTowardARandomDirection) {
  Random::Seed(5);
  BrushDynamic::Jitter jitter;
  Brush brush;
  const Vec3 forward{0, 0, 1};
  const auto turned = [&](float strength) {
    jitter.jitterStrength = strength;
    // A fresh ray for each call, so turns do not add up.
    Ray ray{{1, 2, 3}, forward};
    jitter.OnPrepareRay(nullptr, brush, ray);
    EXPECT_EQ(ray.origin, Vec3(1, 2, 3));
    EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
    return ray.direction;
  };
  EXPECT_EQ(turned(0), forward);
  float smallest = 1;
  // The dot product of unit vectors is the cosine of the turn: 0.8 is about 37 degrees.
  for (int i = 0; i < 20; ++i) smallest = std::min(smallest, glm::dot(turned(0.05f), forward));
  EXPECT_GT(smallest, 0.8f);
  // Above 1 acts as 1: a random direction, which over a few tries leaves the forward half.
  float lowest = 1;
  for (int i = 0; i < 40; ++i) lowest = std::min(lowest, glm::dot(turned(7), forward));
  EXPECT_LT(lowest, 0);
}

}  // namespace
}  // namespace morvaine
