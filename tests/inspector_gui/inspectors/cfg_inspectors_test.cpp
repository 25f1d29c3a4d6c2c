/*
 * Drives the inspectors of Cfg data, references, indexed arrays, classes and configurations
 * through InspectorDriver, which finds controls by label or icon. Most results are checked as Cfg
 * text, where a record is a tag, the length of its data and the data, each closed by a splitter.
 * An edit deep inside must therefore correct the lengths of the records around it. The explorer
 * tests share one fixture: they change a snapshot and then load it into the target.
 */
#include "engine/scene/scene_object.h"
#include "inspector_gui/inspectors/configurations_list_inspector.h"
#include "serialisation/cfg/cfg_fixtures.h"
#include "serialisation/cfg/component_cfg.h"
#include "serialisation/cfg/std_extensions.h"
#include "serialisation/cfg/tagged_modules_list.h"
#include "support/inspector_driver.h"

namespace morvaine::test {
namespace {

/// An explorer with one snapshot of its target.
class CfgExplorer : public testing::Test {
 protected:
  // Creates the snapshot that the tests reach as states.at(0).
  void SetUp() override { ui.Click(icon::Add); }

  void LoadSnapshot() {
    // Leaves the opened snapshot so that the row with its load button is drawn again. Loading
    // overwrites the target, hence the second click to confirm.
    explorer.inspectedState = -1;
    ui.Click("Decode Data into Bag");
    ui.Click("YES");
  }

