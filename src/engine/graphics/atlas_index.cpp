/*
 * Reads and writes an atlas index as text, one line for each page or sprite. A sprite belongs to
 * the last page line before it, so the order of lines matters. Both directions visit a sprite's
 * numbers through the same function, which keeps their order alike.
 */
#include "engine/graphics/atlas_index.h"

#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace morvaine {
namespace {

/// Calls `visit` with the numbers of a sprite's line, in order.
template <class Layout, class Visit>
void ForEachField(Layout& layout, Visit visit) {
  // A sprite has 15 numbers: 2 for the size, 4 for each rectangle, 4 for the borders and 1 for
  // `opaque`.
  visit(layout.size.x, layout.size.y);
  for (auto* rect : {&layout.trim, &layout.textureRect}) {
    visit(rect->x, rect->y, rect->width, rect->height);
  }
  visit(layout.borders.left, layout.borders.top, layout.borders.right, layout.borders.bottom);
  visit(layout.opaque);
}

}  // namespace

AtlasIndex AtlasIndex::Parse(const std::string& text) {
  AtlasIndex index;
  std::istringstream in(text);
  // Keeps the number format independent of the program's global locale.
  in.imbue(std::locale::classic());
  // Ends quietly when no further word follows, so an empty text gives an index without pages.
  for (std::string kind, name; in >> kind;) {
    in >> std::quoted(name);
    if (kind == "page") {
      Page& page = index.pages.emplace_back();
      page.name = name;
      in >> page.size.x >> page.size.y;
    } else if (kind == "sprite" && !index.pages.empty()) {
      Entry& entry = index.pages.back().sprites.emplace_back();
      entry.name = name;
      ForEachField(entry.layout, [&](auto&... fields) { (in >> ... >> fields); });
    } else {
      // An unknown kind, or a sprite before any page, is made to fail like an unreadable number,
      // and throws below.
      in.setstate(std::ios::failbit);
    }
    if (!in) throw std::runtime_error("malformed line for \"" + name + "\"");
  }
  return index;
}

std::string AtlasIndex::ToText() const {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  for (const Page& page : pages) {
    out << "page " << std::quoted(page.name) << ' ' << page.size.x << ' ' << page.size.y << '\n';
    for (const Entry& entry : page.sprites) {
      out << "sprite " << std::quoted(entry.name);
      ForEachField(entry.layout, [&](auto... fields) { ((out << ' ' << fields), ...); });
      out << '\n';
    }
  }
  return out.str();
}

std::string AtlasIndex::PageFile(const std::string& page, bool half) {
  return page + (half ? "_half.png" : ".png");
}

}  // namespace morvaine
