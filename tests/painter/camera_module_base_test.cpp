/*
 * Drives the shared list of camera modules through its life: creation from registered classes,
 * decoding from text, enabling, per-frame updates, deletion and editing in the inspector. Counting
 * modules stand in for the painter's own, so a test can see exactly how often each one was
 * enabled, disabled or updated. The list and the plug-in lists derived from it are static, so
 * every test starts by registering its own classes and ends by deleting the modules. The recurring
 * rule is that the plug-in lists must follow the module list.
 */
#include "painter/core/camera_module_base.h"

#include <gtest/gtest.h>

#include "support/inspector_driver.h"
#include "support/temporary_type.h"
#include "support/test_environment.h"

namespace morvaine {
namespace {

/// Counts what the camera does to each module.
class CountedModule : public CameraModuleBase {
 public:
  void Enable() override { ++enabled; }
  void Disable() override { ++disabled; }
  void ManagedUpdate() override { ++updates; }
  int enabled = 0, disabled = 0, updates = 0;
};

class Weather final : public CountedModule {};

// Implements both plug-in interfaces, so one module should show up in the brush list and in the
// GUI list.
class Stencil final : public CountedModule,
                      public IPainterManagerModuleBrush,
                      public IPainterManagerPluginGui {
 public:
  bool IsA3DBrush(TintwrightPainter&, Brush&, bool&) override { return false; }
  void PaintRenderTextureUvSpace(PaintCommand::UV&) override {}
  void PaintPixelsInRam(PaintCommand::UV&) override {}
  std::shared_ptr<Shader> GetPreviewShader(TintwrightPainter&) override { return nullptr; }
  std::shared_ptr<Shader> GetBrushShaderDoubleBuffer(TintwrightPainter&) override {
    return nullptr;
  }
  std::shared_ptr<Shader> GetBrushShaderSingleBuffer(TintwrightPainter&) override {
    return nullptr;
  }
  bool IsEnabledFor(TintwrightPainter*, TextureMeta*, Brush&) override { return true; }
  bool BrushConfigKRIN(Brush&) override { return false; }
  void DrawGui() override {}
};

class CameraModules : public testing::Test {
 protected:
  // Weather is registered before Stencil, and modules created without stored text appear in that
  // order; several tests index the list on that basis.
  void SetUp() override {
    test::UnregisterDerived(TypeOf<CameraModuleBase>());  // the painter's own modules
    RegisterType<CameraModuleBase>();
    RegisterType<Weather, CameraModuleBase>({.tag = "Wthr"});
    RegisterType<Stencil, CameraModuleBase>({.tag = "Stncl"});
  }
  void TearDown() override {
    // The modules go before their types are unregistered, so no instance outlives its
    // registration.
    CameraModuleBase::DeleteModules();
    test::UnregisterDerived(TypeOf<CameraModuleBase>());
  }
  // Dereferences the list without a check, so it may be called only while the list exists; after
  // DeleteModules the pointer is null until a lookup or refresh builds a new one.
  static CameraModuleBase::ModuleList& List() { return *CameraModuleBase::modules(); }
};

TEST_F(CameraModules, DecodingKeepsStoredOrderDropsUnknownAndAppendsMissing) {
  // "Ghost" has no registered class and is dropped, "Stncl" is kept at the front, and Weather,
  // absent from the text, is appended behind it.
  CameraModuleBase::DecodeModules(
      CfgEncoder().Add("Ghost", CfgEncoder().Add("x", 1)).Add("Stncl", CfgEncoder()).ToString());
  ASSERT_EQ(List().size(), 2u);
  EXPECT_NE(dynamic_cast<Stencil*>(List()[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<Weather*>(List()[1].get()), nullptr);

  // A second refresh creates nothing and keeps the order; the plug-in is listed once.
  const auto first = List()[0];
  CameraModuleBase::RefreshModules();
  CameraModuleBase::RefreshModules();
  EXPECT_EQ(List().size(), 2u);
  EXPECT_EQ(List()[0], first);
  EXPECT_EQ(CameraModuleBase::BrushPlugins().size(), 1u);
  EXPECT_EQ(CameraModuleBase::GuiPlugins().size(), 1u);
  EXPECT_EQ(CameraModuleBase::GetModule<Weather>(), List()[1].get());
}

TEST_F(CameraModules, ModulesThatEnterWhileTheCameraRunsAreEnabledAndTheReplacedDisabled) {
  CameraModuleBase::EnableModules();
  auto* oldWeather = CameraModuleBase::GetModule<Weather>();
  // This copy shares ownership of the old modules, so `oldWeather` stays readable after the list
  // drops it. It also keeps the old address occupied, which makes the pointer comparison below
  // meaningful.
  const auto keepAlive = List();
  ASSERT_NE(oldWeather, nullptr);
  EXPECT_EQ(oldWeather->enabled, 1);

  // The camera's decoding replaces the enabled modules by stored ones.
  CameraModuleBase::DecodeModules(CfgEncoder().Add("Wthr", CfgEncoder()).ToString());
  auto* newWeather = CameraModuleBase::GetModule<Weather>();
  EXPECT_NE(newWeather, oldWeather);
  EXPECT_EQ(oldWeather->disabled, 1);
  EXPECT_EQ(newWeather->enabled, 1);
  EXPECT_EQ(CameraModuleBase::GetModule<Stencil>()->enabled, 1);  // appended by the refresh

  // A refresh never enables twice; disabling reaches each module once.
  CameraModuleBase::RefreshModules();
  EXPECT_EQ(newWeather->enabled, 1);
  CameraModuleBase::DisableModules();
  CameraModuleBase::DisableModules();
  // Still 1 after two DisableModules calls: the second finds nothing enabled.
  EXPECT_EQ(newWeather->disabled, 1);
  CameraModuleBase::RefreshModules();
  EXPECT_EQ(newWeather->enabled, 1);  // not while the camera is off
}

TEST_F(CameraModules, DeletingForgetsModulesAndPluginsUntilTheNextLookup) {
  CameraModuleBase::EnableModules();
  auto* stencil = CameraModuleBase::GetModule<Stencil>();
  // Keeps `stencil` alive past DeleteModules so that its counter can still be read.
  const auto keepAlive = List();
  CameraModuleBase::DeleteModules();
  EXPECT_EQ(CameraModuleBase::modules(), nullptr);
  EXPECT_TRUE(CameraModuleBase::BrushPlugins().empty());
  EXPECT_TRUE(CameraModuleBase::GuiPlugins().empty());
  EXPECT_EQ(stencil->disabled, 1);

  // The lookup itself rebuilds the modules, and the plug-in lists with them.
  EXPECT_NE(CameraModuleBase::GetModule<Stencil>(), nullptr);
  EXPECT_EQ(List().size(), 2u);
  EXPECT_EQ(CameraModuleBase::BrushPlugins().size(), 1u);
}

TEST_F(CameraModules, NullEntryMetInTheFrameIsLoggedAndRefreshed) {
  CameraModuleBase::RefreshModules();
  // A null entry in front would be hit before any real module in the update loop.
  List().insert(List().begin(), nullptr);
  CameraModuleBase::ManagedUpdateModules();
  EXPECT_EQ(List().size(), 2u);
  // Weather is updated in the same frame that found the null, and only once: the refresh neither
  // skips the frame nor repeats it.
  EXPECT_EQ(dynamic_cast<Weather&>(*List()[0]).updates, 1);
  const auto infos = test::TakeLog(LogLevel::Info);
  EXPECT_NE(std::ranges::find(infos, "Refreshing modules"), infos.end());
}

TEST_F(CameraModules, StoredTextKeepsWhatAModuleDoesNotRead) {
  const std::string text =
      CfgEncoder().Add("Wthr", CfgEncoder().Add("fog", 3)).Add("Stncl", CfgEncoder()).ToString();
  CameraModuleBase::DecodeModules(text);
  const std::string written = CameraModuleBase::EncodeModules().ToString();
  CameraModuleBase::DecodeModules(written);
  // Weather has no Decode for "fog", yet the tag survives two decodes and one encode, so data a
  // module does not know is not lost on saving.
  EXPECT_EQ(List()[0]->Encode().ToString(), CfgEncoder().Add("fog", 3).ToString());
}

}  // namespace
}  // namespace morvaine

namespace morvaine {
namespace {

// A module removed in the list editor is disabled, and no plug-in list keeps pointing to it.
TEST_F(CameraModules, AModuleRemovedInTheListEditorLeavesThePluginLists) {
  CameraModuleBase::EnableModules();
  // A weak pointer does not keep the module alive, so its expiry proves that the list held the
  // last owner.
  const std::weak_ptr<CameraModuleBase> stencil = List()[1];
  test::InspectorDriver ui([] { return CameraModuleBase::InspectModules(); });
  ui.Click("Organize collection elements");
  // The index counts from zero, so 1 picks the second row, which is the Stencil.
  ui.Click({"Remove element from this collection", 1});
  EXPECT_TRUE(stencil.expired());
  // The check compares with the living modules instead of expecting an empty list, so it also
  // holds if a refresh has appended a new Stencil.
  for (IPainterManagerModuleBrush* plugin : CameraModuleBase::BrushPlugins()) {
    EXPECT_TRUE(std::ranges::any_of(List(), [&](const auto& module) {
      return dynamic_cast<IPainterManagerModuleBrush*>(module.get()) == plugin;
    }));
  }
}

// Modules cut in the list editor are forgotten with the list they were cut from: once the modules
// are deleted or read anew, there is nothing left to move them out of.
TEST_F(CameraModules, CutModulesAreForgottenWithTheirList) {
  for (const char* gone : {"Delete Modules", "Config"}) {
    CameraModuleBase::EnableModules();
    test::InspectorDriver ui([] { return CameraModuleBase::InspectModules(); });
    // Both guards, here and at "Select All", make the steps work from whatever editor state the
    // previous pass left behind.
    if (!ui.Shows("Finish moving")) ui.Click("Organize collection elements");
    ui.Draw();
    if (!ui.Shows("Deselect All")) ui.Click("Select All");
    ui.Click("Cut");
    ASSERT_TRUE(ui.Shows("Clean buffer")) << gone;
    // The string_view makes this a comparison of characters; two `const char*` would compare
    // addresses.
    if (gone == std::string_view("Config")) {
      CameraModuleBase::DecodeModules(CameraModuleBase::EncodeModules().ToString());
    } else {
      ui.Click(gone);
      // Brings the list back after the deletion, which List() below depends on.
      ui.Click("Find Modules");
    }
    EXPECT_FALSE(ui.Shows("Clean buffer")) << gone;
    EXPECT_FALSE(ui.Mentions("Move")) << gone;
    EXPECT_EQ(List().size(), 2u) << gone;
  }
}

}  // namespace
}  // namespace morvaine
