#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <deque>
#include <fstream>
#include <random>

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "engine/core/time.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/mesh.h"
#include "engine/platform/screen.h"
#include "engine/platform/system.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "inspector_gui/confirmation.h"
#include "inspector_gui/full_window_service.h"
#include "inspector_gui/game_view.h"
#include "painter/core/material_meta.h"
#include "painter/core/painter_camera.h"
#include "painter/core/painter_data_and_config.h"
#include "painter/core/painter_shader_variables.h"
#include "painter/core/render_texture_buffers_manager.h"
#include "painter/core/stroke.h"
#include "painter/core/texture_editor_extension_functions.h"
#include "painter/core/texture_meta.h"
#include "painter/painting/blit_modes.h"
#include "painter/painting/brush.h"
#include "painter/painting/image_meta_painting_recording.h"
#include "painter/painting/tintwright_painter.h"
#include "support/inspector_driver.h"
#include "support/test_environment.h"
#include "utilities/bw_async.h"
#include "utilities/bw_engine/textures.h"
#include "utilities/screen_shoot_taker.h"
#include "utilities/utilities_panel.h"
#include "workshop/scenes/scenes.h"

namespace morvaine {
namespace {

struct Start {
  const char* name;
  bool full;
};

void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }

int Setting(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::atoi(text) : fallback;
}

/// One event of an earlier run's trail, and the inspector control that it used ("click", "miss",
/// "type" and "slide" name one), empty for the other events.
struct GuideEvent {
  std::string line;
  std::string control;
};

std::vector<GuideEvent> GuideFrom(const char* trail) {
  std::vector<GuideEvent> events;
  if (!trail) return events;
  std::ifstream in(trail);
  for (std::string line; std::getline(in, line);) {
    const size_t colon = line.find(": ");
    if (line.empty() || !std::isdigit(static_cast<unsigned char>(line[0])) ||
        colon == std::string::npos) {
      continue;  // the memory in use, or where an earlier replay parted from its guide
    }
    const std::string_view act = std::string_view(line).substr(colon + 2);
    const size_t last = act.rfind('"');
    size_t first = std::string_view::npos;
    if (act.starts_with("click \"") || act.starts_with("miss \"")) {
      first = act.find('"') + 1;
    } else if (act.starts_with("type ") && act.rfind(" into \"") != std::string_view::npos) {
      first = act.rfind(" into \"") + 7;
    } else if (act.starts_with("slide \"") && act.rfind("\" to ") != std::string_view::npos) {
      first = 7;
      events.push_back({line, std::string(act.substr(first, act.rfind("\" to ") - first))});
      continue;
    }
    std::string control;
    if (first != std::string_view::npos && last >= first) control = act.substr(first, last - first);
    events.push_back({line, std::move(control)});
  }
  return events;
}

/// Samples along the middle row, where the test's stroke goes: on a big texture the brush is
/// thinner than the grid's spacing.
std::vector<Vec4> MiddleRow(TextureMeta& record) {
  std::vector<Vec4> samples;
  for (int x = 0; x < 256; ++x)
    samples.push_back(record.SampleAt({(x + 0.5f) / 256, 0.5f}).ToVec4());
  return samples;
}

/// How far the most changed sample moved.
float MostChanged(const std::vector<Vec4>& before, const std::vector<Vec4>& after) {
  float most = 0;
  for (size_t i = 0; i < before.size(); ++i)
    most = std::max(most, glm::length(after[i] - before[i]));
  return most;
}

/// The painter components of the scene's objects.
std::vector<TintwrightPainter*> PainterMonkeyPainters() {
  std::vector<TintwrightPainter*> painters;
  for (const char* name : {"Quad", "Box", "Skinned strip", "Terrain"}) {
    SceneObject* object = Scene::Get().Find(name);
    if (!object) continue;
    if (auto* painter = object->Get<TintwrightPainter>()) painters.push_back(painter);
  }
  return painters;
}

bool Finite(Vec4 v) { return std::isfinite(v.x + v.y + v.z + v.w); }

/// The whole image of a texture record at its own size, as it stands: what its CPU texture holds of
/// its pixels (adding may take a channel past one, which a texture of eight bits keeps as one), or
/// what a copy back from its render texture, or from the painting buffers that it owns, would hold.
/// A record on the GPU target that has neither holds its image in its CPU texture: another took
/// the buffers since, and the painter returns it to the CPU when it next asks for its texture.
std::vector<Color> Image(TextureMeta& record) {
  if (!record.HoldsGpuImage()) {
    std::vector<Color> held = record.Pixels();
    for (Color& pixel : held) pixel = Color(glm::clamp(pixel.ToVec4(), Vec4(0), Vec4(1)));
    return held;
  }
  std::shared_ptr<RenderTexture> source = record.renderTexture;
  if (!source) {
    source = RenderTextureBuffersManager::GetDownscaledBigRt(record.width, record.height, false);
  }
  if (!source) return {};
  auto copy = std::make_shared<Texture2D>(source->Width(), source->Height());
  return BwEngine::CopyFrom(copy, source)->GetPixels();
}

/// As the list of scenes does once told to leave and come back: the scene goes at once, with
/// whatever was under way in it, and is built anew.
void BuildTheSceneAgain() {
  std::vector<SceneObject*> old;
  for (Transform* root : Scene::Get().Roots()) old.push_back(&root->GetObject());
  for (SceneObject* object : old) DestroyNow(*object);
  workshop::BuildPainterScene();
}

/// Where a record keeps its image, for a failure's message.
std::string Described(const TextureMeta& record) {
  return fmt::format("\"{}\" {}x{} (its CPU texture {}x{}) on the {}{}{}", record.saveName,
                     record.width, record.height, record.texture2D ? record.texture2D->Width() : 0,
                     record.texture2D ? record.texture2D->Height() : 0,
                     record.target == TexTarget::RenderTexture ? "GPU" : "CPU",
                     record.renderTexture     ? " with its own render texture"
                     : record.HoldsGpuImage() ? " in the painting buffers"
                                              : "",
                     record.pixelsDirty ? ", pixels not yet uploaded" : "");
}

/// Where a listed record's pixel copy differs from the CPU texture that it paints into, while it
/// paints on the CPU, nothing waits for its upload and it holds the copy as the texture's pixels;
/// empty when none does. Such a copy is stale: the material shows the texture, and the record's
/// next stroke would write the copy over it. (One that another record wrote over since is read
/// anew at its next use.)
std::string FirstStaleCopy() {
  const PainterDataAndConfig* cfg = PainterCamera::Data();
  if (!cfg) return {};
  for (const std::shared_ptr<TextureMeta>& record : cfg->imgMetas) {
    if (!record || record->target != TexTarget::Texture2D || record->pixelsDirty ||
        !record->CopyIsCurrent()) {
      continue;
    }
    const std::shared_ptr<Texture2D>& texture = record->texture2D;
    if (!texture || texture->IsDestroyed() || texture->Format() != TextureFormat::Rgba32 ||
        record->width != texture->Width() || record->height != texture->Height() ||
        record->_pixels.size() != texture->GetPixels32().size()) {
      continue;
    }
    const std::vector<Color32>& held = texture->GetPixels32();
    for (size_t i = 0; i < held.size(); ++i) {
      const Vec4 copy = glm::clamp(record->_pixels[i].ToVec4(), Vec4(0), Vec4(1));
      const Vec4 shown = FromColor32(held[i]).ToVec4();
      if (glm::length(copy - shown) > 0.02f) {
        return fmt::format("\"{}\" pixel {}, {}: its copy {} where its texture holds {}",
                           record->saveName, i % record->width, i / record->width,
                           testing::PrintToString(copy), testing::PrintToString(shown));
      }
    }
  }
  return {};
}

/// Disables and enables the painter camera, as closing and opening the painter does: the texture of
/// every painter of the scene must show what it showed before, down to its last committed stroke,
/// and the painter must still show a texture.
void ExpectReopeningKeepsEveryTexture(Driver& driver, std::string_view after) {
  PainterCamera* camera = PainterCamera::Inst();
  ASSERT_NE(camera, nullptr);
  // A routine that works over frames (a distance field, say) writes its texture row by row, and a
  // recording plays one stroke record a frame: either would go on painting through the check. They
  // are let finish, as a person waits who sees their progress; paused, they paint nothing.
  const auto stillPainting = [] {
    return (BwAsync::GetActiveRoutinesCount() > 0 && !BwAsync::_debugPauseRoutines) ||
           (!ImageMetaPaintingRecording::playbackMetas.empty() && !Stroke::pausePlayback);
  };
  for (int frame = 0; frame < 20000 && stillPainting(); ++frame) driver.Step();
  if (stillPainting()) return;
  // A stroke through the alpha buffer is committed once it is composited.
  camera->FinalizePreviousAlphaDataTarget();
  EXPECT_EQ(FirstStaleCopy(), "") << after;
  struct Kept {
    TintwrightPainter* painter;
    std::shared_ptr<Texture> texture;
    std::vector<Color> image;
    std::string state;
  };
  std::vector<Kept> kept;
  for (TintwrightPainter* painter : PainterMonkeyPainters()) {
    if (auto record = painter->TexMeta()) {
      // The texture that holds the record's image once the buffers are given back.
      std::shared_ptr<Texture> texture = record->texture2D;
      if (!texture) texture = record->renderTexture;
      kept.push_back({painter, texture, Image(*record), "\n  before: " + Described(*record)});
    }
  }
  camera->SetEnabled(false);
  driver.Step(2);
  camera->SetEnabled(true);
  driver.Step(2);
  for (const auto& [painter, texture, before, state] : kept) {
    const std::string name = painter->GetObject().Name();
    // In mesh mode the preview shader shows no texture (the pointer over the object brings it
    // on), as the panel's hint says; the texture shown before must still be whole.
    if (!painter->meshEditing || painter->NotUsingPreview()) {
      ASSERT_NE(painter->TexMeta(), nullptr) << name << state << after;
    }
    // The configuration reads its records anew, and the painter may show another slot now (its
    // material chosen by the pointer, say): the record is the one that holds the same texture.
    ASSERT_TRUE(texture && !texture->IsDestroyed()) << name << state << after;
    const std::shared_ptr<TextureMeta> record =
        TextureEditorExtensionFunctions::GetTextureMeta(texture);
    const std::vector<Color> now = Image(*record);
    ASSERT_EQ(now.size(), before.size())
        << name << state << "\n  after: " << Described(*record) << after;
    float most = 0;
    size_t where = 0;
    for (size_t i = 0; i < now.size(); ++i) {
      const float change = glm::length(now[i].ToVec4() - before[i].ToVec4());
      if (change > most) most = change, where = i;
    }
    EXPECT_LT(most, 0.02f) << name << " pixel " << where % record->width << ", "
                           << where / record->width << " changed from "
                           << testing::PrintToString(before[where].ToVec4()) << " to "
                           << testing::PrintToString(now[where].ToVec4()) << state
                           << "\n  after: " << Described(*record) << after;
  }
}

/// Random input over the painter scene, by pointer, keys and the painter's inspectors.
/// MORVAINE_PAINTER_MONKEY_EVENTS and MORVAINE_PAINTER_MONKEY_SEED give longer and other runs;
/// MORVAINE_PAINTER_MONKEY_TRAIL names a file that is given every event as it is played, and the
/// memory in use every 500 events; MORVAINE_PAINTER_MONKEY_REOPEN closes and opens the painter
/// every so many events (100 unless set, 0 never), and checks that no texture lost paint, so that
/// a loss is found near the events that caused it. A run of 100,000 events takes three to eight
/// minutes and may hold several GB (each texture keeps ten undo copies, at up to 4096 by 4096), so
/// run the starts one or two at a time. A seed replays its events on the same build when the test
/// runs alone in its process (as ctest runs it; one before it leaves the painter's state behind)
/// and is started the same way: the same environment, and address randomisation off (`setarch
/// -R`). Even so a replay may part after some thousands of events, most often where an inspector
/// offers another set of controls: the heap need not be laid out alike in every run (the graphics
/// driver works on threads of its own), and what is known by its address may differ with it. So
/// MORVAINE_PAINTER_MONKEY_GUIDE may name the trail of the run to follow: where the dice choose
/// another control of an inspector that also offers the one that the trail used, the replay takes
/// the trail's, and each event that still differs from the trail's is noted in the new trail.
class PainterMonkey : public testing::TestWithParam<Start> {
 protected:
  PainterMonkey()
      : driver_({.seed = static_cast<uint32_t>(dice_()), .size = {1280, 720}, .draw = false},
                workshop::BuildPainterScene) {
    // The calendar names the screenshots and the stored states; it runs with the driven frames,
    // so that a seed meets the same names, and the same clashes of names, however fast it runs.
    using namespace std::chrono;
    WallClock::Set(local_days(2026y / December / 1) + 9h);
  }

