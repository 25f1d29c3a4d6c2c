#include "painter/core/texture_meta.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/platform/files.h"
#include "painter/core/painter_system.h"
#include "painter/painting/image_meta_painting_recording.h"
#include "serialisation/cfg/cfg_encoder.h"
#include "serialisation/cfg/std_simple_reference_holder.h"
#include "support/inspector_driver.h"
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
  written.GetModule<ImageMetaPaintingRecording>()->showRecording = true;
  const std::string text = "future|1|x|" + written.Encode().ToString();

  TextureMeta read;
  read.Decode(text);
  EXPECT_EQ(read.Encode().ToString(), text);
  EXPECT_EQ(read.target, TexTarget::RenderTexture);
  EXPECT_EQ(read.saveName, "Hull");
  EXPECT_EQ(read.offset, Vec2(0.5f, 0.25f));
  EXPECT_EQ(read._numberOfRenderTextureBackups, 0);
  EXPECT_TRUE(read.GetModule<ImageMetaPaintingRecording>()->showRecording);
}

TEST_F(TextureRecord, BringsStoredSizesAndTargetsIntoRange) {
  TextureMeta read;
  read.Decode("w|10|2147483647|h|2|-5|dst|1|7|");
  EXPECT_EQ(read.width, 4096);
  EXPECT_EQ(read.height, 1);
  EXPECT_EQ(read.target, TexTarget::Texture2D);
}

TEST_F(TextureRecord, ChangesOnlyTheChannelsOfTheMask) {
  auto record = Record(Numbered(2, 2));
  record->SetPixels(Color(0.2f, 0.4f, 0.6f, 1), ColorMask::R | ColorMask::A);
  EXPECT_FLOAT_EQ(record->Pixels()[3].r, 0.2f);
  EXPECT_FLOAT_EQ(record->Pixels()[3].g, 1 / 255.0f);
  EXPECT_FLOAT_EQ(record->Pixels()[3].b, 0);
}

TEST_F(TextureRecord, ColoursTheEdgesEvenOfASingleColumn) {
  auto column = Record(Numbered(1, 4));
  column->SetEdges(Color(0, 0, 1, 1), ColorMask::B);
  for (const Color& pixel : column->Pixels()) EXPECT_FLOAT_EQ(pixel.b, 1);

  auto square = Record(Numbered(4, 4));
  square->SetEdges(Color::White());
  EXPECT_EQ(square->PixelUnSafe(3, 2), Color::White());
  EXPECT_EQ(square->PixelUnSafe(2, 0), Color::White());
  EXPECT_EQ(CoordinatesOf(square->PixelUnSafe(1, 2)), Vec2Int(1, 2));
}

TEST_F(TextureRecord, OffsetsWrapAround) {
  const struct {
    int dx, dy;
    Vec2Int atOrigin;
  } cases[] = {{-1, 0, {3, 0}}, {1, 2, {1, 2}}, {4, 4, {0, 0}}, {-9, 0, {3, 0}}};
  for (const auto& c : cases) {
    auto record = Record(Numbered(4, 4));
    record->OffsetPixels(c.dx, c.dy);
    EXPECT_EQ(CoordinatesOf(record->PixelUnSafe(0, 0)), c.atOrigin) << c.dx << "," << c.dy;
  }
  TextureMeta empty;
  empty.OffsetPixels(1, 1);
  EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("Pixels are null")));
  // The inspector's button says so too, rather than doing nothing in silence.
  empty._offsetByX = 1;
  empty.ApplyOffset();
  EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("Pixels are null")));
}

