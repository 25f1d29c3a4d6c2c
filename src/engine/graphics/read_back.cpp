/*
 * Copies pixels of the current target or of the screen into memory. `ReadPixels` gives bytes and
 * `ReadColors` floats; when the target's format is not its own, one calls the other and converts,
 * and `Read` makes the GL call. `CaptureScreen` merely queues a request, and the screen is read
 * when `ServeCaptures` runs.
 */
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/graphics/context.h"
#include "engine/graphics/render_texture.h"
#include "engine/platform/files.h"

namespace morvaine::graphics {
namespace {

struct Capture {
  std::filesystem::path file;
  int scale;
};

std::vector<Capture>& PendingCaptures() {
  static std::vector<Capture> captures;
  return captures;
}

RenderTextureFormat TargetFormat() {
  return Target() ? Target()->Format() : RenderTextureFormat::Rgba8;
}

Vec2Int SizeOf(const Rect& pixels) {
  return {Clamp(RoundToInt(pixels.width), 0, Bitmap::kMaxSide),
          Clamp(RoundToInt(pixels.height), 0, Bitmap::kMaxSide)};
}

/// GL reads a target only in its own type, which `Pixel` and `type` must be.
template <class Pixel>
std::vector<Pixel> Read(const Rect& pixels, GLenum type) {
  if (TargetFormat() == RenderTextureFormat::Depth) {
    throw std::logic_error("A depth texture cannot be read back; blit it into a colour one first");
  }
  // Bounds the origin as `SizeOf` bounds the size, so that their sum is at most twice `kMaxSide`.
  const auto edge = [](float v) {
    return Clamp(RoundToInt(v), -Bitmap::kMaxSide, Bitmap::kMaxSide);
  };
  const Vec2Int origin(edge(pixels.x), edge(pixels.y));
  const Vec2Int size = SizeOf(pixels);
  // Pixels of the rectangle that lie outside the target keep this initial value.
  std::vector<Pixel> result(static_cast<std::size_t>(size.x) * size.y);

  const Vec2Int first = glm::max(origin, 0);
  // The part of the rectangle that the target covers. For 10 columns from x = -3 on a target 100
  // wide, `first` is 0, `inside` is 7 and `skipped` is 3, so columns 3 to 9 of the result are
  // filled.
  const Vec2Int inside = glm::min(origin + size, TargetSize()) - first;
  if (!HasContext() || inside.x <= 0 || inside.y <= 0) return result;
  DrawWaitingBackdropOfTarget();
  const Vec2Int skipped = first - origin;
  glBindFramebuffer(GL_FRAMEBUFFER, TargetFramebuffer());
  // Makes GL step by whole rows of the result, which are longer than the rows read when the
  // rectangle is cut off at a side.
  glPixelStorei(GL_PACK_ROW_LENGTH, size.x);
  glReadPixels(first.x, first.y, inside.x, inside.y, GL_RGBA, type,
               &result[static_cast<std::size_t>(skipped.y) * size.x + skipped.x]);
  return result;
}

Bitmap Enlarged(const Bitmap& image, int scale) {
  Bitmap large = Bitmap::Blank(image.width * scale, image.height * scale);
  for (int y = 0; y < large.height; ++y) {
    // The division repeats the nearest pixel: at scale 2, columns 0 and 1 both come from column 0.
    for (int x = 0; x < large.width; ++x) large.At(x, y) = image.At(x / scale, y / scale);
  }
  return large;
}

}  // namespace

Bitmap ReadPixels(const Rect& pixels) {
  // The pixels start out empty because the float branch appends them.
  Bitmap image{SizeOf(pixels).x, SizeOf(pixels).y, {}};
  if (TargetFormat() == RenderTextureFormat::RgbaFloat) {
    std::ranges::transform(ReadColors(pixels), std::back_inserter(image.pixels), ToColor32);
  } else {
    image.pixels = Read<Color32>(pixels, GL_UNSIGNED_BYTE);
  }
  return image;
}

std::vector<Color> ReadColors(const Rect& pixels) {
  if (TargetFormat() == RenderTextureFormat::RgbaFloat) return Read<Color>(pixels, GL_FLOAT);
  std::vector<Color> colors;
  std::ranges::transform(ReadPixels(pixels).pixels, std::back_inserter(colors), FromColor32);
  return colors;
}

Bitmap ReadScreen() {
  const StateScope scope;
  SetTarget(nullptr);
  Bitmap image = ReadPixels(Rect::FromMinMax({}, TargetSize()));
  // The screen's alpha is whatever drawing left there; the picture is to be opaque.
  for (Color32& pixel : image.pixels) pixel.a = 255;
  return image;
}

void CaptureScreen(std::filesystem::path file, int scale) {
  // A scale of zero or less becomes 1, which leaves the picture at its own size.
  PendingCaptures().push_back({std::move(file), Clamp(scale, 1, Bitmap::kMaxSide)});
}

void ServeCaptures() {
  // The list is emptied before any capture is served, so a request made meanwhile waits for the
  // next call and a failed one is not tried again.
  for (const Capture& capture : std::exchange(PendingCaptures(), {})) {
    Log::Guard([&] { Files::Write(capture.file, Enlarged(ReadScreen(), capture.scale).ToPng()); });
  }
}

}  // namespace morvaine::graphics
