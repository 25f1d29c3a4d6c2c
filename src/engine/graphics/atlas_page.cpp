/*
 * Loads atlas pages in two steps: a pool thread decodes the PNG and notes which squares are fully
 * transparent, then `Upload` hands the pixels to OpenGL. `Upload` starts the decoding itself if
 * nobody preloaded the page, and waits for it. The scale is shared by the pages, so changing it
 * goes through the list of them and restarts those in use.
 */
#include "engine/graphics/atlas_page.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/graphics/atlas_index.h"
#include "engine/graphics/context.h"
#include "engine/platform/files.h"

namespace morvaine {
namespace {

bool halfScale = false;

std::vector<Ref<AtlasPage>>& Pages() {
  static std::vector<Ref<AtlasPage>> pages;
  return pages;
}

Files::Path FileOf(const AtlasPage& page) {
  return Files::AssetsFolder() / "atlases" / AtlasIndex::PageFile(page.Name(), halfScale);
}

}  // namespace

AtlasPage::AtlasPage(std::string name, Vec2Int size) : Texture(size) {
  SetName(std::move(name));
  Pages().emplace_back(this);
}

void AtlasPage::Preload() {
  if (decoded_ || !NeedsUpload()) return;
  decoded_ = std::make_shared<Bitmap>();
  decodedClear_ = std::make_shared<ClearSquares>();
  // The job holds its buffers and a path worked out now, and never touches the page. The page can
  // therefore drop its own pointers or change scale while the job runs.
  decoding_ = Task::Run([image = decoded_, clear = decodedClear_, file = FileOf(*this)] {
    const std::optional<std::string> bytes = Files::Read(file);
    if (!bytes) throw std::runtime_error("no such file");
    *image = Bitmap::FromPng(*bytes);
    constexpr int kSide = ClearSquares::kSide;
    clear->texels = {image->width, image->height};
    // Rounds up, so that a partial square at the edge counts: 20 texels need (20 + 7) / 8 = 3
    // squares.
    clear->squares = (clear->texels + (kSide - 1)) / kSide;
    clear->clear.assign(static_cast<std::size_t>(clear->squares.x) * clear->squares.y, true);
    // The alphas of each row of squares together, a square at a time, so that the page's decoding
    // barely lengthens.
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(clear->squares.x));
    for (int bottom = 0; bottom < image->height; bottom += kSide) {
      std::ranges::fill(alpha, std::uint8_t{0});
      for (int y = bottom; y < std::min(bottom + kSide, image->height); ++y) {
        const Color32* row = &image->pixels[static_cast<std::size_t>(y) * image->width];
        for (int left = 0, square = 0; left < image->width; left += kSide, ++square) {
          std::uint8_t any = 0;
          for (int x = left; x < std::min(left + kSide, image->width); ++x) any |= row[x].a;
          // The alphas are joined by OR, so the result is 0 only if every one of them is 0.
          alpha[static_cast<std::size_t>(square)] |= any;
        }
      }
      // Squares are stored row by row: with 5 to a row, the row at `bottom` 16 starts at 2 * 5 =
      // 10.
      const auto first = static_cast<std::size_t>(bottom / kSide) * clear->squares.x;
      for (std::size_t square = 0; square < alpha.size(); ++square) {
        clear->clear[first + square] = alpha[square] == 0;
      }
    }
  });
}

bool AtlasPage::SamplesClear(const Rect& uv) const {
  // False also stands for "not known", as before the upload or after a failed load.
  if (!clear_ || clear_->texels.x == 0 || clear_->texels.y == 0) return false;
  // The size of the decoded image, which at half scale is not the page's own size.
  const Vec2 texels(clear_->texels);
  // A sample at t reads the texels from t - 0.5 to t + 0.5, rounded down: nearest reads one of
  // them, bilinear both.
  const Vec2 from = glm::floor(uv.Min() * texels - 0.5f);
  // On 64 texels, 0.25 to 0.5 gives 15 to 32, and so squares 1 to 4 below.
  const Vec2 to = glm::floor(uv.Max() * texels - 0.5f) + 1.0f;
  // Unless clamped, a sample past an edge can read texels from elsewhere on the page, which the
  // loop would not look at. Clamped ones read the edge texel, as the clamps below do.
  if (Wrap() != WrapMode::Clamp &&
      (glm::any(glm::lessThan(from, Vec2(0))) || glm::any(glm::greaterThanEqual(to, texels)))) {
    return false;
  }
  const Vec2Int low =
      glm::clamp(Vec2Int(from), Vec2Int(0), clear_->texels - 1) / ClearSquares::kSide;
  const Vec2Int high =
      glm::clamp(Vec2Int(to), Vec2Int(0), clear_->texels - 1) / ClearSquares::kSide;
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      if (!clear_->clear[static_cast<std::size_t>(y) * clear_->squares.x + x]) return false;
    }
  }
  return true;
}

void AtlasPage::Unload() {
  // A decoding that is under way finishes into its own bitmap, which is then dropped.
  decoded_.reset();
  decoding_ = {};
  clear_.reset();
  ReleaseUpload();
}

void AtlasPage::SetHalfScale(bool half) {
  // Stores the new scale before the loop, because `Preload` builds its file name from it.
  if (std::exchange(halfScale, half) == half) return;
  for (const Ref<AtlasPage>& page : Pages()) {
    // Passes over pages neither loaded nor loading; they pick up the new scale when first needed.
    if (!page || (!page->decoded_ && page->NeedsUpload())) continue;
    // Must come before `Preload`, which does nothing while this is set.
    page->decoded_.reset();
    page->clear_.reset();
    page->Invalidate();
    page->Preload();
  }
}

void AtlasPage::UploadOnePreloaded() {
  for (const Ref<AtlasPage>& page : Pages()) {
    // A failed decoding counts as completed too. Pages still decoding are passed over, so this
    // does not wait for them.
    if (page && page->decoded_ && page->decoding_.IsCompleted()) return page->Bind();
  }
}

int AtlasPage::Upload() {
  Preload();
  // Decodes on this thread if no worker has begun, and otherwise blocks until the worker is done.
  decoding_.Wait();
  // Emptying `decoded_` lets a later `Preload` start afresh.
  Bitmap image = std::move(*std::exchange(decoded_, nullptr));
  clear_ = std::exchange(decodedClear_, nullptr);
  try {
    if (decoding_.Error()) std::rethrow_exception(decoding_.Error());
  } catch (const std::exception& error) {
    Log::Error("Cannot load " + FileOf(*this).string() + ": " + error.what());
    // A page that fails to load is drawn white, and its record of clear squares goes, as it would
    // not describe this image.
    image = Texture2D::White()->Mip();
    clear_.reset();
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels.data());
  return 1;
}

}  // namespace morvaine
