/*
 * Saves and loads the atlasing records, builds an atlas out of its tile fields, evens out tile
 * borders, and links a material's texture property to a builder. The link is an index into the
 * camera module's list of builders: FindAtlas sets it by matching names, and the mapping's
 * inspector can pick one or append a new builder. ReconstructAtlas writes the tiles' pixels and
 * leaves applying them to its caller, while SmoothBorders then works on one mip level at a time.
 * Each Decode takes a single tag and returns false for one it does not know.
 */
#include "painter/modules/atlas_records.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture.h"
#include "inspector_gui/krin.h"
#include "painter/core/painter_camera.h"
#include "painter/modules/tileable_atlasing.h"
#include "serialisation/cfg/collection_readers.h"
#include "serialisation/cfg/object_readers.h"
#include "serialisation/cfg/std_extensions.h"
#include "serialisation/cfg/value_codecs.h"
#include "utilities/bw_engine/textures.h"
#include "utilities/format.h"

namespace morvaine {

using namespace DecodeExtensions;

// --- Tile field ----------------------------------------------------------------------------------

CfgEncoder AtlasTextureField::Encode() {
  CfgEncoder cody = StdExtensions::EncodeUnrecognized(*this);
  // No texture means no tag, so a freshly decoded field keeps its null texture and falls back to
  // the colour.
  if (texture) cody.Add_Reference("tex", texture);
  cody.Add("col", color);
  // An unused field writes "n": absent reads as used, as every older text means.
  cody.Add_Bool("u", used);
  return cody;
}

bool AtlasTextureField::Decode(std::string_view tag, std::string_view data) {
  if (tag == "tex") {
    Decode_Reference(data, texture);
  } else if (tag == "col") {
    color = DecodeInto<Color>(data);
  } else if (tag == "u") {
    used = ToBool(data);
  } else {
    return false;
  }
  return true;
}

bool AtlasTextureField::InspectInList(IInspectedList& list, int index, int& edited) {
  (void)list;
  (void)index;
  (void)edited;
  bool changed = krin::toggle(used ? icon::Active : icon::InActive, used);
  changed |= krin::edit(texture);
  // The colour is offered only without a texture, because ReconstructAtlas ignores it when there
  // is one.
  if (!texture) changed |= krin::edit(color);
  return changed;
}

// --- Builder -------------------------------------------------------------------------------------

AtlasTextureCreator::AtlasTextureCreator() { AdjustListSize(); }

AtlasTextureCreator::AtlasTextureCreator(std::string name) : name(std::move(name)) {
  // With the default sizes 2048 / 512 gives 4 tiles a side, so a new builder starts with 16 grey
  // fields.
  AdjustListSize();
}

int AtlasTextureCreator::Row() const {
  if (_textureSize <= 0 || _atlasSize <= 0) return 0;
  // Integer division drops the remainder: an atlas of 2048 with tiles of 600 has 3 a side and
  // leaves 248 texels uncovered. A tile larger than the atlas gives 0.
  return _atlasSize / _textureSize;
}

PainterDataAndConfig* AtlasTextureCreator::Cfg() { return PainterCamera::Data(); }

void AtlasTextureCreator::AdjustListSize() {
  const int count = TextureCount();
  while (static_cast<int>(textures.size()) < count) {
    textures.push_back(std::make_shared<AtlasTextureField>(nullptr, Color(0.5f, 0.5f, 0.5f, 1)));
  }
}

void AtlasTextureCreator::AddTargets(const FieldAtlas& mapping,
                                     const ShaderProperty::TextureValue& property) {
  if (std::find(atlasFields.begin(), atlasFields.end(), mapping.atlasedField) ==
      atlasFields.end()) {
    atlasFields.push_back(mapping.atlasedField);
  }
  // Properties are compared by name, not by pointer, and null entries are passed over. The builder
  // stores its own copy, so it shares no property object with the caller.
  const bool known = std::any_of(targetFields.begin(), targetFields.end(), [&](const auto& field) {
    return field && field->Name() == property.Name();
  });
  if (!known) targetFields.push_back(std::make_shared<ShaderProperty::TextureValue>(property));
}

void AtlasTextureCreator::ColorToAtlas(Color color, int x, int y) {
  if (!aTexture || _textureSize <= 0) return;
  // Tile coordinates become texel coordinates: with tiles of 512, column 1 and row 2 cover x from
  // 512 to 1023 and y from 1024 to 1535. The loops also stop at the texture's edge, so an
  // overhanging tile is cut off.
  const int x0 = x * _textureSize, y0 = y * _textureSize;
  for (int py = y0; py < y0 + _textureSize && py < aTexture->Height(); ++py) {
    for (int px = x0; px < x0 + _textureSize && px < aTexture->Width(); ++px) {
      aTexture->SetPixel(px, py, color);
    }
  }
}

void AtlasTextureCreator::ReconstructAtlas() {
  // The sizes are checked before anything is touched, so a refused build leaves the present atlas
  // texture as it was.
  if (_textureSize <= 0 || _atlasSize <= 0 || _atlasSize > MaxAtlasSize) {
    Log::Warning(
        BwUtils::F("Atlas {0}: no atlas of {1} with tiles of {2}", name, _atlasSize, _textureSize));
    return;
  }
  // The width stands for both sides, since the atlases made here are square. A texture of the
  // right width is reused, so its holders see the new tiles; _sRgb therefore counts only when a
  // texture is created.
  if (aTexture && aTexture->Width() != _atlasSize) {
    DestroyNow(*aTexture);
    aTexture = nullptr;
  }
  if (!aTexture) {
    aTexture = std::make_shared<Texture2D>(
        _atlasSize, _atlasSize, TextureFormat::Rgba32, true,
        PainterCamera::Conversion(_sRgb ? ColorConversion::Default : ColorConversion::Linear));
  }
  // The sizes may have changed since the fields were made, so the list is topped up before it is
  // read.
  Init();
  const int rows = Row();
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < rows; ++j) {
      // Fields run row by row, so their place depends on the tile count: index 5 is row 1, column
      // 1 with 4 tiles a side, but row 0, column 5 with 8. Changing either size can thus move
      // existing fields to other tiles.
      const std::size_t index = static_cast<std::size_t>(i) * rows + j;
      const AtlasTextureField* field = index < textures.size() ? textures[index].get() : nullptr;
      if (field && field->used) {
        if (field->texture) {
          // The pixels are asked for at tile size, whatever the source's own size, and are read
          // below as rows of _textureSize colours.
          const std::vector<Color> pixels =
              BwEngine::GetPixels(*field->texture, _textureSize, _textureSize);
          for (int y = 0; y < _textureSize; ++y) {
            for (int x = 0; x < _textureSize; ++x) {
              aTexture->SetPixel(j * _textureSize + x, i * _textureSize + y,
                                 pixels[static_cast<std::size_t>(y) * _textureSize + x]);
            }
          }
        } else {
          // The column goes first here, although the loops and the index put the row first.
          ColorToAtlas(field->color, j, i);
        }
      } else {
        // Unused and null fields get grey with half alpha, which sets them apart from a new
        // field's opaque grey.
        ColorToAtlas(Color(0.5f, 0.5f, 0.5f, 0.5f), j, i);
      }
    }
  }
}

