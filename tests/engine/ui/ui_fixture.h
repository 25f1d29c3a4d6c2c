#pragma once

#include <gtest/gtest.h>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/builder.h"
#include "engine/ui/ui_system.h"
#include "support/test_environment.h"

namespace morvaine::test {

/// An empty canvas and no window. The screen is 540 by 960, so a pixel is two canvas units.
class UiTest : public testing::Test {
 protected:
  static void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      StepFrames();
      Ui::DispatchPointerEvents();
      Ui::UpdateLayout();
    }
  }

  /// To a world point, which is in canvas units from the centre.
  void MoveTo(Vec2 world) {
    Input::PostPointer(canvas.WorldToScreen({world, 0}));
    Frames();
  }
  static void SetButton(bool down) {
    Input::PostButton(MouseButton::Left, down);
    Frames();
  }
  void PressAt(Vec2 world) {
    MoveTo(world);
    SetButton(true);
  }
  void Tap(Vec2 world) {
    PressAt(world);
    SetButton(false);
  }

  Canvas& canvas = BuildCanvas("Canvas", [](UiNode) {});
  const UiNode root{canvas.GetObject()};
};

inline testing::AssertionResult IsAbout(const Rect& actual, const Rect& expected) {
  const float error =
      glm::distance(actual.Min(), expected.Min()) + glm::distance(actual.Max(), expected.Max());
  if (error < 0.05f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "it is at " << actual.x << ", " << actual.y << ", sized "
                                     << actual.width << " by " << actual.height;
}

/// Whether the node covers this rectangle of the world.
inline testing::AssertionResult Covers(UiNode node, const Rect& expected) {
  return IsAbout(node.GetRectTransform().WorldBounds(), expected);
}

}  // namespace morvaine::test
