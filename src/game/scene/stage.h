#pragma once

// What the scene holds besides its windows.

#include <memory>
#include <string>

namespace morvaine {

class Component;
class Material;
class MobPrototype;
class RuzedeZezoAssets;
class SceneObject;
class TestBootstrap;

/// Lists the pictures, sounds and skeletons of the assets folder under the content's names.
void FillCatalogue(RuzedeZezoAssets& assets);
/// The file of the mob's figure and animations, under assets/skeletons.
std::string MobSkeletonFile(const MobPrototype& mob);

/// Adds the audio manager, with the music, below the locator's object and binds it.
void BuildAudio(TestBootstrap& locator);
/// Decodes ahead, on the thread pool, what can be asked for without warning: the effects, and the
/// sea's song. `BuildAudio` already does the base's.
void PreloadSounds(const TestBootstrap& locator);

/// Adds all that lies behind the canvas at sea, below the locator's object, and binds it.
void BuildSea(TestBootstrap& locator);

/// Adds the ambience manager to `always`, and the water with its far and near layers to `atSea`.
void BuildWater(SceneObject& always, SceneObject& atSea);
/// Decodes on the thread pool the pictures of the screen that the first frame shows, side by side,
/// rather than one after another as that frame draws them. Call once the saves are loaded.
void PreloadFirstScreen();
/// Loads ahead the sounds, pictures, shaders and skeletons of the screens to come, so that opening
/// one stalls no frame.
void StartWarmUp(Component& owner);

/// Tints a sprite by the light theme, the more like the water the greater its distance.
std::shared_ptr<Material> SceneryMaterial(float distance);

}  // namespace morvaine
