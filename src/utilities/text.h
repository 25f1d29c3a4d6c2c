#pragma once

#include <concepts>
#include <cstdint>
#include <source_location>
#include <span>
#include <string>
#include <string_view>

/// Small text functions. Texts are UTF-8; lengths and counts are in UTF-16 units, and a cut never
/// splits a character.
namespace morvaine::DeRader {

/// A tick is 100 nanoseconds.
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;

/// A duration in a fitting unit and the next larger one: "2.50 seconds  (0.04 min)".
std::string TicksToReadableString(double ticks);
std::string SecondsToReadableString(double seconds);

inline bool SameAs(std::string_view a, std::string_view b) { return a == b; }

/// Everything before the first "\n" or "\r".
std::string FirstLine(std::string_view text);

/// The part after the last "." or "+", unless that would leave fewer than four characters.
std::string SimplifyTypeName(std::string_view name);
std::string SimplifyTypeName(const char* name);

/// "ModuleAction" gives "Module action", or "Module Action".
std::string AddSpacesInsteadOfCapitals(std::string_view text, bool keepCapitals = false);

/// The last part of a path; one that ends in "/" stays whole.
std::string SimplifyDirectory(std::string_view path);

/// What follows a leading "Assets", or what precedes a later one.
std::string RemoveAssetsPart(std::string_view path);

/// Throws std::out_of_range unless `count` lies between 0 and the text's length.
std::string RemoveFirst(std::string_view text, int count);

/// Cuts at the first line break, unless it comes among the first eleven characters, and then to
/// `maxLength` and "…" when that saves at least two characters.
std::string ToElipsisString(std::string_view text, int maxLength);

enum class MatchOptions { None, IgnoreCase };

/// Whether a regular expression matches anywhere in the text, in time linear in the text. A bad
/// pattern matches nothing, and is logged once.
bool IsSubstringOf(std::string_view pattern, std::string_view text,
                   MatchOptions options = MatchOptions::IgnoreCase);

/// The least number of insertions, deletions and replacements that turn one text into the other.
int LevenshteinDistance(std::string_view s, std::string_view t);

/// The index of the first of the closest candidates, or -1 when none is closer than 999 edits.
int FindMostSimilarFrom(std::string_view s, std::span<const std::string> candidates);

/// Rounds to decimal places, ties to even. Throws std::out_of_range unless `digits` is 0 to 15.
float RoundTo(float value, int digits);

constexpr int CharToInt(char c) { return static_cast<unsigned char>(c) - '0'; }

/// The bare name of the calling function. Frames further `up` than 1 cannot be seen, and give "".
std::string ThisMethodName(int up = 1,
                           std::source_location caller = std::source_location::current());

}  // namespace morvaine::DeRader
