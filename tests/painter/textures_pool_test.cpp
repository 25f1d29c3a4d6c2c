/*
 * Checks the helpers that lend and fetch textures for the painter: a pool that reuses what is
 * returned to it, a noise texture behind a switch, and a list of downloads known by number. The
 * pool and the noise component are set up on an inactive object, so that activating it meets the
 * values the test chose. Downloads need no scene object.
 */
#include "painter/core/textures_pool.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "painter/core/texture_download_manager.h"
#include "support/test_environment.h"

namespace morvaine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(TexturesPool, RoundsItsSideAndHandsBackWhatWasReturned) {
  SceneObject& holder = SceneObject::Create("pool");
  holder.SetActive(false);
  TexturesPool& pool = holder.Add<TexturesPool>();
  pool.width = 300;
  holder.SetActive(true);
  EXPECT_EQ(TexturesPool::inst, &pool);
  EXPECT_EQ(pool.width, 256);

  // The second call gets the returned texture back and empties the pool, so the third has to make
  // another. With the Texture2D that makes three created: two render textures and one CPU texture.
  const auto returned = pool.GetRenderTexture();
  pool.ReturnOne(returned);
  EXPECT_EQ(pool.GetRenderTexture(), returned);
  EXPECT_NE(pool.GetRenderTexture(), returned);
  EXPECT_EQ(pool.GetTexture2D()->Width(), 256);
  EXPECT_EQ(pool.texturesCreated, 3);
}

TEST(TexturesPool, IsMadeWhenMissingUnlessThePainterIsQuitting) {
  PainterSystem::applicationIsQuitting = true;
  EXPECT_EQ(TexturesPool::ForceInstance(), nullptr);
  PainterSystem::applicationIsQuitting = false;
  TexturesPool* pool = TexturesPool::ForceInstance();
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->GetObject().Name(), "Textures Pool");
  EXPECT_EQ(TexturesPool::ForceInstance(), pool);
}

TEST(NoiseTexture, KeepsItsKeywordOffWithoutATexture) {
  SceneObject& holder = SceneObject::Create("noise");
  holder.SetActive(false);
  NoiseTextureMGMT& noise = holder.Add<NoiseTextureMGMT>();
  holder.SetActive(true);
  EXPECT_FALSE(noise.enableNoise);
  noise.prerenderedNoiseTexture = Texture2D::Load(NoiseTextureMGMT::NoiseAssetName);
  ASSERT_NE(noise.prerenderedNoiseTexture, nullptr);
  EXPECT_EQ(noise.prerenderedNoiseTexture->Width(), 256);
  // Assigning a texture does not turn the switch back on; with a texture present, the update
  // merely leaves a switch set by the caller alone.
  noise.UpdateShaderGlobal();
  EXPECT_FALSE(noise.enableNoise) << "until it is switched on again";
  noise.enableNoise = true;
  noise.UpdateShaderGlobal();
  EXPECT_TRUE(noise.enableNoise);
}

TEST(TextureDownloads, AnswerAtOnceWithoutATexture) {
  TextureDownloadManager downloads;
  EXPECT_EQ(downloads.StartDownload("reef.png"), 0);
  EXPECT_EQ(downloads.StartDownload("kelp.png"), 1);
  // A repeated address gets its first number again and logs nothing more, hence two log entries
  // for three calls.
  EXPECT_EQ(downloads.StartDownload("reef.png"), 0);
  EXPECT_THAT(test::TakeLog(LogLevel::Info),
              ElementsAre(HasSubstr("Can't Load reef.png : BW_USE_NETWORKING is disabled"),
                          HasSubstr("Can't Load kelp.png")));

  std::shared_ptr<Texture> texture = Texture2D::White();
  EXPECT_TRUE(downloads.TryGetTexture(1, texture, true));
  EXPECT_EQ(texture, nullptr);
  EXPECT_TRUE(downloads.TryGetTexture(7, texture));
  EXPECT_EQ(downloads.GetURL(1), "kelp.png");
  EXPECT_EQ(downloads.GetURL(-1), "");

  downloads.Dispose();
  EXPECT_EQ(downloads.GetURL(0), "");
  EXPECT_EQ(downloads.StartDownload("kelp.png"), 0);
}

}  // namespace
}  // namespace morvaine
