/*
 * Supplies the pixels that the surface maps contribute to a combined texture, sized after the
 * painter's record or, without one, after the texture set. The role objects are shared by all
 * sets, and a channel picks one by its position in the list. The first request finds the role's
 * map, reads it or falls back to a plain colour, and keeps the pixels; later requests return that
 * copy, and smaller mip levels are kept likewise. These caches do not remember which set, record
 * or size they were made for, so Clear must run before the roles serve another combination. Height
 * and gloss process their map further, while the result role reads a painter's record directly.
 */
#include "painter/modules/texture_roles.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/graphics/texture.h"
#include "engine/math/scalar.h"
#include "inspector_gui/krin.h"
#include "painter/core/texture_meta.h"
#include "painter/modules/combined_maps.h"
#include "utilities/bw_engine/textures.h"
#include "utilities/format.h"

namespace morvaine {

// Returns a reference, so callers can write the channel as well as read it. Channels run from 0 to
// 3 in the order r, g, b, a, and another number throws.
float& ChannelOf(Color& color, int channel) {
  switch (channel) {
    case 0:
      return color.r;
    case 1:
      return color.g;
    case 2:
      return color.b;
    case 3:
      return color.a;
    default:
      throw std::out_of_range(BwUtils::F("No colour channel {0}", channel));
  }
}

float ChannelOf(const Color& color, int channel) {
  // Casting const away is harmless here: the other overload only selects the field, and its value
  // is copied out.
  return ChannelOf(const_cast<Color&>(color), channel);
}

namespace {

// The weights add up to 1, so white stays 1 and a grey keeps its value.
float Greyscale(const Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

int Wrap(int value, int size) {
  // In C++ the remainder takes the sign of the dividend: -1 % 4 is -1, which becomes 3. The size
  // must be above zero.
  const int r = value % size;
  return r < 0 ? r + size : r;
}

/// Whether dividing by n is the same as multiplying by 1 / n, bit for bit.
bool PowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

}  // namespace

const std::vector<std::unique_ptr<TextureRole>>& TextureRole::All() {
  // Built on the first call and kept until the program ends. TextureChannel::_sourceRole is a
  // position in this list, so a new order would make existing channels read other roles; the
  // constructor arguments follow the same positions.
  static const std::vector<std::unique_ptr<TextureRole>> roles = [] {
    std::vector<std::unique_ptr<TextureRole>> list;
    list.push_back(std::make_unique<TextureRoleDiffuse>(0));
    list.push_back(std::make_unique<TextureRoleHeight>(1));
    list.push_back(std::make_unique<TextureRole_Normal>(2));
    list.push_back(std::make_unique<TextureRoleResult>(3));
    list.push_back(std::make_unique<TextureRole_FillColor>(4));
    list.push_back(std::make_unique<TextureRoleAmbient>(5));
    list.push_back(std::make_unique<TextureRole_Gloss>(6));
    list.push_back(std::make_unique<TextureRoleReflectivity>(7));
    return list;
  }();
  return roles;
}

TextureRole* TextureRole::At(int index) {
  const auto& roles = All();
  if (index < 0 || index >= static_cast<int>(roles.size())) return nullptr;
  return roles[static_cast<std::size_t>(index)].get();
}

void TextureRole::Clear() {
  for (const auto& role : All()) role->ClearPixels();
}

void TextureRole::ClearPixels() {
  pixels.reset();
  mipLevels.reset();
}

Color TextureRole::DefaultColor() const {
  return IsColor() ? Color(1, 1, 1, 1) : Color(0.5f, 0.5f, 0.5f, 1);
}

void TextureRole::SizeFor(const TextureSetForCombinedMaps& set, const TextureMeta* record,
                          int& width, int& height) {
  if (record) {
    width = record->width;
    height = record->height;
  } else {
    width = set.width;
    height = set.height;
  }
}

// Leaves `pixels` filled whether the map is present, missing or unreadable, which is why callers
// dereference it without a test. An exception while reading is logged and ends in the default
// colour too.
void TextureRole::ExtractPixels(const std::shared_ptr<Texture2D>& map, int width, int height) {
  if (map) {
    try {
      pixels = BwEngine::GetPixels(*map, width, height);
      return;
    } catch (const std::exception&) {
      Log::Warning(BwUtils::F("Pixel extraction from {0} failed", map->Name()));
    }
  }
  Log::Info(TypeOf(*this).FullName() + " texture not set, using default color.");
  pixels =
      Pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), DefaultColor());
}

