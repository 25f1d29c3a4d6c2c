#pragma once

#include <string>
#include <string_view>

namespace morvaine::BwEngine {

/// Opens a new message in the user's mail program.
void SendEmail(std::string_view address);
void SendEmail(std::string_view address, std::string_view subject, std::string_view body);

void OpenBrowser(std::string_view address);

/// Percent-encodes every byte but letters, digits and "-_.!*()".
std::string MyEscapeUrl(std::string_view text);

}  // namespace morvaine::BwEngine
