/*
 * Runs the screen blur on a canvas with a sharp border between red and blue. RequestUpdate starts
 * a chain that advances with the application's frames: the screen is grabbed, copied to a smaller
 * target and blurred pass by pass, with a callback after each update. Tests step the frames and
 * read pixels from the result, or count the callbacks.
 */
#include "animation_ui/screen_blur_controller.h"

#include "engine/app/application.h"
#include "engine/platform/screen.h"
#include "engine/scene/camera.h"
#include "engine/ui/builder.h"
#include "support/inspector_driver.h"
#include "support/pixel_fixture.h"
#include "support/test_environment.h"

namespace morvaine::test {
namespace {

using Blur = ScreenBlurController;

/// A canvas that is red above and blue below.
class ScreenBlur : public testing::Test {
 protected:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) application.Step(0.02f);
  }

  /// At a fraction of the result's width and height.
  Color ResultAt(float x, float y) {
    // Puts the previous render target back on return, so that reading a pixel does not redirect
    // later drawing.
    const graphics::StateScope scope;
    graphics::SetTarget(blur.MainTexture());
    return PixelAt(x * Blur::kTargetSize.x, y * Blur::kTargetSize.y);
  }

  // Comes first because the canvas and the blur below are built inside a running application.
  Application application{{.sound = false}};
  Canvas& canvas = BuildCanvas("Canvas", [](UiNode window) {
    window.Image("Top").Top(960).Tint(kRed);
    window.Image("Bottom").Bottom(960).Tint(kBlue);
  });
  Blur& blur = Blur::AddTo(*canvas.GetCamera());
};

TEST_F(ScreenBlur, EveryMethodBlursTheViewUprightAtAnyScreenSize) {
  for (const Vec2Int& screen : {Vec2Int(540, 960), Vec2Int(900, 400)}) {
    application.GetWindow().Resize(screen);
    for (const auto method : EnumValues<Blur::PostProcessMethod>()) {
      SCOPED_TRACE(EnumName(method));
      blur._postProcessMethod = method;
      blur.RequestUpdate(nullptr, nullptr);
      Frames(2);
      // After two frames the copy is still sharp, so just above the middle is pure red. After the
      // later passes blue has bled in there, while the far corners stay pure and show that the
      // picture is upright.
      EXPECT_THAT(ResultAt(0.5f, 0.51f), IsColor(kRed));
      Frames(11);
      EXPECT_NEAR(ResultAt(0.5f, 0.51f).b, 0.2f, 0.15f);
      EXPECT_THAT(ResultAt(0.05f, 0.9f), IsColor(kRed));
      EXPECT_THAT(ResultAt(0.95f, 0.1f), IsColor(kBlue));
      EXPECT_EQ(blur.ScreenTexture()->Size(), screen);
    }
  }
}

TEST_F(ScreenBlur, WarmingMakesTheTargetsAndLeavesTheResultOfARequest) {
  EXPECT_EQ(blur.MainTexture(), nullptr);
  blur.Warm();
  ASSERT_NE(blur.MainTexture(), nullptr);
  blur.RequestUpdate(nullptr, nullptr);
  Frames(13);
  const auto result = blur.MainTexture();
  blur.Warm();
  // A second Warm must neither replace nor clear a finished result.
  EXPECT_EQ(blur.MainTexture(), result);
  EXPECT_THAT(ResultAt(0.05f, 0.9f), IsColor(kRed));
  EXPECT_THAT(ResultAt(0.95f, 0.1f), IsColor(kBlue));
}

TEST_F(ScreenBlur, CallsBackAfterEveryPassEvenWhenThatThrows) {
  const struct {
    Blur::ProcessCommand command;
    int iterations, updates;
  } cases[] = {{Blur::ProcessCommand::Blur, 10, 14},
               {Blur::ProcessCommand::Blur, 0, 4},
               {Blur::ProcessCommand::Nothing, 10, 3}};
  for (const auto& c : cases) {
    int grabs = 0;
    blur.command = c.command;
    blur.postProcessIteration = c.iterations;
    blur.RequestUpdate([&] { ++grabs; }, [] { throw std::runtime_error("update"); });
    Frames(16);
    EXPECT_EQ(grabs, 1);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(c.updates));
    EXPECT_EQ(blur.Step(), Blur::BlurStep::Off);
  }
}

TEST_F(ScreenBlur, ARequestFromInsideACallbackTakesOver) {
  blur.postProcessIteration = 1;
  // One iteration gives 1 + 4 = 5 updates, so the new request is made once from each of them, the
  // last included. The old chain must end there and the new one run all 5. The callback being
  // replaced is the one still running.
  for (int at = 1; at <= 5; ++at) {
    int first = 0, second = 0;
    blur.RequestUpdate(nullptr, [&] {
      if (++first == at) blur.RequestUpdate(nullptr, [&] { ++second; });
    });
    Frames(10);
    EXPECT_EQ(first, at);
    EXPECT_EQ(second, 5) << at;
  }
}

TEST_F(ScreenBlur, TheInspectorRequestsAndRunsPasses) {
  InspectorDriver ui(blur);
  ui.Click("Request Screen Render");
  Frames(1);
  ui.Click("Debug");
  ui.Click("Screen->Buffer");
  EXPECT_THAT(ResultAt(0.5f, 0.9f), IsColor(kRed));
  const auto copied = blur.MainTexture();
  ui.Click("Blur");
  // A blur pass writes to another texture and swaps, so its source becomes the previous one.
  EXPECT_EQ(blur.PreviousTexture(), copied);
}

}  // namespace
}  // namespace morvaine::test
