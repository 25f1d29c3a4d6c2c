/*
 * Downloads a sheet page from a local server, reads it into JSON rows and browses them in the
 * inspector. The fixture points the importer at the one page that the server knows; tests start a
 * download, drive it to its end with Wait and then read. Log messages are taken and compared, so
 * an unexpected one fails the test.
 */
#include "serialisation/import/sheet_parcer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "support/inspector_driver.h"
#include "support/loopback_server.h"
#include "support/test_environment.h"

namespace morvaine::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SheetParcer : public testing::Test {
 protected:
  SheetParcer() {
    importer.url = server.Url("/sheet/pub?");
    importer.pages = {{"Mobs", 7}};
  }

  // Steps the download routine by hand, pausing a millisecond between steps so that the request
  // can make progress.
  void Wait() {
    Routine waiting = importer.DownloadingRoutine();
    while (waiting.Resume()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  // The error reply carries the same readable body, so rows can be refused only because of the
  // status. Declared before the importer, the server is also destroyed after it.
  LoopbackServer server{[](const std::string& target) {
    return LoopbackServer::Reply{
        .body = "name\nEel",
        .status = target == "/sheet/pub?gid=7&single=true&output=csv" ? 200 : 500};
  }};
  BwGoogleSheetParcer importer;
};

TEST_F(SheetParcer, ReadsAPageOnce) {
  EXPECT_EQ(importer.GetJToken(), nullptr);
  importer.StartDownload();
  Wait();
  const auto rows = importer.GetJToken();
  // The page was already taken by GetJToken, so this logs an error and leaves the text and the
  // token as they were.
  importer.Read();
  EXPECT_EQ(importer.jsonText, R"([{"name":"Eel"}])");
  EXPECT_EQ(importer.GetJToken(), rows);
  EXPECT_FALSE(importer.DownloadFailed());
  EXPECT_THAT(TakeErrors(), ElementsAre("Couldn't Read", "Couldn't Read"));
}

TEST_F(SheetParcer, AnErrorPageOrALocalFileGivesNoRows) {
  // A file URL must fail like an error page: empty rows and one message that names the URL.
  for (const std::string& url : {server.Url("/wrong?"), std::string("file:///etc/passwd?")}) {
    importer.url = url;
    importer.StartDownload();
    Wait();
    importer.Read();
    EXPECT_EQ(importer.jsonText, "[]");
    EXPECT_TRUE(importer.DownloadFailed());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(url)));
  }
}

TEST_F(SheetParcer, ThePageIsDownloadedAndBrowsedInTheInspector) {
  InspectorDriver ui(importer);
  // The button has to remove this ending again. The server answers 200 to one exact target, so the
  // download below would fail if any of it stayed.
  importer.url += "output=csv";
  ui.Click("Source");
  ui.Click("Clear Url Ending");
  EXPECT_FALSE(ui.Shows("Clear Url Ending"));
  ui.Click("Source");

  ui.Click("Download");
  Wait();
  EXPECT_TRUE(ui.Shows("Download finished")) << ui.Text();
  ui.Click("Read");
  ui.Click("JToken");
  ui.Click("[0]");
  ui.Click("[0] : name");
  EXPECT_TRUE(ui.Shows("Eel")) << ui.Text();
  ui.Click("[0]");
  EXPECT_FALSE(ui.Shows("Eel"));
  ui.Click("[0]");
  EXPECT_TRUE(ui.Shows("Eel")) << "inner foldouts stay open";
}

// A request that ended in an error page is no finished download.
TEST_F(SheetParcer, TheInspectorTellsOfAFailedDownload) {
  InspectorDriver ui(importer);
  importer.url = server.Url("/wrong?");
  ui.Click("Download");
  Wait();
  EXPECT_TRUE(ui.Shows("Download failed: status 500")) << ui.Text();
  EXPECT_FALSE(ui.Shows("Download finished")) << ui.Text();
  ui.Click("Read");
  EXPECT_TRUE(importer.DownloadFailed());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("/wrong?")));
}

}  // namespace
}  // namespace morvaine::test
