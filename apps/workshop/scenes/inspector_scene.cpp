// Every family of the inspector library's widgets, and the tools that are made of them.

#include <fmt/format.h>

#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/camera.h"
#include "inspector_gui/examples.h"
#include "inspector_gui/krin.h"
#include "serialisation/cfg/abstract_keep_unrecognized_cfg.h"
#include "serialisation/cfg/cfg.h"
#include "serialisation/cfg/list_meta_data.h"
#include "serialisation/import/sheet_parcer.h"
#include "utilities/bw_async.h"
#include "utilities/screen_shoot_taker.h"
#include "utilities/utilities_panel.h"
#include "workshop/scenes/scenes.h"

namespace morvaine::workshop {
namespace {

enum class Ballast { Blown, Trimmed, Flooded };
MORVAINE_ENUM_NAMES(Ballast, Blown, Trimmed, Flooded);

/// A list element. Each interface that it implements adds something to its row.
class Diver final : public IKRIN, public IGotName, public IGotIndex, public INeedAttention {
 public:
  Diver() = default;
  Diver(std::string name, int index, float air)
      : name_(std::move(name)), index_(index), air_(air) {}

  std::string NameForKRIN() const override { return name_; }
  void SetNameForKRIN(std::string name) override { name_ = std::move(name); }
  int32_t IndexForKRIN() const override { return index_; }
  void SetIndexForKRIN(int32_t index) override { index_ = index; }
  // Only a diver with less than a tenth of its air left returns a message; an empty result means
  // that there is nothing to report.
  std::optional<std::string> NeedAttention() const override {
    if (air_ < 0.1f) return "Low on air";
    return std::nullopt;
  }

  bool Inspect() override {
    // Made before the first widget and read after the last, so that the result covers an edit of
    // either field.
    const krin::ChangeWatch changed;
    krin::inspect_Name(this, "Name").nl();
    krin::edit01({"Air", 80}, air_).nl();
    return changed;
  }

 private:
  std::string name_;
  int index_ = 0;
  float air_ = 1;
};

using Divers = std::vector<std::shared_ptr<Diver>>;

Divers MakeDivers(int count) {
  constexpr const char* kNames[] = {"Anouk", "Bram", "Cleo", "Dario", "Edda", "Finn", "Greta"};
  Divers divers;
  for (int i = 0; i < count; ++i) {
    // The seven names repeat, so the number keeps them apart: 0 is "Anouk 0" and 7 is "Anouk 7".
    const std::string name = fmt::format("{} {}", kNames[i % std::size(kNames)], i);
    // In a crew of 150 this picks divers 6, 46, 86 and 126, whose 0.05 lies under the limit in
    // NeedAttention. The lists of three and four divers have no such member.
    divers.push_back(std::make_shared<Diver>(name, i, i % 40 == 6 ? 0.05f : 0.8f));
  }
  return divers;
}

/// A stored object. Its base class brings the debug section with the Cfg explorer.
class Submarine final : public AbstractKeepUnrecognizedCfg {
 public:
  CfgEncoder Encode() override {
    // The base class encodes first and this class appends its own two tags, which must stay the
    // same as those that Decode compares.
    return AbstractKeepUnrecognizedCfg::Encode().Add_String("name", name_).Add("depth", depth_);
  }

  using AbstractKeepUnrecognizedCfg::Decode;
  bool Decode(std::string_view tag, std::string_view data) override {
    if (tag == "name") name_ = data;
    if (tag == "depth") depth_ = DecodeExtensions::ToInt(data);
    // Tells the caller whether the tag belongs to this class; any other tag leaves both fields as
    // they are.
    return tag == "name" || tag == "depth";
  }

  bool Inspect() override {
    const krin::ChangeWatch changed;
    krin::nl(fmt::format("{} is at {} metres", name_, depth_));
    AbstractKeepUnrecognizedCfg::Inspect();
    return changed;
  }

