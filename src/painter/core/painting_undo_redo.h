#pragma once

// Per-texture undo and redo. A backup is a copy of the CPU pixel array or a render-texture copy of
// the GPU image. Applying a lineup restores its newest backup after pushing the current image onto
// the opposite lineup, so that undo and redo alternate. Nothing here is stored.

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/render_texture.h"
#include "engine/math/color.h"

namespace morvaine {

class PainterCamera;
class TextureMeta;

namespace PaintingUndoRedo {

class TextureBackup {
 public:
  virtual ~TextureBackup() = default;

  /// The lineup's running number when the backup was taken or last reused.
  int order = 0;
  /// Strokes that the recording module hands over; empty until one does.
  std::vector<std::string> strokeRecord;

  /// Sets the order and tells every module of the record about this backup.
  void SetB(TextureMeta& record, int globalOrder);
};

class Texture2DBackup final : public TextureBackup {
 public:
  Texture2DBackup(std::vector<Color> pixels, TextureMeta& record, int globalOrder);
  void Set(std::vector<Color> pixels, TextureMeta& record, int globalOrder);

  std::vector<Color> pixels;
};

class RenderTextureBackup final : public TextureBackup {
 public:
  /// Creates its own render texture of the record's size and copies the current image into it.
  RenderTextureBackup(TextureMeta& record, int globalOrder);
  ~RenderTextureBackup() override;
  RenderTextureBackup(const RenderTextureBackup&) = delete;
  RenderTextureBackup& operator=(const RenderTextureBackup&) = delete;

  void Set(TextureMeta& record, int globalOrder);
  void DestroyRtex();

  std::shared_ptr<RenderTexture> rt;
  /// The record had its own render texture rather than the shared buffers.
  bool exclusive = false;
};

class BackupsLineup {
 public:
  explicit BackupsLineup(bool isUndo) : isUndo(isUndo) {}
  BackupsLineup(const BackupsLineup&) = delete;
  BackupsLineup& operator=(const BackupsLineup&) = delete;

  static PainterCamera* Rtp();
  bool GotData() const { return !tex2D.empty() || !rTex.empty(); }
  /// Destroys the render textures of its backups and empties both lists.
  void Clear();
  void ClearRenderTexturesTill(int maxTextures);
  /// At the limit the oldest backup is reused for the newest image.
  void BackupRenderTexture(int maxTextures, TextureMeta& record);
  void BackupTexture2D(int maxTextures, TextureMeta& record);
  std::unique_ptr<RenderTextureBackup> TakeRenderTexture();
  std::unique_ptr<Texture2DBackup> TakeTexture2D();
  /// Restores the newest backup. Only to be called while `GotData`.
  void ApplyTo(TextureMeta& record);

  bool isUndo;
  int _order = 0;
  /// Oldest first.
  std::vector<std::unique_ptr<Texture2DBackup>> tex2D;
  std::vector<std::unique_ptr<RenderTextureBackup>> rTex;
  BackupsLineup* otherDirection = nullptr;
  std::string currentStep;
};

class UndoCache {
 public:
  UndoCache() {
    undo.otherDirection = &redo;
    redo.otherDirection = &undo;
  }
  UndoCache(const UndoCache&) = delete;
  UndoCache& operator=(const UndoCache&) = delete;

  BackupsLineup undo{true};
  BackupsLineup redo{false};
};

}  // namespace PaintingUndoRedo
}  // namespace morvaine
