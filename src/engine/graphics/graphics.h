#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/triangle_list.h"
#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/math/vector.h"

namespace morvaine {

class Material;
class Mesh;
class PropertyBlock;
class RenderTexture;
class Shader;
class KeywordSet;
class Texture;

/// Immediate drawing, on the main thread. Pixel rectangles start at the target's bottom-left
/// corner. While there is no window, draws do nothing and read-backs give transparent black.
namespace graphics {

bool HasContext();
/// The longest side of a texture that the GL context takes; 0 while there is none.
int MaxTextureSize();

/// Where draws go; null is the screen. Setting it resets the viewport to the whole target.
const std::shared_ptr<RenderTexture>& Target();
void SetTarget(std::shared_ptr<RenderTexture> target);
Vec2Int TargetSize();
void SetViewport(const Rect& pixels);

/// From world space to clip space. A camera sets it while its renderers draw.
const Mat4& ViewProjection();
void SetViewProjection(const Mat4& matrix);
/// Where a point of the world lands in pixels of the current target, through the view-projection
/// and the viewport.
Vec2 TargetPixelOf(const Vec3& world);
/// Maps `area` onto the viewport, for z from -1000 to 1000. A negative height gives y down.
Mat4 Orthographic(const Rect& area);
/// Makes anticlockwise triangles the front faces.
void SetInvertCulling(bool invert);

/// Puts back the target, viewport, view-projection and culling when it goes out of scope.
class StateScope {
 public:
  StateScope();
  StateScope(const StateScope&) = delete;
  StateScope& operator=(const StateScope&) = delete;
  ~StateScope();

 private:
  std::shared_ptr<RenderTexture> target_;
  std::optional<Rect> viewport_;
  Mat4 viewProjection_;
  bool invertCulling_;
};

/// Fills the viewport's colour, if one is given, and resets its depth. The screen's depth is reset
/// when the next draw into the screen that tests depth comes, so that a frame that has none spares
/// it.
void Clear(std::optional<Color> color, bool depth = true);

struct DrawOptions {
  /// Null is `Material::DefaultSprite()`.
  const Material* material = nullptr;
  /// Stands in for "_MainTex".
  Texture* texture = nullptr;
  const PropertyBlock* properties = nullptr;
  /// From the vertices' space to world space.
  Mat4 model{1};
  /// In pixels of the target.
  std::optional<Rect> scissor = std::nullopt;
  /// A promise that every fragment has alpha 1, so alpha blending can be skipped.
  bool opaque = false;
};

/// One draw call each. An index that names no vertex throws.
void DrawTriangles(std::span<const Vertex2D> vertices, std::span<const std::uint32_t> indices,
                   const DrawOptions& options = {});
void DrawTriangles(const TriangleList& list, const DrawOptions& options = {});
/// A line, one pixel wide, between each two vertices.
void DrawLines(std::span<const Vertex2D> vertices, const DrawOptions& options = {});
/// A white quad over `area`, with texture coordinates from 0 to 1.
void DrawQuad(const Rect& area, const DrawOptions& options = {});
void DrawMesh(Mesh& mesh, int submesh, const DrawOptions& options);

/// Covers `destination` (null is the screen) with `source`, which the material sees as "_MainTex".
/// Without a material it is a plain copy; without a source the material keeps its own texture.
/// The current target stays as it was. Throws when source and destination are the same.
void Blit(Texture* source, RenderTexture* destination, const Material* material = nullptr);

/// Copies what the current target shows into the whole of `destination`, stretched to fit, without
/// the round trip of a read-back. A depth target, or a float one into a plain texture, throws.
void CopyTarget(RenderTexture& destination);

/// Compiles the variant that the material would draw with now, so that no later frame stalls on
/// it. Drivers specialise for the blending too, hence `opaque`.
void Warm(const Material& material, bool opaque = false);
/// The same for a shader's variant of each set of keywords, with the global keywords as they stand
/// now: what a tool asks for before it starts switching keywords. Returns how many of them draw.
int WarmVariants(const std::shared_ptr<Shader>& shader, std::span<const KeywordSet> keywordSets);

/// While set, draws use `shader` in place of their material's, with the material's values and
/// keywords. With a `tag` key, only materials whose shader has that tag are drawn, and when the
/// replacement itself has the tag, only those whose value is the same. A camera sets it around its
/// renderers; null ends it.
void SetReplacementShader(const Shader* shader, std::string tag = {});

/// Until it is called again, draws into the current target leave `pixels` out of each upright quad
/// of theirs, since what is drawn later covers them with opaque colour; every other pixel is drawn
/// as it would have been. None ends it.
void SetHiddenPixels(std::span<const Rect> pixels);
/// Those of the current target; none when they are of another.
std::span<const Rect> HiddenPixels();

/// Lays `picture` opaque over `pixels` of the current target, stretched and smooth, just before the
/// next draw, clear, copy or read of that target, or `DrawWaitingBackdrop`. A draw cache whose kept
/// picture covers the same pixels lays itself and the backdrop in one pass instead: a full-screen
/// pass is what costs a software driver most. Another backdrop first lays the one that waits.
void SetBackdrop(std::shared_ptr<RenderTexture> picture, const Rect& pixels);
/// Lays the backdrop that waits, if one does, into its target.
void DrawWaitingBackdrop();

/// Of `rects`, the few largest, each holding a fair share of `area`: those worth drawing around.
std::vector<Rect> LargestRects(std::span<const Rect> rects, const Rect& area);

/// Pixels of the current target. What lies outside it reads as transparent black.
Bitmap ReadPixels(const Rect& pixels);
/// The same with the full range and precision of a float target.
std::vector<Color> ReadColors(const Rect& pixels);
/// What has been drawn on the screen so far, opaque. In a real window it is lost at `Present`.
Bitmap ReadScreen();
/// Saves the screen as a PNG, enlarged `scale` times, once this frame is drawn. Logs a failure.
void CaptureScreen(std::filesystem::path file, int scale = 1);
/// Waits until everything drawn so far has been rasterised. For measuring.
void Finish();

struct Statistics {
  int drawCalls = 0;
  int triangles = 0;
};
/// Counted since `Window::BeginFrame`.
const Statistics& Stats();

}  // namespace graphics
}  // namespace morvaine
