// A frame of the list editor costs what its page costs, however long the list is.

#include <memory>
#include <string>
#include <vector>

#include "comparison.h"
#include "engine/gui/gui.h"
#include "engine/platform/screen.h"
#include "inspector_gui/krin.h"
#include "serialisation/cfg/list_meta_data.h"

namespace morvaine::bench {
namespace {

struct Buoy final : IGotName, INeedAttention {
  std::string NameForKRIN() const override { return name; }
  void SetNameForKRIN(std::string value) override { name = std::move(value); }
  std::optional<std::string> NeedAttention() const override {
    if (name.empty()) return "Unnamed";
    return std::nullopt;
  }

  std::string name = "Buoy";
};

/// Shows the middle of a list of `count` elements.
Measurement FrameOver(int count) {
  return TimeOf([count](benchmark::State& state) {
    Screen::SetSize({540, 960});
    std::vector<std::shared_ptr<Buoy>> buoys;
    buoys.reserve(count);
    for (int i = 0; i < count; ++i) buoys.push_back(std::make_shared<Buoy>());
    ListMetaData meta("Buoys");
    meta.listSectionStartIndex = count / 2 - 5;

    krin::GameView::Window window;
    const krin::GameView::WindowFunction inspect = [&] { return krin::edit_List(meta, buoys); };
    for (auto _ : state) {
      Gui::BeginPass();
      window.Render(&buoys, inspect, "Buoys");
      Gui::EndPass();
    }
  });
}

const Comparison kPage = AtMost("inspector_page", 2, FrameOver(100'000), FrameOver(20));

}  // namespace
}  // namespace morvaine::bench
