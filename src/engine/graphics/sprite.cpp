/*
 * Keeps a catalogue of named sprites, built from the atlas indexes on first use, and answers
 * lookups by name from it. Its sprites share one `AtlasPage` per page, which is what lets
 * `Preload` and `KeepOnly` cast their textures. Sprites built directly from a texture stay outside
 * it.
 */
#include "engine/graphics/sprite.h"

#include <fmt/format.h>

#include <map>
#include <set>
#include <stdexcept>

#include "engine/graphics/atlas_index.h"
#include "engine/graphics/atlas_page.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/report_once.h"
#include "engine/platform/files.h"
#include "engine/platform/resources.h"

namespace morvaine {
namespace {

using Catalogue = std::map<std::string, std::shared_ptr<Sprite>, std::less<>>;

void AddAtlas(Catalogue& sprites, const AtlasIndex& index) {
  for (const AtlasIndex::Page& page : index.pages) {
    const auto texture = std::make_shared<AtlasPage>(page.name, page.size);
    // A name that is already there is replaced, so the atlas read last wins.
    for (const auto& [name, layout] : page.sprites) {
      (sprites[name] = std::make_shared<Sprite>(texture, layout))->SetName(name);
    }
  }
}

const Catalogue& Sprites() {
  static const Catalogue sprites = [] {
    Catalogue all;
    for (const std::string& folder : Resources::List("atlases", ".txt")) {
      const Files::Path file = Files::AssetsFolder() / "atlases" / (folder + ".txt");
      try {
        // Parsing finishes before anything is added, so an index that does not parse adds no
        // sprites, and the other atlases still load.
        AddAtlas(all, AtlasIndex::Parse(Files::Read(file).value_or("")));
      } catch (const std::exception& error) {
        Log::Error(fmt::format("Cannot load {}: {}", file.string(), error.what()));
      }
    }
    return all;
  }();
  return sprites;
}

SpriteLayout WholeOf(const Texture* texture) {
  // A null texture gets an empty layout here, so that the constructor this feeds can throw its own
  // error.
  const Rect whole = Rect::FromMinMax({}, texture ? texture->Size() : Vec2Int());
  return {whole.Size(), whole, whole, {}, false};
}

}  // namespace

Sprite::Sprite(std::shared_ptr<Texture> texture, const SpriteLayout& layout)
    : texture_(std::move(texture)), layout_(layout) {
  if (!texture_) throw std::invalid_argument("A sprite needs a texture");
}

Sprite::Sprite(const std::shared_ptr<Texture>& texture) : Sprite(texture, WholeOf(texture.get())) {}

std::shared_ptr<Sprite> Sprite::Load(std::string_view name) {
  auto sprite = Find(name);
  if (!sprite) ReportOnce(fmt::format("There is no sprite \"{}\"", name));
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Find(std::string_view name) {
  const auto found = Sprites().find(name);
  return found == Sprites().end() ? nullptr : found->second;
}

std::vector<std::string> Sprite::Names(std::string_view prefix) {
  std::vector<std::string> names;
  for (const auto& [name, sprite] : Sprites()) {
    if (name.starts_with(prefix)) names.push_back(name);
  }
  return names;
}

void Sprite::Preload(std::string_view prefix) {
  if (!graphics::HasContext()) return;
  for (const auto& [name, sprite] : Sprites()) {
    if (name.starts_with(prefix)) static_cast<AtlasPage&>(*sprite->texture_).Preload();
  }
}

void Sprite::KeepOnly(std::string_view prefix, std::span<const std::shared_ptr<Sprite>> kept) {
  if (!graphics::HasContext()) return;
  std::set<const Texture*> keptPages;
  for (const std::shared_ptr<Sprite>& sprite : kept) {
    if (sprite) keptPages.insert(sprite->texture_.get());
  }
  for (const auto& [name, sprite] : Sprites()) {
    if (!name.starts_with(prefix)) continue;
    auto& page = static_cast<AtlasPage&>(*sprite->texture_);
    // Pages are handled whole: one without a kept sprite is unloaded even if it also holds names
    // outside `prefix`.
    keptPages.contains(&page) ? page.Preload() : page.Unload();
  }
}

Rect Sprite::Uv() const {
  const Vec2 size = texture_->Size();
  // In a texture of 256 by 128, a part from (64, 32) to (128, 64) gives (0.25, 0.25) to (0.5,
  // 0.5).
  return Rect::FromMinMax(TextureRect().Min() / size, TextureRect().Max() / size);
}

Rect Sprite::TrimWithin(const Rect& whole) const {
  // A 100 by 50 picture over a 200 by 100 `whole` has scale 2, so a trim starting at (10, 5)
  // starts 20 and 10 units in.
  const Vec2 scale = whole.Size() / Size();
  return Rect::FromMinMax(whole.Min() + Trim().Min() * scale, whole.Min() + Trim().Max() * scale);
}

}  // namespace morvaine
