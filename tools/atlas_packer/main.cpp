// Packs the rendered pictures of one folder into atlas pages and writes their index.
//
//   atlas_packer SVG_ROOT PNG_ROOT INDEX NAME...
//
// The picture NAME is SVG_ROOT/NAME.svg, rendered as PNG_ROOT/NAME.png. Pages go beside INDEX.

#include <fstream>
#include <iostream>
#include <stdexcept>

#include "engine/graphics/atlas_index.h"
#include "packing.h"

namespace morvaine::atlas_packer {
namespace {

using Path = std::filesystem::path;

void WriteFile(const Path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  // The flush pushes buffered bytes out while the stream can still report a failure; the
  // destructor would swallow it. A file that did not open fails here too.
  if (!(out << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

void WriteAtlas(const std::vector<Page>& pages, const Path& indexFile) {
  const Path folder = indexFile.parent_path();
  AtlasIndex index;
  for (const Page& page : pages) {
    // Taken before the push below, the count numbers pages from 0: an index "ui.txt" gives "ui_0",
    // then "ui_1".
    const std::string name = indexFile.stem().string() + "_" + std::to_string(index.pages.size());
    index.pages.push_back({name, page.size, {}});
    for (const Picture* picture : page.pictures) {
      index.pages.back().sprites.push_back({picture->name, picture->layout});
    }
    const Bitmap full = page.Paint();
    Bitmap half = full.Halved();
    half.BleedEdges();
    WriteFile(folder / AtlasIndex::PageFile(name, false), full.ToPng());
    WriteFile(folder / AtlasIndex::PageFile(name, true), half.ToPng());
  }
  // Written last, so a page that fails to write throws before the index is touched.
  WriteFile(indexFile, index.ToText());
}

void Run(const std::vector<std::string>& arguments) {
  // Also keeps subspan(3) below in range. Exactly three arguments pass and give an index without
  // pages.
  if (arguments.size() < 3) throw std::runtime_error("expected SVG_ROOT PNG_ROOT INDEX NAME...");
  const Path svgRoot = arguments[0];
  const Path pngRoot = arguments[1];
  std::vector<Picture> pictures;
  // Order matters: Pack fills pages in this order and keeps a folder together only where its names
  // are adjacent.
  for (const std::string& name : std::span(arguments).subspan(3)) {
    pictures.push_back(Picture::Load(name, svgRoot / (name + ".svg"), pngRoot / (name + ".png")));
  }
  // Pack sets each layout in place and its pages point into this vector, so it must not grow or go
  // away before WriteAtlas returns.
  WriteAtlas(Pack(pictures), arguments[2]);
}

}  // namespace
}  // namespace morvaine::atlas_packer

int main(int argc, char** argv) {
  try {
    morvaine::atlas_packer::Run({argv + 1, argv + argc});
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "atlas_packer: " << error.what() << '\n';
    return 1;
  }
}
