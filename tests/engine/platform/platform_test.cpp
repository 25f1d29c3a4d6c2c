/*
 * Checks the platform services one at a time: files, registered assets, stored preferences,
 * opening of targets and pointer input. The tests go through static functions, so files, the asset
 * registry and queued input are process-wide state. What a service logs or opens is read back
 * through the test environment's helpers.
 */
#include <gmock/gmock.h>

#include "engine/graphics/texture.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/platform/resources.h"
#include "engine/platform/system.h"
#include "support/test_environment.h"

namespace morvaine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

TEST(Files, MissingIsNoneButUnreadableThrows) {
  const Files::Path file = Files::PersistentFolder() / "new/folder/file.txt";
  EXPECT_FALSE(Files::Read(file));
  Files::Write(file, "first, and longer");
  // Shorter than the first text, so any remainder of that would show, and with a null byte inside,
  // so the length has to come from the view and not from a terminator.
  Files::Write(file, std::string_view("a\0b", 3));
  EXPECT_EQ(Files::Read(file), std::string("a\0b", 3));
  EXPECT_THROW(Files::Read(file.parent_path()), std::filesystem::filesystem_error);
  // A regular file stands where the folder would have to be.
  EXPECT_THROW(Files::Write(file / "below", ""), std::filesystem::filesystem_error);
}

TEST(Resources, ListTheLiveAssetsOfAClassByPath) {
  auto second = std::make_shared<Texture2D>(1, 1);
  auto first = std::make_shared<Texture2D>(1, 1);
  auto gone = std::make_shared<Texture2D>(1, 1);
  auto note = std::make_shared<TextAsset>("Note", "text");
  Resources::Register("listing/b", second);
  Resources::Register("listing/a", first);
  Resources::Register("listing/c", gone);
  Resources::Register("listing/note", note);
  // The local pointer still holds the texture, so it is its destruction, not the end of its
  // ownership, that takes it off the list.
  DestroyNow(*gone);
  std::vector<std::shared_ptr<Texture>> textures;
  for (auto& texture : Resources::FindAll<Texture>()) {
    // Keeps the order of the listing but drops textures registered elsewhere.
    if (texture == first || texture == second || texture == gone) textures.push_back(texture);
  }
  EXPECT_THAT(textures, ElementsAre(first, second));
  EXPECT_THAT(Resources::FindAll<TextAsset>(), testing::Contains(note));
  for (const auto& text : Resources::FindAll<TextAsset>()) EXPECT_NE(text, nullptr);

  // What can still be loaded goes by the name that loads it.
  const std::vector<std::string> names = Texture2D::Names();
  ASSERT_THAT(names, testing::Contains("masks/blick"));
  EXPECT_TRUE(std::ranges::is_sorted(names));
  EXPECT_EQ(Texture2D::Load("masks/blick")->Name(), "masks/blick");
}

TEST(Preferences, AreStoredAndOutliveAMalformedFile) {
  const Files::Path file = Files::PersistentFolder() / "Preferences.json";
  // The text stops before the value, so it does not parse: the default of 5 comes back with one
  // warning.
  Files::Write(file, "{\"hint\": ");
  EXPECT_EQ(Preferences::GetInt("hint", 5), 5);
  EXPECT_THAT(test::TakeLog(LogLevel::Warning), SizeIs(1));
  Preferences::SetInt("hint", 1);
  EXPECT_THAT(*Files::Read(file), HasSubstr("\"hint\": 1"));
}

TEST(System, OpensATargetAsOneArgumentAndNeverAnOption) {
  EXPECT_TRUE(System::Open("/a folder; echo"));
  EXPECT_FALSE(System::Open("--manual"));
  // The refused target is missing here and accounts for the one error below.
  EXPECT_THAT(test::OpenedTargets(), ElementsAre("/a folder; echo"));
  EXPECT_THAT(test::TakeErrors(), SizeIs(1));
}

TEST(Input, AClickWithinOneFrameIsSpreadOverSeveral) {
  Input::PostPointer({1, 1});
  Input::PostPointer({5, 5});
  Input::PostButton(MouseButton::Left, true);
  Input::PostButton(MouseButton::Left, false);
  Input::PostPointer({9, 9});
  const struct {
    float x;
    bool down, up;
  } frames[] = {{5, false, false}, {5, true, false}, {5, false, true}, {9, false, false}};
  // The two moves before the press merge, so the first frame shows x = 5. Press and release then
  // take a frame each, and the move to 9 waits behind the release, so x stays 5 until the fourth
  // frame.
  for (const auto& frame : frames) {
    Input::BeginFrame();
    EXPECT_EQ(Input::PointerPosition().x, frame.x);
    EXPECT_EQ(Input::WentDown(MouseButton::Left), frame.down);
    EXPECT_EQ(Input::WentUp(MouseButton::Left), frame.up);
  }
}

}  // namespace
}  // namespace morvaine
