/*
 * Takes sprites out of the camera's hands, keeps them sorted, and passes the items of the running
 * ones to a single draw cache.
 */
#include "engine/scene/sprite_group.h"

#include <algorithm>

#include "engine/graphics/draw_cache.h"
#include "engine/scene/sprite_renderer.h"

namespace morvaine {
namespace {

/// Still scenery is worth keeping even when it spares less than a canvas must.
constexpr double kLeastSaving = 0.1;

}  // namespace

SpriteGroup::SpriteGroup() : cache_(std::make_unique<graphics::DrawCache>(kLeastSaving)) {}
SpriteGroup::~SpriteGroup() = default;

void SpriteGroup::Add(SpriteRenderer& member) {
  member.SetDrawnByCamera(false);
  members_.emplace_back(&member);
  // Orders are read here, at each addition; equal ones stay in the order they were added. A
  // destroyed member counts as 0 instead of being dereferenced.
  std::ranges::stable_sort(members_, {}, [](const Ref<SpriteRenderer>& renderer) {
    return renderer ? renderer->SortingOrder() : 0;
  });
}

void SpriteGroup::Draw(const Camera& /*camera*/) {
  // Destroyed members must go first, since the loop below dereferences each one.
  std::erase_if(members_, [](const Ref<SpriteRenderer>& member) { return !member; });
  std::vector<graphics::DrawCache::Item> items;
  for (const Ref<SpriteRenderer>& member : members_) {
    if (!member->IsRunning()) continue;
    if (const auto item = member->DrawItem()) items.push_back(*item);
  }
  cache_->Draw(items);
}

void SpriteGroup::OnDisable() { cache_->Clear(); }

}  // namespace morvaine
