#include "engine/core/random.h"

#include <cmath>
#include <cstdlib>
#include <random>

namespace morvaine::Random {
namespace {

// The standard fixes this generator's sequence, but not that of its distributions.
std::mt19937& Generator() {
  static std::mt19937 generator(std::random_device{}());
  return generator;
}

}  // namespace

void Seed(uint32_t seed) { Generator().seed(seed); }

int32_t Range(int32_t a, int32_t b) {
  const auto span = static_cast<uint64_t>(std::llabs(int64_t{b} - a));
  const auto offset = static_cast<int64_t>(span * Generator()() >> 32);
  return static_cast<int32_t>(b < a ? a - offset : a + offset);
}

float Range(float a, float b) { return a + (b - a) * Value(); }

float Value() { return static_cast<float>(Generator()() >> 8) * 0x1p-24f; }

Quat Rotation() {
  // Three uniform numbers give a point spread evenly over the sphere of unit quaternions.
  const float u = Value();
  const float a = 2 * kPi * Value();
  const float b = 2 * kPi * Value();
  const float s = std::sqrt(1 - u);
  const float t = std::sqrt(u);
  return Normalized(Quat(t * std::cos(b), s * std::sin(a), s * std::cos(a), t * std::sin(b)));
}

}  // namespace morvaine::Random
