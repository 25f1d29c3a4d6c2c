#include "serialisation/import/sheet_parcer.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/platform/http_request.h"
#include "serialisation/import/encoded_json_inspector.h"
#include "serialisation/import/json_token_inspector.h"
#include "utilities/format.h"

namespace morvaine {
namespace {

constexpr std::string_view kEditUrlPlaceholder = "https://sheets.example/d/DOCUMENT_ID/edit#gid=0";
constexpr std::string_view kUrlPlaceholder = "https://sheets.example/d/e/PUBLISHED_ID/pub?";

}  // namespace

void SheetPage::Fields(JsonFields& field) {
  field("pageName", pageName);
  field("pageIndex", pageIndex);
}

BwGoogleSheetParcer::BwGoogleSheetParcer()
    : editUrl(kEditUrlPlaceholder),
      url(kUrlPlaceholder),
      jTokenInspector(std::make_shared<JTokenInspector>()) {}

BwGoogleSheetParcer::~BwGoogleSheetParcer() = default;

bool BwGoogleSheetParcer::HasAddress() const { return !url.empty() && url != kUrlPlaceholder; }

void BwGoogleSheetParcer::StartDownload() {
  if (pages.empty()) return Log::Error("No page assigned");
  StartDownload(pages.front());
}

void BwGoogleSheetParcer::StartDownload(const SheetPage& page) {
  jsonText.clear();
  token.reset();
  request = std::make_unique<HttpRequest>(
      BwUtils::F("{0}gid={1}&single=true&output=csv", url, page.pageIndex));
}

bool BwGoogleSheetParcer::IsDownloading() { return request && !request->IsDone(); }

Routine BwGoogleSheetParcer::DownloadingRoutine() {
  while (IsDownloading()) co_await NextFrame{};
}

void BwGoogleSheetParcer::Read() {
  if (!request || !request->IsDone()) return Log::Error("Couldn't Read");
  const std::unique_ptr<HttpRequest> finished = std::move(request);
  if (finished->Succeeded()) return ReadText(finished->Body());

  Log::Error(fmt::format("Could not download {}: {}", finished->Url(),
                         finished->NetworkError().empty()
                             ? fmt::format("status {}", finished->Status())
                             : finished->NetworkError()));
  ReadText("");
  downloadFailed_ = true;
}

void BwGoogleSheetParcer::ReadText(std::string_view csv) {
  reader = CsvReader(csv);
  jsonText = ToJson(reader);
  token.reset();
  jTokenInspector = std::make_shared<JTokenInspector>();
  jsonInspector = std::make_shared<EncodedJsonInspector>(jsonText);
  downloadFailed_ = false;
}

std::shared_ptr<const JToken> BwGoogleSheetParcer::GetJToken() {
  if (jsonText.empty()) Read();
  if (!token && !jsonText.empty()) token = BwJsonParsing::Parse(jsonText);
  return token;
}

std::string BwGoogleSheetParcer::ToJson(const CsvReader& reader) {
  std::string json = "[";
  for (const Row& row : reader.rows) {
    json += json.back() == '[' ? "{" : ",{";
    for (const auto& [column, text] : row.data) {
      if (json.back() != '{') json += ',';
      json += BwJsonParsing::Quote(column) + ':' + BwJsonParsing::Quote(text);
    }
    json += '}';
  }
  return json + ']';
}

void BwGoogleSheetParcer::Fields(JsonFields& field) {
  field("editUrl", editUrl);
  field("url", url);
  field("pages", pages);
  field("_selectedPage", _selectedPage);
}

}  // namespace morvaine
