/*
 * Turns raw amounts, durations and positions into coarse text labels, and forwards events to the
 * analytics singleton.
 */
#include "game/model/analytics/analytic_utils.h"

#include <algorithm>
#include <array>

namespace morvaine::AnalyticUtils {

void Send(AnalyticEvent event, const AnalyticParameters& parameters) {
  AnalyticManager::Instance().Send(event, parameters);
}

std::string ToMoneyInterval(double money) {
  constexpr std::pair<double, const char*> kUpTo[] = {
      {15, "0-15"},    {30, "15-30"},    {60, "30-60"},
      {100, "60-100"}, {150, "100-150"}, {200, "150-200"},
  };
  // Rows must stay in ascending order, as the first bound that is not exceeded wins: 15 gives
  // "0-15" and 15.5 gives "15-30". Negative sums match the first row.
  for (const auto& [most, text] : kUpTo) {
    if (money <= most) return text;
  }
  return "200+";
}

std::string ToTextMark(std::chrono::duration<double> span) {
  using namespace std::chrono_literals;
  constexpr std::pair<std::chrono::seconds, const char*> kBelow[] = {
      {1min, "0-60 sec"}, {5min, "1-5 min"}, {30min, "5-30 min"}, {1h, "30-60 min"},
      {2h, "1-2 h"},      {5h, "2-5 h"},     {10h, "5-10 h"},     {16h, "10-16 h"},
      {24h, "16-24 h"},   {36h, "24-36 h"},  {48h, "36-48 h"},    {72h, "48-72 h"},
      {96h, "72-96 h"},   {144h, "4-6 d"},   {264h, "7-11 d"},
  };
  for (const auto& [end, text] : kBelow) {
    // The end is exclusive here, so exactly 60 seconds gives "1-5 min".
    if (span >= 0s && span < end) return text;
  }
  return ">1 w";
}

std::string ToTextMark(std::int64_t seconds) {
  // The clamp turns -5 into 0, hence "0-60 sec", before the other overload picks the row.
  return ToTextMark(std::chrono::seconds(std::max<std::int64_t>(seconds, 0)));
}

std::string ToOrdinalNumber(int number) {
  constexpr std::array kNames = {"First", "Second",  "Third",  "Fourth", "Fifth",
                                 "Sixth", "Seventh", "Eighth", "Ninth",  "Tenth"};
  // 1 reads kNames[0]; 0 and 11 come out as digits.
  return number >= 1 && number <= std::ssize(kNames) ? kNames[number - 1] : std::to_string(number);
}

}  // namespace morvaine::AnalyticUtils
