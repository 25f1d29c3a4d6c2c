/*
 * Turns the text of a `.shader` file into one declaration per `@shader` line. `Parse` goes line by
 * line: header lines become fields through `ReadSetting`, and lines under a section name are
 * collected as GLSL by a `Section`. Settings ahead of the first `@shader` fill a shared
 * declaration from which the shaders are copied. Neighbouring `@shader` blocks with no GLSL
 * between them form a run and share the sections that follow. The helpers throw bare messages, to
 * which `Parse` adds the file and line.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iomanip>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/graphics/shader.h"
#include "engine/platform/files.h"

namespace morvaine {
namespace {

constexpr std::size_t kMaxKeywords = 32;  // A variant is a 32-bit mask.

std::string NextWord(std::istream& words) {
  std::string word;
  if (!(words >> word)) throw std::runtime_error("a word is missing");
  return word;
}

// The text is taken as it stands, a `//` included, apart from blanks at both ends and the `\r` of
// a CRLF line. With nothing left, `find_last_not_of` gives `npos`, which plus one wraps to 0, so
// the result is empty.
std::string RestOfLine(std::istream& words) {
  std::string rest;
  std::getline(words >> std::ws, rest);
  return rest.erase(rest.find_last_not_of(" \t\r") + 1);
}

/// `names` are in the order of the enumeration.
template <class Enum>
Enum NextChoice(std::istream& words, std::initializer_list<std::string_view> names) {
  const std::string word = NextWord(words);
  const auto found = std::ranges::find(names, word);
  if (found == names.end()) {
    throw std::runtime_error(fmt::format("\"{}\" is not one of {}", word, fmt::join(names, ", ")));
  }
  // The position is the value: "back" in {"off", "back", "front"} gives 1, `CullMode::Back`. A
  // list may stop short of the last enumerators, as the one for `@blend` does with `Custom`.
  return static_cast<Enum>(found - names.begin());
}

void ReadProperty(std::istream& words, ShaderDeclaration& shader) {
  constexpr std::array kTypes = {"float", "vec4", "vec4", "mat4", "sampler2D"};
  const auto kind =
      NextChoice<PropertyKind>(words, {"float", "vector", "color", "matrix", "texture"});
  const std::string name = NextWord(words);
  shader.properties.push_back({name, kind});
  shader.common += fmt::format("uniform {} {};\n", kTypes[static_cast<int>(kind)], name);

  if (kind == PropertyKind::Texture) {
    // `_TexelSize` gets no default, since `ShaderProgram` computes it from the texture that the
    // draw samples.
    shader.common += fmt::format("uniform vec4 {0}_ST, {0}_TexelSize;\n", name);
    shader.defaults.SetVector(name + "_ST", {1, 1, 0, 0});
  } else if (kind == PropertyKind::Matrix) {
    shader.defaults.SetMatrix(name, Mat4(1));
  } else {
    Vec4 value(0, 0, 0, kind == PropertyKind::Color ? 1 : 0);
    float number = 0;
    // Reading stops at the first word that is not a number, a `//` for instance, and the other
    // components keep their starting values: a colour given as `1 0.5` becomes (1, 0.5, 0, 1), a
    // vector (1, 0.5, 0, 0).
    for (int i = 0; i < 4 && words >> number; ++i) value[i] = number;
    shader.defaults.Set(name, kind == PropertyKind::Float ? PropertyValue(value.x) : value);
  }
}

BlendFactor NextFactor(std::istream& words) {
  return NextChoice<BlendFactor>(
      words, {"zero", "one", "srccolor", "oneminussrccolor", "srcalpha", "oneminussrcalpha",
              "dstcolor", "oneminusdstcolor", "dstalpha", "oneminusdstalpha"});
}

BlendOp NextOp(std::istream& words) {
  return NextChoice<BlendOp>(words, {"add", "sub", "revsub", "min", "max"});
}

/// A preset, or the colour's two factors, optionally followed by the alpha's.
void ReadBlend(std::istream& words, ShaderDeclaration& shader) {
  std::vector<std::string> all;
  for (std::string word; words >> word && !word.starts_with("//");) all.push_back(word);
  const auto factor = [&](std::size_t i) {
    std::istringstream one(all[i]);
    return NextFactor(one);
  };
  BlendState& state = shader.blendState;
  if (all.size() == 1) {
    std::istringstream one(all[0]);
    shader.blend =
        NextChoice<BlendMode>(one, {"off", "alpha", "premultiplied", "additive", "multiply"});
    // Copied factor by factor, because assigning the whole preset would reset the operations that
    // an earlier `@blendop` may have set.
    const BlendState preset = BlendState::Of(shader.blend);
    state.source = preset.source;
    state.destination = preset.destination;
    state.sourceAlpha = preset.sourceAlpha;
    state.destinationAlpha = preset.destinationAlpha;
  } else if (all.size() == 2 || all.size() == 4) {
    shader.blend = BlendMode::Custom;
    state.source = factor(0);
    state.destination = factor(1);
    state.sourceAlpha = all.size() == 4 ? factor(2) : state.source;
    state.destinationAlpha = all.size() == 4 ? factor(3) : state.destination;
  } else {
    throw std::runtime_error("@blend takes a mode, two factors or four");
  }
}

ColorWriteMask ReadColorMask(std::istream& words) {
  const std::string word = NextWord(words);
  if (word == "0") return 0;
  ColorWriteMask mask = 0;
  for (const char channel : word) {
    const auto found = std::string_view("rgba").find(channel);
    // A channel's place in "rgba" is its bit, so "ra" gives 1 + 8 = 9. A bit that is already set
    // means a repeated letter, which is refused.
    if (found == std::string_view::npos || mask & (1 << found)) {
      throw std::runtime_error(fmt::format("\"{}\" is not a set of the channels r, g, b, a", word));
    }
    mask |= static_cast<ColorWriteMask>(1 << found);
  }
  return mask;
}

void ReadSetting(const std::string& directive, std::istream& words, ShaderDeclaration& shader) {
  if (directive == "@blend") {
    ReadBlend(words, shader);
  } else if (directive == "@blendop") {
    shader.blendState.op = NextOp(words);
    std::string alpha;
    if (words >> alpha && !alpha.starts_with("//")) {
      std::istringstream one(alpha);
      shader.blendState.alphaOp = NextOp(one);
    } else {
      shader.blendState.alphaOp = shader.blendState.op;
    }
  } else if (directive == "@colormask") {
    shader.colorMask = ReadColorMask(words);
  } else if (directive == "@cull") {
    shader.cull = NextChoice<CullMode>(words, {"off", "back", "front"});
  } else if (directive == "@depth") {
    shader.depth = NextChoice<DepthMode>(words, {"off", "test", "write"});
  } else if (directive == "@property") {
    ReadProperty(words, shader);
  } else if (directive == "@keywords") {
    for (std::string word; words >> word && !word.starts_with("//");) {
      shader.keywords.push_back(word);
    }
    if (shader.keywords.size() > kMaxKeywords) throw std::runtime_error("too many keywords");
  } else if (directive == "@define") {
    shader.common += "#define " + RestOfLine(words) + "\n";
  } else if (directive == "@tag") {
    const std::string key = NextWord(words);
    shader.tags[key] = RestOfLine(words);
  } else if (directive == "@fallback") {
    shader.fallback = RestOfLine(words);
  } else {
    throw std::runtime_error(fmt::format("\"{}\" is not a directive", directive));
  }
}

/// The GLSL of one section, with its includes pasted in.
struct Section {
  std::string text;
  std::set<std::string> included;

  /// `number` keeps the compiler's line numbers true after an include.
  void Add(const std::string& line, int number) {
    std::istringstream words(line);
    std::string first, path;
    if (!(words >> first >> std::quoted(path)) || first != "#include") {
      text += line + '\n';
      return;
    }
    // The path is entered before its lines are read, so files that include each other come to an
    // end instead of recursing forever.
    if (included.insert(path).second) {
      const auto source = Files::Read(Files::AssetsFolder() / "shaders" / path);
      if (!source) throw std::runtime_error(fmt::format("there is no file \"{}\"", path));
      text += "#line 1\n";
      std::istringstream lines(*source);
      int innerNumber = 0;
      for (std::string inner; std::getline(lines, inner);) Add(inner, ++innerNumber);
    }
    ContinueAfter(number);
  }

  void ContinueAfter(int number) { text += fmt::format("#line {}\n", number + 1); }
};

}  // namespace

BlendState BlendState::Of(BlendMode mode) {
  using F = BlendFactor;
  switch (mode) {
    case BlendMode::Alpha:
      // Alpha adds up as coverage: 0.5 drawn over 0.5 leaves 0.5 + 0.5 * 0.5 = 0.75. With
      // `SourceAlpha` as its source factor it would come to 0.25 + 0.25 = 0.5.
      return {F::SourceAlpha, F::OneMinusSourceAlpha, F::One, F::OneMinusSourceAlpha};
    case BlendMode::Premultiplied:
      return {F::One, F::OneMinusSourceAlpha, F::One, F::OneMinusSourceAlpha};
    case BlendMode::Additive:
      return {F::SourceAlpha, F::One, F::Zero, F::One};
    case BlendMode::Multiply:
      return {F::DestinationColor, F::Zero, F::Zero, F::One};
    case BlendMode::Off:
    case BlendMode::Custom:
      break;
  }
  return {};
}

std::vector<ShaderDeclaration> ShaderDeclaration::Parse(std::string_view source,
                                                        const std::string& file) {
  using Sections = std::map<std::string, Section>;
  const Sections empty{{"@common", {}}, {"@vertex", {}}, {"@fragment", {}}};
  ShaderDeclaration shared;
  shared.file = file;
  std::vector<ShaderDeclaration> shaders;
  // GLSL before the first shader is the file's; what follows a run of shaders is that run's.
  Sections fileSections = empty;
  Sections runSections = empty;
  // The run is the shaders from this index on. `runHasGlsl` tells whether the next `@shader` joins
  // them: with A, B, `@fragment`, C, the section goes to A and B, and C begins a new run.
  std::size_t runStart = 0;
  bool runHasGlsl = false;
  Section* section = nullptr;

  const auto finishRun = [&] {
    // The run's own section replaces the file's. Once opened, a section counts even with no lines
    // below it, since its text starts with a `#line`.
    const std::string& vertex = runSections["@vertex"].text.empty() ? fileSections["@vertex"].text
                                                                    : runSections["@vertex"].text;
    const std::string& fragment = runSections["@fragment"].text.empty()
                                      ? fileSections["@fragment"].text
                                      : runSections["@fragment"].text;
    if (fragment.empty()) throw std::runtime_error("there is no @fragment");
    for (std::size_t i = runStart; i < shaders.size(); ++i) {
      ShaderDeclaration& shader = shaders[i];
      // The shader's uniforms and defines are already in `common`. GLSL wants names declared
      // before use, so the file's text can build on those and the run's on both.
      shader.common += fileSections["@common"].text + runSections["@common"].text;
      shader.vertex = vertex.empty() ? "void main() { StandardVertex(); }\n" : vertex;
      shader.fragment = fragment;
    }
    // This replaces the sections that `section` may point into, which is why the `@shader` branch
    // clears that pointer first.
    runSections = empty;
    runStart = shaders.size();
    runHasGlsl = false;
  };

  std::istringstream lines{std::string(source)};
  int number = 0;
  try {
    for (std::string line; std::getline(lines, line);) {
      ++number;
      std::istringstream words(line);
      // The decimal point of a property's default stays a point whatever the global locale is.
      words.imbue(std::locale::classic());
      std::string first;
      words >> first;
      if (empty.contains(first)) {
        Sections& owner = shaders.empty() ? fileSections : runSections;
        runHasGlsl = !shaders.empty();
        section = &owner[first];
        // The `@common` texts end up ahead of a stage in the same source, so what they pasted must
        // not be pasted again. The sets are taken as they are now: includes that `@common` gains
        // further down do not count.
        for (const Sections* above : {&fileSections, &owner}) {
          const auto& included = above->at("@common").included;
          section->included.insert(included.begin(), included.end());
        }
        section->ContinueAfter(number);
      } else if (first == "@shader") {
        // No GLSL line starts so: the header lines of another shader follow.
        section = nullptr;
        if (runHasGlsl) finishRun();
        shaders.emplace_back(shared).name = RestOfLine(words);
      } else if (section) {
        // Inside a section even a line that starts with `@blend` is GLSL; another section name or
        // `@shader` ends it.
        section->Add(line, number);
      } else if (!first.empty() && !first.starts_with("//")) {
        ReadSetting(first, words, shaders.empty() ? shared : shaders.back());
      }
    }
    if (shaders.empty()) throw std::runtime_error("there is no @shader line");
    finishRun();
  } catch (const std::exception& error) {
    // For a missing `@fragment`, the number is that of the `@shader` line which closed the run, or
    // of the file's last line.
    throw std::runtime_error(fmt::format("{}:{}: {}", file, number, error.what()));
  }
  return shaders;
}

}  // namespace morvaine
