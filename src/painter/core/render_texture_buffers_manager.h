#pragma once

// The render textures that GPU painting works in: the two big painting buffers (the brush paints
// into the front one; double-buffered brushes read the back one, its copy), the alpha buffer that
// collects a stroke's coverage, square and non-square buffers for stepwise downscaling, two depth
// targets, a render texture with a depth buffer, a tiny CPU texture and one reusable blit material.
// Each is made on first use and lives until `Disable` or an inspector button destroys it.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/graphics/render_texture.h"
#include "engine/math/color.h"
#include "utilities/chill_logger.h"

namespace morvaine {

class Material;
class PainterDataAndConfig;
class Shader;
class Texture;
class Texture2D;
class TextureMeta;

namespace RenderTextureBuffersManager {

inline constexpr int tinyTextureSize = 8;
inline constexpr int squareBuffersCount = 13;
/// Sides that the painting buffers may have; anything else read from a file is brought in here.
inline constexpr int minRenderBuffersSize = 64;
inline constexpr int maxRenderBuffersSize = 4096;

inline std::shared_ptr<Texture2D> tex;
/// Side of the two big buffers and of the alpha buffer. Stored in the camera's Cfg as "rts".
inline std::int32_t renderBuffersSize = 2048;
/// Element 0 is the front buffer, element 1 the back buffer.
inline std::array<std::shared_ptr<RenderTexture>, 2> bigRtPair;
inline bool bigRtPairCreated = false;
inline std::shared_ptr<RenderTexture> alphaBufferTexture;
/// Counts the refreshes of the back buffer.
inline std::int32_t bigRtVersion = 0;
/// The back buffer holds what the front buffer holds.
inline bool secondBufferUpdated = false;
/// Slot n holds the buffer of side 2^n.
inline std::array<std::shared_ptr<RenderTexture>, squareBuffersCount> _squareBuffers;
inline std::vector<std::shared_ptr<RenderTexture>> nonSquareBuffers;
inline std::int32_t sizeOfDepthBuffers = 512;
inline std::shared_ptr<RenderTexture> depthTarget;
inline std::shared_ptr<RenderTexture> _depthTargetForUsers;
inline std::shared_ptr<RenderTexture> renderTextureWithDepth;
inline std::shared_ptr<Material> tmpMaterial;
inline int inspectedElement = -1;
BwEngine::ChillLogger& logger();

/// The nearest allowed side of the painting buffers: a power of two within 64..4096. What does
/// not parse, or is out of range, falls back to the default 2048.
std::int32_t SanitizedBuffersSize(std::int32_t requested);

PainterDataAndConfig* Data();

/// The pair, made when missing or when its front buffer is gone.
const std::array<std::shared_ptr<RenderTexture>, 2>& GetOrCreatePaintingBuffers();
/// Null when there is no pair or no such element.
std::shared_ptr<RenderTexture> GetPaintingBufferIfExist(int index);
bool GotPaintingBuffers();
void InitBrushBuffers();
/// Float when the device renders into it, else 8 bits a channel.
RenderTextureFormat GetTextureFormat();
void DiscardPaintingBuffersContents();
void ClearAlphaBuffer();

/// Fills the target with the colour through the brush renderer. Needs the painter camera.
std::shared_ptr<RenderTexture> Blit(const Color& color, std::shared_ptr<RenderTexture> target);
/// Copies the front buffer into the back buffer.
void UpdateBufferTwo();
/// `UpdateBufferTwo` when the back buffer is stale. Without a pair there is no back buffer to be
/// stale: painting into a texture's own render texture needs none, and the pair made on its next
/// use is marked stale then.
void RefreshStaleBufferTwo();
void DestroyPaintingBuffers();
/// Lets the owner of the buffers copy its painting back, then makes them anew.
void RefreshPaintingBuffers();

/// Sides from 1 to 4096, powers of two; anything else is logged and takes slot 12, remade
/// whenever its side differs from the one asked for.
std::shared_ptr<RenderTexture> GetSquareBuffer(int width);
inline std::shared_ptr<RenderTexture> SquareBuffer(int width) { return GetSquareBuffer(width); }
std::shared_ptr<RenderTexture> GetNonSquareBuffer(int width, int height);
void DestroyScalingBuffers();

/// The texture reduced to width x height through the scaling buffers; null without a texture.
std::shared_ptr<RenderTexture> Downscale_ToBuffer(const std::shared_ptr<Texture>& texture,
                                                  int width, int height,
                                                  const std::shared_ptr<Material>& material,
                                                  const std::shared_ptr<Shader>& shader,
                                                  bool allowApprox);
std::shared_ptr<RenderTexture> GetDownscaledBigRt(int width, int height, bool allowApprox);
/// Only square power-of-two textures; else a throttled message and null.
std::shared_ptr<RenderTexture> GetDownscaleOf(const std::shared_ptr<Texture>& texture,
                                              int targetSize, bool allowApprox);

/// Copies through the painter camera's brush renderer; returns the target.
std::shared_ptr<RenderTexture> Render(const std::shared_ptr<Texture>& source,
                                      std::shared_ptr<RenderTexture> target,
                                      const std::shared_ptr<Material>& material);
std::shared_ptr<RenderTexture> Render(const std::shared_ptr<Texture>& source,
                                      std::shared_ptr<RenderTexture> target,
                                      const std::shared_ptr<Shader>& shader);

std::shared_ptr<RenderTexture> GetDepthRenderTexture(int side);
std::shared_ptr<RenderTexture> GetReusableDepthTarget();
void UpdateDepthTarget();
void DestroyDepthBuffers();
std::shared_ptr<RenderTexture> GetRenderTextureWithDepth();
void DestroyBuffersWithDepth();
std::shared_ptr<Texture2D> GetMinSizeTexture();

const std::shared_ptr<Material>& ReusableMaterial();
const std::shared_ptr<Material>& TempMaterial(const std::shared_ptr<Shader>& shader);

/// Null unless the texture exists and the record is given.
std::shared_ptr<RenderTexture> Blit(const std::shared_ptr<Texture>& texture, TextureMeta* record);
std::shared_ptr<RenderTexture> Blit(const std::shared_ptr<Texture>& source,
                                    std::shared_ptr<RenderTexture> target);
std::shared_ptr<RenderTexture> Blit(const std::shared_ptr<Texture>& source,
                                    std::shared_ptr<RenderTexture> target,
                                    const std::shared_ptr<Shader>& shader);
/// Without a source the material alone fills the target.
std::shared_ptr<RenderTexture> Blit(const std::shared_ptr<Texture>& source,
                                    std::shared_ptr<RenderTexture> target,
                                    const std::shared_ptr<Material>& material);
void AfterBlit(const RenderTexture* target);

/// The full-screen blit of `source` into `destination` (null is the screen) through the material's
/// pass, with "_MainTex" set to the source. Needs neither a painter camera nor a configuration; the
/// destination stays the current target.
void BlitGL(const std::shared_ptr<Texture>& source, std::shared_ptr<RenderTexture> destination,
            const std::shared_ptr<Material>& material);

/// Destroys every buffer. The painter camera calls it when it closes.
void Disable();

bool Inspect();
bool InspectDepthTarget();

}  // namespace RenderTextureBuffersManager
}  // namespace morvaine
