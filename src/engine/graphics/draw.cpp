#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/graphics/context.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/shader_program.h"
#include "engine/graphics/texture.h"

namespace morvaine::graphics {
namespace {

GLenum GlFactor(BlendFactor factor) {
  constexpr GLenum kFactors[] = {
      GL_ZERO,      GL_ONE,
      GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
      GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
      GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR,
      GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA,
  };
  return kFactors[static_cast<int>(factor)];
}

GLenum GlOp(BlendOp op) {
  constexpr GLenum kOps[] = {GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT, GL_MIN,
                             GL_MAX};
  return kOps[static_cast<int>(op)];
}

bool BlendsOff(const ShaderDeclaration& shader, bool opaque) {
  const BlendMode blend = shader.blend;
  const bool covers = blend == BlendMode::Alpha || blend == BlendMode::Premultiplied;
  return blend == BlendMode::Off || (opaque && covers);
}

/// The alpha factors that keep, in a layer that starts transparent, the share of what lies below
/// that still shows through a blend of these colour factors; none when no layer can repeat it.
/// Alpha and premultiplied blends and additive ones have them already.
std::optional<std::pair<BlendFactor, BlendFactor>> CoverageFactors(const BlendState& state) {
  using F = BlendFactor;
  // The source's share must not depend on what lies below.
  if (state.op != BlendOp::Add || state.source == F::DestinationColor ||
      state.source == F::OneMinusDestinationColor || state.source == F::DestinationAlpha ||
      state.source == F::OneMinusDestinationAlpha) {
    return std::nullopt;
  }
  if (state.destination == F::OneMinusSourceAlpha) return std::pair(F::One, F::OneMinusSourceAlpha);
  if (state.destination == F::One) return std::pair(F::Zero, F::One);
  return std::nullopt;
}

void ApplyBlend(const ShaderDeclaration& shader, bool opaque) {
  const ColorWriteMask mask = shader.colorMask;
  glColorMask(mask & kWriteRed, mask & kWriteGreen, mask & kWriteBlue, mask & kWriteAlpha);
  if (BlendsOff(shader, opaque)) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  const BlendState& state = shader.blendState;
  glBlendFuncSeparate(GlFactor(state.source), GlFactor(state.destination),
                      GlFactor(state.sourceAlpha), GlFactor(state.destinationAlpha));
  glBlendEquationSeparate(GlOp(state.op), GlOp(state.alphaOp));
}

/// The shader that draws with the material's values now, or null when the material is not drawn
/// at all under the current replacement.
const Shader* DrawingShader(const Material& material) {
  const Context& context = GetContext();
  const Shader* own = material.GetShader().get();
  if (!context.replacementShader) return own;
  if (!context.replacementTag.empty()) {
    const std::string value = own->Tag(context.replacementTag);
    if (value.empty()) return nullptr;
    const std::string wanted = context.replacementShader->Tag(context.replacementTag);
    if (!wanted.empty() && wanted != value) return nullptr;
  }
  return context.replacementShader;
}

/// While `Warm` compiles a shader's own program for textured draws.
bool warmingOwnShader = false;

/// The shader's own variant for a white "_MainTex", named by its tag "Untextured", which draws the
/// same without sampling it: a texture lookup is most of what a plain fill costs a software driver.
const Shader* WithoutWhiteTexture(const Shader& shader, const Material& material,
                                  const DrawOptions& options) {
  const auto found = shader.Declaration().tags.find("Untextured");
  if (warmingOwnShader || found == shader.Declaration().tags.end() ||
      !ShaderProgram::SamplesWhite(shader, material, options)) {
    return &shader;
  }
  const std::shared_ptr<Shader> plain = Shader::Find(found->second);
  return IsAlive(plain.get()) ? plain.get() : &shader;
}

void ApplyCull(CullMode cull) {
  if (cull == CullMode::Off) return glDisable(GL_CULL_FACE);
  glEnable(GL_CULL_FACE);
  glFrontFace(GetContext().invertCulling ? GL_CCW : GL_CW);
  glCullFace(cull == CullMode::Back ? GL_BACK : GL_FRONT);
}

void ApplyDepth(DepthMode depth) {
  if (depth == DepthMode::Off) return glDisable(GL_DEPTH_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(depth == DepthMode::Write);
}

/// The shader and program that a draw uses now, or null for either when nothing is drawn.
std::pair<Shader*, const ShaderProgram*> DrawingProgram(const Material& material,
                                                        const DrawOptions& options) {
  if (material.IsDestroyed() || !IsAlive(material.GetShader())) return {};
  const Shader* drawing = DrawingShader(material);
  if (!IsAlive(drawing)) return {};
  Shader* shader = const_cast<Shader*>(WithoutWhiteTexture(*drawing, material, options));
  return {shader, shader->Variant(material.Keywords())};
}

/// Whether a texel of alpha 0 leaves the target as it is, in whatever the draw blends: its shader
/// says that it takes the alpha of its texture, and it blends by that alpha.
bool ClearTexelsDrawNothing(const DrawOptions& options) {
  if (options.opaque || !options.texture || !HasContext()) return false;
  const Material& material = options.material ? *options.material : *Material::DefaultSprite();
  const auto [shader, program] = DrawingProgram(material, options);
  if (!program) return false;
  const ShaderDeclaration& declaration = shader->Declaration();
  return declaration.tags.contains("ClearTexels") && declaration.depth == DepthMode::Off &&
         (declaration.blend == BlendMode::Alpha || declaration.blend == BlendMode::Additive);
}

/// Sets all the state of one draw call and counts it. False when nothing can be drawn.
bool BeginDraw(const DrawOptions& options, std::size_t indexCount) {
  if (!HasContext()) return false;
  DrawWaitingBackdropOfTarget();
  const Material& material = options.material ? *options.material : *Material::DefaultSprite();
  const auto [shader, program] = DrawingProgram(material, options);
  if (!program) return false;

  // A render texture's first use changes bindings: make the target, bind the textures, and only
  // then bind the target.
  const GLuint framebuffer = TargetFramebuffer();
  program->Use(*shader, material, options);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  const ShaderDeclaration& declaration = shader->Declaration();
  if (declaration.depth != DepthMode::Off) ClearWaitingDepth();
  ApplyViewport();
  ApplyScissor(options.scissor);

  ApplyBlend(declaration, options.opaque);
  ApplyCull(declaration.cull);
  ApplyDepth(declaration.depth);

  Statistics& statistics = GetContext().statistics;
  ++statistics.drawCalls;
  statistics.triangles += static_cast<int>(indexCount / 3);
  return true;
}

/// The buffers that all streamed geometry passes through.
class Stream {
 public:
  static Stream& Get() {
    static Stream stream;
    return stream;
  }

  /// Gives the buffers new storage each time, so the driver never waits for an earlier draw.
  void Fill(std::span<const Vertex2D> vertices, std::span<const std::uint32_t> indices) {
    if (!vertexArray_) Create();
    glBindVertexArray(vertexArray_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Id());
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
  }

 private:
  void Create() {
    glBindVertexArray(vertexArray_.Create());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Create());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.Create());
    const auto describe = [](GLuint attribute, GLint size, GLenum type, std::size_t offset) {
      glEnableVertexAttribArray(attribute);
      glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(Vertex2D),
                            BufferOffset(offset));
    };
    describe(kPosition, 3, GL_FLOAT, offsetof(Vertex2D, position));
    describe(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex2D, color));
    for (GLuint i = 0; i < 4; ++i) {
      describe(kUv0 + i, 4, GL_FLOAT, offsetof(Vertex2D, uv) + i * sizeof(Vec4));
    }
  }

  GpuHandle vertexArray_{GpuHandle::Kind::VertexArray};
  GpuHandle vertexBuffer_{GpuHandle::Kind::Buffer};
  GpuHandle indexBuffer_{GpuHandle::Kind::Buffer};
};

}  // namespace

