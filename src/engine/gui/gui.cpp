#include "engine/gui/gui.h"

#include "engine/gui/recorder.h"

namespace morvaine::Gui {

void BeginPass() {}
void EndPass() {}
void Show(Window&, const std::function<void()>& body) { Record(body); }
std::vector<VisibleItem> VisibleItems() { return {}; }

}  // namespace morvaine::Gui