  int Below(size_t limit) { return static_cast<int>(dice_() % limit); }

  static std::vector<TintwrightPainter*> Painters() { return PainterMonkeyPainters(); }

  static Vec2 OnScreen(const SceneObject& object) {
    return Vec2(Camera::Main()->WorldToScreenPoint(object.GetTransform().Position()));
  }

  /// Mostly on a paintable object, since that is where the painter does anything.
  Vec2 SomePoint() {
    const auto painters = Painters();
    if (Below(4) > 0 && !painters.empty()) {
      const Vec2 centre = OnScreen(painters[Below(painters.size())]->GetObject());
      return centre + Vec2(Below(121) - 60, Below(121) - 60);
    }
    return {Below(Screen::Width()), Below(Screen::Height())};
  }

  /// A random control of the painter camera's or the focused component's inspector, used.
  std::string UseInspector() {
    IKRIN* target = PainterCamera::Inst();
    const auto painters = Painters();
    if (Below(2) == 0 && !painters.empty()) target = painters[Below(painters.size())];
    if (!target) return "no inspector";
    test::InspectorDriver ui(*target);
    std::vector<Gui::Item> items = ui.Items();
    std::erase_if(items, [](const Gui::Item& item) {
      return item.text.empty() || item.kind == Gui::ItemKind::Label ||
             item.kind == Gui::ItemKind::Space || item.kind == Gui::ItemKind::Separator;
    });
    if (items.empty()) return "an empty inspector";
    const Gui::Item* chosen = &items[Below(items.size())];
    if (event_ < guide_.size() && !guide_[event_].control.empty() &&
        chosen->text != guide_[event_].control) {
      const auto same = std::ranges::find(items, guide_[event_].control, &Gui::Item::text);
      if (same != items.end()) chosen = &*same;
    }
    const Gui::Item& item = *chosen;
    int nth = 0;
    for (const Gui::Item& other : items) {
      if (&other == &item) break;
      nth += other.text == item.text;
    }
    const test::Widget widget(item.text, nth);
    static const std::array<std::string, 8> texts{"0",    "-1.5",         "1e30", "nan",
                                                  "Ab c", "../../escape", "水",   "4096"};
    try {
      switch (item.kind) {
        case Gui::ItemKind::TextField:
        case Gui::ItemKind::TextArea: {
          const std::string& text = texts[Below(texts.size())];
          ui.Type(widget, text);
          return fmt::format("type {} into \"{}\"", text, item.text);
        }
        case Gui::ItemKind::Slider: {
          const float value = item.min + (item.max - item.min) * Below(101) / 100.0f;
          ui.Slide(widget, value);
          return fmt::format("slide \"{}\" to {}", item.text, value);
        }
        default:
          ui.Click(widget);
          return fmt::format("click \"{}\"", item.text);
      }
    } catch (const std::runtime_error&) {
      // The label named another kind of widget first; a person would not find it either.
      return fmt::format("miss \"{}\"", item.text);
    }
  }

