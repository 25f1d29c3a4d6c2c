#pragma once

// What the painting asks of the mesh editor. The painting sits below the editor and never includes
// it: the editor implements this interface and installs itself, much as the screens serve the game
// model. With nothing installed, no mesh is ever being edited and the calls do nothing.

#include "engine/math/vector.h"

namespace morvaine {

class TintwrightPainter;

class IMeshEditing {
 public:
  virtual ~IMeshEditing() = default;

  /// The installed editor, or null.
  static IMeshEditing* Current() { return current_; }
  /// The editor installs itself here and clears the place again when it goes; null clears.
  static void SetCurrent(IMeshEditing* editor) { current_ = editor; }

  /// The component whose mesh is being edited, or null.
  virtual TintwrightPainter* Target() const = 0;
  /// Stores the edited mesh's Cfg text back into its component and ends the editing.
  virtual void StopEditingMesh() = 0;
  /// Starts editing the component's mesh; `editCopy` edits a copy instead of the shared mesh.
  virtual void EditMesh(TintwrightPainter& painter, bool editCopy) = 0;
  /// Marks the edited mesh for a rebuild (after its packaging profile changed).
  virtual void SetEditedMeshDirty() = 0;
  /// Draws the edited mesh's lines; called from the focused component's frame step.
  virtual void DRAW_Lines(bool isGizmoCall) = 0;
  /// Whether the current mesh tool shows the grid.
  virtual bool CurrentToolShowsGrid() const = 0;

  // The grid, which belongs to the editor.

  /// Moves the grid to the point under the pointer.
  virtual void MoveToPointedPosition() = 0;
  /// The world point that the pointer points at on the grid.
  virtual Vec3 OnGridPos() const = 0;

  // The editor's inspector parts, shown inside the component's inspector.

  virtual bool Inspect() = 0;
  virtual bool MeshOptionsInspect() = 0;
  /// The undo and redo buttons of mesh editing.
  virtual bool UndoRedoInspect() = 0;

 private:
  static inline IMeshEditing* current_ = nullptr;
};

}  // namespace morvaine
