#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/item.h"
#include "inspector_gui/game_view.h"
#include "inspector_gui/icons.h"
#include "utilities/interfaces.h"

namespace morvaine::test {

/// Names a widget by what the user reads. The first of these rules that finds anything holds:
///  1. its text or tooltip is `text` (an icon's text is that of `LazyLocalization::GetText`);
///  2. its text is `text` in decoration: "text [0.500]", ">text [Show]", "[Hide] text...",
///     "text:", or the option "2: text";
///  3. its text or tooltip contains `text`.
struct Widget {
  Widget(const char* text, int nth = 0) : text(text), nth(nth) {}
  Widget(std::string text, int nth = 0) : text(std::move(text)), nth(nth) {}
  Widget(icon id, int nth = 0);

  std::string text;
  int nth;  ///< Among several of that name, counting from 0 in drawing order.
};

/// Uses an inspector as a person would, by its labels, with no window and no GL:
///
///     InspectorDriver ui(torpedo);
///     ui.Click("Launch");
///     EXPECT_TRUE(ui.Type("Charge", "12"));
///     ui.Choose("Fuse", "Contact");
///     EXPECT_TRUE(ui.Shows("Harmless")) << ui.Text();
///
/// The inspector runs as in the game's window, pop-ups included. Every call looks at a fresh frame.
/// An action returns what the inspector returned in that pass. Naming a widget that is not there
/// throws, with a listing of what is.
class InspectorDriver {
 public:
  explicit InspectorDriver(IKRIN& target);
  explicit InspectorDriver(std::function<bool()> inspect);

  /// Clicks a button, or the check box or button that follows a label.
  bool Click(const Widget& widget);

  /// Replaces the text of a field, which is named by the label before it or by its content.
  /// `field` counts on from there: 2 is the z of a vector. `Type` ends with Enter.
  bool Type(const Widget& widget, std::string_view text, int field = 0);
  bool TypeWithoutEnter(const Widget& widget, std::string_view text, int field = 0);

  /// Moves the slider that follows a label, as far as it goes.
  bool Slide(const Widget& widget, float value, int slider = 0);

  /// Opens a selection, named by its label or by its current option, and picks another.
  bool Choose(const Widget& widget, const Widget& option);

  /// A frame in which the user does nothing.
  bool Draw();

  /// Whether any widget goes by that name, and how many do. These ignore rule 3.
  bool Shows(const Widget& widget);
  int Count(const Widget& widget);

  /// Whether `text` is a part of `Text()`.
  bool Mentions(std::string_view text);

  /// The widget itself, and the content of a field.
  Gui::Item Find(const Widget& widget);
  std::string FieldText(const Widget& widget, int field = 0);

  std::vector<Gui::Item> Items();

  /// The frame as text, a line for each line: Label [Button] [Icon|tooltip] <field> (x) ~0.5~
  std::string Text();

 private:
  std::vector<Gui::Item> Run(const Gui::Action* action);
  bool Perform(const Gui::Action& action);

  const void* target_;
  std::function<bool()> inspect_;
  krin::GameView::Window window_;
  bool result_ = false;
};

}  // namespace morvaine::test
