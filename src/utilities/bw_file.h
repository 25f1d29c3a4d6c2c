#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvaine {
class Object;
class Texture2D;
}  // namespace morvaine

/// Named files in the persistent folder, among the assets, or anywhere.
///
/// A file is named without its extension: ".txt" holds the text as UTF-8, and with `asBytes`
/// ".bytes" holds it as a serialised string. A save is all or nothing. Failures of the file system
/// throw `std::filesystem::filesystem_error`. The forms that start from one of the program's own
/// folders throw `std::invalid_argument` for a part that is absolute or holds "..".
namespace morvaine::BwFile {

using Path = std::filesystem::path;

inline constexpr std::string_view textFileType = ".txt";
inline constexpr std::string_view bytesFileType = ".bytes";

/// The folder that holds the assets folder.
Path OutsideOfAssetsFolder();

namespace Save {

void ToPersistentPath(std::string_view subPath, std::string_view filename, std::string_view data,
                      bool asBytes = false);
void ByFullPath(const Path& fullDirectoryPath, std::string_view filename, std::string_view data,
                bool asBytes = false);
void ToAssets(std::string_view path, std::string_view filename, std::string_view data,
              bool asBytes = false);
void ToResources(std::string_view resFolderPath, std::string_view insideResPath,
                 std::string_view filename, std::string_view data, bool asBytes = false);

/// Creates the folder, and returns the path of the file in it.
Path CreateDirectoryPath(const Path& fullDirectoryPath, std::string_view filename,
                         std::string_view extension);
Path CreateDirectoryPath(const Path& path1, const Path& path2, std::string_view filename,
                         std::string_view extension);

/// These write a PNG, whatever the extension.
void TextureToAssetsFolder(std::string_view subFolder, std::string_view fileName,
                           const Texture2D& texture);
void TextureOutsideAssetsFolder(std::string_view subFolder, std::string_view fileName,
                                std::string_view extension, const Texture2D& texture);

/// Only an editor stores objects as asset files; the running program does nothing.
inline void Asset(const Object*, std::string_view /*folder*/, std::string_view /*extension*/,
                  bool /*refreshAfter*/ = false) {}

}  // namespace Save

namespace Load {

/// None when the file does not exist. A ".bytes" file that holds no string throws.
std::optional<std::string> FromPersistentPath(std::string_view subPath, std::string_view filename,
                                              bool asBytes = false);
Path PersistentPath(std::string_view subPath, std::string_view fileName,
                    std::string_view extension);

/// These never throw: what cannot be read gives none. The first two log why.
std::optional<std::string> InternalAsString(const Path& fullPath, bool asBytes = false);
std::optional<std::string> FromResources(std::string_view insideResourceFolder,
                                         std::string_view name, bool asBytes = false);
std::optional<std::string> TryLoadAsTextAsset(const Object* object, bool useBytes = false);

}  // namespace Load

namespace Delete {

/// False when there is no such file.
bool FromPersistentFolder(std::string_view subPath, std::string_view fileName,
                          std::string_view extension = textFileType);
template <std::same_as<bool> Bool>
bool FromPersistentFolder(std::string_view subPath, std::string_view fileName, Bool asBytes) {
  return FromPersistentFolder(subPath, fileName, asBytes ? bytesFileType : textFileType);
}
bool File(const Path& fullPath);

/// Throws for a `subPath` that names the persistent folder itself, and for a folder that is not
/// empty unless `deleteSubdirectories` is set.
void DirectoryFromPersistentPath(std::string_view subPath, bool deleteSubdirectories = true);

/// Only an editor removes asset files; the running program does nothing.
inline void FromResources(std::string_view /*assetFolder*/,
                          std::string_view /*insideAssetFolderAndName*/, bool /*asBytes*/ = false) {
}

}  // namespace Delete

namespace Explorer {

/// The files directly in a folder, sorted, without their last extension. A missing folder throws.
std::vector<std::string> GetFileNamesFromPersistentFolder(std::string_view subPath);
std::vector<std::string> GetFileNamesFrom(const Path& fullPath);

/// The same for the folders in it.
std::vector<std::string> GetFolderNamesFromPersistentFolder(std::string_view subPath);
std::vector<std::string> GetFolderNamesFrom(const Path& fullPath);

/// Hands the path or link to the user's program for it.
void OpenPath(const Path& path);
void OpenPersistentFolder(std::string_view folder = {});
void OpenUrl(std::string_view url);

/// Only an editor knows which file an object came from.
inline std::optional<Path> TryGetFullPathToAsset(const Object*) { return std::nullopt; }

}  // namespace Explorer
}  // namespace morvaine::BwFile
