#pragma once

/// `krin`, the immediate-mode inspector library. Include this header in the file that holds an
/// `Inspect` body; the class's own header needs only "utilities/interfaces.h".
///
/// An `Inspect` body is a list of its widgets:
///
///     bool Torpedo::Inspect() {
///       const krin::ChangeWatch changed;  // true once a widget below was clicked or edited
///
///       krin::edit("Name", name).nl();
///       krin::edit({"Speed", "Metres a second", 90}, speed, 0, 40).nl();  // a slider
///       krin::editDelayed({"Charge", 90}, charge).nl();                   // applied on Enter
///       krin::editEnum("Fuse", fuse).nl();
///       krin::toggleIcon("Homing", homing).nl();
///
///       if (krin::enter("Launch", _section, 0).nl()) {
///         if (krin::Click({"Fire", "Launches at once"})) Fire();
///         if (krin::ClickConfirm(icon::Delete, "scuttle", "Scuttle it").nl()) Scuttle();
///       }
///       krin::select("Target", target, ships).nl();
///       krin::enter_Inspect("Warhead", warhead, _section, 1).nl();
///       krin::enter_List("Waypoints", waypoints, _waypoint, _section, 2).nl();
///       if (charge == 0) krin::writeWarning("Harmless");
///       return changed;
///     }
///
/// - Widgets share a line until `nl` ends it. Each returns a `Result`: a bool (clicked, changed,
///   open or entered) that can also end the line.
/// - A label is a `Caption`: "text", {"text", width}, {"text", "tooltip"} or all three. An image is
///   a `Picture`: an `icon`, a texture or a sprite. A field's own width is `krin::Width(40)`.
/// - To count only some widgets, collect them yourself: `changed |= krin::edit(...).nl();`.
/// - Never join widgets with `|`: its operands have no order. Write one widget a statement.
/// - The body runs once a frame, and again for each click or edit. Whatever it does must hang on a
///   widget's result.
///
/// Tests drive any inspector by its labels with "support/inspector_driver.h".

#include "inspector_gui/asset_selection.h"
#include "inspector_gui/buttons.h"
#include "inspector_gui/choice.h"
#include "inspector_gui/compound_editors.h"
#include "inspector_gui/confirmation.h"
#include "inspector_gui/curve_editor.h"
#include "inspector_gui/dictionary_editor.h"
#include "inspector_gui/editors.h"
#include "inspector_gui/full_window_service.h"
#include "inspector_gui/game_view.h"
#include "inspector_gui/icons.h"
#include "inspector_gui/labels.h"
#include "inspector_gui/lazy_localization.h"
#include "inspector_gui/list_editor.h"
#include "inspector_gui/lookup.h"
#include "inspector_gui/material_editors.h"
#include "inspector_gui/nested_inspection.h"
#include "inspector_gui/object_fields.h"
#include "inspector_gui/object_sections.h"
#include "inspector_gui/sections.h"
#include "inspector_gui/selection.h"
#include "inspector_gui/skeleton_inspector.h"
#include "inspector_gui/state.h"
#include "inspector_gui/styles.h"
#include "inspector_gui/summaries.h"
#include "inspector_gui/toggles.h"
#include "inspector_gui/type_selection.h"
#include "utilities/interfaces.h"
