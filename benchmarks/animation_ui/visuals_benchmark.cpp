/*
 * Registers four comparisons of drawing cost: a blur pass against a plain blit, and the grab of
 * the screen and two rounded panel styles against a bare quad. `BlurWork` and `Panel` build their
 * scene once and step the application by one frame before the timed loop. Each iteration ends with
 * `graphics::Finish`, so the time covers the drawing itself and not only the calls that ask for
 * it.
 */
#include "animation_ui/rounded_panel.h"
#include "animation_ui/screen_blur_controller.h"
#include "bare_quad.h"
#include "comparison.h"
#include "engine/app/application.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/camera.h"
#include "engine/ui/builder.h"

namespace morvaine::bench {
namespace {

/// Times `work`, with all its drawing, on a blur controller that has grabbed a screen.
Measurement BlurWork(std::function<void(ScreenBlurController&)> work) {
  return TimeOf([work](benchmark::State& state) {
    static Application application({.sound = false});
    static auto& blur =
        ScreenBlurController::AddTo(*BuildCanvas("Canvas", [](UiNode) {}).GetCamera());
    blur.RequestUpdate(nullptr, nullptr);
    application.Step(1.0f / 60);
    for (auto _ : state) {
      work(blur);
      graphics::Finish();
    }
  });
}

void BlurPass(ScreenBlurController& blur) { blur.BlitRt(blur.postProcessShader); }

void PlainBlit(ScreenBlurController& blur) { graphics::Blit(blur.ScreenTexture().get(), nullptr); }

/// The read-back and the copy pass, which a request spreads over two frames.
void Grab(ScreenBlurController& blur) {
  blur.RequestUpdate(nullptr, nullptr);
  Camera::Main()->Render();
  blur.BlitRt(blur.ScreenTexture(), blur.copyShader);
}

/// Draws a canvas with one nearly screen-sized panel.
Measurement Panel(RoundedPanel::Style style) {
  return TimeOf([style](benchmark::State& state) {
    static Application application({.sound = false});
    // Static, since the benchmark library calls this function several times in one process. The
    // first call fixes the style, and Box and Outline stay apart only because each measurement
    // runs in a process of its own.
    static Canvas& canvas = BuildCanvas("Canvas", [style](UiNode window) {
      window.Child<RoundedPanel>("Panel", 28.0f, style).Fill(36);
    });
    application.Step(1.0f / 60);
    const Camera& camera = *canvas.GetCamera();
    graphics::SetViewProjection(camera.ProjectionMatrix() * camera.ViewMatrix());
    for (auto _ : state) {
      canvas.Draw(camera);
      graphics::Finish();
    }
  });
}

const Comparison kBlurPass = AtMost("blur_pass", 4, BlurWork(BlurPass), BlurWork(PlainBlit));
const Comparison kBlurGrab = AtMost("blur_grab", 4, BlurWork(Grab), TimeOf(BareQuad));
const Comparison kRoundedBox =
    AtMost("rounded_box", 1.5, Panel(RoundedPanel::Style::Box), TimeOf(BareQuad));
// With these targets an outline may take half the time of a bare quad, a box one and a half times
// as long.
const Comparison kRoundedOutline =
    AtMost("rounded_outline", 0.5, Panel(RoundedPanel::Style::Outline), TimeOf(BareQuad));

}  // namespace
}  // namespace morvaine::bench
