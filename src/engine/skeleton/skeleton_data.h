#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/skeleton/animation.h"

namespace morvaine {

class Sprite;

struct Placement2D {
  Vec2 position;
  float rotation = 0;  ///< Degrees, anticlockwise.
  Vec2 scale{1};

  Mat4 ToMatrix() const;
};

/// What all copies of one figure share. assets/README.md describes the file format.
class SkeletonData final : public DataAsset {
 public:
  struct Bone {
    std::string name;
    int parent = -1;  ///< Always an earlier bone.
    Placement2D setup;
  };

  struct Slot {
    std::string name;
    int bone = 0;
    std::shared_ptr<Sprite> sprite;
    Placement2D placement;
    Color color = Color::White();
    bool additive = false;
  };

  /// The sprites that replace those of the slots, by slot index.
  using Skin = std::map<int, std::shared_ptr<Sprite>>;

  /// "mobs/snipjaw" is assets/skeletons/mobs/snipjaw.json. Shared between callers. A missing or
  /// broken file is logged by name and gives null.
  static std::shared_ptr<SkeletonData> Load(std::string_view name);
  /// Throws `std::runtime_error`, saying what is wrong.
  static std::shared_ptr<SkeletonData> Parse(std::string name, std::string_view json);

  const Animation* FindAnimation(std::string_view name) const;

  std::vector<Bone> bones;
  std::vector<Slot> slots;  ///< Back to front.
  std::map<std::string, Skin, std::less<>> skins;
  std::vector<Animation> animations;
};

}  // namespace morvaine