 private:
  std::string name_ = "Petrel";
  int depth_ = 120;
};

// Shows the widgets in numbered sections, drawn by Inspect through the window in OnGui. The fields
// below are the values that the widgets edit, so they keep their state from one pass to the next.
class Gallery final : public Component, public IKRIN {
 public:
  explicit Gallery(GlyphdeckEXAMPLE_DOC& example) : example_(example) {
    sheet_.pages.emplace_back("First page", 0);
  }

  bool Inspect() override {
    const krin::ChangeWatch changed;
    // The sections share section_, which holds the number of the open one, so each needs a number
    // of its own. A repeated number would tie two sections together.
    if (krin::enter("Labels and buttons", section_, 0).nl()) InspectButtons();
    if (krin::enter("Fields", section_, 1).nl()) InspectFields();
    if (krin::enter("Selections", section_, 2).nl()) InspectSelections();
    if (krin::enter("Collections", section_, 3).nl()) InspectCollections();
    if (krin::enter("Icons", section_, 4).nl()) InspectIcons();
    if (krin::enter("Stored object", section_, 5).nl()) krin::Nested_Inspect(submarine_);
    if (krin::enter("Spreadsheet", section_, 6).nl()) krin::Nested_Inspect(sheet_);
    krin::enter_Inspect("Example components", example_, section_, 7).nl();
    if (krin::enter("Utilities panel", section_, 8).nl()) BwUtils::InspectInspector();
    return changed;
  }

 private:
  // The gallery itself advances the shared routines, once a frame, for the tools that it shows.
  void OnFrame() override { BwAsync::UpdateManagedRoutines(); }
  void OnAfterRender() override { BwUtils::screenShots().PostRenderGrab(); }
  void OnGui() override { window_.Render(*this, "Inspector"); }

  void InspectButtons() {
    krin::nl({"A label", "Rest the pointer on a widget to read its tooltip"});
    krin::writeHint("A hint explains the widgets around it.");
    krin::writeWarning("A warning asks for attention.");
    krin::writeOneTimeHint("This hint stays until you have read it.", "workshopHint");
    krin::write_ForCopy("To copy", "48.85 N, 12.40 W", true).nl();
    krin::line();

    if (krin::Click("Ping")) ++pings_;
    if (krin::Click(icon::Add, "One more ping")) ++pings_;
    if (krin::ClickConfirm(icon::Delete, "forgetPings", "Forget the pings")) pings_ = 0;
    krin::FullWindowService::DocumentationClickOpen(
        "A button is true in the pass in which it is clicked. One that confirms asks first.",
        "About buttons");
    krin::nl();
    krin::nl(fmt::format("Pings: {}", pings_));
    krin::line();

    // Three looks of one switch: all of them are bound to lights_, so a change in one shows in the
    // others.
    krin::toggle("Check box", lights_).nl();
    krin::toggleIcon("Toggle icon", lights_).nl();
    krin::toggleVisibilityIcon("Visibility", lights_, true).nl();
    if (krin::foldout("Foldout", unfolded_).nl()) krin::nl("It shows its part in place.");
  }

  void InspectFields() {
    krin::edit({"Call sign", 90}, callSign_).nl();
    krin::editDelayed({"Depth", "Applied on Enter", 90}, depth_).nl();
    // Prints the stored depth, so a number that is still being typed above does not show here
    // until it is applied.
    krin::nl(fmt::format("Diving to {} metres", depth_));
    krin::edit({"Speed", 90}, speed_, 0, 40).nl();
    krin::edit_Range("Sonar band", band_).nl();
    krin::edit("Position", position_).nl();
    krin::edit("Hull colour", hull_).nl();
    krin::edit("Object", example_).nl();
    krin::editBig("Log book", log_);
  }

