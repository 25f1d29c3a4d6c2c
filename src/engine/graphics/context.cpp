/*
 * Keeps the renderer's target, viewport, matrix and culling in one static `Context`; the setters
 * only record them, and clears and draws turn them into GL calls. `OpenContext` numbers a new GL
 * context and reads its abilities, and while the number is 0 the functions here that draw or clear
 * return early. Two kinds of work may wait in the `Context`: depth clears of the screen, and a
 * single backdrop picture. `StateScope` lets such late work change the recorded state and put it
 * back.
 */
#include "engine/graphics/context.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <string_view>

#include "engine/core/object.h"
#include "engine/graphics/material.h"
#include "engine/graphics/render_texture.h"
#include "engine/platform/screen.h"

namespace morvaine::graphics {
namespace {

// Plain integers, because handles in other statics read them while the program exits.
int currentContext = 0;
// Only grows, so a number is not given twice: opening, closing and opening again gives 1, 0, 2.
int contextsMade = 0;

bool HasExtension(std::string_view name) {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    if (name == reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i))) return true;
  }
  return false;
}

Rect WholeTarget() { return Rect::FromMinMax({}, TargetSize()); }

/// Rounds the edges, not the size, so that rectangles which meet leave no gap.
void CallWithPixels(void (*function)(GLint, GLint, GLsizei, GLsizei), const Rect& rect) {
  // With x 0.4 and width 1.2 the edges round to 0 and 2, and a neighbour that starts at 1.6 starts
  // at 2. Rounding the width to 1 would leave pixel 1 bare.
  const auto edge = [](float value) { return Clamp(RoundToInt(value), -32768, 32768); };
  const int x = edge(rect.x);
  const int y = edge(rect.y);
  // GL rejects a negative size, so a rectangle turned inside out becomes empty.
  function(x, y, std::max(edge(rect.Max().x) - x, 0), std::max(edge(rect.Max().y) - y, 0));
}

}  // namespace

Context& GetContext() {
  static Context context;
  return context;
}

void OpenContext() {
  // Numbered first, so `HasContext` holds from here on.
  currentContext = ++contextsMade;
  GetContext().floatTargets = HasExtension("GL_EXT_color_buffer_float");
  GetContext().floatFiltering = HasExtension("GL_OES_texture_float_linear");
  GetContext().floatBlending = HasExtension("GL_EXT_float_blend");
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &GetContext().maxTextureSize);
  glDisable(GL_DITHER);
  glDepthFunc(GL_LEQUAL);
  // What a shader reads from a channel that the geometry lacks.
  glVertexAttrib4f(kColor, 1, 1, 1, 1);
  // Covers the four sets of texture coordinates, the normal and the tangent, locations 2 to 7.
  for (GLuint attribute = kUv0; attribute <= kTangent; ++attribute) {
    glVertexAttrib4f(attribute, 0, 0, 0, 0);
  }
}

void CloseContext() {
  // Lets go of the render textures held here while the number still names the context.
  GetContext() = {};
  currentContext = 0;
}

int ContextNumber() { return currentContext; }
bool HasContext() { return currentContext != 0; }

int MaxTextureSize() { return GetContext().maxTextureSize; }

GLuint TargetFramebuffer() {
  const Context& context = GetContext();
  RenderTexture* target = context.target ? context.target.get() : context.offscreen.get();
  return target ? target->Framebuffer() : 0;
}

void ApplyScissor(const std::optional<Rect>& pixels) {
  // None lets every pixel through, whereas an empty rectangle lets none through.
  if (!pixels) return glDisable(GL_SCISSOR_TEST);
  glEnable(GL_SCISSOR_TEST);
  CallWithPixels(glScissor, *pixels);
}

void ApplyViewport() { CallWithPixels(glViewport, GetContext().viewport.value_or(WholeTarget())); }

const std::shared_ptr<RenderTexture>& Target() { return GetContext().target; }

void SetTarget(std::shared_ptr<RenderTexture> target) {
  GetContext().target = std::move(target);
  // The old viewport was in pixels of the old target, so a caller sets the target first and the
  // viewport after it.
  GetContext().viewport.reset();
}

Vec2Int TargetSize() { return Target() ? Target()->Size() : Screen::Size(); }

void SetViewport(const Rect& pixels) {
  // The whole target is stored as none, so that it follows the target when its size changes.
  GetContext().viewport = pixels == WholeTarget() ? std::nullopt : std::optional(pixels);
}

const Mat4& ViewProjection() { return GetContext().viewProjection; }
void SetViewProjection(const Mat4& matrix) { GetContext().viewProjection = matrix; }
void SetInvertCulling(bool invert) { GetContext().invertCulling = invert; }

Vec2 TargetPixelOf(const Vec3& world) {
  const Vec4 clip = GetContext().viewProjection * Vec4(world, 1);
  const Rect viewport = GetContext().viewport.value_or(WholeTarget());
  // Brings -1..1 to 0..1 and then into the viewport: 0.5 across a viewport from 100 to 300 gives
  // 0.75, which is pixel 250.
  return viewport.Min() + (Vec2(clip) / clip.w * 0.5f + 0.5f) * viewport.Size();
}

