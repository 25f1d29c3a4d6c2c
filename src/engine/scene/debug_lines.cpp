#include "engine/scene/debug_lines.h"

#include <vector>

#include "engine/core/time.h"
#include "engine/graphics/graphics.h"

namespace morvaine::DebugLines {
namespace {

struct Line {
  Vec3 from;
  Vec3 to;
  Color32 color;
  double end;
};

/// The lines that have not run out. Dropping the others here bounds the list when nothing draws.
std::vector<Line>& LiveLines() {
  static std::vector<Line> lines;
  static double tidiedAt = 0;
  const double now = Time::UnscaledNow();
  if (now != tidiedAt) std::erase_if(lines, [&](const Line& line) { return line.end < now; });
  tidiedAt = now;
  return lines;
}

}  // namespace

void Add(const Vec3& from, const Vec3& to, const Color& color, float seconds) {
  LiveLines().push_back({from, to, ToColor32(color), Time::UnscaledNow() + seconds});
}

void Draw() {
  std::vector<Vertex2D> vertices;
  for (const Line& line : LiveLines()) {
    vertices.push_back({line.from, line.color});
    vertices.push_back({line.to, line.color});
  }
  graphics::DrawLines(vertices);
}

}  // namespace morvaine::DebugLines
