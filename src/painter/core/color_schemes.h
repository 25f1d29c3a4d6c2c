#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "serialisation/cfg/abstract_cfg.h"
#include "utilities/interfaces.h"

namespace morvaine {

class Brush;
class PainterDataAndConfig;

/// A named palette in the painter configuration. Its swatches feed the global brush's colour, and
/// can take the brush colour back.
class ColorScheme : public AbstractCfg, public IKRIN, public IGotName, public IKRIN_ListInspect {
 public:
  static PainterDataAndConfig* Cfg();
  static Brush& GlobalBrush();

  /// The row of swatches.
  bool PickerKRIN();
  bool Inspect() override;
  /// One swatch's field and its buttons to and from the brush; the swatch's new value.
  morvaine::Color EditColor(const morvaine::Color& col, bool& changed);
  bool InspectInList(IInspectedList& list, int ind, int& edited) override;

  std::string NameForKRIN() const override { return paletteName; }
  void SetNameForKRIN(std::string name) override { paletteName = std::move(name); }

  /// "n" and "cols".
  CfgEncoder Encode() override;
  using AbstractCfg::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;

  std::string paletteName;
  std::vector<morvaine::Color> _colors;
  /// The swatch last taken into the brush; -1 for none. Not stored.
  int _lastPicked = -1;
};

}  // namespace morvaine