DrawState AppendDrawState(const DrawOptions& options, std::vector<std::byte>& state) {
  const auto append = [&](const auto& value) {
    const auto bytes = std::as_bytes(std::span(&value, 1));
    state.insert(state.end(), bytes.begin(), bytes.end());
  };
  const Context& context = GetContext();
  append(context.target.get());
  append(TargetSize());
  append(context.viewport.value_or(Rect{}));
  append(context.invertCulling);
  append(options.scissor.has_value());
  append(options.scissor.value_or(Rect{}));
  append(options.opaque);
  append(options.model);
  append(context.viewProjection);
  if (!HasContext()) return {};
  const Material& material = options.material ? *options.material : *Material::DefaultSprite();
  const auto [shader, program] = DrawingProgram(material, options);
  // A draw that draws nothing draws nothing again.
  if (!program) return {.cacheable = true};
  const ShaderDeclaration& declaration = shader->Declaration();
  append(shader);
  append(declaration.blendState);
  append(declaration.blend);
  append(declaration.cull);
  const DrawState drawn{.opaque = BlendsOff(declaration, options.opaque),
                        .culls = declaration.cull != CullMode::Off};
  if (declaration.colorMask != kWriteAll || declaration.depth != DepthMode::Off) return drawn;
  // A layer keeps what it can blend again: an opaque draw that promises alpha 1, or a blend whose
  // alpha keeps the share of what lies below that still shows.
  if (drawn.opaque ? !options.opaque : [&] {
        const BlendState& blend = declaration.blendState;
        const auto coverage = CoverageFactors(blend);
        return !coverage || blend.alphaOp != BlendOp::Add ||
               *coverage != std::pair(blend.sourceAlpha, blend.destinationAlpha);
      }()) {
    return drawn;
  }
  if (!program->AppendState(*shader, material, options, state)) return drawn;
  return {.cacheable = true, .opaque = drawn.opaque, .culls = drawn.culls};
}

