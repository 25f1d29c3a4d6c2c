#pragma once

#include <functional>
#include <string_view>

#include "serialisation/import/json_fields.h"

/// The game's JSON files in the persistent folder, by name. Nothing here throws: a failure is
/// logged with its file and reason, and a file that could not be read is never destroyed.
namespace morvaine::StoredFile {

/// Hands the file's text to `parse`. False when the file is missing or empty, or when reading or
/// `parse` throws. A file that was read and does not parse, or that is no regular file or too large
/// to read, is renamed to "NAME.bad.txt", or "NAME.bad2.txt" and so on. A failure of the system
/// is tried again; if it lasts, the file stays as it is and `Write` leaves it alone.
bool Read(std::string_view name, const std::function<void(std::string_view)>& parse);
void Write(std::string_view name, std::string_view text);
/// Removes the temporary files of saves that a killed game left half written. For the start.
void RemoveLeftovers();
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
