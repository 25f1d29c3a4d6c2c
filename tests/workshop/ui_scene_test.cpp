#include <gmock/gmock.h>

#include <sstream>

#include "driver/driver.h"
#include "driver/script.h"
#include "engine/graphics/window.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/builder.h"
#include "support/test_environment.h"
#include "workshop/scenes/scenes.h"

namespace morvaine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Play(Driver& driver, const std::string& script) {
  std::istringstream input(script);
  std::ostringstream output;
  RunScript(driver, input, output);
  return output.str();
}

TEST(UiScene, WorksByScriptAtTwoWindowSizes) {
  Driver driver({}, workshop::BuildUiScene);
  EXPECT_THAT(Play(driver, R"(
      tap Collect
      until Pearls: 1
      drag "Drag me/Fish" Attack
      until Dropped on Attack
      resize 900 600
      # The bars at the sides move every target.
      tap Attack
      until Event: attack
      scroll "Grid List" -20
      wait 1
      tap Grid List/Tile 48
      list)"),
              HasSubstr("Canvas/Header/Status \"Picked 48\""));
}

TEST(UiScene, AStepThatNoPersonCouldTakeFailsAndListsWhatIsInView) {
  Driver driver({.draw = false}, workshop::BuildUiScene);
  const struct {
    const char *script, *complaint;
  } cases[] = {{"wait 0.1\ntap Nothing", "Line 2: \"Nothing\" is not in view"},
               {"tap Tile 48", "not in view"},
               {"until Never", "in vain"}};
  for (const auto& c : cases) {
    EXPECT_THAT(
        [&] { Play(driver, c.script); },
        ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(c.complaint), HasSubstr("Retained UI"))));
  }

  UiNode(*Scene::Get().Find("Canvas")).Image("Lid").IgnoreLayout();
  EXPECT_THAT([&] { driver.Tap("Collect"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("is covered")));
}

TEST(Workshop, EverySceneRunsAndDrawsWithoutAnError) {
  Driver driver({}, [] {});
  for (const workshop::SceneEntry& scene : workshop::Scenes()) {
    SCOPED_TRACE(scene.name);
    scene.build();
    driver.Step(3);
    EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
    Scene::Get().Clear();
  }
}

TEST(Workshop, TheSceneListOpensAnySceneAndStays) {
  Driver driver({}, [] { workshop::AddSceneList({}); });
  EXPECT_THAT(Play(driver, "tap mesh\nwait 0.5\ntap \"Pick a scene\"\ntap assets\nwait 0.5\nlist"),
              AllOf(HasSubstr("Canvas/Tabs/skeletons"), HasSubstr("gui/Pick a scene"),
                    testing::Not(HasSubstr("Cube"))));
  EXPECT_EQ(Scene::Get().Find("Cube"), nullptr) << "the mesh scene is gone";
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

// The list that opens first shows every scene, the painter's last among them, without a scroll;
// so does the list opened again over a scene.
TEST(Workshop, TheOpenSceneListShowsEverySceneAtOnce) {
  for (const Vec2Int& size : {Vec2Int(1280, 720), Vec2Int(1920, 1080)}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    Driver driver({.size = size}, [] { workshop::AddSceneList({}); });
    for (int pass = 0; pass < 2; ++pass) {
      for (const workshop::SceneEntry& scene : workshop::Scenes())
        EXPECT_TRUE(driver.Sees(scene.name)) << scene.name << ", pass " << pass;
      if (pass == 0) Play(driver, "tap mesh\nwait 0.5\ntap \"Pick a scene\"\nwait 0.2");
    }
    Scene::Get().Clear();
  }
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

// The closed list keeps to the bottom right corner when the window is resized; it stayed where
// it was and stood over the middle of the painter's scene.
TEST(Workshop, TheClosedSceneListFollowsTheCornerOfAResizedWindow) {
  Driver driver({.size = {1280, 720}}, [] { workshop::AddSceneList("painter"); });
  for (const Vec2Int& size : {Vec2Int(1920, 1080), Vec2Int(1280, 720)}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    driver.Resize(size);
    driver.Step(2);
    const Vec2 title = driver.Locate("Pick a scene");  // y up
    EXPECT_GT(title.x, static_cast<float>(size.x) - 200);
    EXPECT_LT(title.y, 110);
  }
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

// A wide scene picked in an upright window, or an upright one in a wide window, has the window
// take its shape: the painter's scene used to show a corner of itself under its window.
TEST(Workshop, ASceneFromTheListHasAWindowOfItsShape) {
  Driver* driver = nullptr;
  Driver upright({.size = {540, 960}}, [&] {
    workshop::AddSceneList({}, [&](Vec2Int size) { driver->GetWindow().Resize(size); });
  });
  driver = &upright;
  Play(upright, "tap painter\nwait 0.5");
  EXPECT_EQ(Screen::Size(), workshop::DefaultSize(workshop::Shape::Landscape));
  Play(upright, "tap \"Pick a scene\"\ntap labels\nwait 0.5");
  EXPECT_EQ(Screen::Size(), workshop::DefaultSize(workshop::Shape::Landscape)) << "it stays";
  Play(upright, "tap \"Pick a scene\"\ntap ui\nwait 0.5\ntap Collect\nuntil Pearls: 1");
  EXPECT_EQ(Screen::Size(), workshop::DefaultSize(workshop::Shape::Portrait));
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace morvaine
