/*
 * Compiles one variant of a shader into a GL program and supplies it with the values of a draw.
 * The constructor links the program and lists its active uniforms. `Use` and `AppendState` both
 * walk that list and take their values from `DrawValues`, one to set them and the other to write
 * them down as bytes. A change to how one of the two picks a value has to be made in the other, or
 * the bytes stop describing the draw.
 */
#include "engine/graphics/shader_program.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture.h"
#include "engine/platform/files.h"

namespace morvaine {
namespace {

const std::string& Prelude() {
  // Read once and kept. If the read throws, the static stays unset and the next variant tries
  // again; the constructor of `ShaderProgram` logs the error.
  static const std::string prelude = [] {
    const auto text = Files::Read(Files::AssetsFolder() / "shaders/include/prelude.glsl");
    if (!text) throw std::runtime_error("shaders/include/prelude.glsl is missing");
    return *text;
  }();
  return prelude;
}

/// The start of a shader's or program's log, as one line.
std::string InfoLog(void (*read)(GLuint, GLsizei, GLsizei*, GLchar*), GLuint object) {
  std::string log(512, '\0');
  GLsizei length = 0;
  read(object, static_cast<GLsizei>(log.size()), &length, log.data());
  // `length` leaves out the closing null, so at most 511 characters remain.
  log.resize(length);
  std::ranges::replace(log, '\n', ' ');
  return log;
}

void AttachStage(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lasts as long as the program.
  GLint compiled = GL_FALSE;
  // Deleting an attached shader only marks it, so its status and log can still be read here, and
  // the throw below leaves no shader to release.
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) throw std::runtime_error(InfoLog(glGetShaderInfoLog, shader));
}

/// Looks up the values of one draw, in the order that `PropertyBlock` describes.
class DrawValues {
 public:
  DrawValues(const Shader& shader, const Material& material, const graphics::DrawOptions& options)
      : shader_(shader), material_(material), options_(options) {}

  Texture& TextureOf(PropertyId id) const {
    static const PropertyId kMainTexture("_MainTex");
    // For `_MainTex` a texture given with the draw comes before the blocks. Whatever is picked, a
    // null or dead texture is replaced by white, so that a sampler has something to read.
    Texture* texture = id == kMainTexture ? options_.texture : nullptr;
    if (!texture) {
      if (const auto* value = std::get_if<std::shared_ptr<Texture>>(Find(id)))
        texture = value->get();
    }
    return IsAlive(texture) ? *texture : *Texture2D::White();
  }

  Vec4 TexelSizeOf(PropertyId texture) const {
    const Vec2 size = TextureOf(texture).Size();
    // A texture of 256 by 128 gives (1/256, 1/128, 256, 128).
    return {1.0f / size, size};
  }

  Vec4 VectorOf(PropertyId id) const {
    static const PropertyId kTargetSize("uTargetSize");
    static const PropertyId kTime("uTime");
    // Answered before the blocks are searched, so a property of the same name cannot override
    // these two.
    if (id == kTargetSize) return {graphics::TargetSize(), 0, 0};
    if (id == kTime) return {Time::Now(), Time::UnscaledNow(), 0, 0};
    const PropertyValue* value = Find(id);
    // A float fills all four components. `get_if` accepts null, so a property that no block holds
    // ends up as zero.
    if (const auto* number = std::get_if<float>(value)) return Vec4(*number);
    const auto* vector = std::get_if<Vec4>(value);
    return vector ? *vector : Vec4(0);
  }

  Mat4 MatrixOf(PropertyId id) const {
    static const PropertyId kModel("uModel");
    static const PropertyId kViewProjection("uViewProjection");
    if (id == kModel) return options_.model;
    if (id == kViewProjection) return graphics::ViewProjection();
    const auto* matrix = std::get_if<Mat4>(Find(id));
    return matrix ? *matrix : Mat4(0);
  }

 private:
  const PropertyValue* Find(PropertyId id) const {
    // The first block that holds the name wins, whatever the type of its value: a float stored for
    // a texture hides a texture further down. The last two differ when a fallback's program draws
    // for the material; properties that only the material's shader declares then still find their
    // defaults.
    const PropertyBlock* blocks[] = {options_.properties, &material_, &Shader::Globals(),
                                     &shader_.Declaration().defaults,
                                     &material_.GetShader()->Declaration().defaults};
    for (const PropertyBlock* block : blocks) {
      if (const PropertyValue* value = block ? block->Find(id) : nullptr) return value;
    }
    return nullptr;
  }

  const Shader& shader_;
  const Material& material_;
  const graphics::DrawOptions& options_;
};

void SetVectorUniform(GLint location, GLenum type, const Vec4& v) {
  // A uniform of another type, such as an `int`, is not set.
  if (type == GL_FLOAT) glUniform1f(location, v.x);
  if (type == GL_FLOAT_VEC2) glUniform2f(location, v.x, v.y);
  if (type == GL_FLOAT_VEC3) glUniform3f(location, v.x, v.y, v.z);
  if (type == GL_FLOAT_VEC4) glUniform4f(location, v.x, v.y, v.z, v.w);
}

}  // namespace

