#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/graphics/property_block.h"

namespace morvaine {

class ShaderProgram;

/// `Alpha` and `Additive` expect straight alpha from the shader. `Additive` keeps the destination's
/// alpha. `Custom` takes its factors from the declaration's `blendState`.
enum class BlendMode { Off, Alpha, Premultiplied, Additive, Multiply, Custom };
/// What a blend multiplies the source (what the shader gives) or the destination by.
enum class BlendFactor {
  Zero,
  One,
  SourceColor,
  OneMinusSourceColor,
  SourceAlpha,
  OneMinusSourceAlpha,
  DestinationColor,
  OneMinusDestinationColor,
  DestinationAlpha,
  OneMinusDestinationAlpha,
};
/// How the two weighted sides are combined. `Subtract` is source minus destination. `Min` and
/// `Max` ignore the factors.
enum class BlendOp { Add, Subtract, ReverseSubtract, Min, Max };

/// The channels that a draw writes, a bit each: red 1, green 2, blue 4, alpha 8.
using ColorWriteMask = std::uint8_t;
inline constexpr ColorWriteMask kWriteRed = 1, kWriteGreen = 2, kWriteBlue = 4, kWriteAlpha = 8,
                                kWriteRgb = 7, kWriteAll = 15;

/// Colour and alpha have factors and an operation each.
struct BlendState {
  BlendFactor source = BlendFactor::One;
  BlendFactor destination = BlendFactor::Zero;
  BlendFactor sourceAlpha = BlendFactor::One;
  BlendFactor destinationAlpha = BlendFactor::Zero;
  BlendOp op = BlendOp::Add;
  BlendOp alphaOp = BlendOp::Add;

  /// The factors of a preset, with `Add` for both operations. `Off` and `Custom` give one and zero.
  static BlendState Of(BlendMode mode);
  constexpr bool operator==(const BlendState&) const = default;
};
enum class CullMode { Off, Back, Front };
/// `Test` hides what lies behind; `Write` also records the depth.
enum class DepthMode { Off, Test, Write };
enum class PropertyKind { Float, Vector, Color, Matrix, Texture };

/// What a `.shader` file says of one shader. assets/shaders/README.md describes the format.
struct ShaderDeclaration {
  struct Property {
    PropertyId id;
    PropertyKind kind = PropertyKind::Float;
  };

  std::string name;
  std::string file;
  std::vector<Property> properties;
  PropertyBlock defaults;
  std::vector<std::string> keywords;
  std::map<std::string, std::string, std::less<>> tags;
  /// The shader that draws in this one's place where a variant of it does not compile.
  std::string fallback;
  BlendMode blend = BlendMode::Off;
  /// The factors of `blend` (its own for `Custom`) and the operations of `@blendop`.
  BlendState blendState;
  ColorWriteMask colorMask = kWriteAll;
  CullMode cull = CullMode::Off;
  DepthMode depth = DepthMode::Off;
  /// GLSL: the defines, the properties' uniforms and the `@common` section.
  std::string common;
  std::string vertex;
  std::string fragment;

  /// Every shader that `source` declares. Throws, naming the file and line, when it is malformed.
  static std::vector<ShaderDeclaration> Parse(std::string_view source, const std::string& file);
};

/// A named GLSL program with its draw state. Each combination of its keywords is a variant, which
/// compiles on first use; one that does not compile is logged once and draws nothing.
class Shader final : public Object {
 public:
  static constexpr int kTransparentQueue = 3000;

  explicit Shader(ShaderDeclaration declaration);
  ~Shader() override;

  /// A shader declared under assets/shaders. Null, after one logged error, when there is none.
  /// Built in: "Sprites/Default", "Sprites/Additive", "Unlit/Texture", "Unlit/Transparent",
  /// "Diffuse", "Lit" (by the scene's lighting, see `SceneLighting`) and "Copy".
  static std::shared_ptr<Shader> Find(std::string_view name);
  /// All that `Find` knows, sorted.
  static std::vector<std::string> Names();

  /// The values and keywords that every material sees.
  static PropertyBlock& Globals();
  static KeywordSet& GlobalKeywords();

  const ShaderDeclaration& Declaration() const { return declaration_; }
  bool HasProperty(PropertyId id) const;
  /// With `searchFallBacks`, a tag that this shader lacks is looked for along its fallbacks.
  std::string Tag(std::string_view key, std::string_view defaultValue = {},
                  bool searchFallBacks = false) const;
  /// The shader named by `@fallback`, or null.
  std::shared_ptr<Shader> Fallback() const;
  /// From the tag "Queue": Background 1000, Geometry 2000 (the default), AlphaTest 2450,
  /// Transparent 3000, Overlay 4000.
  int RenderQueue() const { return queue_; }
  /// Whether the plain variant compiles. False while there is no window.
  bool IsSupported();

  /// The variant for these and the global keywords. When it is broken, the fallback's variant for
  /// the same keywords, or null without one. For the renderer.
  ShaderProgram* Variant(const KeywordSet& keywords);
  /// How many variants all shaders have compiled so far, to see whether a draw had to wait for one.
  static std::size_t VariantsCompiled();

 private:
  ShaderProgram* OwnVariant(const KeywordSet& keywords);

  ShaderDeclaration declaration_;
  int queue_;
  std::map<std::uint32_t, std::unique_ptr<ShaderProgram>> variants_;
};

}  // namespace morvaine
