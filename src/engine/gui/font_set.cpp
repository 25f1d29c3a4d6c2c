/*
 * Bakes the font sizes that styles ask for into one ImGui atlas and its texture. `Request` notes a
 * size, `Bake` rebuilds everything if a new one came up, and `Get` looks up the result, so a frame
 * needs them in that order.
 */
#include "engine/gui/font_set.h"

#include <imgui_freetype.h>

#include <algorithm>
#include <stdexcept>

#include "engine/graphics/texture.h"
#include "engine/platform/files.h"

namespace morvaine::Gui {
namespace {

/// The height of the font's line, in ems.
constexpr float kLineHeight = 7.0f / 6;

/// The style inspector can ask for any size, and for one after another.
constexpr int kSmallestSize = 6;
constexpr int kLargestSize = 72;
constexpr size_t kMostFaces = 32;

/// Latin, Cyrillic, dashes, quotes and the ellipsis.
constexpr ImWchar kGlyphRanges[] = {0x20, 0x17F, 0x400, 0x45F, 0x2010, 0x2026, 0};

std::string ReadFont(const char* name) {
  const Files::Path path = Files::AssetsFolder() / "fonts" / name;
  std::optional<std::string> bytes = Files::Read(path);
  if (!bytes) throw std::runtime_error("Cannot read the font " + path.string());
  return std::move(*bytes);
}

}  // namespace

FontSet::FontSet()
    : regularFile_(ReadFont("DejaVuSans.ttf")), boldFile_(ReadFont("DejaVuSans-Bold.ttf")) {}

FontSet::Key FontSet::KeyOf(const Style& style, float scale) {
  // Adding 0.5 rounds to the nearest pixel: font size 12 at scale 1 gives 14. Styles that land on
  // the same size and weight share a face.
  const int size = ToInt32(style.fontSize * kLineHeight * scale + 0.5f);
  return {std::clamp(size, kSmallestSize, kLargestSize), style.bold};
}

void FontSet::Request(const Style& style, float scale) {
  // `second` is true just for a new key, and `|=` keeps an earlier request's mark.
  stale_ |= faces_.try_emplace(KeyOf(style, scale)).second;
}

FontSet::Font FontSet::Get(const Style& style, float scale) const {
  const Key key = KeyOf(style, scale);
  const auto found = faces_.find(key);
  // A face not baked yet is replaced by the plain label's, still with the size asked for.
  return {found != faces_.end() && found->second ? found->second : standIn_,
          static_cast<float>(key.size)};
}

void FontSet::Bake(ImFontAtlas& atlas) {
  if (!stale_) return;
  stale_ = false;
  if (faces_.size() > kMostFaces) faces_.clear();  // Those still in use are requested again.
  const Key plain = KeyOf(Style::Label(), 1);
  faces_.try_emplace(plain);

  atlas.Clear();
  atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
  ImFontConfig config;
  // The atlas reads the files from this object's strings, shared by all sizes, and must not free
  // them.
  config.FontDataOwnedByAtlas = false;
  config.PixelSnapH = true;
  config.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
  for (auto& [key, face] : faces_) {
    std::string& file = key.bold ? boldFile_ : regularFile_;
    face = atlas.AddFontFromMemoryTTF(file.data(), static_cast<int>(file.size()),
                                      static_cast<float>(key.size), &config, kGlyphRanges);
  }
  standIn_ = faces_.at(plain);

  unsigned char* coverage = nullptr;
  int width = 0, height = 0;
  atlas.GetTexDataAsAlpha8(&coverage, &width, &height);
  auto image = Bitmap::Blank(width, height);
  for (Color32& pixel : image.pixels) pixel = {255, 255, 255, *coverage++};
  texture_ = std::make_shared<Texture2D>(std::move(image));
  atlas.SetTexID(texture_.get());
  // The pixels now live in `texture_`, so the atlas can drop its copy; glyphs and fonts stay.
  atlas.ClearTexData();
}

}  // namespace morvaine::Gui