std::vector<Rect> LargestRects(std::span<const Rect> rects, const Rect& area) {
  // Each at least this share of the area's pixels, and so many at most.
  constexpr float kLeastShare = 0.003f;
  constexpr std::size_t kMost = 16;
  std::vector<Rect> largest(rects.begin(), rects.end());
  std::ranges::sort(largest, std::greater{},
                    [](const Rect& rect) { return rect.width * rect.height; });
  const float least = kLeastShare * area.width * area.height;
  largest.erase(std::ranges::find_if(
                    largest, [&](const Rect& rect) { return rect.width * rect.height < least; }),
                largest.end());
  if (largest.size() > kMost) largest.resize(kMost);
  return largest;
}

std::vector<Rect> Uncovered(const Rect& area, std::span<const Rect> hidden) {
  std::vector<float> rows{area.y, area.Max().y};
  std::vector<Rect> overlapping;
  for (const Rect& rect : hidden) {
    if (!rect.Overlaps(area)) continue;
    overlapping.push_back(rect);
    for (const float y : {rect.y, rect.Max().y}) {
      if (y > area.y && y < area.Max().y) rows.push_back(y);
    }
  }
  std::ranges::sort(rows);
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  std::vector<Rect> uncovered;
  std::vector<std::pair<float, float>> spans;
  for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
    const float bottom = rows[row], top = rows[row + 1];
    spans.clear();
    for (const Rect& rect : overlapping) {
      if (rect.y <= bottom && rect.Max().y >= top) spans.emplace_back(rect.x, rect.Max().x);
    }
    std::ranges::sort(spans);
    float left = area.x;
    for (const auto& [from, to] : spans) {
      if (from > left) uncovered.push_back(Rect::FromMinMax({left, bottom}, {from, top}));
      left = std::max(left, to);
    }
    if (left < area.Max().x)
      uncovered.push_back(Rect::FromMinMax({left, bottom}, {area.Max().x, top}));
  }
  return uncovered;
}

