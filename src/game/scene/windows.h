#pragma once

// One function for each window, in a file of its own under windows/. Each adds its objects to the
// canvas, hidden, and binds its field of the screen manager.

#include "engine/ui/builder.h"

namespace morvaine {

class MorvaineUiManager;

void BuildHomeBase(UiNode canvas, MorvaineUiManager& ui);
void BuildShop(UiNode canvas, MorvaineUiManager& ui);
void BuildGarage(UiNode canvas, MorvaineUiManager& ui);
void BuildRevuraSelector(UiNode canvas, MorvaineUiManager& ui);
void BuildDungeonSelector(UiNode canvas, MorvaineUiManager& ui);
void BuildBestiary(UiNode canvas, MorvaineUiManager& ui);
void BuildMobDetails(UiNode canvas, MorvaineUiManager& ui);
void BuildLaboratory(UiNode canvas, MorvaineUiManager& ui);
void BuildSettings(UiNode canvas, MorvaineUiManager& ui);

void BuildCombatScreen(UiNode canvas, MorvaineUiManager& ui);
void BuildHitNumbers(UiNode canvas, MorvaineUiManager& ui);
void BuildCombatResult(UiNode canvas, MorvaineUiManager& ui);

/// With the panel at its top left.
void BuildPrototypeBase(UiNode canvas, MorvaineUiManager& ui);
void BuildPrototypeCombat(UiNode canvas, MorvaineUiManager& ui);

void BuildStartScreen(UiNode canvas, MorvaineUiManager& ui);
void BuildComic(UiNode canvas, MorvaineUiManager& ui);
void BuildTutorials(UiNode canvas, MorvaineUiManager& ui);

void BuildCharacterSelector(UiNode canvas, MorvaineUiManager& ui);
void BuildModuleDetails(UiNode canvas, MorvaineUiManager& ui);
/// The two panels that can stand between a dungeon's start button and the dive.
void BuildStartWarnings(UiNode canvas, MorvaineUiManager& ui);
void BuildPopUp(UiNode canvas, MorvaineUiManager& ui);
void BuildGate(UiNode canvas, MorvaineUiManager& ui);

}  // namespace morvaine
