#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "engine/graphics/context.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/shader_program.h"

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

/// Sets all the state of one draw call and counts it. False when nothing can be drawn.
bool BeginDraw(const DrawOptions& options, std::size_t indexCount) {
  if (!HasContext()) return false;
  const Material& material = options.material ? *options.material : *Material::DefaultSprite();
  const auto [shader, program] = DrawingProgram(material, options);
  if (!program) return false;

  // A render texture's first use changes bindings: make the target, bind the textures, and only
  // then bind the target.
  const GLuint framebuffer = TargetFramebuffer();
  program->Use(*shader, material, options);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  ApplyViewport();
  ApplyScissor(options.scissor);

  const ShaderDeclaration& declaration = shader->Declaration();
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

void CheckTriangles(std::span<const std::uint32_t> indices, std::size_t vertexCount) {
  if (indices.size() % 3 != 0) throw std::invalid_argument("Triangle indices must come in threes");
  if (!indices.empty() && std::ranges::max(indices) >= vertexCount) {
    throw std::out_of_range("A triangle names a vertex that does not exist");
  }
}

void DrawTriangles(std::span<const Vertex2D> vertices, std::span<const std::uint32_t> indices,
                   const DrawOptions& options) {
  CheckTriangles(indices, vertices.size());
  if (indices.empty() || !BeginDraw(options, indices.size())) return;
  Stream::Get().Fill(vertices, indices);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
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
