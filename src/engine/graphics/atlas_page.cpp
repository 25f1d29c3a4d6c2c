#include "engine/graphics/atlas_page.h"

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
  decoding_ = Task::Run([image = decoded_, file = FileOf(*this)] {
    const std::optional<std::string> bytes = Files::Read(file);
    if (!bytes) throw std::runtime_error("no such file");
    *image = Bitmap::FromPng(*bytes);
  });
}

void AtlasPage::Unload() {
  // A decoding that is under way finishes into its own bitmap, which is then dropped.
  decoded_.reset();
  decoding_ = {};
  ReleaseUpload();
}

void AtlasPage::SetHalfScale(bool half) {
  if (std::exchange(halfScale, half) == half) return;
  for (const Ref<AtlasPage>& page : Pages()) {
    if (!page || (!page->decoded_ && page->NeedsUpload())) continue;
    page->decoded_.reset();
    page->Invalidate();
    page->Preload();
  }
}

void AtlasPage::UploadOnePreloaded() {
  for (const Ref<AtlasPage>& page : Pages()) {
    if (page && page->decoded_ && page->decoding_.IsCompleted()) return page->Bind();
  }
}

int AtlasPage::Upload() {
  Preload();
  decoding_.Wait();
  Bitmap image = std::move(*std::exchange(decoded_, nullptr));
  try {
    if (decoding_.Error()) std::rethrow_exception(decoding_.Error());
  } catch (const std::exception& error) {
    Log::Error("Cannot load " + FileOf(*this).string() + ": " + error.what());
    image = Texture2D::White()->Mip();
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels.data());
  return 1;
}

}  // namespace morvaine
