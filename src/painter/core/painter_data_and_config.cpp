/*
 * Answers lookups for the painter: the record of a material, the texture size names, recorded
 * strokes and the shader for a channel. Material records are pruned while they are searched. A
 * recording is read from disk once, cached as text and decoded anew on each request; failures
 * there end in a logged warning and an empty list.
 */
#include "painter/core/painter_data_and_config.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/graphics/material.h"
#include "engine/graphics/shader.h"
#include "painter/core/material_meta.h"
#include "painter/core/texture_meta.h"
#include "serialisation/cfg/cfg.h"
#include "utilities/bw_file.h"

namespace morvaine {

PainterDataAndConfig::PainterDataAndConfig(std::string name)
    : CfgReferencesHolder(std::move(name)) {}

PainterDataAndConfig::~PainterDataAndConfig() = default;

std::shared_ptr<MaterialMeta> PainterDataAndConfig::GetMaterialDataFor(
    const std::shared_ptr<Material>& material) {
  if (!material) return nullptr;
  for (std::size_t i = 0; i < matMetas.size();) {
    const std::shared_ptr<MaterialMeta>& record = matMetas[i];
    if (!record || !IsAlive(record->material)) {
      // The index stays put after the erase, since the next record has moved into this place.
      matMetas.erase(matMetas.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (record->material == material) {
      // An owning copy, because `record` refers into the vector and the erase below would
      // invalidate it.
      std::shared_ptr<MaterialMeta> found = record;
      // Matches at index 0 to 3 stay where they are, which spares needless shuffling. One at index
      // 5 moves to the front, and the five before it shift back by one.
      if (i > 3) {
        matMetas.erase(matMetas.begin() + static_cast<std::ptrdiff_t>(i));
        matMetas.insert(matMetas.begin(), found);
      }
      return found;
    }
    ++i;
  }
  auto made = std::make_shared<MaterialMeta>(material);
  matMetas.push_back(made);
  return made;
}

const std::vector<std::string>& PainterDataAndConfig::NewTextureSizeOptions() {
  if (_texSizes.size() != static_cast<std::size_t>(TexSizesRange)) {
    _texSizes.clear();
    for (int i = 0; i < TexSizesRange; ++i) _texSizes.push_back(std::to_string(SizeIndexToSize(i)));
  }
  return _texSizes;
}

std::map<std::string, std::string, std::less<>>& PainterDataAndConfig::Recordings() {
  // The transparent comparison in the map's type lets a string_view be looked up without building
  // a string.
  static std::map<std::string, std::string, std::less<>> cache;
  return cache;
}

bool PainterDataAndConfig::IsSafeFileName(std::string_view fileName) {
  // Only the whole names "." and ".." are refused here, so "a..b" passes while "a/b" fails on its
  // separator.
  if (fileName.empty() || fileName == "." || fileName == "..") return false;
  return std::ranges::none_of(
      fileName, [](char c) { return c == '/' || c == '\\' || c == ':' || c == '\0'; });
}

std::vector<std::string> PainterDataAndConfig::StrokeRecordingsFromFile(std::string_view fileName) {
  std::vector<std::string> strokes;
  // The name comes from a texture's save name, typed or read from a file: it must name a file
  // of the recordings' folder, and nothing outside it.
  if (!IsSafeFileName(fileName)) {
    Log::Warning("Can't load the recording \"" + std::string(fileName) +
                 "\": its name would leave the folder " + vectorsFolderName);
    return strokes;
  }
  auto& cache = Recordings();
  auto cached = cache.find(fileName);
  if (cached == cache.end()) {
    std::string text;
    try {
      text = BwFile::Load::FromPersistentPath(vectorsFolderName, fileName).value_or("");
    } catch (const std::exception& failure) {
      Log::Warning("Can't load the recording \"" + std::string(fileName) + "\": " + failure.what());
    }
    // A failed read is cached too, so the disk isn't tried again while the entry exists.
    cached = cache.emplace(std::string(fileName), std::move(text)).first;
  }
  try {
    CfgDecoder(cached->second).DecodeTagsFor([&](std::string_view tag, std::string_view data) {
      if (tag == "strokes") {
        // A repeated tag replaces the earlier list instead of adding to it.
        strokes.clear();
        DecodeExtensions::Decode_List(data, strokes);
      }
    });
  } catch (const std::exception& failure) {
    Log::Warning("Can't load the recording \"" + std::string(fileName) + "\": " + failure.what());
    // Drops strokes decoded before the failure, so callers never get half a recording.
    strokes.clear();
  }
  return strokes;
}

std::shared_ptr<Shader> PainterDataAndConfig::GetShaderToWriteInto(int channel) const {
  switch (channel) {
    case 0:
      return bufferCopyR;
    case 1:
      return bufferCopyG;
    case 2:
      return bufferCopyB;
    case 3:
      return bufferCopyA;
    default:
      // The camera's channel copy relies on null here to recognise an index without a shader.
      return nullptr;
  }
}

}  // namespace morvaine