namespace {

// Averages colour in linear space and alpha as it stands. Black and white mix to 0.5 in linear
// space, which is lighter than 0.5 once back in gamma; alphas 0 and 1 give plain 0.5. At least one
// colour is needed, as the sum is divided by their number.
Color LinearMean(std::initializer_list<Color> colors) {
  Color sum{0, 0, 0, 0};
  float alpha = 0;
  for (const Color& c : colors) {
    const Color linear = c.ToLinear();
    sum.r += linear.r;
    sum.g += linear.g;
    sum.b += linear.b;
    alpha += c.a;
  }
  const float factor = 1.0f / static_cast<float>(colors.size());
  Color mean = Color(sum.r * factor, sum.g * factor, sum.b * factor, 1).ToGamma();
  mean.a = alpha * factor;
  return mean;
}

}  // namespace

// Gives each tile matching opposite edges, so that it can repeat without a jump in colour at the
// border. The work is done on a copy of the level's pixels that is written back at the end, so
// every early return leaves the atlas unchanged.
void AtlasTextureCreator::SmoothBorders(Texture2D& atlas, int mipLevel, int atlasSize,
                                        int textureSize) {
  if (mipLevel < 0 || mipLevel >= atlas.MipCount()) return;
  std::vector<Color> pixels = atlas.GetPixels(mipLevel);
  // The sizes passed in are those of level 0 and are halved once per level: 2048 and 512 become
  // 256 and 64 at level 3, still 4 tiles a side. At level 10 the tile size reaches 0 and the level
  // is left alone.
  for (int m = 0; m < mipLevel; ++m) {
    atlasSize /= 2;
    textureSize /= 2;
  }
  if (textureSize <= 0 || atlasSize <= 0) return;
  const int width = atlas.Mip(mipLevel).width;
  const int height = atlas.Mip(mipLevel).height;
  const int tiles = atlasSize / textureSize;
  const auto at = [&](int x, int y) -> Color& {
    return pixels[static_cast<std::size_t>(y) * width + x];
  };
  for (int row = 0; row < tiles; ++row) {
    for (int column = 0; column < tiles; ++column) {
      const int x0 = column * textureSize, y0 = row * textureSize;
      const int x1 = x0 + textureSize - 1, y1 = y0 + textureSize - 1;
      // The sizes come from the caller, not from the texture, so a tile that does not fit in the
      // real level is skipped to keep the indexing in range.
      if (x1 >= width || y1 >= height) continue;
      // A corner lies on both a row and a column border, so all four share one mean. The edge
      // loops then leave the corners out: for a tile from 64 to 127 they run from 65 to 126.
      const Color corner = LinearMean({at(x0, y0), at(x1, y0), at(x0, y1), at(x1, y1)});
      at(x0, y0) = at(x1, y0) = at(x0, y1) = at(x1, y1) = corner;
      for (int x = x0 + 1; x < x1; ++x) at(x, y0) = at(x, y1) = LinearMean({at(x, y0), at(x, y1)});
      for (int y = y0 + 1; y < y1; ++y) at(x0, y) = at(x1, y) = LinearMean({at(x0, y), at(x1, y)});
    }
  }
  atlas.SetPixels(pixels, mipLevel);
}

