/*
 * Turns a painted stroke into a thinned list of text records and feeds such lists back through the
 * global brush. While recording, drag events pass through OnPaintingDrag, which picks the points
 * worth keeping, and RecordPoint, which encodes them. Playback runs the other way: PlayByFilename
 * queues records, and ManagedUpdate takes them apart tag by tag. The queue, the cursor and its
 * text are static, so all modules share one playback. Backups, undo and redo keep the recorded
 * list in step with the texture.
 */
#include "painter/painting/image_meta_painting_recording.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/log.h"
#include "inspector_gui/game_view.h"
#include "inspector_gui/krin.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/painting_undo_redo.h"
#include "painter/core/stroke.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/brush.h"
#include "painter/painting/paint_command.h"
#include "painter/painting/tintwright_painter.h"
#include "serialisation/cfg/cfg.h"
#include "utilities/bw_file.h"
#include "utilities/format.h"

namespace morvaine {
namespace {

// A vector too short to have a direction becomes zero, which avoids dividing by zero. Its dot
// product with any direction is then 0, which the turn tests below read as a change of direction.
Vec2 Normalized(Vec2 v) {
  const float length = glm::length(v);
  return length < 1e-5f ? Vec2(0) : v / length;
}

Vec3 Normalized(Vec3 v) {
  const float length = glm::length(v);
  return length < 1e-5f ? Vec3(0) : v / length;
}

/// Whether a brush record gives its size in texture space, relative to the texture's width.
bool HoldsTextureSpaceSize(std::string_view brushData) {
  bool found = false;
  try {
    CfgDecoder cody(brushData);
    for (const std::string_view tag : cody) {
      cody.GetData();
      if (tag == "size2D") found = true;
    }
  } catch (const std::logic_error&) {
    return found;  // what was read before the damage counts
  }
  return found;
}

}  // namespace

void RegisterImageMetaModules() {
  RegisterType<ImageMetaModuleBase>();
  RegisterType<ImageMetaPaintingRecording, ImageMetaModuleBase>(
      {.tag = std::string(ImageMetaPaintingRecording::tag), .displayName = "Painting Recording"});
}

// The module list is declared with the record below; its classes are known only here.
ImgMetaModules::ImgMetaModules(TextureMeta* owner) : meta(owner) {
  // A static local is initialised once, so the first list built registers the classes and later
  // ones skip it. The comma expression just gives the void call a value to store.
  static const bool registered = (RegisterImageMetaModules(), true);
  (void)registered;
}

// Only the panel's visibility goes into the texture's record; the strokes themselves are written
// to a file by SaveRecording.
CfgEncoder ImageMetaPaintingRecording::Encode() {
  return CfgEncoder().Add_IfTrue("rec", showRecording);
}

bool ImageMetaPaintingRecording::Decode(std::string_view tag, std::string_view data) {
  if (tag != "rec") return false;
  showRecording = DecodeExtensions::ToBool(data);
  return true;
}

void ImageMetaPaintingRecording::StartRecording() {
  recordedStrokes.clear();
  recordedStrokesForUndoRedo.clear();
  // A count left from an earlier recording would make the next undo cut strokes from the new one.
  _handedOver = 0;
  recording = true;
}

void ImageMetaPaintingRecording::ContinueRecording() {
  // Must come first, since it clears the lists. The strokes loaded afterwards go into
  // recordedStrokes but not into the undo list, so no backup counts them and an undo leaves them
  // in place.
  StartRecording();
  PainterDataAndConfig* config = Cfg();
  if (config && parentMeta)
    recordedStrokes = config->StrokeRecordingsFromFile(parentMeta->saveName);
}

// On failure the recording flag stays set and the strokes are kept, so the user can change the
// name and save again.
bool ImageMetaPaintingRecording::SaveRecording() {
  PainterDataAndConfig* config = Cfg();
  if (!config || !parentMeta) return false;
  const std::string& name = parentMeta->saveName;
  const auto fail = [&](std::string_view why) {
    Log::Error(BwUtils::F("Save Failed: recording {0} {1}", name, why));
    krin::GameView::ShowNotification("Save Failed");
    return false;
  };
  if (!PainterDataAndConfig::IsSafeFileName(name)) {
    return fail("needs a plain file name, without folders");
  }
  const std::string text = CfgEncoder().Add("strokes", recordedStrokes).ToString();
  try {
    BwFile::Save::ToPersistentPath(config->vectorsFolderName, name, text);
  } catch (const std::exception& error) {
    return fail(error.what());
  }
  // The cache serves later reads of this name; it must hold what was just written.
  PainterDataAndConfig::Recordings()[name] = text;
  config->recordingNames.push_back(name);
  recording = false;
  return true;
}

void ImageMetaPaintingRecording::PlayByFilename(const std::string& recordingName) {
  if (const auto self = parentMeta ? parentMeta->weak_from_this().lock() : nullptr) {
    // Weak pointers have no equality operator, so each entry is locked to compare it. A texture is
    // listed once however many recordings are queued for it; their strokes are appended and play
    // one after another.
    const bool listed =
        std::ranges::any_of(playbackMetas, [&](const auto& entry) { return entry.lock() == self; });
    if (!listed) playbackMetas.push_back(self);
  }
  Stroke::pausePlayback = false;
  if (PainterDataAndConfig* config = Cfg()) {
    std::ranges::move(config->StrokeRecordingsFromFile(recordingName),
                      std::back_inserter(playbackVectors));
  }
}

void ImageMetaPaintingRecording::CancelAllPlaybacks() {
  if (!playbackMetas.empty()) playbackVectors.clear();
  playbackMetas.clear();
  // The cursor reads codyText, so it has to go before the text is cleared.
  cody.reset();
  codyText.clear();
}

// --- Recording ----------------------------------------------------------------------------------

void ImageMetaPaintingRecording::OnPaintingDrag(TintwrightPainter* painter) {
  if (!recording || !painter) return;
  Stroke& stroke = painter->stroke;
  bool record = false;
  if (stroke.MouseDownEvent()) {
    _prevDir = Vec2(0);
    _prevPosDir = Vec3(0);
    record = true;
  } else if (stroke.MouseUpEvent()) {
    record = true;
  } else {
    const bool worldSpace = painter->Is3DBrush();
    const float size = GlobalBrush().Size(worldSpace);
    // This is the distance travelled before the current step. It matches the point that
    // RecordPoint stores, which is the previous one and not the one just reached.
    const float d = _strokeDistance;
    if (!worldSpace) {
      const float w = parentMeta ? static_cast<float>(parentMeta->width) : 256.0f;
      const Vec2 delta = stroke.uvTo - _lastUv;
      const Vec2 dir = Normalized(delta);
      const float length = glm::length(delta);
      // Distances are in UV units, so size / w is the brush size on the texture. A point is due
      // after 5 brush sizes or 10 texels, whichever comes first: a brush of size 1 records after 5
      // texels, and from size 2 upwards the 10-texel limit decides. A turn of more than about 37
      // degrees (cosine 0.8) also records, unless the step is under a hundredth of the brush size.
      record = d > size / w * 5 || d * w > 10 ||
               (length > size / w * 0.01f && glm::dot(dir, _prevDir) < 0.8f);
      _strokeDistance = d + length;
      // The old direction is weighted by the distance covered, so a long straight run is hardly
      // bent by one small step. After a recorded point d is 0, and the average starts again from
      // the next step.
      _prevDir = Normalized(delta + d * _prevDir);
    } else {
      const Vec3 delta = stroke.posTo - _lastPos;
      const Vec3 dir = Normalized(delta);
      const float length = glm::length(delta);
      // World space has no texel limit, and a turn counts only after a full brush size of travel.
      // The angle is tighter, at about 26 degrees (cosine 0.9).
      record =
          d > size * 10 || (length > size * 0.01f && d > size && glm::dot(dir, _prevPosDir) < 0.9f);
      _strokeDistance = d + length;
      _prevPosDir = Normalized(delta + d * _prevPosDir);
    }
  }
  if (record) RecordPoint(painter);
  // These move on only after RecordPoint, which needs the previous position.
  _lastUv = stroke.uvTo;
  _lastPos = stroke.posTo;
}

void ImageMetaPaintingRecording::RecordPoint(TintwrightPainter* painter) {
  Stroke& stroke = painter->stroke;
  const Vec2 uv = stroke.uvTo;
  const Vec3 pos = stroke.posTo;
  // The recorded point is the last one seen before the limit was passed.
  if (!stroke.MouseDownEvent()) {
    stroke.uvTo = _lastUv;
    stroke.posTo = _lastPos;
  }
  _strokeDistance = 0;
  // Each record goes into both lists, so the number handed to a backup is the number that an undo
  // has to drop.
  std::string encoded = EncodeStroke(painter);
  recordedStrokes.push_back(encoded);
  recordedStrokesForUndoRedo.push_back(std::move(encoded));
  // The earlier point was meant for the record alone; the live stroke has to go on from where the
  // pointer is.
  stroke.uvTo = uv;
  stroke.posTo = pos;
}

std::string ImageMetaPaintingRecording::EncodeStroke(TintwrightPainter* painter) {
  Stroke& stroke = painter->stroke;
  CfgEncoder cody;
  const bool gpu = parentMeta && parentMeta->target == TexTarget::RenderTexture;
  // Brush and target are written only at the start of a stroke, so later records rely on the first
  // having been played. The order matters too: tags are applied as they are read, and "s" paints
  // at once with whatever is set by then.
  if (stroke.MouseDownEvent()) {
    cody.Add("brush", GlobalBrush().EncodeStrokeFor(*painter));
    cody.Add("trg", gpu ? "G" : "C");
  }
  cody.Add("s", stroke.Encode(gpu && painter->Is3DBrush()));
  return cody.ToString();
}

// --- Playback -----------------------------------------------------------------------------------

void ImageMetaPaintingRecording::DecodeStroke(std::string_view data, TintwrightPainter* painter) {
  // The tag overload finds its painter here. This overload applies a whole record in one go and
  // lets decoding errors through to the caller, unlike ManagedUpdate, which catches them.
  currentlyDecodedPainter = painter;
  CfgDecoder decoder(data);
  for (const std::string_view tag : decoder) DecodeStroke(tag, decoder.GetData());
}

bool ImageMetaPaintingRecording::DecodeStroke(std::string_view tag, std::string_view data) {
  TintwrightPainter* painter = currentlyDecodedPainter.Get();
  if (tag == "trg") {
    if (painter) {
      painter->UpdateOrSetTexTarget(data == "C" ? TexTarget::Texture2D : TexTarget::RenderTexture);
    }
  } else if (tag == "brush") {
    Brush& brush = GlobalBrush();
    brush.Decode(data);
    // A world-space size is in world units already; only a texture-space one is relative.
    if (HoldsTextureSpaceSize(data)) {
      // A stored size of 0.05 on a texture 1024 wide becomes 51.2 texels. This keeps the mark in
      // proportion when a recording is played on a texture of another size.
      const float width = parentMeta ? static_cast<float>(parentMeta->width) : 256.0f;
      brush.brush2DRadius = std::min(brush.brush2DRadius * width, Brush::kMaxRadius2D);
    }
  } else if (tag == "s") {
    if (painter) {
      painter->stroke.Decode(data);
      GlobalBrush().Paint(painter->PaintCommand());
    }
  } else {
    return false;
  }
  return true;
}

void ImageMetaPaintingRecording::ManagedUpdate() {
  // Each call does one step for the shared playback. Opening a record takes one call and each tag
  // another, so a record with "brush", "trg" and "s" takes four.
  if (playbackMetas.empty() || Stroke::pausePlayback) return;
  const std::shared_ptr<TextureMeta> served = playbackMetas.back().lock();
  if (!served) {
    playbackMetas.pop_back();
    // With no playback left, what the gone record had queued would open the next one played.
    if (playbackMetas.empty()) {
      playbackVectors.clear();
      cody.reset();
      codyText.clear();
    }
    return;
  }
  if (!served->GetModule<ImageMetaPaintingRecording>()) return;
  // Playback paints with the painter whose record is being updated.
  if (parentMeta && parentMeta->UpdatedPainter()) {
    currentlyDecodedPainter = parentMeta->UpdatedPainter();
  }
  if (cody && cody->GotData()) {
    try {
      // The tag is read in a statement of its own because C++ does not fix the order in which call
      // arguments are evaluated, and the tag has to be read before its data.
      const std::string_view tag = cody->GetNextTag();
      DecodeStroke(tag, cody->GetData());
    } catch (const std::logic_error& error) {
      Log::Error(BwUtils::F("A recorded stroke is damaged and was skipped: {0}", error.what()));
      // Dropping the cursor abandons the rest of this record; the next call opens the following
      // one.
      cody.reset();
    }
    return;
  }
  if (!playbackVectors.empty()) {
    cody.reset();
    // The text moves into the static string before the cursor is built on it, so what the cursor
    // reads outlives this call.
    codyText = std::move(playbackVectors.front());
    playbackVectors.erase(playbackVectors.begin());
    cody = std::make_unique<CfgDecoder>(codyText);
    return;
  }
  // The queue is drained. The record served goes too: this module may belong to another record
  // (the painter's texture changed while it played), and the playback would never end.
  const TextureMeta* self = parentMeta;
  std::erase_if(playbackMetas, [&](const auto& entry) {
    const auto record = entry.lock();
    // An expired entry locks to null. Without the test on self, a module with no parentMeta would
    // match all such entries.
    return record == served || (self && record.get() == self);
  });
}

// --- Undo and redo ------------------------------------------------------------------------------

void ImageMetaPaintingRecording::OnTextureBackup(PaintingUndoRedo::TextureBackup& backup) {
  // The size has to be read before the move, which leaves the source vector in an unspecified
  // state.
  _handedOver = recordedStrokesForUndoRedo.size();
  backup.strokeRecord = std::move(recordedStrokesForUndoRedo);
  recordedStrokesForUndoRedo = {};
}

void ImageMetaPaintingRecording::OnUndo(PaintingUndoRedo::TextureBackup& backup) {
  // The undo has just handed the strokes painted since this backup to the opposite lineup's new
  // backup; those are the ones that leave the recording.
  const std::size_t count = std::min(_handedOver, recordedStrokes.size());
  // With 10 records and 3 handed over, 7 remain. The min above keeps the unsigned subtraction from
  // wrapping when the list is shorter than the count.
  recordedStrokes.resize(recordedStrokes.size() - count);
  // The strokes that led up to this backup are pending again, so the next backup takes them over
  // and counts them.
  recordedStrokesForUndoRedo = backup.strokeRecord;
}

void ImageMetaPaintingRecording::OnRedo(PaintingUndoRedo::TextureBackup& backup) {
  recordedStrokes.insert(recordedStrokes.end(), backup.strokeRecord.begin(),
                         backup.strokeRecord.end());
  recordedStrokesForUndoRedo = backup.strokeRecord;
}

}  // namespace morvaine

