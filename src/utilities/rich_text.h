#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"

/// Builds the tags that labels understand. The `Append` forms add to `builder` and return it.
namespace morvaine::DeRader {

std::string HtmlTag(std::string_view tag);
std::string HtmlTag(std::string_view tag, std::string_view value);

/// The content between an opening and a closing tag; nothing at all for empty content.
std::string HtmlTagWrap(std::string_view tag, std::string_view content);
std::string HtmlTagWrap(std::string_view tag, std::string_view value, std::string_view content);
std::string HtmlTagWrap(std::string_view content, const Color& color);

/// Sets the opacity of all that follows.
std::string HtmlTagAlpha(float alpha01);

/// The content at an opacity; what follows it is opaque.
std::string HtmlTagWrapAlpha(std::string_view content, float alpha01);

std::string& AppendHtmlTag(std::string& builder, std::string_view tag);
std::string& AppendHtmlTag(std::string& builder, std::string_view tag, std::string_view value);
std::string& AppendHtmlText(std::string& builder, std::string_view tag, std::string_view content);
std::string& AppendHtmlText(std::string& builder, std::string_view tag, std::string_view value,
                            std::string_view content);
std::string& AppendHtmlBold(std::string& builder, std::string_view content);
std::string& AppendHtmlItalics(std::string& builder, std::string_view content);
std::string& AppendHtmlAlpha(std::string& builder, std::string_view content, float alpha01);
std::string& AppendHtml(std::string& builder, std::string_view content, const Color& color);
std::string& AppendHtmlLink(std::string& builder, std::string_view content);
std::string& AppendHtmlLink(std::string& builder, std::string_view content, const Color& color);

}  // namespace morvaine::DeRader
