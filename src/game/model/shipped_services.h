#pragma once

#include <string>

namespace morvaine {

class TestBootstrap;

struct ShippedOptions {
  /// The published sheet from which the content is refreshed, up to and including its "?". Without
  /// one nothing is requested.
  std::string sheetUrl{};
  bool showInspectorButton = false;
};

/// Gives a start-up component that is not enabled yet the six assets that the game ships with: the
/// tuning, the content of "assets/content", a new progression, settings and combat service, and an
/// empty catalogue for the scene to fill. It becomes the locator at once, since the content's rows
/// find one another through it. Throws when a content page is missing.
void InstallShippedServices(TestBootstrap& bootstrap, const ShippedOptions& options = {});

}  // namespace morvaine