namespace morvaine {

bool ImageMetaPaintingRecording::ShowHideSectionInspect() {
  return krin::toggleVisibilityIcon({"Recording/Playback", "Show options for brush recording"},
                                    showRecording, true)
      .nl();
}

bool ImageMetaPaintingRecording::BrushConfigKRIN(TintwrightPainter* painter) {
  PainterDataAndConfig* config = Cfg();
  if (!config || !parentMeta) return false;
  const krin::ChangeWatch changed;

  if (showRecording && !recording) {
    if (!playbackMetas.empty()) {
      krin::write("Playback In progress");
      krin::nl();
      if (krin::Click("Cancel All Playbacks").nl()) CancelAllPlaybacks();
      if (Stroke::pausePlayback) {
        if (krin::Click(icon::Play, "Continue Playback").nl()) Stroke::pausePlayback = false;
      } else if (krin::Click(icon::Pause, "Pause Playback").nl()) {
        Stroke::pausePlayback = true;
      }
    } else {
      auto& names = config->recordingNames;
      bool startNew = false;
      if (names.empty()) {
        startNew = krin::Click("New Vector Recording", "Start New recording").nl();
      } else {
        // Deleting the last of three names leaves the index at 2 with two names; the next pass
        // brings it back to 1. The list is not empty here, so the upper bound is never below 0.
        config->browsedRecord =
            std::clamp(config->browsedRecord, 0, static_cast<int>(names.size()) - 1);
        krin::select(config->browsedRecord, names);
        const std::string selected = names[config->browsedRecord];
        if (krin::Click(icon::Play, "Play stroke vectors on current mesh")) {
          PlayByFilename(selected);
        }
        if (krin::Click(icon::Record, "Continue Recording")) {
          // ContinueRecording loads the strokes by saveName, so the name has to be set first.
          parentMeta->saveName = selected;
          ContinueRecording();
          krin::GameView::ShowNotification("Recording resumed");
        }
        if (krin::Click(icon::Delete, "Delete")) {
          names.erase(names.begin() + config->browsedRecord);
        }
        startNew = krin::Click(icon::Add, "Start new Vector recording");
        krin::nl();
      }
      if (startNew) {
        parentMeta->saveName = "Unnamed";
        StartRecording();
        krin::GameView::ShowNotification("Recording started");
      }
    }
  }

  // Tested afresh and not as an else branch, so a recording started above shows its controls in
  // the same pass.
  if (recording) {
    krin::write(BwUtils::F("Recording... {0} vectors", static_cast<int>(recordedStrokes.size())));
    krin::nl();
    krin::edit("Will Save As ", parentMeta->saveName).nl();
    if (krin::Click(icon::Close, "Stop, don't save")) recording = false;
    if (krin::Click(icon::Done, "Finish & Save")) SaveRecording();
    krin::nl();
  }
  (void)painter;
  return changed;
}

}  // namespace morvaine
