#pragma once

#include <string>

#include "utilities/async/enumerator.h"

namespace morvaine::BwAsync {

/// Shows every kind of yield, logging as it goes. Its result is a `std::string`: digits of pi.
Enumerator Routine_Test();

/// Adds up the numbers below 1000, one a slice.
Enumerator NestedRoutine_Test();

/// "3" and the first `digits` decimals of pi. Takes time quadratic in `digits`.
std::string CalculatePi_Test(int digits);

}  // namespace morvaine::BwAsync