namespace {

/// The side of the squares of pixels in which a quad finds that it samples only clear texels.
constexpr float kClearSquare = 16;

/// Of each quad that `TriangleList::AddQuad` made, upright on the target, with its values even
/// across it, the parts that `hidden` leaves, and that sample other than clear texels of `clear`
/// when it is given; any other triangles as they are. False, and `kept` left as it was, when
/// nothing is left out.
bool LeaveOutHidden(std::span<const Vertex2D> vertices, std::span<const std::uint32_t> indices,
                    const Mat4& model, std::span<const Rect> hidden, const Texture* clear,
                    TriangleList& kept) {
  if (indices.size() % 6 != 0) return false;
  const Mat4 toClip = ViewProjection() * model;
  const Rect viewport = GetContext().viewport.value_or(Rect::FromMinMax({}, TargetSize()));
  const auto inPixels = [&](const Vec3& point) -> std::optional<Vec2> {
    const Vec4 clip = toClip * Vec4(point, 1);
    if (!(clip.w > 0)) return std::nullopt;
    return viewport.Min() + (Vec2(clip) / clip.w * 0.5f + 0.5f) * viewport.Size();
  };
  const auto even = [](const auto& a, const auto& b, const auto& c, const auto& d) {
    // The fourth corner where the other three put it.
    const auto expected = b + d - a;
    const auto scale = glm::abs(a) + glm::abs(b) + glm::abs(d) + 1.0f;
    return glm::all(glm::lessThanEqual(glm::abs(c - expected), scale * 1e-6f));
  };
  bool leftOut = false;
  std::vector<Rect> leave;
  for (std::size_t at = 0; at < indices.size(); at += 6) {
    const std::uint32_t first = indices[at];
    const std::span<const std::uint32_t> quad = indices.subspan(at, 6);
    const bool isQuad = quad[1] == first + 1 && quad[2] == first + 2 && quad[3] == first + 2 &&
                        quad[4] == first + 3 && quad[5] == first;
    std::optional<Vec2> p0, p1, p2, p3;
    if (isQuad) {
      p0 = inPixels(vertices[first].position);
      p1 = inPixels(vertices[first + 1].position);
      p2 = inPixels(vertices[first + 2].position);
      p3 = inPixels(vertices[first + 3].position);
    }
    const auto keepAsItIs = [&] {
      if (leftOut) kept.indices.insert(kept.indices.end(), quad.begin(), quad.end());
    };
    if (!p0 || !p1 || !p2 || !p3) {
      keepAsItIs();
      continue;
    }
    const Vec2 alongS = *p3 - *p0, alongT = *p1 - *p0;
    const bool upright = ((alongS.y == 0 && alongT.x == 0 && alongS.x != 0 && alongT.y != 0) ||
                          (alongS.x == 0 && alongT.y == 0 && alongS.y != 0 && alongT.x != 0)) &&
                         even(*p0, *p1, *p2, *p3);
    const Vertex2D& v0 = vertices[first];
    const Vertex2D& v1 = vertices[first + 1];
    const Vertex2D& v2 = vertices[first + 2];
    const Vertex2D& v3 = vertices[first + 3];
    // Only an upright quad is cut: its parts then draw each pixel as the whole does.
    bool values = upright && v0.color == v1.color && v0.color == v2.color && v0.color == v3.color &&
                  even(v0.position, v1.position, v2.position, v3.position);
    for (std::size_t i = 0; values && i < v0.uv.size(); ++i) {
      values = even(v0.uv[i], v1.uv[i], v2.uv[i], v3.uv[i]);
    }
    const Rect pixels = Rect::FromMinMax(glm::min(*p0, *p2), glm::max(*p0, *p2));
    // Where a pixel lies from the first corner towards the fourth, and towards the second.
    const auto place = [&](Vec2 pixel) {
      const Vec2 offset = pixel - *p0;
      return alongS.x != 0 ? Vec2(offset.x / alongS.x, offset.y / alongT.y)
                           : Vec2(offset.y / alongS.y, offset.x / alongT.x);
    };
    leave.clear();
    if (values) {
      for (const Rect& rect : hidden) {
        if (rect.Overlaps(pixels)) leave.push_back(rect);
      }
    }
    if (values && clear) {
      // The texture coordinates around those that a rectangle's pixels sample.
      const auto texels = [&](const Rect& rect) {
        Vec2 min{INFINITY}, max{-INFINITY};
        for (const Vec2& pixel :
             {rect.Min(), rect.Max(), Vec2(rect.x, rect.Max().y), Vec2(rect.Max().x, rect.y)}) {
          const Vec2 st = place(pixel);
          const Vec2 uv =
              Vec2(v0.uv[0] + st.x * (v3.uv[0] - v0.uv[0]) + st.y * (v1.uv[0] - v0.uv[0]));
          min = glm::min(min, uv);
          max = glm::max(max, uv);
        }
        return Rect::FromMinMax(min, max);
      };
      // Rows of clear squares, each made one with a row just like it below.
      const std::size_t fromHidden = leave.size();
      const auto add = [&](const Rect& run) {
        const auto below = std::find_if(leave.begin() + static_cast<std::ptrdiff_t>(fromHidden),
                                        leave.end(), [&](const Rect& rect) {
                                          return rect.x == run.x && rect.width == run.width &&
                                                 rect.Max().y == run.y;
                                        });
        if (below != leave.end()) {
          below->height += run.height;
        } else {
          leave.push_back(run);
        }
      };
      const Vec2 first = glm::floor(pixels.Min() / kClearSquare) * kClearSquare;
      for (float y = first.y; y < pixels.Max().y; y += kClearSquare) {
        std::optional<Rect> run;
        for (float x = first.x; x < pixels.Max().x; x += kClearSquare) {
          const Rect square = Rect{x, y, kClearSquare, kClearSquare}.Intersection(pixels);
          if (!square.IsEmpty() && clear->SamplesClear(texels(square))) {
            run = run ? Rect::FromMinMax(run->Min(), square.Max()) : square;
          } else if (run) {
            add(*std::exchange(run, std::nullopt));
          }
        }
        if (run) add(*run);
      }
    }
    if (leave.empty()) {
      keepAsItIs();
      continue;
    }
    if (!std::exchange(leftOut, true)) {
      // The quads before this one, and those after it that are not cut, keep their vertices.
      kept.vertices.assign(vertices.begin(), vertices.end());
      kept.indices.assign(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(at));
    }
    const auto corner = [&](Vec2 st) {
      Vertex2D vertex = v0;
      vertex.position =
          v0.position + st.x * (v3.position - v0.position) + st.y * (v1.position - v0.position);
      for (std::size_t i = 0; i < vertex.uv.size(); ++i) {
        vertex.uv[i] = v0.uv[i] + st.x * (v3.uv[i] - v0.uv[i]) + st.y * (v1.uv[i] - v0.uv[i]);
      }
      return vertex;
    };
    for (const Rect& part : Uncovered(pixels, leave)) {
      const Vec2 a = place(part.Min()), b = place(part.Max());
      const Vec2 low = glm::min(a, b), high = glm::max(a, b);
      kept.AddQuad({corner(low), corner({low.x, high.y}), corner(high), corner({high.x, low.y})});
    }
  }
  return leftOut;
}

/// The share of the viewport's pixels, hidden ones, that a draw must reach for it to be worth the
/// draws that leave them out.
constexpr double kLeastScissoredSaving = 0.02;
/// How many hidden rectangles one draw leaves out at most.
constexpr std::size_t kMostLeftOut = 2;

/// The rectangles that the triangles are drawn in, one draw each, to leave out the few hidden
/// rectangles whose pixels they reach the most, where that spares enough; none otherwise. A
/// scissor keeps every pixel that it lets through as the whole draw makes it, whatever the
/// triangles' slant, so the parts of turned quads that cannot be cut are left out this way.
std::vector<Rect> AroundHidden(std::span<const Vertex2D> vertices,
                               std::span<const std::uint32_t> indices, const DrawOptions& options,
                               std::span<const Rect> hidden) {
  const Mat4 toClip = ViewProjection() * options.model;
  const Context& context = GetContext();
  const Rect viewport = context.viewport.value_or(Rect::FromMinMax({}, TargetSize()));
  std::vector<double> reached(hidden.size());
  std::optional<Rect> bounds;
  for (std::size_t at = 0; at + 2 < indices.size(); at += 3) {
    Vec2 min{INFINITY}, max{-INFINITY};
    for (std::size_t corner = 0; corner < 3; ++corner) {
      const Vec4 clip = toClip * Vec4(vertices[indices[at + corner]].position, 1);
      // What reaches behind the eye is left to the driver.
      if (!(clip.w > 0)) return {};
      const Vec2 pixel = viewport.Min() + (Vec2(clip) / clip.w * 0.5f + 0.5f) * viewport.Size();
      min = glm::min(min, pixel);
      max = glm::max(max, pixel);
    }
    const Rect triangle = Rect::FromMinMax(min, max);
    bounds = bounds ? Rect::FromMinMax(glm::min(bounds->Min(), min), glm::max(bounds->Max(), max))
                    : triangle;
    for (std::size_t i = 0; i < hidden.size(); ++i) {
      const Rect both = hidden[i].Intersection(triangle);
      // A triangle fills about half the rectangle around it.
      reached[i] += double{both.width} * both.height / 2;
    }
  }
  if (!bounds || reached.empty()) return {};
  Rect area = viewport.Intersection(*bounds);
  if (options.scissor) area = area.Intersection(*options.scissor);
  area = Rect::FromMinMax(glm::floor(area.Min()), glm::ceil(area.Max()));
  // The hidden rectangles reached the most, each enough; only the pixels wholly inside them are
  // left out.
  std::vector<std::size_t> order(hidden.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::ranges::sort(order, std::greater{}, [&](std::size_t i) { return reached[i]; });
  std::vector<Rect> out;
  for (const std::size_t i : order) {
    if (out.size() == kMostLeftOut ||
        reached[i] < kLeastScissoredSaving * viewport.width * viewport.height) {
      break;
    }
    const Rect inside = area.Intersection(
        Rect::FromMinMax(glm::ceil(hidden[i].Min()), glm::floor(hidden[i].Max())));
    if (!inside.IsEmpty()) out.push_back(inside);
  }
  if (out.empty()) return {};
  std::vector<Rect> around;
  // Bands of the same span, one above the other, are one rectangle.
  for (const Rect& part : Uncovered(area, out)) {
    const auto below = std::ranges::find_if(around, [&](const Rect& rect) {
      return rect.x == part.x && rect.width == part.width && rect.Max().y == part.y;
    });
    if (below != around.end()) {
      below->height += part.height;
    } else {
      around.push_back(part);
    }
  }
  // Nothing left to draw is drawn once, in nothing.
  if (around.empty()) around.push_back({area.x, area.y, 0, 0});
  return around;
}

}  // namespace

void SetHiddenPixels(std::span<const Rect> pixels) {
  Context& context = GetContext();
  context.hiddenPixels.assign(pixels.begin(), pixels.end());
  context.hiddenIn = context.target;
}

std::span<const Rect> HiddenPixels() {
  const Context& context = GetContext();
  if (context.hiddenIn != context.target) return {};
  return context.hiddenPixels;
}

void CheckTriangles(std::span<const std::uint32_t> indices, std::size_t vertexCount) {
  if (indices.size() % 3 != 0) throw std::invalid_argument("Triangle indices must come in threes");
  // Eight maxima side by side, so that each comparison waits only on the one eight indices back:
  // a mesh of some 100,000 triangles is checked every time that it is built.
  std::array<std::uint32_t, 8> largest{};
  std::size_t i = 0;
  for (; i + largest.size() <= indices.size(); i += largest.size()) {
    for (std::size_t j = 0; j < largest.size(); ++j)
      largest[j] = std::max(largest[j], indices[i + j]);
  }
  std::uint32_t top = std::ranges::max(largest);
  for (; i < indices.size(); ++i) top = std::max(top, indices[i]);
  if (!indices.empty() && top >= vertexCount) {
    throw std::out_of_range("A triangle names a vertex that does not exist");
  }
}

void DrawTriangles(std::span<const Vertex2D> vertices, std::span<const std::uint32_t> indices,
                   const DrawOptions& options) {
  CheckTriangles(indices, vertices.size());
  const Context& context = GetContext();
  std::vector<Rect> scissors;
  if (!context.hiddenPixels.empty() && context.hiddenIn == context.target) {
    // What later draws cover is left out, where that keeps the picture as it is.
    thread_local TriangleList kept;
    kept.Clear();
    if (LeaveOutHidden(vertices, indices, options.model, context.hiddenPixels,
                       ClearTexelsDrawNothing(options) ? options.texture : nullptr, kept)) {
      vertices = kept.vertices;
      indices = kept.indices;
    }
    scissors = AroundHidden(vertices, indices, options, context.hiddenPixels);
  }
  if (indices.empty()) return;
  if (scissors.empty()) {
    if (!BeginDraw(options, indices.size())) return;
    Stream::Get().Fill(vertices, indices);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    return;
  }
  // The same triangles, once in each rectangle.
  DrawOptions scissored = options;
  scissored.scissor = scissors.front();
  if (!BeginDraw(scissored, indices.size())) return;
  Stream::Get().Fill(vertices, indices);
  for (std::size_t i = 0; i < scissors.size(); ++i) {
    if (i > 0) {
      ApplyScissor(scissors[i]);
      Statistics& statistics = GetContext().statistics;
      ++statistics.drawCalls;
      statistics.triangles += static_cast<int>(indices.size() / 3);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
  }
}

void DrawTriangles(const TriangleList& list, const DrawOptions& options) {
  DrawTriangles(list.vertices, list.indices, options);
}

void DrawLines(std::span<const Vertex2D> vertices, const DrawOptions& options) {
  if (vertices.empty() || !BeginDraw(options, 0)) return;
  Stream::Get().Fill(vertices, {});
  glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices.size()));
}

