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
    shader.common += fmt::format("uniform vec4 {0}_ST, {0}_TexelSize;\n", name);
    shader.defaults.SetVector(name + "_ST", {1, 1, 0, 0});
  } else if (kind == PropertyKind::Matrix) {
    shader.defaults.SetMatrix(name, Mat4(1));
  } else {
    Vec4 value(0, 0, 0, kind == PropertyKind::Color ? 1 : 0);
    float number = 0;
    for (int i = 0; i < 4 && words >> number; ++i) value[i] = number;
    shader.defaults.Set(name, kind == PropertyKind::Float ? PropertyValue(value.x) : value);
  }
}

void ReadSetting(const std::string& directive, std::istream& words, ShaderDeclaration& shader) {
  if (directive == "@blend") {
    shader.blend =
        NextChoice<BlendMode>(words, {"off", "alpha", "premultiplied", "additive", "multiply"});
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

std::vector<ShaderDeclaration> ShaderDeclaration::Parse(std::string_view source,
                                                        const std::string& file) {
  ShaderDeclaration shared;
  shared.file = file;
  std::vector<ShaderDeclaration> shaders;
  std::map<std::string, Section> sections{{"@common", {}}, {"@vertex", {}}, {"@fragment", {}}};
  Section* section = nullptr;

  std::istringstream lines{std::string(source)};
  int number = 0;
  try {
    for (std::string line; std::getline(lines, line);) {
      ++number;
      std::istringstream words(line);
      words.imbue(std::locale::classic());
      std::string first;
      words >> first;
      if (sections.contains(first)) {
        section = &sections[first];
        section->included.insert(sections["@common"].included.begin(),
                                 sections["@common"].included.end());
        section->ContinueAfter(number);
      } else if (section) {
        section->Add(line, number);
      } else if (first == "@shader") {
        shaders.emplace_back(shared).name = RestOfLine(words);
      } else if (!first.empty() && !first.starts_with("//")) {
        ReadSetting(first, words, shaders.empty() ? shared : shaders.back());
      }
    }
    if (shaders.empty()) throw std::runtime_error("there is no @shader line");
    if (sections["@fragment"].text.empty()) throw std::runtime_error("there is no @fragment");
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}:{}: {}", file, number, error.what()));
  }

  const std::string& vertex = sections["@vertex"].text;
  for (ShaderDeclaration& shader : shaders) {
    shader.common += sections["@common"].text;
    shader.vertex = vertex.empty() ? "void main() { StandardVertex(); }\n" : vertex;
    shader.fragment = sections["@fragment"].text;
  }
  return shaders;
}

}  // namespace morvaine