void AtlasTextureCreator::SmoothBorders(const std::shared_ptr<Texture2D>& atlas, int mipLevel) {
  if (atlas) SmoothBorders(*atlas, mipLevel, _atlasSize, _textureSize);
}

CfgEncoder AtlasTextureCreator::Encode() {
  CfgEncoder cody = StdExtensions::EncodeUnrecognized(*this);
  cody.Add("tf", targetFields).Add("af", atlasFields).Add("sf", _srcFields);
  if (aTexture) cody.Add_Reference("atex", aTexture);
  cody.Add("txs", textures, _texturesMeta)
      .Add_String("n", name)
      .Add_Bool("rgb", _sRgb)
      .Add("s", _textureSize)
      .Add("as", _atlasSize);
  return cody;
}

bool AtlasTextureCreator::Decode(std::string_view tag, std::string_view data) {
  if (tag == "tf") {
    targetFields.clear();
    Decode_List(data, targetFields);
  } else if (tag == "af") {
    atlasFields.clear();
    Decode_List(data, atlasFields);
  } else if (tag == "sf") {
    _srcFields.clear();
    Decode_List(data, _srcFields);
  } else if (tag == "atex") {
    Decode_Reference(data, aTexture);
  } else if (tag == "txs") {
    // The constructor has already filled this list with grey fields, which must go before the
    // loaded tiles take their places. If the text holds too few, ReconstructAtlas adds the rest.
    textures.clear();
    Decode_List(data, textures, _texturesMeta);
  } else if (tag == "n") {
    name = std::string(data);
  } else if (tag == "rgb") {
    _sRgb = ToBool(data);
  } else if (tag == "s" || tag == "as") {
    // A size that makes no tile is kept out: every tile count divides by it.
    const int size = ToInt(data);
    // The two sizes arrive under separate tags, so each is checked alone; a tile larger than the
    // atlas passes here and makes Row return 0. A refused size keeps the former value, and the tag
    // still counts as known.
    if (size <= 0 || size > MaxAtlasSize) {
      Log::Warning(BwUtils::F("Atlas {0}: size {1} ignored", name, size));
    } else {
      (tag == "s" ? _textureSize : _atlasSize) = size;
    }
  } else {
    return false;
  }
  return true;
}