  std::string Act() {
    const int kind = Below(100);
    if (kind < 30) {
      const Vec2 point = SomePoint();
      driver_.TapAt(point);
      return fmt::format("tap ({}, {})", point.x, point.y);
    }
    if (kind < 55) {
      const Vec2 from = SomePoint(), to = SomePoint();
      driver_.DragAt(from, to);
      return fmt::format("drag ({}, {}) to ({}, {})", from.x, from.y, to.x, to.y);
    }
    if (kind < 62) {
      const Vec2 point = SomePoint();
      const bool down = Below(2) == 0;
      const int notches = Below(7) - 3;
      Input::PostPointer(point);
      Input::PostButton(Below(3) == 0 ? MouseButton::Right : MouseButton::Left, down);
      Input::PostWheel({0, notches});
      driver_.Step();
      return fmt::format("{} and turn {}", down ? "press" : "release", notches);
    }
    if (kind < 70) {
      static const std::vector<Key> keys = EnumValues<Key>();
      const Key key = keys[Below(keys.size())];
      const Key modifier =
          std::array{Key::None, Key::None, Key::LeftControl, Key::LeftShift}[Below(4)];
      if (modifier != Key::None) Input::PostKey(modifier, true);
      driver_.Press(key);
      if (modifier != Key::None) Input::PostKey(modifier, false);
      driver_.Type("a1");
      return fmt::format("press {}+{}", EnumName(modifier), EnumName(key));
    }
    if (kind < 94) return UseInspector();
    if (kind == 94 && Below(10) == 0) return OpenTheSceneAgain();
    const int frames = Below(10);
    driver_.Step(frames);
    return fmt::format("wait {} frames", frames);
  }

