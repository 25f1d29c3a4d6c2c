#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace morvaine {

/// The bytes of a file that ships with the program.
class TextAsset final : public Object {
 public:
  TextAsset(std::string name, std::string text) : Object(std::move(name)), text_(std::move(text)) {}

  /// The resource registered under `path`, else the file `path` of the assets folder, as it is
  /// named or with ".txt" or ".bytes" added. Null when there is none.
  static std::shared_ptr<TextAsset> Load(std::string_view path);

  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

/// Shared assets by path. Each kind of asset keeps what its own `Load` read here, under the
/// file's path in the assets folder.
namespace Resources {

void Register(std::string path, std::shared_ptr<Object> asset);

/// Null when nothing alive is registered there.
std::shared_ptr<Object> FindObject(std::string_view path);

template <class T>
std::shared_ptr<T> Find(std::string_view path) {
  return std::dynamic_pointer_cast<T>(FindObject(path));
}

/// Every live asset registered so far, in the order of their paths.
std::vector<std::shared_ptr<Object>> Objects();

/// The live registered assets of class `T`, in the order of their paths.
template <class T>
std::vector<std::shared_ptr<T>> FindAll() {
  std::vector<std::shared_ptr<T>> found;
  for (std::shared_ptr<Object>& object : Objects()) {
    if (auto typed = std::dynamic_pointer_cast<T>(std::move(object)))
      found.push_back(std::move(typed));
  }
  return found;
}

/// The files below a folder of the assets that end in `extension`: relative to that folder,
/// without the extension, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

/// Lets go of every resource that nothing else holds.
void UnloadUnused();

}  // namespace Resources
}  // namespace morvaine
