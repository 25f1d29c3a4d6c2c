#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/graphics.h"
#include "engine/math/geometry.h"

namespace morvaine::graphics {

/// Draws the same list of draws frame after frame, and keeps the picture of the longest part of it
/// that has stayed the same in a texture, which it then shows at the cost of one copy. A part
/// stays the same while its vertices, its state and every value its shaders read do, the versions
/// of its textures included; a draw that samples a render texture, tests depth or blends in a way
/// that a copy cannot repeat is always drawn anew.
///
/// A part that starts with an opaque quad over the whole viewport is kept as it is drawn and shown
/// pixel for pixel. Any other part is kept with premultiplied colour and the share of what lies
/// below that still shows, and blended over it: the same picture, rounded once rather than at each
/// draw, so that it can differ from the one drawn anew by a step or two of eight bits. Once
/// `Prepare` has found its opaque squares, the largest rectangles of them are copied instead. Only
/// the screen and eight-bit render textures are drawn through the cache.
class DrawCache {
 public:
  struct Item {
    const TriangleList* triangles;
    DrawOptions options;
    /// Where the indices of each of its pieces end, in drawing order, for a draw made of pieces:
    /// a part that ends in it may then keep the pieces that stayed the same before one that moved.
    std::span<const std::uint32_t> pieceEnds = {};
  };

  DrawCache();
  ~DrawCache();
  DrawCache(const DrawCache&) = delete;
  DrawCache& operator=(const DrawCache&) = delete;

  /// Draws `items` in order, through the cache where it can.
  void Draw(std::span<const Item> items);
  /// Chooses ahead, before anything else is drawn, what the next `Draw` of the same items keeps,
  /// and returns the pixels of the target that it will then cover with opaque colour, whatever
  /// lies below. They are known once the kept picture has been shown and can be read back without
  /// waiting: from the frame after it was kept.
  std::span<const Rect> Prepare(std::span<const Item> items);
  /// Whether the last `Draw` covered what `Prepare` returned before it. It does not when the items
  /// changed in between.
  bool CoveredPrepared() const { return coveredPrepared_; }
  /// Forgets what is kept, and gives back the texture.
  void Clear();

  /// Whether the last `Draw` showed a kept part, kept before or during it.
  bool LastDrawUsedCache() const { return lastUsed_; }

 private:
  struct Seen {
    TriangleList triangles;
    std::vector<std::byte> state;
    bool cacheable = false;
    bool stable = false;         ///< The same as the frame before.
    std::size_t samePieces = 0;  ///< Of a draw that is not, the indices of its pieces that are.
    double samePiecesArea = 0;
    bool coversViewport = false;  ///< An opaque quad over the whole viewport.
    double area = 0;              ///< In pixels, what its triangles cover, overlaps counted twice.
    Rect pixels;                  ///< Around what it draws, in pixels of the target.
  };
  struct Part {
    std::size_t begin = 0, end = 0;
    std::size_t endPieces = 0;  ///< The indices of the draw at `end` that belong to the part.
    bool exact = false;
    Rect pixels;
    bool operator==(const Part&) const = default;
  };

  /// Notes the items, then chooses a part and keeps its picture.
  void Decide(std::span<const Item> items);
  /// Whether the items draw as they did when they were last noted.
  bool SameAsNoted(std::span<const Item> items);
  /// Of the rectangles of opaque squares found, the largest few, each a fair share of `pixels`:
  /// those that `Show` copies.
  std::vector<Rect> LargestOpaque(const Rect& pixels) const;
  /// Copies `rects` of the kept picture into the same pixels of the target.
  void Copy(std::span<const Rect> rects) const;
  /// Finds the squares of the kept picture that are opaque.
  void FindOpaque();
  void Note(std::span<const Item> items);
  std::optional<Part> Choose() const;
  void Fill(const Part& part, std::span<const Item> items);
  void Show(const Part& part);

  std::vector<Seen> seen_;
  std::vector<std::byte> scratch_;
  std::optional<Part> kept_;
  std::shared_ptr<RenderTexture> texture_;
  int contextNumber_ = 0;
  bool lastUsed_ = false;
  bool keptShown_ = false;
  bool opaqueFound_ = false;
  std::vector<Rect> opaque_;  ///< Of the kept part, in pixels of the target.
  bool prepared_ = false;
  bool coveredPrepared_ = true;
  bool preparedOpaque_ = false;
};

}  // namespace morvaine::graphics
