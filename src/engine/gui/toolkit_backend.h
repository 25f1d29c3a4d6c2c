#pragma once

#include <imgui.h>

#include "engine/graphics/triangle_list.h"

namespace morvaine::Gui {

/// Owns the Dear ImGui context, and connects it to the engine's input, clipboard and renderer. A
/// texture id is a `Texture*`. Private to the presenter.
class ToolkitBackend {
 public:
  ToolkitBackend();
  ToolkitBackend(const ToolkitBackend&) = delete;
  ToolkitBackend& operator=(const ToolkitBackend&) = delete;
  ~ToolkitBackend();

  void BeginFrame();

  /// Ends the toolkit's frame, and draws it on the screen if `draw`.
  void EndFrame(bool draw);

 private:
  void Draw(const ImDrawList& list, const ImDrawCmd& command);

  ImGuiContext* context_;
  TriangleList triangles_;
};

}  // namespace morvaine::Gui
