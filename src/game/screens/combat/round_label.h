#pragma once

namespace morvaine {

class Label;

/// Names the current round on the label, and warns when it is the last.
void ShowRoundOn(Label& label);

}  // namespace morvaine