// After a failed read or write the record does not read a new texture on its own; the pixels it
// still holds are of the old one and must not be taken for the new one's, nor its old size.
TEST_F(TextureRecord, ANewTextureAfterAFailedReadTakesNeitherTheOldPixelsNorTheOldSize) {
  auto record = Record(std::make_shared<Texture2D>(4, 4));
  record->SetPixels(std::vector<Color>(3));
  record->SetPixelsInRam();  // three pixels do not fill 4 by 4
  test::TakeErrors();
  ASSERT_TRUE(record->errorWhileReading);
  record->SetPixels(std::vector<Color>(16, Color(1, 0, 0, 1)));

  record->From(std::make_shared<Texture2D>(8, 4), false);
  EXPECT_EQ(record->width, 8);
  EXPECT_EQ(record->height, 4);
  const std::size_t held = record->Pixels().size();
  EXPECT_TRUE(held == 0 || held == 32u) << held << " pixels for 8 by 4";

  record->From(record->texture2D, true);
  EXPECT_FALSE(record->errorWhileReading);
  EXPECT_EQ(record->Pixels().size(), 32u);
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

TEST_F(TextureRecord, ACpuTextureResizedFromOutsideIsReadAnewAndNotWrittenWithTheOldSize) {
  auto texture = std::make_shared<Texture2D>(4, 4);
  auto record = Record(texture);
  ASSERT_EQ(record->Pixels().size(), 16u);
  record->SetPixels(Color(1, 0, 0, 1));
  record->pixelsDirty = true;

  texture->Resize(8, 4);
  record->SetAndApply(false);
  EXPECT_EQ(record->Pixels().size(), 32u);
  EXPECT_EQ(record->width, 8);
  EXPECT_EQ(record->height, 4);
  EXPECT_FALSE(record->errorWhileReading);
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

// A record read in place from a stored state (the explorer's "Decode Data into", say) may name
// another CPU texture. Its copy was of the old one: written into the new, it put the old picture
// there, and one of another count than the new size made the upload fail, the painting with it.
TEST_F(TextureRecord, ReadInPlaceWithAnotherTextureLeavesTheOldPixelsWithTheOldTexture) {
  StdSimpleReferenceHolder references;
  const CfgReferencesScope scope(&references);
  const Color sea(0, 0, 1, 1), painted(1, 1, 1, 1);
  for (const Vec2Int& size : {Vec2Int(8, 8), Vec2Int(16, 4)}) {
    SCOPED_TRACE(testing::Message() << size.x << " by " << size.y);
    const auto first = Numbered(8, 8, "First");
    const auto second = std::make_shared<Texture2D>(size.x, size.y);
    second->SetPixels(std::vector<Color>(64, sea));
    auto record = Record(first);
    record->enableUndoRedo = true;
    record->OnStrokeMouseDown_CheckBackup();  // a backup of the first picture
    record->Pixels()[0] = painted;
    record->pixelsDirty = true;  // painted, not yet uploaded
    const std::string stored = Record(second)->Encode().ToString();

    record->Decode(stored);
    ASSERT_EQ(record->texture2D, second);
    EXPECT_FALSE(record->cache->undo.GotData()) << "an undo would put the first picture here";
    record->SetAndApply(false);  // as the next stroke is uploaded
    EXPECT_EQ(first->GetPixel(0, 0), painted) << "the waiting painting went into its texture";
    EXPECT_EQ(second->GetPixel(0, 0), sea);
    EXPECT_EQ(second->GetPixel(size.x - 1, size.y - 1), sea);
    EXPECT_EQ(record->Pixels().size(), 64u);
    EXPECT_EQ(record->PixelUnSafe(3, 2), sea);
    EXPECT_FALSE(record->errorWhileReading);
    EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
  }
}

// Two records of one texture (a stored state read in place, a routine's run outliving the list
// it was started from): what one writes, the other's copy does not hold. Written back, that copy
// put the old picture over the other's work; its next stroke now starts from the texture, and
// painting of its own that waited for its upload goes in with no more than its box.
TEST_F(TextureRecord, ACopyThatAnotherWroteOverIsReadAnewAndNotWrittenBack) {
  const Color blue(0, 0, 1, 1), red(1, 0, 0, 1), white(1, 1, 1, 1);
  const auto texture = Numbered(8, 8);
  const auto first = Record(texture), second = Record(texture);
  ASSERT_EQ(first->Pixels().size(), 64u);
  second->SetPixels(blue);
  second->SetAndApply(false);
  EXPECT_EQ(first->PixelsToStamp()[9], blue);
  first->SetAndApply(false);
  EXPECT_EQ(texture->GetPixel(3, 3), blue);

  first->PixelsToStamp()[0] = white;
  first->MarkStamped({0, 0}, {1, 1});
  first->pixelsDirty = true;
  second->SetPixels(red);
  second->SetAndApply(false);
  first->UploadWaitingPixels();
  EXPECT_EQ(texture->GetPixel(0, 0), white);
  EXPECT_EQ(texture->GetPixel(5, 5), red);
  EXPECT_EQ(first->Pixels()[5 + 5 * 8], red);
  EXPECT_EQ(first->Pixels()[0], white);
}

// The configuration's list shows each record's CPU texture, and offers no other: one chosen there
// went in under the record, which kept the old texture's size and pixels.
TEST_F(TextureRecord, ItsListRowShowsItsCpuTextureAndOffersNoOther) {
  const auto texture = Numbered(8, 8, "Coral");
  const auto record = Record(texture);
  struct OneRow : IInspectedList {
    int Count() const override { return 1; }
  } list;
  int edited = -1;
  test::InspectorDriver row([&] { return record->InspectInList(list, 0, edited); });
  EXPECT_TRUE(row.Mentions("Coral")) << row.Text();
  // A chooser would open on the texture's name and list the pictures that the game can load.
  if (row.Shows("Coral")) row.Click("Coral");
  for (const Gui::Item& item : row.Items()) {
    if (item.kind == Gui::ItemKind::Button && item.text.find(": ") != std::string::npos &&
        !item.text.ends_with("None")) {
      row.Click(item.text);
      break;
    }
  }
  EXPECT_EQ(record->texture2D.get(), texture.get()) << row.Text();
  EXPECT_EQ(record->texture2D->Width(), record->width);
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

TEST_F(TextureRecord, SavesAsPngAndLoadsItBack) {
  auto record = Record(Numbered(8, 4, "Coral"));
  const std::string path = record->SaveInPlayer();
  EXPECT_EQ(path, (Files::PersistentFolder() / "Saved Images" / "Coral.png").string());

  auto loaded = Record(std::make_shared<Texture2D>(2, 2));
  loaded->LoadInPlayer(path);
  EXPECT_EQ(loaded->width, 8);
  EXPECT_EQ(loaded->height, 4);
  EXPECT_EQ(CoordinatesOf(loaded->PixelUnSafe(7, 3)), Vec2Int(7, 3));
  EXPECT_EQ(loaded->target, TexTarget::Texture2D);

  loaded->LoadInPlayer((Files::PersistentFolder() / "nothing.png").string());
  EXPECT_EQ(loaded->width, 8);
}

TEST_F(TextureRecord, RefusesSaveNamesThatLeaveTheFolderAndReportsFailedWrites) {
  for (const char* name : {"../Coral", "a/../../b", "/tmp/x", "", "..", "deep/inside"}) {
    auto record = Record(Numbered(2, 2));
    record->saveName = name;
    EXPECT_EQ(record->SaveInPlayer(), "Save Failed") << name;
    EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("plain file name"))) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(Files::PersistentFolder() / "Coral.png"));

  // A file where the folder should be makes the write fail.
  Files::Write(Files::PersistentFolder() / "Saved Images", "not a folder");
  auto record = Record(Numbered(2, 2, "Reef"));
  EXPECT_EQ(record->SaveInPlayer(), "Save Failed");
  EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("Can't save Reef")));
  EXPECT_EQ(TextureMeta().SaveInPlayer(), "Save Failed");
}

