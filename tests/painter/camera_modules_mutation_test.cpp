// The camera modules' stored list and a projector's pose survive damaged text: each mutated copy is
// read or refused with a logic error, and whatever was read writes a text that reads again.

#include <gmock/gmock.h>

#include "painter/core/camera_module_base.h"
#include "painter/core/depth_projector_camera.h"
#include "support/cfg_mutation.h"
#include "support/temporary_type.h"
#include "support/test_environment.h"

namespace morvaine {
namespace {

// Carries one value of its own, so damaged text can hit a number as well as the list's structure.
class Lantern final : public CameraModuleBase {
 public:
  using CameraModuleBase::Decode;
  CfgEncoder Encode() override { return CameraModuleBase::Encode().Add("glow", glow); }
  bool Decode(std::string_view tag, std::string_view data) override {
    // Returning false hands the tag back as unread.
    if (tag != "glow") return false;
    glow = DecodeExtensions::ToInt(data);
    return true;
  }
  int glow = 0;
};

// Has no data; it is the second class that must be present after each decode, even when its entry
// was damaged away.
class Buoy final : public CameraModuleBase {};

class FromDamagedText : public testing::Test {
 protected:
  void SetUp() override {
    test::UnregisterDerived(TypeOf<CameraModuleBase>());  // the painter's own modules
    RegisterType<CameraModuleBase>();
    RegisterType<Lantern, CameraModuleBase>({.tag = "Lntrn"});
    RegisterType<Buoy, CameraModuleBase>({.tag = "Buoy"});
  }
  void TearDown() override {
    test::TakeErrors();
    CameraModuleBase::DeleteModules();
    test::UnregisterDerived(TypeOf<CameraModuleBase>());
  }
};

TEST_F(FromDamagedText, CameraModuleList) {
  CameraModuleBase::RefreshModules();
  // Each entry is a tag, the length of its data and the data: "old" with the three characters
  // "abc", "glow" with the one character "7". Mutations therefore start from a text holding both
  // an unread tag and a read one.
  CameraModuleBase::GetModule<Lantern>()->Decode("old|3|abc|glow|1|7|");
  const std::string text = CameraModuleBase::EncodeModules().ToString();
  const auto tally = test::FeedMutations(text, 3000, 5, [](std::string_view damaged) {
    CameraModuleBase::DecodeModules(damaged);
    ASSERT_TRUE(CameraModuleBase::modules());
    EXPECT_EQ(CameraModuleBase::modules()->size(), 2u) << "one of each class, whatever was read";
    const std::string written = CameraModuleBase::EncodeModules().ToString();
    // Refusing a damaged text is allowed, refusing the module list's own output is not. The
    // assertion catches that here, before it can pass for an ordinary refusal.
    ASSERT_NO_THROW(CameraModuleBase::DecodeModules(written)) << written;
  });
  // The two lower bounds show that both outcomes really occurred; without them the test could pass
  // with every copy refused.
  EXPECT_GT(tally.read, 300);
  EXPECT_GT(tally.refused, 100);
  // Deep nesting may be read or refused with a logic error; any other exception still fails the
  // test.
  try {
    CameraModuleBase::DecodeModules(test::DeeplyNestedCfg("Lntrn"));
  } catch (const std::logic_error&) {
  }
}

TEST_F(FromDamagedText, ProjectorPose) {
  ProjectorCameraConfiguration pose;
  pose.position = {1, 2, 3};
  pose.rotation = Quat(1, 0, 0, 0);
  pose.localTransform = true;
  const auto tally =
      test::FeedMutations(pose.Encode().ToString(), 3000, 9, [](std::string_view damaged) {
        // Fresh objects for each copy, so no field left from an earlier mutation can hide a bad
        // read.
        ProjectorCameraConfiguration read;
        read.Decode(damaged);
        ProjectorCameraConfiguration again;
        ASSERT_NO_THROW(again.Decode(read.Encode().ToString()));
      });
  EXPECT_GT(tally.read, 300);
  EXPECT_GT(tally.refused, 100);
}

}  // namespace
}  // namespace morvaine
