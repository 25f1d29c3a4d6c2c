#pragma once

#include <cstdint>

#include "engine/math/vector.h"

/// Uniform random numbers. A seed gives the same sequence on every platform.
namespace morvaine::Random {

void Seed(uint32_t seed);

/// A whole number in [a, b). Equal bounds give a; for b < a the range is (b, a].
int32_t Range(int32_t a, int32_t b);
/// A number between a and b.
float Range(float a, float b);
/// A number in [0, 1).
float Value();
/// A rotation drawn evenly from all rotations.
Quat Rotation();

}  // namespace morvaine::Random
