/*
 * Saves, loads, deletes and lists files, and hands paths and links to the system. A place named
 * relative to the persistent or assets folder is built by Inside, which throws before the disk is
 * touched. Text goes out through WriteText and comes back through TextIn, which mirror each other.
 * The asBytes flag picks the extension and the encoding together, so a text must be loaded with
 * the flag it was saved with.
 */
#include "utilities/bw_file.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/core/utf8.h"
#include "engine/graphics/texture.h"
#include "engine/platform/files.h"
#include "engine/platform/resources.h"
#include "engine/platform/system.h"
#include "utilities/format.h"
#include "utilities/nrbf_string.h"

namespace morvaine::BwFile {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

std::string_view Extension(bool asBytes) { return asBytes ? bytesFileType : textFileType; }

std::string FileName(std::string_view name, std::string_view extension) {
  return std::string(name).append(extension);
}

/// Joins parts to a root that they must not leave.
Path Inside(Path root, std::initializer_list<std::string_view> parts) {
  for (const std::string_view text : parts) {
    // An absolute part would replace the root when joined, and a ".." element would climb out of
    // it. Elements are compared whole, so "a..b" passes. A zero character is refused because
    // system calls end a path there.
    const Path part(text);
    if (part.has_root_path() || std::find(part.begin(), part.end(), "..") != part.end() ||
        text.find('\0') != text.npos) {
      throw std::invalid_argument(BwUtils::F("{0} leads out of {1}", text, root));
    }
    // Joining an empty path would add a trailing separator, so an empty part leaves the root as it
    // is.
    if (!text.empty()) root /= part;
  }
  return root;
}

void WriteText(const Path& file, std::string_view text, bool asBytes) {
  if (asBytes) {
    Files::Write(file, NrbfString::Write(text));
  } else {
    Files::Write(file, text);
  }
}

/// UTF-16 or UTF-32 as UTF-8.
std::string FromWideUnits(std::string_view bytes, std::size_t width, bool bigEndian) {
  // Reads the unit at a byte offset, highest byte first. Little-endian input is walked backwards:
  // for 41 00 the loop takes 00, then 41, and gives 0x41. The cast keeps bytes from 0x80 up from
  // turning negative where char is signed.
  const auto unitAt = [&](std::size_t at) {
    char32_t unit = 0;
    for (std::size_t i = 0; i < width; ++i) {
      unit = unit << 8 | static_cast<unsigned char>(bytes[at + (bigEndian ? i : width - 1 - i)]);
    }
    return unit;
  };

  std::string text;
  for (std::size_t at = 0; at + width <= bytes.size(); at += width) {
    char32_t c = unitAt(at);
    // UTF-16 stores a code point above 0xFFFF as a high and a low half: D83D DE00 gives 0x10000 +
    // (0x3D << 10 | 0x200) = 0x1F600. A high half without its partner is left for the check below.
    if (width == 2 && (c & 0xFC00) == 0xD800 && at + 4 <= bytes.size() &&
        (unitAt(at + 2) & 0xFC00) == 0xDC00) {
      at += 2;
      c = 0x10000 + ((c & 0x3FF) << 10 | (unitAt(at) & 0x3FF));
    }
    // Lone halves and values beyond the last code point have no valid UTF-8 form, so the
    // replacement character stands in for them.
    const bool valid = c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    Utf8::Append(text, valid ? c : Utf8::kReplacement);
  }
  return text;
}

std::string TextIn(std::string_view bytes, bool asBytes) {
  if (asBytes) return NrbfString::Read(bytes);

  // The little-endian mark of UTF-32 begins like that of UTF-16, so it comes first.
  static constexpr struct {
    // The marks with zero bytes need the sv suffix, since a plain literal would end at its first
    // zero.
    std::string_view mark;
    bool bigEndian;
  } kWideMarks[] = {
      {"\xFF\xFE\0\0"sv, false}, {"\0\0\xFE\xFF"sv, true}, {"\xFF\xFE", false}, {"\xFE\xFF", true}};
  // The length of a mark is also the width of a unit: four bytes for UTF-32, two for UTF-16.
  for (const auto& [mark, bigEndian] : kWideMarks) {
    if (bytes.starts_with(mark)) {
      return FromWideUnits(bytes.substr(mark.size()), mark.size(), bigEndian);
    }
  }
  // Without a wide mark the bytes are taken as UTF-8 and copied as they are. A UTF-8 mark is cut
  // off so that it does not become the text's first character.
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  return std::string(bytes);
}

std::optional<std::string> ReadText(const Path& file, bool asBytes) {
  const auto bytes = Files::Read(file);
  return bytes ? std::optional(TextIn(*bytes, asBytes)) : std::nullopt;
}

// Only a file loses an extension: "a.tar.gz" is listed as "a.tar", while a folder "v1.2" keeps its
// name. "a.txt" and "a.bytes" both give "a", so a name can occur more than once.
std::vector<std::string> NamesIn(const Path& folder, bool ofFolders) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.is_directory() != ofFolders) continue;
    names.push_back((ofFolders ? entry.path().filename() : entry.path().stem()).string());
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace

Path OutsideOfAssetsFolder() { return Files::AssetsFolder().parent_path(); }

void Save::ToPersistentPath(std::string_view subPath, std::string_view filename,
                            std::string_view data, bool asBytes) {
  WriteText(Load::PersistentPath(subPath, filename, Extension(asBytes)), data, asBytes);
}

void Save::ByFullPath(const Path& fullDirectoryPath, std::string_view filename,
                      std::string_view data, bool asBytes) {
  WriteText(fullDirectoryPath / FileName(filename, Extension(asBytes)), data, asBytes);
}

