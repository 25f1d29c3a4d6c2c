#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "serialisation/import/csv_reader.h"
#include "serialisation/import/json_fields.h"
#include "utilities/interfaces.h"

namespace morvaine {

class EncodedJsonInspector;
class HttpRequest;
class JTokenInspector;

/// One page of a published spreadsheet.
struct SheetPage final : IGotDisplayName, IKRIN_ListInspect {
  SheetPage() = default;
  SheetPage(std::string name, int index) : pageName(std::move(name)), pageIndex(index) {}

  void Fields(JsonFields& field);
  std::string NameForDisplayKRIN() const override { return pageName; }
  bool InspectInList(IInspectedList& list, int ind, int& edited) override;

  std::string pageName;
  int pageIndex = 0;  ///< The page's id, which the service calls "gid".
};

/// Downloads the pages of one table of a spreadsheet that is published as CSV, one at a time, and
/// turns each into a JSON array of row objects whose values are all strings.
class BwGoogleSheetParcer final : public IKRIN {
 public:
  BwGoogleSheetParcer();
  ~BwGoogleSheetParcer() override;

  /// Whether `url` is an address, and not empty or the placeholder that it starts as.
  bool HasAddress() const;

  /// Requests the first page.
  void StartDownload();
  /// Requests a page, forgetting the previous request and its text.
  void StartDownload(const SheetPage& page);
  bool IsDownloading();
  /// Ends when `IsDownloading` turns false. The importer must outlive it.
  Routine DownloadingRoutine();

  /// Reads the finished request and lets go of it. A network error or a status outside 2xx is
  /// logged, and reads as no rows.
  void Read();
  /// Reads a page that came by other means.
  void ReadText(std::string_view csv);
  /// Whether the last read was of a download that failed.
  bool DownloadFailed() const { return downloadFailed_; }

  /// The rows of the last read, after reading a finished request if need be. Null when nothing has
  /// been read.
  std::shared_ptr<const JToken> GetJToken();
  static std::string ToJson(const CsvReader& reader);

  /// Replaces the list by the rows, read as stored records. Throws JsonError.
  template <class Record>
  void To(std::vector<Record>& list) const {
    JsonFields::Read(jsonText, list, JsonFields::Scalars::TypedOrQuoted);
  }

  /// The same into a dictionary, where a later row replaces an earlier one of the same key.
  template <class Dictionary, class KeyOf>
  void To(Dictionary& dictionary, KeyOf keyOf) const {
    std::vector<typename Dictionary::mapped_type> list;
    To(list);
    dictionary.clear();
    for (const auto& record : list) dictionary[keyOf(record)] = record;
  }

  void Fields(JsonFields& field);
  bool Inspect() override;

  std::string editUrl;  ///< Only the inspector opens it.
  std::string url;      ///< The published address, up to and including "pub?".
  std::vector<SheetPage> pages;
  CsvReader reader;
  std::string jsonText;  ///< Empty until a read, and again once a download starts.

 private:
  void InspectRequest();
  void InspectSource();

  std::unique_ptr<HttpRequest> request;
  std::shared_ptr<const JToken> token;
  std::shared_ptr<EncodedJsonInspector> jsonInspector;
  std::shared_ptr<JTokenInspector> jTokenInspector;
  bool downloadFailed_ = false;
  int _inspectedStuff = -1;
  int _selectedPage = 0;
};

}  // namespace morvaine
