#pragma once

#include <memory>
#include <vector>

#include "engine/scene/renderer.h"

namespace morvaine {

class SpriteRenderer;
namespace graphics {
class DrawCache;
}

/// Draws sprite renderers, its members, in place of the camera: together, by their sorting order,
/// where the group's own order puts them among the other renderers, and through a draw cache, so
/// that those which stay as they were cost one kept picture a frame. Scenery that lies still over a
/// moving background is what it is for. A member is drawn while it runs.
class SpriteGroup final : public Renderer {
 public:
  SpriteGroup();
  ~SpriteGroup() override;

  void Add(SpriteRenderer& member);

  void Draw(const Camera& camera) override;

 protected:
  void OnDisable() override;

 private:
  std::vector<Ref<SpriteRenderer>> members_;
  std::unique_ptr<graphics::DrawCache> cache_;
};

}  // namespace morvaine
