/*
 * Feeds the engine's input to Dear ImGui and turns the toolkit's draw lists into engine triangles.
 * Each `BeginFrame` has to be matched by an `EndFrame`, with the widgets built in between. The
 * toolkit counts y from the top of the screen while the engine's pointer and scissor count it from
 * the bottom, so both are flipped on the way through.
 */
#include "engine/gui/toolkit_backend.h"

#include <algorithm>
#include <bit>
#include <span>
#include <string>
#include <utility>

#include "engine/core/time.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/texture.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/system.h"

namespace morvaine::Gui {
namespace {

// The toolkit's key is paired with the engine's. The constructor and `BeginFrame` both walk this
// table, so a key added here is mapped and polled at once; its engine code serves as an index into
// `KeysDown` and must stay within that array.
constexpr std::pair<ImGuiKey, Key> kKeys[] = {
    {ImGuiKey_Tab, Key::Tab},
    {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_UpArrow, Key::Up},
    {ImGuiKey_DownArrow, Key::Down},
    {ImGuiKey_PageUp, Key::PageUp},
    {ImGuiKey_PageDown, Key::PageDown},
    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},
    {ImGuiKey_Insert, Key::Insert},
    {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Space, Key::Space},
    {ImGuiKey_Enter, Key::Enter},
    {ImGuiKey_Escape, Key::Escape},
    {ImGuiKey_KeyPadEnter, Key::KeypadEnter},
    {ImGuiKey_A, Key::A},
    {ImGuiKey_C, Key::C},
    {ImGuiKey_V, Key::V},
    {ImGuiKey_X, Key::X},
    {ImGuiKey_Y, Key::Y},
    {ImGuiKey_Z, Key::Z},
};

const char* ReadClipboard(void*) {
  // Static because the toolkit reads the returned pointer after this function ends; the next call
  // overwrites the text.
  static std::string text;
  text = System::Clipboard();
  return text.c_str();
}

}  // namespace

ToolkitBackend::ToolkitBackend() : context_(ImGui::CreateContext()) {
  ImGuiIO& io = ImGui::GetIO();
  // Keeps the toolkit from saving window settings to a file.
  io.IniFilename = nullptr;
  // Promises that `Draw` honours `VtxOffset`, which lets one list hold more vertices than a 16-bit
  // index can reach.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  io.GetClipboardTextFn = ReadClipboard;
  io.SetClipboardTextFn = [](void*, const char* text) { System::SetClipboard(text); };
  for (const auto& [ours, engines] : kKeys) io.KeyMap[ours] = static_cast<int>(engines);
}

ToolkitBackend::~ToolkitBackend() { ImGui::DestroyContext(context_); }

void ToolkitBackend::BeginFrame() {
  ImGuiIO& io = ImGui::GetIO();
  const Vec2 screen = Screen::Size();
  io.DisplaySize = {screen.x, screen.y};
  // The toolkit expects time to advance between frames, so a delta of zero is raised to a tenth of
  // a millisecond.
  io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);

  // On a screen 1080 high, a pointer at y 1000 becomes 80.
  io.MousePos = {Input::PointerPosition().x, screen.y - Input::PointerPosition().y};
  io.MouseDown[0] = Input::IsHeld(MouseButton::Left);
  io.MouseWheel = Input::Wheel().y;
  for (const auto& [ours, engines] : kKeys) io.KeysDown[io.KeyMap[ours]] = Input::IsHeld(engines);
  io.KeyCtrl = Input::IsHeld(Key::LeftControl) || Input::IsHeld(Key::RightControl);
  io.KeyShift = Input::IsHeld(Key::LeftShift) || Input::IsHeld(Key::RightShift);
  io.KeyAlt = Input::IsHeld(Key::LeftAlt) || Input::IsHeld(Key::RightAlt);
  io.AddInputCharactersUTF8(Input::TypedText().c_str());
  // Comes last, because the toolkit evaluates the input gathered above at this point.
  ImGui::NewFrame();
}

void ToolkitBackend::EndFrame(bool draw) {
  // Runs even when nothing is drawn, since the toolkit's frame has to be closed before the next
  // one starts.
  ImGui::Render();
  if (!draw || !graphics::HasContext()) return;

  const ImDrawData& frame = *ImGui::GetDrawData();
  const graphics::StateScope state;
  graphics::SetTarget(nullptr);
  // The rectangle starts at the bottom with a negative height, so that y grows downward as in the
  // toolkit's vertices.
  graphics::SetViewProjection(
      graphics::Orthographic({0, frame.DisplaySize.y, frame.DisplaySize.x, -frame.DisplaySize.y}));
  // Lists and commands are drawn in the order given, as later ones cover earlier ones.
  for (const ImDrawList* list : std::span(frame.CmdLists, frame.CmdListsCount)) {
    for (const ImDrawCmd& command : list->CmdBuffer) Draw(*list, command);
  }
}

void ToolkitBackend::Draw(const ImDrawList& list, const ImDrawCmd& command) {
  const ImVec4& clip = command.ClipRect;
  // The test for no elements also protects `minmax` below, which must not get an empty range.
  if (command.ElemCount == 0 || clip.z <= clip.x || clip.w <= clip.y) return;

  // The commands of a list share its vertices; send only the range that this one uses.
  const std::span indices(list.IdxBuffer.Data + command.IdxOffset, command.ElemCount);
  const auto [first, last] = std::ranges::minmax(indices);
  triangles_.Clear();
  // Indices are shifted to start at 0: a quad using vertices 40 to 43 sends four vertices,
  // numbered 0 to 3.
  for (const ImDrawIdx index : indices) triangles_.indices.push_back(index - first);
  for (const ImDrawVert& vertex :
       std::span(list.VtxBuffer.Data + command.VtxOffset + first, last - first + 1)) {
    triangles_.vertices.push_back({.position = {vertex.pos.x, vertex.pos.y, 0},
                                   .color = std::bit_cast<Color32>(vertex.col),
                                   .uv = {Vec4(vertex.uv.x, vertex.uv.y, 0, 0)}});
  }
  // On a screen 600 high, a clip from y 100 to 150 becomes a scissor from 450 to 500.
  const float top = ImGui::GetIO().DisplaySize.y;
  graphics::DrawTriangles(
      triangles_, {.texture = static_cast<Texture*>(command.TextureId),
                   .scissor = Rect::FromMinMax({clip.x, top - clip.w}, {clip.z, top - clip.y})});
}

}  // namespace morvaine::Gui
