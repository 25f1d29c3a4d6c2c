#include "painter/core/texture_meta.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/platform/files.h"
#include "painter/core/painter_system.h"
#include "support/test_environment.h"

namespace morvaine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Every pixel tells its own coordinates: red x / 255, green y / 255.
std::shared_ptr<Texture2D> Numbered(int width, int height, std::string name = "numbered") {
  auto texture = std::make_shared<Texture2D>(width, height);
  std::vector<Color> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.emplace_back(x / 255.0f, y / 255.0f, 0, 1);
  }
  texture->SetPixels(pixels);
  texture->SetName(std::move(name));
  return texture;
}

Vec2Int CoordinatesOf(Color c) {
  return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255))};
}

/// These run without a painter camera: the CPU side of a record needs none.
class TextureRecord : public testing::Test {
 protected:
  void SetUp() override { PainterSystem::applicationIsQuitting = true; }

  std::shared_ptr<TextureMeta> Record(std::shared_ptr<Texture2D> texture) {
    auto record = std::make_shared<TextureMeta>();
    record->Init(std::move(texture));
    return record;
  }
};

TEST_F(TextureRecord, AddressesAndSamplesWithWrapping) {
  auto record = Record(Numbered(128, 128));
  EXPECT_EQ(CoordinatesOf(record->PixelSafe_Slow(-1, -1)), Vec2Int(127, 127));
  EXPECT_EQ(CoordinatesOf(record->SampleAt({1.25f, -0.25f})), Vec2Int(32, 96));
  EXPECT_EQ(record->SampleAt({1.25f, -0.25f}), record->SampleAt({0.25f, 0.75f}));
  EXPECT_EQ(record->PixelNo(130, -1), 2 + 127 * 128);

  TextureMeta four;
  four.width = 4;
  const struct {
    float u;
    int pixel;
    float offset;
  } cases[] = {{0.625f, 2, 0}, {0.875f, 4, -1}, {0.375f, 2, -1}};  // 2.5 and 1.5 round to 2
  for (const auto& c : cases) {
    Vec2 offset;
    EXPECT_EQ(four.UvToPixelNumber({c.u, 0}, offset).x, c.pixel) << c.u;
    EXPECT_FLOAT_EQ(offset.x, c.offset) << c.u;
  }
  EXPECT_EQ(TextureMeta::UVto01({-0.25f, 2.5f}), Vec2(0.75f, 0.5f));
}

TEST_F(TextureRecord, MarksAnOpaqueImageOnlyWhenItsFirstPixelIsFullyOpaque) {
  auto record = Record(Numbered(4, 4));
  record->Pixels()[0].a = 0.95f;
  record->SetAlphaSavePixel();
  EXPECT_FLOAT_EQ(record->Pixels()[0].a, 0.95f);
  EXPECT_FALSE(record->_alphaPreservePixelSet);

  record->Pixels()[0].a = 1;
  record->SetAlphaSavePixel();
  EXPECT_FLOAT_EQ(record->Pixels()[0].a, 0.9f);
  EXPECT_NEAR(record->texture2D->GetPixel(0, 0).a, 0.9f, 0.01f);
  record->UnsetAlphaSavePixel();
  EXPECT_FLOAT_EQ(record->texture2D->GetPixel(0, 0).a, 1);
}

std::vector<std::string> TagsOf(std::string_view text) {
  std::vector<std::string> tags;
  DecodeExtensions::Decode_Delegate(text, [&](auto tag, auto) { tags.emplace_back(tag); });
  return tags;
}

TEST_F(TextureRecord, WritesOnlyWhatDiffersFromTheDefaults) {
  TextureMeta record;
  EXPECT_THAT(TagsOf(record.Encode().ToString()), ElementsAre("mods", "w", "h", "sn"));
  record.preserveTransparency = false;
  record.enableUndoRedo = true;
  EXPECT_THAT(TagsOf(record.Encode().ToString()),
              ElementsAre("mods", "w", "h", "sn", "bu", "alpha", "2dUndo", "rtBackups"));
}

TEST_F(TextureRecord, ReadsBackEveryStoredFieldAndKeepsUnknownTags) {
  TextureMeta written;
  written.target = TexTarget::RenderTexture;
  written.width = 64;
  written.height = 32;
  written.useTexCoord2 = written.lockEditing = written.backupManually = true;
  written.tiling = {2, 3};
  written.offset = {0.5f, 0.25f};
  written.saveName = "Hull";
  written.isATransparentLayer = written.isAVolumeTexture = written.updateTex2DafterStroke = true;
  written.enableUndoRedo = written._useTexCoord2AutoAssigned = true;
  written.dontRedoMipMaps = written.disableContiniousLine = true;
  written.clearColor = {0.25f, 0.5f, 0.75f, 0.5f};
  written.url = "address";
  written.inspectedItems = 6;
  written._inspectedProcess = 10;
  written.preserveTransparency = false;
  written.sdfMaxInside = 2;
  written.sdfMaxOutside = 3;
  written.sdfPostProcessDistance = 4;
  written._numberOfTexture2DBackups = 5;
  written._numberOfRenderTextureBackups = 0;
  const std::string text = "future|1|x|" + written.Encode().ToString();

  TextureMeta read;
  read.Decode(text);
  EXPECT_EQ(read.Encode().ToString(), text);
  EXPECT_EQ(read.target, TexTarget::RenderTexture);
  EXPECT_EQ(read.saveName, "Hull");
  EXPECT_EQ(read.offset, Vec2(0.5f, 0.25f));
  EXPECT_EQ(read._numberOfRenderTextureBackups, 0);
}

TEST_F(TextureRecord, BringsStoredSizesAndTargetsIntoRange) {
  TextureMeta read;
  read.Decode("w|10|2147483647|h|2|-5|dst|1|7|");
  EXPECT_EQ(read.width, 4096);
  EXPECT_EQ(read.height, 1);
  EXPECT_EQ(read.target, TexTarget::Texture2D);
}

}  // namespace
}  // namespace morvaine