ShaderProgram::ShaderProgram(const ShaderDeclaration& declaration, std::uint32_t keywords) {
  program_.Create();
  try {
    Link(declaration, keywords);
    ListUniforms();
    // Set last, so it is true only when both steps went through. The exception ends here, and a
    // caller learns of the failure from `IsLinked`.
    linked_ = true;
  } catch (const std::exception& error) {
    Log::Error(fmt::format("{}: the shader \"{}\" does not compile: {}", declaration.file,
                           declaration.name, error.what()));
  }
}

void ShaderProgram::Link(const ShaderDeclaration& declaration, std::uint32_t keywords) {
  std::string common;
  for (std::size_t i = 0; i < declaration.keywords.size(); ++i) {
    // Bit i stands for the keyword at index i: a mask of 5 defines the first and the third. The
    // defines precede the prelude, so that it can test them too.
    if (keywords >> i & 1) common += fmt::format("#define {} 1\n", declaration.keywords[i]);
  }
  common += Prelude() + declaration.common;

  const GLuint program = program_.Id();
  // `#version` has to open the source. The stage's define comes before the shared text, which both
  // stages compile and which can branch on it.
  AttachStage(program, GL_VERTEX_SHADER,
              "#version 300 es\n#define VERTEX\n" + common + declaration.vertex);
  AttachStage(program, GL_FRAGMENT_SHADER,
              "#version 300 es\n#define FRAGMENT\n" + common + declaration.fragment);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error(InfoLog(glGetProgramInfoLog, program));
}

void ShaderProgram::ListUniforms() {
  constexpr std::string_view kTexelSize = "_TexelSize";
  GLint count = 0;
  glGetProgramiv(program_.Id(), GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char buffer[256] = {};
    GLint arraySize = 0;
    GLenum type = 0;
    glGetActiveUniform(program_.Id(), i, sizeof buffer, nullptr, &arraySize, &type, buffer);
    std::string_view name = buffer;
    // "_MainTex_TexelSize" is kept under the id of "_MainTex", so that its value follows the
    // texture in use. The location still needs the full name, which `buffer` holds.
    const bool texelSize = name.ends_with(kTexelSize);
    if (texelSize) name.remove_suffix(kTexelSize.size());
    uniforms_.push_back({name, glGetUniformLocation(program_.Id(), buffer), type, texelSize});
  }
}

bool ShaderProgram::AppendState(const Shader& shader, const Material& material,
                                const graphics::DrawOptions& options,
                                std::vector<std::byte>& state) const {
  const auto append = [&](const auto& value) {
    const auto bytes = std::as_bytes(std::span(&value, 1));
    state.insert(state.end(), bytes.begin(), bytes.end());
  };
  append(this);
  append(program_.Id());
  const DrawValues values(shader, material, options);
  for (const auto& [id, location, type, texelSize] : uniforms_) {
    if (type == GL_SAMPLER_2D) {
      const Texture& texture = values.TextureOf(id);
      // `state` has been partly filled by now, so after false its bytes do not describe the draw.
      if (texture.IsDrawnInto()) return false;
      append(&texture);
      append(texture.Version());
    } else if (type == GL_FLOAT_MAT4) {
      append(values.MatrixOf(id));
    } else {
      append(texelSize ? values.TexelSizeOf(id) : values.VectorOf(id));
    }
  }
  return true;
}

bool ShaderProgram::SamplesWhite(const Shader& shader, const Material& material,
                                 const graphics::DrawOptions& options) {
  static const PropertyId kMainTexture("_MainTex");
  return &DrawValues(shader, material, options).TextureOf(kMainTexture) == Texture2D::White().get();
}

void ShaderProgram::Use(const Shader& shader, const Material& material,
                        const graphics::DrawOptions& options) const {
  glUseProgram(program_.Id());
  const DrawValues values(shader, material, options);
  GLint unit = 0;
  for (const auto& [id, location, type, texelSize] : uniforms_) {
    if (type == GL_SAMPLER_2D) {
      // Binding acts on the active unit, so the unit is chosen first. The sampler is then given
      // the unit's number, counted from 0 in list order.
      glActiveTexture(GL_TEXTURE0 + unit);
      values.TextureOf(id).Bind();
      glUniform1i(location, unit++);
    } else if (type == GL_FLOAT_MAT4) {
      const Mat4 matrix = values.MatrixOf(id);
      glUniformMatrix4fv(location, 1, GL_FALSE, &matrix[0].x);
    } else {
      SetVectorUniform(location, type, texelSize ? values.TexelSizeOf(id) : values.VectorOf(id));
    }
  }
}

}  // namespace morvaine
