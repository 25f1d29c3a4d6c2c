/*
 * Produces damaged Cfg text and counts how a decoder copes with it. MutateCfg descends through
 * nested records to a random depth and damages one spot there, and FeedMutations applies it twice
 * per round. The generator is seeded by the caller, so a failing round can be repeated.
 */
#include "support/cfg_mutation.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "serialisation/cfg/cfg.h"

namespace morvaine::test {

std::string MutateCfg(std::string text, std::mt19937& random) {
  std::vector<std::pair<std::string, std::string>> records;
  if (CfgDecoder::WellFormedLength(text) == text.size()) {
    DecodeExtensions::Decode_Delegate(
        text, [&](auto tag, auto data) { records.emplace_back(tag, data); });
  }
  if (!records.empty() && random() % 4 != 0) {
    std::string& data = records[random() % records.size()].second;
    // The data is shorter than the record around it, so the recursion ends, at the latest with
    // empty or malformed text. Encoding the records again below corrects the lengths.
    data = MutateCfg(data, random);
    text.clear();
    for (const auto& [tag, newData] : records) {
      text += CfgEncoder().Add_String(tag, newData).ToString();
    }
    return text;
  }
  const char* const noise[] = {"",           "|", "-",        "9",        "2147483647",
                               "1073741823", "😀", "\xF0\x9F", "null|0||", "len|1|0|"};
  const std::size_t at = random() % (text.size() + 1);
  // One time in eight everything from `at` on is replaced, otherwise up to two bytes; replace
  // clamps the count at the end of the text. The noise may be empty, which makes it a plain
  // deletion.
  return text.replace(at, random() % 8 == 0 ? text.size() : random() % 3,
                      noise[random() % std::size(noise)]);
}

std::string DeeplyNestedCfg(std::string_view tag) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text = CfgEncoder().Add_String(tag, text).ToString();
  return text;
}

MutationTally FeedMutations(std::string_view text, int rounds, std::uint32_t seed,
                            const std::function<void(std::string_view)>& decode) {
  std::mt19937 random(seed);
  MutationTally tally;
  for (int round = 0; round < rounds; ++round) {
    const std::string mutated = MutateCfg(MutateCfg(std::string(text), random), random);
    // Unlike a std::string, the vector has no NUL after its last byte that would hide a read one
    // too far.
    const std::vector<char> exact(mutated.begin(), mutated.end());
    try {
      decode({exact.data(), exact.size()});
      ++tally.read;
    } catch (const std::logic_error&) {
      ++tally.refused;
    }
  }
  return tally;
}

}  // namespace morvaine::test
