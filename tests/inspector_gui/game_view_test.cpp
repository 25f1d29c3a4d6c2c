// The window as a user meets it: through the presenter, by pointer and keys.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/time.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/window.h"
#include "engine/gui/gui.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/system.h"
#include "inspector_gui/krin.h"

namespace morvaine {
namespace {

using Gui::ItemKind;

// Runs the window through whole frames. The helpers queue input and then call Settle, and the
// tests read the results from the items of the last pass, from the edited variables and from
// changedFrames.
class KrinGameView : public testing::Test {
 protected:
  // Input has to begin before the GUI pass that consumes it. The change flag is read once the pass
  // has ended, so changedFrames counts frames with a change, not single changes.
  void Frame(bool draw = true) {
    Time::BeginFrame(0.1f);
    Input::BeginFrame();
    Gui::BeginPass();
    if (inspect) window.Render(this, inspect, "Test");
    Gui::EndPass(draw);
    changedFrames += ef::globChanged;
  }

  // Queued events may need several frames to be delivered. The four frames after that let delayed
  // effects, such as a lasting pointer state, die down before a test looks.
  void Settle() {
    while (Input::HasQueuedEvents()) Frame();
    for (int i = 0; i < 4; ++i) Frame();
  }

  // The wrapper reports no change of its own, so changedFrames shows what the controls flag by
  // themselves.
  void Show(std::function<void()> body) {
    inspect = [body] {
      body();
      return false;
    };
    Settle();
  }

  static bool Sees(std::string_view label) {
    return std::ranges::count(Gui::VisibleItems(), label, &Gui::VisibleItem::label) > 0;
  }

  // Counts from zero within one kind. The decrement runs only for an item of that kind: with nth 1
  // the first match compares 1 and leaves 0, and the second is returned.
  static Rect RectOf(ItemKind kind, int nth = 0) {
    for (const Gui::VisibleItem& item : Gui::VisibleItems()) {
      if (item.kind == kind && nth-- == 0) return item.rect;
    }
    throw std::runtime_error("No such item is in view");
  }

  // Item rectangles measure y downwards from the top while the posted pointer measures it upwards,
  // so y is mirrored here and tests can use item coordinates as they are.
  static void Point(Vec2 yDown) { Input::PostPointer({yDown.x, Screen::Height() - yDown.y}); }

  // All four events are queued before a frame runs, so their order alone ties the press to the
  // first point and the release to the second.
  void Drag(Vec2 from, Vec2 to) {
    Point(from);
    Input::PostButton(MouseButton::Left, true);
    Point(to);
    Input::PostButton(MouseButton::Left, false);
    Settle();
  }

  // A drag of no length. The rectangle comes from the last pass, so the item must already be in
  // view or RectOf throws.
  void Click(ItemKind kind, int nth = 0) {
    Drag(RectOf(kind, nth).Center(), RectOf(kind, nth).Center());
  }

  void Type(std::string_view text) {
    Input::PostText(text);
    Settle();
  }

  // Only this key is released again; a modifier that a test posted as down beforehand stays held.
  void Press(Key key) {
    Input::PostKey(key, true);
    Input::PostKey(key, false);
    Settle();
  }

