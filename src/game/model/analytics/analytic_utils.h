#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "game/model/analytics/analytic_manager.h"

namespace morvaine::AnalyticUtils {

void Send(AnalyticEvent event, const AnalyticParameters& parameters = {});

/// The bucket of a sum of cowries, from "0-15" to "200+".
std::string ToMoneyInterval(double money);

/// The bucket of a duration, from "0-60 sec" to ">1 w". A negative span falls in the last, while
/// negative seconds count as 0.
std::string ToTextMark(std::chrono::duration<double> span);
std::string ToTextMark(std::int64_t seconds);

/// "First" to "Tenth", and other numbers in digits.
std::string ToOrdinalNumber(int number);

}  // namespace morvaine::AnalyticUtils
