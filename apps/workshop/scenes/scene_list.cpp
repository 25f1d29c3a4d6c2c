#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/platform/screen.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "inspector_gui/krin.h"
#include "workshop/scenes/scenes.h"

namespace morvaine::workshop {
namespace {

constexpr std::string_view kListObject = "Workshop scenes";

/// A small window at the top right that lists the scenes and opens the one that is picked. It
/// stays while the scenes come and go, open at first when no scene was named.
class SceneList final : public Component, public IKRIN {
 public:
  SceneList(std::string_view shown) : shown_(shown), open_(shown.empty()) {}

  bool Inspect() override {
    if (!shown_.empty()) krin::nl(fmt::format("Showing: {}", shown_));
    if (!krin::enter("Pick a scene", open_).nl()) return false;
    for (const SceneEntry& scene : Scenes()) {
      if (krin::Click(scene.name, std::string(scene.summary))) Open(scene);
      krin::write(scene.summary);
      krin::nl();
    }
    return false;
  }

 private:
  void OnGui() override {
    if (!placed_) {
      constexpr float kWidth = 330;
      window_.Place(
          {static_cast<float>(Screen::Width()) - kWidth - 10, 10, kWidth, open_ ? 300.0f : 60.0f});
      placed_ = true;
    }
    window_.Render(*this, "Workshop");
  }

  /// The old scene goes at the end of this frame; the new one is built beside it at once.
  void Open(const SceneEntry& scene) {
    for (Transform* root : Scene::Get().Roots()) {
      if (&root->GetObject() != &GetObject()) Destroy(root->GetObject());
    }
    scene.build();
    shown_ = scene.name;
    open_ = false;
  }

  std::string_view shown_;
  bool open_;
  bool placed_ = false;
  krin::GameView::Window window_;
};

}  // namespace

void AddSceneList(std::string_view shown) {
  SceneObject::Create(std::string(kListObject)).Add<SceneList>(shown);
}

}  // namespace morvaine::workshop
