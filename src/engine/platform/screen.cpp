/*
 * Holds the one screen size, kept at 1 by 1 or more so that dividing by it works.
 */
#include "engine/platform/screen.h"

namespace morvaine::Screen {
namespace {

Vec2Int& Current() {
  static Vec2Int size = kWithoutWindow;
  return size;
}

}  // namespace

Vec2Int Size() { return Current(); }
void SetSize(Vec2Int pixels) { Current() = glm::max(pixels, Vec2Int(1)); }

}  // namespace morvaine::Screen
