#include "painter/painting/brush.h"

#include <algorithm>
#include <cmath>

#include "painter/core/camera_module_base.h"
#include "painter/core/material_meta.h"
#include "painter/core/painter_camera.h"
#include "painter/core/stroke.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/blit_modes.h"
#include "painter/painting/paint_command.h"
#include "painter/painting/tintwright_painter.h"
#include "serialisation/cfg/object_readers.h"
#include "serialisation/cfg/value_codecs.h"

namespace morvaine {

namespace {

using TextureEditorExtensionFunctions::TargetIsRenderTexture;
using TextureEditorExtensionFunctions::TargetIsTexture2D;

// A stroke header holds the 2D size relative to the texture's width, and a real one can pass the
// width: a decal may be wider than a small texture, and the brush is shared between textures. The
// played size is bounded again once it is scaled (`kMaxRadius2D`). The 3D size goes to the shaders
// alone; its bound only keeps it a number.
constexpr float kMaxRelativeSize2D = Brush::kMaxRadius2D;
constexpr float kMaxSize3D = 100000;

/// The registry index, or the first entry for one that the registry does not hold.
template <class Registry>
int IndexIn(const Registry& registry, int index) {
  return index >= 0 && index < static_cast<int>(registry.size()) ? index : 0;
}

float Bounded(float value, float max, float fallback) {
  return std::isfinite(value) ? std::clamp(value, 0.0f, max) : fallback;
}

}  // namespace

Brush::Brush() : brushDynamic(std::make_shared<BrushDynamic::None>()) {}

BrushTypes::Base& Brush::GetBrushType(bool cpu) const {
  const auto& all = BrushTypes::Base::AllTypes();
  return *all[IndexIn(all, _brushType(cpu))];
}

BrushTypes::Base& Brush::GetBrushType(const TextureMeta* textureMeta) const {
  return GetBrushType(IsCpu(textureMeta));
}

BlitModes::Base& Brush::GetBlitMode(bool cpu) const {
  const auto& all = BlitModes::Base::AllModes();
  return *all[IndexIn(all, BlitMode(cpu))];
}

BlitModes::Base& Brush::GetBlitMode(const TextureMeta* textureMeta) const {
  return GetBlitMode(IsCpu(textureMeta));
}

void Brush::SetBrushType(bool cpu, const BrushTypes::Base& type) {
  (cpu ? _inCpuBrushType : _inGpuBrushType) = type.index;
}

void Brush::SetBlitMode(bool cpu, const BlitModes::Base& mode) {
  (cpu ? _inCpuBlitMode : _inGpuBlitMode) = mode.index;
}

bool Brush::IsCpu(const TextureMeta* textureMeta) const {
  return textureMeta ? TargetIsTexture2D(textureMeta) : targetIsTex2D;
}

bool Brush::Is3DBrush(const TextureMeta* textureMeta) const {
  return GetBrushType(IsCpu(textureMeta)).IsAWorldSpaceBrush();
}

void Brush::SetSupportedFor(bool cpu, bool rtDoubleBuffer) {
  const auto supports = [&](const auto& choice) {
    return cpu              ? choice.SupportedByTex2D()
           : rtDoubleBuffer ? choice.SupportedByRenderTexturePair()
                            : choice.SupportedBySingleBuffer();
  };
  const auto replace = [&](const auto& registry, auto& current, int& index) {
    if (supports(current)) return;
    for (const auto& candidate : registry) {
      if (supports(*candidate)) {
        index = candidate->index;
        return;
      }
    }
  };
  replace(BrushTypes::Base::AllTypes(), GetBrushType(cpu), cpu ? _inCpuBrushType : _inGpuBrushType);
  replace(BlitModes::Base::AllModes(), GetBlitMode(cpu), cpu ? _inCpuBlitMode : _inGpuBlitMode);
}

void Brush::MaskSet(ColorMask flag, bool to) {
  mask = to ? mask | flag : mask & (flag ^ ColorMask::All);
}

float Brush::Size(bool worldSpace) const {
  return std::max(worldSpace ? brush3DRadius : brush2DRadius, 0.01f);
}

float Brush::Flow() const { return _dFlow.Value() * _dFlow.Value(); }

void Brush::SetFlow(float value) { _dFlow.SetValue(std::sqrt(value)); }

bool Brush::PaintingAllChannels() const { return mask == ColorMask::All; }

bool Brush::PaintingRGB() const { return (mask & ColorMask::All) == ColorMask::Color; }

void Brush::Paint(PaintCommand::UV& command) {
  // Held here: a plug-in or module may replace the command's record while the segment is painted.
  const std::shared_ptr<TextureMeta> textureMeta = command.TextureData();
  if (!textureMeta) return;
  const bool cpu = TargetIsTexture2D(textureMeta.get());
  BrushTypes::Base& brushType = GetBrushType(cpu);
  BlitModes::Base& blitMode = GetBlitMode(cpu);
  TintwrightPainter* painter = PaintCommand::TryGetPainter(command);

  blitMode.PrePaint(command);

  const auto tellModules = [&] {
    for (const auto& module : textureMeta->Modules()) {
      if (module) module->OnPainting(painter);
    }
  };

  if (cpu) {
    if (painter) tellModules();
    brushType.PaintPixelsInRam(command);
    return;
  }

  if (painter) {
    PainterCamera* camera = PainterCamera::Inst();
    if (camera && !textureMeta->renderTexture) {
      const std::shared_ptr<MaterialMeta> material =
          TextureEditorExtensionFunctions::GetMaterialPainterMeta(painter->Material());
      const auto& shown = camera->materialsUsingRenderTexture;
      const bool ownedBefore = camera->ImgMetaUsingRendTex() == textureMeta.get();
      // A material that shows the buffers may show them for another of its textures: a record
      // that comes back on the GPU target while another holds the buffers would paint into that
      // one's image.
      if (!ownedBefore || std::find(shown.begin(), shown.end(), material) == shown.end()) {
        const auto property = painter->GetMaterialTextureProperty();
        camera->ChangeBufferTarget(textureMeta, material,
                                   property ? *property : ShaderProperty::TextureValue(), painter);
        // A blit mode that samples the colour under the first dab read the record on the way
        // here, and a GPU target without a GPU image reads as the CPU one: it paints in the
        // buffers now, and the buffers go back to it by a copy only while it is on the GPU.
        textureMeta->target = TexTarget::RenderTexture;
        // A record that was read as a GPU target never went through the switch that copies its
        // image into the buffers; without this the first dab would paint over an empty buffer.
        if (!ownedBefore && textureMeta->texture2D)
          textureMeta->TextureToRenderTexture(textureMeta->texture2D);
        painter->SetTextureOnMaterial(*textureMeta);
      }
    }

    bool pluginPainted = false;
    for (IPainterManagerModuleBrush* plugin : CameraModuleBase::BrushPlugins()) {
      if (plugin && plugin->IsEnabledFor(painter, textureMeta.get(), *this)) {
        plugin->PaintRenderTextureUvSpace(command);
        pluginPainted = true;
        break;
      }
    }

    if (painter->terrain && !brushType.SupportedForTerrainRt()) return;
    tellModules();
    if (pluginPainted) return;
  }

  auto* worldSpace = dynamic_cast<PaintCommand::WorldSpace*>(&command);
  if (worldSpace && command.Is3DBrush())
    brushType.PaintRenderTextureInWorldSpace(*worldSpace);
  else
    brushType.PaintRenderTextureUvSpace(command);
}

CfgEncoder Brush::EncodeStrokeFor(TintwrightPainter& painter) {
  const std::shared_ptr<TextureMeta> id = painter.TexMeta();
  const bool gpu = TargetIsRenderTexture(id.get());
  const bool cpu = !gpu;
  const BrushTypes::Base& type = GetBrushType(cpu);
  const BlitModes::Base& mode = GetBlitMode(cpu);
  const bool worldSpace = gpu && painter.Is3DBrush();
  const float width = id ? static_cast<float>(std::max(id->width, 1)) : 256.0f;

  CfgEncoder cody;
  if (gpu)
    cody.Add("typeGPU", _inGpuBrushType);
  else
    cody.Add("typeCPU", _inCpuBrushType);
  if (worldSpace)
    cody.Add("size3D", brush3DRadius);
  else
    cody.Add("size2D", brush2DRadius / width);
  cody.Add_Bool("useMask", useMask).Add("modeCPU", _inCpuBlitMode).Add("modeGPU", _inGpuBlitMode);
  if (useMask) cody.Add("mask", static_cast<std::int32_t>(mask));
  cody.Add("bc", Color);
  if (mode.UsingSourceTexture()) cody.Add_IfNotZero("source", selectedSourceTexture);
  if (gpu) {
    if (typeid(mode) == typeid(BlitModes::Blur)) cody.Add("blur", blurAmount);
    if (type.IsUsingDecals()) cody.Add("decA", decalAngle).Add("decNo", selectedDecal);
    if (useMask) {
      cody.Add("Smask", selectedSourceMask)
          .Add("maskTil", maskTiling)
          .Add_Bool("maskFlip", flipMaskAlpha)
          .Add("maskOff", maskOffset);
    }
  }
  cody.Add("hard", hardness).Add("dSpeed", _dFlow);
  return cody;
}

CfgEncoder Brush::Encode() { return CfgEncoder().Add_Abstract("dyn", brushDynamic); }

bool Brush::Decode(std::string_view tag, std::string_view data) {
  using namespace DecodeExtensions;
  // A header may come from a file: an index that the registries do not hold reads as the first
  // entry, and the sizes stay within reach.
  const auto brushTypeIndex = [&] { return IndexIn(BrushTypes::Base::AllTypes(), ToInt(data)); };
  const auto blitModeIndex = [&] { return IndexIn(BlitModes::Base::AllModes(), ToInt(data)); };
  if (tag == "typeGPU")
    _inGpuBrushType = brushTypeIndex();
  else if (tag == "typeCPU")
    _inCpuBrushType = brushTypeIndex();
  else if (tag == "modeGPU")
    _inGpuBlitMode = blitModeIndex();
  else if (tag == "modeCPU")
    _inCpuBlitMode = blitModeIndex();
  else if (tag == "size2D")
    brush2DRadius = Bounded(ToFloat(data), kMaxRelativeSize2D, brush2DRadius);
  else if (tag == "size3D")
    brush3DRadius = Bounded(ToFloat(data), kMaxSize3D, brush3DRadius);
  else if (tag == "useMask")
    useMask = ToBool(data);
  else if (tag == "maskFlip")
    flipMaskAlpha = ToBool(data);
  else if (tag == "mask")
    mask = static_cast<ColorMask>(ToInt(data)) & ColorMask::All;
  else if (tag == "Smask")
    selectedSourceMask = ToInt(data);
  else if (tag == "source")
    selectedSourceTexture = ToInt(data);
  else if (tag == "decNo")
    selectedDecal = ToInt(data);
  else if (tag == "bc")
    Color = ToColor(data);
  else if (tag == "blur")
    blurAmount = ToFloat(data);
  else if (tag == "decA")
    decalAngle = ToFloat(data);
  else if (tag == "maskTil")
    maskTiling = ToFloat(data);
  else if (tag == "hard")
    hardness = ToFloat(data);
  else if (tag == "maskOff")
    maskOffset = ToVector2(data);
  else if (tag == "dSpeed")
    _dFlow.Decode(data);
  else if (tag == "Speed")
    _dFlow.SetValue(ToFloat(data));
  else if (tag == "dyn") {
    DecodeExtensions::Decode(data, brushDynamic, BrushDynamic::Base::all());
    // A class that this build does not know leaves no dynamic rather than none at all.
    if (!brushDynamic) brushDynamic = std::make_shared<BrushDynamic::None>();
  } else
    return false;
  return true;
}

void Stroke::Paint(TintwrightPainter& painter, Brush& brush) {
  brush.Paint(painter.PaintCommand());
}

}  // namespace morvaine
