#pragma once

// Records the strokes painted on a texture as compact stroke records, saves a recording as a text
// file, and plays recordings back one record tag a frame through the global brush.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "painter/core/image_meta_modules.h"
#include "serialisation/cfg/cfg_decoder.h"

namespace morvaine {

class TextureMeta;
class TintwrightPainter;

class ImageMetaPaintingRecording final : public ImageMetaModuleBase {
 public:
  static constexpr std::string_view tag = "Plbk";

  /// Records with a playback in progress; the last one is served.
  static inline std::vector<std::weak_ptr<TextureMeta>> playbackMetas;
  /// The cursor over the stroke record being played, and the text that it reads.
  static inline std::unique_ptr<CfgDecoder> cody;
  static inline std::string codyText;
  /// Stroke records waiting to be played, oldest first.
  static inline std::vector<std::string> playbackVectors;

  std::vector<std::string> recordedStrokes;
  /// The records added since the texture's last backup.
  std::vector<std::string> recordedStrokesForUndoRedo;
  bool recording = false;
  bool showRecording = false;
  Vec2 _prevDir{0, 0};
  Vec2 _lastUv{0, 0};
  Vec3 _prevPosDir{0, 0, 0};
  Vec3 _lastPos{0, 0, 0};
  float _strokeDistance = 0;
  Ref<TintwrightPainter> currentlyDecodedPainter;

  std::string_view ClassTag() const override { return tag; }
  CfgEncoder Encode() override;
  using ImageMetaModuleBase::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;

  void StartRecording();
  void ContinueRecording();
  /// False, with the reason logged and shown, when the file could not be written.
  bool SaveRecording();
  void PlayByFilename(const std::string& recordingName);
  static void CancelAllPlaybacks();

  void OnPaintingDrag(TintwrightPainter* painter) override;
  void OnPainting(TintwrightPainter* painter) override { OnPaintingDrag(painter); }
  std::string EncodeStroke(TintwrightPainter* painter);
  void DecodeStroke(std::string_view data, TintwrightPainter* painter);
  bool DecodeStroke(std::string_view tag, std::string_view data);
  void ManagedUpdate() override;
  void OnTextureBackup(PaintingUndoRedo::TextureBackup& backup) override;
  void OnUndo(PaintingUndoRedo::TextureBackup& backup) override;
  void OnRedo(PaintingUndoRedo::TextureBackup& backup) override;
  bool ShowHideSectionInspect() override;
  bool BrushConfigKRIN(TintwrightPainter* painter) override;

 private:
  void RecordPoint(TintwrightPainter* painter);

  /// How many strokes the latest backup took over; an undo removes that many.
  std::size_t _handedOver = 0;
};

/// Registers the per-texture modules, in their stored order. Call once before records are read.
void RegisterImageMetaModules();

}  // namespace morvaine