// --- Field mapping -------------------------------------------------------------------------------

AtlasTextureCreator* FieldAtlas::AtlasCreator() const {
  TileableAtlasingCameraModule* module = TileableAtlasingCameraModule::inst;
  // The id is checked against the list on each call, because builders can be added or the module
  // may be absent. The module owns the result, so do not keep the pointer.
  if (!module || atlasCreatorId < 0 || atlasCreatorId >= static_cast<int>(module->atlases.size())) {
    return nullptr;
  }
  return module->atlases[static_cast<std::size_t>(atlasCreatorId)].get();
}

PainterCamera* FieldAtlas::TexMGMT() { return PainterCamera::Inst(); }

CfgEncoder FieldAtlas::Encode() {
  CfgEncoder cody = StdExtensions::EncodeUnrecognized(*this);
  cody.Add_String("af", atlasedField)
      .Add("of", originField)
      .Add("acid", atlasCreatorId)
      .Add_Bool("e", enabled)
      .Add("c", col);
  return cody;
}

bool FieldAtlas::Decode(std::string_view tag, std::string_view data) {
  if (tag == "af") {
    atlasedField = std::string(data);
  } else if (tag == "of") {
    originField = ToInt(data);
  } else if (tag == "acid") {
    const int id = ToInt(data);
    // Only negative ids are refused here; AtlasCreator tests the upper bound when the id is used.
    if (id < 0) {
      Log::Warning(BwUtils::F("Atlas creator id {0} ignored", id));
    } else {
      atlasCreatorId = id;
    }
  } else if (tag == "e") {
    enabled = ToBool(data);
  } else if (tag == "c") {
    col = DecodeInto<Color>(data);
  } else {
    return false;
  }
  return true;
}

bool FieldAtlas::Inspect() {
  bool changed = krin::toggleIcon(krin::Caption(atlasedField), enabled).nl();
  if (!enabled) return changed;
  const krin::Caption colorLabel("Color", "Color that will be used instead of a texture.", 35);
  // Without a material record there are no properties to choose from, so only the colour can be
  // edited.
  MaterialAtlases* record = MaterialAtlases::inspectedAtlas;
  if (!record) {
    changed |= krin::edit(colorLabel, col).nl();
    return changed;
  }
  changed |= krin::select_Index(originField, record->originalTextures).nl();
  AtlasTextureCreator* creator = AtlasCreator();
  if (creator) changed |= krin::enter_Inspect("Atlas", *creator, _atlasEntered).nl();
  TileableAtlasingCameraModule* module = TileableAtlasingCameraModule::inst;
  // The builder picker is hidden while the nested atlas inspector is open.
  if (!_atlasEntered && module) {
    changed |= krin::select_Index(krin::Caption("Atlases", 70), atlasCreatorId, module->atlases);
    if (krin::Click(icon::Add, "Create new Atlas")) {
      // The id is read before the append, when the list's size equals the index the new builder
      // will get: with 3 builders it becomes 3.
      atlasCreatorId = static_cast<int>(module->atlases.size());
      module->atlases.push_back(
          std::make_shared<AtlasTextureCreator>(atlasedField + " for " + record->name));
      changed = true;
    }
    krin::nl();
  }
  const auto& properties = record->originalTextures;
  // AtlasCreator is asked again because the picker above may have changed the id. The range tests
  // on originField have to come before the indexing.
  const bool mapped = !atlasedField.empty() && record->originalMaterial && AtlasCreator() &&
                      originField >= 0 && originField < static_cast<int>(properties.size()) &&
                      properties[static_cast<std::size_t>(originField)];
  if (mapped) {
    const auto& property = *properties[static_cast<std::size_t>(originField)];
    // Only a Texture2D counts: any other kind of texture fails the cast, and the colour is offered
    // as if the property were empty.
    if (std::dynamic_pointer_cast<Texture2D>(property.Get(record->originalMaterial.get()))) {
      krin::write(icon::Done, "The material has a texture for this property");
      krin::nl();
    } else {
      changed |= krin::edit(krin::Caption("Will use Color"), col).nl();
    }
  } else {
    changed |= krin::edit(colorLabel, col).nl();
  }
  return changed;
}

