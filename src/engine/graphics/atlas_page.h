#pragma once

#include <memory>
#include <string>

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

 private:
  int Upload() override;

  Task decoding_;
  std::shared_ptr<Bitmap> decoded_;  ///< Null unless decoding has been started.
};

}  // namespace morvaine