void DrawQuad(const Rect& area, const DrawOptions& options) {
  TriangleList quad;
  quad.AddQuad(area, {0, 0, 1, 1}, ToColor32(Color::White()));
  DrawTriangles(quad, options);
}

void DrawMesh(Mesh& mesh, int submesh, const DrawOptions& options) {
  const std::size_t indexCount = mesh.Triangles(submesh).size();
  if (indexCount > 0 && !mesh.IsDestroyed() && BeginDraw(options, indexCount)) mesh.Submit(submesh);
}

void CopyTarget(RenderTexture& destination) {
  const RenderTextureFormat from = Target() ? Target()->Format() : RenderTextureFormat::Rgba8;
  if (Target().get() == &destination) throw std::invalid_argument("A copy cannot read its target");
  if (from != destination.Format() || from == RenderTextureFormat::Depth) {
    throw std::invalid_argument("A copy needs a colour target and a texture of the same format");
  }
  if (!HasContext()) return;
  DrawWaitingBackdropOfTarget();
  // Making either framebuffer may change the bindings, so both come first.
  const GLuint into = destination.Framebuffer();
  const GLuint source = TargetFramebuffer();
  const Vec2Int size = TargetSize();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into);
  ApplyScissor(std::nullopt);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, destination.Width(), destination.Height(),
                    GL_COLOR_BUFFER_BIT, size == destination.Size() ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, source);
}

