// The painter configuration's Cfg text and its enable and close steps: they hold the brush, the
// palettes, the packaging profiles and the painter camera's own record.

#include "engine/core/log.h"
#include "engine/math/number_text.h"
#include "inspector_gui/lazy_localization.h"
#include "mesh/editor/mesh_tool_base.h"
#include "mesh/model/mesh_packaging_profile.h"
#include "painter/core/camera_module_base.h"
#include "painter/core/color_schemes.h"
#include "painter/core/material_meta.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/render_texture_buffers_manager.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/brush.h"
#include "painter/painting/tintwright_painter.h"
#include "serialisation/cfg/cfg.h"
#include "serialisation/cfg/std_extensions.h"
#include "utilities/bw_engine/objects.h"

namespace morvaine {

namespace {

/// A decimal, or 0 when it does not parse.
std::int32_t ToIntOrZero(std::string_view data) {
  std::int32_t value = 0;
  return ParseNumber(data, value) ? value : 0;
}

}  // namespace

void PainterDataAndConfig::ManagedEnable() {
  StdExtensions::LoadCfgData(*this);
  if (!Brush) Brush = std::make_shared<morvaine::Brush>();
  if (meshPackagingSolutions.empty()) ResetMeshPackagingProfiles();
  if (samplingMaskSize.x == 0) samplingMaskSize = MyIntVec2(4, 4);
  MeshToolBase::DecodeAllSettings(meshToolsStd);
  if (systemLanguage != -1) LazyLocalization::SetSystemLanguage(systemLanguage);
}

void PainterDataAndConfig::ManagedDisable() {
  // Without a tool list (none is made while quitting) the stored settings stay as they are.
  if (!MeshToolBase::AllTools().empty()) meshToolsStd = MeshToolBase::EncodeAllSettings();
  // The text written now names every object it needs afresh; the references of earlier texts
  // would keep the objects of scenes long gone.
  nestedReferences.clear();
  StdExtensions::SaveCfgData(*this);
  systemLanguage = LazyLocalization::systemLanguage();
}

CfgEncoder PainterDataAndConfig::Encode() {
  if (!_encodeDecodeLock.Unlocked()) {
    Log::Error("Loop in Encoding");
    return CfgEncoder::None();
  }
  const LoopLock::SkipLock held = _encodeDecodeLock.Lock();

  std::erase_if(imgMetas, [](const std::shared_ptr<TextureMeta>& record) {
    return !record || !record->NeedsToBeSaved();
  });
  // A recent texture that is gone is no way back to anything, and its record holds a pixel copy.
  for (auto& [property, records] : recentTextures) {
    std::erase_if(records, [](const std::shared_ptr<TextureMeta>& record) {
      return !record || (!IsAlive(record->texture2D.get()) &&
                         !IsAlive(record->renderTexture.get()) && !IsAlive(record->other.get()));
    });
  }
  std::erase_if(matMetas, [](const std::shared_ptr<MaterialMeta>& record) {
    return !record || !BwEngine::SavedAsAsset(record->material);
  });

  CfgEncoder cody = StdExtensions::EncodeUnrecognized(*this);
  cody.Add("imgs", imgMetas, this)
      .Add("sch", selectedColorScheme)
      .Add("mats", matMetas, this)
      .Add("pals", colorSchemes);
  // The camera's modules hold textures and materials, which go through this configuration.
  if (PainterCamera* camera = PainterCamera::Inst())
    cody.Add("cam", EncodeExtensions::Encode(*camera, this));
  cody.Add("Vpck", meshPackagingSolutions);
  if (hideDocumentation) cody.Add_String("hd", "y");
  cody.Add_IfNotNegative("iid", _inspectedImgData)
      .Add_IfNotNegative("isfs", _inspectedList)
      .Add_IfNotNegative("im", _inspectedMaterial)
      .Add_IfNotNegative("id", _inspectedDecal)
      .Add_IfNotNegative("is", inspectedItems);
  if (toolEnabled) cody.Add_String("e", "y");
  return cody;
}

namespace {

/// The recent textures of each property name the records that the list holds once it is read
/// anew: an old record would keep a pixel copy of its own, stale, and stay for good.
void PointAtListedRecords(
    std::unordered_map<ShaderProperty::TextureValue, std::vector<std::shared_ptr<TextureMeta>>>&
        recentTextures,
    const std::vector<std::shared_ptr<TextureMeta>>& imgMetas) {
  for (auto& [property, records] : recentTextures) {
    std::vector<std::shared_ptr<TextureMeta>> current;
    for (const std::shared_ptr<TextureMeta>& old : records) {
      if (!old) continue;
      const std::shared_ptr<Texture> texture =
          TextureEditorExtensionFunctions::ExclusiveTexture(old.get());
      const auto listed =
          std::ranges::find_if(imgMetas, [&](const std::shared_ptr<TextureMeta>& record) {
            return record && texture && record->Contains(texture);
          });
      // A record whose texture no listed record holds stays: it may be the only way back to it.
      const std::shared_ptr<TextureMeta>& kept = listed != imgMetas.end() ? *listed : old;
      if (std::ranges::find(current, kept) == current.end()) current.push_back(kept);
    }
    records = std::move(current);
  }
}

}  // namespace

bool PainterDataAndConfig::Decode(std::string_view tag, std::string_view data) {
  if (tag == "imgs") {
    // The records are read anew. The user of the painting buffers is one of the old ones: its
    // painting goes back into its CPU texture first, before the new records read that texture, and
    // its texture back onto the materials, so that no record outside the list owns the buffers and
    // none is made afresh for a material that shows them.
    if (RenderTextureBuffersManager::GotPaintingBuffers()) {
      if (PainterCamera* camera = PainterCamera::Inst()) camera->EmptyBufferTarget();
    }
    // Nor is a record's own render texture kept in the text, nor CPU painting that still waits
    // for its upload: both go into the CPU texture, which the record read anew holds.
    for (const std::shared_ptr<TextureMeta>& record : imgMetas) {
      if (!record) continue;
      record->UploadWaitingPixels();
      if (record->renderTexture && record->target == TexTarget::RenderTexture) {
        record->RenderTexture_To_Texture2D();
      }
    }
    imgMetas.clear();
    DecodeExtensions::Decode_List(data, imgMetas, this);
    PointAtListedRecords(recentTextures, imgMetas);
  } else if (tag == "mats") {
    matMetas.clear();
    DecodeExtensions::Decode_List(data, matMetas, this);
  } else if (tag == "pals") {
    colorSchemes.clear();
    DecodeExtensions::Decode_List(data, colorSchemes);
  } else if (tag == "Vpck") {
    meshPackagingSolutions.clear();
    DecodeExtensions::Decode_List(data, meshPackagingSolutions);
  } else if (tag == "cam") {
    if (PainterCamera* camera = PainterCamera::Inst()) {
      const CfgReferencesScope scope(this);
      camera->Decode(data);
    }
  } else if (tag == "sch") {
    selectedColorScheme = ToIntOrZero(data);
  } else if (tag == "iid") {
    _inspectedImgData = ToIntOrZero(data);
  } else if (tag == "isfs") {
    _inspectedList = ToIntOrZero(data);
  } else if (tag == "im") {
    _inspectedMaterial = ToIntOrZero(data);
  } else if (tag == "id") {
    _inspectedDecal = ToIntOrZero(data);
  } else if (tag == "is") {
    inspectedItems = ToIntOrZero(data);
  } else if (tag == "hd") {
    hideDocumentation = data == "y";
    LazyLocalization::hideDocumentation = hideDocumentation;
  } else if (tag == "e") {
    toolEnabled = data == "y";
  } else {
    return false;
  }
  return true;
}

PainterMesh::MeshPackagingProfile* PainterDataAndConfig::GetMeshPackagingProfile(
    std::string_view name) {
  for (const auto& profile : meshPackagingSolutions) {
    if (profile && profile->name == name) return profile.get();
  }
  return meshPackagingSolutions.empty() ? nullptr : meshPackagingSolutions.front().get();
}

void PainterDataAndConfig::ResetMeshPackagingProfiles() {
  meshPackagingSolutions = PainterMesh::MeshPackagingProfile::LoadDefaultProfiles();
}

TintwrightPainter* PainterDataAndConfig::Painter() { return TintwrightPainter::inspected.Get(); }

}  // namespace morvaine