void Save::ToAssets(std::string_view path, std::string_view filename, std::string_view data,
                    bool asBytes) {
  const std::string file = FileName(filename, Extension(asBytes));
  WriteText(Inside(Files::AssetsFolder(), {path, file}), data, asBytes);
}

void Save::ToResources(std::string_view resFolderPath, std::string_view insideResPath,
                       std::string_view filename, std::string_view data, bool asBytes) {
  // The empty root makes a relative path, such as "UI/Resources/Icons" for "UI" and "Icons", which
  // ToAssets then checks once more and joins to the assets folder.
  ToAssets(Inside({}, {resFolderPath, "Resources", insideResPath}).string(), filename, data,
           asBytes);
}

Path Save::CreateDirectoryPath(const Path& fullDirectoryPath, std::string_view filename,
                               std::string_view extension) {
  fs::create_directories(fullDirectoryPath);
  return fullDirectoryPath / FileName(filename, extension);
}

Path Save::CreateDirectoryPath(const Path& path1, const Path& path2, std::string_view filename,
                               std::string_view extension) {
  return CreateDirectoryPath(path1 / path2, filename, extension);
}

void Save::TextureToAssetsFolder(std::string_view subFolder, std::string_view fileName,
                                 const Texture2D& texture) {
  Files::Write(Inside(Files::AssetsFolder(), {subFolder, FileName(fileName, ".png")}),
               texture.EncodePng());
}

void Save::TextureOutsideAssetsFolder(std::string_view subFolder, std::string_view fileName,
                                      std::string_view extension, const Texture2D& texture) {
  Files::Write(Inside(OutsideOfAssetsFolder(), {subFolder, FileName(fileName, extension)}),
               texture.EncodePng());
}

std::optional<std::string> Load::FromPersistentPath(std::string_view subPath,
                                                    std::string_view filename, bool asBytes) {
  return ReadText(PersistentPath(subPath, filename, Extension(asBytes)), asBytes);
}

Path Load::PersistentPath(std::string_view subPath, std::string_view fileName,
                          std::string_view extension) {
  return Inside(Files::PersistentFolder(), {subPath, FileName(fileName, extension)});
}

std::optional<std::string> Load::InternalAsString(const Path& fullPath, bool asBytes) {
  try {
    return ReadText(fullPath, asBytes);
  } catch (const std::exception& error) {
    Log::Info(fullPath.string() + " not loaded " + error.what());
    return std::nullopt;
  }
}

std::optional<std::string> Load::FromResources(std::string_view insideResourceFolder,
                                               std::string_view name, bool asBytes) {
  std::optional<std::string> text;
  Log::Guard([&] {
    // The text is assigned last, so it stays none when the asset is absent or an exception cuts
    // the lambda short. TextIn returns a string of its own, which outlives the asset handle.
    const auto asset = TextAsset::Load(Inside({}, {insideResourceFolder, name}).string());
    if (asset) text = TextIn(asset->Text(), asBytes);
  });
  return text;
}

std::optional<std::string> Load::TryLoadAsTextAsset(const Object* object, bool useBytes) {
  const auto* asset = As<TextAsset>(object);
  if (!IsAlive(asset)) return std::nullopt;
  try {
    return TextIn(asset->Text(), useBytes);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

bool Delete::FromPersistentFolder(std::string_view subPath, std::string_view fileName,
                                  std::string_view extension) {
  return File(Load::PersistentPath(subPath, fileName, extension));
}

bool Delete::File(const Path& fullPath) {
  // fs::remove would also delete an empty folder, so folders are turned away first. It returns
  // false when nothing was there.
  return !fs::is_directory(fullPath) && fs::remove(fullPath);
}

void Delete::DirectoryFromPersistentPath(std::string_view subPath, bool deleteSubdirectories) {
  const Path folder = Inside(Files::PersistentFolder(), {subPath});
  // Inside lets an empty part and "." through, and both lead to the root itself, which remove_all
  // would wipe with everything in it. Normalising also catches spellings such as "./.".
  if (subPath.empty() || Path(subPath).lexically_normal() == ".") {
    throw std::invalid_argument("The persistent folder itself cannot be deleted");
  }
  if (!fs::is_directory(folder)) return;
  if (deleteSubdirectories) {
    fs::remove_all(folder);
  } else {
    fs::remove(folder);
  }
}

std::vector<std::string> Explorer::GetFileNamesFromPersistentFolder(std::string_view subPath) {
  return GetFileNamesFrom(Inside(Files::PersistentFolder(), {subPath}));
}

std::vector<std::string> Explorer::GetFileNamesFrom(const Path& fullPath) {
  return NamesIn(fullPath, false);
}

std::vector<std::string> Explorer::GetFolderNamesFromPersistentFolder(std::string_view subPath) {
  return GetFolderNamesFrom(Inside(Files::PersistentFolder(), {subPath}));
}

std::vector<std::string> Explorer::GetFolderNamesFrom(const Path& fullPath) {
  return NamesIn(fullPath, true);
}

void Explorer::OpenPath(const Path& path) {
  std::string text = path.string();
  while (text.size() > 1 && (text.ends_with('/') || text.ends_with('\\'))) text.pop_back();
  System::Open(text);
}

void Explorer::OpenPersistentFolder(std::string_view folder) {
  OpenPath(Inside(Files::PersistentFolder(), {folder}));
}

// The link is passed on as given, without the trimming of trailing slashes that OpenPath does.
void Explorer::OpenUrl(std::string_view url) { System::Open(url); }

}  // namespace morvaine::BwFile