  /// The scene goes with whatever was under way in it (a drag, a mesh being edited, a recording
  /// playing), and is built anew.
  std::string OpenTheSceneAgain() {
    BuildTheSceneAgain();
    driver_.Step(2);
    SceneObject& quad = *Scene::Get().Find("Quad");
    quadMaterials_ = quad.Get<MeshRenderer>()->SharedMaterials();
    quadMesh_ = quad.Get<MeshFilter>()->SharedMesh();
    return "open the scene again";
  }

  /// The record that owns the painting buffers paints in them: one on the CPU target paints
  /// elsewhere, so its strokes would not show, and what it painted in the buffers is not copied
  /// back when they go.
  static std::string BuffersOwnerOffTheGpu() {
    const PainterCamera* camera = PainterCamera::Inst();
    const TextureMeta* owner = camera ? camera->ImgMetaUsingRendTex() : nullptr;
    if (!owner || !PainterCamera::GotBuffers() || owner->target == TexTarget::RenderTexture) {
      return {};
    }
    return "\"" + owner->saveName + "\" owns the painting buffers on the CPU target";
  }

  /// No sample of any texture record, and no vertex of any painted mesh, is NaN.
  std::string FirstNaN() {
    for (TintwrightPainter* painter : Painters()) {
      if (auto record = painter->TexMeta()) {
        for (const Color& pixel : Image(*record))
          if (!Finite(pixel.ToVec4())) return "a pixel of " + painter->GetObject().Name();
      }
      if (auto* filter = painter->GetObject().Get<MeshFilter>(); filter && filter->SharedMesh()) {
        for (const Vec3& v : filter->SharedMesh()->Vertices())
          if (!std::isfinite(v.x + v.y + v.z)) return "a vertex of " + painter->GetObject().Name();
      }
    }
    return {};
  }

  /// Back to painting, the way a person would: by the component's own buttons. What the monkey
  /// chose that stops the paint on purpose is turned back by its own control: the tool switched
  /// off, the painter camera disabled, the mesh being edited, the configuration shown in place of
  /// the component, the ray cast from behind the object, the painter's layer moved onto the
  /// scene's (which hides the scene from the main camera and the pointer).
  void GoHome(TintwrightPainter& painter) {
    test::InspectorDriver ui(painter);
    for (int round = 0; round < 4; ++round) {
      // What a pop-up's close button does; its text changes every time. (Whether one shows is
      // known only while its inspector is drawn.)
      krin::FullWindowService::ClosePopUp();
      if (ui.Shows("Click to Enable Tool")) ui.Click("Click to Enable Tool");
      if (ui.Mentions("Painter Camera Game Object is disabled") ||
          ui.Mentions("Painter Camera is disabled"))
        ui.Click("Enable");
      if (ui.Shows("Edit Texture")) ui.Click("Edit Texture");
      if (PainterCamera::Data()->showConfig) ui.Click("Tool Configuration");
    }
    // Offered only while the slot has a texture; `NewTexture` gives it one otherwise.
    if (painter.invertRayCast && ui.Shows("Invert RayCast")) ui.Click("Invert RayCast");
    if (PainterCamera::Data()->tintwrightPainterLayer != painterLayer_) {
      test::InspectorDriver camera([] { return PainterCamera::Inst()->DependenciesInspect(true); });
      for (const char* section : {"Exit Buffers", "Exit Download Manager"})
        if (camera.Shows(section)) camera.Click(section);
      camera.Slide("Using layer:", static_cast<float>(painterLayer_));
    }
    driver_.Step(2);
  }

  /// A new texture in the selected slot, as a person makes it: the confirmed "replace" button. The
  /// monkey may have pressed it already, and left its question in its place.
  static void NewTexture(TintwrightPainter& painter) {
    test::InspectorDriver ui(painter);
    if (ui.Shows("NewTexture")) ui.Click("NewTexture");
    if (ui.Shows("YES")) ui.Click("YES");
  }

