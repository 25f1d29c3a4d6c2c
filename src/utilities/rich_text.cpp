/*
 * Builds label markup from small functions that feed larger ones: the wrapping forms return a
 * string, and the `Append` forms add such a string to the builder. Colours and opacities share one
 * conversion to a byte scale and then to hex digits, but round differently on the way.
 */
#include "utilities/rich_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "utilities/format.h"

namespace morvaine::DeRader {
namespace {

using BwUtils::F;

/// A channel on the scale 0 to 255; NaN counts as 0.
float ToByteScale(float channel) { return channel > 0 ? std::min(channel, 1.0f) * 255 : 0; }

// Expects a whole number from 0 to 255, which gives exactly two digits: 10 becomes 0A.
std::string Hex(float byte) { return fmt::format("{:02X}", static_cast<int>(byte)); }

}  // namespace

std::string HtmlTag(std::string_view tag) { return F("<{0}>", tag); }

std::string HtmlTag(std::string_view tag, std::string_view value) {
  return F("<{0}={1}>", tag, value);
}

std::string HtmlTagWrap(std::string_view tag, std::string_view content) {
  return content.empty() ? "" : F("<{0}>{1}</{0}>", tag, content);
}

std::string HtmlTagWrap(std::string_view tag, std::string_view value, std::string_view content) {
  // The value appears in the opening tag only.
  return content.empty() ? "" : F("<{0}={1}>{2}</{0}>", tag, value, content);
}

std::string HtmlTagWrap(std::string_view content, const Color& color) {
  std::string value = "#";
  for (const float channel : {color.r, color.g, color.b, color.a}) {
    // Rounds to the nearest byte: 0.5 is 127.5 on the scale and gives 80, so an opaque mid-grey is
    // #808080FF.
    value += Hex(std::nearbyint(ToByteScale(channel)));
  }
  return HtmlTagWrap("color", value, content);
}

std::string HtmlTagAlpha(float alpha01) {
  // Rounds down, unlike the colour channels: 0.5 gives 7F, and FF needs a full 1.
  return HtmlTag("alpha", "#" + Hex(std::floor(ToByteScale(alpha01))));
}

std::string HtmlTagWrapAlpha(std::string_view content, float alpha01) {
  // There is no closing tag: the second tag sets full opacity and does not restore an earlier one.
  // Empty content still gives both tags.
  return HtmlTagAlpha(alpha01) + std::string(content) + HtmlTagAlpha(1);
}

std::string& AppendHtmlTag(std::string& builder, std::string_view tag) {
  return builder += HtmlTag(tag);
}

std::string& AppendHtmlTag(std::string& builder, std::string_view tag, std::string_view value) {
  return builder += HtmlTag(tag, value);
}

std::string& AppendHtmlText(std::string& builder, std::string_view tag, std::string_view content) {
  return builder += HtmlTagWrap(tag, content);
}

std::string& AppendHtmlText(std::string& builder, std::string_view tag, std::string_view value,
                            std::string_view content) {
  return builder += HtmlTagWrap(tag, value, content);
}

std::string& AppendHtmlBold(std::string& builder, std::string_view content) {
  return AppendHtmlText(builder, "b", content);
}

std::string& AppendHtmlItalics(std::string& builder, std::string_view content) {
  return AppendHtmlText(builder, "i", content);
}

std::string& AppendHtmlAlpha(std::string& builder, std::string_view content, float alpha01) {
  return builder += HtmlTagWrapAlpha(content, alpha01);
}

std::string& AppendHtml(std::string& builder, std::string_view content, const Color& color) {
  return builder += HtmlTagWrap(content, color);
}

std::string& AppendHtmlLink(std::string& builder, std::string_view content) {
  // Links made here share one value, so it cannot tell them apart.
  return AppendHtmlText(builder, "link", "dummy", content);
}

std::string& AppendHtmlLink(std::string& builder, std::string_view content, const Color& color) {
  // The colour goes inside the link. Empty content stays empty through both wraps, so nothing is
  // appended.
  return AppendHtmlLink(builder, HtmlTagWrap(content, color));
}

}  // namespace morvaine::DeRader
