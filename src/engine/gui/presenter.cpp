/*
 * Lays recorded items out as ImGui windows and reports input as actions, without applying them to
 * the items. The first `Present` after an `EndFrame` bakes fonts and starts the ImGui frame; every
 * `Present` then submits one window and stores its page, and `EndFrame` finishes the frame or
 * releases the input. Pages outlive the frame, so `VisibleItems` can be asked until the next one
 * begins. Across frames `typing_` ties the user's text to an ImGui id, while `KeyboardFocus()`
 * carries focus requests in and the focused name out.
 */
#include "engine/gui/presenter.h"

#include <fmt/core.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <utility>

#include "engine/gui/recorder.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"

namespace morvaine::Gui {
namespace {

constexpr float kTitleHeight = 28;
constexpr float kFooterHeight = 42;  // Fixed, or a tooltip could cover the item that it is about.
constexpr float kPadding = 5;
constexpr float kScrollbarWidth = 10;
constexpr float kGripSide = 16;
constexpr float kRounding = 6;
constexpr float kSmallestWindow = 160;

constexpr Style kTitleStyle{.padding = {10, 10, 0, 0}, .fontSize = 12, .bold = true};

Vec2 Pointer() { return {ImGui::GetIO().MousePos.x, ImGui::GetIO().MousePos.y}; }

// Rectangles that do not meet give a negative width or height, so the caller has to test for that.
Rect Intersection(const Rect& a, const Rect& b) {
  return Rect::FromMinMax(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
}

bool IsField(const Item& item) {
  return item.kind == ItemKind::TextField || item.kind == ItemKind::TextArea;
}

// Differs for any two items of a window, as the kind is always below `kItemKindCount`. The third
// button gives 2 * 8 + 1 = 17.
int NumberOf(const Item& item) {
  return item.ordinal * kItemKindCount + static_cast<int>(item.kind);
}

/// The id that the toolkit gives to a widget with an empty label under `PushID(NumberOf(item))`.
ImGuiID IdOf(const Item& item) {
  return ImGui::GetCurrentWindow()->GetIDNoKeepAlive(NumberOf(item));
}

struct Press {
  bool clicked = false;
  bool hovered = false;
  bool held = false;

  Skin::Touch Touch() const {
    return held ? Skin::Touch::Pressed : hovered ? Skin::Touch::Hovered : Skin::Touch::None;
  }
};

Press Pressable(ImGuiID id, const Rect& rect) {
  const ImRect box(ToImGui(rect.Min()), ToImGui(rect.Max()));
  // ImGui lets go of an active id that nothing keeps alive during a frame, and `ItemAdd` returns
  // false for a clipped box. Keeping the id first lets a drag outlast that; the flags are then all
  // false.
  ImGui::KeepAliveID(id);
  Press press;
  if (ImGui::ItemAdd(box, id)) {
    press.clicked = ImGui::ButtonBehavior(box, id, &press.hovered, &press.held);
  }
  return press;
}

// ImGui has one style for all windows but each window has its own scale, so this must run before
// every `Begin`.
void ApplyScale(const Skin& skin) {
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowRounding = skin.Px(kRounding);
  style.ScrollbarSize = skin.Px(kScrollbarWidth);
  style.ScrollbarRounding = skin.Px(kScrollbarWidth);
  style.GrabMinSize = skin.Px(30);
  style.FramePadding = skin.FieldPadding();
}

}  // namespace

Presenter::Presenter() {
  ImGuiStyle& style = ImGui::GetStyle();
  // Positions come from `Skin::Arrange`, so ImGui must add no room of its own.
  style.WindowPadding = style.ItemSpacing = {0, 0};
  style.WindowMinSize = {1, 1};
  style.CircleTessellationMaxError = 0.5f;  // Rounded corners are most of what a frame costs.
  // The frame background is clear because `PresentField` draws a field's plate through the skin,
  // beneath the text.
  const std::pair<ImGuiCol, Color> colors[] = {
      {ImGuiCol_WindowBg, Skin::kWindow},
      {ImGuiCol_Border, Skin::kOutline},
      {ImGuiCol_FrameBg, Color::Clear()},
      {ImGuiCol_ScrollbarBg, Color::Clear()},
      {ImGuiCol_ScrollbarGrab, Skin::kOutline},
      {ImGuiCol_ScrollbarGrabHovered, Skin::kAccent},
      {ImGuiCol_ScrollbarGrabActive, Skin::kAccent},
      {ImGuiCol_TextSelectedBg, Skin::kAccent * Color(1, 1, 1, 0.4f)},
  };
  for (const auto& [role, c] : colors) style.Colors[role] = {c.r, c.g, c.b, c.a};
}

void Presenter::BeginFrame() {
  // Must come before the frame starts. Only the first window has requested its sizes by now; a new
  // size of a later window is baked for the next frame.
  fonts_.Bake(*ImGui::GetIO().Fonts);
  backend_.BeginFrame();
  inFrame_ = true;
  pages_.clear();

  Focus& focus = KeyboardFocus();
  // A request is taken once. If no field has that name, `FocusedName` still returns it during this
  // frame, and the next `BeginFrame` empties it because nobody is typing.
  wantedFocus_ = std::exchange(focus.requested, false) ? focus.name : "";
  if (!wantedFocus_.empty() || typing_.id != ImGui::GetActiveID()) StopTyping();
  if (typing_.id == 0) focus.name = wantedFocus_;
}

void Presenter::EndFrame(bool draw) {
  const bool shown = std::exchange(inFrame_, false);
  // With no window shown, the first call releases the input and empties `pages_`; further calls
  // then stop here and leave the capture flags alone.
  if (!shown && pages_.empty()) return;
  if (!shown) {
    StopTyping();
    ImGui::ClearActiveID();
    pages_.clear();
  }
  Input::SetPointerCapturedByGui(shown && ImGui::GetIO().WantCaptureMouse);
  Input::SetKeyboardCapturedByGui(typing_.id != 0);
  if (shown) backend_.EndFrame(draw);
}

void Presenter::StopTyping() {
  // Another widget may be active by now, such as a slider being dragged, and must not lose the
  // pointer.
  if (typing_.id != 0 && typing_.id == ImGui::GetActiveID()) ImGui::ClearActiveID();
  typing_ = {};
}

std::vector<Action> Presenter::Present(Window& window, std::vector<Item> items) {
  fonts_.Request(kTitleStyle, window.scale);
  for (const Item& item : items) fonts_.Request(item.style, window.scale);
  if (!inFrame_) BeginFrame();

  // The reference holds until the next page is added, which cannot happen within this call.
  Page& page = pages_.emplace_back(Page{std::move(items)});
  page.fieldCount = static_cast<int>(std::ranges::count_if(page.items, IsField));
  // `BeginFooter` lasts to the end of a pass, so the footer's items are an unbroken tail and one
  // index splits the list.
  const size_t bodyEnd = std::ranges::find_if(page.items, &Item::inFooter) - page.items.begin();

  const Skin skin(fonts_, window.scale);
  const float padding = skin.Px(kPadding);
  const float titleHeight = window.panel ? 0 : skin.Px(kTitleHeight);
  const float footerHeight = bodyEnd < page.items.size() ? skin.Px(kFooterHeight) : padding;
  // Room for the scrollbar is set aside even when there is none, so the content does not shift
  // when it appears. At scale 1 a width of 300 leaves 285.
  const float contentWidth = window.rect.width - padding - skin.Px(kScrollbarWidth);

  // Relative to the top left of the body or the footer until `PresentItems` moves them to the
  // screen.
  page.rects.resize(page.items.size());
  const auto arrange = [&](size_t first, size_t end) {
    return skin.Arrange(std::span(page.items).subspan(first, end - first), contentWidth,
                        std::span(page.rects).subspan(first, end - first));
  };
  const float contentHeight = arrange(0, bodyEnd) + 2 * padding;
  arrange(bodyEnd, page.items.size());

  const float wantedHeight = titleHeight + contentHeight + footerHeight;
  // On a screen 1080 high at scale 1, a window at y = 700 has room for 380, so one that is 200
  // high and wants 500 grows to 380. Growth is never taken back when the content shrinks.
  const float room = std::max(Screen::Height() - window.rect.y, skin.Px(kSmallestWindow));
  if (!window.panel && !window.resizedByUser) {
    window.rect.height = std::max(window.rect.height, std::min(wantedHeight, room));
  }
  Rect frame = Rect::FromMinMax(glm::round(window.rect.Min()), glm::round(window.rect.Max()));
  // Limits only what is drawn. A window resized to 800 shows 580 of it at y = 500 on that screen,
  // and all of it again once dragged up to 280.
  frame.height = std::min(frame.height, window.panel ? wantedHeight : room);
  // At least one pixel, since ImGui reads a child height of 0 as all the room that is left.
  page.view = {frame.x, frame.y + titleHeight, frame.width,
               std::max(frame.height - titleHeight - footerHeight, 1.0f)};
  page.footer = {frame.x, page.view.Max().y, frame.width, footerHeight};

  ApplyScale(skin);
  ImGui::PushFont(fonts_.Get(Style::Label(), window.scale).face);  // Sets the wheel's step.
  ImGui::SetNextWindowPos(ToImGui(frame.Min()));
  ImGui::SetNextWindowSize(ToImGui(frame.Size()));
  // With the address as its name, the window keeps its ImGui state when the title changes. Moving
  // and resizing are done by `Drag`, and only the child below scrolls.
  ImGui::Begin(fmt::format("{}", static_cast<const void*>(&window)).c_str(), nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoSavedSettings);
  if (!window.panel) {
    PresentTitleBar(window, skin, {frame.x, frame.y, frame.width, titleHeight});
    PresentGrip(window, skin, frame);
  }
  if (bodyEnd < page.items.size()) {
    ImGui::GetWindowDrawList()->AddRectFilled(
        ToImGui(page.footer.Min()), ToImGui(page.footer.Max()), ToImGui(Color(0, 0, 0, 0.22f)),
        skin.Px(kRounding), ImDrawFlags_RoundCornersBottom);
    PresentItems(page, skin, bodyEnd, page.items.size(), page.footer.Min() + Vec2(padding, 0),
                 page.footer);
  }

  ImGui::SetCursorScreenPos(ToImGui(page.view.Min()));
  // Items are placed at absolute positions and skipped out of view, so ImGui cannot measure the
  // scroll range itself.
  ImGui::SetNextWindowContentSize({contentWidth, contentHeight});
  if (ImGui::BeginChild("body", ToImGui(page.view.Size()))) {
    // Scrolling by whole pixels keeps text sharp. At scale 1, a scroll of 30.4 puts the first row
    // 25 above the view.
    const Vec2 origin = page.view.Min() + Vec2(padding, padding - std::round(ImGui::GetScrollY()));
    PresentItems(page, skin, 0, bodyEnd, origin, page.view);
  } else {
    // These rectangles were never moved to the screen; an empty view keeps them out of
    // `VisibleItems`.
    page.view = {};
  }
  ImGui::EndChild();
  ImGui::End();
  ImGui::PopFont();

  window.tooltip = std::move(page.tooltip);
  return std::move(page.actions);
}

std::optional<Vec2> Presenter::Drag(const char* name, const Rect& rect, Vec2 anchor) {
  if (!Pressable(ImGui::GetID(name), rect).held) return std::nullopt;
  // Pressing at (130, 60) with the anchor at (100, 50) stores (-30, -10), so a pointer at (150,
  // 70) yields (120, 60) and nothing jumps. One offset is enough, as ImGui has one active item at
  // a time.
  if (ImGui::IsItemActivated()) dragOffset_ = anchor - Pointer();
  return Pointer() + dragOffset_;
}

void Presenter::PresentTitleBar(Window& window, const Skin& skin, const Rect& bar) {
  ImDrawList& list = *ImGui::GetWindowDrawList();
  list.AddRectFilled(ToImGui(bar.Min()), ToImGui(bar.Max()), ToImGui(Skin::kTitleBar),
                     skin.Px(kRounding), ImDrawFlags_RoundCornersTop);
  skin.Draw(list, {.text = window.title, .style = kTitleStyle}, bar, Skin::Touch::None);
  if (const auto corner = Drag("title", bar, window.rect.Min())) {
    window.rect.x = corner->x;
    window.rect.y = corner->y;
  }
}

void Presenter::PresentGrip(Window& window, const Skin& skin, const Rect& frame) {
  const float side = skin.Px(kGripSide);
  const Vec2 tip = frame.Max() - skin.Px(3);
  ImGui::GetWindowDrawList()->AddTriangleFilled(ToImGui(tip), {tip.x - side * 0.6f, tip.y},
                                                {tip.x, tip.y - side * 0.6f},
                                                ToImGui(Skin::kOutline));
  // The anchor is the corner as drawn, which may lie above that of `window.rect` when the screen
  // cuts the window short.
  if (const auto corner =
          Drag("grip", Rect::FromMinMax(frame.Max() - side, frame.Max()), frame.Max())) {
    const float smallest = skin.Px(kSmallestWindow);
    const float widest = window.maxWidth > 0 ? window.maxWidth : Screen::Width();
    window.rect.width = Clamp(corner->x - frame.x, smallest, widest);
    window.rect.height = Clamp<float>(corner->y - frame.y, smallest, Screen::Height());
    // Holding the grip is enough, even without moving it.
    window.resizedByUser = true;
  }
}

// Moves the rectangles in place, so it may run only once for each item of a page.
void Presenter::PresentItems(Page& page, const Skin& skin, size_t first, size_t end, Vec2 origin,
                             const Rect& view) {
  ImDrawList& list = *ImGui::GetWindowDrawList();
  // Child windows count because a text area is one, and an active item must not hide the tooltips
  // of others.
  const bool pointerInView =
      ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows |
                             ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) &&
      view.Contains(Pointer());
  // Images go on a layer of their own, so that the texture changes once and not at every icon.
  layers_.Split(&list, 2);
  for (size_t i = first; i < end; ++i) {
    const Item& item = page.items[i];
    Rect& rect = page.rects[i];
    rect.x += origin.x;
    rect.y += origin.y;
    if (IsField(item)) {
      // Even out of view, a field that has the keyboard or is about to get it must stay alive.
      const bool wanted = !wantedFocus_.empty() && item.name == wantedFocus_;
      if (!rect.Overlaps(view) && !wanted && IdOf(item) != typing_.id) continue;
      // Applies to the next widget submitted, so no other may come between this and the field's
      // own.
      if (wanted) ImGui::SetKeyboardFocusHere();
      PresentField(page, skin, item, rect);
    } else if (rect.Overlaps(view)) {
      PresentControl(page, skin, item, rect);
    }
    if (pointerInView && rect.Contains(Pointer()) && !item.inFooter) page.tooltip = item.tooltip;
    if (item.image.texture && rect.Overlaps(view)) {
      layers_.SetCurrentChannel(&list, 1);
      skin.DrawImage(list, item, rect);
      layers_.SetCurrentChannel(&list, 0);
    }
  }
  layers_.Merge(&list);
}

void Presenter::PresentControl(Page& page, const Skin& skin, const Item& item, const Rect& rect) {
  Press press;
  if (item.kind == ItemKind::Button || item.kind == ItemKind::Checkbox) {
    press = Pressable(IdOf(item), rect);
    if (press.clicked) page.actions.push_back({item.Id()});
  } else if (item.kind == ItemKind::Slider) {
    press = Pressable(IdOf(item), rect);
    // A label that shows the value changes width with it; the track must not move under the hand.
    if (ImGui::IsItemActivated()) heldTrack_ = skin.SliderTrack(rect);
    // A resting pointer sends nothing. Otherwise a body that rounds the value would get the same
    // action again in every frame.
    if (press.held && (ImGui::IsItemActivated() || ImGui::GetIO().MouseDelta.x != 0)) {
      // With a range of 0 to 10 and a track 200 wide starting at 100, a pointer at 150 gives 2.5.
      const float value = Lerp(item.min, item.max, (Pointer().x - heldTrack_.x) / heldTrack_.width);
      if (value != item.value) {
        page.actions.push_back({.target = item.Id(), .type = Action::Type::Slide, .value = value});
      }
    }
  }
  skin.Draw(*ImGui::GetWindowDrawList(), item, rect, press.Touch());
}

void Presenter::PresentField(Page& page, const Skin& skin, const Item& item, const Rect& rect) {
  const ImGuiID id = IdOf(item);
  // Fields are known by their order. When one comes or goes by itself, the id that is being typed
  // into may have passed to a neighbour, which must not get the text.
  if (typing_.id == id && typing_.fieldCount >= 0 && typing_.fieldCount != page.fieldCount) {
    StopTyping();
  }
  const bool hadKeyboard = typing_.id == id;
  const Press press{.hovered = ImGui::IsWindowHovered() && rect.Contains(Pointer()),
                    .held = hadKeyboard};
  skin.Draw(*ImGui::GetWindowDrawList(), item, rect, press.Touch());

  // While the user types, their text wins over the recorded one, so a body that reformats or
  // rejects it does not disturb them.
  const std::string& before = hadKeyboard ? typing_.text : item.text;
  std::string text = before;
  bool entered = false;
  ImGui::SetCursorScreenPos(ToImGui(rect.Min()));
  // Together with the empty label this yields the id from `IdOf`, on which the comparison with the
  // active id below depends.
  ImGui::PushID(NumberOf(item));
  ImGui::PushFont(skin.FontOf(item).face);
  ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(item.style.textColor * item.tint));
  if (item.kind == ItemKind::TextArea) {
    ImGui::InputTextMultiline("", &text, ToImGui(rect.Size()));
  } else {
    ImGui::SetNextItemWidth(rect.width);
    entered = ImGui::InputText(
        "", &text, ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_AutoSelectAll);
  }
  ImGui::PopStyleColor();
  ImGui::PopFont();
  ImGui::PopID();