  /// Plays the seeded events, checking after each, and lets go of every button.
  void Play() {
    if (GetParam().full) {
      PainterCamera::Data()->ResetMeshPackagingProfiles();
      for (TintwrightPainter* painter : Painters()) {
        painter->FocusOnThisObject();
        const Vec2 middle = OnScreen(painter->GetObject());
        driver_.DragAt(middle - Vec2(20, 0), middle + Vec2(20, 0));
      }
    }
    ASSERT_THAT(test::TakeErrors(), testing::IsEmpty());
    painterLayer_ = PainterCamera::Data()->tintwrightPainterLayer;
    SceneObject& quad = *Scene::Get().Find("Quad");
    quadMaterials_ = quad.Get<MeshRenderer>()->SharedMaterials();
    quadMesh_ = quad.Get<MeshFilter>()->SharedMesh();

    const int events = Setting("MORVAINE_PAINTER_MONKEY_EVENTS", 300);
    const int reopenEvery = Setting("MORVAINE_PAINTER_MONKEY_REOPEN", 100);
    std::ofstream everyEvent;
    if (const char* file = std::getenv("MORVAINE_PAINTER_MONKEY_TRAIL")) everyEvent.open(file);
    for (int event = 0; event < events; ++event) {
      std::string act;
      // The configuration explorer decodes what a person typed into a stored state once they
      // confirm it, and says so when that text breaks off.
      const bool decodePending = krin::ConfirmationDialogue::IsRequestedFor("sfgLoad");
      event_ = static_cast<size_t>(event);
      ASSERT_NO_THROW(act = Act()) << "after" << Trail();
      decodedTypedText_ = decodePending && !krin::ConfirmationDialogue::IsRequestedFor("sfgLoad");
      trail_.push_back(fmt::format("{}: {}", event, act));
      if (everyEvent.is_open()) {
        if (event_ < guide_.size() && guide_[event_].line != trail_.back())
          everyEvent << "parted from the guide's " << guide_[event_].line << std::endl;
        everyEvent << trail_.back() << std::endl;
        if (event % 500 == 0) {
          const System::MemoryUse memory = System::Memory();
          everyEvent << fmt::format("memory: heap {} MB, resident {} MB", memory.allocated >> 20,
                                    memory.resident >> 20)
                     << std::endl;
        }
      }
      if (trail_.size() > 30) trail_.pop_front();
      ASSERT_THAT(UnexpectedErrors(), testing::IsEmpty()) << "after" << Trail();
      ASSERT_EQ(BuffersOwnerOffTheGpu(), "") << "after" << Trail();
      test::TakeLog(LogLevel::Info);
      test::TakeLog(LogLevel::Warning);
      if (event % 50 == 0) {
        ASSERT_EQ(FirstNaN(), "") << "after" << Trail();
      }
      if (reopenEvery > 0 && event % reopenEvery == reopenEvery - 1) {
        LetGo();
        ExpectReopeningKeepsEveryTexture(driver_, "after" + Trail());
        if (HasFailure()) return;
      }
    }
    LetGo();
    EXPECT_EQ(FirstNaN(), "") << "after" << Trail();
  }

  /// Lets go of every button: a stroke still held would go on painting through a check. Posted
  /// input waits its turn (a button changes once a frame), so the releases may wait behind the
  /// monkey's own presses: the check starts once they are taken.
  void LetGo() {
    Input::PostButton(MouseButton::Left, false);
    Input::PostButton(MouseButton::Right, false);
    driver_.Until("the posted input taken", [] { return !Input::HasQueuedEvents(); });
    driver_.Step(2);
  }

  /// The screenshot tool of the inspector's utilities refuses a shot that its scale, typed and
  /// confirmed, makes larger than a texture can be: exactly its camera's size times that scale.
  static bool RefusedShot(const std::string& error) {
    int width = 0, height = 0;
    if (std::sscanf(error.c_str(), "A texture cannot be %d by %d pixels", &width, &height) != 2) {
      return false;
    }
    const BwUtils::ScreenShootTaker& shots = BwUtils::screenShots();
    const Camera* camera = shots.cameraToTakeScreenShotFrom.Get();
    return camera && std::max(width, height) > Bitmap::kMaxSide &&
           width == ToInt32(static_cast<double>(camera->PixelWidth()) * shots.UpScale) &&
           height == ToInt32(static_cast<double>(camera->PixelHeight()) * shots.UpScale);
  }

  /// The errors that random editing may rightly cause: the painter says so and goes on.
  std::vector<std::string> UnexpectedErrors() const {
    std::vector<std::string> errors = test::TakeErrors();
    std::erase_if(errors, RefusedShot);
    if (decodedTypedText_) std::erase(errors, "Cfg text ends inside a tag or a length");
    // With every mesh packaging profile deleted from the configuration's list, no mesh is built.
    if (const PainterDataAndConfig* cfg = PainterCamera::Data();
        cfg && cfg->meshPackagingSolutions.empty()) {
      std::erase(errors, "NoMesh Packaging profile to generate mesh");
    }
    // A UI graphic has no mesh for a brush that paints in world space, and says so at each dab.
    std::erase(errors, "No mesh in Use Mesh As Brush Command");
    // A mesh edited down to fewer than three vertices or one triangle is not rebuilt; an offset or
    // a distance field is refused for a texture whose pixels cannot be read; a typed name that
    // would leave its folder is refused; a list takes no element of the wrong kind; the
    // utilities' JSON viewer says where typed text stops being JSON.
    for (const char* complaint :
         {"Got no data for mesh regeneration", "Pixels are null", " leads out of ",
          ": the name must be a plain file name", "Couldn't add some of the elements",
          "Is not collection. First symbol: ", "Was expecting variable name: ",
          "End of collection detected a bit too early", "Was Expecting two dots "}) {
      std::erase_if(errors, [&](const std::string& error) {
        return error.find(complaint) != std::string::npos;
      });
    }
    return errors;
  }

  std::string Trail() const {
    std::string lines;
    for (const std::string& line : trail_) lines += "\n  " + line;
    return lines;
  }

