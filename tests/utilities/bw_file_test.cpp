/*
 * Runs the save, load, delete and listing calls against real files, then hands paths, mails and
 * web links to a recorded system opener. Text exists in two forms, plain in .txt and packed in
 * .bytes, which can lie side by side under one name. Failures show up in different ways, as an
 * exception, an empty result or a logged error, and the tests pin down which call uses which.
 * Files are often written or read directly, so that a mistake shared by saving and loading cannot
 * cancel itself out.
 */
#include "utilities/bw_file.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/platform/files.h"
#include "engine/platform/resources.h"
#include "support/test_environment.h"
#include "utilities/bw_engine/links.h"
#include "utilities/nrbf_string.h"

namespace morvaine::BwFile {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

Path Persistent(const Path& file) { return Files::PersistentFolder() / file; }

TEST(BwFile, SavesLoadsAndDeletesBothForms) {
  // A missing file is an ordinary empty result. The saves that follow have to create both folder
  // levels.
  EXPECT_EQ(Load::FromPersistentPath("Logs/Deep", "Dive"), std::nullopt);
  Save::ToPersistentPath("Logs/Deep", "Dive", "plain é");
  Save::ToPersistentPath("Logs/Deep", "Dive", "packed", true);
  EXPECT_EQ(Files::Read(Persistent("Logs/Deep/Dive.txt")), "plain é");
  EXPECT_EQ(Files::Read(Persistent("Logs/Deep/Dive.bytes")), NrbfString::Write("packed"));
  EXPECT_EQ(Load::FromPersistentPath("Logs/Deep", "Dive", true), "packed");

  // The flag and the extension ".bytes" name the same file, so the second call finds nothing left
  // to delete. The plain file must survive both.
  EXPECT_TRUE(Delete::FromPersistentFolder("Logs/Deep", "Dive", true));
  EXPECT_FALSE(Delete::FromPersistentFolder("Logs/Deep", "Dive", ".bytes"));
  EXPECT_EQ(Load::FromPersistentPath("Logs/Deep", "Dive"), "plain é");

  // With false the folder must be empty to be deleted, and Logs still holds Deep. The default
  // deletes the whole tree.
  EXPECT_THROW(Delete::DirectoryFromPersistentPath("Logs", false),
               std::filesystem::filesystem_error);
  Delete::DirectoryFromPersistentPath("Logs");
  EXPECT_FALSE(std::filesystem::exists(Persistent("Logs")));
}

TEST(BwFile, AnInterruptedSaveIsReportedAndKeepsTheOldFile) {
  Save::ToPersistentPath("", "Game", "old");

  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  // 16 bytes are too few for the 99 saved below, so the write breaks off. The hard limit stays as
  // it was, because an unprivileged process could not raise it again.
  const rlimit tight{16, before.rlim_max};
  // By default this signal ends the process; once it is ignored, the write fails with an error
  // code instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  const bool saved = Log::Guard([] { Save::ToPersistentPath("", "Game", std::string(99, 'x')); });
  // The limit holds for the whole process, so it is lifted before any check writes output or
  // touches files.
  setrlimit(RLIMIT_FSIZE, &before);

  EXPECT_FALSE(saved);
  EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("Game.txt")));
  EXPECT_EQ(Load::FromPersistentPath("", "Game"), "old");
}

TEST(BwFile, RootedFormsStayInsideTheirRoot) {
  const Path outside = Persistent("outside");
  // The root moves one level down, which makes "outside" a real folder next to it that an escaping
  // path would actually reach.
  Files::SetPersistentFolder(Persistent("root"));
  Save::ByFullPath(outside, "Secret", "kept");
  // Two dots inside a name are no step to the parent folder, so this name has to be accepted.
  Save::ToPersistentPath("", "Game..1", "kept");

  // The three ways out are a direct step up, a step up hidden behind a folder, and an absolute
  // path.
  for (const std::string& way : {"../outside"s, "a/../../outside"s, outside.string()}) {
    SCOPED_TRACE(way);
    EXPECT_THROW(Save::ToPersistentPath(way, "Secret", "lost"), std::invalid_argument);
    EXPECT_THROW(Save::ToPersistentPath("", way + "/Secret", "lost"), std::invalid_argument);
    EXPECT_THROW(Save::ToResources("", way, "Secret", "lost"), std::invalid_argument);
    EXPECT_THROW(Load::FromPersistentPath(way, "Secret"), std::invalid_argument);
    EXPECT_THROW(Delete::FromPersistentFolder(way, "Secret"), std::invalid_argument);
    EXPECT_THROW(Delete::DirectoryFromPersistentPath(way), std::invalid_argument);
    EXPECT_THROW(Explorer::GetFileNamesFromPersistentFolder(way), std::invalid_argument);
  }
  // These spellings all mean the root itself, and deleting it would take every saved file along.
  for (const char* root : {"", ".", "./", "././."}) {
    EXPECT_THROW(Delete::DirectoryFromPersistentPath(root), std::invalid_argument) << root;
  }
  // The file outside is still there with its old text, so no refused call wrote or deleted before
  // it threw.
  EXPECT_EQ(Load::InternalAsString(outside / "Secret.txt"), "kept");
  EXPECT_EQ(Load::FromPersistentPath("", "Game..1"), "kept");
}