TEST_F(TextureRecord, ItsInspectorOffsetsFadesAndUndoes) {
  auto record = Record(Numbered(8, 8));
  record->enableUndoRedo = true;
  test::InspectorDriver ui(*record);
  ui.Click("Texture Processors");
  ui.Click("Offset");
  EXPECT_FALSE(ui.Shows("Apply Offset")) << "no offset yet";
  ui.Click("4/8");
  ui.Click("Apply Offset");
  EXPECT_EQ(CoordinatesOf(record->PixelUnSafe(0, 0)), Vec2Int(4, 0));
  EXPECT_EQ(CoordinatesOf(record->texture2D->GetPixel(0, 0)), Vec2Int(4, 0)) << "uploaded";
  ui.Click("Offset");

  ui.Click("Fade edges");
  ui.Click("Set edges to transparent");
  EXPECT_FLOAT_EQ(record->PixelUnSafe(0, 3).a, 0);
  EXPECT_FLOAT_EQ(record->PixelUnSafe(3, 3).a, 1);

  test::InspectorDriver undo([&] { return record->Undo_redo_KRIN(); });
  EXPECT_TRUE(undo.Shows("Nothing to Undo (set number of undo frames in config)"));
  record->OnStrokeMouseDown_CheckBackup();
  record->SetPixels(Color::White());
  undo.Click(icon::Undo);
  EXPECT_FLOAT_EQ(record->PixelUnSafe(0, 3).a, 0);
  EXPECT_TRUE(undo.Shows(icon::Redo));
}

}  // namespace
}  // namespace morvaine
