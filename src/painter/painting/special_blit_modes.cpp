// The three blit modes with behaviour of their own: sampling displacement, projection and the
// user's custom shader.

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "inspector_gui/krin.h"
#include "inspector_gui/set_to_dirty.h"
#include "painter/core/depth_projector_camera.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/render_texture_buffers_manager.h"
#include "painter/core/stroke.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/blit_modes.h"
#include "painter/painting/brush.h"
#include "painter/painting/paint_command.h"
#include "painter/painting/tintwright_painter.h"
#include "utilities/bw_engine/materials.h"

namespace morvaine {
namespace BlitModes {

// Gives each mode its shader keyword or shaders, its global parameters and its inspector. Sampling
// displacement divides the texture into a grid of cells: the first segment of a stroke settles one
// cell in currentPixel, and PrePaint sends that cell's centre to the shader. GenerateDefault
// writes offsets in the colour form that FromColor reads back. Projection depends on a projector
// camera in the scene, which its inspector can create or delete. The custom mode looks up the
// selected asset in the shared config on each query, so a new selection takes effect at once.
MORVAINE_ENUM_NAMES(SamplingOffset::ColorSetMethod, MDownPosition, MDownColor, Manual);

// Sampling displacement

SamplingOffset::SamplingOffset(int index)
    : Base(index), _pointedUvUnTiledProperty("_bwTp_brushUvPosTo_Untiled") {}

// The handle is made on the first call and shared by all users of the mode, so the property is
// looked up by one name in one place.
ShaderProperty::VectorValue& SamplingOffset::BRUSH_SAMPLING_DISPLACEMENT() {
  static ShaderProperty::VectorValue handle("_bwTp_brushSamplingDisplacement");
  return handle;
}

// Read from the config on each call, so an edit in the inspector applies to the next stroke; a 4
// by 4 grid serves when there is no config.
MyIntVec2 SamplingOffset::MaskSize() {
  const PainterDataAndConfig* config = Cfg();
  return config ? config->samplingMaskSize : MyIntVec2(4, 4);
}

std::string_view SamplingOffset::ShaderKeyword(const TextureMeta*) const {
  return "BLIT_MODE_SAMPLE_DISPLACE";
}

// The three preview keywords are set together so that displacement is the one preview left on.
// Unlike Projector's override, this one does not run the base version.
void SamplingOffset::SetGlobalShaderParameters() {
  BwEngine::SetShaderKeyword("PREVIEW_SAMPLING_DISPLACEMENT", true);
  BwEngine::SetShaderKeyword("PREVIEW_ALPHA", false);
  BwEngine::SetShaderKeyword("PREVIEW_RGB", false);
}

// With 4 cells across, u = 0.6 gives floor(2.4) = cell 2. Rounding down rather than towards zero
// keeps a slightly negative coordinate in cell -1 instead of cell 0. The result is not clamped, so
// u = 1 gives cell 4.
void SamplingOffset::FromUv(Vec2 uv) {
  const MyIntVec2 mask = MaskSize();
  currentPixel = {static_cast<std::int32_t>(std::floor(uv.x * static_cast<float>(mask.x))),
                  static_cast<std::int32_t>(std::floor(uv.y * static_cast<float>(mask.y)))};
}

// Red and green hold an offset from the given point, with 0.5 meaning none and the range 0 to 1
// covering -1 to 1. With 4 cells, red 0.75 at u = 0.3 gives floor((0.5 + 0.3) * 4) = cell 3.
void SamplingOffset::FromColor(Brush& brush, Vec2 uv) {
  const MyIntVec2 mask = MaskSize();
  const Color& c = brush.Color;
  currentPixel = {
      static_cast<std::int32_t>(std::floor(((c.r - 0.5f) * 2 + uv.x) * static_cast<float>(mask.x))),
      static_cast<std::int32_t>(
          std::floor(((c.g - 0.5f) * 2 + uv.y) * static_cast<float>(mask.y)))};
}

void SamplingOffset::PrePaint(PaintCommand::UV& command) {
  const Stroke& stroke = command.Stroke();
  const Vec2 u = stroke.unRepeatedUv;
  // Sent on every segment, since the pointer may cross into another tile during the stroke. The
  // last two components are the tile's index: (1.25, -0.5) lies in tile (1, -1).
  _pointedUvUnTiledProperty.SetGlobal(Vec4(u.x, u.y, std::floor(u.x), std::floor(u.y)));
  // The cell is settled once per stroke; later segments keep the displacement sent by the first.
  if (!stroke.firstStroke) return;

  switch (method) {
    case ColorSetMethod::MDownPosition:
      FromUv(stroke.uvTo);
      break;
    case ColorSetMethod::MDownColor:
      if (TintwrightPainter* painter = PaintCommand::TryGetPainter(command)) {
        painter->SampleTexture(stroke.uvTo);
      } else if (const auto& meta = command.TextureData()) {
        command.Brush().Color = meta->SampleAt(stroke.uvTo);
      }
      // Runs after the sampling above because it reads the brush's colour. It takes the unrepeated
      // position, so the cell may lie outside the first tile.
      FromColor(command.Brush(), u);
      break;
    // Keeps the cell already in currentPixel, which the inspector lets the user edit for this
    // method.
    case ColorSetMethod::Manual:
      break;
  }
  const MyIntVec2 mask = MaskSize();
  const float mx = static_cast<float>(mask.x), my = static_cast<float>(mask.y);
  // Adding 0.5 aims at the middle of the cell: cell 2 of 4 is sent as 2.5 / 4 = 0.625. The grid
  // size travels along in the last two components.
  BRUSH_SAMPLING_DISPLACEMENT().SetGlobal(Vec4((static_cast<float>(currentPixel.x) + 0.5f) / mx,
                                               (static_cast<float>(currentPixel.y) + 0.5f) / my, mx,
                                               my));
}

void SamplingOffset::GenerateDefault(TextureMeta& meta) {
  // The CPU copy of a record on its GPU target is stale: everything painted since it was taken
  // lives in the render texture. Take it back first, so that only red and green change.
  const bool onGpu = meta.target == TexTarget::RenderTexture;
  if (onGpu) meta.RenderTexture_To_Texture2D();
  std::vector<Color>& pixels = meta.Pixels();
  const MyIntVec2 mask = MaskSize();
  // An empty pixel list or a grid without cells leaves the pixels alone, and this also keeps the
  // divisions below from dividing by zero.
  if (pixels.empty() || mask.x <= 0 || mask.y <= 0) return;

  const int width = meta.width, height = meta.height;
  // Whole-number division: a width of 10 with 4 cells gives cells of 2 pixels, and the last 2
  // columns keep their colours. A grid finer than the texture gives cells of 0 pixels, and nothing
  // is written.
  const int cw = width / mask.x, ch = height / mask.y;
  const float fw = static_cast<float>(width), fh = static_cast<float>(height);
  for (currentPixel.x = 0; currentPixel.x < mask.x; ++currentPixel.x) {
    for (currentPixel.y = 0; currentPixel.y < mask.y; ++currentPixel.y) {
      const float cellU = (static_cast<float>(currentPixel.x) + 0.5f) / static_cast<float>(mask.x);
      const float cellV = (static_cast<float>(currentPixel.y) + 0.5f) / static_cast<float>(mask.y);
      for (int x = 0; x < cw; ++x) {
        for (int y = 0; y < ch; ++y) {
          const int px = currentPixel.x * cw + x, py = currentPixel.y * ch + y;
          Color& pixel = pixels[static_cast<std::size_t>(py) * width + px];
          // Stores the way from the pixel to its cell's centre, halved and shifted to fit 0 to 1.
          // At width 256 with 4 cells, pixel 0 has its centre at 0.125 and gets 0.5 + 0.125 * 0.5
          // = 0.5625; FromColor turns that back into 0.125, cell 0. Blue and alpha stay as they
          // were.
          pixel.r = 0.5f + (cellU - static_cast<float>(px) / fw) * 0.5f;
          pixel.g = 0.5f + (cellV - static_cast<float>(py) / fh) * 0.5f;
        }
      }
    }
  }
  meta.SetAndApply(true);
  // A record that paints on the GPU needs the result copied back, or its render texture would keep
  // the old colours.
  if (onGpu) meta.Texture2D_To_RenderTexture();
}

bool SamplingOffset::Inspect() {
  if (!TintwrightPainter::inspected) return false;
  bool changed = false;
  PainterDataAndConfig* config = Cfg();
  if (config) {
    krin::write({"Mask Size: ", 60});
    if (krin::edit(config->samplingMaskSize).nl()) {
      // The lower bound of 1 matters because the grid size is used as a divisor.
      config->samplingMaskSize.Clamp(1, 512);
      changed = true;
    }
  }
  changed |= krin::editEnum("Color Set On", method).nl();
  if (method == ColorSetMethod::Manual) {
    krin::write({"CurrentPixel", 80});
    if (krin::edit(currentPixel).nl()) {
      const int m = MaskSize().Max();
      // Allows cells in neighbouring tiles, by the grid's larger side in both directions: a 4 by 8
      // grid permits -8 to 16.
      currentPixel.Clamp(-m, 2 * m);
      changed = true;
    }
  }
  if (TextureMeta* meta = InspectedImageMeta()) {
    if (krin::Click("Set Tiling Offset").nl()) {
      // With uv * tiling + offset, 0 to 1 becomes -0.25 to 1.25, so a quarter of the repeated
      // texture shows around each edge.
      meta->tiling = {1.5f, 1.5f};
      meta->offset = {-0.25f, -0.25f};
      TintwrightPainter::inspected->UpdateTilingToMaterial();
      changed = true;
    }
    if (krin::Click("Generate Default").nl()) {
      GenerateDefault(*meta);
      changed = true;
    }
  }
  return changed;
}

// Projection

std::string_view Projector::ShaderKeyword(const TextureMeta*) const {
  return "BLIT_MODE_PROJECTION";
}

bool Projector::AllSetUp() const { return PainterCamera::depthProjectorCamera.Get() != nullptr; }

void Projector::SetGlobalShaderParameters() {
  Base::SetGlobalShaderParameters();
  const PainterDataAndConfig* config = Cfg();
  // Set on every call, and off without a config, because the keyword is global and would otherwise
  // keep its last state.
  BwEngine::SetShaderKeyword("_bwTp_USE_DEPTH_FOR_PROJECTOR",
                             config && config->useDepthForProjector);
}

std::shared_ptr<Shader> Projector::ShaderForDoubleBuffer() const {
  const PainterDataAndConfig* config = Cfg();
  return config ? config->brushDoubleBufferProjector : nullptr;
}
std::shared_ptr<Shader> Projector::ShaderForAlphaOutput() const {
  const PainterDataAndConfig* config = Cfg();
  return config ? config->additiveAlphaAndUVOutput : nullptr;
}
std::shared_ptr<Shader> Projector::ShaderForAlphaBufferBlit() const {
  const PainterDataAndConfig* config = Cfg();
  return config ? config->projectorBrushBufferBlit : nullptr;
}

bool Projector::Inspect() {
  bool changed = false;
  DepthProjectorCamera* projector = DepthProjectorCamera::Instance();
  if (!projector) {
    krin::writeWarning("Projector brush needs Projector Camera to be in the scene");
    if (krin::Click("Create Projector Camera").nl()) {
      SceneObject::Create("Depth Projector Camera").Add<DepthProjectorCamera>();
      changed = true;
    }
    return changed;
  }

  krin::write("Projector:");
  PainterDataAndConfig* config = Cfg();
  if (Brush::showAdvanced && config) {
    changed |=
        krin::toggleIcon({"Paint only visible (by Projector)"}, config->useDepthForProjector).nl();
  }
  TintwrightPainter* painter = TintwrightPainter::inspected.Get();
  const bool previewing = painter && !painter->NotUsingPreview();
  if (!projector->_projectFromMainCamera || !previewing) {
    const std::string lock = projector->_projectFromMainCamera
                                 ? std::string()
                                 : "You can Lock Projector to current camera view to allign the "
                                   "projection.\n";
    const std::string preview = previewing ? std::string() : "Preview helps see the Projection";
    krin::writeHint(lock + " " + preview);
  }
  // Deleting and drawing the projector's own controls exclude each other, so the pointer is not
  // used once its object has been destroyed.
  if (krin::Click(icon::Delete, "Delete Projector Camera", 26).nl()) {
    Destroy(projector->GetObject());
    changed = true;
  } else {
    changed |= projector->Inspect_PainterShortcut();
  }
  krin::line(Color::Black());
  return changed;
}

// Custom

BlitModeCustom* Custom::CustomCfg() {
  const PainterDataAndConfig* config = Cfg();
  if (!config) return nullptr;
  const int at = config->selectedCustomBlitMode;
  if (at < 0 || at >= std::ssize(config->customBlitModes)) return nullptr;
  return config->customBlitModes[at].get();
}

bool Custom::IsBlitReady() {
  const BlitModeCustom* custom = CustomCfg();
  return custom && custom->AllSetUp();
}

// With an asset selected, exactly one of this and SupportedBySingleBuffer is true, depending on
// its doubleBuffer flag. With none selected both are true, so the mode is not ruled out for either
// kind of target.
bool Custom::SupportedByRenderTexturePair() const {
  const BlitModeCustom* custom = CustomCfg();
  return !custom || custom->doubleBuffer;
}
bool Custom::SupportedBySingleBuffer() const {
  const BlitModeCustom* custom = CustomCfg();
  return !custom || !custom->doubleBuffer;
}
bool Custom::UsingSourceTexture() const {
  const BlitModeCustom* custom = CustomCfg();
  return custom && custom->selectSourceTexture;
}
bool Custom::ShowColorSliders() const {
  const BlitModeCustom* custom = CustomCfg();
  return custom && custom->showColorSliders;
}
bool Custom::NeedsWorldSpacePosition() const {
  const BlitModeCustom* custom = CustomCfg();
  return custom && custom->usingWorldSpacePosition;
}

std::shared_ptr<Shader> Custom::ShaderForDoubleBuffer() const {
  const BlitModeCustom* custom = CustomCfg();
  return custom ? custom->shader : nullptr;
}
// The asset has a single shader, which serves every role; it has to suit the buffer set-up chosen
// by the asset's flag.
std::shared_ptr<Shader> Custom::ShaderForSingleBuffer() const { return ShaderForDoubleBuffer(); }
std::shared_ptr<Shader> Custom::ShaderForAlphaOutput() const { return ShaderForDoubleBuffer(); }
std::shared_ptr<Shader> Custom::ShaderForAlphaBufferBlit() const { return ShaderForDoubleBuffer(); }

bool Custom::Inspect() {
  PainterDataAndConfig* config = Cfg();
  if (!config) return false;
  std::vector<std::string> names;
  names.reserve(config->customBlitModes.size());
  // An empty slot still gets a blank name, so that positions in this list match indexes in
  // customBlitModes.
  for (const auto& custom : config->customBlitModes) names.push_back(custom ? custom->Name() : "");
  krin::write({"Config", 60});
  if (krin::select(config->selectedCustomBlitMode, names)) krin::SetToDirty_Obj(*config);
  std::vector<std::shared_ptr<BlitModeCustom>>& modes = config->customBlitModes;
  const int selected = config->selectedCustomBlitMode;
  std::shared_ptr<BlitModeCustom> shown =
      selected >= 0 && selected < std::ssize(modes) ? modes[selected] : nullptr;
  // Picking an asset that is not in the list appends it and selects it: added to a list of 3, it
  // gets index 3. Clearing the field changes nothing, since a null choice is ignored.
  if (krin::edit(shown, krin::Width(60)) && shown) {
    const auto found = std::ranges::find(modes, shown);
    if (found == modes.end()) modes.push_back(shown);
    config->selectedCustomBlitMode =
        static_cast<int>(std::ranges::find(modes, shown) - modes.begin());
    krin::SetToDirty_Obj(*config);
  }
  krin::nl();

  // Looked up again here because the controls above may have changed the selection.
  if (BlitModeCustom* custom = CustomCfg()) {
    if (krin::foldout(custom->Name(), _showConfig).nl()) custom->Inspect();
  } else {
    krin::writeHint("Create a Blit Mode Custom data asset and assign your shader to it.");
  }

  TintwrightPainter* painter = TintwrightPainter::inspected.Get();
  TextureMeta* meta = InspectedImageMeta();
  // IsBlitReady is true only with an asset selected, which is what allows CustomCfg to be
  // dereferenced below.
  if (IsBlitReady() && painter && meta) {
    if (const auto target = TextureEditorExtensionFunctions::CurrentRenderTexture(meta)) {
      BlitModeCustom& custom = *CustomCfg();
      // Without a source texture in the asset, the target serves as its own source.
      const std::shared_ptr<Texture> source =
          custom.sourceTexture ? custom.sourceTexture : std::shared_ptr<Texture>(target);
      if (krin::Click("Grahics BLIT").nl()) {
        RenderTextureBuffersManager::Blit(source, target, custom.shader);
      }
      if (krin::Click("Painter Camera Render").nl()) {
        if (PainterCamera* camera = PainterCamera::Inst())
          camera->Render(source, target, custom.shader);
      }
    }
  }
  // Changes to the selection have already marked the config dirty above, so they are not reported
  // through the return value.
  return false;
}

}  // namespace BlitModes

bool BlitModeCustom::Inspect() {
  bool changed = false;
  changed |= krin::toggleIcon({"Select texture to copy from"}, selectSourceTexture).nl();
  // Hiding the field does not clear the texture: the test buttons in Custom::Inspect use it even
  // with the toggle off.
  if (selectSourceTexture) {
    changed |= krin::edit("Source Texture", sourceTexture).nl();
  }
  changed |= krin::toggleIcon({"Using World Space Position"}, usingWorldSpacePosition).nl();
  changed |= krin::toggleIcon({"Uses brush color"}, showColorSliders).nl();
  changed |= krin::edit("Blit Mode Shader", shader).nl();
  changed |= krin::toggleIcon({"Double Buffer"}, doubleBuffer).nl();
  if (!shader) krin::writeHint("Shader field is not optional");
  return changed;
}

}  // namespace morvaine