void Blit(Texture* source, RenderTexture* destination, const Material* material) {
  if (source && source == destination) throw std::invalid_argument("A blit cannot read its target");
  if (!HasContext()) return;
  static const auto copy = Material::Create("Copy");
  const Rect unit{0, 0, 1, 1};
  const StateScope scope;
  // The pointer owns nothing, and the scope drops it again.
  SetTarget({std::shared_ptr<void>(), destination});
  SetViewProjection(Orthographic(unit));
  SetInvertCulling(false);
  DrawQuad(unit, {.material = material ? material : copy.get(), .texture = source});
}

void Warm(const Material& material, bool opaque) {
  // Drivers finish compiling at the first draw, even one that covers no pixel. A shader that has a
  // stand-in for the white texture is warmed both ways, since textured draws use its own program.
  DrawQuad({}, {.material = &material, .opaque = opaque});
  if (!IsAlive(material.GetShader()) || material.GetShader()->Tag("Untextured").empty()) return;
  warmingOwnShader = true;
  DrawQuad({}, {.material = &material, .opaque = opaque});
  warmingOwnShader = false;
}

int WarmVariants(const std::shared_ptr<Shader>& shader, std::span<const KeywordSet> keywordSets) {
  if (!HasContext() || !IsAlive(shader)) return 0;
  const Shader* replacement = std::exchange(GetContext().replacementShader, nullptr);
  const auto material = std::make_shared<Material>(shader);
  int drawn = 0;
  for (const KeywordSet& keywords : keywordSets) {
    material->Keywords() = keywords;
    if (!shader->Variant(keywords)) continue;
    Warm(*material);
    ++drawn;
  }
  GetContext().replacementShader = replacement;
  return drawn;
}

void SetReplacementShader(const Shader* shader, std::string tag) {
  GetContext().replacementShader = shader;
  GetContext().replacementTag = shader ? std::move(tag) : std::string();
}

}  // namespace morvaine::graphics