  // The data of b is "c|1|y|d|1|w|", which is 12 characters long and holds two records of its own.
  Bag target{"a|1|x|b|12|c|1|y|d|1|w||"};
  ICfgObjectExplorer explorer;
  // Declared last, because its function uses the target and the explorer, which must outlive it.
  InspectorDriver ui{[this] { return explorer.Inspect(&target); }};
};

TEST_F(CfgExplorer, EditsASnapshotAndLoadsIt) {
  ui.Click(explorer.states.at(0)->comment);
  ui.Click("Explore data");
  ui.Type("y", "zz");
  LoadSnapshot();
  // The longer text raises two lengths: c goes from 1 to 2 and the enclosing b from 12 to 13.
  EXPECT_EQ(target.Text(), "a|1|x|b|13|c|2|zz|d|1|w||");
}

// A record under an empty tag, or one with the splitter in it, would be left out of the text.
TEST_F(CfgExplorer, TakesOnlyTagsThatTheTextCanHold) {
  ui.Click(explorer.states.at(0)->comment);
  ui.Click("Explore data");
  // The two refused tags leave "c" in the field, which is why the third call still finds it by
  // that text.
  ui.Type("c", "");
  ui.Type("c", "p|q");
  ui.Type("c", "q");
  LoadSnapshot();
  EXPECT_EQ(target.Text(), "a|1|x|b|12|q|1|y|d|1|w||");
}

TEST_F(CfgExplorer, KeepsDataPastedIntoANodeThatWasOpenedBefore) {
  ui.Click(explorer.states.at(0)->comment);
  ui.Click("Explore data");
  explorer.states[0]->dataExplorer.inspectedTag = -1;
  ui.Click("Copy a data to buffer.");
  // Index 1 is the row of b. Its former children must not win over the pasted "x" when the text is
  // built.
  ui.Click({"Paste a Data", 1});
  LoadSnapshot();
  EXPECT_EQ(target.Text(), "a|1|x|b|1|x|");
}

// The list copies an element through its Cfg text, and a node's text is only its children.
TEST_F(CfgExplorer, RowsCopiedInTheListKeepTheirTagsAndData) {
  ui.Click(explorer.states.at(0)->comment);
  ui.Click(icon::Edit);
  ui.Click(icon::SelectAll);
  ui.Click("Copy selected elements");
  EXPECT_TRUE(ui.Click("Try to duplicate selected references"));
  auto& rows = explorer.states[0]->dataExplorer._tags;
  ASSERT_EQ(rows.size(), 4u);
  // Splits the copy of b into its records and changes the first. The original in row 1 must keep
  // "y", which shows that the two share no nodes.
  rows[3]->Split();
  rows[3]->_tags.at(0)->data = "z";
  LoadSnapshot();
  EXPECT_EQ(explorer.states[0]->dataExplorer.data,
            "a|1|x|b|12|c|1|y|d|1|w||a|1|x|b|12|c|1|z|d|1|w||");
}

TEST(CfgInspectors, CopyAndPasteBetweenObjectsForgetsASourceThatIsGone) {
  auto source = Make<Bag>("a|1|x|");
  Bag target;
  InspectorDriver from(*source), into(target);
  from.Click(icon::Debug);
  EXPECT_TRUE(from.Click("Copy Bag"));
  into.Click(icon::Debug);
  into.Click("Copy Bag into Bag");
  into.Type("x", "edited");
  // The length follows the edited text: "edited" has 6 characters.
  EXPECT_EQ(target.Text(), "a|6|edited|");

  // The first driver still refers to the destroyed object, so from here on only the second one is
  // drawn.
  source = nullptr;
  EXPECT_FALSE(into.Shows("Empty copy buffer"));
}

TEST(CfgInspectors, AComponentListsAndClearsItsReferences) {
  struct Lamp : ComponentCfg {};
  Lamp& lamp = SceneObject::Create("Lamp").Add<Lamp>();
  // Asking for the index of an unknown object enters it in the list of references.
  lamp.GetReferenceIndex(&SceneObject::Create("Buoy"));
  InspectorDriver ui(lamp);
  EXPECT_FALSE(ui.Draw());
  ui.Click(icon::Debug);
  ui.Click("Object References: 1");
  EXPECT_TRUE(ui.Mentions("Buoy")) << ui.Text();
  ui.Click("Clear All References");
  EXPECT_TRUE(lamp.nestedReferences.empty());
}

TEST(CfgInspectors, AddingToANeverNullArrayCreatesOneElement) {
  UnNullableCfg<Bag> array;
  array._allowAdd = array._allowDelete = true;
  // Leaves a gap at 2. The first addition fills it and the second goes to 4; clearing the second
  // element then removes index 1, and the others keep their indexes.
  for (const int index : {0, 1, 3}) array.Create(index);
  InspectorDriver ui(array);
  EXPECT_TRUE(ui.Click("Add Bag"));
  EXPECT_EQ(array.lastFreeIndex, 2);
  ui.Click("Add Bag");
  ui.Click({"Clear element without shifting the rest", 1});
  std::vector<int> indexes;
  array.GetAllObjs(indexes);
  EXPECT_THAT(indexes, testing::ElementsAre(0, 2, 3, 4));
}

TEST(CfgInspectors, AValueArrayShowsCopiesAndDeletesItsEntries) {
  Countless<std::string> array;
  array.Set(7, "kelp");
  InspectorDriver ui(array);
  // Adding stores a second "kelp", at index 100. Deleting the first entry then empties 7 alone,
  // and reading an empty index gives an empty string.
  ui.Click(icon::Add);
  ui.Click(icon::Delete);
  EXPECT_EQ(array[7], "");
  ui.Click("kelp");
  EXPECT_TRUE(ui.Click("Back to elements window"));
  EXPECT_EQ(array[100], "kelp");
}

TEST(CfgInspectors, AnElementChangesItsClassAndAModuleCanBeEntered) {
  // The modules must be registered before the list of their classes is read.
  RegisterModules();
  ElementData data;
  std::shared_ptr<Module> module = Make<Volume>("s|1|2|");
  InspectorDriver chooser(
      [&] { return data.SelectType(module, &TaggedModulesList<Module>::all()); });
  EXPECT_TRUE(chooser.Choose("Volume", "lit"));
  // The data "s|1|2|" survives the change of class with its length 6. Tag, length, data and
  // closing splitter of "lit" make up the 13 characters of m.
  EXPECT_EQ(CfgEncoder().Add_Abstract("m", module).ToString(), "m|13|lit|6|s|1|2|||");

  TaggedModulesList<Module> modules;
  modules.Modules();
  InspectorDriver ui(modules);
  ui.Click("Light");
  EXPECT_TRUE(ui.Shows(icon::Debug)) << ui.Text();
}

// The active configuration is static and so shared by all instances; a test that sets it has to
// clear it again.
struct Weather : Configuration {
  Configuration* ActiveConfiguration() const override { return active; }
  void SetActiveConfiguration(Configuration* configuration) override { active = configuration; }
  CfgEncoder EncodeData() override { return CfgEncoder().Add("fog", 1); }

  static inline Configuration* active = nullptr;
};

TEST(CfgInspectors, ConfigurationRowsFollowTheActiveOne) {
  struct Presets : ConfigurationsListGeneric<Weather> {};
  std::shared_ptr<Presets> presets;
  // The pointer starts out null, and the button drawn for that case creates the object behind it.
  InspectorDriver ui([&] { return ConfigurationsListBase::Inspect(presets); });
  ui.Click("Create new Config");
  presets->configurations = {Make<Weather>(), Make<Weather>("d|1|x|")};
  EXPECT_FALSE(ui.Shows(icon::Delete));

  ui.Click(icon::SaveAsNew);
  ui.Click(icon::Play);
  // "New Config" has 10 characters and "fog|1|1|" has 8, the current state as EncodeData gives it.
  EXPECT_EQ(Weather::active->Encode().ToString(), "n|10|New Config|d|8|fog|1|1||");
  EXPECT_EQ(ui.Count(icon::Save), 1) << ui.Text();
  ui.Click(icon::Delete);
  // Deleting empties the data of the row but keeps its configuration in the list.
  EXPECT_EQ(presets->configurations[1]->data, "");
  ui.Click(icon::Red);
  EXPECT_EQ(Weather::active, nullptr);
}

}  // namespace
}  // namespace morvaine::test
