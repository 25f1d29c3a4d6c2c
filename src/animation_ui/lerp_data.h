#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "utilities/interfaces.h"

namespace morvaine {

class LerpData;

/// Takes part in a linked step.
class ILinkedLerping {
 public:
  virtual ~ILinkedLerping() = default;
  /// Lowers the step's portion as far as this one's speed demands.
  virtual void Portion(LerpData& ld) = 0;
  /// Moves by the step's portion, or all the way when `canSkipLerp`.
  virtual void Lerp(LerpData& ld, bool canSkipLerp) = 0;
  /// Gives its display name. An override reuses the text's memory, so that a step allocates none.
  virtual void CopyNameTo(std::string& name) const;
};

/// One step of a group of values. All cover the same share of their remaining distance, the
/// portion, so they arrive in the same frame. Their owner does this once a frame:
///
///     ld.Reset();
///     position.Portion(ld, wantedPosition);
///     size.Portion(ld, wantedSize);
///     position.Lerp(ld);
///     size.Lerp(ld);
class LerpData final : public IKRIN, public IKRIN_ListInspect, public IGotName, public IGotCount {
 public:
  void Reset();
  /// Registers `lerp`, which must last until the next `Reset`, and lowers the portion to `value`.
  /// Registering twice in one step is logged.
  void AddPortion(float value, ILinkedLerping& lerp);

  float MinPortion() const { return _linkedPortion; }
  /// Never raises it.
  void SetMinPortion(float value) { _linkedPortion = std::min(_linkedPortion, value); }
  float Portion(bool skipLerp = false) const { return skipLerp ? 1 : _linkedPortion; }

  /// Moves only the registered values: not those that found the portion low enough already.
  void LerpAndReset(bool canSkipLerp = false);

  std::string NameForKRIN() const override { return dominantParameter; }
  void SetNameForKRIN(std::string name) override { dominantParameter = std::move(name); }
  int32_t CountForInspector() const override { return _resets; }
  bool InspectInList(IInspectedList& list, int ind, int& edited) override;
  bool Inspect() override;

  /// The name of whatever last lowered the portion.
  std::string dominantParameter = "None";

 private:
  float _linkedPortion = 1;
  std::vector<ILinkedLerping*> portions;
  int32_t _resets = 0;
};

}  // namespace morvaine
