/*
 * Plays small animations on a two-bone skeleton parsed from JSON and checks where the hand ends
 * up, which events fire and which sprites are shown. Time moves only through Advance, so poses
 * follow exactly from the steps taken. The last test damages the same JSON in one place at a time
 * and expects Parse to throw a message that names both the skeleton and the fault.
 */
#include "engine/skeleton/skeleton.h"

#include <gmock/gmock.h>

#include "engine/graphics/sprite.h"
#include "support/test_environment.h"

namespace morvaine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The hand is 10 along x from the arm, which turns from 0 to 180 degrees in "raise". Position keys
// are a time, then x and y, and add to the bone's resting place: "reach" puts the hand at 10 + 10
// = 20. The "*" entry colours the slots by one track, fading them out between seconds 1 and 2.
constexpr char kArm[] = R"({
  "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "position": [10, 0]}],
  "slots": [{"name": "palm", "bone": "hand", "sprite": "mobs/snipjaw/fin"}],
  "skins": {"toothy": {"palm": "mobs/snipjaw/jaw"}},
  "animations": {
    "raise": {"duration": 2, "bones": {"arm": {"rotation": [[0, 0], [2, 180, "linear"]]}},
              "slots": {"*": {"color": [[1, "#FFFFFF"], [2, "#FFFFFF00"]]}},
              "events": [[0, "begin"], [1, "attack"]]},
    "reach": {"duration": 1, "bones": {"hand": {"position": [[0, 10, 0]]}}}}})";

class Arm : public testing::Test {
 protected:
  Arm() {
    skeleton.onEvent.Add([this](const std::string& name) { events.push_back(name); });
  }

  // The fourth column of the bone's matrix is its translation.
  bool HandAt(Vec2 point) const {
    return glm::distance(Vec2(skeleton.BoneMatrix("hand")[3]), point) < 1e-3f;
  }

  std::vector<const Sprite*> Shown() const {
    std::vector<const Sprite*> sprites;
    skeleton.ForEachPart([&](const Skeleton::Part& part) { sprites.push_back(&part.sprite); });
    return sprites;
  }

  Skeleton skeleton{SkeletonData::Parse("arm", kArm)};
  std::vector<std::string> events;
};

TEST_F(Arm, PlayedOnceItCompletesAndHoldsItsLastPose) {
  const auto playback = skeleton.Play("raise", false);
  skeleton.timeScale = 2;
  skeleton.Advance(0.5f);
  // Half a second at double speed is second 1 of 2, a quarter turn.
  EXPECT_TRUE(HandAt({0, 10}));
  EXPECT_FALSE(playback->completed);
  skeleton.Advance(5);
  skeleton.Advance(5);
  EXPECT_TRUE(HandAt({-10, 0}));
  EXPECT_TRUE(playback->completed && !playback->ended);
  // Both steps of 5 run far past the end, yet neither event is repeated.
  EXPECT_THAT(events, ElementsAre("begin", "attack"));
  // The fade has reached alpha 0, and a part that is fully transparent is not visited.
  EXPECT_TRUE(Shown().empty());
}

TEST_F(Arm, ALoopFiresItsEventsInEveryRound) {
  skeleton.Play("raise", true);
  for (int i = 0; i < 5; ++i) skeleton.Advance(0.75f);
  // Five steps make 3.75 seconds, so with a length of 2 the events fall at 0, 1, 2 and 3; the next
  // would be at 4.
  EXPECT_THAT(events, ElementsAre("begin", "attack", "begin", "attack"));
}

TEST_F(Arm, AReplacedPlaybackEndsUncompletedAndMixesIntoTheNext) {
  const auto first = skeleton.Play("reach", false);
  skeleton.Advance(0.5f);
  skeleton.PlayEmpty(1);
  EXPECT_TRUE(first->ended && !first->completed);
  skeleton.Advance(0.5f);
  // Halfway through the mix of one second the hand is between 20 and its resting 10. When the mix
  // is over it is at 10, which flipX mirrors to -10 without another Advance.
  EXPECT_TRUE(HandAt({15, 0}));
  skeleton.Advance(0.5f);
  skeleton.flipX = true;
  EXPECT_TRUE(HandAt({-10, 0}));
}

TEST_F(Arm, SkinsSwapSpritesAndUnknownNamesChangeNothing) {
  const auto playback = skeleton.Play("reach", true);
  skeleton.SetSkin("toothy");
  EXPECT_THAT([&] { skeleton.Play("wave", false); },
              ThrowsMessage<std::invalid_argument>(AllOf(HasSubstr("arm"), HasSubstr("wave"))));
  EXPECT_THROW(skeleton.SetSkin("bald"), std::invalid_argument);
  // The failed Play must leave the running playback alone, and the failed SetSkin must leave
  // "toothy" on.
  EXPECT_FALSE(playback->ended);
  EXPECT_THAT(Shown(), ElementsAre(Sprite::Load("mobs/snipjaw/jaw").get()));
}

TEST(SkeletonData, ABrokenFileIsAnErrorThatSaysWhatIsWrong) {
  const struct {
    // A parent has to be listed before its child, so a bone that names itself as parent counts as
    // unknown.
    std::string from, to, complaint;
  } cases[] = {{R"("parent": "arm")", R"("parent": "hand")", "unknown bone \"hand\""},
               {"snipjaw/fin", "nothing", "unknown sprite"},
               {"[2, 180", "[-1, 180", "out of order"},
               {"linear", "bouncy", "unknown ease"},
               {"\"duration\": 1", "\"duration\": 0", "animation \"reach\""},
               {"[[0, 10, 0]]", "[[0, 10]]", "animation \"reach\""},
               {"\"skins\"", "\"rig\": \"none\", \"skins\"", "skeletons/none.json is missing"},
               {"}}}}}", "", "parse error"}};
  for (const auto& c : cases) {
    std::string json = kArm;
    // Replaces the last occurrence. Each `from` must occur in kArm, as replace throws on the
    // position that a failed search returns.
    json.replace(json.rfind(c.from), c.from.size(), c.to);
    EXPECT_THAT(
        [&] { SkeletonData::Parse("limb", json); },
        ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("limb"), HasSubstr(c.complaint))));
  }
  EXPECT_FALSE(SkeletonData::Load("none"));
  // Load logs its failure where Parse throws, and this one line is the whole list, so the cases
  // above logged nothing.
  EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("skeletons/none.json")));
}

}  // namespace
}  // namespace morvaine
