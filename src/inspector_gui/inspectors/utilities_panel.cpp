/*
 * Draws the utilities panel, whose sections cover routines, screenshots, JSON, configs, styles,
 * data, memory and clocks. One panel object, created on first use, holds the tools and the numbers
 * of the entered sections, so its state lasts between frames. The functions at the end all reach
 * that object through Panel().
 */
#include "utilities/utilities_panel.h"

#include "engine/audio/mixer.h"
#include "engine/core/time.h"
#include "engine/platform/bundle_cache.h"
#include "engine/platform/files.h"
#include "engine/platform/resources.h"
#include "engine/platform/system.h"
#include "inspector_gui/krin.h"
#include "inspector_gui/list_editor.h"
#include "inspector_gui/nested_inspection.h"
#include "serialisation/cfg/cfg_object_explorer.h"
#include "serialisation/import/encoded_json_inspector.h"
#include "utilities/bw_async.h"
#include "utilities/bw_file.h"
#include "utilities/format.h"
#include "utilities/screen_shoot_taker.h"

namespace morvaine::BwUtils {
namespace {

// Draws one row of the cache list. Removing a bundle leaves the path string itself alone, so the
// rest of the row can still use it.
void InspectCachePath(const std::string& path) {
  if (krin::Click(icon::Delete)) BundleCache::Remove(path);
  if (krin::Click(icon::Folder)) BwFile::Explorer::OpenPath(path);
  if (krin::Click(icon::Copy)) krin::SetCopyPasteBuffer(path);
  krin::write(path);
}

void InspectMemory() {
  const System::MemoryUse memory = System::Memory();
  const auto line = [](std::string_view format, std::uint64_t bytes) {
    krin::nl(F(format, ToMegabytes(static_cast<std::int64_t>(bytes))));
  };
  // The counters are unsigned, so a plain subtraction would wrap to a huge number when the second
  // is larger. For 512 and 300 this gives 212, and for 300 and 512 it gives 0.
  const auto excess = [](std::uint64_t a, std::uint64_t b) { return a > b ? a - b : 0; };

  line("Heap Size {0}", memory.reserved);
  line("Heap Used Size {0}", memory.allocated);
  line("Temp Allocated Size {0}", excess(memory.resident, memory.reserved));  // outside the heap
  line("Total Allocated Memmory Long {0}", memory.resident);
  line("Total Unused Reserved Memmory Long {0}", excess(memory.reserved, memory.allocated));
  if (krin::Click("Unload Unused Assets").nl()) Resources::UnloadUnused();
}

void InspectClocks() {
  const auto line = [](std::string_view format, double seconds) {
    krin::nl(F(format, DeRader::SecondsToReadableString(seconds)));
  };

  line("Time: {0}", Time::Now());
  line("DSP time: {0}", Audio::Clock());
  krin::writeHint("Schedule clips by the audio clock: it does not wait for frames.");
  krin::writeHint("A clip lasts its number of samples divided by its frequency.");
  line("Unscaled time: {0}", Time::UnscaledNow());
  krin::nl(F("Frame count: {0}", Time::FrameCount()));

  // The scale is a copy read anew on each drawing, and an edit must be handed back through
  // SetScale. The reset button is tested against the edited copy, so it appears in the same pass
  // in which the slider leaves 1.
  float scale = Time::Scale();
  if (krin::edit("Time Scale", scale, 0, 4)) Time::SetScale(scale);
  if (scale != 1 && krin::Click(icon::Refresh, "Reset the time scale")) Time::SetScale(1);
  krin::nl();

  line("Frame time: {0}", Time::Delta());
  line("Since start-up: {0}", Time::Real());
}

// Each section in Inspect has its own number in inspectedSection, and -1 means that none is
// entered. A new section needs an unused number, or two would be entered together.
class UtilitiesPanel final : public IKRIN {
 public:
  bool Inspect() override {
    const krin::ChangeWatch changed;
    const std::string routines = F("Routines [{0}]", BwAsync::GetActiveRoutinesCount());
    if (krin::enter(routines, inspectedSection, 0).nl()) BwAsync::InspectManagedRoutines();
    // Every header ends its line, so that what a section shows starts below it.
    if (krin::enter("Screen Shots", inspectedSection, 1).nl()) krin::Nested_Inspect(screenShots);
    if (krin::enter("Json Inspector", inspectedSection, 2).nl()) {
      krin::Nested_Inspect(jsonInspector);
    }
    if (krin::enter("ICfg Inspector", inspectedSection, 3).nl()) iCfgExplorer.Inspect(nullptr);
    if (krin::enter("Gui Styles", inspectedSection, 4).nl()) KRIN_Styles::Inspect();
    if (krin::enter("Data", inspectedSection, 5).nl()) InspectData();
    if (krin::enter("Profiler", inspectedSection, 6).nl()) InspectMemory();
    if (krin::enter("Time & Audio", inspectedSection, 7).nl()) InspectClocks();
    return changed;
  }

  // Leaves both the panel and its data section with nothing entered. The nested tools keep their
  // own state, such as the loaded JSON and the screenshot settings.
  void CloseSections() {
    inspectedSection = -1;
    inspectedData = -1;
  }

  ScreenShootTaker screenShots;

 private:
  void InspectData() {
    // The click opens the folder and also puts its path on the clipboard. The button is hidden
    // while the cache is entered.
    if (inspectedData == -1 && krin::Click("Player Data Folder").nl()) {
      BwFile::Explorer::OpenPersistentFolder();
      krin::SetCopyPasteBuffer(Files::PersistentFolder().string());
    }
    if (!krin::enter("Cache", inspectedData, 1).nl()) return;

    // The paths are read again on each drawing, but into the same member, so the list editor keeps
    // recognising the list. The number in the button below is the count from this reading.
    cachePaths = BundleCache::Paths();
    if (krin::ClickConfirm(F("BundleCache::Clear() [{0}]", cachePaths.size()), "clCach").nl()) {
      // Clear reports whether it worked, and the notification for a false result says that bundles
      // are in use.
      krin::GameView::ShowNotification(BundleCache::Clear() ? "Bundles were cleared"
                                                            : "ERROR: Bundles are being used");
    }
    krin::edit_List("Caches", cachePaths, InspectCachePath).nl();
  }

  ICfgObjectExplorer iCfgExplorer;
  EncodedJsonInspector jsonInspector;
  std::vector<std::string> cachePaths;  // the list editor knows a list by its address
  int inspectedSection = -1;
  int inspectedData = -1;
};

// A function-local static is built on the first call, not at program start, so the tools inside
// are not constructed before something asks for the panel.
UtilitiesPanel& Panel() {
  static UtilitiesPanel panel;
  return panel;
}

}  // namespace

// Gives other code the same taker that the panel draws, so settings changed on either side show on
// both.
ScreenShootTaker& screenShots() { return Panel().screenShots; }

bool InspectInspector() { return Panel().Inspect(); }

void CloseInspectInspector() { Panel().CloseSections(); }

}  // namespace morvaine::BwUtils