  krin::GameView::Window window;
  krin::GameView::WindowFunction inspect;
  int changedFrames = 0;
};

TEST_F(KrinGameView, ControlsAnswerThePointerOnce) {
  int clicks = 0;
  bool on = false;
  float depth = 0;
  Show([&] {
    clicks += krin::Click({"Fire", "Launches"}).nl();
    krin::toggle("Armed", on).nl();
    krin::edit(depth, -10, 10);
  });
  Click(ItemKind::Button);
  EXPECT_EQ(clicks, 1);
  // Settle ran several frames, yet just one of them may report the click.
  EXPECT_EQ(changedFrames, 1);
  EXPECT_TRUE(Sees("ToolTip:Launches"));
  Drag(RectOf(ItemKind::Button).Center(), {500, 900});
  EXPECT_EQ(clicks, 1) << "released elsewhere";

  Click(ItemKind::Checkbox);
  EXPECT_TRUE(on);
  // The pointer goes far beyond the slider's left end, so the value stops at the lower limit of
  // -10.
  Drag(RectOf(ItemKind::Slider).Center(), {0, 0});
  EXPECT_EQ(depth, -10);
}

TEST_F(KrinGameView, ANumberKeepsItsHalfTypedText) {
  float speed = 7;
  Show([&] { krin::edit("Speed", speed); });
  Click(ItemKind::TextField);
  EXPECT_TRUE(Input::KeyboardCapturedByGui());
  // The text passes through "-", "-1", "-1." and "-1.0". Were the field rewritten from the parsed
  // number after each key, "-1.0" would turn into "-1" and the final 5 would give -15.
  for (const char* key : {"-", "1", ".", "0", "5"}) Type(key);
  EXPECT_EQ(speed, -1.05f);

  System::SetClipboard("9");
  // Control is not released, so the next two keys act as select all and paste, and "9" replaces
  // the whole text.
  Input::PostKey(Key::LeftControl, true);
  Press(Key::A);
  Press(Key::V);
  EXPECT_EQ(speed, 9);

  // Without a function Frame skips Render, so one pass without the window must be enough to give
  // up keyboard and pointer.
  inspect = nullptr;
  Frame();
  EXPECT_FALSE(Input::KeyboardCapturedByGui());
  EXPECT_FALSE(Input::PointerCapturedByGui());
  EXPECT_TRUE(Gui::VisibleItems().empty());
}

TEST_F(KrinGameView, ADelayedEditIsAppliedByEnterAndDroppedOtherwise) {
  int first = 3, second = 3, intruder = 3;
  bool showIntruder = false;
  Show([&] {
    if (showIntruder) krin::editDelayed(intruder).nl();
    krin::editDelayed(first).nl();
    krin::editDelayed(second).nl();
  });
  // No field has the focus yet, so Enter has nothing to apply.
  Press(Key::Enter);
  Click(ItemKind::TextField, 0);
  Type("5");
  // Moving to the other field drops the pending "5"; the Enter that follows must not apply it to
  // either value.
  Click(ItemKind::TextField, 1);
  Press(Key::Enter);
  Click(ItemKind::TextField, 0);
  Press(Key::Enter);
  EXPECT_EQ(changedFrames, 0);

  Click(ItemKind::TextField, 1);
  Type("4");
  Type("2");
  EXPECT_EQ(second, 3);
  Press(Key::Enter);
  EXPECT_EQ(changedFrames, 1);

  Click(ItemKind::TextField, 0);
  Type("6");
  // The new field takes the place in the drawing order that the edited one had. The pending "6"
  // must reach neither of them, which a field known by its position alone would get wrong.
  showIntruder = true;
  Press(Key::Enter);
  EXPECT_EQ(std::tie(intruder, first, second), std::tuple(3, 3, 42));
}

TEST_F(KrinGameView, FocusMovesByName) {
  std::string search, notes;
  Show([&] {
    // The name goes to the next control drawn, so this call has to stand directly before its
    // field.
    krin::NameNext("search");
    krin::edit(search);
    krin::editBig(notes);
  });
  krin::SetFocusedName("search");
  Settle();
  Type("eel");
  EXPECT_EQ(krin::FocusedName(), "search");
  // No frame runs between this and the typed "x", so the lost focus must already count when the
  // text arrives.
  krin::UnFocus();
  Type("x");
  EXPECT_EQ(search, "eel");

  Click(ItemKind::TextArea);
  Type("a");
  // In a text area Enter adds a line instead of finishing the edit.
  Press(Key::Enter);
  Type("b");
  EXPECT_EQ(notes, "a\nb");
}

TEST_F(KrinGameView, TheWindowKnowsThePointerAndFollowsItsTitle) {
  Show([] { krin::write("Hello"); });
  Point({100, 860});  // Inside only if y were mirrored.
  Settle();
  EXPECT_FALSE(krin::GameView::MouseOverUI());
  EXPECT_FALSE(Input::PointerCapturedByGui());

  // The drag shifts the window by -90 and 200. It ends at y 250, while x is held at the screen's
  // edge instead of going negative.
  Drag({100, 60}, {10, 260});
  EXPECT_EQ(window.WindowRect().Min(), Vec2(0, 250));
  EXPECT_TRUE(Input::PointerCapturedByGui());
  Point({500, 10});
  Frame();
  EXPECT_TRUE(krin::GameView::MouseOverUI()) << "it lasts one more frame";
  Frame();
  EXPECT_FALSE(krin::GameView::MouseOverUI());
}

// A collapsed window (the painter's, while its tool is off) gets its size back when it is expanded:
// it must not stay so narrow that the rows of a whole inspector wrap.
TEST_F(KrinGameView, ACollapsedWindowGetsItsSizeBackWhenExpanded) {
  Show([] { krin::write("Hello"); });
  Settle();
  const Rect shown = window.WindowRect();
  window.Collapse();
  Frame();
  // The second call must not store the collapsed size as the one to return to.
  window.Collapse();  // as every frame while collapsed
  EXPECT_EQ(window.WindowRect(), Rect(20, 50, 250, 350));
  window.Expand();
  Frame();
  EXPECT_EQ(window.WindowRect().Size(), shown.Size());
  EXPECT_EQ(window.WindowRect().Min(), Vec2(20, 50)) << "it stays where collapsing put it";
  window.Expand();  // not collapsed: nothing changes
  EXPECT_EQ(window.WindowRect().Size(), shown.Size());
}

TEST_F(KrinGameView, CrowdedLinesFitTheScreenAndScroll) {
  Vec4 vector(0);
  // A fresh window for each scale starts without the scroll position of the round before.
  for (const float scale : {1, 2}) {
    window = krin::GameView::Window(scale);
    Show([&] {
      for (int i = 0; i < 8; ++i) krin::Click("A button of some length");
      krin::nl();
      krin::edit("A label that is far too long to share its line with four fields", vector).nl();
      for (int i = 0; i < 100; ++i) krin::nl(std::to_string(i));
    });
    Point({100, 300});
    // Scrolls up far past the start, which must leave the first rows in view.
    Input::PostWheel({0, 1000});
    Settle();
    const std::vector<Gui::VisibleItem> items = Gui::VisibleItems();
    for (size_t i = 0; i < items.size(); ++i) {
      EXPECT_LE(items[i].rect.Max().x, window.WindowRect().Max().x - 10) << items[i].label;
      EXPECT_LE(items[i].rect.Max().y, Screen::Height());
      // Comparing with the earlier items alone covers each pair once and no item with itself.
      for (size_t j = 0; j < i; ++j) EXPECT_FALSE(items[i].rect.Overlaps(items[j].rect));
    }
    // The fourth field of the vector keeps a usable width, so the long label may not squeeze the
    // fields.
    EXPECT_GE(RectOf(ItemKind::TextField, 3).width, 40 * scale);
    EXPECT_FALSE(Sees("99"));
    Input::PostWheel({0, -1000});
    Settle();
    EXPECT_TRUE(Sees("99"));
  }
}

TEST_F(KrinGameView, ReachesTheScreenWhereItsItemsSay) {
  // The window is opened before the frames are drawn, because the pixel is read back from the
  // screen.
  const Window screen;
  Show([] { krin::Click(Color(0, 1, 0)); });
  const Vec2 swatch = RectOf(ItemKind::Button).Center();
  // The pixel's y is mirrored in the same way as in Point, since the rectangle counts from the
  // top.
  const Color32 pixel = graphics::ReadScreen().At(swatch.x, Screen::Height() - swatch.y);
  EXPECT_EQ(pixel, (Color32{0, 255, 0, 255}));
}

TEST_F(KrinGameView, AFrameThatIsNotShownTakesInputButDrawsNothing) {
  Window screen;
  int clicks = 0;
  Show([&] { clicks += krin::Click("Fire"); });
  // The shown frame comes first, so the second round also proves that its draw calls are not
  // carried over.
  for (const bool draw : {true, false}) {
    screen.BeginFrame();
    Frame(draw);
    EXPECT_EQ(graphics::Stats().drawCalls > 0, draw);
  }
  Point(RectOf(ItemKind::Button).Center());
  // The click is delivered by hidden frames; Settle is avoided here because its frames draw.
  Input::PostButton(MouseButton::Left, true);
  Input::PostButton(MouseButton::Left, false);
  while (Input::HasQueuedEvents()) Frame(false);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace morvaine
