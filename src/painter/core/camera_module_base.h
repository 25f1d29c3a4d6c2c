#pragma once

// Camera modules extend the painter camera: one process-wide list, at most one module of each
// registered class, stepped every frame while the camera runs. A module may also implement the
// plug-in interfaces below; the lists of plug-ins that the painter walks are rebuilt from the
// module list whenever it is refreshed. Questions go to the plug-ins in list order, and the first
// answer wins.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "painter/core/painter_system.h"
#include "serialisation/cfg/list_meta_data.h"
#include "serialisation/cfg/tagged_types_cfg.h"
#include "utilities/interfaces.h"

namespace morvaine {

class Brush;
class MeshToolBase;
class Shader;

namespace PaintCommand {
class UV;
}

/// Lets a module take over strokes, shaders and the brush inspector for some painters.
class IPainterManagerModuleBrush {
 public:
  virtual ~IPainterManagerModuleBrush() = default;
  /// Whether the brush paints in world space for the painter; set `overrideOther` to decide.
  virtual bool IsA3DBrush(TintwrightPainter& painter, Brush& brush, bool& overrideOther) = 0;
  /// One GPU stroke segment.
  virtual void PaintRenderTextureUvSpace(PaintCommand::UV& command) = 0;
  /// One CPU step into the record's pixel copy.
  virtual void PaintPixelsInRam(PaintCommand::UV& command) = 0;
  virtual std::shared_ptr<Shader> GetPreviewShader(TintwrightPainter& painter) = 0;
  virtual std::shared_ptr<Shader> GetBrushShaderDoubleBuffer(TintwrightPainter& painter) = 0;
  virtual std::shared_ptr<Shader> GetBrushShaderSingleBuffer(TintwrightPainter& painter) = 0;
  /// Whether this plug-in handles the strokes of that painter and record.
  virtual bool IsEnabledFor(TintwrightPainter* painter, TextureMeta* meta, Brush& brush) = 0;
  /// Its section of the brush inspector.
  virtual bool BrushConfigKRIN(Brush& brush) = 0;
};

/// Adds a section to the painter component's inspector.
class IPainterManagerModuleComponentKRIN {
 public:
  virtual ~IPainterManagerModuleComponentKRIN() = default;
  virtual bool ComponentInspector() = 0;
};

/// Draws guides for a painter component.
class IPainterManagerModuleGizmis {
 public:
  virtual ~IPainterManagerModuleGizmis() = default;
  virtual bool PlugIn_PainterGizmos(TintwrightPainter& painter) = 0;
};

class IPainterManagerModule_MeshToolShowVertex {
 public:
  virtual ~IPainterManagerModule_MeshToolShowVertex() = default;
  virtual void PlugIn_MeshToolShowVertex() = 0;
};

/// Adds a section to the mesh editor's inspector, after the current tool's own.
class IMeshToolPlugin {
 public:
  virtual ~IMeshToolPlugin() = default;
  virtual bool MeshToolInspection(MeshToolBase* currentTool) = 0;
};

/// Draws its own interface in the painter camera's GUI pass.
class IPainterManagerPluginGui {
 public:
  virtual ~IPainterManagerPluginGui() = default;
  virtual void DrawGui() = 0;
};

class CameraModuleBase : public PainterSystemKeepUnrecognizedCfg,
                         public IGotDisplayName,
                         public virtual IGotClassTag,
                         public IKRIN_ListInspect {
 public:
  using ModuleList = std::vector<std::shared_ptr<CameraModuleBase>>;

  /// The camera modules; null before the first refresh and after "Delete Modules".
  static std::unique_ptr<ModuleList>& modules();
  static std::vector<IPainterManagerModuleComponentKRIN*>& ComponentInspectionPlugins();
  static std::vector<IPainterManagerModuleBrush*>& BrushPlugins();
  static std::vector<IPainterManagerModuleGizmis*>& GizmoPlugins();
  static std::vector<IPainterManagerModule_MeshToolShowVertex*>& MeshToolShowVertexPlugins();
  static std::vector<IMeshToolPlugin*>& MeshToolPlugins();
  static std::vector<IPainterManagerPluginGui*>& GuiPlugins();
  /// The class-tag registry of camera modules; the wiring registers the classes in stored order.
  static TaggedTypesCfg& AllTypes();
  /// The metadata stored beside the list in "pl".
  static ListMetaData& ModulesMeta();

  /// Removes null entries, appends one module of every registered class that the list lacks, and
  /// rebuilds the plug-in lists in list order. While the camera is enabled, every module that
  /// entered the list since it was enabled is enabled too.
  static void RefreshModules();

  // What the painter camera does with its modules, in the order of its life.
  /// When it is enabled: refresh, then `Enable` every module.
  static void EnableModules();
  /// When its text is decoded: the decoded list replaces the live one. While the camera is
  /// enabled, the replaced modules are disabled and the new ones enabled.
  static void ReplaceModules(ModuleList decoded);
  /// The data of the "pl" record: decodes the list through the registry and replaces the live
  /// one.
  static void DecodeModules(std::string_view data);
  /// The data of the "pl" record: each module under its class tag, beside the list's metadata.
  static CfgEncoder EncodeModules();
  /// Every frame: `ManagedUpdate` every module; a null entry makes it log and refresh.
  static void ManagedUpdateModules();
  /// When it is disabled: `Disable` every enabled module.
  static void DisableModules();
  /// "Delete Modules": disables what was enabled and forgets the modules and the plug-ins.
  static void DeleteModules();
  /// Whether the camera has enabled its modules and not yet disabled them.
  static bool CameraEnabled();
  /// The camera's module inspector: the list, and "Find Modules" / "Delete Modules".
  static bool InspectModules();

  /// The module of exactly that class (not a subclass); refreshes first when there is no list.
  template <class T>
  static T* GetModule() {
    if (!modules()) RefreshModules();
    for (const auto& module : *modules()) {
      if (module && &TypeOf(*module) == &TypeOf<T>()) return static_cast<T*>(module.get());
    }
    return nullptr;
  }

  std::string NameForDisplayKRIN() const override;
  virtual void ManagedUpdate() {}
  virtual void Enable() {}
  virtual void Disable() {}
  virtual std::string ToolTip() const { return "Painter plugin"; }
  bool InspectInList(IInspectedList& list, int index, int& edited) override;

  /// Writes only the kept records.
  CfgEncoder Encode() override;
  using PainterSystemKeepUnrecognizedCfg::Decode;
  /// Recognises nothing, so a subclass that does not read a record keeps it.
  bool Decode(std::string_view, std::string_view) override { return false; }

 private:
  /// Whether this module got `Enable` from the camera and has had no `Disable` since.
  bool enabledByCamera_ = false;
};

}  // namespace morvaine
