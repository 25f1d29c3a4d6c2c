#pragma once

// Pieces that several windows of the base share.

#include <string>

#include "engine/ui/builder.h"

namespace morvaine {

class MorvaineModuleCellBase;

inline constexpr Vec2 kModuleCardSize{1008, 352};

/// Lays a module's wide card out on `root`: art, name, and both actions with their stats spelled
/// out. Returns the free place under the art, for a button.
UiNode LayOutModuleCard(UiNode root, MorvaineModuleCellBase& card);
/// A small round "Info" button in the corner of such a card.
UiNode InfoButton(UiNode card);

/// The shop's button, "Trade": what a tap does, above what it costs or pays.
UiNode TradeButton(UiNode place, Ref<Label>& verb, Ref<Label>& price);

/// An icon, a number and what it counts. Returns the number.
UiNode VesselStat(UiNode row, std::string name, std::string_view icon);

/// A scrolling list that shows `whenEmpty` while it has no entries. Returns its content.
UiNode ListWithHint(UiNode area, std::string whenEmpty);

/// A research's shrinking bar with its countdown on it.
UiNode ResearchBar(UiNode parent, Ref<Image>& fill, Ref<Label>& timer);

/// A framed panel in the middle of a modal, with a heading.
UiNode Dialog(UiNode modal, std::string title, float height);

}  // namespace morvaine
