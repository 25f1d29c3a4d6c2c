#pragma once

// The four bases of the painter's classes. Each gives the same static way to the painter's shared
// objects; the bodies of the accessors live with the painter camera's wiring, the one place that
// sees every folder, so that nothing here has to include the floors above.

#include <memory>
#include <string_view>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "serialisation/cfg/cfg.h"
#include "serialisation/cfg/unrecognized_tags_list.h"
#include "utilities/held_memory.h"
#include "utilities/interfaces.h"

namespace morvaine {

class Brush;
class GridNavigator;
class MeshEditorManager;
class Mesh;
class PainterCamera;
class PainterDataAndConfig;
class TextureMeta;
class TintwrightPainter;
class Transform;

namespace PainterMesh {
class EditableMesh;
}

/// Base of the painter's plain classes.
class PainterSystem {
 public:
  /// Set while the painter camera is disabled, so that nothing recreates it from its template; the
  /// camera's and a painter component's enabling clear it.
  static inline bool applicationIsQuitting = false;

  /// The painter configuration, or null.
  static PainterDataAndConfig* Cfg();
  /// The painter camera; may create it from its template. Null while quitting with none.
  static PainterCamera* TexMGMT();
  /// The configuration's brush. Throws without a configuration.
  static Brush& GlobalBrush();
  /// The transform of the camera's brush renderer, or null.
  static Transform* RtBrush();
  /// Gives the brush renderer a mesh to draw.
  static void SetBrushMesh(std::shared_ptr<Mesh> mesh);
  /// The brush shown in the inspector.
  static Brush& InspectedBrush();
  static TintwrightPainter* InspectedPainter();
  /// The record of the inspected painter's current texture, or null.
  static TextureMeta* InspectedImageMeta();
  static GridNavigator* Grid();
  static MeshEditorManager& MeshMGMT();
  static PainterMesh::EditableMesh* EditedMesh();
  static bool DocsEnabled();
  static bool InspectAdvanced();
  /// While the game plays, the transform of the painter camera's main camera; else the default.
  static Transform* CurrentViewTransform(Transform* defaultTransform = nullptr);
};

/// Base of the painter's Cfg records.
class PainterSystemCfg : public PainterSystem, public AbstractCfg {
 public:
  /// Passes every record of the text to `Decode(tag, data)`.
  void Decode(std::string_view data) override { ICfg::Decode(data); }
  bool Decode(std::string_view tag, std::string_view data) override = 0;
};

/// A painter record that keeps the records it does not recognise and writes them back through
/// `StdExtensions::EncodeUnrecognized` at the start of its own `Encode`.
class PainterSystemKeepUnrecognizedCfg : public PainterSystemCfg,
                                         public virtual IKeepUnrecognizedCfg,
                                         public virtual IKRIN {
 public:
  PainterSystemKeepUnrecognizedCfg() = default;
  /// A copy keeps copies of the other's records, as the list's own copy does.
  PainterSystemKeepUnrecognizedCfg(const PainterSystemKeepUnrecognizedCfg& other)
      : PainterSystemCfg(other),
        _unrecognized(other._unrecognized
                          ? std::make_unique<UnrecognizedTagsList>(*other._unrecognized)
                          : nullptr) {
    if (_unrecognized) HeldMemory::Note(this);
  }
  PainterSystemKeepUnrecognizedCfg& operator=(const PainterSystemKeepUnrecognizedCfg& other) {
    if (this == &other) return *this;
    PainterSystemCfg::operator=(other);
    if (other._unrecognized) {
      UnrecognizedStd() = *other._unrecognized;
    } else if (_unrecognized) {
      _unrecognized->Clear();
    }
    return *this;
  }
  ~PainterSystemKeepUnrecognizedCfg() override = default;

  using PainterSystemCfg::Decode;
  UnrecognizedTagsList& UnrecognizedStd() override {
    if (!_unrecognized) {
      _unrecognized = std::make_unique<UnrecognizedTagsList>();
      HeldMemory::Note(this);
    }
    return *_unrecognized;
  }
  /// The nested inspector of the kept records.
  bool Inspect() override;

  /// True while destroying the record would release nothing of its bases: no kept records, no
  /// lock or inspector token ever made, and no object chosen to be copied that it could be. The
  /// first three note the record's place in `HeldMemory` as they are made.
  bool BasesHoldNothing() const {
    return !_unrecognized && !LockEverTaken() && !HasInspectorToken() && !AnyChosenToCopy();
  }
  /// True while an object is chosen to be copied, which any record may be: its destructor forgets
  /// it, whether or not the record noted anything.
  static bool AnyChosenToCopy() { return StdExtensions::_toCopy != nullptr; }

 private:
  /// Made on first use: most records, every element of a mesh among them, keep nothing, and an
  /// empty list costs more than its pointer.
  std::unique_ptr<UnrecognizedTagsList> _unrecognized;
};

/// Base of the painter's scene components. Unless a subclass recognises a record itself, every
/// record is taken and nothing is kept; `Encode` writes only what was kept.
class PainterSystemComponent : public Component,
                               public PainterSystem,
                               public virtual IKeepUnrecognizedCfg,
                               public virtual IKRIN {
 public:
  UnrecognizedTagsList& UnrecognizedStd() override { return _uTags; }
  CfgEncoder Encode() override { return StdExtensions::EncodeUnrecognized(*this); }
  void Decode(std::string_view data) override { ICfg::Decode(data); }
  bool Decode(std::string_view, std::string_view) override { return true; }
  /// The list inspector of the kept records.
  bool Inspect() override;

  static PainterDataAndConfig* TexMgmtData() { return Cfg(); }
  static bool ApplicationIsQuitting() { return applicationIsQuitting; }

 protected:
  UnrecognizedTagsList _uTags;
};

}  // namespace morvaine
