/*
 * Checks the reader and writer of a single string in the .NET binary format, first byte for byte,
 * then with damaged input. Whatever is wrong with the input, Read may fail only with
 * std::runtime_error.
 */
#include "utilities/nrbf_string.h"

#include <gtest/gtest.h>

#include <random>

namespace morvaine::NrbfString {
namespace {

using namespace std::string_literals;

// The s suffix is essential: without it the text would end at its first zero byte.
const std::string kHeader = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0"s;
const std::string kStringRecord = "\6\1\0\0\0"s;

TEST(NrbfString, WritesThePublishedLayout) {
  EXPECT_EQ(Write("é"), kHeader + kStringRecord + "\2é\x0B");
  const std::string text(300, 'x');
  // The length is stored seven bits at a time, lowest first: 300 = 2·128 + 44, and 44 with the
  // continuation bit set is 0xAC.
  EXPECT_EQ(Write(text), kHeader + kStringRecord + "\xAC\2" + text + "\x0B");
  EXPECT_EQ(Read(Write(text)), text);
  EXPECT_EQ(Read(Write("")), "");
}

TEST(NrbfString, RefusesAnythingButOneString) {
  // In the five-byte length, the last byte adds 16·2^28 = 2^32 to the 1 from the first, so 32-bit
  // arithmetic would wrongly see 1.
  const std::string cases[] = {
      "",
      kHeader + "\x0C\2\0\0\0\1a\x0B"s,                     // a library record
      kHeader + "\6\2\0\0\0\1a\x0B"s,                       // not the root
      kHeader + kStringRecord + "\xFF\xFF\xFF\xFF\7a\x0B",  // 2 GiB announced
      kHeader + kStringRecord +
          "\x81\x80\x80\x80\x10"
          "a\x0B",  // 1 only if cut to 32 bits
      kHeader + kStringRecord + "\1a",
      Write("a") + "more",
  };
  for (const std::string& bytes : cases) {
    EXPECT_THROW(Read(bytes), std::runtime_error) << &bytes - cases;
  }
}

TEST(NrbfString, SurvivesMutatedInput) {
  // The fixed seed makes a failing round repeatable.
  std::mt19937 random(1);
  int accepted = 0;
  int refused = 0;
  constexpr int kRounds = 20'000;
  for (int round = 0; round < kRounds; ++round) {
    std::string bytes = Write(std::string(random() % 200, 'x'));
    // Stopping at an empty string also keeps the remainder below from dividing by zero.
    for (auto edits = 1 + random() % 3; edits > 0 && !bytes.empty(); --edits) {
      // Every other edit aims at the records, which the text would otherwise outweigh.
      const std::size_t at =
          random() % (edits % 2 ? bytes.size() : std::min<size_t>(bytes.size(), 25));
      switch (random() % 4) {
        case 0:
          bytes[at] = static_cast<char>(random());
          break;
        case 1:
          bytes.erase(at, 1);
          break;
        case 2:
          bytes.insert(at, 1 + random() % 5, '\xFF');
          break;
        default:
          bytes.resize(at);
      }
    }

    // An exact allocation, so that the sanitizer sees a read past the end.
    const std::vector<char> exact(bytes.begin(), bytes.end());
    try {
      const std::string text = Read({exact.data(), exact.size()});
      // An edit may hit the text itself and still leave a valid message, so the result is compared
      // with the edited bytes. Other exception types are not caught and fail the test.
      ASSERT_TRUE(bytes.ends_with(text + "\x0B")) << "round " << round;
      ++accepted;
    } catch (const std::runtime_error&) {
      ++refused;
    }
  }
  // Both outcomes must occur, or the loop would prove nothing about one of them.
  EXPECT_GT(accepted, 0);
  EXPECT_GT(refused, kRounds / 2);
}

}  // namespace
}  // namespace morvaine::NrbfString
