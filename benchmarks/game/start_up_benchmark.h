#pragma once

namespace morvaine::bench {

struct LaunchCost {
  double seconds = 0;
  double peakKilobytes = 0;
};

/// Of a program that only opens a window with a GL context and clears it once.
LaunchCost BareProgramCost();

}  // namespace morvaine::bench
