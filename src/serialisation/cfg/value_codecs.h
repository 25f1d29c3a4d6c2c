#pragma once

// The Cfg forms of numbers and of values with parts. A component that rounds to zero is left out,
// and a missing one reads as zero: also a rotation's w and a colour's alpha.

#include <cstdint>
#include <string_view>

#include "serialisation/cfg/cfg_encoder.h"

namespace morvaine {

class RectTransform;

namespace EncodeExtensions {

inline float RoundTo6Dec(float val) { return CfgEncoder::RoundTo6Dec(val); }

/// "x", "y", "z" and "w", to 6 decimals or to `precision`.
CfgEncoder Encode(const Vec2& vector);
CfgEncoder Encode(const Vec3& vector);
CfgEncoder Encode(const Vec4& vector);
CfgEncoder Encode(const Quat& rotation);
CfgEncoder Encode(const Vec2& vector, int precision);
CfgEncoder Encode(const Vec3& vector, int precision);
/// "r", "g", "b" and "a", to 3 decimals.
CfgEncoder Encode(const Color& color);
/// "pos" and "size".
CfgEncoder Encode(const Rect& rect);
/// "00" to "33": the row, then the column.
CfgEncoder Encode(const Mat4& matrix);
/// "i0", "w0" to "i3", "w3".
CfgEncoder Encode(const BoneWeight& boneWeight);
/// "loc", "pos", "size" and "rot". The scale is the local one in either case.
CfgEncoder Encode(const Transform& tf, bool local);
CfgEncoder Encode(const RectTransform& rectTransform, bool local);

}  // namespace EncodeExtensions

/// Bad number text reads as zero. Malformed records throw, as `CfgDecoder` does.
namespace DecodeExtensions {

inline bool ToBool(std::string_view data) { return data == CfgEncoder::IsTrueTag; }
std::int32_t ToInt(std::string_view data);
std::uint32_t ToUInt(std::string_view data);
float ToFloat(std::string_view data);
std::int32_t ToIntFromTextSafe(std::string_view text, std::int32_t defaultReturn);

Vec2 ToVector2(std::string_view data);
Vec3 ToVector3(std::string_view data);
Vec4 ToVector4(std::string_view data);
Quat ToQuaternion(std::string_view data);
Color ToColor(std::string_view data);
Rect ToRect(std::string_view data);
Mat4 ToMatrix4X4(std::string_view data);
BoneWeight ToBoneWeight(std::string_view data);

void DecodeInto(std::string_view data, Transform& transform);
void DecodeInto(std::string_view data, RectTransform& rectTransform);

}  // namespace DecodeExtensions
}  // namespace morvaine
