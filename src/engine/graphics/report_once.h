#pragma once

#include <set>
#include <string>

#include "engine/core/log.h"

namespace morvaine {

/// Logs an error the first time it comes up, for assets that may be asked for every frame.
inline void ReportOnce(const std::string& error) {
  static std::set<std::string> reported;
  if (reported.insert(error).second) Log::Error(error);
}

}  // namespace morvaine
