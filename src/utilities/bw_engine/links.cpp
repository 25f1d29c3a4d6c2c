/*
 * Builds addresses and hands them to the system to open. A subject and a body are percent-encoded
 * first, so that an `&` in them cannot start another field; plain addresses go through as given.
 */
#include "utilities/bw_engine/links.h"

#include <fmt/format.h>

#include "engine/platform/system.h"
#include "utilities/format.h"

namespace morvaine::BwEngine {

void SendEmail(std::string_view address) { System::Open("mailto:" + std::string(address)); }

void SendEmail(std::string_view address, std::string_view subject, std::string_view body) {
  System::Open(BwUtils::F("mailto:{0}?subject={1}&body={2}", address, MyEscapeUrl(subject),
                          MyEscapeUrl(body)));
}

void OpenBrowser(std::string_view address) { System::Open(address); }

std::string MyEscapeUrl(std::string_view text) {
  constexpr std::string_view kPlainMarks = "-_.!*()";
  std::string escaped;
  for (const char c : text) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
        kPlainMarks.find(c) != kPlainMarks.npos) {
      escaped += c;
    } else {
      // Where `char` is signed, bytes above 0x7F are negative, hence the cast. A space becomes
      // `%20`.
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

}  // namespace morvaine::BwEngine
