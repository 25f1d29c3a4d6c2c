/*
 * Reads the shader declarations of the asset files into a library by name and gives out linked
 * programs for the enabled keywords. The library is built whole on first use and stays fixed after
 * that. `Variant` tries the shader's own program and then its fallback's, while `OwnVariant`
 * compiles a program when its combination of keywords first comes up and keeps it. Global
 * properties and keywords are shared by all shaders.
 */
#include "engine/graphics/shader.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/graphics/graphics.h"
#include "engine/graphics/report_once.h"
#include "engine/graphics/shader_program.h"
#include "engine/platform/files.h"
#include "engine/platform/resources.h"

namespace morvaine {
namespace {

using Library = std::map<std::string, std::shared_ptr<Shader>, std::less<>>;

void AddFile(Library& shaders, const std::string& file) {
  // A file that cannot be read is parsed as empty text.
  const std::string source = Files::Read(Files::AssetsFolder() / file).value_or("");
  for (ShaderDeclaration& declaration : ShaderDeclaration::Parse(source, file)) {
    // A new name gets a null entry here, so a non-null one means an earlier declaration, which is
    // kept.
    std::shared_ptr<Shader>& shader = shaders[declaration.name];
    if (shader) {
      Log::Error(fmt::format("{}: the shader \"{}\" is already declared in {}", file,
                             declaration.name, shader->Declaration().file));
    } else {
      shader = std::make_shared<Shader>(std::move(declaration));
    }
  }
}

const Library& Shaders() {
  static const Library shaders = [] {
    Library all;
    for (const std::string& path : Resources::List("shaders", ".shader")) {
      Log::Guard([&] { AddFile(all, "shaders/" + path + ".shader"); });
    }
    return all;
  }();
  return shaders;
}

int QueueNamed(std::string_view name) {
  constexpr std::pair<std::string_view, int> kQueues[] = {
      {"Background", 1000},
      {"AlphaTest", 2450},
      {"Transparent", Shader::kTransparentQueue},
      {"Overlay", 4000}};
  for (const auto& [queueName, queue] : kQueues) {
    if (name == queueName) return queue;
  }
  // Any other name, the empty one included, gets this queue: "Geometry" gives 2000.
  return 2000;
}

}  // namespace

// The base takes the name before the declaration is moved from. `Tag` reads `declaration_`, so
// that member must be declared ahead of `queue_`.
Shader::Shader(ShaderDeclaration declaration)
    : Object(declaration.name),
      declaration_(std::move(declaration)),
      queue_(QueueNamed(Tag("Queue"))) {}

Shader::~Shader() = default;

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  if (const auto found = Shaders().find(name); found != Shaders().end()) return found->second;
  ReportOnce(fmt::format("There is no shader \"{}\"", name));
  return nullptr;
}

std::vector<std::string> Shader::Names() {
  std::vector<std::string> names;
  // The library is an ordered map, so the names come out sorted.
  for (const auto& [name, shader] : Shaders()) names.push_back(name);
  return names;
}

PropertyBlock& Shader::Globals() {
  static PropertyBlock globals;
  return globals;
}

KeywordSet& Shader::GlobalKeywords() {
  static KeywordSet keywords;
  return keywords;
}

// Looks at this shader's own declaration; properties of a fallback do not count.
bool Shader::HasProperty(PropertyId id) const {
  return std::ranges::count(declaration_.properties, id, &ShaderDeclaration::Property::id) > 0;
}

std::string Shader::Tag(std::string_view key, std::string_view defaultValue,
                        bool searchFallBacks) const {
  // A chain of fallbacks ends at the first shader met again.
  std::vector<const Shader*> seen;
  // Owns the fallback that `shader` points at while its tags are searched.
  std::shared_ptr<const Shader> keep;
  for (const Shader* shader = this; shader; shader = keep.get()) {
    if (const auto found = shader->declaration_.tags.find(key);
        found != shader->declaration_.tags.end()) {
      return found->second;
    }
    seen.push_back(shader);
    if (!searchFallBacks) break;
    keep = shader->Fallback();
    // If A falls back to B and B to A, both are in `seen` when A comes up again, and the default
    // is returned.
    if (std::ranges::find(seen, keep.get()) != seen.end()) break;
  }
  return std::string(defaultValue);
}

std::shared_ptr<Shader> Shader::Fallback() const {
  if (declaration_.fallback.empty()) return nullptr;
  const auto found = Shaders().find(declaration_.fallback);
  if (found == Shaders().end()) {
    ReportOnce(fmt::format("The fallback \"{}\" of \"{}\" is no shader", declaration_.fallback,
                           declaration_.name));
    return nullptr;
  }
  return found->second;
}

// A usable fallback does not count. The context is tested first, so nothing is compiled without
// one; the global keywords still apply to the empty set.
bool Shader::IsSupported() { return graphics::HasContext() && OwnVariant({}); }

ShaderProgram* Shader::Variant(const KeywordSet& keywords) {
  if (ShaderProgram* own = OwnVariant(keywords)) return own;
  // Fallbacks that lead round in a circle end somewhere.
  static thread_local int followed = 0;
  const std::shared_ptr<Shader> fallback = Fallback();
  // The count is tested before it is raised, so values 0 to 8 pass and at most nine fallbacks are
  // followed from the first shader.
  if (!fallback || followed > 8) return nullptr;
  ++followed;
  ShaderProgram* const program = fallback->Variant(keywords);
  --followed;
  return program;
}

namespace {
std::size_t variantsCompiled = 0;
}  // namespace

std::size_t Shader::VariantsCompiled() { return variantsCompiled; }

ShaderProgram* Shader::OwnVariant(const KeywordSet& keywords) {
  std::uint32_t mask = 0;
  for (std::size_t i = 0; i < declaration_.keywords.size(); ++i) {
    const std::string& keyword = declaration_.keywords[i];
    // Bit i stands for the i-th declared keyword: with the first and third of three enabled, the
    // mask is 1 + 4 = 5. Keywords the shader does not declare are left out, so they cause no
    // further variants.
    if (keywords.Has(keyword) || GlobalKeywords().Has(keyword)) mask |= 1u << i;
  }
  std::unique_ptr<ShaderProgram>& variant = variants_[mask];
  // A program that failed to link stays stored too, so it is not compiled again at each request in
  // the same context. Replacing a variant destroys the old program, so callers must not keep the
  // returned pointer across a change of context.
  if (!variant || variant->IsFromOldContext()) {
    variant = std::make_unique<ShaderProgram>(declaration_, mask);
    // Counts rebuilds for a new context and programs that fail to link as well.
    ++variantsCompiled;
  }
  return variant->IsLinked() ? variant.get() : nullptr;
}

}  // namespace morvaine
