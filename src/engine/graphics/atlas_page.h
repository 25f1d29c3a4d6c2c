#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/graphics/texture.h"

namespace morvaine {

/// A page of packed sprites. Its pixels live only on the GPU, at full or half scale; its size is
/// always the full one, so texture coordinates hold for both. Private to the renderer.
class AtlasPage final : public Texture {
 public:
  AtlasPage(std::string name, Vec2Int size);

  /// Starts decoding on the thread pool, unless the page is loaded or loading.
  void Preload();
  /// Gives the pixels back, on the GPU and in memory. The next draw decodes them again, unless a
  /// `Preload` comes first.
  void Unload();

  /// Chooses the scale of every page. Those in use are decoded again.
  static void SetHalfScale(bool half);
  /// Uploads one preloaded page, if any is ready. One a frame does not show as a stall.
  static void UploadOnePreloaded();

  /// Known once the page is uploaded.
  bool SamplesClear(const Rect& uv) const override;

 private:
  /// Of a page as decoded, which squares of texels hold only alpha 0.
  struct ClearSquares {
    static constexpr int kSide = 8;
    Vec2Int texels{0};
    Vec2Int squares{0};
    std::vector<bool> clear;
  };

  int Upload() override;

  Task decoding_;
  std::shared_ptr<Bitmap> decoded_;  ///< Null unless decoding has been started.
  std::shared_ptr<ClearSquares> decodedClear_;
  std::shared_ptr<const ClearSquares> clear_;  ///< Of the pixels uploaded.
};

}  // namespace morvaine
