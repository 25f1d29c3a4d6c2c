#include "inspector_gui/examples.h"

#include "inspector_gui/krin.h"
#include "utilities/format.h"

namespace morvaine {

bool GlyphdeckExample_Nested::Inspect() {
  const krin::ChangeWatch changed;
  krin::write("Sun");
  krin::edit(sunColor).nl();
  krin::write("Moon");
  krin::edit(moonColor).nl();

  krin::edit_ifNull(GetObject(), light).nl();
  if (light) {
    if (krin::Click("Set Day")) light->color = sunColor;
    if (krin::Click("Set Night").nl()) light->color = moonColor;
  }

  krin::write("Fog");
  krin::edit(SceneLighting::fogColor).nl();
  return changed;
}

bool GlyphdeckEXAMPLE_DOC::Inspect() {
  const krin::ChangeWatch changed;
  if (section_ == -1) krin::edit("Inspector size", windowScale_, 1, 3).nl();

  if (krin::enter("Lines", section_, 0).nl()) {
    krin::write("Widgets share a line");
    krin::nl("until nl() ends it.");
    krin::line();
    krin::writeHint("A hint explains, and a warning asks for attention.");
  }
  if (krin::enter("Buttons", section_, 1).nl()) {
    if (krin::Click("Count", "Click() is true in the pass of the click")) ++clicks_;
    if (krin::Click(icon::Refresh, "Start again")) clicks_ = 0;
    krin::nl(BwUtils::F("Clicks: {0}", clicks_));
  }
  if (krin::enter("Toggles", section_, 2).nl()) {
    krin::toggle("A check box", switched_).nl();
    krin::toggleIcon("The same value as an icon", switched_).nl();
    krin::toggleIcon("Show this window", showInspectorInTheGameView).nl();
  }
  if (krin::enter("Nested inspection", section_, 3).nl()) {
    krin::edit_ifNull(GetObject(), nested).nl();
    krin::Nested_Inspect(nested).nl();
  }
  return changed;
}

void GlyphdeckEXAMPLE_DOC::OnGui() {
  if (!showInspectorInTheGameView) return;
  // The window is not replaced while it draws.
  if (shownScale_ != windowScale_) window_ = krin::GameView::Window(shownScale_ = windowScale_);
  window_.Render(*this);
}

}  // namespace morvaine
