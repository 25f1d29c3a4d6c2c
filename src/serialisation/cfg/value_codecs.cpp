#include "serialisation/cfg/value_codecs.h"

#include <span>

#include "engine/core/log.h"
#include "engine/math/bone_weight.h"
#include "serialisation/cfg/cfg_decoder.h"
#include "serialisation/cfg/cfg_numbers.h"
#include "utilities/text.h"

namespace morvaine {
namespace {

/// One letter a component.
constexpr std::string_view kAxes = "xyzw";
constexpr std::string_view kChannels = "rgba";
constexpr int kColorDecimals = 3;
constexpr int kMatrixSize = 4;

enum class UnknownTags { Skip, Report };

template <glm::length_t N, class Round>
CfgEncoder& AppendComponents(CfgEncoder& cody, const glm::vec<N, float>& value,
                             std::string_view names, Round round) {
  for (int i = 0; i < N; ++i) cody.Add_IfNotEpsilon(names.substr(i, 1), round(value[i]));
  return cody;
}

template <glm::length_t N, class Round>
CfgEncoder EncodeComponents(const glm::vec<N, float>& value, std::string_view names, Round round) {
  CfgEncoder cody;
  return AppendComponents(cody, value, names, round);
}

auto ToDecimals(int precision) {
  return [precision](float component) { return DeRader::RoundTo(component, precision); };
}

void ReportUnknown(std::string_view tag) { Log::Info("Unknown component: " + std::string(tag)); }

template <glm::length_t N>
glm::vec<N, float> DecodeComponents(std::string_view text, std::string_view names,
                                    UnknownTags unknown) {
  glm::vec<N, float> value(0);
  CfgDecoder(text).DecodeTagsFor([&](std::string_view tag, std::string_view data) {
    for (int i = 0; i < N; ++i) {
      if (tag.size() != 1 || tag[0] != names[i]) continue;
      value[i] = DecodeExtensions::ToFloat(data);
      return;
    }
    if (unknown == UnknownTags::Report) ReportUnknown(tag);
  });
  return value;
}

char DigitOf(int number) { return static_cast<char>('0' + number); }
bool IsDigitBelow(char c, int limit) { return c >= '0' && c < DigitOf(limit); }

}  // namespace

namespace EncodeExtensions {

CfgEncoder Encode(const Vec2& vector) { return EncodeComponents(vector, kAxes, RoundTo6Dec); }
CfgEncoder Encode(const Vec3& vector) { return EncodeComponents(vector, kAxes, RoundTo6Dec); }
CfgEncoder Encode(const Vec4& vector) { return EncodeComponents(vector, kAxes, RoundTo6Dec); }

CfgEncoder Encode(const Quat& rotation) {
  return Encode(Vec4(rotation.x, rotation.y, rotation.z, rotation.w));
}

CfgEncoder Encode(const Vec2& vector, int precision) {
  return EncodeComponents(vector, kAxes, ToDecimals(precision));
}

CfgEncoder Encode(const Vec3& vector, int precision) {
  return EncodeComponents(vector, kAxes, ToDecimals(precision));
}

CfgEncoder Encode(const Color& color) {
  return EncodeComponents(color.ToVec4(), kChannels, ToDecimals(kColorDecimals));
}

CfgEncoder Encode(const Rect& rect) {
  return CfgEncoder().Add("pos", rect.Min()).Add("size", rect.Size());
}

CfgEncoder Encode(const Mat4& matrix) {
  CfgEncoder cody;
  for (int row = 0; row < kMatrixSize; ++row) {
    for (int column = 0; column < kMatrixSize; ++column) {
      const char tag[] = {DigitOf(row), DigitOf(column), '\0'};
      cody.Add_IfNotEpsilon(tag, matrix[column][row]);
    }
  }
  return cody;
}

CfgEncoder Encode(const BoneWeight& boneWeight) {
  CfgEncoder cody;
  for (int i = 0; i < BoneWeight::kBones; ++i) {
    cody.Add_IfNotZero(std::string{'i', DigitOf(i)}, boneWeight.boneIndex[i])
        .Add_IfNotEpsilon(std::string{'w', DigitOf(i)}, boneWeight.weight[i]);
  }
  return cody;
}

}  // namespace EncodeExtensions

CfgEncoder& CfgEncoder::Add(Tag tag, const Vec2& val, int precision) {
  return Add(tag, EncodeExtensions::Encode(val, precision));
}

CfgEncoder& CfgEncoder::Add(Tag tag, const Vec3& val, int precision) {
  return Add(tag, EncodeExtensions::Encode(val, precision));
}

CfgEncoder& CfgEncoder::Add(Tag tag, const Vec2& val) { return AddVector(tag, {&val.x, 2}); }
CfgEncoder& CfgEncoder::Add(Tag tag, const Vec3& val) { return AddVector(tag, {&val.x, 3}); }
CfgEncoder& CfgEncoder::Add(Tag tag, const Vec4& val) { return AddVector(tag, {&val.x, 4}); }
CfgEncoder& CfgEncoder::Add(Tag tag, const Quat& val) {
  return Add(tag, EncodeExtensions::Encode(val));
}
CfgEncoder& CfgEncoder::Add(Tag tag, const Color& val) {
  return Add(tag, EncodeExtensions::Encode(val));
}
CfgEncoder& CfgEncoder::Add(Tag tag, const Rect& val) {
  return Add(tag, EncodeExtensions::Encode(val));
}
CfgEncoder& CfgEncoder::Add(Tag tag, const Mat4& val) {
  return Add(tag, EncodeExtensions::Encode(val));
}
CfgEncoder& CfgEncoder::Add(Tag tag, const BoneWeight& val) {
  return Add(tag, EncodeExtensions::Encode(val));
}

CfgEncoder& CfgEncoder::Add_IfNotBlack(Tag tag, const Color& val) {
  return Approximately(val, Color::Black()) ? *this : Add(tag, val);
}

CfgEncoder& CfgEncoder::Add_IfNotWhite(Tag tag, const Color& val) {
  return Approximately(val, Color::White()) ? *this : Add(tag, val);
}

namespace DecodeExtensions {

std::int32_t ToInt(std::string_view data) { return ToIntFromTextSafe(data, 0); }
std::uint32_t ToUInt(std::string_view data) { return cfg_numbers::ParseUIntOr(data, 0); }
float ToFloat(std::string_view data) { return cfg_numbers::ParseFloatOr(data, 0); }

std::int32_t ToIntFromTextSafe(std::string_view text, std::int32_t defaultReturn) {
  return cfg_numbers::ParseIntOr(text, defaultReturn);
}

Vec2 ToVector2(std::string_view data) {
  return DecodeComponents<2>(data, kAxes, UnknownTags::Skip);
}
Vec3 ToVector3(std::string_view data) {
  return DecodeComponents<3>(data, kAxes, UnknownTags::Skip);
}
Vec4 ToVector4(std::string_view data) {
  return DecodeComponents<4>(data, kAxes, UnknownTags::Report);
}

Quat ToQuaternion(std::string_view data) {
  const Vec4 v = ToVector4(data);
  return Quat(v.w, v.x, v.y, v.z);
}

Color ToColor(std::string_view data) {
  return Color(DecodeComponents<4>(data, kChannels, UnknownTags::Skip));
}

Rect ToRect(std::string_view data) {
  Vec2 position(0), size(0);
  CfgDecoder(data).DecodeTagsFor([&](std::string_view tag, std::string_view part) {
    if (tag == "pos") position = ToVector2(part);
    if (tag == "size") size = ToVector2(part);
  });
  return {position.x, position.y, size.x, size.y};
}

Mat4 ToMatrix4X4(std::string_view data) {
  Mat4 matrix(0);
  CfgDecoder(data).DecodeTagsFor([&](std::string_view tag, std::string_view element) {
    if (tag.size() == 2 && IsDigitBelow(tag[0], kMatrixSize) && IsDigitBelow(tag[1], kMatrixSize)) {
      matrix[tag[1] - '0'][tag[0] - '0'] = ToFloat(element);
    } else {
      ReportUnknown(tag);
    }
  });
  return matrix;
}

BoneWeight ToBoneWeight(std::string_view data) {
  BoneWeight bones;
  CfgDecoder(data).DecodeTagsFor([&](std::string_view tag, std::string_view part) {
    if (tag.size() != 2 || !IsDigitBelow(tag[1], BoneWeight::kBones)) return;
    if (tag[0] == 'i') bones.boneIndex[tag[1] - '0'] = ToInt(part);
    if (tag[0] == 'w') bones.weight[tag[1] - '0'] = ToFloat(part);
  });
  return bones;
}

}  // namespace DecodeExtensions
}  // namespace morvaine
