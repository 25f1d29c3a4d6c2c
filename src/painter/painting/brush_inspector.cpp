// The brush's panel in the painter component's inspector, and the sections that the brush types
// draw for themselves.

#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/scene/terrain.h"
#include "engine/scene/terrain_data.h"
#include "inspector_gui/krin.h"
#include "painter/core/camera_module_base.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/painter_shader_variables.h"
#include "painter/core/render_texture_buffers_manager.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/blit_modes.h"
#include "painter/painting/brush.h"
#include "painter/painting/brush_types.h"
#include "painter/painting/painter_modules.h"
#include "painter/painting/tintwright_painter.h"
#include "utilities/bw_engine/textures.h"
#include "utilities/bw_math.h"
#include "utilities/format.h"

namespace morvaine {

namespace {

// Null when no painter component is being inspected, so callers test the result before they use
// it.
TintwrightPainter* InspectedComponent() { return TintwrightPainter::inspected.Get(); }

/// Sets `_inspectedBrush` for as long as a section is drawn.
class InspectedBrushScope {
 public:
  // The destructor resets the pointer to null and not to an earlier brush, so scopes must not be
  // nested: the end of an inner one would leave the rest of the outer section without a brush.
  explicit InspectedBrushScope(Brush& brush) { Brush::_inspectedBrush = &brush; }
  InspectedBrushScope(const InspectedBrushScope&) = delete;
  InspectedBrushScope& operator=(const InspectedBrushScope&) = delete;
  ~InspectedBrushScope() { Brush::_inspectedBrush = nullptr; }
};

// The first enabled plug-in in list order wins. `Mode_Type_KRIN` may pass a null painter and a
// null record, so `IsEnabledFor` has to accept both.
IPainterManagerModuleBrush* PluginFor(TintwrightPainter* painter, TextureMeta* meta, Brush& brush) {
  for (IPainterManagerModuleBrush* plugin : CameraModuleBase::BrushPlugins()) {
    if (plugin && plugin->IsEnabledFor(painter, meta, brush)) return plugin;
  }
  return nullptr;
}

/// A chooser of a position in the blit-mode or brush-type registry that offers only what the
/// inspected painter can paint with. A current entry that it cannot shows in brackets.
template <class Registry>
bool SelectOffered(int& position, const Registry& registry) {
  const krin::Items items(registry);
  const krin::Menu menu =
      krin::selecting::MenuOf(items, {}, {}, [&](int i) { return i == position; });
  return menu.ChooseMarking(items.At(position), position);
}

// Switches the CPU brush between two types. The types are single instances, so comparing addresses
// is enough, and whatever is not the pixel brush shows as smooth. The index is written only on a
// click.
bool SmoothOrPixels(Brush& brush) {
  bool smooth = &brush.GetBrushType(true) != &BrushTypes::Pixel::Inst();
  if (!krin::toggle(smooth, icon::Round, icon::Square, "Smooth/Pixels Brush")) return false;
  // The two instances have sibling types, so one side is cast to the base to give the conditional
  // a common type.
  brush.SetBrushType(true, smooth ? static_cast<BrushTypes::Base&>(BrushTypes::Normal::Inst())
                                  : BrushTypes::Pixel::Inst());
  return true;
}

// The order matters: terrain layers 0 to 3 and the numeric value of a `ColorChanel` are both used
// as indices into this array.
constexpr ColorMask kChannels[] = {ColorMask::R, ColorMask::G, ColorMask::B, ColorMask::A};

/// The channel's letter, with which a shader names its channels' tags.
std::string_view ChannelName(ColorMask flag) {
  // Expects a single channel; a combination of flags would fall through to "A".
  switch (flag) {
    case ColorMask::R:
      return "R";
    case ColorMask::G:
      return "G";
    case ColorMask::B:
      return "B";
    default:
      return "A";
  }
}

}  // namespace

// The inspected painter's texture decides. Without a painter the brush's own `targetIsTex2D` does,
// and with neither the answer is false, meaning GPU.
bool Brush::InspectedIsCpuBrush() {
  if (TintwrightPainter* painter = InspectedComponent())
    return TextureEditorExtensionFunctions::TargetIsTexture2D(painter->TexMeta().get());
  return _inspectedBrush && _inspectedBrush->targetIsTex2D;
}

std::shared_ptr<Texture> Brush::GetSplashPrototypeTexture(Terrain* terrain, int index) {
  if (!terrain || !terrain->GetTerrainData() || index < 0) return nullptr;
  const auto& layers = terrain->GetTerrainData()->Layers();
  // The sliders ask for layers 0 to 3 whatever the terrain has. On a terrain with two layers,
  // indices 2 and 3 give null here and the channel falls back to its plain icon.
  if (index >= static_cast<int>(layers.size()) || !layers[index]) return nullptr;
  return layers[index]->DiffuseTexture();
}

// Draws the target switch, the pointer dynamic, the mode and type choosers and the terrain
// controls, in that order. The watch stands ahead of the widgets and supplies the result, so their
// own return values can be dropped.
bool Brush::Inspect() {
  TintwrightPainter* painter = InspectedComponent();
  if (!painter) {
    krin::nl("No Painter Detected");
    return false;
  }
  const krin::ChangeWatch changed;
  std::shared_ptr<TextureMeta> meta = painter->TexMeta();

  if (meta && meta->texture2D) {
    const bool gpu = meta->target == TexTarget::RenderTexture;
    if (krin::Click(gpu ? icon::GPU : icon::CPU,
                    gpu ? "Switch to Texture2D" : "Switch to Render Texture")) {
      // Render texture painting needs the shared buffers, so they are created before the target
      // changes to it.
      if (!gpu && !PainterCamera::GotBuffers())
        RenderTextureBuffersManager::RefreshPaintingBuffers();
      painter->UpdateOrSetTexTarget(gpu ? TexTarget::Texture2D : TexTarget::RenderTexture);
      // The record is read again after the switch, because the next call and the rest of the panel
      // depend on its new state.
      meta = painter->TexMeta();
      // `gpu` still holds the target before the click, so true means that the brush now paints on
      // the CPU. A record without a render texture of its own uses the shared buffer pair, which
      // limits what it can paint with.
      SetSupportedFor(gpu, !(meta && meta->renderTexture));
    }
  }
  if (meta && meta->target == TexTarget::Texture2D) SmoothOrPixels(*this);
  krin::nl();

  if (!showBrushDynamics) {
    // The cast also yields null for an empty pointer, so a brush without a dynamic gets a `None`
    // here too. While the section is hidden the dynamic is thus `None` after each draw.
    if (!dynamic_cast<BrushDynamic::None*>(brushDynamic.get()))
      brushDynamic = std::make_shared<BrushDynamic::None>();
  } else {
    krin::write({"Brush Dynamic", 90});
    krin::selectType(brushDynamic, BrushDynamic::Base::all(), &brushDynamicsConfigs).nl();
    if (brushDynamic) brushDynamic->Inspect();
  }

  // The choosers are the left operand, so they are drawn on each call. Alpha is switched on only
  // when they report a change; the user can therefore turn it off afterwards without the next
  // redraw restoring it, and the decal section then shows a hint.
  if (Mode_Type_KRIN() && GetBrushType(meta.get()).IsUsingDecals()) MaskSet(ColorMask::A, true);

  if (painter->terrain) {
    if (meta && painter->IsTerrainHeightTexture() && painter->NotUsingPreview())
      krin::writeWarning("Preview Shader is needed to see changes to terrain height.");
    if (krin::Click("Update Terrain", "Will Set Terrain texture as global shader values.").nl())
      painter->UpdateModules();
  }
  return changed;
}

// Draws the choosers for the current target, then the sections of plug-ins, modules, brush type
// and blit mode. It can run without a painter, in which case `targetIsTex2D` picks the pair of
// choices to edit.
bool Brush::Mode_Type_KRIN() {
  const krin::ChangeWatch changed;
  TintwrightPainter* painter = InspectedComponent();
  const std::shared_ptr<TextureMeta> meta = painter ? painter->TexMeta() : nullptr;
  IPainterManagerModuleBrush* plugin = PluginFor(painter, meta.get(), *this);

  const int typeCount = static_cast<int>(BrushTypes::Base::AllTypes().size());
  // Brings stored positions into the registry before the choosers use them: with 8 types, 12
  // becomes 7. The registry must not be empty, since `std::clamp` needs a lower bound that is not
  // above the upper one.
  _inGpuBrushType = std::clamp(_inGpuBrushType, 0, typeCount - 1);
  _inCpuBrushType = std::clamp(_inCpuBrushType, 0, typeCount - 1);
  // Must come before the type's and mode's sections: those of the brush types draw nothing while
  // `_inspectedBrush` is null.
  const InspectedBrushScope inspected(*this);

  const bool cpu =
      painter ? TextureEditorExtensionFunctions::TargetIsTexture2D(meta.get()) : targetIsTex2D;
  // These two references are taken before the choosers run and serve the documentation buttons. A
  // choice made in this draw can make them stale, which is why the mode and type are looked up
  // again further down.
  BlitModes::Base& blitMode = GetBlitMode(cpu);
  BrushTypes::Base& brushType = GetBrushType(cpu);

  krin::nl();
  LazyLocalization::Write(MsgPainter::BlitMode, "How final color will be calculated");
  // The chooser works on a copy, and only a real choice is written back, to the index of the
  // current target. The other target keeps its own mode.
  int mode = BlitMode(cpu);
  if (SelectOffered(mode, BlitModes::Base::AllModes()))
    (cpu ? _inCpuBlitMode : _inGpuBlitMode) = mode;
  if (DocsEnabled())
    krin::FullWindowService::DocumentationClickOpen(
        blitMode.ToolTip(), BwUtils::F("About {0} mode", blitMode.NameForDisplayKRIN()));

  krin::toggle(showAdvanced, icon::FoldedOut, icon::Create, "Brush Options");
  if (showAdvanced) krin::write("Advanced options: (if any)");
  krin::nl();

  // The CPU brush has no chooser here; `SmoothOrPixels` sets its type.
  if (!cpu) {
    LazyLocalization::Write(MsgPainter::BrushType);
    SelectOffered(_inGpuBrushType, BrushTypes::Base::AllTypes());
    if (DocsEnabled())
      krin::FullWindowService::DocumentationClickOpen(
          brushType.ToolTip(), BwUtils::F("About {0} brush type", brushType.NameForDisplayKRIN()));
    if (!brushType.ShowInDropdown())
      krin::writeWarning("Selected brush type is not supported in context of this Painter");
    krin::nl();
  }

  if (plugin) plugin->BrushConfigKRIN(*this);

  if (painter) {
    for (const auto& module : painter->Modules()) {
      if (!module) continue;
      module->BrushConfigKRIN();
      krin::nl();
    }
    if (meta) {
      for (const auto& module : meta->Modules()) {
        if (!module) continue;
        module->BrushConfigKRIN(painter);
        krin::nl();
      }
    }
  }

  // Looked up again, so that a type chosen a moment ago already draws its own section in this
  // pass.
  GetBrushType(cpu).Inspect();

  BlitModes::Base& chosenMode = GetBlitMode(cpu);
  BrushTypes::Base& chosenType = GetBrushType(cpu);
  // A mode that is not fully set up offers neither the source texture nor the alpha buffer
  // options.
  if (chosenMode.AllSetUp()) {
    if (chosenMode.UsingSourceTexture()) {
      krin::write({"Texture Color", 120});
      krin::editEnum(srcColorUsage).nl();
      if (showAdvanced) {
        krin::toggle("Clamp", clampSourceTexture).nl();
        krin::toggle("Multiply by Alpha", ignoreSrcTextureTransparency);
        if (DocsEnabled())
          krin::FullWindowService::DocumentationClickOpen(
              "Ignore transparency of the source texture. To only paint parts of the texture "
              "which are visible");
        krin::nl();
      }
    }
    // Both the type and the mode must support the alpha buffer. Once it is on, the row stays
    // visible with the advanced options folded, so it can still be turned off.
    if (!cpu && chosenType.SupportsAlphaBufferPainting() &&
        chosenMode.SupportsAlphaBufferPainting() && (useAlphaBuffer || showAdvanced)) {
      krin::toggle("Alpha Buffer", useAlphaBuffer);
      if (useAlphaBuffer) {
        krin::edit({LazyLocalization::GetText(MsgPainter::Opacity),
                    "This is the kind of alpha you see in standard painting software. But it is "
                    "only available when using Alpha Buffer"},
                   alphaLimitForAlphaBuffer, 0.01f, 1.0f);
        if (painter && painter->NotUsingPreview())
          LazyLocalization::DocumentationWarning(MsgPainter::PreviewRecommended);
      }
      LazyLocalization::DocumentationClick(MsgPainter::AlphaBufferBlit);
      krin::nl();
    }
  }

  if (chosenMode.ShowInDropdown()) {
    chosenMode.Inspect(*this);
    // Reset after the mode has drawn, so that a false value set earlier in the pass does not last
    // into the next one.
    showingSize = true;
  }
  return changed;
}

// Edits the configuration for either kind of target without reading a texture record.
bool Brush::Targets_KRIN() {
  const krin::ChangeWatch changed;
  if (krin::Click(targetIsTex2D ? icon::CPU : icon::GPU,
                  targetIsTex2D ? "Render Texture Config" : "Texture2D Config")) {
    targetIsTex2D = !targetIsTex2D;
    // There is no record here that could own a render texture, so the choices are checked against
    // the shared buffer pair.
    SetSupportedFor(targetIsTex2D, true);
  }
  if (targetIsTex2D) SmoothOrPixels(*this);
  return changed;
}

// While a texture is painted, the sliders depend on the target and the blit mode. With no painter,
// or while the mesh is edited, the panel is a plain colour field, followed by all four channels if
// the configuration shows sliders.
bool Brush::ColorSliders() {
  TintwrightPainter* painter = InspectedComponent();
  if (painter && !painter->IsEditingThisMesh()) return ColorSliders_TintwrightPainter();
  const krin::ChangeWatch changed;
  krin::edit(Color).nl();
  const PainterDataAndConfig* cfg = Cfg();
  if (cfg && cfg->showColorSliders) {
    for (const ColorMask channel : kChannels) {
      ChannelSlider(channel, Color, {}, true);
      krin::nl();
    }
  }
  return changed;
}

// Picks the channels to show by the kind of target: terrain height, terrain control, render
// texture, or an ordinary texture. It draws nothing when there is no painter or the blit mode is
// not set up.
bool Brush::ColorSliders_TintwrightPainter() {
  TintwrightPainter* painter = InspectedComponent();
  if (!painter) return false;
  const std::shared_ptr<TextureMeta> meta = painter->TexMeta();
  const bool cpu = IsCpu(meta.get());
  BlitModes::Base& blitMode = GetBlitMode(cpu);
  if (!blitMode.AllSetUp()) return false;

  const krin::ChangeWatch changed;
  const PainterDataAndConfig* cfg = Cfg();
  const bool showAll = cfg && cfg->showColorSliders;
  // With the sliders hidden, a channel that painting ignores is still offered, so that it can be
  // taken back.
  const auto offered = [&](ColorMask channel) {
    // With sliders hidden and a mask of R, G and B, only A passes this test.
    return showAll || !BwMath::HasFlag(mask, channel);
  };
  const bool slider = blitMode.ShowColorSliders();
  const bool editingMesh = painter->IsEditingThisMesh();

  if (painter->IsTerrainHeightTexture()) {
    // For a height texture alpha is the one channel shown, and it skips the `offered` test, so it
    // appears even with the sliders hidden.
    ChannelSlider(ColorMask::A, Color, {}, true);
  } else if (painter->IsTerrainControlTexture()) {
    for (int i = 0; i < 4; ++i) {
      if (!offered(kChannels[i])) continue;
      // Each channel of the control texture belongs to the terrain layer with the same index, so
      // the layer's diffuse texture serves as its icon.
      ChannelSlider(kChannels[i], Color, GetSplashPrototypeTexture(painter->terrain.Get(), i),
                    slider);
    }
  } else if (meta && meta->target == TexTarget::RenderTexture && meta->renderTexture) {
    for (const ColorChanel chan : {ColorChanel::R, ColorChanel::G, ColorChanel::B}) {
      // Relies on R, G and B having the values 0, 1 and 2 in `ColorChanel`, matching the order of
      // `kChannels`.
      const ColorMask channel = kChannels[static_cast<int>(chan)];
      if (offered(channel)) ChannelSlider(chan, Color);
    }
  } else {
    const bool transparentLayer = meta && meta->isATransparentLayer;
    // On a transparent layer an alpha of 0 means that the brush erases, so the colour rows are
    // left out. They return as soon as "Erase" below is switched off and alpha becomes 1.
    if (!(transparentLayer && !(Color.a > 0) && !editingMesh)) {
      // A source texture that is multiplied or replaced by the brush colour needs that colour, so
      // its sliders appear even if the mode itself asks for none.
      const bool sourceSliders =
          blitMode.UsingSourceTexture() && srcColorUsage != SourceTextureColorUsage::Unchanged;
      for (const ColorMask channel : {ColorMask::R, ColorMask::G, ColorMask::B}) {
        if (offered(channel)) ChannelSlider(channel, Color, {}, sourceSliders || slider);
      }
    }
    const bool hasAlpha = !meta || editingMesh || BwEngine::TextureHasAlpha(meta->texture2D.get());
    // An opaque texture with `preserveTransparency` still gets the alpha row, together with the
    // warning below. On a transparent layer the row appears only while alpha is ignored, as a way
    // to take it back; its value is governed by the "Erase" toggle.
    const bool showAlpha = !meta || (!editingMesh && (hasAlpha || meta->preserveTransparency) &&
                                     (!transparentLayer || !BwMath::HasFlag(mask, ColorMask::A)));
    if (showAlpha && offered(ColorMask::A)) {
      if (!hasAlpha) krin::write(icon::Warning, "Texture as no alpha, clicking save will fix it");
      ChannelSlider(ColorMask::A, Color, {}, slider);
    }
  }
  // A channel shown without its slider leaves its row open; what follows starts a row of its own.
  krin::nl();

  if (meta && meta->isATransparentLayer && !editingMesh) {
    // Here alpha is a switch and not an amount. It is rewritten on each draw, click or no click:
    // 0.3 becomes 0 and 0.7 becomes 1.
    bool erase = Color.a < 0.5f;
    krin::toggle("Erase", erase).nl();
    Color.a = erase ? 0.0f : 1.0f;
  }
  return changed;
}

// The simple row, icon and slider, which leaves the channel mask alone. `col` is written only when
// the value was edited.
bool Brush::ChannelSlider(ColorChanel chan, morvaine::Color& col) {
  krin::write(Icons_MGMT::GetIcon(chan));
  float value = BwMath::GetValueFrom(chan, col);
  if (!krin::edit(value, 0.0f, 1.0f).nl()) return false;
  BwMath::SetValueOn(chan, col, value);
  return true;
}

// The row whose icon also switches the channel in the brush's `mask`. The slider is optional and
// drawn only for a channel that is enabled; drawing it ends the row, otherwise the row stays open
// for the caller to close.
bool Brush::ChannelSlider(ColorMask flag, morvaine::Color& col,
                          const std::shared_ptr<Texture>& iconTexture, bool slider) {
  const krin::ChangeWatch changed;
  const krin::Picture picture =
      iconTexture ? krin::Picture(iconTexture) : krin::Picture(Icons_MGMT::GetIcon(flag));
  std::string tip(BwMath::ToText(flag));
  bool enabled = BwMath::HasFlag(mask, flag);
  // While vertices are coloured, the material's shader may say what each channel means to it.
  if (InspectedPaintsVertexColors()) {
    // The component is used without a test, so `InspectedPaintsVertexColors` may be true only
    // while a painter is inspected.
    if (const std::shared_ptr<Material> material = InspectedComponent()->Material()) {
      const std::string role =
          PainterShaderTags::VertexColorRole.Get(material.get(), ChannelName(flag));
      if (!role.empty()) {
        // An enabled channel shows its role as a label beside the icon. An ignored one has it in
        // the tip, in place of the channel's name.
        if (enabled)
          krin::write(role + ":");
        else
          tip = role + " ";
      }
    }
  }
  if (enabled) {
    // `enabled` is left true on purpose of layout: the slider is still drawn in this pass and
    // disappears in the next.
    if (krin::Click(picture, tip)) MaskSet(flag, false);
  } else {
    // Starts at false on each draw, so it can be true only in the pass in which the user clicks.
    bool turnedOn = false;
    if (krin::toggle(turnedOn, picture, picture, BwUtils::F("{0} channel ignored", tip)) &&
        turnedOn) {
      MaskSet(flag, true);
      // Lets the slider appear in the same pass in which the channel is taken back.
      enabled = true;
    }
  }
  if (slider && enabled) {
    const ColorChanel chan = BwMath::ToColorChannel(flag);
    float value = BwMath::GetValueFrom(chan, col);
    if (krin::edit(value, 0.0f, 1.0f).nl()) BwMath::SetValueOn(chan, col, value);
  }
  return changed;
}

// ---- The brush types' own sections

namespace BrushTypes {

// The mask options shared by brush types. They are drawn only for a GPU target, with a painter
// camera present and inside an `InspectedBrushScope`; otherwise the result is false and nothing is
// drawn.
bool Base::Inspect() {
  if (Brush::InspectedIsCpuBrush() || !PainterCamera::Inst() || !Brush::_inspectedBrush)
    return false;
  Brush& br = *Brush::_inspectedBrush;
  PainterDataAndConfig* cfg = Cfg();
  const krin::ChangeWatch changed;
  const bool advanced = Brush::showAdvanced;
  // Options that are already on are shown even when the advanced ones are folded, so that an
  // active setting stays visible and can be switched off. The flip and random offset toggles
  // follow the same rule.
  if (advanced || br.useMask)
    krin::toggle({"Mask", "Multiply Brush Speed By Mask Texture's alpha"}, br.useMask);
  if (br.useMask) {
    if (cfg) krin::selectOrAdd(br.selectedSourceMask, cfg->masks);
    if (advanced)
      krin::toggle({"Mask greyscale", "Otherwise will use alpha"}, br.maskFromGreyscale);
    if (advanced || br.flipMaskAlpha)
      krin::toggle({"Flip Mask ", "Alpha = 1-Alpha"}, br.flipMaskAlpha);
    // Not offered with a random offset, because the value would be replaced after the next
    // released stroke.
    if (advanced && !br.randomMaskOffset) krin::edit01("Mask Offset ", br.maskOffset);
    if (br.randomMaskOffset || advanced) krin::toggle("Random Mask Offset", br.randomMaskOffset);
    if (advanced) {
      krin::edit({"Mask Tiling: ", 70}, br.maskTiling, 1.0f, 8.0f);
      // The limits are wider than the slider's, so a stored 0.5 survives being displayed, while 0
      // is raised to 0.1 and the tiling stays positive.
      br.maskTiling = std::clamp(br.maskTiling, 0.1f, 64.0f);
    }
  }
  krin::nl();
  return changed;
}

// Edits the decal settings of the inspected brush. Unlike the mask section it has no test for the
// target kind, only for a brush and, around the list, for a configuration.
bool Decal::Inspect() {
  if (!Brush::_inspectedBrush) return false;
  Brush& br = *Brush::_inspectedBrush;
  PainterDataAndConfig* cfg = Cfg();
  const krin::ChangeWatch changed;
  if (cfg) {
    SelectOffered(br.selectedDecal, cfg->decals);
    // The order of the tests matters: the range is checked before the entry is read, and an empty
    // entry counts as no selection.
    const bool valid = br.selectedDecal >= 0 &&
                       br.selectedDecal < static_cast<int>(cfg->decals.size()) &&
                       cfg->decals[br.selectedDecal];
    if (!valid && DocsEnabled())
      krin::FullWindowService::WarningDocumentationClickOpen(
          "Select a valid decal. You can add some in Config -> Lists.", "No Decal selected");
  }
  krin::nl();

  krin::toggle({"Continuous", "Will keep adding decal every frame while the mouse is down", 80},
               br.decalContentious);
  if (DocsEnabled())
    krin::FullWindowService::DocumentationClickOpen(
        "Continious Decal will keep painting every frame while mouse button is held",
        "Countinious Decal");
  krin::nl();

  krin::write({"Rotation", "Rotation method", 60});
  krin::editEnum(br.rotationMethod);
  // The offset is added to the stroke's direction, while the constant method uses an angle of its
  // own. Other methods have no angle to edit.
  if (br.rotationMethod == RotationMethod::FaceStrokeDirection) {
    krin::edit({"Ang Offset:", "Angle modifier after the rotation method is applied", 80},
               br.decalAngleModifier, -180.0f, 180.0f);
  } else if (br.rotationMethod == RotationMethod::Constant) {
    krin::write({"Angle:", "Decal rotation", 60});
    // The range covers 540 degrees, so some orientations occur twice: -90 and 270 look the same.
    krin::edit(br.decalAngle, -90.0f, 450.0f);
  }
  krin::nl();

  // Only a hint; the mask is not changed from here.
  if (!BwMath::HasFlag(br.mask, ColorMask::A))
    krin::writeHint("! Alpha chanel is disabled. Decals may not render properly");
  return changed;
}

bool Sphere::Inspect() {
  if (!Brush::_inspectedBrush) return false;
  Brush& br = *Brush::_inspectedBrush;
  PainterDataAndConfig* cfg = Cfg();
  // A plain flag takes the place of a `ChangeWatch`, which would also count the grid toggle below.
  bool changed = false;
  bool warned = false;
  TintwrightPainter* painter = InspectedComponent();
  if (painter && !painter->SharedMesh() && cfg && !cfg->useGridForBrush) {
    krin::writeWarning("No mesh for sphere painting detected.");
    warned = true;
  }
  // After the warning the grid toggle is shown even with the advanced options folded, since
  // painting on the grid is the alternative to having a mesh.
  if (cfg && (Brush::showAdvanced || cfg->useGridForBrush || warned)) {
    // A setting of the configuration, so not a change of the brush.
    krin::toggle(cfg->useGridForBrush ? "Grid: Z, X - change plane  |  Ctrl+LMB - reposition GRID"
                                      : "Paint On Grid",
                 cfg->useGridForBrush);
    krin::nl();
    krin::line();
  }
  // The jitter option is hidden while the alpha buffer is in use, but its stored value is kept.
  if (!br.useAlphaBuffer && (br.worldSpaceBrushPixelJitter || Brush::showAdvanced)) {
    changed |= krin::toggle("One Pixel Jitter", br.worldSpaceBrushPixelJitter);
    if (DocsEnabled())
      krin::FullWindowService::DocumentationClickOpen(
          "Will provide a single pixel jitter which can help fix seams not being painted "
          "properly",
          "Why use one pixel jitter?");
    krin::nl();
  }
  // The `|=` evaluates its right side whatever `changed` holds, so the mask section is drawn even
  // after an earlier change. A `||` would skip it.
  changed |= Base::Inspect();
  return changed;
}

}  // namespace BrushTypes
}  // namespace morvaine
