#pragma once

// Two components that show how an inspector is written. Read their bodies.

#include "engine/scene/lighting.h"
#include "inspector_gui/game_view.h"
#include "utilities/interfaces.h"

namespace morvaine {

/// An inspector that is drawn inside another.
class GlyphdeckExample_Nested final : public Component, public IKRIN {
 public:
  bool Inspect() override;

  Ref<Light> light;
  Color sunColor{1, 0.9f, 0.6f};
  Color moonColor{0.3f, 0.4f, 0.8f};
};

/// An inspector that shows itself in a window of the running program.
class GlyphdeckEXAMPLE_DOC final : public Component, public IKRIN {
 public:
  bool Inspect() override;

  bool showInspectorInTheGameView = true;
  Ref<GlyphdeckExample_Nested> nested;

 protected:
  void OnGui() override;

 private:
  krin::GameView::Window window_;
  float windowScale_ = 1;
  float shownScale_ = 1;
  int section_ = -1;
  int clicks_ = 0;
  bool switched_ = false;
};

}  // namespace morvaine
