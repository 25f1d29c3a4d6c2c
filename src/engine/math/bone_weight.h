#pragma once

#include <array>
#include <cstdint>

namespace morvaine {

/// The bones that move a skinned vertex, and how much each of them does.
struct BoneWeight {
  static constexpr int kBones = 4;

  std::array<std::int32_t, kBones> boneIndex{};
  std::array<float, kBones> weight{};

  bool operator==(const BoneWeight&) const = default;
};

}  // namespace morvaine
