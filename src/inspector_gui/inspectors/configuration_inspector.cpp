/*
 * Draws one configuration as a row whose buttons depend on which one is active, tinting that one
 * green.
 */
#include "inspector_gui/krin.h"
#include "serialisation/cfg/configuration.h"

namespace morvaine {

bool Configuration::InspectInList(IInspectedList&, int, int&) {
  const Configuration* active = ActiveConfiguration();
  const bool isActive = active == this;
  std::optional<krin::BgColorScope> tint;
  if (isActive) tint.emplace(Color(0, 1, 0));

  // Only an inactive row can be cleared, and only while another is active; once empty, it offers
  // to save as new.
  const bool cleared = active && !isActive && !data.empty() && krin::ClickUnFocus(icon::Delete);
  if (cleared) data.clear();

  krin::edit(name);

  if (isActive) {
    if (krin::Click(icon::Red)) SetActiveConfiguration(nullptr);
  } else if (data.empty()) {
    if (krin::Click(icon::SaveAsNew)) data = EncodeData().ToString();
  } else if (krin::Click(icon::Play)) {
    SetAsCurrent();
  }
  // While some configuration is active, only its own row can be overwritten.
  if ((isActive || !active) && krin::Click(icon::Save)) data = EncodeData().ToString();
  return cleared;
}

}  // namespace morvaine