  void InspectSelections() {
    krin::editEnum({"Ballast", 90}, ballast_).nl();
    krin::select({"Tubes", 90}, tubes_, 1, 6).nl();
    krin::selectPow2({"Map size", 90}, mapSize_, 64, 2048).nl();
    krin::select({"Harbour", 90}, harbour_, harbours_).nl();
    // The pilot is held as a pointer to the diver, the cook as an index. MakeDivers numbers its
    // divers by position, so the initial cook_ of 1 stands for "Bram 1".
    krin::select({"Pilot", 90}, pilot_, shoreLeave_).nl();
    krin::select_iGotIndex({"Cook", 90}, cook_, shoreLeave_).nl();
  }

  void InspectCollections() {
    // The collections use collection_ in place of section_, so opening one of them leaves the
    // outer section open. The crew keeps its list state in a ListMetaData; the shore leave list is
    // given a plain index instead.
    krin::enter_List(crewMeta_, crew_, collection_, 0).nl();
    krin::enter_List("Shore leave", shoreLeave_, onShore_, collection_, 1).nl();
    krin::enter_List("Harbours", harbours_, collection_, 2).nl();
    if (krin::enter("Array", collection_, 3).nl()) krin::edit_Array({}, watch_, onWatch_);
    if (krin::enter("Dictionary", collection_, 4).nl()) krin::edit_Dictionary("Decks", decks_);
  }

  static void InspectIcons() {
    int drawn = 0;
    for (const icon id : EnumValues<icon>()) {
      krin::write(id, EnumName(id));
      // Breaks the row after every tenth icon; the call after the loop ends a last row that may be
      // shorter.
      if (++drawn % 10 == 0) krin::nl();
    }
    krin::nl();
  }

  krin::GameView::Window window_;
  // Here and in collection_, -1 matches none of the numbers passed to the enter calls, so
  // everything starts closed.
  int section_ = -1;
  int collection_ = -1;

  int pings_ = 0;
  bool lights_ = true;
  bool unfolded_ = false;

  std::string callSign_ = "Petrel";
  int depth_ = 120;
  float speed_ = 12;
  Vec2 band_{3, 30};
  Vec3 position_{40, -120, 8};
  Color hull_{0.9f, 0.7f, 0.2f, 1};
  std::string log_ = "Left harbour at dawn.\nCalm sea.";

  Ballast ballast_ = Ballast::Trimmed;
  int tubes_ = 4;
  int mapSize_ = 256;
  int cook_ = 1;

  ListMetaData crewMeta_{"Crew"};
  // Each MakeDivers call makes new objects, so "Anouk 0" in the crew and "Anouk 0" on watch are
  // edited separately.
  Divers crew_ = MakeDivers(150);
  Divers shoreLeave_ = MakeDivers(3);
  Divers watch_ = MakeDivers(4);
  // Must stay declared after shoreLeave_: members are initialised in the order of declaration, and
  // front() needs the filled list. The same holds for harbour_ and harbours_.
  std::shared_ptr<Diver> pilot_ = shoreLeave_.front();
  int onShore_ = -1;
  int onWatch_ = -1;
  std::vector<std::string> harbours_{"Kelp Gate", "Saltmarsh", "Lantern Deep"};
  std::string harbour_ = harbours_.front();
  // Key 3 is left out, so the keys cannot be taken for positions.
  std::map<int, std::string> decks_{{1, "Bridge"}, {2, "Galley"}, {4, "Engines"}};

  Submarine submarine_;
  BwGoogleSheetParcer sheet_;
  Ref<GlyphdeckEXAMPLE_DOC> example_;
};

}  // namespace

void BuildInspectorScene() {
  SceneObject& camera = SceneObject::Create("Camera");
  camera.Add<Camera>().backgroundColor = {0.03f, 0.1f, 0.16f, 1};

  SceneObject& examples = SceneObject::Create("Examples");
  auto& example = examples.Add<GlyphdeckEXAMPLE_DOC>();
  // The gallery draws this component inside its own section, so the component's own inspector in
  // the game view is turned off.
  example.showInspectorInTheGameView = false;
  example.nested = examples.Add<GlyphdeckExample_Nested>();

  // Added last, because the gallery's constructor takes the finished example by reference.
  camera.Add<Gallery>(example);
}

}  // namespace morvaine::workshop
