#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>

namespace morvaine::krin {

/// The label of a widget: "text", {"text", 90}, {"text", "tooltip"} or {"text", "tooltip", 90}.
struct Caption {
  // Implicit, so that a plain text is a caption.
  Caption(const char* text) : text(text ? text : "") {}
  Caption(std::string text) : text(std::move(text)) {}
  Caption(std::string_view text) : text(text) {}
  Caption(std::string_view text, int width) : text(text), width(width) {}
  Caption(std::string_view text, std::string_view tip, int width = -1)
      : text(text), tip(tip), width(width) {}

  /// A caption without a tooltip is its own.
  const std::string& Tooltip() const { return tip.empty() ? text : tip; }

  /// A copy that has the given tooltip or width unless it has one already.
  Caption OrTip(std::string_view other) const { return {text, tip.empty() ? other : tip, width}; }
  Caption OrWidth(int other) const { return {text, tip, width < 0 ? other : width}; }

  std::string text;
  std::string tip;
  int width = -1;  ///< The column that the text takes where the line has room; -1: its own width.
};

/// The greatest width of a field, as opposed to that of its label.
struct Width {
  Width() = default;
  explicit Width(int pixels) : pixels(pixels) {}

  int Or(int fallback) const { return pixels < 0 ? fallback : pixels; }

  int pixels = -1;
};

/// A bool parameter that a string literal does not convert to, for where an overload takes a text.
struct Flag {
  Flag(std::same_as<bool> auto value) : value(value) {}
  operator bool() const { return value; }

  bool value;
};

}  // namespace morvaine::krin
