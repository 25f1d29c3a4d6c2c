/*
 * Answers, for each way of combining the brush with a texture, which CPU blend, GPU shaders and
 * shader keyword to use, and draws the matching brush settings. `Base` gives the default answers
 * and the modes replace only what differs. One shared list owns the mode objects, and a brush
 * refers to them by index. On a CPU target the chosen mode hands a blend function to the stamp; on
 * a GPU target its shaders come from the painter configuration and may be null, so callers have to
 * expect that.
 */
#include "painter/painting/blit_modes.h"

#include <algorithm>
#include <cmath>

#include "animation_ui/lerp_utils.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "inspector_gui/krin.h"
#include "painter/core/depth_projector_camera.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/render_texture_buffers_manager.h"
#include "painter/core/stroke.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/brush.h"
#include "painter/painting/brush_types.h"
#include "painter/painting/paint_command.h"
#include "painter/painting/tintwright_painter.h"
#include "utilities/bw_engine/materials.h"

namespace morvaine {
namespace {

namespace bf = BlitFunctions;

using ShaderField = std::shared_ptr<Shader> PainterDataAndConfig::*;

// Takes a pointer to member, so a missing configuration is handled in this one place. Null can
// mean either no configuration or an empty field in it.
std::shared_ptr<Shader> FromConfig(ShaderField field) {
  const PainterDataAndConfig* config = PainterSystem::Cfg();
  return config ? config->*field : nullptr;
}

/// Whether the brush colour is too dark, over its channels, to show quickly.
bool ColourIsVeryLow() {
  const PainterDataAndConfig* config = PainterSystem::Cfg();
  if (!config || !config->Brush) return false;
  const Brush& brush = *config->Brush;
  // Measures how far the colour lies from clear under the brush's channel mask. The brush is the
  // configuration's, and without one there is no warning.
  return LerpUtils::DistanceRgba(brush.Color, Color::Clear(), brush.mask) < 0.1f;
}

// Blur, Bloom and Filler all edit the same `blurAmount` through this slider, so a value set in one
// of them carries over to the others.
bool BlurAmountSlider(const krin::Caption& label) {
  Brush* brush = Brush::_inspectedBrush;
  if (!brush) return false;
  return krin::edit(label, brush->blurAmount, 1.0f, 8.0f).nl();
}

}  // namespace

namespace BlitModes {

const std::vector<std::unique_ptr<Base>>& Base::AllModes() {
  // Built on the first call and kept until the program ends, so references to a mode stay valid.
  // Each constructor argument must equal the entry's position: `Brush::SetBlitMode` stores
  // `index`, and `Brush::GetBlitMode` uses it as a position in this list.
  static const std::vector<std::unique_ptr<Base>> modes = [] {
    std::vector<std::unique_ptr<Base>> list;
    list.push_back(std::make_unique<Alpha>(0));
    list.push_back(std::make_unique<Add>(1));
    list.push_back(std::make_unique<Subtract>(2));
    list.push_back(std::make_unique<Copy>(3));
    list.push_back(std::make_unique<Min>(4));
    list.push_back(std::make_unique<Max>(5));
    list.push_back(std::make_unique<Blur>(6));
    list.push_back(std::make_unique<Bloom>(7));
    list.push_back(std::make_unique<SamplingOffset>(8));
    list.push_back(std::make_unique<Projector>(9));
    list.push_back(std::make_unique<Filler>(10));
    list.push_back(std::make_unique<Custom>(11));
    return list;
  }();
  return modes;
}

// Index 11 gives Custom, while -1 and 12 give null. `Brush::GetBlitMode` differs: it falls back to
// the first entry.
Base* ByIndex(int index) {
  const auto& modes = Base::AllModes();
  return index >= 0 && index < std::ssize(modes) ? modes[index].get() : nullptr;
}

// The cast is unchecked and relies on Add staying at position 1.
Add& Add::Inst() { return static_cast<Add&>(*Base::AllModes()[1]); }

// Base

std::string_view Base::ShaderKeyword(const TextureMeta*) const { return {}; }

void Base::SetGlobalShaderParameters() {
  BwEngine::SetShaderKeyword("PREVIEW_SAMPLING_DISPLACEMENT", false);
  const PainterDataAndConfig* config = Cfg();
  BwEngine::ToggleShaderKeywords(config && config->previewAlphaChanel, "PREVIEW_ALPHA",
                                 "PREVIEW_RGB");
}

// Add, Subtract, Min and Max replace this. The other modes inherit it, even those that refuse CPU
// targets, so a CPU stamp gets an alpha blend from them.
bf::BlitModeFunction Base::BlitFunctionTex2D(const TextureMeta& meta) const {
  return meta.isATransparentLayer ? bf::AlphaBlitTransparent : bf::AlphaBlitOpaque;
}

std::shared_ptr<Shader> Base::ShaderForDoubleBuffer() const {
  return FromConfig(&PainterDataAndConfig::brushDoubleBuffer);
}
std::shared_ptr<Shader> Base::ShaderForSingleBuffer() const {
  return FromConfig(&PainterDataAndConfig::brushBlit);
}
std::shared_ptr<Shader> Base::ShaderForAlphaOutput() const {
  return FromConfig(&PainterDataAndConfig::additiveAlphaOutput);
}
std::shared_ptr<Shader> Base::ShaderForAlphaBufferBlit() const {
  return FromConfig(&PainterDataAndConfig::multishadeBufferBlit);
}

std::string Base::NameForDisplayKRIN() const { return LazyLocalization::GetText(Translation()); }

std::string Base::ToolTip() const { return LazyLocalization::GetDescription(Translation()); }

bool Base::ShowInDropdown() const {
  const bool cpu = Brush::InspectedIsCpuBrush();
  // With no painter inspected there is no texture to ask, so the brush's own CPU or GPU choice
  // decides, and GPU is taken to mean the buffer pair.
  if (!TintwrightPainter::inspected) {
    return cpu ? SupportedByTex2D() : SupportedByRenderTexturePair();
  }
  const TextureMeta* meta = InspectedImageMeta();
  if (!meta) return false;
  if (meta->target == TexTarget::Texture2D) return SupportedByTex2D();
  if (meta->target == TexTarget::RenderTexture) {
    // A record with its own render texture is painted directly; otherwise the shared pair is used.
    // Subtract, for example, is offered for the pair but not for an own texture.
    const bool ownTexture = meta->renderTexture != nullptr;
    return ownTexture ? SupportedBySingleBuffer() : SupportedByRenderTexturePair();
  }
  return false;
}

void Base::PrePaint(PaintCommand::UV&) {}

Base& Base::SetKeyword(const TextureMeta* meta) {
  // Every keyword goes off before this mode's goes on, because the loop includes this mode too.
  // Modes without a keyword, such as Filler, pass an empty name.
  for (const auto& mode : AllModes()) BwEngine::SetShaderKeyword(mode->ShaderKeyword(meta), false);
  BwEngine::SetShaderKeyword(ShaderKeyword(meta), true);
  return *this;
}

bool Base::Inspect(Brush&) {
  // Drawn before the `AllSetUp` check, so a mode that is not ready still shows its own settings.
  // The rows further down edit `_inspectedBrush`, not the argument.
  bool changed = Inspect();
  if (!AllSetUp()) return changed;
  Brush* brush = Brush::_inspectedBrush;
  if (!brush) return changed;

  TextureMeta* meta = InspectedImageMeta();
  // The inspected texture's target wins over the brush's flag, which counts only when there is no
  // texture. Type and mode are then read from the brush's slot for that target.
  const bool cpu = meta ? meta->target == TexTarget::Texture2D : brush->targetIsTex2D;
  BrushTypes::Base& type = brush->GetBrushType(cpu);
  Base& mode = brush->GetBlitMode(cpu);
  const bool decals = !cpu && type.IsUsingDecals();

  if (!cpu) {
    changed |=
        krin::edit({LazyLocalization::GetText(MsgPainter::Hardness), "Makes edges more rough.", 70},
                   brush->hardness, 1.0f, 5.0f)
            .nl();
  }

  krin::write(decals ? std::string("Tint alpha") : LazyLocalization::GetText(MsgPainter::Flow));
  // `Brush::Flow` squares this value, so 0.5 here paints with a flow of 0.25, which gives finer
  // control at the low end.
  changed |= brush->_dFlow.Inspect();
  krin::nl();

  krin::write(LazyLocalization::GetText(MsgPainter::Scale));
  if (brush->Is3DBrush(meta)) {
    // Scales the slider to the object. Bounds reaching (1, 2, 2) have length 3, and a world scale
    // of (1, 1, 1) has length 1.73, so `m` is about 5.2 and the radius runs from 0.005 to 2.6.
    // Without a painter it runs from 0.001 to 0.5.
    float m = 1;
    if (TintwrightPainter* painter = TintwrightPainter::inspected.Get()) {
      if (const auto mesh = painter->SharedMesh()) m = glm::length(mesh->GetBounds().Max());
      m *= glm::length(painter->GetTransform().WorldScale());
    }
    changed |= krin::edit(brush->brush3DRadius, 0.001f * m, 0.5f * m).nl();
  } else {
    float max = decals ? 128.0f : 256.0f;
    // A texture 1024 wide allows 512. The CPU stamp halves the size again, so the largest brush
    // spans half the texture's width.
    if (!decals && meta) max = static_cast<float>(meta->width) * 0.5f;
    if (type.IsPixelPerfect()) {
      // Whole pixels only. The truncated size is written back only after an edit, so merely
      // showing a brush of 2.7 does not change it.
      int size = static_cast<int>(brush->brush2DRadius);
      if (krin::edit(size, cpu ? 1 : 0, static_cast<int>(max)).nl()) {
        brush->brush2DRadius = static_cast<float>(size);
        changed = true;
      }
    } else {
      changed |= krin::edit(brush->brush2DRadius, cpu ? 1.0f : 0.1f, max).nl();
    }
  }

  // A known CPU texture hides this row; with no texture inspected it stays, since the mode may yet
  // be used on a GPU target.
  if (mode.UsingSourceTexture() && (!meta || meta->target == TexTarget::RenderTexture)) {
    if (PainterDataAndConfig* config = Cfg()) {
      changed |= krin::selectOrAdd({LazyLocalization::GetText(MsgPainter::CopyFrom), 70},
                                   brush->selectedSourceTexture, config->sourceTextures)
                     .nl();
    }
  }
  return changed;
}

// The plain modes

std::string_view Alpha::ShaderKeyword(const TextureMeta*) const { return "BLIT_MODE_ALPHABLEND"; }

std::string_view Add::ShaderKeyword(const TextureMeta*) const { return "BLIT_MODE_ADD"; }
bf::BlitModeFunction Add::BlitFunctionTex2D(const TextureMeta&) const { return bf::AddBlit; }
// Only the single-buffer pass has a shader of its own; the other passes keep the shaders from
// `Base`.
std::shared_ptr<Shader> Add::ShaderForSingleBuffer() const {
  return FromConfig(&PainterDataAndConfig::brushAdd);
}
bool Add::Inspect() {
  if (ColourIsVeryLow()) {
    krin::writeWarning(
        "Color value is very low. Increase if flow of painting is slower then expected. ");
  }
  // The warning edits nothing, so no change is reported.
  return false;
}

std::string_view Subtract::ShaderKeyword(const TextureMeta*) const { return "BLIT_MODE_SUBTRACT"; }
bf::BlitModeFunction Subtract::BlitFunctionTex2D(const TextureMeta&) const {
  return bf::SubtractBlit;
}
bool Subtract::Inspect() {
  if (ColourIsVeryLow()) {
    krin::writeWarning("Color value is very low. Subtraction effect will accumulate slowly. ");
  }
  return false;
}

std::string_view Copy::ShaderKeyword(const TextureMeta*) const { return "BLIT_MODE_COPY"; }
std::shared_ptr<Shader> Copy::ShaderForSingleBuffer() const {
  return FromConfig(&PainterDataAndConfig::brushCopy);
}

// Min and Max ignore the record, so a transparent layer gets the same blend as an opaque one.
bf::BlitModeFunction Min::BlitFunctionTex2D(const TextureMeta&) const { return bf::MinBlit; }
bf::BlitModeFunction Max::BlitFunctionTex2D(const TextureMeta&) const { return bf::MaxBlit; }

// Replaces the double-buffer and alpha-buffer blit shaders together; the alpha output pass still
// uses the one from `Base`.
std::shared_ptr<Shader> NeighbourMix::ShaderForDoubleBuffer() const {
  return FromConfig(&PainterDataAndConfig::brushBlurAndSmudge);
}
std::shared_ptr<Shader> NeighbourMix::ShaderForAlphaBufferBlit() const {
  return FromConfig(&PainterDataAndConfig::blurAndSmudgeBufferBlit);
}

std::string_view Blur::ShaderKeyword(const TextureMeta*) const { return "BRUSH_BLUR"; }
bool Blur::Inspect() {
  const std::string& label = LazyLocalization::GetText(MsgPainter::BlurAmount);
  // The label's width follows the translated text, at 8 per byte plus 10: 11 plain letters give
  // 98.
  return BlurAmountSlider({label, static_cast<int>(label.size()) * 8 + 10});
}

std::string_view Bloom::ShaderKeyword(const TextureMeta*) const { return "BRUSH_BLOOM"; }
bool Bloom::Inspect() { return BlurAmountSlider({"Bloom Radius", 70}); }

std::shared_ptr<Shader> Filler::ShaderForDoubleBuffer() const {
  return FromConfig(&PainterDataAndConfig::inkColorSpread);
}
// The spread speed is stored in `blurAmount`, with the same range of 1 to 8 as the blur.
bool Filler::Inspect() {
  const std::string& label = LazyLocalization::GetText(MsgPainter::SpreadSpeed);
  return BlurAmountSlider({label, static_cast<int>(label.size()) * 8 + 10});
}

}  // namespace BlitModes
}  // namespace morvaine
