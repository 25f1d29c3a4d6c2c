#pragma once

// Texture requests by address. The program is built without networking, so a request fetches
// nothing: it logs that networking is off, and every query answers at once with no texture.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/texture.h"
#include "utilities/interfaces.h"

namespace morvaine {

class WebRequestMeta final : public IGotName, public IKRIN_ListInspect, public IKRIN {
 public:
  /// Starts the request, which here only logs.
  explicit WebRequestMeta(std::string url);
  ~WebRequestMeta() override { Dispose(); }
  WebRequestMeta(const WebRequestMeta&) = delete;
  WebRequestMeta& operator=(const WebRequestMeta&) = delete;

  const std::string& URL() const { return _url; }
  std::string NameForKRIN() const override { return _url; }
  void SetNameForKRIN(std::string name) override { _url = std::move(name); }

  /// Always finished. With `remove` a fetched texture is handed over and forgotten.
  bool TryGetTexture(std::shared_ptr<Texture>& texture, bool remove);
  std::shared_ptr<Texture> Take();
  void DisposeRequest() {}
  /// Destroys a fetched texture.
  void Dispose();

  bool InspectInList(IInspectedList& list, int ind, int& edited) override;
  bool Inspect() override;

 private:
  std::string _url;
  std::shared_ptr<Texture> _texture;
  bool _failed = false;
};

class TextureDownloadManager final : public IKRIN {
 public:
  /// The index of the request for the address; a new request only for a new address.
  int StartDownload(std::string_view address);
  /// True in every case: a request is always finished, and a missing one counts as finished.
  bool TryGetTexture(int index, std::shared_ptr<Texture>& texture, bool remove = false);
  /// Empty for an index without request.
  std::string GetURL(int index) const;
  void Dispose();
  bool Inspect() override;

  int inspected = -1;
  std::string tmp;

 private:
  WebRequestMeta* At(int index) const;

  std::vector<std::unique_ptr<WebRequestMeta>> _loadedTextures;
};

}  // namespace morvaine