  // Compared rather than taken from `InputText`, which here reports only Enter. It has to precede
  // the change of `typing_`, whose text `before` may refer to.
  const bool editedNow = text != before;
  const bool edited = editedNow || (hadKeyboard && typing_.edited);
  if (editedNow) page.actions.push_back({item.Id(), Action::Type::Edit, text});
  // Follows the edit of the same frame, so the body has the final text before it is submitted.
  // Enter in an untouched field does nothing.
  if (entered && edited) page.actions.push_back({item.Id(), Action::Type::Submit, text});

  if (ImGui::GetActiveID() == id) {
    // After an edit the replay may add or remove fields, say from 3 to 4. The -1 lets the next
    // frame accept the new count.
    typing_ = {id, std::move(text), edited, editedNow ? -1 : page.fieldCount};
    // A request still waiting for the next frame must keep its name.
    if (!KeyboardFocus().requested) KeyboardFocus().name = item.name;
  } else if (hadKeyboard) {
    // If an earlier field has just taken over, `typing_` is already its own and `hadKeyboard` is
    // false, so this does not erase it.
    typing_ = {};
  }
}

std::vector<VisibleItem> Presenter::VisibleItems() const {
  std::vector<VisibleItem> visible;
  for (const Page& page : pages_) {
    for (size_t i = 0; i < page.items.size(); ++i) {
      const Item& item = page.items[i];
      const Rect rect = Intersection(page.rects[i], item.inFooter ? page.footer : page.view);
      if (rect.width <= 0 || rect.height <= 0) continue;
      visible.push_back({item.kind, item.text, item.tooltip, rect});
    }
  }
  return visible;
}

}  // namespace morvaine::Gui
