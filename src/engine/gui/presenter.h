#pragma once

#include <imgui.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/gui/font_set.h"
#include "engine/gui/gui.h"
#include "engine/gui/skin.h"
#include "engine/gui/toolkit_backend.h"

namespace morvaine::Gui {

/// Puts recorded items on the screen with Dear ImGui, and turns input into actions on them. It runs
/// no code of its callers, so nothing can interrupt it halfway. Private to the GUI.
class Presenter {
 public:
  Presenter();

  /// The first call of a frame starts it.
  std::vector<Action> Present(Window& window, std::vector<Item> items);

  /// Draws what was presented since the last call, if `draw`. If that is nothing, lets go of the
  /// input.
  void EndFrame(bool draw);

  std::vector<VisibleItem> VisibleItems() const;

 private:
  /// What one window shows. Its items also keep their textures alive until they are drawn.
  struct Page {
    std::vector<Item> items;
    std::vector<Rect> rects{};
    Rect view{};  ///< The scrolling part; the footer lies below it.
    Rect footer{};
    int fieldCount = 0;
    std::vector<Action> actions{};
    std::string tooltip{};
  };

  /// The field that has the keyboard. Its text is the user's until they leave it.
  struct Typing {
    ImGuiID id = 0;
    std::string text{};
    bool edited = false;
    int fieldCount = -1;  ///< Of its window; -1 right after an edit, which may change that.
  };

  void BeginFrame();
  void StopTyping();

  void PresentTitleBar(Window& window, const Skin& skin, const Rect& bar);
  void PresentGrip(Window& window, const Skin& skin, const Rect& frame);
  void PresentItems(Page& page, const Skin& skin, size_t first, size_t end, Vec2 origin,
                    const Rect& view);
  void PresentControl(Page& page, const Skin& skin, const Item& item, const Rect& rect);
  void PresentField(Page& page, const Skin& skin, const Item& item, const Rect& rect);

  /// While the user drags `rect`: where `anchor` has to go to follow the pointer.
  std::optional<Vec2> Drag(const char* name, const Rect& rect, Vec2 anchor);

  ToolkitBackend backend_;
  FontSet fonts_;
  ImDrawListSplitter layers_;
  std::vector<Page> pages_;
  Typing typing_;
  std::string wantedFocus_;
  Vec2 dragOffset_{0};
  Rect heldTrack_;
  bool inFrame_ = false;
};

}  // namespace morvaine::Gui
