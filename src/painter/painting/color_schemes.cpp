/*
 * Keeps a named palette and lets the inspector trade its colours with the global brush. Picking
 * copies a swatch to the brush; saving copies the brush's colour over the picked swatch or appends
 * it as a new one. Name and colours are stored under the tags "n" and "cols", which Encode and
 * Decode must keep in step.
 */
#include "painter/core/color_schemes.h"

#include "engine/platform/screen.h"
#include "inspector_gui/krin.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/painting/brush.h"
#include "serialisation/cfg/collection_readers.h"
#include "serialisation/cfg/value_codecs.h"

namespace morvaine {

namespace {

morvaine::Color Opaque(morvaine::Color color) {
  color.a = 1;
  return color;
}

}  // namespace

PainterDataAndConfig* ColorScheme::Cfg() { return PainterCamera::Data(); }

Brush& ColorScheme::GlobalBrush() { return PainterSystem::GlobalBrush(); }

bool ColorScheme::PickerKRIN() {
  const krin::ChangeWatch changed;
  // A screen 695 wide gives (695 - 55) * 0.03125 = 20, so 21 swatches go on a line.
  const int rowLimit =
      krin::PaintingGameViewUI() ? 6 : static_cast<int>((Screen::Width() - 55) * 0.03125f);
  int inLine = 0;
  for (int i = 0; i < static_cast<int>(_colors.size()); ++i) {
    const morvaine::Color swatch = _colors[i];
    // The picked swatch is drawn as a save button, so clicking it again overwrites the stored
    // colour with the brush's. Alpha is forced to 1 for display alone; the stored colour keeps its
    // own.
    if (i == _lastPicked) {
      krin::SetBgColor(Opaque(swatch));
      const bool save = krin::Click(icon::Save, "Save changes");
      krin::SetPreviousBgColor();
      if (save) _colors[i] = GlobalBrush().Color;
    } else if (krin::Click(Opaque(swatch))) {
      _lastPicked = i;
      GlobalBrush().Color = swatch;
    }
    // A full line holds one more swatch than the limit.
    if (++inLine > rowLimit) {
      krin::nl();
      inLine = 0;
    }
  }
  krin::SetBgColor(Opaque(GlobalBrush().Color));
  const bool add = krin::Click(icon::SaveAsNew);
  krin::SetPreviousBgColor();
  if (add) _colors.push_back(GlobalBrush().Color);
  krin::nl();
  return changed;
}

morvaine::Color ColorScheme::EditColor(const morvaine::Color& col, bool& changed) {
  morvaine::Color edited = col;
  changed |= krin::edit(edited);
  if (krin::Click(icon::Save, "From brush")) {
    edited = GlobalBrush().Color;
    changed = true;
  }
  if (krin::Click(icon::Load, "To brush")) {
    GlobalBrush().Color = edited;
    changed = true;
  }
  return edited;
}

bool ColorScheme::Inspect() {
  const krin::ChangeWatch changed;
  krin::edit_List(paletteName, _colors, [this](morvaine::Color& col) {
    bool edited = false;
    col = EditColor(col, edited);
    return edited;
  });
  return changed;
}

bool ColorScheme::InspectInList(IInspectedList& /*list*/, int ind, int& edited) {
  const bool changed = krin::edit(paletteName);
  // Calling front() on an empty vector is undefined, so an empty palette shows black instead.
  krin::SetBgColor(_colors.empty() ? morvaine::Color::Black() : Opaque(_colors.front()));
  if (krin::Click(icon::Enter)) edited = ind;
  krin::SetPreviousBgColor();
  return changed;
}

CfgEncoder ColorScheme::Encode() {
  return CfgEncoder().Add_String("n", paletteName).Add("cols", _colors);
}

bool ColorScheme::Decode(std::string_view tag, std::string_view data) {
  if (tag == "n")
    paletteName = std::string(data);
  else if (tag == "cols")
    DecodeExtensions::Decode_List(data, _colors);
  else
    return false;
  return true;
}

}  // namespace morvaine
