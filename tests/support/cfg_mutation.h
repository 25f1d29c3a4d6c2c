#pragma once

#include <functional>
#include <random>
#include <string>
#include <string_view>

namespace morvaine::test {

/// Damages one place of a Cfg text. Mostly the lengths around it are mended, so that the inner
/// readers see the damage rather than the outer decoder: truncation, garbage, huge numbers and
/// lengths, broken UTF-8, stray separators and null or list records in odd places.
std::string MutateCfg(std::string text, std::mt19937& random);

/// Nested a thousand levels deep, so that a recursive reader meets its depth limit.
std::string DeeplyNestedCfg(std::string_view tag);

struct MutationTally {
  int read = 0;
  int refused = 0;
};

/// Feeds `rounds` doubly mutated copies of `text` to `decode`, each in a buffer of its exact size
/// so that the address sanitizer sees any read past it. A `std::logic_error` counts as a refusal;
/// anything else escapes and fails the test.
MutationTally FeedMutations(std::string_view text, int rounds, std::uint32_t seed,
                            const std::function<void(std::string_view)>& decode);

}  // namespace morvaine::test
