#pragma once

#include <functional>
#include <string_view>

#include "serialisation/import/json_fields.h"

/// The game's JSON files in the persistent folder, by name. Nothing here throws: a failure is
/// logged with its file and reason, and a file that could not be read is never destroyed.
namespace morvaine::StoredFile {

/// Hands the file's text to `parse`. False when the file is missing or empty, or when reading or
/// `parse` throws; the file is then renamed to "NAME.bad.txt", or "NAME.bad2.txt" and so on.
bool Read(std::string_view name, const std::function<void(std::string_view)>& parse);
void Write(std::string_view name, std::string_view text);
void Delete(std::string_view name);

/// Overwrites the record from its file, wholly or not at all.
template <class Record>
bool Load(std::string_view name, Record& record) {
  return Read(name, [&](std::string_view text) { JsonFields::Read(text, record); });
}

template <class Record>
void Save(std::string_view name, Record& record) {
  Write(name, JsonFields::Write(record));
}

}  // namespace morvaine::StoredFile
