#pragma once

// The GL context as the rest of this folder sees it. Private to the renderer.

#include <GLES3/gl3.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/graphics.h"

namespace morvaine::graphics {

/// The attribute locations of assets/shaders/include/prelude.glsl.
enum Attribute : GLuint { kPosition, kColor, kUv0, kNormal = kUv0 + 4, kTangent };

struct Context {
  /// Stands in for the window's framebuffer when there is no display.
  std::shared_ptr<RenderTexture> offscreen;
  std::shared_ptr<RenderTexture> target;
  std::optional<Rect> viewport;  ///< None is the whole target.
  Mat4 viewProjection{1};
  bool invertCulling = false;
  bool floatTargets = false;
  bool floatFiltering = false;
  bool floatBlending = false;
  int maxTextureSize = 0;
  /// What `SetReplacementShader` gave.
  const Shader* replacementShader = nullptr;
  std::string replacementTag;
  /// What `SetHiddenPixels` gave, and the target that they are of.
  std::vector<Rect> hiddenPixels;
  std::shared_ptr<RenderTexture> hiddenIn;
  Statistics statistics;
  /// The pixels of the screen whose depth `Clear` left for the first draw into it that tests
  /// depth; none is the whole screen.
  std::vector<std::optional<Rect>> waitingDepthClears;
  /// What `SetBackdrop` left to lay.
  struct Backdrop {
    std::shared_ptr<RenderTexture> picture;
    Rect pixels;
    std::shared_ptr<RenderTexture> target;
  };
  std::optional<Backdrop> waitingBackdrop;
};

Context& GetContext();

/// The window calls these just after it has made its GL context and just before it deletes it.
void OpenContext();
void CloseContext();
/// Tells one context from the next; 0 while there is none.
int ContextNumber();

/// The framebuffer of the current target. Making it may change the texture bindings.
GLuint TargetFramebuffer();
/// Makes the depth clears that wait, when the current target is the screen and its framebuffer is
/// bound. It changes the scissor and the depth mask.
void ClearWaitingDepth();
/// Lays the backdrop that waits when the current target is its target: what comes next would
/// read or change its pixels.
void DrawWaitingBackdropOfTarget();
/// The backdrop that waits over exactly `pixels` of the current target, which its taker now lays;
/// none leaves any other waiting.
std::optional<Context::Backdrop> TakeWaitingBackdrop(const Rect& pixels);
/// Sets GL's scissor test; none turns it off.
void ApplyScissor(const std::optional<Rect>& pixels);
void ApplyViewport();

/// The parts of `area` that no rectangle of `hidden` covers, in bands from the bottom up.
std::vector<Rect> Uncovered(const Rect& area, std::span<const Rect> hidden);

/// Throws unless the indices come in threes and are all below `vertexCount`.
void CheckTriangles(std::span<const std::uint32_t> indices, std::size_t vertexCount);
/// A place in the bound buffer, in the form that GL takes it.
inline const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

/// How a draw would be drawn now, for a cache of its picture.
struct DrawState {
  bool cacheable = false;  ///< Whether `state` decides all that it draws, and a layer can keep it.
  bool opaque = false;     ///< It overwrites what lies below.
  bool culls = false;
};
/// Adds to `state` everything besides the vertices that decides what the draw gives: the shader,
/// the blend, each uniform's value, each texture's version, the target and the viewport.
DrawState AppendDrawState(const DrawOptions& options, std::vector<std::byte>& state);

/// Writes the files that `CaptureScreen` asked for.
void ServeCaptures();

}  // namespace morvaine::graphics
