/*
 * Checks how the CPU brush spreads dabs along one stroke segment. The fixture sends a single
 * segment through BrushTypes::Normal, and a recorder placed in the global brush plug-in list takes
 * the dabs it produces. The expected counts rest on the 1024-pixel-wide texture and the default
 * brush, so changing either changes the numbers. The stroke's running average speed is read back
 * after painting, because it decides whether a long step is drawn as a line or treated as a jump.
 */
#include "painter/painting/brush_types.h"

#include <gtest/gtest.h>

#include "engine/graphics/texture.h"
#include "painter/core/camera_module_base.h"
#include "painter/core/stroke.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/brush.h"
#include "painter/painting/paint_command.h"

namespace morvaine {
namespace {

/// Takes every CPU dab and notes where it lands.
class DabRecorder final : public IPainterManagerModuleBrush {
 public:
  // The shared list holds raw pointers, so the destructor has to take this object out again before
  // it dies.
  DabRecorder() { CameraModuleBase::BrushPlugins().push_back(this); }
  ~DabRecorder() override { std::erase(CameraModuleBase::BrushPlugins(), this); }

  bool IsA3DBrush(TintwrightPainter&, Brush&, bool&) override { return false; }
  void PaintRenderTextureUvSpace(PaintCommand::UV&) override {}
  void PaintPixelsInRam(PaintCommand::UV& command) override {
    dabs.push_back(command.Stroke().uvFrom);
  }
  std::shared_ptr<Shader> GetPreviewShader(TintwrightPainter&) override { return nullptr; }
  std::shared_ptr<Shader> GetBrushShaderDoubleBuffer(TintwrightPainter&) override {
    return nullptr;
  }
  std::shared_ptr<Shader> GetBrushShaderSingleBuffer(TintwrightPainter&) override {
    return nullptr;
  }
  bool IsEnabledFor(TintwrightPainter*, TextureMeta*, Brush&) override { return true; }
  bool BrushConfigKRIN(Brush&) override { return false; }

  std::vector<Vec2> dabs;
};

class CpuBrush : public testing::Test {
 protected:
  void SetUp() override {
    PainterSystem::applicationIsQuitting = true;
    record->Init(std::make_shared<Texture2D>(1024, 16));
  }

  /// One segment of `delta` along x from 0.5, after a previous one.
  std::vector<Vec2> Dabs(float delta, float averageSpeed = 0) {
    DabRecorder recorder;
    Stroke st(Vec2{0.5f, 0.5f});
    st.SetMouseDownEvent(false);
    st.uvTo = st.uvFrom + Vec2{delta, 0};
    st.avgBrushSpeed = averageSpeed;
    PaintCommand::UV command(st, record, brush);
    BrushTypes::Normal::Inst().PaintPixelsInRam(command);
    // The command works on `st` itself, so the updated average can be read here.
    speed = st.avgBrushSpeed;
    return recorder.dabs;
  }

  std::shared_ptr<TextureMeta> record = std::make_shared<TextureMeta>();
  Brush brush;
  float speed = 0;
};

TEST_F(CpuBrush, PlacesEightDabsABrushRadiusAndEndsOnTheSegmentEnd) {
  const std::vector<Vec2> dabs = Dabs(0.01f);  // int(0.01 * 1024 * 8 / 16) = 5
  ASSERT_EQ(dabs.size(), 5u);
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(dabs[k].x, 0.5f + 0.002f * (k + 1), 1e-6f) << k;

  // 0.15 * 1024 * 8 / 16 = 76.8, cut to 76.
  EXPECT_EQ(Dabs(0.15f).size(), 76u);
  EXPECT_FLOAT_EQ(speed, 0.075f);  // the running average takes the step in
}

TEST_F(CpuBrush, TurnsAJumpIntoOneDabAtItsStart) {
  const std::vector<Vec2> dabs = Dabs(0.25f);  // beyond 0.2 + 3 times the average of 0
  ASSERT_EQ(dabs.size(), 1u);
  EXPECT_EQ(dabs[0], Vec2(0.5f, 0.5f));
  // A jump stays out of the average; taking it in would have given 0.125.
  EXPECT_EQ(speed, 0);
  // The limit is now 0.2 + 3 * 0.1 = 0.5, so the step is a line again: 0.25 * 1024 * 8 / 16 = 128.
  EXPECT_EQ(Dabs(0.25f, 0.1f).size(), 128u);  // a fast stroke may step that far
}

TEST_F(CpuBrush, WithoutAContinuousLineDabsOnceAtTheEnd) {
  record->disableContiniousLine = true;
  // Drawn as a continuous line, this step would give int(51.2) = 51 dabs.
  const std::vector<Vec2> dabs = Dabs(0.1f);
  ASSERT_EQ(dabs.size(), 1u);
  EXPECT_FLOAT_EQ(dabs[0].x, 0.6f);
}

}  // namespace
}  // namespace morvaine
