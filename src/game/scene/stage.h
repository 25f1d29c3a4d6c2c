#pragma once

// What the scene holds besides its windows.

namespace morvaine {

class RuzedeZezoAssets;
class TestBootstrap;

/// Lists the pictures, sounds and skeletons of the assets folder under the content's names.
void FillCatalogue(RuzedeZezoAssets& assets);

/// Adds the audio manager, with the music, below the locator's object and binds it.
void BuildAudio(TestBootstrap& locator);

/// Adds all that lies behind the canvas at sea, below the locator's object, and binds it.
void BuildSea(TestBootstrap& locator);

}  // namespace morvaine
