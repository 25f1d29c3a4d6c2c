/*
 * Times whole application steps over a canvas of icons and labels, once left alone and once with
 * its lines moved before each frame, both against a bare quad. `FrameOfIcons` builds the canvas
 * once and runs one step before the loop, so the first frame stays out of the figure.
 */
#include <fmt/format.h>

#include "bare_quad.h"
#include "comparison.h"
#include "engine/app/application.h"
#include "engine/graphics/graphics.h"
#include "engine/ui/builder.h"

namespace morvaine::bench {
namespace {

constexpr int kColumns = 15;
constexpr int kRows = 20;

/// 300 icons and 40 labels, mixed in the hierarchy as a window's are.
void BuildIconSheet(UiNode window) {
  window.Column(0, Align::Center);
  for (int row = 0; row < kRows; ++row) {
    const UiNode line = window.Group("Line").Size({1040, 94});
    const UiNode icons = line.Group("Icons").Top(64).Row(4);
    for (int column = 0; column < kColumns; ++column) {
      // Neighbours alternate between two pictures: eight checks and seven pearls a line.
      icons.Image("Icon", column % 2 ? "workshop/pearl" : "workshop/check");
    }
    line.Label("Name", fmt::format("Module {}", row), 28).Bottom(30).TextAt(Align::Left);
    line.Label("Price", fmt::format("{} pearls", row * 37), 28).Bottom(30).TextAt(Align::Right);
  }
}

/// `change` runs before each frame.
Measurement FrameOfIcons(std::function<void(Canvas&)> change) {
  return TimeOf([change](benchmark::State& state) {
    static Application application({.sound = false});
    static Canvas& canvas = BuildCanvas("Canvas", BuildIconSheet);
    application.Step(1.0f / 60);
    for (auto _ : state) {
      change(canvas);
      application.Step(1.0f / 60);
      graphics::Finish();
    }
  });
}

void Sway(Canvas& canvas) {
  for (RectTransform* line : canvas.GetRectTransform().ChildRects()) {
    // Mirrors the line about x = 541, so it swings between two places and never drifts: 500
    // becomes 582, then 500 again.
    line->SetAnchoredPosition({1082 - line->AnchoredPosition().x, line->AnchoredPosition().y});
  }
}

const Comparison kUiFrame = AtMost("ui_frame", 4, FrameOfIcons([](Canvas&) {}), TimeOf(BareQuad));
const Comparison kUiFrameMoving =
    AtMost("ui_frame_moving", 4, FrameOfIcons(Sway), TimeOf(BareQuad));

}  // namespace
}  // namespace morvaine::bench
