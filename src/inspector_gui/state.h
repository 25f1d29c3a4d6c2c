#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace morvaine {

class IKRIN;

/// The flags that all widgets share.
namespace ef {

/// The object that the window is drawing. Only compared, never followed.
inline const void* inspectedTarget = nullptr;

/// The result of the latest foldout or enter header.
inline bool isFoldedOutOrEntered = false;

/// Whether any widget was clicked or edited in this window's frame.
inline bool globChanged = false;

/// Starts on another object: sets `inspectedTarget` and forgets the nesting depths.
void ResetInspectionTarget(const void* target);

}  // namespace ef

namespace krin {

inline constexpr int defaultButtonSize = 26;
inline constexpr int DefaultToggleIconSize = 34;

/// Text fields refuse texts of this many UTF-16 units or more.
inline constexpr int maxStringSize = 1000;

inline constexpr std::string_view EnvironmentNl = "\n";

/// Backgrounds of list rows that need attention, and of the row entered last.
inline constexpr Color AttentionColor{1, 0.7f, 0.7f, 1};
inline constexpr Color PreviousInspectedColor{0.3f, 0.7f, 0.3f, 1};

// ---- Drawing mode and sizes

enum class KrinPaintingMode { EditorInspector, PlayAreaGui };

/// True while the in-game window draws.
bool PaintingGameViewUI();
void SetPaintingGameViewUI(bool inGame);

/// The greatest width of a widget in the in-game window.
inline constexpr int _tintwrightGuiWidth = 400;

int letterSizeInPixels();

/// A generous guess at a text's width in pixels. `fontSize` -1 stands for `letterSizeInPixels`.
int ApproximateLength(std::string_view label, int fontSize = -1);

/// The width that is left on a line beside `otherElements` pixels.
int RemainingLength(int otherElements);

// ---- Lines

/// Opens a line unless one is open. Every widget starts with this.
void checkLine();

/// Ends the open line, if there is one.
void nl();

/// A gap of 10 pixels.
void space();

/// What a widget returns: a bool, with the line endings as members that pass it on.
class Result {
 public:
  // Constrained, or a string literal would be a `Result` too.
  Result(std::same_as<bool> auto value) : value_(value) {}
  operator bool() const { return value_; }

  /// Ends the line.
  Result nl() const { return EndLineIf(true); }
  Result nl(bool& changed) const { return changes(changed).nl(); }
  Result nl_ifTrue() const { return EndLineIf(value_); }
  Result nl_ifFalse() const { return EndLineIf(!value_); }

  /// These go by `ef::isFoldedOutOrEntered`, not by the value.
  Result nl_ifFolded() const { return EndLineIf(!ef::isFoldedOutOrEntered); }
  Result nl_ifFoldedOut() const { return EndLineIf(ef::isFoldedOutOrEntered); }
  Result nl_ifNotEntered() const { return nl_ifFolded(); }
  Result nl_ifEntered() const { return nl_ifFoldedOut(); }

  /// Raises `changed` if the value is true: `if (Click("Reset").changes(changed)) Reset();`.
  Result changes(bool& changed) const {
    changed |= value_;
    return *this;
  }

 private:
  Result EndLineIf(bool end) const {
    if (end) krin::nl();
    return *this;
  }

  bool value_;
};

/// The same for a plain bool, such as another inspector's result, or for no value at all.
inline Result nl(Result value) { return value.nl(); }
inline Result nl(Result value, bool& changed) { return value.nl(changed); }
inline Result changes(Result value, bool& changed) { return value.changes(changed); }
inline Result nl_ifFolded(Result value = false) { return value.nl_ifFolded(); }
inline Result nl_ifFoldedOut(Result value = false) { return value.nl_ifFoldedOut(); }
inline Result nl_ifNotEntered(Result value = false) { return value.nl_ifFolded(); }
inline Result nl_ifEntered(Result value = false) { return value.nl_ifFoldedOut(); }

inline bool IsFoldedOut() { return ef::isFoldedOutOrEntered; }

// ---- Reporting a change

/// Raises `ef::globChanged` if `value` is true, and passes it on.
Result Dirty(bool value);

/// Reports a change that was made without a widget.
inline Result change() { return Dirty(true); }

/// Lowers `ef::globChanged` if `changed` is true, and passes it on.
Result ignoreChanges(bool changed);

/// Begin and end a change check: `ec` is true, and `Dirty`, if an item between the two fired.
void bc();
Result ec();

/// Converts to true once anything was clicked or edited after its construction. Opening a foldout
/// is a click too; typing into a delayed field is nothing until Enter.
class ChangeWatch {
 public:
  ChangeWatch();
  operator bool() const;

 private:
  uint32_t start_;
};

// ---- Keyboard focus

/// Takes the keyboard away from whichever field has it.
void UnFocus();
Result UnFocusIfTrue(bool anyChanges);
Result DirtyUnFocus(bool anyChanges);

/// Names the next widget, so that `SetFocusedName` can give it the keyboard.
void NameNext(std::string_view name);
const std::string& FocusedName();
void SetFocusedName(std::string_view name);

// ---- Colours

/// Tints everything drawn until `RestoreGUIcolor`, which undoes any number of these.
void SetGUIColor(Color color);
void RestoreGUIcolor();

/// Background tints form a stack: `SetPreviousBgColor` undoes the latest, and `RestoreBGcolor` all,
/// including those of enclosing widgets.
void SetBgColor(Color color);
void SetPreviousBgColor();
void RestoreBGcolor();
bool BgColorReplaced();

/// The background from before the first `SetBgColor` that is still in force.
Color OriginalBgColor();

/// Tints the background for as long as it lives.
class BgColorScope {
 public:
  explicit BgColorScope(Color color) { SetBgColor(color); }
  BgColorScope(const BgColorScope&) = delete;
  BgColorScope& operator=(const BgColorScope&) = delete;
  ~BgColorScope() { SetPreviousBgColor(); }
};

/// As a background, hides the plates of buttons.
inline constexpr Color kNoBackground{0, 0, 0, 0};

// ---- Identity across frames

/// Counts, in drawing order, the widgets that have no state variable of their own.
inline int _elementIndex = 0;

/// The `_elementIndex` of the one such foldout that is open, or -1.
inline int selectedFold = -1;

/// How many nested inspections of each object are running.
std::map<const IKRIN*, int>& inspectionChain();
inline void ResetInspectedChain() { inspectionChain().clear(); }

/// Ends the line, undoes all tints, and restarts `_elementIndex`. The window does this around each
/// run of an inspector, so that one that throws leaves nothing behind.
void ResetDrawingState();

/// Forgets what the list editor remembers of the collections it has shown, which it knows by
/// address: pages, searches, edit mode and the copy buffer. For a host that has destroyed them.
void ForgetCollections();

// ---- An editor's inspector has a use for these; the in-game window has none.

inline void RepaintEditor() {}
inline int IndentLevel() { return 0; }
inline void Indent(int /*width*/ = 1) {}
inline void UnIndent(int /*width*/ = 1) {}

}  // namespace krin
}  // namespace morvaine
