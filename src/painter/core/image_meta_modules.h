#pragma once

// The base of the per-texture modules. Every texture record holds one module of each registered
// subclass; a module hears about the record's painting, backups, undo and redo, is stepped once a
// frame with the record, and may add rows to the brush settings.

#include <string_view>

#include "painter/core/painter_system.h"

namespace morvaine {

class TextureMeta;
class TintwrightPainter;

namespace PaintingUndoRedo {
class TextureBackup;
}

class ImageMetaModuleBase : public PainterSystemCfg, public virtual IGotClassTag {
 public:
  using PainterSystemCfg::Decode;

  /// The owning record, set whenever the record's module list initialises.
  TextureMeta* parentMeta = nullptr;

  std::string_view ClassTag() const override = 0;
  /// Draws a visibility toggle for the module's section; true when it changed.
  virtual bool ShowHideSectionInspect() { return false; }
  /// Called on the press of a brush that does not paint on the press.
  virtual void OnPaintingDrag(TintwrightPainter* /*painter*/) {}
  virtual void OnUndo(PaintingUndoRedo::TextureBackup& /*backup*/) {}
  virtual void OnRedo(PaintingUndoRedo::TextureBackup& /*backup*/) {}
  virtual void OnTextureBackup(PaintingUndoRedo::TextureBackup& /*backup*/) {}
  virtual void ManagedUpdate() {}
  /// Called for every painted segment of the record.
  virtual void OnPainting(TintwrightPainter* /*painter*/) {}
  /// The module's rows in the brush settings; true when anything changed.
  virtual bool BrushConfigKRIN(TintwrightPainter* /*painter*/) { return false; }
};

}  // namespace morvaine
