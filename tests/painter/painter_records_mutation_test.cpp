// The records that the painter reads from stored text survive damaged text: each mutated copy is
// read or refused with a logic error, and whatever was read writes a text that reads again.

#include <gmock/gmock.h>

#include "painter/core/material_meta.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/image_meta_painting_recording.h"
#include "serialisation/cfg/cfg.h"
#include "support/cfg_mutation.h"
#include "support/test_environment.h"

namespace morvaine {
namespace {

class PainterRecordsFromDamagedText : public testing::Test {
 protected:
  void SetUp() override {
    PainterSystem::applicationIsQuitting = true;
    RegisterImageMetaModules();
  }
  void TearDown() override { test::TakeErrors(); }

  /// Reads every mutation into a fresh `T`, then reads what that writes.
  template <class T>
  void Survives(std::string_view text, std::uint32_t seed) {
    const auto tally = test::FeedMutations(text, 3000, seed, [](std::string_view damaged) {
      T read;
      read.Decode(damaged);
      const std::string written = read.Encode().ToString();
      T again;
      ASSERT_NO_THROW(again.Decode(written)) << written;
    });
    EXPECT_GT(tally.read, 300) << text;
    EXPECT_GT(tally.refused, 100) << text;
    for (const char* tag : {"mods", "tfs", "pgns", "Plbk"}) {
      try {
        T().Decode(test::DeeplyNestedCfg(tag));
      } catch (const std::logic_error&) {
      }
    }
  }
};

TEST_F(PainterRecordsFromDamagedText, TextureRecord) {
  TextureMeta record;
  record.target = TexTarget::RenderTexture;
  record.saveName = "Hull";
  record.enableUndoRedo = true;
  record.tiling = {2, 2};
  record.clearColor = Color::Grey();
  record.GetModule<ImageMetaPaintingRecording>()->showRecording = true;
  Survives<TextureMeta>("kept|3|a|b|" + record.Encode().ToString(), 11);

  // A size read from text is what a render texture or backup of the record is made with.
  TextureMeta huge;
  huge.Decode("w|10|1073741823|h|10|2147483647|");
  EXPECT_LE(huge.width * static_cast<std::int64_t>(huge.height), 4096 * 4096);
}

TEST_F(PainterRecordsFromDamagedText, MaterialRecord) {
  MaterialMeta record;
  record.selectedTexture = 3;
  record.usePreviewShader = true;
  record.materialsTextureFields = {std::make_shared<ShaderProperty::TextureValue>("_MainTex"),
                                   nullptr,
                                   std::make_shared<ShaderProperty::TextureValue>("_BumpMap")};
  Survives<MaterialMeta>("kept|1|z|" + record.Encode().ToString(), 12);
}

TEST_F(PainterRecordsFromDamagedText, StrokeRecordingsPlayWithoutHanging) {
  auto record = std::make_shared<TextureMeta>();
  auto& recording = *record->GetModule<ImageMetaPaintingRecording>();
  const std::string stroke = CfgEncoder()
                                 .Add("trg", "C")
                                 .Add("s", CfgEncoder().Add("fU", Vec2(0.25f, 0.5f)))
                                 .Add("s", CfgEncoder().Add("tU", Vec2(0.5f, 0.5f)).Add("Up", "_"))
                                 .ToString();
  std::mt19937 random(13);
  for (int round = 0; round < 500; ++round) {
    ImageMetaPaintingRecording::playbackMetas = {record};
    ImageMetaPaintingRecording::playbackVectors = {test::MutateCfg(stroke, random),
                                                   test::MutateCfg(stroke, random)};
    // Each frame plays one tag or takes the next record; a damaged record is skipped.
    int frames = 0;
    while (!ImageMetaPaintingRecording::playbackMetas.empty() && frames < 10000) {
      recording.ManagedUpdate();
      ++frames;
    }
    ASSERT_LT(frames, 10000);
  }
  ImageMetaPaintingRecording::CancelAllPlaybacks();
}

}  // namespace
}  // namespace morvaine