const TextureRole::Pixels& TextureRole::MapPixels(TextureSetForCombinedMaps& set,
                                                  TextureMeta* record) {
  // A cached copy is returned without looking at `set` or `record`.
  if (pixels) return *pixels;
  int width = 0, height = 0;
  SizeFor(set, record, width, height);
  ExtractPixels(MapOf(set), width, height);
  return *pixels;
}

// Lists the levels below the base, which is not included itself: 8 by 2 gives 4 by 1, 2 by 1 and 1
// by 1, and a 1 by 1 base gives none.
std::vector<std::pair<int, int>> TextureRole::MipSizes(int width, int height) {
  std::vector<std::pair<int, int>> sizes;
  if (width < 1 || height < 1) return sizes;
  // The same chain the engine gives a texture: each side halves and stops at 1.
  while (width > 1 || height > 1) {
    width = std::max(1, width / 2);
    height = std::max(1, height / 2);
    sizes.emplace_back(width, height);
  }
  return sizes;
}

std::vector<TextureRole::Pixels> TextureRole::BoxFilteredChain(const Pixels& base, int width,
                                                               int height) {
  std::vector<Pixels> chain;
  // A base that does not match the given size would be read past its end, so it yields an empty
  // chain.
  if (width < 1 || height < 1 ||
      base.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return chain;
  }
  int prevW = width, prevH = height, prevBw = 1, prevBh = 1;
  for (const auto& [w, h] : MipSizes(width, height)) {
    // Block sizes are rounded down and always measured in base pixels. A width of 5 gives a level
    // of 2 with blocks of 2, which leaves out the last column, and then a level of 1 with a block
    // of 5.
    const int bw = width / w, bh = height / h;
    Pixels level(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // Where the blocks of this level are whole blocks of the level above, the mean of their
    // means is the mean of the block, at a fraction of the cost; that holds only while the
    // means above were exact, that is divided by a power of two.
    const bool fromPrevious = !chain.empty() && PowerOfTwo(prevBw * prevBh) && bw % prevBw == 0 &&
                              bh % prevBh == 0 && w * (bw / prevBw) == prevW &&
                              h * (bh / prevBh) == prevH;
    // With a width of 8, level 4 reads the base in blocks of 2, and level 2 has blocks of 4 but
    // reads two pixels of level 4 instead. With a width of 5, the last block of 5 is no multiple
    // of 2, so the base is read again.
    const Pixels& source = fromPrevious ? chain.back() : base;
    const int sourceW = fromPrevious ? prevW : width;
    const int fx = fromPrevious ? bw / prevBw : bw;
    const int fy = fromPrevious ? bh / prevBh : bh;
    // The argument carries its choice in its type, so each instance of the lambda contains just
    // one of the two ways to scale, with no test per pixel.
    const auto fill = [&](auto exactScale) {
      const float count = static_cast<float>(fx * fy);
      const float scale = 1.0f / count;
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          Color sum{0, 0, 0, 0};
          for (int by = 0; by < fy; ++by) {
            const Color* row = &source[static_cast<std::size_t>(y * fy + by) * sourceW +
                                       static_cast<std::size_t>(x) * fx];
            for (int bx = 0; bx < fx; ++bx) {
              sum.r += row[bx].r;
              sum.g += row[bx].g;
              sum.b += row[bx].b;
              sum.a += row[bx].a;
            }
          }
          if constexpr (decltype(exactScale)::value) {
            level[static_cast<std::size_t>(y) * w + x] =
                Color(sum.r * scale, sum.g * scale, sum.b * scale, sum.a * scale);
          } else {
            level[static_cast<std::size_t>(y) * w + x] =
                Color(sum.r / count, sum.g / count, sum.b / count, sum.a / count);
          }
        }
      }
    };
    if (PowerOfTwo(fx * fy)) {
      fill(std::true_type{});
    } else {
      fill(std::false_type{});
    }
    // Growing the vector can move its elements, so `source`, which may refer to the last one, must
    // not be used after this.
    chain.push_back(std::move(level));
    prevW = w;
    prevH = h;
    prevBw = bw;
    prevBh = bh;
  }
  return chain;
}

