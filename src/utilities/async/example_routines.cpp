/*
 * Demonstrates the yields of a routine and supplies a slow calculation for the thread pool.
 * Routine_Test goes through repeated slices, timed waits, a nested routine and a task, then yields
 * the task's text as its result. CalculatePi_Test builds that text digit by digit with integer
 * arithmetic alone.
 */
#include "utilities/async/example_routines.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "utilities/format.h"

namespace morvaine::BwAsync {

using BwUtils::F;

Enumerator Routine_Test() {
  for (int i = 0; i < 5; ++i) {
    Log::Info(F("{0}: Frame: {1}", i, Time::FrameCount()));
    co_yield CallAgain("Asking to execute this function again if we have enough time this frame");
  }

  for (int i = 0; i < 5; ++i) {
    Log::Info(F("With wait {0}. Frame: {1}", i, Time::FrameCount()));
    co_yield CallAfter(
        0.3f, "Sending communication token that will ask to delay execution by 0.3 seconds");
  }

  Log::Info("A nested routine runs only when the engine runs the outer one");
  co_yield NestedRoutine_Test();

  Log::Info("Calculating Pi");
  std::string pi;
  // The lambda may write to a local by reference because the local lives in the coroutine's frame,
  // and the routine resumes only after the work has completed.
  co_yield CallAfter_Thread([&pi] { pi = CalculatePi_Test(10000); },
                            "Now we are calculating Pi in a task");
  co_yield CallAgain_StoreReturnData(pi);
  Log::Info("Done calculating Pi");
}

Enumerator NestedRoutine_Test() {
  Log::Info(F("Nested routine started. Frame: {0}", Time::FrameCount()));
  int sum = 0;
  for (int i = 0; i < 1000; ++i) {
    sum += i;
    // When this runs nested, every request costs a frame, so reaching the sum of 499500 takes
    // about 1000 frames.
    co_yield CallAgain();
  }
  Log::Info(F("Nested routine done. Frame: {0}. Sum: {1}", Time::FrameCount(), sum));
}

// The spigot algorithm of Rabinowitz and Wagon.
std::string CalculatePi_Test(int digits) {
  const auto count = static_cast<std::uint32_t>(std::max(digits, 0)) + 1;
  std::vector<std::uint32_t> cells(count * 10 / 3 + 2, 20);
  std::vector<std::uint32_t> rawDigits(count);

  for (std::uint32_t& digit : rawDigits) {
    std::uint32_t carry = 0;
    auto weight = static_cast<std::uint32_t>(cells.size()) - 1;
    // Goes from the far end of the series down to weight 1. With `digits` 0 there are 5 cells of
    // 20; the carries are 8, 12, 12 and 10, so the last cell gives 30 and the digit 3.
    for (auto cell = cells.begin(); weight > 0; ++cell, --weight) {
      const std::uint32_t value = *cell + carry;
      *cell = value % (2 * weight + 1) * 10;
      carry = value / (2 * weight + 1) * weight;
    }
    const std::uint32_t last = cells.back() + carry;
    digit = last / 10;
    cells.back() = last % 10 * 10;
  }

  std::string text(count, '0');
  std::uint32_t carry = 0;
  // A raw digit can be 10, so carries are settled from the right: 1 and 10 become "20".
  for (std::size_t i = count; i-- > 0;) {
    const std::uint32_t value = rawDigits[i] + carry;
    text[i] = static_cast<char>('0' + value % 10);
    carry = value / 10;
  }
  return text;
}

}  // namespace morvaine::BwAsync