TEST(BwFile, HonoursByteOrderMarks) {
  // The same two characters follow five different marks. The UTF-32 mark FF FE 00 00 begins with
  // the UTF-16 mark FF FE, so the longer one has to be tried first. The s suffix keeps the zero
  // bytes, at which a plain literal would end.
  const std::string files[] = {
      "\xEF\xBB\xBFé🐟",
      "\xFF\xFE\xE9\0\x3D\xD8\x1F\xDC"s,
      "\xFE\xFF\0\xE9\xD8\x3D\xDC\x1F"s,
      "\xFF\xFE\0\0\xE9\0\0\0\x1F\xF4\1\0"s,
      "\0\0\xFE\xFF\0\0\0\xE9\0\1\xF4\x1F"s,
  };
  for (const std::string& bytes : files) {
    Files::Write(Persistent("Note.txt"), bytes);
    EXPECT_EQ(Load::FromPersistentPath("", "Note"), "é🐟") << &bytes - files;
  }
}

TEST(BwFile, OnlySomeLoadersCatchABrokenFile) {
  Files::Write(Persistent("Bad.bytes"), "junk");
  // The same broken file throws here, while InternalAsString turns the failure into an empty
  // result and an Info entry.
  EXPECT_THROW(Load::FromPersistentPath("", "Bad", true), std::runtime_error);
  EXPECT_EQ(Load::InternalAsString(Persistent("Bad.bytes"), true), std::nullopt);
  EXPECT_THAT(test::TakeLog(LogLevel::Info), ElementsAre(HasSubstr("Bad.bytes not loaded ")));

  const auto asset = std::make_shared<TextAsset>("Bad", "junk");
  Resources::Register("notes/Bad", asset);
  // Read as plain text, "junk" is valid; it fails only when it is to be unpacked. The two failing
  // loads below log one error between them.
  EXPECT_EQ(Load::FromResources("notes", "Bad"), "junk");
  EXPECT_EQ(Load::TryLoadAsTextAsset(asset.get(), true), std::nullopt);
  EXPECT_EQ(Load::FromResources("notes", "Bad", true), std::nullopt);
  EXPECT_EQ(test::TakeErrors().size(), 1u);
}

TEST(BwFile, ListsNamesWithoutTheirLastExtension) {
  for (const char* file : {"d/a.txt", "d/b.tar.gz", "d/.hidden", "d/sub.v2/c.txt"}) {
    Files::Write(Persistent(file), "");
  }
  // Only the last extension goes, so "b.tar.gz" becomes "b.tar", and a leading dot starts no
  // extension. Folder names stay whole, and c.txt is missing because the listing does not descend.
  EXPECT_THAT(Explorer::GetFileNamesFromPersistentFolder("d"),
              ElementsAre(".hidden", "a", "b.tar"));
  EXPECT_THAT(Explorer::GetFolderNamesFromPersistentFolder("d"), ElementsAre("sub.v2"));
  EXPECT_THROW(Explorer::GetFileNamesFromPersistentFolder("e"), std::filesystem::filesystem_error);
}

TEST(Links, GoToTheSystemWholeAndNeverAsAnOption) {
  // Closing slashes of both kinds are cut off, while the characters a shell would interpret arrive
  // unchanged.
  Explorer::OpenPath("/a b; $(c)/\\");
  // A literal "+" or "&" must be encoded, or it would be read as a space or as the start of
  // another field.
  BwEngine::SendEmail("a@example.org", "1 + 1", "é&(x)");
  // A target that begins with a dash could be taken for an option. These three are refused with an
  // error each and never reach the opener.
  Explorer::OpenPath("-folder");
  Explorer::OpenUrl("--link");
  BwEngine::OpenBrowser("--link");
  EXPECT_THAT(
      test::OpenedTargets(),
      ElementsAre("/a b; $(c)", "mailto:a@example.org?subject=1%20%2B%201&body=%C3%A9%26(x)"));
  EXPECT_EQ(test::TakeErrors().size(), 3u);
}

}  // namespace
}  // namespace morvaine::BwFile
