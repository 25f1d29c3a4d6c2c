#pragma once

#include <string>

#include "engine/gui/item.h"
#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/math/vector.h"
#include "inspector_gui/caption.h"
#include "inspector_gui/icons.h"
#include "inspector_gui/state.h"

namespace morvaine {
struct MyIntVec2;
}

/// Editors of values that are made of several numbers. With `min` and `max`, each is a slider.
namespace morvaine::krin {

Result edit(Vec2& value);
Result edit(const Caption& label, Vec2& value);
Result edit(Vec2& value, float min, float max);
Result edit(const Caption& label, Vec2& value, float min, float max);
Result edit01(Vec2& value);
Result edit01(const Caption& label, Vec2& value);

/// x is the lower end, y the upper.
Result edit_Range(const Caption& label, Vec2& range);

/// The fields go under a label that has no width, and beside one that has.
Result edit(Vec3& value);
Result edit(const Caption& label, Vec3& value);
Result edit(Vec3& value, float min, float max);

Result edit(Vec4& value);
Result edit(const Caption& label, Vec4& value);

/// As Euler angles.
Result edit(Quat& rotation);
Result edit(const Caption& label, Quat& rotation);

/// `edit` shows the corners, `edit01` the centre and the size.
Result edit(const Caption& label, Rect& rect);
Result edit01(Rect& rect);
Result edit01(const Caption& label, Rect& rect);

Result edit(Gui::Offsets& offsets);
Result edit(const Caption& label, Gui::Offsets& offsets);
Result edit(Gui::Offsets& offsets, int min, int max);
Result edit(const Caption& label, Gui::Offsets& offsets, int min, int max);

Result edit(MyIntVec2& value);
Result edit(const Caption& label, MyIntVec2& value);
Result edit(MyIntVec2& value, int min, int max);
Result edit(const Caption& label, MyIntVec2& value, int min, int max);
Result edit(MyIntVec2& value, int min, MyIntVec2 max);
Result edit(const Caption& label, MyIntVec2& value, int min, MyIntVec2 max);

/// A foldout "Color" in that colour, with a slider for each channel. In the game the label is only
/// its tooltip, and with a label that has both a tooltip and a width nothing is drawn.
Result edit(Color& color);
Result edit(const Caption& label, Color& color);
Result edit(Color32& color);
Result edit(const Caption& label, Color32& color);

/// An editor's colour field; the game draws nothing.
inline Result edit(Color& /*color*/, Width /*width*/) { return false; }

/// A slider for channel 0 to 3, or a warning for any other.
Result edit_ColorChannel(icon id, Color& color, int channel);
Result edit_ColorChannel(const Caption& label, Color& color, int channel);

/// Element drawers for the list editor: each edits a copy and returns it.
int lambda_int(int value);
std::string lambda_string(std::string value);
Color lambda_Color(Color value);
Color32 lambda_Color(Color32 value);

}  // namespace morvaine::krin
