// The texture record's inspector: its CPU and GPU painting settings, the processing operations,
// in-game saving, undo and redo, and the settings that depend on the painted material.

#include <algorithm>
#include <utility>

#include "engine/math/animation_curve.h"
#include "engine/platform/files.h"
#include "inspector_gui/krin.h"
#include "painter/core/distance_field_processor.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/painter_shader_variables.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/tintwright_painter.h"
#include "utilities/async/timed_enumeration.h"
#include "utilities/bw_async.h"
#include "utilities/bw_file.h"
#include "utilities/format.h"

namespace morvaine {
namespace {

// The values mark the open section in inspectedItems. None may be -1, which Inspect() reads as no
// section being open.
enum Section { CpuBlit = 0, GpuBlit = 1, Undo = 2, Processors = 6 };
// These belong to _inspectedProcess, a separate set from Section: 2 is Undo there and
// ColorToAlphaProcess here, so a value of one must not be stored in the field of the other.
enum Process {
  ResizeProcess = 0,
  Clear = 1,
  ColorToAlphaProcess = 2,
  Sdf = 4,
  Curves = 5,
  Save = 7,
  FadeEdges = 8,
  Background = 9,
  Offset = 10
};

/// What the transparent layer's documentation links to: how a layer is laid over what is under it.
constexpr std::string_view kAboutLayerCompositing =
    "https://www.w3.org/TR/compositing-1/#simplealphacompositing";

// The label follows both sides at once. From 512x512, a new size of 1024x512 is "Upscale" because
// no side shrinks, 256x512 is "Downscale", and 1024x256 is "Rescale" since the sides go opposite
// ways. An unchanged size would also read "Upscale", but the caller draws the button only when the
// sizes differ.
std::string_view ResizeLabel(int width, int height, int newWidth, int newHeight) {
  if (newWidth >= width && newHeight >= height) return "Upscale";
  if (newWidth <= width && newHeight <= height) return "Downscale";
  return "Rescale";
}

}  // namespace

bool TextureMeta::InspectInList(IInspectedList& /*list*/, int ind, int& edited) {
  // Only shown: a record belongs to its texture, and takes another only through the material's
  // slot, which finds or makes that texture's own record. Set here, the texture changed under a
  // record that still had the old one's size and pixels.
  krin::edit(saveName, std::as_const(texture2D));
  // The click only tells the list which entry to open, through edited. Nothing in the record
  // changes, hence the false below.
  if (krin::Click_Enter_Attention(this)) edited = ind;
  return false;
}

// The button shows the path from its last slash on, slash included, while the whole path is what
// gets loaded: "saved/wood.png" reads "Load /wood.png". A path without a slash is shown in full.
bool TextureMeta::LoadTextureKrin(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string shown = slash == std::string::npos ? path : path.substr(slash);
  if (krin::Click(BwUtils::F("Load {0}", shown))) {
    LoadInPlayer(path);
    // The record now paints its CPU texture. A material that showed its own render texture would
    // go on showing that, and the strokes would land where nobody sees them.
    TintwrightPainter* painter = TintwrightPainter::inspected.Get();
    // The inspected painter may be showing some other texture, so its material is touched only
    // when its record is this one.
    if (painter && painter->TexMeta().get() == this) painter->SetTextureOnMaterial(*this);
  }
  return false;
}

// Draws both buttons and returns true when either was applied. The cache is made on the first
// draw, so a record that was not drawn here may still have none. The redo half is asked after the
// undo half has run, and so sees what an undo clicked in this same call left behind.
bool TextureMeta::Undo_redo_KRIN() {
  if (!cache) cache = std::make_unique<PaintingUndoRedo::UndoCache>();
  bool clicked = false;
  if (!cache->undo.GotData()) {
    krin::write(icon::UndoDisabled, "Nothing to Undo (set number of undo frames in config)");
  } else if (krin::Click(icon::Undo, "Press Z to undo (Scene View)")) {
    cache->undo.ApplyTo(*this);
    clicked = true;
  }
  if (!cache->redo.GotData()) {
    krin::write(icon::RedoDisabled, "Nothing to Redo");
  } else if (krin::Click(icon::Redo, "X to Redo")) {
    cache->redo.ApplyTo(*this);
    clicked = true;
  }
  krin::nl();
  return clicked;
}

// Draws the record's settings and returns whether one was changed. While a routine runs on the
// texture only its status is drawn, so no setting or pixel operation can be started from here
// under the routine's hands.
bool TextureMeta::Inspect() {
  if (const auto routine = ProcessEnumerator()) {
    krin::write("A routine is running on this texture");
    krin::nl();
    krin::write(BwUtils::F("{0}: {1}", routine->NameForKRIN(), routine->Status()));
    krin::nl();
    return false;
  }
  // It has to exist before the first control is drawn, as its answer is read in the return at the
  // end.
  const krin::ChangeWatch changed;
  PainterDataAndConfig* config = Cfg();

  if (target == TexTarget::Texture2D &&
      krin::enter("CPU blit options", inspectedItems, CpuBlit).nl()) {
    krin::toggleIcon(
        {"Disable Continious Lines",
         "If you see unwanted lines appearing on the texture as you paint, enable this."},
        disableContiniousLine)
        .nl();
    // This is the wait that ManagedUpdate() keeps between two uploads. With a delay of 0.1, pixels
    // painted 0.04 after the last upload stay in CPU memory until the rest has passed, unless the
    // stroke's mouse-up comes first, which uploads them at once.
    krin::edit(
        {"CPU blit repaint delay", "Delay for video memory update when painting to Texture2D"},
        _repaintDelay, 0.01f, 0.5f)
        .nl();
    krin::toggleIcon({"Don't update mipMaps",
                      "May increase performance, but your changes may not disaplay if you are far "
                      "from texture."},
                     dontRedoMipMaps)
        .nl();
  }

  if (krin::enter("GPU blit options", inspectedItems, GpuBlit).nl()) {
    krin::toggleIcon("Update Texture2D after every stroke", updateTex2DafterStroke).nl();
  }

  if (krin::enter("Texture Processors", inspectedItems, Processors).nl()) {
    // The operations work on the pixels that were read, so after a failed read the warning takes
    // the place of the whole list.
    if (errorWhileReading) {
      krin::writeWarning("There was en error reading texture pixels, can't process it");
      krin::nl();
    } else {
      InspectProcessors(config);
    }
  }

  if (krin::enter(BwUtils::F("Enable Undo for '{0}'", saveName), inspectedItems, Undo).nl()) {
    krin::toggleIcon("Enable", enableUndoRedo).nl();
    if (enableUndoRedo) {
      krin::edit("UNDOs: Tex2D", _numberOfTexture2DBackups).nl();
      krin::edit("RendTex", _numberOfRenderTextureBackups).nl();
      krin::toggleIcon("Backup manually", backupManually).nl();
      // Either count alone brings up the warning: 50 is still quiet, 51 is not. It is advice only,
      // and the entered number stays as it is.
      if (_numberOfTexture2DBackups > 50 || _numberOfRenderTextureBackups > 50) {
        krin::writeWarning("Too big of a number will eat up lot of memory");
        krin::nl();
      }
      krin::writeOneTimeHint("Creating more backups will eat more memory", "backupIsMem");
      krin::writeOneTimeHint("These backups are separate from any undo of an editor",
                             "noNativeUndo");
      krin::writeOneTimeHint("Use Z/X to undo/redo", "ZxUndoRedo");
    }
  }

  // The row is drawn only while the flag is set, so it can switch the flag off but not on.
  if (inspectedItems == -1 && isAVolumeTexture) {
    krin::toggleIcon("Is A volume texture", isAVolumeTexture).nl();
  }
  return changed;
}

// Draws the pixel operations, one section for each Process value. Without a configuration the
// resize controls and the list of saved textures are left out, and the other sections still work.
void TextureMeta::InspectProcessors(PainterDataAndConfig* config) {
  // Run after a resize: a painter that shows the preview goes back to its original shader and then
  // into the preview again, so that the preview is set up with the resized texture. A painter that
  // is not previewing is left alone.
  const auto redoPreview = [] {
    TintwrightPainter* painter = TintwrightPainter::inspected.Get();
    if (painter && !painter->NotUsingPreview()) {
      painter->SetOriginalShaderOnThis();
      painter->SetPreviewShader();
    }
  };

  if (config) {
    const int newWidth = config->SelectedWidthForNewTexture();
    const int newHeight = config->SelectedHeightForNewTexture();
    // One differing side is enough: 1024x512 against a selected 1024x1024 still offers the resize.
    const bool differs = newWidth != width || newHeight != height;
    if (krin::enter(BwUtils::F("Resize ({0}*{1}) => ({2}*{3})", width, height, newWidth, newHeight),
                    _inspectedProcess, ResizeProcess)
            .nl()) {
      const auto& options = PainterDataAndConfig::NewTextureSizeOptions();
      krin::select("New Width ", config->selectedWidthIndex, options).nl();
      krin::select("New Height ", config->selectedHeightIndex, options).nl();
      if (differs && krin::Click(ResizeLabel(width, height, newWidth, newHeight)).nl()) {
        Resize(newWidth, newHeight);
        unsavedChanges = true;
        redoPreview();
      }
    }
    // The same resize as a shortcut in the closed list. It needs _inspectedProcess at -1, so it
    // does not show up beside the section's own button.
    if (_inspectedProcess == -1 && differs && krin::Click("Resize").nl()) {
      Resize(newWidth, newHeight);
      unsavedChanges = true;
      redoPreview();
    }
  }

  if (krin::enter("Clear ", _inspectedProcess, Clear).nl()) {
    // clearColor is one field shared by several sections: clearing, colour to alpha, the edges and
    // the background. A colour picked in one of them is the colour the others will use.
    krin::edit("Clear Color", clearColor).nl();
    if (krin::Click("Clear Texture").nl()) FillWithColor(clearColor);
  }
  if (_inspectedProcess == -1 &&
      krin::Click(BwUtils::F("Apply color {0}", ToHexRgba(clearColor))).nl()) {
    FillWithColor(clearColor);
  }

  if (krin::enter("Color to Alpha", _inspectedProcess, ColorToAlphaProcess).nl()) {
    krin::edit("Background Color", clearColor).nl();
    // Both operations below walk over the CPU pixels, so their buttons appear only when those can
    // be read.
    if (PixelsCanBeRead()) {
      if (krin::Click("Color to Alpha", "Will Convert Background Color with transparency").nl()) {
        ColorToAlpha();
      }
      if (krin::Click("Color from Alpha", "Will subtract background color from transparency")
              .nl()) {
        // Uses the same blend as ColorToAlpha(), but takes over only the resulting alpha and
        // leaves the red, green and blue of each pixel as they were.
        ColorFromAlpha();
      }
    }
  }

  if (krin::enter("Signed Distance Filelds generator", _inspectedProcess, Sdf).nl()) {
    krin::writeWarning(
        "Texture is a color texture, best to switch to non-color for SDF. Save any changes first, "
        "as "
        "the texture will reimport.");
    krin::nl();
    krin::write("Will convert black and white color to black and white signed field");
    krin::nl();
    krin::edit("SDF Max Inside", sdfMaxInside).nl();
    krin::edit("SDF Max Outside", sdfMaxOutside).nl();
    krin::edit("SDF Post Process", sdfPostProcessDistance).nl();
    // The routine outlives this call and its completion step uses the record, so both need a
    // shared owner to keep it alive. A record that no shared pointer owns gets no button.
    const std::shared_ptr<TextureMeta> self = weak_from_this().lock();
    if (self && !ProcessEnumerator() && krin::Click("Generate Assync").nl()) {
      // This is more than a question: when the record is on the GPU and a painter is inspected, it
      // switches that painter to the CPU target and returns true. It must therefore come before
      // the generator is started.
      const bool wasGpu = WasRenderTexture();
      // As for the other operations: a record still on the GPU starts from its GPU image there
      // and takes the field back there. The painter that was switched is switched back, while it
      // shows the same record, whichever painter is inspected when the field is done.
      if (target == TexTarget::RenderTexture) RenderTexture_To_Texture2D();
      // Empty when nothing was switched, and then the completion step has no painter to switch
      // back.
      const Ref<TintwrightPainter> painter = wasGpu ? TintwrightPainter::inspected : nullptr;
      const std::weak_ptr<TextureMeta> shown = painter ? painter->TexMeta() : nullptr;
      _processEnumerator = BwAsync::StartManagedRoutine(
          DistanceFieldProcessor::Generate(self, sdfMaxInside, sdfMaxOutside,
                                           sdfPostProcessDistance),
          [self, painter, shown] {
            // The field is the picture now, whatever was written meanwhile. The configuration
            // may have read its records anew, as the painter closed and opened: it then goes in
            // through the record that holds the texture now, so that its copy, and its GPU image
            // on the GPU target, hold the field too.
            const std::shared_ptr<TextureMeta> current =
                TextureEditorExtensionFunctions::GetImgDataIfExists(self->texture2D);
            // The size must match because the pixels are handed over as one array: a 256x256 field
            // has 65536 entries, while a record of 512x512 needs 262144. The texture is compared
            // as well, since it could have been replaced on either record.
            if (current && current != self && current->texture2D == self->texture2D &&
                current->width == self->width && current->height == self->height) {
              // Copied, not moved, so that the record the routine worked on keeps its own pixels
              // too.
              current->SetPixels(self->_pixels);
              current->unsavedChanges = true;
              current->SetApplyUpdateRenderTexture(true);
            } else {
              if (!self->_pixels.empty()) self->SetPixels(std::move(self->_pixels));
              self->SetApplyUpdateRenderTexture(true);
            }
            // The expiry test matters: a lost record locks to null, and a painter without a
            // texture also has a null record, so the comparison alone would take two nulls for a
            // match.
            if (painter && !shown.expired() && painter->TexMeta() == shown.lock()) {
              painter->UpdateOrSetTexTarget(TexTarget::RenderTexture);
            }
          });
    }
  }

  if (krin::enter("Curves", _inspectedProcess, Curves).nl()) {
    // The curve is kept by the camera, so without one the section opens empty.
    if (PainterCamera* camera = PainterCamera::Inst()) {
      const AnimationCurve& curve = camera->InspectAnimationCurve("Channel");
      // Holds the curve by reference and itself lives only in this block, so the remap calls have
      // to finish with it before they return.
      const auto evaluate = [&curve](float value) { return curve.Evaluate(value); };
      if (PixelsCanBeRead()) {
        if (krin::Click("Remap Alpha").nl()) RemapAlpha(evaluate);
        if (krin::Click("Remap Color").nl()) RemapColor(evaluate);
      }
    }
  }

  if (krin::enter("Save Textures In Game ", _inspectedProcess, Save).nl()) {
    krin::writeHint("Saving works in the game: the file goes to the folder of saved images.");
    krin::edit("Save Name", saveName).nl();
    if (krin::Click("Open Folder with textures").nl()) {
      BwFile::Explorer::OpenPersistentFolder(SavedImagesFolder);
    }
    if (krin::Click(icon::Save, BwUtils::F("Will save to {0}/{1}",
                                           Files::PersistentFolder().string(), saveName))
            .nl()) {
      SaveInPlayer();
    }
    if (config && !config->tintwrightSavedTextures.empty()) {
      // Walks over a copy, because a click loads a texture in the middle of the loop, and a change
      // to the configuration's list would otherwise invalidate the iteration.
      for (const std::string& path : std::vector(config->tintwrightSavedTextures)) {
        LoadTextureKrin(path);
        krin::nl();
      }
    }
  }

  if (krin::enter("Fade edges", _inspectedProcess, FadeEdges).nl()) {
    krin::writeHint(
        "This will cahange pixels on the edges of the texture. Useful when wrap mode is set to "
        "clamp.");
    if (texture2D) {
      // The mask limits the write to alpha, so the edge pixels keep their colour under full
      // transparency. The next button writes the same clear colour to every channel and loses it.
      if (krin::Click("Set edges to transparent").nl()) ApplyEdges(Color::Clear(), ColorMask::A);
      if (krin::Click("Set edges to Clear Black").nl()) ApplyEdges(Color::Clear(), ColorMask::All);
      krin::edit("Background Color", clearColor).nl();
      if (krin::Click("Apply to edges").nl()) ApplyEdges(clearColor, ColorMask::All);
      // Asks for confirmation, unlike the buttons above, because it changes the size of the
      // texture and not only its edge pixels.
      if (krin::ClickConfirm("Add Edges", "addEdge", "This will resize the texture").nl()) {
        AddEdgePixels(clearColor);
      }
    }
  }

  if (krin::enter("Add Background", _inspectedProcess, Background).nl()) {
    krin::edit("Background Color", clearColor).nl();
    if (PixelsCanBeRead() &&
        krin::Click("Add Background",
                    "Will Add Beckground color and make everything non transparent")
            .nl()) {
      AddBackground();
    }
  }

  if (krin::enter("Offset", _inspectedProcess, Offset).nl()) {
    krin::edit("X:", _offsetByX);
    // A shortcut to half the width, hidden once that value is set. For a width of 512 the button
    // reads "256/512" and stores 256; an odd width of 5 gives 2.
    if (_offsetByX != width / 2 && krin::Click(BwUtils::F("{0}/{1}", width / 2, width))) {
      _offsetByX = width / 2;
    }
    krin::nl();
    krin::edit("Y:", _offsetByY);
    if (_offsetByY != height / 2 && krin::Click(BwUtils::F("{0}/{1}", height / 2, height))) {
      _offsetByY = height / 2;
    }
    krin::nl();
    // An offset by whole widths or heights moves nothing: with a width of 512, both 0 and 1024
    // leave a remainder of 0, while 600 leaves 88 and brings up the button. The size is tested
    // first since a remainder by zero is undefined.
    const bool moves = (width && _offsetByX % width != 0) || (height && _offsetByY % height != 0);
    if (moves && krin::Click("Apply Offset").nl()) ApplyOffset();
  }
}

// Compares the record's flags with what the painted material says about its texture field. A
// toggle is drawn when the two disagree or when showToggles asks for it, and the result tells
// whether a control was changed.
bool TextureMeta::ComponentDependent_KRIN(bool showToggles, TintwrightPainter* painter) {
  if (!painter) return false;
  const krin::ChangeWatch changed;
  const auto property = painter->GetMaterialTextureProperty();
  const auto material = painter->Material();
  // Without a property or a material the field counts as not transparent, so a record flagged as a
  // transparent layer still shows its toggle.
  const bool isTransparentField =
      property && material &&
      PainterShaderTags::LayerTypes::Transparent.Has(material.get(), *property);

  bool hinted = false;
  if (!isATransparentLayer && isTransparentField) {
    krin::writeHint(
        BwUtils::F("Material Field {0} is a Transparent Layer ", property->NameForDisplayKRIN()));
    hinted = true;
  }
  // Covers disagreement both ways: the field is a transparent layer and the record is not, which
  // also writes the hint, or the record is one and the field is not.
  if (hinted || showToggles || (isATransparentLayer && !isTransparentField)) {
    krin::toggleIcon(LazyLocalization::GetText(MsgPainter::TransparentLayer), isATransparentLayer);
    if (!LazyLocalization::hideDocumentation) {
      krin::FullWindowService::DocumentationWithLinkClickOpen(
          LazyLocalization::GetDescription(MsgPainter::TransparentLayer), kAboutLayerCompositing,
          "More About it", LazyLocalization::GetText(MsgPainter::TransparentLayer));
    }
    krin::nl();
    // A transparent layer implies preserved transparency, so the second flag follows the first and
    // gets a toggle of its own only for other textures.
    if (isATransparentLayer) preserveTransparency = true;
  }
  if (showToggles) {
    if (isATransparentLayer) {
      preserveTransparency = true;
    } else {
      krin::toggleIcon(LazyLocalization::GetText(MsgPainter::PreserveTransparency),
                       preserveTransparency);
      LazyLocalization::DocumentationClick(MsgPainter::PreserveTransparency);
      krin::nl();
    }
  }

  const bool usesUv2 =
      property && material && PainterShaderTags::SamplingModes::Uv2.Has(material.get(), *property);
  bool uv2Applied = false;
  // The first mismatch is settled by switching the record to UV2 and remembering that this was
  // done. If the user then switches it off, the choice stands and later draws only write the hint.
  // In both cases the toggle is drawn below.
  if (usesUv2 && !useTexCoord2) {
    uv2Applied = true;
    if (!_useTexCoord2AutoAssigned) {
      useTexCoord2 = true;
      _useTexCoord2AutoAssigned = true;
    } else {
      krin::writeHint(BwUtils::F("Material Field {0} is Sampled using Texture Coordinates 2 ",
                                 property->NameForDisplayKRIN()));
    }
  }
  if (uv2Applied || showToggles || (useTexCoord2 && !usesUv2)) {
    krin::toggleIcon("Use UV2", useTexCoord2).nl();
  }
  return changed;
}

}  // namespace morvaine
