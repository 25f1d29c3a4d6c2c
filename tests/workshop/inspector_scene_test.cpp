/*
 * Plays the inspector scene as a person would, finding controls by the text they show and checking
 * what is then in view. Labels carry live values, such as the count in "Crew [150]", so a step
 * depends on the state that the steps before it left. Drawing is off, and frames advance only
 * through the driver. Two tests also reach past the screen, to the list of managed routines and to
 * a file on disk.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <thread>

#include "driver/driver.h"
#include "driver/screen_targets.h"
#include "support/loopback_server.h"
#include "utilities/bw_async.h"
#include "utilities/bw_file.h"
#include "utilities/screen_shoot_taker.h"
#include "utilities/utilities_panel.h"
#include "workshop/scenes/scenes.h"

namespace morvaine {
namespace {

class InspectorScene : public testing::Test {
 protected:
  void Tap(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) driver.Tap(name);
  }

  /// A field selects its text when it gets the keyboard, so typing replaces it.
  void Retype(std::string_view field, std::string_view text) {
    driver.Tap(field);
    driver.Type(text);
  }

  // A failure prints the whole screen, since a missing label alone does not tell which page the
  // play had reached.
  testing::AssertionResult Shows(std::string_view name) const {
    if (driver.Sees(name)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "In view:\n" << DescribeScreen();
  }

  // The framework makes a new fixture for each test, so the scene is built afresh and no edit
  // carries over.
  Driver driver{{.draw = false}, workshop::BuildInspectorScene};
};

TEST_F(InspectorScene, ADelayedEditAppliesOnEnter) {
  driver.Tap("Fields");
  // The field has no name of its own here and is found by its present value, 120.
  Retype("120", "300");
  EXPECT_TRUE(Shows("Diving to 120 metres"));
  driver.Press(Key::Enter);
  EXPECT_TRUE(Shows("Diving to 300 metres"));
}

TEST_F(InspectorScene, ConfirmsADeletionAndOpensHelp) {
  // Answering NO must leave the one ping counted; the same question answered YES clears it.
  Tap({"Labels and buttons", "Ping", "Forget the pings", "NO"});
  EXPECT_TRUE(Shows("Pings: 1"));
  Tap({"Forget the pings", "YES"});
  EXPECT_TRUE(Shows("Pings: 0"));

  driver.Tap("About buttons");
  // Help takes the place of the buttons until OK closes it.
  EXPECT_FALSE(Shows("Ping"));
  driver.Tap("OK");
  EXPECT_TRUE(Shows("Ping"));
}

TEST_F(InspectorScene, PagesSearchesReordersAndMovesALongList) {
  Tap({"Collections", "Crew [150]", "To next elements of the list. "});
  EXPECT_TRUE(Shows("Edda 18"));
  driver.Tap("To Last element");
  EXPECT_TRUE(Shows("Cleo 149"));
  driver.Tap("To First element");

  driver.Tap("Serch Crew");
  driver.Step(2);
  // The text goes to the search without a tap on its field. Matching ignores case and accepts part
  // of a name, so "greta 13" finds "Greta 139".
  driver.Type("greta 13");
  EXPECT_TRUE(Shows("Greta 139"));
  EXPECT_FALSE(Shows("Anouk 0"));
  driver.Tap("Hide Serch Crew");

  Tap({"Organize collection elements", "Move down"});
  // Screen y grows upwards, so the larger y means that Bram now stands above Anouk.
  EXPECT_GT(driver.Locate("Bram 1").y, driver.Locate("Anouk 0").y);

  // What was cut must survive leaving the first list, as it is moved from inside the second: 150
  // and the 3 already there make 153.
  Tap({"Select All", "Cut selected elements", "Exit Crew [150]", "Shore leave [3]",
       "Organize collection elements", "Try Move List<Diver>"});
  EXPECT_TRUE(Shows("Shore leave [153]"));
}

TEST_F(InspectorScene, LoadsAnEditedSnapshot) {
  Tap({"Stored object", "Debug", "Add New element to a list", "Enter"});
  // This edits the stored text, not the submarine, which changes once the decoding is confirmed.
  Retype("120", "45");
  Tap({"Return to collection [1]", "Decode Data into Submarine", "YES"});
  EXPECT_TRUE(Shows("Petrel is at 45 metres"));
}

TEST_F(InspectorScene, RunsPausesAndCancelsTheExampleRoutine) {
  Tap({"Utilities panel", "Routines [0]", "Run an Example Managed Routine", "Pause Routines"});
  ASSERT_EQ(BwAsync::ManagedRoutines().size(), 1u);
  // Keeps hold of the routine, so that the same one can be asked about its end after the cancel.
  const auto routine = BwAsync::ManagedRoutines().front();
  Tap({"Enter", "Stop & Cancel"});
  // A cancel is not carried out while routines are paused; it takes effect once they run again.
  EXPECT_FALSE(routine->Exited());
  driver.Tap("Pause Routines");
  // Having exited without being fully done is what tells a cancelled routine from a finished one.
  EXPECT_TRUE(routine->Exited() && !routine->DoneFully());
}

// The flag is set after the yielded thread work has ended, and must outlive the routine that holds
// its address.
BwAsync::Enumerator HandsOffSlowWork(bool* done) {
  co_yield BwAsync::CallAfter_Thread(
      [] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); });
  *done = true;
}

// A scripted play repeats frame for frame: work that a routine hands to the thread pool ends in a
// frame that does not hang on how long the work took.
TEST_F(InspectorScene, WorkHandedToThePoolEndsByTheNextFrame) {
  bool done = false;
  BwAsync::StartManagedRoutine(HandsOffSlowWork(&done));
  driver.Step(2);
  EXPECT_TRUE(done);
}

TEST_F(InspectorScene, TakesAScreenShot) {
  BwUtils::screenShots().screenShotName = "inspector_scene";
  Tap({"Utilities panel", "Screen Shots", ">... [Show]", "0: Camera on Camera", "cam.Render() "});
  // Removing returns true only if the file existed, so this one call both checks the screenshot
  // and clears it away.
  EXPECT_TRUE(std::filesystem::remove(BwFile::OutsideOfAssetsFolder() /
                                      "ScreenShoots/inspector_scene.png"));
}

TEST_F(InspectorScene, DownloadsAPageAndBrowsesIt) {
  const test::LoopbackServer server([](const std::string&) {
    return test::LoopbackServer::Reply{.body = "name,depth\nEel,40\n"};
  });
  Tap({"Spreadsheet", "Source"});
  Retype("https://sheets.example/d/e/PUBLISHED_ID/pub?", server.Url("/pub?"));
  Tap({"Exit Source", "Download"});
  driver.Until("the download", [&] {
    // The reply comes in real time while frames fly by undrawn, so each poll sleeps a little to
    // let it arrive.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return driver.Sees("Read");
  });
  Tap({"Read", "Json", "Decode All", ">[ 0] [Show]"});
  EXPECT_TRUE(Shows("\"Eel\""));
}

}  // namespace
}  // namespace morvaine
