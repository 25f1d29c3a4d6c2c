/*
 * Lays a 3D volume out as tiles of a 2D texture and keeps materials, shader globals and painters
 * in step with that layout. An enabled VolumeTexture is listed in all(), derives its cell counts
 * and shader vectors from the texture width and hSlices, and pushes them out through
 * UpdateMaterials when its texture, position or inspector values change.
 * VolumeTextureComponentModule links a painter to a volume and answers the painter's questions
 * about its texture. GetVolumeTextureData goes the other way, from a texture record to its volume,
 * and needs an enabled painting camera module.
 */
#include "painter/modules/volume_texture.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/material.h"
#include "engine/graphics/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "inspector_gui/full_window_service.h"
#include "inspector_gui/krin.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/core/texture_meta.h"
#include "painter/core/textures_pool.h"
#include "painter/modules/volume_painting_camera_module.h"
#include "painter/painting/painter_modules.h"
#include "painter/painting/tintwright_painter.h"
#include "serialisation/cfg/value_codecs.h"
#include "utilities/format.h"

namespace morvaine {

namespace Tex = TextureEditorExtensionFunctions;

// Entries are references that can turn null when a volume is destroyed, so users of the list must
// test each one.
std::vector<Ref<VolumeTexture>>& VolumeTexture::all() {
  static std::vector<Ref<VolumeTexture>> volumes;
  return volumes;
}

// The record is looked up from the texture on each call instead of being stored, so it follows a
// change of _texture at once. Without a texture it is null, which callers must expect.
std::shared_ptr<TextureMeta> VolumeTexture::ImageMeta() const {
  return _texture ? Tex::GetTextureMeta(_texture) : nullptr;
}

void VolumeTexture::SetImageMeta(const std::shared_ptr<TextureMeta>& meta) {
  _texture = meta ? Tex::ExclusiveTexture(meta.get()) : nullptr;
}

void VolumeTexture::SetTexture(std::shared_ptr<morvaine::Texture> texture) {
  _texture = std::move(texture);
  // The texture has to be stored first, because ImageMeta finds the record through _texture.
  TextureInShaderProperty().SetGlobal(Tex::CurrentTexture(ImageMeta().get()));
}

// The handle is built on first use from the name at that time and then kept. The slices and
// position handles work the same way, with a suffix after the name.
ShaderProperty::TextureValue& VolumeTexture::TextureInShaderProperty() {
  if (!_textureInShaderr)
    _textureInShaderr = std::make_unique<ShaderProperty::TextureValue>(Name());
  return *_textureInShaderr;
}

ShaderProperty::VectorValue& VolumeTexture::SlicesShadeProperty() {
  if (!_slicesInShader) {
    _slicesInShader = std::make_unique<ShaderProperty::VectorValue>(Name() + "VOLUME_H_SLICES");
  }
  return *_slicesInShader;
}

ShaderProperty::VectorValue& VolumeTexture::PositionAndScaleProperty() {
  if (!_positionNsizeInShader) {
    _positionNsizeInShader =
        std::make_unique<ShaderProperty::VectorValue>(Name() + "VOLUME_POSITION_N_SIZE");
  }
  return *_positionNsizeInShader;
}

void VolumeTexture::DropPropertyHandles() {
  _textureInShaderr.reset();
  _slicesInShader.reset();
  _positionNsizeInShader.reset();
}

std::string VolumeTexture::NameForKRIN() const { return GetObject().Name(); }

void VolumeTexture::SetNameForKRIN(std::string name) {
  GetObject().SetName(std::move(name));
  // The handles carry the old name, so they are dropped and rebuilt on next use; otherwise values
  // would still be written to the old shader properties.
  DropPropertyHandles();
}

// Returns the origin snapped down to a grid in xyz and the inverse cell size in w. With a size of
// 0.5 and 4 chunks the step is 2, so a coordinate of 5.3 becomes 4, -0.5 becomes -2, and w is 2.
// The size must not be zero.
Vec4 VolumeTexture::PosSize4Shader() {
  changePositionOnOffset = std::max(1, changePositionOnOffset);
  const Vec3 position = GetTransform().Position();
  const float step = size * static_cast<float>(changePositionOnOffset);
  const Vec3 snapped = glm::floor(position / step) * step;
  return {snapped, 1 / size};
}

// Without a texture the pool's width is used, or else the width typed in the inspector, so the
// layout can be previewed before a texture exists.
int VolumeTexture::TextureWidth() const {
  if (const auto meta = ImageMeta()) return meta->width;
  if (TexturesPool::inst) return TexturesPool::inst->width;
  return _tmpWidth;
}

int VolumeTexture::Width() const { return TextureWidth() / std::max(1, hSlices); }

Vec4 VolumeTexture::Slices4Shader() const {
  const int h = std::max(1, hSlices);
  // Whole slices of the width, less the two that the borders take.
  const int inner = (TextureWidth() - 2 * h) / h;
  // For a width of 1024 and 4 slices the inner width is (1024 - 8) / 4 = 254, and the vector is
  // (4, 127, 1/254, 0.25). The texture must be wider than two pixels per slice plus one whole
  // slice step, or the inner width is zero and its inverse is not finite.
  const float a = static_cast<float>(inner);
  return {static_cast<float>(h), a * 0.5f, 1 / a, 1 / static_cast<float>(h)};
}

bool VolumeTexture::AddIfNew(TintwrightPainter& painter) { return AddIfNew(painter.Material()); }

bool VolumeTexture::AddIfNew(const std::shared_ptr<Material>& material) {
  // A null material or one already listed is refused with false, so the list stays free of both.
  if (!material || std::ranges::find(materials, material) != materials.end()) return false;
  materials.push_back(material);
  UpdateMaterials();
  return true;
}

void VolumeTexture::UpdateImageMeta() {
  if (const auto meta = ImageMeta()) meta->isAVolumeTexture = true;
}

void VolumeTexture::UpdateMaterials() {
  // The listed materials are refreshed in every case; the globals below follow only if this volume
  // is marked for them.
  VolumeEditingExtensions::SetVolumeTexture(materials, this);
  if (!setForGlobal) return;
  const Vec4 posSize = PosSize4Shader();
  ShaderProperty::VectorValue& position = PositionAndScaleProperty();
  const Vec4 present = position.GetGlobal();
  // Compares the squared distance, so no root is needed. A change of 0.001 in one component gives
  // 1e-6 and is written, while 0.000001 gives 1e-12 and is skipped.
  if (glm::dot(present - posSize, present - posSize) >= 9.99999944e-11f) {
    position.SetGlobal(posSize);
  }
  SlicesShadeProperty().SetGlobal(Slices4Shader());
  TextureInShaderProperty().SetGlobal(Tex::CurrentTexture(ImageMeta().get()));
}

void VolumeTexture::OnEnable() {
  all().push_back(this);
  UpdateMaterials();
}

void VolumeTexture::OnDisable() {
  // Null entries are swept out together with this volume, so the list does not collect destroyed
  // ones.
  std::erase_if(all(), [this](const Ref<VolumeTexture>& v) { return !v || v.Get() == this; });
}

// Polls for the two changes that nobody reports: a record that has switched its current texture,
// and a moved object. The last seen values are kept so that quiet frames cost no update.
void VolumeTexture::OnLateFrame() {
  const auto current = Tex::CurrentTexture(ImageMeta().get());
  if (current != _previousTarget) {
    _previousTarget = current;
    UpdateMaterials();
  }
  const Vec3 position = GetTransform().Position();
  if (position != _previousWorldPosition) {
    _previousWorldPosition = position;
    UpdateMaterials();
  }
}

void VolumeTexture::VolumeDocumentation() {
  krin::writeBig("Volumes are 2D Textures that are used as");
  krin::ClickLink(" 3D Textures ", "https://www.khronos.org/opengl/wiki/Texture#3D_textures").nl();
  krin::writeBig(
      "3D textures are not supported on most mobile devices, so this 2D texture is sampled by "
      "world position instead. One volume per scene is managed through global shader "
      "parameters, although several could be used.");
}

bool VolumeTexture::Inspect() {
  const krin::ChangeWatch changed;
  if (_textureInShaderr) {
    if (krin::Click(icon::Delete, "Drop the texture property").nl()) _textureInShaderr.reset();
    if (_textureInShaderr) krin::write(_textureInShaderr->Name());
    krin::nl();
  }
  // The automatic search runs once per volume, so a fruitless one is not repeated in each
  // inspector frame; the Search button below repeats it on request.
  if (!_searchedForPainter) {
    _searchedForPainter = true;
    _painter = GetObject().Get<TintwrightPainter>();
  }
  if (_painter) {
    if (&_painter->GetObject() != &GetObject()) {
      krin::writeWarning("Painter component is on a different scene object");
      if (krin::Click("Disconnect").nl()) _painter = nullptr;
    }
  }
  if (_painter) {
    if (auto* module = _painter->GetModule<VolumeTextureComponentModule>()) {
      if (!module->Volume()) {
        if (krin::Click("Assign volume texture to painter").nl()) module->volumeTexture = this;
      } else {
        if (module->Volume() == this) krin::write("This volume texture is attached");
        // Offered for whichever volume the module holds, so a painter tied to another volume can
        // be released from here.
        if (krin::Click(icon::UnLinked, "Unlink").nl()) module->volumeTexture = nullptr;
      }
      krin::nl();
    }
  } else {
    krin::write("Painter [None]");
    if (krin::Click("Search").nl()) _painter = GetObject().Get<TintwrightPainter>();
    if (krin::Click(icon::Add, "Add a painter component").nl()) {
      // Searches once more before adding, so a painter that is already on the object is picked up
      // and not doubled.
      _painter = GetObject().Get<TintwrightPainter>();
      if (!_painter) _painter = &GetObject().Add<TintwrightPainter>();
    }
  }
  krin::FullWindowService::DocumentationClickOpen(
      [] {
        VolumeDocumentation();
        return false;
      },
      "Volumes");
  krin::nl();

  if (inspectedElement == -1) {
    krin::toggle("Also set for Global shader parameters", setForGlobal).nl();
    krin::edit("Position chunks", changePositionOnOffset).nl();
    krin::writeHint("For Baking optimisations, how often position is changed");
  }
  if (krin::enter("Volume Texture", inspectedElement, 0).nl()) {
    std::string name = NameForKRIN();
    if (krin::editDelayed("Name", name).nl()) SetNameForKRIN(name);
    if (setForGlobal) {
      krin::write("FOR GLOBAL ONLY:");
      krin::nl();
      krin::write_ForCopy(PositionAndScaleProperty().Name()).nl();
      krin::write_ForCopy(SlicesShadeProperty().Name()).nl();
    }
    std::shared_ptr<morvaine::Texture> shown = Tex::CurrentTexture(ImageMeta().get());
    // A texture that no longer resolves to anything is let go, which also brings up the pool
    // controls below.
    if (!shown) _texture = nullptr;
    if (krin::edit("Texture", shown).nl()) SetImageMeta(Tex::GetTextureMeta(shown));
    // PosSize4Shader and the CPU brush divide by the cell size, so it is kept above zero.
    if (krin::edit("Volume Scale", size).nl()) size = std::max(size, 0.0001f);
    if (!_texture) {
      if (TexturesPool::inst) {
        if (krin::Click("Get From Pool").nl()) {
          SetImageMeta(Tex::GetTextureMeta(TexturesPool::inst->GetTexture2D()));
        }
        TexturesPool::inst->Inspect();
      } else {
        krin::edit("Texture Width", _tmpWidth).nl();
        if (krin::Click("Create Pool").nl()) {
          // Picks a power of two near the typed width, from 128 to 2048, doubling while one and a
          // half times the width is still below it. Typing 1000 gives 1024, since 512 x 1.5 = 768
          // is below 1000; typing 700 gives 512, since 768 is not below 700.
          int width = 128;
          while (width < 2048 && width * 3 / 2 < _tmpWidth) width *= 2;
          _tmpWidth = width;
          if (TexturesPool* pool = TexturesPool::ForceInstance()) pool->width = width;
        }
      }
    }
    if (krin::edit({"Slices:", "How texture will be sliced for height"}, hSlices, 1, 8).nl()) {
      hSlices = std::clamp(hSlices, 1, 8);
    }
    // Placed after the texture field, so a record assigned in this same pass is flagged as well.
    if (changed) UpdateImageMeta();
    krin::write(BwUtils::F("Will result in X:{0} Z:{0} Y:{1}volume", Width(), Height()));
    krin::nl();
  }
  if (krin::enter(BwUtils::F("Materials [{0}]", materials.size()), inspectedElement, 1).nl()) {
    krin::edit_List("Materials", materials, inspectedMaterial).nl();
    TintwrightPainter* inspected = TintwrightPainter::inspected.Get();
    if (inspectedMaterial == -1 && inspected) {
      const auto material = inspected->Material();
      if (material && std::ranges::find(materials, material) != materials.end() &&
          krin::Click("Remove This Material").nl()) {
        std::erase(materials, material);
      }
    }
  }
  const bool refresh = krin::Click(icon::Refresh, "Update Materials").nl();
  // The button's result is taken into a variable first because a call inside this condition would
  // be skipped, and the button not drawn, whenever something had changed.
  if (changed || refresh) UpdateMaterials();
  return changed;
}

// --- Component module

VolumeTexture* VolumeTextureComponentModule::Volume() {
  // Resolves the saved link on first use, since only a flag is stored and the volume is sought on
  // the painter's own object. The flag is cleared whether or not one is found, so the search runs
  // once; without a painter it stays set for a later call.
  if (expectingAVolume && !volumeTexture && painter) {
    volumeTexture = painter->GetObject().Get<VolumeTexture>();
    expectingAVolume = false;
  }
  return volumeTexture.Get();
}

bool VolumeTextureComponentModule::GetTexture(const ShaderProperty::TextureValue& field,
                                              std::shared_ptr<morvaine::Texture>& texture) {
  VolumeTexture* volume = Volume();
  // On a mismatch the caller's texture is left alone. On a match the result is true even if the
  // volume has no texture, so the caller can receive null.
  if (!volume || field != volume->TextureInShaderProperty()) return false;
  texture = volume->Texture();
  return true;
}

bool VolumeTextureComponentModule::SetTextureOnMaterial(const ShaderProperty::TextureValue& field,
                                                        TextureMeta* id) {
  VolumeTexture* volume = Volume();
  if (!volume || field.Name() != volume->NameForKRIN()) return false;
  // A null id clears the volume's texture.
  volume->SetImageMeta(id ? Tex::GetTextureMeta(Tex::ExclusiveTexture(id)) : nullptr);
  return true;
}

bool VolumeTextureComponentModule::UpdateTilingFromMaterial(const ShaderProperty::TextureValue&) {
  TextureMeta* meta = ImgMeta();
  if (!Volume() || !meta || !meta->isAVolumeTexture) return false;
  // The whole texture is the volume, so a stroke must not be scaled or shifted by tiling left over
  // on the record.
  meta->tiling = {1, 1};
  meta->offset = {0, 0};
  return true;
}

void VolumeTextureComponentModule::GetNonMaterialTextureNames(
    std::vector<ShaderProperty::TextureValue>& dest) {
  if (VolumeTexture* volume = Volume()) dest.push_back(volume->TextureInShaderProperty());
}

bool VolumeTextureComponentModule::Inspect() {
  return krin::edit("Volume Texture:", volumeTexture).nl();
}

CfgEncoder VolumeTextureComponentModule::Encode() {
  CfgEncoder cody;
  cody.Add("b", ComponentModuleBase::Encode());
  // Written from the resolved volume, so a module saved before its first use keeps the flag.
  if (volumeTexture || expectingAVolume) cody.Add_Bool("gotVol", true);
  return cody;
}

bool VolumeTextureComponentModule::Decode(std::string_view tag, std::string_view data) {
  if (tag == "b") return true;
  if (tag == "gotVol") {
    // Only notes that a volume is expected; Volume() looks for it later, when the painter is
    // available.
    expectingAVolume = DecodeExtensions::ToBool(data);
    return true;
  }
  return false;
}

// --- Lookups

namespace VolumeEditingExtensions {

// A width of 1024 with 4 slices gives 256 x 16 x 256 cells: the h x h tiles become the height.
// Fewer than one slice is treated as one.
glm::ivec3 VolumeSize(const morvaine::Texture& texture, int slices) {
  const int h = std::max(1, slices);
  return {texture.Width() / h, h * h, texture.Width() / h};
}

void SetVolumeTexture(const std::vector<std::shared_ptr<Material>>& materials,
                      VolumeTexture* volume) {
  if (!volume || volume->IsDestroyed()) return;
  const auto meta = volume->ImageMeta();
  if (!meta) return;
  // Flagged even when the material list is empty, so the record is recognised as a volume once the
  // volume has been updated.
  meta->isAVolumeTexture = true;
  const Vec4 posSize = volume->PosSize4Shader();
  const Vec4 slices = volume->Slices4Shader();
  const auto current = Tex::CurrentTexture(meta.get());
  for (const auto& material : materials) {
    if (!material) continue;
    VolumePaintingCameraModule::VOLUME_POSITION_N_SIZE().SetOn(material.get(), posSize);
    VolumePaintingCameraModule::VOLUME_H_SLICES().SetOn(material.get(), slices);
    // The texture goes under the volume's own property name, while position and slices use names
    // common to all volumes. A material listed by two volumes therefore carries the layout of the
    // one updated last.
    volume->TextureInShaderProperty().SetOn(material.get(), current);
  }
}

namespace {
// Remembers the last match, because strokes and inspectors tend to ask for the same record many
// times in a row.
Ref<VolumeTexture> _lastFetchedVt;
}

VolumeTexture* GetVolumeTextureData(const std::shared_ptr<morvaine::Texture>& texture) {
  return GetVolumeTextureData(Tex::GetImgDataIfExists(texture).get());
}

VolumeTexture* GetVolumeTextureData(TextureMeta* meta) {
  if (!meta || !VolumePaintingCameraModule::_inst) return nullptr;
  // The cached volume may have been given another texture since, so its record is compared again
  // before it is returned.
  if (_lastFetchedVt && _lastFetchedVt->ImageMeta().get() == meta) return _lastFetchedVt.Get();
  auto& volumes = VolumeTexture::all();
  for (std::size_t i = 0; i < volumes.size();) {
    if (!volumes[i]) {
      // After an erase the next entry moves into position i, so the index is advanced only for
      // entries that stay.
      volumes.erase(volumes.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (volumes[i]->Texture() && volumes[i]->ImageMeta().get() == meta) {
      _lastFetchedVt = volumes[i];
      // Sets the flag that shader and preview choices rely on, so a successful lookup is enough to
      // mark the record.
      meta->isAVolumeTexture = true;
      return volumes[i].Get();
    }
    ++i;
  }
  return nullptr;
}

}  // namespace VolumeEditingExtensions
}  // namespace morvaine