const std::vector<TextureRole::Pixels>& TextureRole::GetMipPixels(TextureSetForCombinedMaps& set,
                                                                  TextureMeta* record) {
  if (mipLevels) return *mipLevels;
  int width = 0, height = 0;
  SizeFor(set, record, width, height);
  // The base is what `GetPixels` gives: for the result role that is the record's own copy.
  const Pixels& base = GetPixels(set, record);
  mipLevels = BoxFilteredChain(base, width, height);
  return *mipLevels;
}

bool TextureRole::Inspect(int& channel, TextureChannel& owner) {
  (void)owner;
  const std::vector<std::string_view> names = GetChannels();
  std::vector<std::string> options(names.begin(), names.end());
  return krin::select_Index(krin::Caption(".", 10), channel, options);
}

// --- Map roles -----------------------------------------------------------------------------------

std::shared_ptr<Texture2D> TextureRoleDiffuse::MapOf(const TextureSetForCombinedMaps& set) const {
  return set.diffuse;
}

std::shared_ptr<Texture2D> TextureRole_Normal::MapOf(const TextureSetForCombinedMaps& set) const {
  return set.normalMap;
}

// Ambient and height stand in for each other, and so do gloss and reflectivity. When both maps of
// a pair are missing the result is null and ExtractPixels uses the default colour.
std::shared_ptr<Texture2D> TextureRoleAmbient::MapOf(const TextureSetForCombinedMaps& set) const {
  return set.ambient ? set.ambient : set.heightMap;
}

std::shared_ptr<Texture2D> TextureRole_Gloss::MapOf(const TextureSetForCombinedMaps& set) const {
  return set.gloss ? set.gloss : set.reflectivity;
}

std::shared_ptr<Texture2D> TextureRoleReflectivity::MapOf(
    const TextureSetForCombinedMaps& set) const {
  return set.reflectivity ? set.reflectivity : set.gloss;
}

std::shared_ptr<Texture2D> TextureRoleHeight::MapOf(const TextureSetForCombinedMaps& set) const {
  return set.heightMap ? set.heightMap : set.ambient;
}

// Treats alpha as the height and rewrites the other channels in place: red and green receive the
// slope in x and y, blue the greyscale of the original colour.
const TextureRole::Pixels& TextureRoleHeight::GetPixels(TextureSetForCombinedMaps& set,
                                                        TextureMeta* record) {
  if (pixels) return *pixels;
  int width = 0, height = 0;
  SizeFor(set, record, width, height);
  _width = width;
  _height = height;
  ExtractPixels(MapOf(set), width, height);
  const TexturePackagingProfile* profile = set.Profile();
  const float strength = profile ? profile->bumpStrength : 0.1f;
  Pixels& p = *pixels;
  // Wrap divides by the size, so an empty image has to leave before the loop.
  if (width < 1 || height < 1) return p;
  const auto at = [&](int x, int y) -> Color& {
    // Neighbours wrap round at the borders, so the slopes of a tiling map continue across its
    // seam: in a width of 4, column -1 reads column 3.
    return p[static_cast<std::size_t>(Wrap(y, height)) * width + Wrap(x, width)];
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Only alpha is read from the neighbours, and alpha is never written.
      const float dx = (at(x - 1, y).a - at(x + 1, y).a) * strength;
      const float dy = (at(x, y - 1).a - at(x, y + 1).a) * strength;
      Color& c = at(x, y);
      // Must come before red and green are overwritten, since the greyscale needs their original
      // values.
      c.b = Greyscale(c);
      // Multiplying by the absolute value squares the slope but keeps its sign. Heights of 1 on
      // the left and 0 on the right with strength 0.5 give dx = 0.5 and red 0.75; the reverse
      // gives 0.25, and flat ground 0.5.
      c.r = Clamp01(0.5f + dx * std::fabs(dx));
      c.g = Clamp01(0.5f + dy * std::fabs(dy));
    }
  }
  return p;
}

