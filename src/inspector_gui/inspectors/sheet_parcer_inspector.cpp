/*
 * Draws the import of a published sheet: choosing a page, downloading it, reading it and viewing
 * the result as JSON or as a token tree. _inspectedStuff holds the entered section, with -1 for
 * none, and the request controls show only in that state. The request pointer drives them, since
 * null means that a download can be started.
 */
#include <fmt/format.h>

#include "engine/platform/http_request.h"
#include "engine/platform/system.h"
#include "inspector_gui/krin.h"
#include "serialisation/import/encoded_json_inspector.h"
#include "serialisation/import/json_token_inspector.h"
#include "serialisation/import/sheet_parcer.h"

namespace morvaine {

bool SheetPage::InspectInList(IInspectedList&, int, int&) {
  const krin::ChangeWatch changed;
  krin::edit({"Name", 40}, pageName);
  krin::edit({"#gid=", 50}, pageIndex);
  return changed;
}

bool BwGoogleSheetParcer::Inspect() {
  const krin::ChangeWatch changed;
  if (_inspectedStuff == -1) InspectRequest();
  if (krin::enter("Source", _inspectedStuff, 0).nl()) InspectSource();
  if (krin::conditional_enter("Json", jsonInspector != nullptr, _inspectedStuff, 1).nl()) {
    krin::Nested_Inspect(jsonInspector).nl();
  }
  if (krin::enter("JToken", _inspectedStuff, 2).nl()) {
    // Asking with nothing to read would log an error in every frame.
    const bool readable = !jsonText.empty() || (request && request->IsDone());
    // The local keeps the rows alive while the token inspector works on the raw pointer.
    if (const auto rows = readable ? GetJToken() : nullptr) {
      jTokenInspector->Inspect(rows.get());
    } else {
      krin::nl("No Token data found");
    }
  }
  return changed;
}

// The clear button is drawn for a request in any state. The else-if chain matters: once a click
// has reset the pointer, no later branch in that pass may read it.
void BwGoogleSheetParcer::InspectRequest() {
  if (!request) {
    krin::select_Index({"Page:", 40}, _selectedPage, pages);
    // The selected index can point at no page, for instance when the list is empty, and then no
    // download is offered.
    const SheetPage* page = DeRader::TryGetObj(pages, _selectedPage);
    if (page && krin::Click("Download")) StartDownload(*page);
  } else if (krin::Click("Clear Request")) {
    request.reset();
  } else if (request->IsDone()) {
    // A request that ended in an error page, or in no answer at all, says so.
    if (request->Succeeded()) {
      krin::nl("Download finished");
    } else {
      krin::writeWarning(
          fmt::format("Download failed: {}", request->NetworkError().empty()
                                                 ? fmt::format("status {}", request->Status())
                                                 : request->NetworkError()));
    }
    if (krin::Click("Read")) Read();
  } else {
    // Progress is a fraction, so 0.5 is shown as 50.
    krin::nl("Thread state: " + std::to_string(static_cast<int>(request->Progress() * 100)));
    if (krin::Click("Cancel Trhread")) request.reset();
  }
  krin::nl();
}

void BwGoogleSheetParcer::InspectSource() {
  krin::edit("Sheet URL (to Edit))", editUrl);
  if (krin::Click("Open").nl()) System::Open(editUrl);

  krin::edit("Published CSV Urls (to download)", url);
  krin::FullWindowService::DocumentationClickOpen(
      "GoogleSheet->File->Publish To Web-> Publish... Copy link for .csv document");
  constexpr std::string_view kEnding = "pub?";
  // The button appears when something follows the first "pub?" and that text starts beyond
  // position 10. With "pub?" at 60, the address is cut to 64 characters, which keeps the question
  // mark and drops the parameters after it.
  const auto at = url.find(kEnding);
  if (at != url.npos && at > 10 && at + kEnding.size() < url.size() &&
      krin::Click("Clear Url Ending")) {
    url.resize(at + kEnding.size());
  }
  krin::nl();
  krin::edit_List("Pages", pages).nl();
}

}  // namespace morvaine