Mat4 Orthographic(const Rect& area) {
  return glm::orthoLH_NO(area.x, area.Max().x, area.y, area.Max().y, -1000.0f, 1000.0f);
}

StateScope::StateScope()
    : target_(GetContext().target),
      viewport_(GetContext().viewport),
      viewProjection_(GetContext().viewProjection),
      invertCulling_(GetContext().invertCulling) {}

StateScope::~StateScope() {
  Context& context = GetContext();
  // Assigned directly, since `SetTarget` would reset the viewport.
  context.target = std::move(target_);
  context.viewport = viewport_;
  context.viewProjection = viewProjection_;
  context.invertCulling = invertCulling_;
}

void Clear(std::optional<Color> color, bool depth) {
  if (!HasContext()) return;
  // A backdrop laid after this clear would cover what it cleared.
  DrawWaitingBackdropOfTarget();
  Context& context = GetContext();
  // Only a draw that tests depth reads the screen's depth, and most frames have none: the clear
  // waits for the first such draw into the screen. A render texture is cleared at once, since its
  // depth may be sampled or it may be gone by then.
  if (depth && !context.target) {
    const std::optional<Rect>& pixels = context.viewport;
    // A clear that waits already, and that this one covers, has nothing left to do.
    std::erase_if(context.waitingDepthClears, [&](const std::optional<Rect>& waiting) {
      // A whole-screen clear drops all that wait; a partial one drops those inside it, but never a
      // waiting whole-screen clear.
      return !pixels || (waiting && pixels->Intersection(*waiting) == *waiting);
    });
    context.waitingDepthClears.push_back(pixels);
    depth = false;
  }
  if (!color && !depth) return;
  glBindFramebuffer(GL_FRAMEBUFFER, TargetFramebuffer());
  // `glClear` ignores the viewport but obeys the scissor and the write masks, which an earlier
  // draw may have left narrower.
  ApplyScissor(context.viewport);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  if (color) glClearColor(color->r, color->g, color->b, color->a);
  glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

void ClearWaitingDepth() {
  Context& context = GetContext();
  // While a render texture is the target, the screen's clears go on waiting.
  if (context.target) return;
  for (const std::optional<Rect>& pixels : context.waitingDepthClears) {
    ApplyScissor(pixels);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  context.waitingDepthClears.clear();
}

void SetBackdrop(std::shared_ptr<RenderTexture> picture, const Rect& pixels) {
  if (!HasContext()) return;
  // Only one backdrop can wait, so the earlier one is laid now, beneath whatever follows.
  DrawWaitingBackdrop();
  GetContext().waitingBackdrop = {std::move(picture), pixels, GetContext().target};
}

void DrawWaitingBackdrop() {
  if (!HasContext()) return;
  Context& context = GetContext();
  // Emptied before drawing, because `DrawQuad` comes back here through `BeginDraw` and would
  // otherwise lay the same backdrop without end.
  std::optional<Context::Backdrop> backdrop = std::exchange(context.waitingBackdrop, std::nullopt);
  if (!backdrop || !IsAlive(backdrop->picture)) return;
  static const std::shared_ptr<Material> copy = Material::Create("Copy");
  // This can run in the middle of another draw's setup, which still needs its own target, viewport
  // and matrix.
  const StateScope scope;
  context.target = backdrop->target;
  // Needs the target set above, whose size it compares with. With the matrix over the same
  // rectangle, one unit is one pixel and the quad fills the viewport.
  SetViewport(backdrop->pixels);
  SetViewProjection(Orthographic(backdrop->pixels));
  SetInvertCulling(false);
  DrawQuad(backdrop->pixels,
           {.material = copy.get(), .texture = backdrop->picture.get(), .opaque = true});
}

void DrawWaitingBackdropOfTarget() {
  const Context& context = GetContext();
  if (context.waitingBackdrop && context.waitingBackdrop->target == context.target) {
    DrawWaitingBackdrop();
  }
}

std::optional<Context::Backdrop> TakeWaitingBackdrop(const Rect& pixels) {
  Context& context = GetContext();
  // Only an exact match is handed over. A backdrop whose picture is gone stays, and
  // `DrawWaitingBackdrop` drops it.
  if (!context.waitingBackdrop || context.waitingBackdrop->target != context.target ||
      context.waitingBackdrop->pixels != pixels || !IsAlive(context.waitingBackdrop->picture)) {
    return std::nullopt;
  }
  return std::exchange(context.waitingBackdrop, std::nullopt);
}

void Finish() {
  if (!HasContext()) return;
  // Lays the backdrop whatever its target; depth clears that wait are not made here.
  DrawWaitingBackdrop();
  glFinish();
}

const Statistics& Stats() { return GetContext().statistics; }

}  // namespace morvaine::graphics
