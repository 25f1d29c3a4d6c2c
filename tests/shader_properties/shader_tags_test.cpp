/*
 * Reads tags that a shader declares, either for the whole shader or for one of its properties.
 */
#include "shader_properties/shader_tags.h"

#include <gtest/gtest.h>

#include "shader_properties/texture_value.h"

namespace morvaine {
namespace {

using ShaderTagExtensions::Get;
using ShaderTagExtensions::Has;

TEST(ShaderTags, ReadPlainAndPerPropertyTags) {
  ShaderDeclaration declaration;
  // A per-property tag is stored under the property's name followed by the tag's, so "_MainTex"
  // and "Role" find "_MainTexRole". Asking for plain "Role" finds nothing and gives the fallback.
  // ShaderTip is declared but empty, which counts as not having it.
  declaration.tags = {{"Queue", "Transparent"}, {"ShaderTip", ""}, {"_MainTexRole", "Paint"}};
  const Material material(std::make_shared<Shader>(declaration));

  EXPECT_TRUE(Has(material, ShaderTags::Queues::Transparent));
  EXPECT_FALSE(Has(material, ShaderTags::Queues::Geometry));
  EXPECT_FALSE(Has(material, ShaderTags::ShaderTip));

  const ShaderTag role("Role");
  const ShaderTagValue paint("Paint", role);
  const auto& mainTexture = ShaderProperty::TextureValue::mainTexture();
  EXPECT_EQ(Get(material, role, false, "none"), "none");
  EXPECT_EQ(role.Get(material, "_MainTex"), "Paint");
  EXPECT_TRUE(Has(material, mainTexture, paint));
  EXPECT_FALSE(Has(nullptr, mainTexture, paint));
}

}  // namespace
}  // namespace morvaine
