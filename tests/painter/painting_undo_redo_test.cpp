/*
 * Drives the undo and redo lineups of a texture record through strokes and checks which images
 * they hold afterwards. A stroke backs up the current pixels and then overwrites them, so a lineup
 * holds the levels that came before each stroke, oldest first. Applying a lineup restores its
 * newest backup and hands the replaced image to the opposite lineup, which is why undo and redo
 * can alternate.
 */
#include "painter/core/painting_undo_redo.h"

#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/image_meta_painting_recording.h"
#include "support/test_environment.h"

namespace morvaine {
namespace {

using testing::ElementsAre;

/// A CPU record whose image is one grey level, so that an image is told by one number.
class Undo : public testing::Test {
 protected:
  void SetUp() override {
    PainterSystem::applicationIsQuitting = true;
    RegisterImageMetaModules();
    record = std::make_shared<TextureMeta>();
    record->Init(std::make_shared<Texture2D>(4, 4));
    record->enableUndoRedo = true;
  }

  /// What a stroke does: the backup at the press, then new pixels.
  void Stroke(float level) {
    // The backup must come before SetPixels, or it would hold the new level instead of the one to
    // return to.
    record->OnStrokeMouseDown_CheckBackup();
    record->SetPixels(Color(level, level, level, 1));
  }
  float Level() { return record->Pixels().front().r; }
  std::vector<float> UndoLevels() {
    std::vector<float> levels;
    for (const auto& backup : record->cache->undo.tex2D) levels.push_back(backup->pixels[0].r);
    return levels;
  }

  std::shared_ptr<TextureMeta> record;
};

TEST_F(Undo, KeepsTheNewestBackupsWithinTheLimitAndReusesTheOldest) {
  record->_numberOfTexture2DBackups = 2;
  Stroke(0.25f);
  const auto* first = record->cache->undo.tex2D.front().get();
  Stroke(0.5f);
  Stroke(0.75f);
  // The presses backed up 0, 0.25 and 0.5; with a limit of 2 the backup of 0 was dropped, and its
  // object now holds 0.5 at the back.
  EXPECT_THAT(UndoLevels(), ElementsAre(0.25f, 0.5f));
  EXPECT_EQ(record->cache->undo.tex2D.back().get(), first);

  // A new limit takes effect at the next press.
  record->_numberOfTexture2DBackups = 1;
  Stroke(1);
  EXPECT_THAT(UndoLevels(), ElementsAre(0.75f));
}

TEST_F(Undo, UndoAndRedoAlternateAndANewStrokeClearsTheRedo) {
  Stroke(0.25f);
  Stroke(0.5f);
  record->cache->undo.ApplyTo(*record);
  EXPECT_FLOAT_EQ(Level(), 0.25f);
  // Level reads the record's own pixels, so the texture is read separately to show that undo
  // reached it too.
  EXPECT_NEAR(record->texture2D->GetPixel(0, 0).r, 0.25f, 0.01f) << "uploaded";
  record->cache->redo.ApplyTo(*record);
  EXPECT_FLOAT_EQ(Level(), 0.5f);
  record->cache->undo.ApplyTo(*record);
  record->cache->undo.ApplyTo(*record);
  EXPECT_FLOAT_EQ(Level(), 0);
  // Two undos in a row, from 0.5 to 0.25 to 0, each left the replaced image for redo.
  EXPECT_EQ(record->cache->redo.tex2D.size(), 2u);

  Stroke(1);
  EXPECT_FALSE(record->cache->redo.GotData());
  record->backupManually = true;
  // Undoing the stroke of level 1 refills redo, so the next press has something it could clear.
  record->cache->undo.ApplyTo(*record);
  Stroke(0.75f);
  EXPECT_TRUE(record->cache->redo.GotData()) << "manual backups leave the redo lineup";
}

TEST_F(Undo, ForgetsBothLineupsWhenTheSizeChanges) {
  Stroke(0.25f);
  Stroke(0.5f);
  // One undo out of two strokes leaves a backup in each lineup, so both have something to lose.
  record->cache->undo.ApplyTo(*record);
  ASSERT_TRUE(record->cache->undo.GotData() && record->cache->redo.GotData());

  // A backup of 4 by 4 pixels cannot be restored into an 8 by 8 image.
  auto larger = std::make_shared<Texture2D>(8, 8);
  Files::Write(Files::PersistentFolder() / "larger.png", larger->EncodePng());
  record->LoadInPlayer((Files::PersistentFolder() / "larger.png").string());
  EXPECT_EQ(record->width, 8);
  EXPECT_FALSE(record->cache->undo.GotData());
  EXPECT_FALSE(record->cache->redo.GotData());
}

TEST_F(Undo, MovesRecordedStrokesWithTheImage) {
  auto& recording = *record->GetModule<ImageMetaPaintingRecording>();
  const auto paint = [&](const std::string& stroke) {
    // The press comes before the stroke is added to either list, so its backup belongs to the time
    // before that stroke.
    Stroke(0.5f);
    recording.recordedStrokes.push_back(stroke);
    recording.recordedStrokesForUndoRedo.push_back(stroke);
  };
  paint("a");
  paint("b");
  record->cache->undo.ApplyTo(*record);
  EXPECT_THAT(recording.recordedStrokes, ElementsAre("a"));
  record->cache->redo.ApplyTo(*record);
  EXPECT_THAT(recording.recordedStrokes, ElementsAre("a", "b"));
  record->cache->undo.ApplyTo(*record);
  record->cache->undo.ApplyTo(*record);
  EXPECT_THAT(recording.recordedStrokes, ElementsAre());
  record->cache->redo.ApplyTo(*record);
  record->cache->redo.ApplyTo(*record);
  EXPECT_THAT(recording.recordedStrokes, ElementsAre("a", "b"));
}

}  // namespace
}  // namespace morvaine
