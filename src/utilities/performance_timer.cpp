/*
 * Adds up yields until the interval's time has passed, then folds the sum into the statistics and
 * counts again from zero.
 */
#include "utilities/performance_timer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "utilities/format.h"

namespace morvaine::BwUtils {

void PerformanceTimer::Update(float add) {
  _timer += Time::Delta();
  AddYield(add);
  if (_timer <= _intervalInSeconds) return;
  // The excess time is kept, so it counts toward the next interval.
  _timer -= _intervalInSeconds;

  const double count = std::exchange(_yieldsCounter, 0);
  _maxYieldsPerInterval = std::max(count, _maxYieldsPerInterval);
  _minYieldsPerInterval = std::min(count, _minYieldsPerInterval);
  // A running mean: counts of 4 and then 8 give 8 * 0.5 + 4 * 0.5 = 6.
  const double weight = 1 / ++_totalIntervalsProcessed;
  _averageYieldsPerInterval = count * weight + _averageYieldsPerInterval * (1 - weight);
}

std::string PerformanceTimer::NameForDisplayKRIN() const {
  return F("Avg {0}: {1}/{2}sec [{3} - {4}] ({5}) ", _name,
           FormatNumber(_averageYieldsPerInterval, "0.00"),
           _intervalInSeconds == 1 ? "" : FormatNumber(_intervalInSeconds, "0"),
           std::trunc(_minYieldsPerInterval), std::trunc(_maxYieldsPerInterval),
           _totalIntervalsProcessed);
}

}  // namespace morvaine::BwUtils
