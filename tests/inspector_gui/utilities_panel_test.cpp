/*
 * Drives the utilities panel by its visible labels and checks both what it shows and what it does
 * to the engine. Each test gets a new driver from the fixture, but routines, cache folders,
 * clipboard and time scale live outside it. Routines advance only when a test calls
 * UpdateManagedRoutines, so clicks and updates alternate.
 */
#include "utilities/utilities_panel.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/platform/bundle_cache.h"
#include "engine/platform/files.h"
#include "engine/platform/system.h"
#include "support/inspector_driver.h"
#include "support/test_environment.h"
#include "utilities/bw_async.h"

namespace morvaine {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class UtilitiesPanelTest : public testing::Test {
 protected:
  test::InspectorDriver ui{BwUtils::InspectInspector};
};

TEST_F(UtilitiesPanelTest, EverySectionOpensAloneAndCloses) {
  const char* const sections[] = {"Routines [0]",   "Screen Shots", "Json Inspector",
                                  "ICfg Inspector", "Gui Styles",   "Data",
                                  "Profiler",       "Time & Audio"};
  const std::string overview = ui.Text();
  for (const std::string section : sections) {
    ui.Click(section);
    // Another section's header serves as the witness that the rest are hidden; Profiler cannot
    // witness for itself, so Data does.
    EXPECT_FALSE(ui.Shows(section == "Profiler" ? "Data" : "Profiler")) << ui.Text();
    const Gui::ItemId header = ui.Find(section).Id();
    const std::vector<Gui::Item> items = ui.Items();
    const auto next = std::ranges::find(items, header, &Gui::Item::Id) + 1;
    ASSERT_NE(next, items.end());
    // The section's content must start on a line below its header.
    EXPECT_NE(next->line, (next - 1)->line) << section << ": " << next->text;
    ui.Click(section);
    EXPECT_EQ(ui.Text(), overview);
  }
}

TEST_F(UtilitiesPanelTest, RunsPausesAndCancelsTheExampleRoutine) {
  ui.Click("Routines [0]");
  ui.Click("Run an Example Managed Routine");
  const auto routine = BwAsync::ManagedRoutines().at(0);

  ui.Click("Pause Routines");
  // While paused, an update leaves the counts at 0y 0f; after the second click a single update
  // brings them to 6y 1f.
  BwAsync::UpdateManagedRoutines();
  EXPECT_TRUE(ui.Mentions("Routine_Test: Starting: Routine_Test  [CORO] [0y 0f]")) << ui.Text();
  ui.Click("Pause Routines");
  Time::SetReal(0);
  BwAsync::UpdateManagedRoutines();
  EXPECT_TRUE(ui.Mentions("[TASK] [6y 1f]")) << ui.Text();

  ui.Click(icon::Enter);
  ui.Click("Stop & Cancel");
  BwAsync::UpdateManagedRoutines();
  // A cancelled routine has exited without being fully done.
  EXPECT_TRUE(routine->Exited() && !routine->DoneFully());
  // The update ran outside the panel, so it is drawn again before its text is checked.
  ui.Draw();
  EXPECT_TRUE(ui.Shows("Run an Example Managed Routine")) << ui.Text();
}

TEST_F(UtilitiesPanelTest, OpensTheDataFolderAndClearsCaches) {
  for (const char* file : {"Cache/a/1", "Cache/b/2", "Cache/c/3"}) {
    Files::Write(Files::PersistentFolder() / file, "");
  }
  ui.Click("Data");
  ui.Click("Player Data Folder");
  EXPECT_THAT(test::OpenedTargets(), ElementsAre(Files::PersistentFolder().string()));
  EXPECT_EQ(System::Clipboard(), Files::PersistentFolder().string());

  ui.Click("Cache");
  // The index counts from zero, so this removes b and leaves a and c, the [2] on the next button.
  ui.Click({icon::Delete, 1});
  ui.Click("BundleCache::Clear() [2]");
  // Clearing waits for the YES: both folders are still there.
  EXPECT_THAT(BundleCache::Paths(), ElementsAre(EndsWith("a"), EndsWith("c")));
  ui.Click("YES");
  EXPECT_THAT(BundleCache::Paths(), ElementsAre());
}

TEST_F(UtilitiesPanelTest, SetsAndResetsTheTimeScale) {
  ui.Click("Time & Audio");
  // The slider ends at 4, so 9 becomes 4.
  EXPECT_TRUE(ui.Slide("Time Scale", 9));
  EXPECT_EQ(Time::Scale(), 4);
  ui.Click("Reset the time scale");
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace morvaine