const TextureRole::Pixels& TextureRoleResult::GetPixels(TextureSetForCombinedMaps& set,
                                                        TextureMeta* record) {
  // A painter's record is read as it is being written, so it is never cached here.
  if (record) return record->Pixels();
  if (pixels) return *pixels;
  // Without a record the role reads the set's last product at the set's own size, and this copy is
  // cached until it is cleared.
  ExtractPixels(set.lastProduct, set.width, set.height);
  return *pixels;
}

const TextureRole::Pixels& TextureRole_FillColor::GetPixels(TextureSetForCombinedMaps& set,
                                                            TextureMeta* record) {
  if (pixels) return *pixels;
  int width = 0, height = 0;
  SizeFor(set, record, width, height);
  const TexturePackagingProfile* profile = set.Profile();
  pixels = Pixels(
      static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)),
      profile ? profile->fillColor : Color(0, 0, 0, 0));
  return *pixels;
}

const TextureRole::Pixels& TextureRole_Gloss::GetPixels(TextureSetForCombinedMaps& set,
                                                        TextureMeta* record) {
  if (pixels) return *pixels;
  int width = 0, height = 0;
  SizeFor(set, record, width, height);
  ExtractPixels(MapOf(set), width, height);
  const TexturePackagingProfile* profile = set.Profile();
  // Tests the height map itself, not the ambient map that can stand in for it elsewhere, so an
  // ambient map never adds noise to the gloss.
  if (profile && profile->glossNoiseFromHeight && set.heightMap) {
    GlossMipmapsFromHeightNoise(set.heightMap, width, height, profile->bumpNoiseInGlossFraction);
  }
  return *pixels;
}

// Builds levels in which gloss falls where the height varies within a block, so detail lost by
// shrinking shows up as roughness. Needs `pixels` to be filled already, and keeps levels that
// exist.
void TextureRole_Gloss::GlossMipmapsFromHeightNoise(const std::shared_ptr<Texture2D>& heightMap,
                                                    int width, int height, float strength) {
  if (mipLevels) return;
  mipLevels.emplace();
  if (!heightMap || !pixels || width < 2 || height < 2) return;
  // The heights are read at the size of the gloss pixels, so one index addresses both arrays.
  const Pixels heights = BwEngine::GetPixels(*heightMap, width, height);
  const Pixels& base = *pixels;
  for (const auto& [w, h] : MipSizes(width, height)) {
    // Each level goes back to the full-size pixels: the deviation inside a block cannot be
    // recovered from averages of the level above.
    const int bw = width / w, bh = height / h;
    const int n = bw * bh;
    Pixels level(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        Color avg{0, 0, 0, 0};
        float mean = 0;
        for (int by = y * bh; by < y * bh + bh; ++by) {
          for (int bx = x * bw; bx < x * bw + bw; ++bx) {
            const std::size_t i = static_cast<std::size_t>(by) * width + bx;
            avg.r += base[i].r;
            avg.g += base[i].g;
            avg.b += base[i].b;
            avg.a += base[i].a;
            mean += heights[i].r;
          }
        }
        const float count = static_cast<float>(n);
        avg = Color(avg.r / count, avg.g / count, avg.b / count, avg.a / count);
        mean /= count;
        float deviation = 0;
        // A second pass is needed because the deviation is measured from the block's finished
        // mean.
        for (int by = y * bh; by < y * bh + bh; ++by) {
          for (int bx = x * bw; bx < x * bw + bw; ++bx) {
            deviation += std::fabs(heights[static_cast<std::size_t>(by) * width + bx].r - mean);
          }
        }
        // Heights 0, 1, 0, 1 have mean 0.5 and an average deviation of 0.5, so strength 0.1 lowers
        // an alpha of 0.8 to 0.75. A flat block loses nothing, but the clamp still turns an alpha
        // of 1 into 0.99.
        avg.a = Clamp(avg.a - deviation / count * strength, 0.01f, 0.99f);
        level[static_cast<std::size_t>(y) * w + x] = avg;
      }
    }
    mipLevels->push_back(std::move(level));
  }
}

}  // namespace morvaine
