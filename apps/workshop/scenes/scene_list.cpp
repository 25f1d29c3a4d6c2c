#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/platform/screen.h"
#include "engine/platform/system.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "inspector_gui/krin.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/tintwright_painter.h"
#include "workshop/scenes/scenes.h"

namespace morvaine::workshop {
namespace {

constexpr std::string_view kListObject = "Workshop scenes";

/// Whether closing the scene shown would lose work: a texture painted or changed since it was
/// saved or loaded, or an object whose mesh the editor changed.
bool HoldsUnsavedWork() {
  for (const TintwrightPainter* painter : Scene::Get().FindAll<TintwrightPainter>(true)) {
    if (painter->meshEdited) return true;
  }
  const PainterDataAndConfig* data = PainterCamera::Data();
  return data && std::ranges::any_of(data->imgMetas, [](const auto& record) {
           return record && record->unsavedChanges;
         });
}

/// The records outlive the scene that they painted, until the next one prunes them.
void ForgetUnsavedWork() {
  if (PainterDataAndConfig* data = PainterCamera::Data()) {
    for (const auto& record : data->imgMetas) {
      if (record) record->unsavedChanges = false;
    }
  }
}

/// A small window that lists the scenes and opens the one that is picked. It
/// stays while the scenes come and go, open at first when no scene was named.
class SceneList final : public Component, public IKRIN {
 public:
  SceneList(std::string_view shown, std::function<void(Vec2Int)> resize)
      : shown_(shown), open_(shown.empty()), resize_(std::move(resize)) {
    // Closing the window asks too, here in the list.
    System::SetCloseGuard([this] {
      if (!HoldsUnsavedWork()) return true;
      open_ = quitting_ = true;
      leaving_ = nullptr;
      return false;
    });
  }
  ~SceneList() override { System::SetCloseGuard({}); }
  SceneList(const SceneList&) = delete;
  SceneList& operator=(const SceneList&) = delete;

  bool Inspect() override {
    if (!krin::enter("Pick a scene", open_).nl()) {
      leaving_ = nullptr;
      quitting_ = false;
      return false;
    }
    if (leaving_ || quitting_) {
      // Asked before the scene goes: its painting and mesh edits go with it.
      krin::writeWarning(quitting_ ? std::string("Quitting loses the painting and")
                                   : fmt::format("Leaving {} loses its painting and", shown_));
      krin::nl();
      krin::writeWarning("mesh edits that are not saved.");
      krin::nl();
      if (quitting_) {
        if (krin::Click("Quit")) System::RequestQuit();
      } else if (krin::Click(fmt::format("Leave for {}", leaving_->name))) {
        Open(*leaving_);
      }
      if (krin::Click("Stay")) {
        leaving_ = nullptr;
        quitting_ = false;
      }
      krin::nl();
      return false;
    }
    for (const SceneEntry& scene : Scenes()) {
      if (krin::Click(scene.name, std::string(scene.summary))) Ask(scene);
      krin::write(scene.summary);
      krin::nl();
    }
    return false;
  }

 private:
  void OnGui() override {
    // In the bottom right corner. Closed, a title and one line against the corner, over as little
    // of the scene as can be; open, wide enough for a line a scene and tall enough for the whole
    // list, as far as the screen allows; and there again when the window takes another size.
    if (placedOpen_ != open_ || placedIn_ != Screen::Size()) {
      const auto screen = static_cast<float>(Screen::Height());
      const float width = open_ ? 470.0f : 190.0f;
      const float listHeight = 130 + 28 * static_cast<float>(Scenes().size());
      const float height = open_ ? std::min(listHeight, screen - 20) : 66.0f;
      const float margin = open_ ? 10.0f : 2.0f;
      window_.Place({static_cast<float>(Screen::Width()) - width - margin, screen - height - margin,
                     width, height});
      placedOpen_ = open_;
      placedIn_ = Screen::Size();
    }
    window_.Render(*this,
                   shown_.empty() ? std::string("Workshop") : fmt::format("Workshop: {}", shown_));
  }

  /// Opens the scene, or first asks whether to leave the work of the one shown.
  void Ask(const SceneEntry& scene) {
    if (HoldsUnsavedWork()) {
      leaving_ = &scene;
    } else {
      Open(scene);
    }
  }

  /// The old scene goes at once, before the new one is built: a tool of the old scene that the new
  /// one finds would be built on, and go with the old at the end of the frame.
  void Open(const SceneEntry& scene) {
    std::vector<SceneObject*> old;
    for (Transform* root : Scene::Get().Roots()) {
      if (&root->GetObject() != &GetObject()) old.push_back(&root->GetObject());
    }
    for (SceneObject* object : old) DestroyNow(*object);
    ForgetUnsavedWork();
    leaving_ = nullptr;
    // The painter's scene, say, in an upright window would show a corner of itself.
    const Vec2Int wanted = DefaultSize(scene.shape);
    if (resize_ && (wanted.x > wanted.y) != (Screen::Width() > Screen::Height())) resize_(wanted);
    scene.build();
    shown_ = scene.name;
    open_ = false;
  }

  std::string_view shown_;
  bool open_;
  /// The scene picked while the one shown holds unsaved work, until the person answers.
  const SceneEntry* leaving_ = nullptr;
  /// The window was closed while the scene holds unsaved work, until the person answers.
  bool quitting_ = false;
  std::function<void(Vec2Int)> resize_;
  std::optional<bool> placedOpen_;
  Vec2Int placedIn_{0, 0};
  krin::GameView::Window window_;
};

}  // namespace

void AddSceneList(std::string_view shown, std::function<void(Vec2Int)> resize) {
  SceneObject::Create(std::string(kListObject)).Add<SceneList>(shown, std::move(resize));
}

}  // namespace morvaine::workshop
