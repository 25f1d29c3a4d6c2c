/*
 * Builds the texts for numbers, vectors, colours and engine objects that the header's templates
 * ask for. Scalars go through NumberText, which sets the precision. ObjectName tries the naming
 * interfaces, which end in InterfaceName, before it falls back on the object's own name.
 */
#include "utilities/display_name.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/scene/component.h"

namespace morvaine::naming {
namespace {

// The count is of significant digits, not decimals: 0.1f widened to double is about 0.1000000015,
// and 7 digits bring it back to "0.1".
std::string NumberText(double value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Negative zero also equals 0, so it loses its sign here.
  return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

}  // namespace

std::string ValueText(float value) { return NumberText(value, 7); }
std::string ValueText(double value) { return NumberText(value, 15); }
std::string ValueText(const Vec2& v) { return fmt::format("({:.1f}, {:.1f})", v.x, v.y); }

std::string ValueText(const Vec3& v) {
  return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z);
}

std::string ValueText(const Vec4& v) {
  return fmt::format("({:.1f}, {:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z, v.w);
}

std::string ValueText(const Quat& q) { return ValueText(Vec4(q.x, q.y, q.z, q.w)); }

std::string ValueText(const Color& c) {
  return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a);
}

std::string ValueText(const Color32& c) {
  return fmt::format("RGBA({}, {}, {}, {})", c.r, c.g, c.b, c.a);
}

std::string ValueText(const Rect& r) {
  return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", r.x, r.y, r.width,
                     r.height);
}

// Either pointer may be null. An empty display name counts as none and lets the other interface
// answer.
bool InterfaceName(const IGotDisplayName* displayed, const IGotName* named, std::string& name) {
  std::string text = displayed ? displayed->NameForDisplayKRIN() : "";
  if (text.empty() && named) text = named->NameForKRIN();
  name = DeRader::FirstLine(text);
  return !text.empty();
}

std::string ObjectName(const Object& object, const TypeInfo& declaredType) {
  // Tested first, so that a destroyed object is described by its declared type and not asked for
  // its name.
  if (object.IsDestroyed()) return "Destroyed UObj " + declaredType.Name();
  if (std::string name; ToKrinStringInterfacePart(object, name)) return name;
  if (As<Component>(&object)) return TypeOf(object).Name() + " on " + object.Name();
  return object.Name();
}

}  // namespace morvaine::naming
