/*
 * Keeps texture requests in a list and uses their positions as handles: StartDownload gives an
 * index, which the other calls turn back into a request through At. An index stays meaningful only
 * while the list keeps its order, and Dispose invalidates all of them.
 */
#include "painter/core/texture_download_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "inspector_gui/krin.h"
#include "utilities/bw_engine/editor_services.h"
#include "utilities/bw_engine/objects.h"
#include "utilities/format.h"

namespace morvaine {

WebRequestMeta::WebRequestMeta(std::string url) : _url(std::move(url)) {
  Log::Info(BwUtils::F("Can't Load {0} : BW_USE_NETWORKING is disabled", _url));
}

bool WebRequestMeta::TryGetTexture(std::shared_ptr<Texture>& texture, bool remove) {
  texture = _texture;
  // The caller's pointer is already set, so giving up this reference leaves the caller with the
  // texture and keeps a later Dispose from destroying it.
  if (remove && _texture) {
    _texture.reset();
    _failed = false;
  }
  return true;
}

std::shared_ptr<Texture> WebRequestMeta::Take() {
  _failed = false;
  return std::exchange(_texture, nullptr);
}

// Can be repeated: the manager calls it before clearing the list, and the destructor then finds no
// texture.
void WebRequestMeta::Dispose() {
  if (_texture) BwEngine::DestroyWhatever(_texture.get());
  _texture.reset();
}

bool WebRequestMeta::InspectInList(IInspectedList& /*list*/, int /*ind*/, int& /*edited*/) {
  krin::writeWarning("BW_USE_NETWORKING is disabled (to prevent unwanted android permissions)");
  krin::nl();
  if (krin::Click("Enable BW_USE_NETWORKING").nl()) {
    BwEngine::SetPlatformDirective("BW_USE_NETWORKING", true);
  }
  krin::write(_url);
  return false;
}

bool WebRequestMeta::Inspect() {
  if (_texture) krin::write(krin::Picture(_texture), krin::Size(200));
  return false;
}

int TextureDownloadManager::StartDownload(std::string_view address) {
  // Compares with the current name, so a renamed request is found under its new address. With two
  // requests listed, asking for the second returns 1 and an unknown address is appended as 2.
  const auto found = std::ranges::find_if(_loadedTextures, [&](const auto& request) {
    return request && request->NameForKRIN() == address;
  });
  if (found != _loadedTextures.end()) return static_cast<int>(found - _loadedTextures.begin());
  _loadedTextures.push_back(std::make_unique<WebRequestMeta>(std::string(address)));
  return static_cast<int>(_loadedTextures.size()) - 1;
}

WebRequestMeta* TextureDownloadManager::At(int index) const {
  if (index < 0 || index >= static_cast<int>(_loadedTextures.size())) return nullptr;
  return _loadedTextures[index].get();
}

bool TextureDownloadManager::TryGetTexture(int index, std::shared_ptr<Texture>& texture,
                                           bool remove) {
  // Cleared first, so that an index without a request cannot leave the caller's old texture in
  // place.
  texture = nullptr;
  if (WebRequestMeta* request = At(index)) request->TryGetTexture(texture, remove);
  return true;
}

std::string TextureDownloadManager::GetURL(int index) const {
  const WebRequestMeta* request = At(index);
  return request ? request->URL() : std::string();
}

void TextureDownloadManager::Dispose() {
  // The list editor can add an empty element.
  for (const auto& request : _loadedTextures) {
    if (request) request->Dispose();
  }
  _loadedTextures.clear();
}

bool TextureDownloadManager::Inspect() {
  const bool changed = krin::edit_List("Textures and Requests", _loadedTextures, inspected).nl();
  krin::edit("URL", tmp);
  // The button is drawn only while the address field has text.
  if (!tmp.empty() && krin::Click(icon::Add, "Start download").nl()) StartDownload(tmp);
  krin::nl();
  return changed;
}

}  // namespace morvaine
