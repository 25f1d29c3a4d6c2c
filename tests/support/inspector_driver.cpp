#include "support/inspector_driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/gui/recorder.h"
#include "inspector_gui/collections/list_owner.h"
#include "inspector_gui/lazy_localization.h"
#include "inspector_gui/state.h"

namespace morvaine::test {
namespace {

using Gui::Action;
using Gui::Item;
using Gui::ItemKind;
using Frame = std::vector<Item>;
using KindTest = bool (*)(const Item&);

bool IsAnything(const Item&) { return true; }
bool IsSlider(const Item& item) { return item.kind == ItemKind::Slider; }
bool IsClickable(const Item& item) {
  return item.kind == ItemKind::Button || item.kind == ItemKind::Checkbox;
}
bool IsField(const Item& item) {
  return item.kind == ItemKind::TextField || item.kind == ItemKind::TextArea;
}

enum class Rule { Exact, Decorated, Part };

bool Matches(const Item& item, const std::string& name, Rule rule) {
  const std::string& text = item.text;
  switch (rule) {
    case Rule::Exact:
      return text == name || (item.tooltip == name && !name.empty());
    case Rule::Decorated: {
      const size_t digits = text.find_first_not_of("0123456789");
      return text.starts_with(name + " [") || text == ">" + name + " [Show]" ||
             text == "[Hide] " + name + "..." || text == name + ":" ||
             (digits != 0 && digits != std::string::npos && text.substr(digits) == ": " + name);
    }
    case Rule::Part:
      return text.find(name) != std::string::npos || item.tooltip.find(name) != std::string::npos;
  }
  return false;
}

std::string Describe(const Item& item) {
  const bool ownTip = !item.tooltip.empty() && item.tooltip != item.text;
  std::string name = ownTip ? item.text + "|" + item.tooltip : item.text;
  switch (item.kind) {
    case ItemKind::Label:
      return name;
    case ItemKind::Button:
      return "[" + name + "]";
    case ItemKind::Checkbox:
      return (item.value != 0 ? "(x)" : "( )") + name;
    case ItemKind::TextField:
    case ItemKind::TextArea:
      return "<" + item.text + ">";
    case ItemKind::Slider:
      return fmt::format("~{}~", item.value);
    case ItemKind::Separator:
      return "----";
    case ItemKind::Space:
      break;
  }
  return "";
}

std::string Describe(const Frame& frame) {
  std::string text;
  const Item* previous = nullptr;
  for (const Item& item : frame) {
    if (item.kind == ItemKind::Space) continue;
    if (previous) text += previous->line == item.line ? ' ' : '\n';
    text += Describe(item);
    previous = &item;
  }
  return text;
}

/// The positions of the wanted items that go by the name, or that follow a label that does.
std::vector<size_t> Named(const Frame& frame, const std::string& name, Rule rule, KindTest wanted) {
  std::vector<size_t> own, labelled;
  for (size_t i = 0; i < frame.size(); ++i) {
    if (!Matches(frame[i], name, rule)) continue;
    if (wanted(frame[i])) {
      // An icon and the clickable label beside it are one widget.
      const bool secondHalf = !own.empty() && own.back() == i - 1 && frame[i].text == name &&
                              frame[i - 1].text != name && frame[i - 1].line == frame[i].line;
      if (!secondHalf) own.push_back(i);
      continue;
    }
    // A button belongs to a label only on its line; fields and sliders may stand under theirs.
    const int lastLine = frame[i].line + (wanted == IsClickable ? 0 : 1);
    const auto next = std::find_if(frame.begin() + i, frame.end(), wanted);
    if (next != frame.end() && next->line <= lastLine) labelled.push_back(next - frame.begin());
  }
  // A button's own text comes before a label, but a field's label before its content.
  if (wanted == IsField) return labelled.empty() ? own : labelled;
  return own.empty() ? labelled : own;
}

const Item& Locate(const Frame& frame, const Widget& widget, KindTest wanted, int skip = 0) {
  for (const Rule rule : {Rule::Exact, Rule::Decorated, Rule::Part}) {
    const std::vector<size_t> found = Named(frame, widget.text, rule, wanted);
    if (found.empty()) continue;
    if (widget.nth < 0 || widget.nth >= std::ssize(found)) break;
    for (size_t i = found[widget.nth]; i < frame.size(); ++i) {
      if (wanted(frame[i]) && skip-- == 0) return frame[i];
    }
    break;
  }
  throw std::runtime_error(fmt::format("No fitting widget \"{}\" (number {}) in:\n{}", widget.text,
                                       widget.nth, Describe(frame)));
}

}  // namespace

Widget::Widget(icon id, int nth) : text(LazyLocalization::GetText(id)), nth(nth) {}

InspectorDriver::InspectorDriver(IKRIN& target)
    : target_(&target), inspect_([&target] {
        const krin::ListOwner::Scope owner(target);
        return target.Inspect();
      }) {}

InspectorDriver::InspectorDriver(std::function<bool()> inspect)
    : target_(this), inspect_(std::move(inspect)) {}

bool InspectorDriver::Click(const Widget& widget) {
  return Perform({.target = Locate(Items(), widget, IsClickable).Id()});
}

bool InspectorDriver::Type(const Widget& widget, std::string_view text, int field) {
  const Gui::ItemId id = Locate(Items(), widget, IsField, field).Id();
  bool result = Perform({id, Action::Type::Edit, std::string(text)});
  if (id.kind == ItemKind::TextField) {
    const bool typingChanged = ef::globChanged;
    result |= Perform({id, Action::Type::Submit, std::string(text)});
    ef::globChanged |= typingChanged;
  }
  return result;
}

bool InspectorDriver::TypeWithoutEnter(const Widget& widget, std::string_view text, int field) {
  return Perform(
      {Locate(Items(), widget, IsField, field).Id(), Action::Type::Edit, std::string(text)});
}

bool InspectorDriver::Slide(const Widget& widget, float value, int slider) {
  const Item item = Locate(Items(), widget, IsSlider, slider);
  const auto [low, high] = std::minmax(item.min, item.max);
  return Perform(
      {.target = item.Id(), .type = Action::Type::Slide, .value = std::clamp(value, low, high)});
}

bool InspectorDriver::Choose(const Widget& widget, const Widget& option) {
  const Item selection = Locate(Items(), widget, IsClickable);
  Perform({.target = selection.Id()});
  Frame options = Items();
  std::erase_if(options, [&](const Item& item) {
    return item.kind != ItemKind::Button || item.ordinal <= selection.ordinal;
  });
  // Options are numbered, so another widget that has the plain name must not win.
  const bool numbered = !Named(options, option.text, Rule::Decorated, IsClickable).empty();
  if (numbered) {
    std::erase_if(options,
                  [&](const Item& item) { return !Matches(item, option.text, Rule::Decorated); });
  }
  return Perform({.target = Locate(options, option, IsClickable).Id()});
}

bool InspectorDriver::Draw() {
  Run(nullptr);
  return result_;
}

bool InspectorDriver::Shows(const Widget& widget) { return Count(widget) > widget.nth; }

int InspectorDriver::Count(const Widget& widget) {
  const Frame frame = Items();
  return static_cast<int>(Named(frame, widget.text, Rule::Exact, IsAnything).size() +
                          Named(frame, widget.text, Rule::Decorated, IsAnything).size());
}

bool InspectorDriver::Mentions(std::string_view text) {
  return Text().find(text) != std::string::npos;
}

Gui::Item InspectorDriver::Find(const Widget& widget) {
  return Locate(Items(), widget, IsAnything);
}

std::string InspectorDriver::FieldText(const Widget& widget, int field) {
  return Locate(Items(), widget, IsField, field).text;
}

std::vector<Gui::Item> InspectorDriver::Items() { return Run(nullptr); }

std::string InspectorDriver::Text() { return Describe(Items()); }

std::vector<Gui::Item> InspectorDriver::Run(const Gui::Action* action) {
  result_ = false;
  ef::ResetInspectionTarget(target_);
  Frame frame = Gui::Record(
      [this] { window_.DrawFunctionWrapper([this] { return result_ = inspect_(); }); }, action);
  std::erase_if(frame, [](const Item& item) { return item.inFooter; });
  return frame;
}

bool InspectorDriver::Perform(const Gui::Action& action) {
  Run(&action);
  return result_;
}

}  // namespace morvaine::test
