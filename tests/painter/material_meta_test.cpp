/*
 * Checks that a material record writes the settings that were changed, leaves the selection for a
 * merge out, and reads its own text back, keeping a tag it does not know.
 */
#include "painter/core/material_meta.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "serialisation/cfg/cfg.h"

namespace morvaine {
namespace {

std::vector<std::string> TagsOf(const std::string& text) {
  std::vector<std::string> tags;
  CfgDecoder decoder(text);
  for (const std::string_view tag : decoder) {
    tags.emplace_back(tag);
    // The data is taken though unused, so that the loop next meets a tag.
    decoder.GetData();
  }
  return tags;
}

TEST(MaterialRecord, WritesWhatDiffersAndReadsItBack) {
  MaterialMeta bare;
  // Tag "zz" with one character of data, "q", means nothing to the record, yet encoding writes it
  // back, ahead of "tfs", which even a bare record writes.
  bare.Decode("zz|1|q|");
  EXPECT_EQ(TagsOf(bare.Encode().ToString()), (std::vector<std::string>{"zz", "tfs"}));
  EXPECT_EQ(bare.NameForDisplayKRIN(), "Error");

  MaterialMeta record;
  record.selectedTexture = 2;
  record.usePreviewShader = true;
  record.colorToVertexColorOnMerge = true;
  record.selectedForMerge = true;
  record.materialsTextureFields = {std::make_shared<ShaderProperty::TextureValue>("_Detail")};
  const std::string text = record.Encode().ToString();
  EXPECT_EQ(TagsOf(text), (std::vector<std::string>{"texInd", "pv", "colToV", "tfs"}));

  MaterialMeta read;
  read.Decode(text);
  EXPECT_EQ(read.selectedTexture, 2);
  EXPECT_TRUE(read.usePreviewShader);
  EXPECT_TRUE(read.colorToVertexColorOnMerge);
  EXPECT_FALSE(read.selectedForMerge) << "not stored";
  ASSERT_EQ(read.materialsTextureFields.size(), 1u);
  ASSERT_NE(read.materialsTextureFields[0], nullptr);
  EXPECT_EQ(read.materialsTextureFields[0]->Name(), "_Detail");
}

}  // namespace
}  // namespace morvaine