// --- Material record -----------------------------------------------------------------------------

void MaterialAtlases::FindAtlas(int fieldIndex) {
  if (fieldIndex < 0 || fieldIndex >= static_cast<int>(_fields.size())) return;
  FieldAtlas& mapping = *_fields[static_cast<std::size_t>(fieldIndex)];
  PainterCamera::Inst();
  TileableAtlasingCameraModule* module = TileableAtlasingCameraModule::inst;
  if (!module) return;
  for (std::size_t i = 0; i < module->atlases.size(); ++i) {
    const AtlasTextureCreator& builder = *module->atlases[i];
    // A builder is considered only if it already serves this atlased field name; its target
    // properties are compared after that.
    if (std::find(builder.atlasFields.begin(), builder.atlasFields.end(), mapping.atlasedField) ==
        builder.atlasFields.end()) {
      continue;
    }
    for (const auto& property : originalTextures) {
      if (!property) continue;
      const bool targeted = std::any_of(
          builder.targetFields.begin(), builder.targetFields.end(),
          [&](const auto& field) { return field && field->Name() == property->Name(); });
      if (!targeted) continue;
      // This match is provisional: the search ends early only at a builder whose tiles already
      // contain the material's texture. If builders 0 and 2 both match and neither contains it,
      // the id ends as 2; if none matches, the id keeps its former value.
      mapping.atlasCreatorId = static_cast<int>(i);
      // With no original material the texture is null, so the search runs through the whole list
      // and the last match stands.
      const auto texture = std::dynamic_pointer_cast<Texture2D>(
          originalMaterial ? property->Get(originalMaterial.get()) : nullptr);
      if (texture && AtlasingExtensions::Contains(builder.textures, texture.get())) return;
    }
  }
}

CfgEncoder MaterialAtlases::Encode() {
  CfgEncoder cody = StdExtensions::EncodeUnrecognized(*this);
  cody.Add_String("n", name);
  // An unset material writes no tag. Without "am" a freshly decoded record has no atlased
  // material, and DestinationMaterial returns the original one.
  if (originalMaterial) cody.Add_Reference("om", originalMaterial);
  cody.Add("ots", originalTextures);
  if (_atlasedMaterial) cody.Add_Reference("am", _atlasedMaterial);
  return cody;
}

bool MaterialAtlases::Decode(std::string_view tag, std::string_view data) {
  if (tag == "n") {
    name = std::string(data);
  } else if (tag == "om") {
    Decode_Reference(data, originalMaterial);
  } else if (tag == "ots") {
    originalTextures.clear();
    Decode_List(data, originalTextures);
  } else if (tag == "am") {
    Decode_Reference(data, _atlasedMaterial);
  } else {
    return false;
  }
  return true;
}

bool MaterialAtlases::Inspect() {
  inspectedAtlas = nullptr;
  return false;
}

}  // namespace morvaine