  std::mt19937 dice_{static_cast<uint32_t>(Setting("MORVAINE_PAINTER_MONKEY_SEED", 1))};
  const std::vector<GuideEvent> guide_ = GuideFrom(std::getenv("MORVAINE_PAINTER_MONKEY_GUIDE"));
  size_t event_ = 0;
  // Set before the scene makes the painting buffers.
  bool smallBuffers_ = (RenderTextureBuffersManager::renderBuffersSize = 256, true);
  Driver driver_;
  std::deque<std::string> trail_;
  bool decodedTypedText_ = false;
  std::vector<std::shared_ptr<Material>> quadMaterials_;
  std::shared_ptr<Mesh> quadMesh_;
  int painterLayer_ = 30;
};

TEST_P(PainterMonkey, BreaksNothingAndLosesNoPaint) {
  Play();
  if (HasFatalFailure()) return;
  EXPECT_THAT(UnexpectedErrors(), testing::IsEmpty());
  ExpectReopeningKeepsEveryTexture(driver_, "after" + Trail());
  EXPECT_THAT(UnexpectedErrors(), testing::IsEmpty());
}

// Whatever the monkey chose, a person can always get the quad painting again with the painter's
// own controls (and the scene's own mesh and material, for which the game has no picker).
TEST_P(PainterMonkey, ANewStrokePaintsAfterwards) {
  Play();
  if (HasFatalFailure()) return;

  // Whatever the brush became, a plain one paints where the pointer drags.
  SceneObject& quad = *Scene::Get().Find("Quad");
  TintwrightPainter& painter = *quad.Get<TintwrightPainter>();
  painter.FocusOnThisObject();
  GoHome(painter);
  // The quad may wear another object's material by now, and its mesh may have been made anew and
  // empty ("New Mesh"). The game has no mesh picker, so the scene gives both back, the mesh to the
  // filter and the collider together, as the mesh editor's rebuild does.
  quad.Get<MeshRenderer>()->SetSharedMaterials(quadMaterials_);
  painter.SetSharedMesh(quadMesh_);
  painter.UpdateMeshCollider(quadMesh_);
  driver_.Step(2);
  // Its texture may be gone too, locked, or be one that the painter uses itself: a new one.
  NewTexture(painter);
  if (auto record = painter.TexMeta(); record && record->lockEditing)
    test::InspectorDriver(painter).Click(icon::Lock);
  if (painter.invertRayCast) test::InspectorDriver(painter).Click("Invert RayCast");
  Brush& brush = TintwrightPainter::GlobalBrush();
  brush = Brush();
  brush.targetIsTex2D = false;
  painter.UpdateOrSetTexTarget(TexTarget::RenderTexture);
  const auto record = painter.TexMeta();
  ASSERT_NE(record, nullptr);
  // The brush's width counts the texture's own texels, and the GPU paints it at the resolution of
  // the test's small painting buffers, sampled at a quarter of theirs: on a texture of 4096 the
  // plain brush is a quarter of one sample wide. A width of a sixteenth of the texture shows.
  brush.brush2DRadius = std::max(brush.brush2DRadius, record->width / 16.0f);
  const std::vector<Vec4> before = MiddleRow(*record);
  const Vec4 middleColor = record->SampleAt({0.5f, 0.5f}).ToVec4();
  // Far from what is there, whatever it is: the inverse of a middle grey would be that grey.
  const auto far = [](float channel) { return channel < 0.5f ? 1.0f : 0.0f; };
  brush.Color = Color(far(middleColor.x), far(middleColor.y), far(middleColor.z), 1);
  const Vec2 middle = OnScreen(quad);
  // The painter's window may have been dragged or stretched over the quad, where it takes the
  // pointer: a person moves it aside.
  krin::GameView::Window& window = PainterCamera::GuiWindow();
  const float row = static_cast<float>(Screen::Height()) - middle.y;  // y down, as the window's
  if (window.WindowRect().Overlaps(
          Rect::FromMinMax({middle.x - 40, row - 1}, {middle.x + 40, row + 1})))
    window.Place({20, 50, 350, 400});
  // A click first closes a list that is open, or ends the typing in a field, as it does for a
  // person, and goes no further; a right click on the quad does that and paints nothing.
  Input::PostPointer(middle);
  Input::PostButton(MouseButton::Right, true);
  driver_.Step();
  Input::PostButton(MouseButton::Right, false);
  driver_.Step(2);
  driver_.DragAt(middle - Vec2(40, 0), middle + Vec2(40, 0));
  driver_.Step(2);
  EXPECT_GT(MostChanged(before, MiddleRow(*record)), 0.2f)
      << "a new stroke paints, after" << Trail() << "\n"
      << test::InspectorDriver(painter).Text();

  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(From, PainterMonkey,
                         testing::Values(Start{"FreshConfiguration", false},
                                         Start{"FullConfiguration", true}));

// Disabling the painter camera copies its buffers back, and enabling it again must show the same
// paint: the owner of the buffers is stored on its CPU texture, not on buffers made anew and empty.
// On the CPU, strokes that add over the same place take a channel past one, and the texture's eight
// bits keep what shows of it.
TEST(PainterCameraToggle, KeepsTheLastCommittedStrokeOfEveryTexture) {
  enum class Surface { SharedBuffers, OwnRenderTexture, Cpu, CpuAdding };
  for (const Surface surface :
       {Surface::SharedBuffers, Surface::OwnRenderTexture, Surface::Cpu, Surface::CpuAdding}) {
    SCOPED_TRACE(static_cast<int>(surface));
    RenderTextureBuffersManager::renderBuffersSize = 256;
    Driver driver({.size = {1280, 720}}, workshop::BuildPainterScene);
    SceneObject& quad = *Scene::Get().Find("Quad");
    TintwrightPainter& painter = *quad.Get<TintwrightPainter>();
    painter.FocusOnThisObject();
    const bool cpu = surface == Surface::Cpu || surface == Surface::CpuAdding;
    Brush& brush = TintwrightPainter::GlobalBrush();
    brush.targetIsTex2D = cpu;
    if (surface == Surface::CpuAdding) brush.SetBlitMode(true, BlitModes::Add::Inst());
    if (surface == Surface::OwnRenderTexture) painter.TexMeta()->AddRenderTexture();
    painter.UpdateOrSetTexTarget(cpu ? TexTarget::Texture2D : TexTarget::RenderTexture);
    brush.Color = Color(1, 0, 1, 1);
    const std::vector<Color> unpainted = Image(*painter.TexMeta());
    const Vec2 middle = Vec2(Camera::Main()->WorldToScreenPoint(quad.GetTransform().Position()));
    for (int drag = 0; drag < (surface == Surface::CpuAdding ? 3 : 1); ++drag) {
      driver.DragAt(middle - Vec2(20, 0), middle + Vec2(20, 0));
      driver.Step(2);
    }
    const std::vector<Color> painted = Image(*painter.TexMeta());
    ASSERT_EQ(painted.size(), unpainted.size());
    float most = 0;
    for (size_t i = 0; i < painted.size(); ++i)
      most = std::max(most, glm::length(painted[i].ToVec4() - unpainted[i].ToVec4()));
    ASSERT_GT(most, 0.3f) << "the drag paints";
    ExpectReopeningKeepsEveryTexture(driver, "");
    EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
  }
}

// CPU painting waits a moment for its upload, and only the focused painter's record uploads it:
// a record that another painter took the focus from holds its last strokes in its pixels alone.
// Reading the records anew must not lose them.
TEST(PainterCameraToggle, KeepsCpuPaintingThatWaitsForItsUpload) {
  RenderTextureBuffersManager::renderBuffersSize = 256;
  Driver driver({.size = {1280, 720}}, workshop::BuildPainterScene);
  TintwrightPainter& painter = *Scene::Get().Find("Quad")->Get<TintwrightPainter>();
  painter.UpdateOrSetTexTarget(TexTarget::Texture2D);
  const std::shared_ptr<TextureMeta> record = painter.TexMeta();
  ASSERT_NE(record, nullptr);
  std::vector<Color>& pixels = record->Pixels();
  std::fill(pixels.begin(), pixels.begin() + record->width * 4, Color(1, 0, 1, 1));
  record->pixelsDirty = true;
  ExpectReopeningKeepsEveryTexture(driver, "");
}

// The list of recent textures outlives the scene whose textures it names. A texture destroyed
// with its scene is no texture to paint: painted in the buffers, its strokes would go back into
// it, and the material that took it would show nothing.
TEST(PainterRecentTextures, OfferNoTextureThatIsGone) {
  RenderTextureBuffersManager::renderBuffersSize = 256;
  Driver driver({.size = {1280, 720}}, workshop::BuildPainterScene);
  PainterCamera::Data()->showRecentTextures = true;
  const auto strip = [] { return Scene::Get().Find("Skinned strip")->Get<TintwrightPainter>(); };
  const auto sides = Scene::Get().Find("Box")->Get<TintwrightPainter>()->GetTextureOnMaterial();
  strip()->ChangeTexture(sides);
  BuildTheSceneAgain();
  driver.Step(2);
  ASSERT_TRUE(sides->IsDestroyed());

  strip()->FocusOnThisObject();
  test::InspectorDriver(*strip()).Draw();
  const auto property = strip()->GetMaterialTextureProperty();
  ASSERT_TRUE(property);
  for (const std::shared_ptr<TextureMeta>& record :
       PainterCamera::Data()->recentTextures[*property]) {
    EXPECT_TRUE(IsAlive(TextureEditorExtensionFunctions::ExclusiveTexture(record.get())))
        << record->saveName;
  }
}

// The configuration's default material outlives the scene whose texture it was given. Taken
// again in the next scene, its slot is empty and offers a new texture, rather than a dead one that
// strokes would go into and be lost.
TEST(PainterDefaultMaterial, OffersANewTextureInPlaceOfOneThatIsGone) {
  RenderTextureBuffersManager::renderBuffersSize = 256;
  Driver driver({.size = {1280, 720}}, workshop::BuildPainterScene);
  const auto box = [] { return Scene::Get().Find("Box")->Get<TintwrightPainter>(); };
  const std::shared_ptr<Material> kept = PainterCamera::Data()->defaultMaterial;
  ASSERT_NE(kept, nullptr);
  const std::shared_ptr<Texture> sides = box()->GetTextureOnMaterial();
  kept->SetMainTexture(sides);
  BuildTheSceneAgain();
  driver.Step(2);
  ASSERT_TRUE(sides->IsDestroyed());

  box()->FocusOnThisObject();
  box()->SetMaterial(kept);
  box()->OnChangedTexture_OnMaterial();
  EXPECT_EQ(box()->TexMeta(), nullptr);
  EXPECT_TRUE(test::InspectorDriver(*box()).Shows("NewTexture"));
}

// A terrain's preview shows the texture that it paints, which the texture's slot does not set for
// a terrain: once the buffers go, the preview must show the texture rather than the dead buffer.
TEST(PainterTerrainPreview, ShowsItsTextureOnceTheBuffersGo) {
  RenderTextureBuffersManager::renderBuffersSize = 256;
  Driver driver({.size = {1280, 720}}, workshop::BuildPainterScene);
  SceneObject& hills = *Scene::Get().Find("Terrain");
  TintwrightPainter& painter = *hills.Get<TintwrightPainter>();
  painter.FocusOnThisObject();
  TintwrightPainter::GlobalBrush().targetIsTex2D = false;
  painter.UpdateOrSetTexTarget(TexTarget::RenderTexture);
  painter.MatDta()->usePreviewShader = true;
  painter.CheckPreviewShader();
  const Vec2 middle = Vec2(Camera::Main()->WorldToScreenPoint(hills.GetTransform().Position()));
  driver.DragAt(middle - Vec2(20, 0), middle + Vec2(20, 0));
  driver.Step(2);
  const std::shared_ptr<Material> material = painter.GetMaterial(false);
  const std::shared_ptr<TextureMeta> record = painter.TexMeta();
  ASSERT_TRUE(record && record->HoldsGpuImage());
  ASSERT_EQ(PainterShaderVariables::PreviewTexture.Get(material), PainterCamera::FrontBuffer());

  PainterCamera::Inst()->SetEnabled(false);
  driver.Step(2);
  EXPECT_EQ(PainterShaderVariables::PreviewTexture.Get(material).get(), record->texture2D.get());
}

/// The painter scene, with the quad's texture painted by a drag on the GPU, in the painting
/// buffers.
class QuadPaintedOnTheGpu : public testing::Test {
 protected:
  void SetUp() override {
    painter.FocusOnThisObject();
    TintwrightPainter::GlobalBrush().targetIsTex2D = false;
    painter.UpdateOrSetTexTarget(TexTarget::RenderTexture);
    const Vec2 middle = Vec2(Camera::Main()->WorldToScreenPoint(quad.GetTransform().Position()));
    driver.DragAt(middle - Vec2(20, 0), middle + Vec2(20, 0));
    driver.Step(2);
    record = painter.TexMeta();
    ASSERT_TRUE(record && record->HoldsGpuImage());
  }

  // Set before the scene makes the painting buffers.
  bool smallBuffers = (RenderTextureBuffersManager::renderBuffersSize = 256, true);
  Driver driver{{.size = {1280, 720}}, workshop::BuildPainterScene};
  SceneObject& quad = *Scene::Get().Find("Quad");
  TintwrightPainter& painter = *quad.Get<TintwrightPainter>();
  TintwrightPainter& strip = *Scene::Get().Find("Skinned strip")->Get<TintwrightPainter>();
  std::shared_ptr<TextureMeta> record;
};

// A painter may take the texture that another paints in the buffers, as its list of recent
// textures offers it: its material then shows the buffers too, and must get the texture back.
TEST_F(QuadPaintedOnTheGpu, AMaterialThatTookTheBuffersOwnerFromTheListGetsItsTextureBack) {
  strip.ChangeTexture(*record);
  driver.Step(2);
  ASSERT_EQ(strip.TexMeta(), record);
  ExpectReopeningKeepsEveryTexture(driver, "");
  EXPECT_EQ(strip.GetMaterial(false)->MainTexture().get(), record->texture2D.get());
}

// A painter that previews the texture in the buffers shows them in its material's preview, whatever
// its slot shows: that preview, too, must get the texture back once the buffers go.
TEST_F(QuadPaintedOnTheGpu, APreviewGivenTheBuffersGetsItsTextureBack) {
  const std::shared_ptr<Material> stripMaterial = strip.GetMaterial(false);
  strip.FocusOnThisObject();
  strip.MatDta()->usePreviewShader = true;
  strip.CheckPreviewShader();
  ASSERT_FALSE(strip.NotUsingPreview());
  strip.SetTextureOnPreview(record->texture2D);
  ASSERT_EQ(PainterShaderVariables::PreviewTexture.Get(stripMaterial),
            PainterCamera::FrontBuffer());
  PainterCamera::Inst()->SetEnabled(false);
  driver.Step(2);

  EXPECT_EQ(PainterShaderVariables::PreviewTexture.Get(stripMaterial).get(),
            record->texture2D.get());
}

// The owner of the buffers goes back to the materials that showed them, whatever material its
// painter shows now: a painter previewing another object's material keeps that one's texture.
TEST_F(QuadPaintedOnTheGpu, TheBuffersOwnerGoesBackOnlyWhereItWasShown) {
  const std::shared_ptr<Material> quadMaterial = painter.GetMaterial(false);
  const std::shared_ptr<Material> stripMaterial = strip.GetMaterial(false);
  const std::shared_ptr<Texture> stripTexture = stripMaterial->MainTexture();
  painter.SetMaterial(stripMaterial);
  painter.OnChangedTexture_OnMaterial();
  painter.MatDta()->usePreviewShader = true;
  painter.CheckPreviewShader();
  driver.Step(2);
  ASSERT_FALSE(painter.NotUsingPreview());
  PainterCamera::Inst()->SetEnabled(false);
  driver.Step(2);

  EXPECT_EQ(quadMaterial->MainTexture().get(), record->texture2D.get());
  EXPECT_EQ(PainterShaderVariables::PreviewTexture.Get(stripMaterial).get(), stripTexture.get());
  EXPECT_EQ(stripMaterial->MainTexture().get(), stripTexture.get());
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace morvaine
