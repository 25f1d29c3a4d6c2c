/*
 * Collects a window's items by running its body once, hands them to the one shared presenter, then
 * runs the body again for each action that comes back, so callbacks fire only after the window has
 * been presented in full.
 */
#include "engine/gui/gui.h"

#include <memory>

#include "engine/gui/presenter.h"
#include "engine/gui/recorder.h"

namespace morvaine::Gui {
namespace {

bool inPass = false;

/// Null until the first window is shown.
std::unique_ptr<Presenter>& ThePresenter() {
  static std::unique_ptr<Presenter> presenter;
  return presenter;
}

}  // namespace

void BeginPass() { inPass = true; }

void EndPass(bool draw) {
  inPass = false;
  if (ThePresenter()) ThePresenter()->EndFrame(draw);
}

void Show(Window& window, const std::function<void()>& body) {
  std::vector<Item> items = Record(body);
  if (!inPass) return;
  if (!ThePresenter()) ThePresenter() = std::make_unique<Presenter>();
  for (const Action& action : ThePresenter()->Present(window, std::move(items))) {
    // The items of a replay are dropped, so what it changes is seen when the window is next shown.
    Record(body, &action);
  }
}

std::vector<VisibleItem> VisibleItems() {
  return ThePresenter() ? ThePresenter()->VisibleItems() : std::vector<VisibleItem>();
}

}  // namespace morvaine::Gui
