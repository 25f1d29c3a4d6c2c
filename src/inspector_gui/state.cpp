#include "inspector_gui/state.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/utf8.h"
#include "engine/gui/recorder.h"
#include "engine/platform/screen.h"
#include "inspector_gui/styles.h"

namespace morvaine {

void ef::ResetInspectionTarget(const void* target) {
  inspectedTarget = target;
  krin::ResetInspectedChain();
}

namespace krin {
namespace {

struct DrawingState {
  KrinPaintingMode currentMode = KrinPaintingMode::EditorInspector;
  bool _lineOpen = false;
  bool wasChangedBefore = false;
  uint32_t changeCount = 0;
  std::optional<Color> _originalGuiColor;
  std::vector<Color> _previousBgColors;
};

DrawingState& State() {
  static DrawingState state;
  return state;
}

}  // namespace

bool PaintingGameViewUI() { return State().currentMode == KrinPaintingMode::PlayAreaGui; }

void SetPaintingGameViewUI(bool inGame) {
  State().currentMode = inGame ? KrinPaintingMode::PlayAreaGui : KrinPaintingMode::EditorInspector;
}

int letterSizeInPixels() { return PaintingGameViewUI() ? 10 : 9; }

int ApproximateLength(std::string_view label, int fontSize) {
  if (label.empty()) return 1;
  const double letter = fontSize == -1 ? letterSizeInPixels() : fontSize;
  const double width = letter * Utf8::Utf16Length(label);
  if (PaintingGameViewUI() && width > _tintwrightGuiWidth) return _tintwrightGuiWidth;
  const auto capitals = std::ranges::count_if(label, [](char c) { return c >= 'A' && c <= 'Z'; });
  return ToInt32(width + capitals * letter / 2);
}

int RemainingLength(int otherElements) {
  return (PaintingGameViewUI() ? _tintwrightGuiWidth : Screen::Width()) - otherElements;
}

void checkLine() {
  if (State()._lineOpen) return;
  State()._lineOpen = true;
  Gui::BeginLine();
}

void nl() { State()._lineOpen = false; }

void space() {
  checkLine();
  Gui::Add({.kind = Gui::ItemKind::Space, .width = 10});
}

Result Dirty(bool value) {
  if (value) {
    ef::globChanged = true;
    ++State().changeCount;
  }
  return value;
}

Result ignoreChanges(bool changed) {
  if (changed) ef::globChanged = false;
  return changed;
}

void bc() {
  checkLine();
  State().wasChangedBefore = Gui::Changed();
}

Result ec() { return Dirty(Gui::Changed() && !State().wasChangedBefore); }

ChangeWatch::ChangeWatch() : start_(State().changeCount) {}
ChangeWatch::operator bool() const { return State().changeCount != start_; }

void UnFocus() { Gui::SetFocus("_"); }

Result UnFocusIfTrue(bool anyChanges) {
  if (anyChanges) UnFocus();
  return anyChanges;
}

Result DirtyUnFocus(bool anyChanges) { return Dirty(UnFocusIfTrue(anyChanges)); }

void NameNext(std::string_view name) { Gui::NameNext(name); }
const std::string& FocusedName() { return Gui::FocusedName(); }
void SetFocusedName(std::string_view name) { Gui::SetFocus(name); }

void SetGUIColor(Color color) {
  if (!State()._originalGuiColor) State()._originalGuiColor = Gui::Tint();
  Gui::SetTint(color);
}

void RestoreGUIcolor() {
  if (State()._originalGuiColor) Gui::SetTint(*State()._originalGuiColor);
  State()._originalGuiColor.reset();
}

void SetBgColor(Color color) {
  State()._previousBgColors.push_back(Gui::Background());
  Gui::SetBackground(color);
}

void SetPreviousBgColor() {
  if (!BgColorReplaced()) return;
  Gui::SetBackground(State()._previousBgColors.back());
  State()._previousBgColors.pop_back();
}

void RestoreBGcolor() {
  Gui::SetBackground(OriginalBgColor());
  State()._previousBgColors.clear();
}

bool BgColorReplaced() { return !State()._previousBgColors.empty(); }

Color OriginalBgColor() {
  return BgColorReplaced() ? State()._previousBgColors.front() : Gui::Background();
}

std::map<const IKRIN*, int>& inspectionChain() {
  static std::map<const IKRIN*, int> chain;
  return chain;
}

void ResetDrawingState() {
  nl();
  RestoreGUIcolor();
  RestoreBGcolor();
  ResetInspectedChain();
  KRIN_Styles::InList = false;
  _elementIndex = 0;
}

}  // namespace krin
}  // namespace morvaine
