#pragma once

#include <limits>
#include <string>
#include <utility>

#include "utilities/interfaces.h"

namespace morvaine::BwUtils {

/// Counts something per interval of scaled time, and keeps the least, the most and the mean.
class PerformanceTimer final : public IKRIN_ListInspect, public IGotDisplayName {
 public:
  explicit PerformanceTimer(std::string name, float intervalInSeconds = 1)
      : _name(std::move(name)), _intervalInSeconds(intervalInSeconds) {}

  /// Call once a frame. It closes at most one interval.
  void Update(float add = 0);
  void AddYield(float value = 1) { _yieldsCounter += value; }
  void ResetStats() { *this = PerformanceTimer(_name, _intervalInSeconds); }

  std::string NameForDisplayKRIN() const override;
  bool InspectInList(IInspectedList& list, int ind, int& edited) override;

 private:
  std::string _name;
  float _intervalInSeconds;
  float _timer = 0;
  double _yieldsCounter = 0;
  double _maxYieldsPerInterval = 0;
  double _minYieldsPerInterval = std::numeric_limits<double>::infinity();
  double _averageYieldsPerInterval = 0;
  double _totalIntervalsProcessed = 0;
};

}  // namespace morvaine::BwUtils
