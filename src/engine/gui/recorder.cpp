/*
 * Keeps one current pass, to which the body's calls add items, and stamps them with the line,
 * colours and name set so far. `Record` installs a fresh pass around the body and puts the outer
 * one back afterwards. In a replay, `Add` finds the target by kind and ordinal, so the body must
 * record the same items up to it as in the quiet run.
 */
#include "engine/gui/recorder.h"

#include <array>
#include <utility>

namespace morvaine::Gui {
namespace {

struct Pass {
  std::vector<Item>* items = nullptr;  ///< Null outside `Record`.
  const Action* action = nullptr;
  std::array<int, kItemKindCount> counts{};
  int line = 0;
  bool inFooter = false;
  bool changed = false;
  std::string nextName{};
  Color tint{1, 1, 1, 1};
  Color background{1, 1, 1, 1};
};

Pass& CurrentPass() {
  static Pass pass;
  return pass;
}

class PassScope {
 public:
  explicit PassScope(Pass pass) : outer_(std::exchange(CurrentPass(), std::move(pass))) {}
  PassScope(const PassScope&) = delete;
  PassScope& operator=(const PassScope&) = delete;
  // Also runs when the body throws, so no pass is left pointing at a destroyed item list.
  ~PassScope() { CurrentPass() = std::move(outer_); }

 private:
  Pass outer_;
};

}  // namespace

std::vector<Item> Record(const std::function<void()>& body, const Action* action) {
  // Items are large, and one pass is nearly always as long as the last.
  static size_t lastCount = 0;
  std::vector<Item> items;
  items.reserve(lastCount);
  {
    const PassScope scope({.items = &items, .action = action});
    body();
  }
  lastCount = items.size();
  return items;
}

const Action* Add(Item&& item) {
  Pass& pass = CurrentPass();
  if (!pass.items) return nullptr;

  Item& added = pass.items->emplace_back(std::move(item));
  // Counted for each kind apart: a label and two buttons get 0, 0 and 1.
  added.ordinal = pass.counts[static_cast<size_t>(added.kind)]++;
  added.line = pass.line;
  added.inFooter = pass.inFooter;
  added.tint = pass.tint;
  added.background = pass.background;
  // A name goes to one item only, of whatever kind comes next.
  if (!pass.nextName.empty()) added.name = std::exchange(pass.nextName, {});

  if (!pass.action || pass.action->target != added.Id()) return nullptr;
  pass.changed = true;
  return pass.action;
}

void BeginLine() { ++CurrentPass().line; }
void BeginFooter() { CurrentPass().inFooter = true; }
bool Changed() { return CurrentPass().changed; }

Color Tint() { return CurrentPass().tint; }
void SetTint(Color color) { CurrentPass().tint = color; }
Color Background() { return CurrentPass().background; }
void SetBackground(Color color) { CurrentPass().background = color; }

void NameNext(std::string_view name) { CurrentPass().nextName = name; }
// Not part of the pass, so it also works outside `Record` and outlives it.
void SetFocus(std::string_view name) { KeyboardFocus() = {std::string(name), true}; }
const std::string& FocusedName() { return KeyboardFocus().name; }

Focus& KeyboardFocus() {
  static Focus focus;
  return focus;
}

}  // namespace morvaine::Gui
