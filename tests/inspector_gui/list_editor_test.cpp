/*
 * Tests the list and dictionary editors through InspectorDriver, which draws the lists, finds
 * controls by label or icon and returns whether an action counted as a change. The lists belong to
 * the tests, while page, edit mode, search, selection and copy buffer are kept by the editor
 * between draws. Many cases therefore swap, shrink or destroy a list between two draws and check
 * that no old state is applied to the wrong elements. Small element classes further down cover
 * creation by class, name and tag.
 */
#include <gmock/gmock.h>

#include <map>
#include <optional>

#include "fish.h"
#include "inspector_gui/inspected_index.h"
#include "serialisation/cfg/cfg.h"
#include "serialisation/cfg/list_meta_data.h"
#include "support/inspector_driver.h"
#include "support/test_environment.h"

namespace morvaine::test {
namespace {

using LazyLocalization::GetText;
using testing::ElementsAre;

// The blank at the end belongs to the label, and the search for it would fail without it.
constexpr const char* kNext = "To next elements of the list. ";

/// The contents of the fields in view, joined by blanks.
std::string Fields(InspectorDriver& ui) {
  std::string texts;
  for (const Gui::Item& item : ui.Items()) {
    // Search and key fields are included, so expected texts may begin with the search text. An
    // empty field ahead of the others adds nothing, not even a blank.
    if (item.kind == Gui::ItemKind::TextField) texts += (texts.empty() ? "" : " ") + item.text;
  }
  return texts;
}

/// Opens the search and types into its field, which follows the search icon.
void Search(InspectorDriver& ui, std::string_view text) {
  ui.Click(icon::Search);
  // Once the search is open the same icon leads to the field, so later calls can type by it
  // without another click.
  ui.Type(icon::Search, text);
}

/// Draws one of two lists, as sections do.
class ListEditor : public testing::Test {
 protected:
  /// Shows the list in edit mode.
  void Edit(Shoal& list) {
    // Set before the driver is asked, because it has to look at the new list. A list already in
    // edit mode shows no edit icon and is left as it is.
    shown = &list;
    if (ui.Shows(icon::Edit)) ui.Click(icon::Edit);
  }

  void Cut(Shoal& list, std::initializer_list<int> indexes) {
    Edit(list);
    // The selection is made by index in the list drawn last, so Edit has to come first. Cutting
    // only remembers the elements; they stay in the source until they are moved.
    for (int index : indexes) krin::SetSelected(index, true);
    ui.Click("Cut selected elements");
  }

  Shoal a = MakeShoal(25);
  Shoal b;
  // Lets one driver switch between the two lists, as the editor's own state must cope with that.
  Shoal* shown = &a;
  int inspected = -1;
  InspectorDriver ui{[this] { return krin::edit_List("Fish", *shown, inspected); }};
};

TEST_F(ListEditor, PagesShareAnElementAndTintTheirRows) {
  EXPECT_EQ(Fields(ui), "f0 f1 f2 f3 f4 f5 f6 f7 f8 f9");
  EXPECT_TRUE(ui.Shows("+ 15"));
  EXPECT_EQ(ui.Find("f1").background, KRIN_Styles::listReadabilityBlue);
  EXPECT_EQ(ui.Find("f3").background, KRIN_Styles::listReadabilityRed);
  // The tints alternate between blue and red on the odd rows, and the even rows between them stay
  // plain.
  EXPECT_EQ(ui.Find("f2").background, Color(1, 1, 1, 1));

  // Turning a page is not a change of the data. A page of 10 rows moves on by 9, so f9 ends the
  // first page and starts the second.
  EXPECT_FALSE(ui.Click(kNext));
  EXPECT_EQ(Fields(ui), "f9 f10 f11 f12 f13 f14 f15 f16 f17 f18");
  ui.Click("To Last element");
  EXPECT_TRUE(ui.Shows("f24") && ui.Shows("Is the last section of the list. "));
  ui.Click("To First element");
  EXPECT_TRUE(ui.Shows("f0"));
}

TEST_F(ListEditor, ShortListHasNoPageButtons) {
  a.resize(9);
  EXPECT_EQ(Fields(ui), "f0 f1 f2 f3 f4 f5 f6 f7 f8");
  for (const char* button : {kNext, "To Last element", "Is the first section of the list.",
                             "Is the last section of the list. "}) {
    EXPECT_FALSE(ui.Shows(button)) << button;
  }
}

TEST_F(ListEditor, LabelOfAFarElementGivesItsIndex) {
  a = MakeShoal(150);
  // Element 99 is still labelled by its name, while the label of element 120 is made from its
  // index.
  for (const auto& [index, label] : {std::pair{99, "Fish->f99"}, {120, "Fish->Element At 120"}}) {
    inspected = index;
    EXPECT_TRUE(ui.Shows(label)) << ui.Text();
  }
}

TEST_F(ListEditor, ListThatShrankStartsAtItsBeginning) {
  ui.Click("To Last element");
  // The remembered start of the last page now lies beyond the end, and drawing from there would
  // show no rows.
  a.resize(3);
  EXPECT_EQ(Fields(ui), "f0 f1 f2");
}

TEST_F(ListEditor, EntersAnElementAndLeavesItWhenItIsGone) {
  ui.Click({GetText(Msg::InspectElement), 2});
  EXPECT_TRUE(ui.Shows("Fish->f2"));
  EXPECT_TRUE(ui.Type("Weight", "7"));
  EXPECT_EQ(a[2]->weight, 7);

  // The inspected index 2 no longer has an element. Resetting it to -1 is reported as a change.
  a.clear();
  EXPECT_TRUE(ui.Draw());
  EXPECT_EQ(inspected, -1);
}

TEST_F(ListEditor, SearchNeedsEveryWordAndForgetsTheMatchesOfAnotherList) {
  a[3]->name = "Spotted Ray";
  a[7]->name = "ray";
  a[7]->complaint = "spotted fever";
  a[8]->name = "Ray";
  // The dot separates two words, case is ignored, and both the name and the complaint are
  // searched. Element 7 matches with one word in each, and element 8 lacks "spot".
  Search(ui, "ray.SPOT");
  EXPECT_EQ(Fields(ui), "ray.SPOT Spotted Ray ray");
  // The toggle narrows the result to elements that need attention, which leaves out element 3.
  ui.Click("Toggle On/Off");
  EXPECT_EQ(Fields(ui), "ray.SPOT ray");
  a[20]->complaint = "bitten";
  ui.Type(icon::Search, "");
  EXPECT_EQ(Fields(ui), "ray f20");
  ui.Type(icon::Search, "ray.SPOT");

  b = MakeShoal(25);
  shown = &b;
  // The second list takes over the search text but has no match for it. Indexes found in the first
  // list would show up here as rows.
  ui.Click(icon::Search);
  EXPECT_EQ(Fields(ui), "ray.SPOT");
}

TEST_F(ListEditor, SearchReachesAMatchInTheLastElement) {
  // Eleven elements leave a single one beyond the first page of ten, the smallest case in which a
  // further page is needed.
  a.resize(11);
  Search(ui, "f");
  ASSERT_FALSE(ui.Shows("f10"));
  ui.Click(kNext);
  EXPECT_TRUE(ui.Shows("f10"));
}

TEST_F(ListEditor, AddsAUniqueElementAndTurnsToIt) {
  EXPECT_TRUE(ui.Click(icon::Add));
  ui.Click(icon::Add);
  // The first addition took the name "New Fish", so the second gets a number. The view turns to
  // the end, where index 26 follows 25.
  EXPECT_TRUE(ui.Shows("New Fish1")) << ui.Text();
  EXPECT_EQ(a.back()->index, 26);
}

TEST_F(ListEditor, ReordersSortsAndDeletes) {
  a.resize(5);
  Edit(a);
  // The first of the five rows has no such button, so number 3 below belongs to the last row and
  // lifts f4 above f3.
  EXPECT_EQ(ui.Count("Move up"), 4);
  EXPECT_TRUE(ui.Click("Move down"));
  EXPECT_TRUE(ui.Click({"Move up", 3}));
  EXPECT_EQ(Names(a), "f1 f0 f2 f4 f3");
  EXPECT_TRUE(ui.Click("Sort Descending"));
  EXPECT_EQ(Names(a), "f4 f3 f2 f1 f0");

  // Removes f3, which leaves f4 f2 f1 f0. The next line then empties the slot of f2.
  EXPECT_TRUE(ui.Click({GetText(Msg::RemoveFromCollection), 1}));
  a[1] = nullptr;
  EXPECT_TRUE(ui.Click("Remove all null elements"));
  ui.Click(icon::SelectAll);
  // This click only asks for confirmation, hence no change yet; the elements go with the Yes.
  EXPECT_FALSE(ui.Click("Delete 3 Selected"));
  EXPECT_EQ(Names(a), "f4 f1 f0");
  EXPECT_TRUE(ui.Click(GetText(Msg::Yes)));
  EXPECT_TRUE(a.empty());
}

TEST_F(ListEditor, PartialMoveKeepsOnlyTheRefusedElements) {
  a.resize(5);
  // The second list already holds f2, so it refuses that element while duplicates are not allowed.
  b = {a[2]};
  Cut(a, {0, 2, 3});
  Edit(b);
  EXPECT_TRUE(ui.Click(icon::Move));
  EXPECT_THAT(TakeErrors(), ElementsAre("Couldn't add some of the elements"));
  EXPECT_EQ(Names(a), "f1 f2 f4");
  // The elements arrive from the highest index down, f3 before f0. In that order a removal does
  // not shift the indexes still to be moved.
  EXPECT_EQ(Names(b), "f2 f3 f0");

  ui.Click("Allow Duplicants");
  // The buffer kept the refused f2, so a second move is enough, and the buffer is empty
  // afterwards.
  ui.Click(icon::Move);
  EXPECT_EQ(Names(a), "f1 f4");
  EXPECT_EQ(Names(b), "f2 f3 f0 f2");
  EXPECT_FALSE(ui.Shows("Clean buffer"));
}

TEST_F(ListEditor, MoveSkipsIndexesThatTheSourceNoLongerHas) {
  Cut(a, {1, 20});
  // Index 20 is gone when the move begins, and only index 1 can still be read from the source.
  a.resize(2);
  Edit(b);
  ui.Click(icon::Move);
  EXPECT_EQ(Names(b), "f1");
}

TEST_F(ListEditor, AListMadeWhereAForgottenOneStoodStartsAfresh) {
  a.resize(3);
  Cut(a, {0});
  ASSERT_TRUE(ui.Shows("Clean buffer"));
  ASSERT_EQ(ui.Count("Move up"), 2);
  // Has to come before the assignment: the vector keeps its address, so by address alone the new
  // list looks like the old one.
  krin::ForgetList(a);
  a = MakeShoal(3);  // another list, at the same address
  EXPECT_FALSE(ui.Shows("Clean buffer"));
  EXPECT_EQ(ui.Count("Move up"), 0) << "it took over the edit mode of the forgotten list";
}

TEST(ListCopyBuffer, IsDroppedWithTheOwnerOfItsList) {
  struct Tank final : IKRIN {
    bool Inspect() override { return krin::edit_List("Tank", fish); }
    Shoal fish = MakeShoal(2);
  };
  auto tank = std::make_shared<Tank>();
  InspectorDriver ui([&] { return krin::Nested_Inspect(tank); });
  ui.Click(icon::Edit);
  ui.Click(icon::SelectAll);
  ui.Click("Cut selected elements");

  // The new owner is made before the old one is released. The buffer must go because its owner
  // went, even though no one called ForgetList.
  tank = std::make_shared<Tank>();
  ui.Click(icon::Edit);
  EXPECT_FALSE(ui.Shows(icon::Move));
}

// The editor remembers a list's page and edit mode while the object that drew it lives. A list
// that another object makes where the old one stood is another list, and opens as one.
TEST(ListEditState, GoesWithTheOwnerOfItsList) {
  struct Tank final : IKRIN {
    bool Inspect() override { return krin::edit_List("Tank", fish, inspected); }
    Shoal fish = MakeShoal(25);
    int inspected = -1;
  };
  // An optional holds the object in its own storage, so making another one puts it, and its list,
  // at the very same address.
  std::optional<Tank> tank(std::in_place);
  InspectorDriver ui([&] { return krin::Nested_Inspect(*tank); });
  ui.Click(kNext);
  ui.Click(icon::Edit);
  ASSERT_GT(ui.Count("Move up"), 0);
  ASSERT_FALSE(ui.Shows("f0"));

  tank.emplace();  // another object, and its list, at the same addresses
  EXPECT_EQ(ui.Count("Move up"), 0) << "it took over the edit mode of the list that went";
  EXPECT_EQ(Fields(ui), "f0 f1 f2 f3 f4 f5 f6 f7 f8 f9");
}

TEST(ListView, NestedListWithoutHeaderHasItsOwnWayBack) {
  struct Tank final : IKRIN {
    bool Inspect() override { return krin::edit_List(fish, inspected); }
    Shoal fish = MakeShoal(3);
    // Both levels are entered at the start. The way back must leave the inner element and keep the
    // outer one open.
    int inspected = 1;
  };
  std::vector<Tank> tanks(1);
  int inspected = 0;
  InspectorDriver ui([&] { return krin::edit_List("Tanks", tanks, inspected); });
  ui.Click(GetText(Msg::ReturnToCollection) + "[3] of Fish");
  EXPECT_EQ(tanks[0].inspected, -1);
  EXPECT_EQ(inspected, 0);
}

TEST(ListView, MetadataSetsThePageSizeAndMarksThePreviousElement) {
  ListMetaData meta("Fish");
  Shoal fish;
  InspectorDriver ui([&] { return krin::edit_List(meta, fish); });
  // The page size of ten gives way a little to the length: 17 elements show 9 rows and 22 show 11,
  // while 20 and 45 show 10.
  for (const auto& [count, rows] : {std::pair{20, 10}, {17, 9}, {22, 11}, {45, 10}}) {
    fish = MakeShoal(count);
    EXPECT_EQ(ui.Count(GetText(Msg::InspectElement)), rows) << count;
  }
  ui.Click({GetText(Msg::InspectElement), 1});
  // The label of the opened element leads back to the list, where its row is then marked.
  ui.Click("Fish->f1");
  EXPECT_EQ(ui.Find("f1").background, krin::PreviousInspectedColor);
}

TEST(ListView, EditsValuesThroughFieldsAndFunctions) {
  std::vector<std::string> texts{"one"};
  std::vector<int> numbers{41};
  InspectorDriver ui([&] {
    const bool changed = krin::edit_List("Texts", texts);
    // The call stands before the || so that it runs in every draw. The other way round, a change
    // in the texts would skip the numbers for that frame.
    return krin::edit_List("Numbers", numbers, krin::lambda_int) || changed;
  });
  EXPECT_TRUE(ui.Type("one", "two"));
  EXPECT_TRUE(ui.Type("41", "42"));
  // The first add button belongs to the texts, so the numbers keep their one entry.
  EXPECT_TRUE(ui.Click(icon::Add));
  EXPECT_THAT(texts, ElementsAre("two", ""));
  EXPECT_THAT(numbers, ElementsAre(42));
}

TEST(ListView, EmptySectionOffersItsFirstElementAndThenAShortcutToIt) {
  Shoal fish;
  int inspected = -1;
  int section = -1;
  InspectorDriver ui([&] { return krin::enter_List("Fish", fish, inspected, section, 3); });
  EXPECT_TRUE(ui.Click("+ NEW Fish"));
  // The shortcut opens the section and its element in one step, which is why the weight is in view
  // at once.
  ui.Click("->New Fish");
  EXPECT_EQ(section, 3);
  EXPECT_TRUE(ui.Shows("Weight"));
}

TEST(ListView, NullingAnEngineObjectIsAChangeAndItsSlotCanBeRefilled) {
  const std::vector<Ref<SceneObject>> all{SceneObject::Create("Reef"),
                                          SceneObject::Create("Wreck")};
  std::vector<Ref<SceneObject>> objects{all[0]};
  InspectorDriver ui([&] { return krin::edit_List_UObj("Sites", objects, all); });
  ui.Click(icon::Edit);
  EXPECT_TRUE(ui.Click(GetText(Msg::MakeElementNull)));
  ui.Click(icon::Done);
  // The emptied slot is filled again from the objects passed as the third argument.
  EXPECT_TRUE(ui.Choose("...", "Wreck"));
  EXPECT_EQ(objects[0], all[1]);
}

TEST(ListView, ArrayShowsEveryElementAndGrows) {
  Shoal fish = MakeShoal(30);
  InspectorDriver ui([&] { return krin::edit_Array("Fish", fish); });
  EXPECT_TRUE(ui.Click(icon::Create));
  // Unlike the paged lists, all 31 rows are drawn at once.
  EXPECT_EQ(ui.Count(GetText(Msg::InspectElement)), 31);
  ui.Click(icon::Edit);
  EXPECT_TRUE(ui.Click(GetText(Msg::RemoveFromCollection)));
  EXPECT_EQ(fish[0]->name, "f1");
}

TEST(ListView, ASavedNameStandsInForAComponentThatIsGone) {
  struct Winch : Component {};
  SceneObject& deck = SceneObject::Create("Deck");
  // The second slot is null from the start and has no saved name to show.
  std::vector<Ref<Winch>> winches{deck.Add<Winch>(), Ref<Winch>()};
  ListMetaData meta("Winches");
  InspectorDriver ui([&] { return krin::edit_List_MB(meta, winches); });
  EXPECT_FALSE(ui.Mentions("NULL")) << "an empty slot shows nothing of its own";
  // The names must be saved while the component still exists, since the label for the empty slot
  // is made from them.
  ui.Click("Save GUID & Names data to ListMeta");
  winches[0] = nullptr;
  EXPECT_TRUE(ui.Shows("Winch on Deck [NULL]"));
}

TEST(ListView, RolesLabelTheirSlotsAndAnUnavailableListIsLeft) {
  std::vector<std::string> crew{"Ann", "Bo"};
  // One role for two entries: the second is still shown, but without a label.
  const std::vector<std::string> roles{"Captain"};
  InspectorDriver roster([&] { return krin::edit_List_WithRoles("Crew", crew, roles); });
  EXPECT_TRUE(roster.Type("Captain", "Di"));
  EXPECT_THAT(crew, ElementsAre("Di", "Bo"));
  EXPECT_EQ(roster.Count("Captain"), 1);

  int inspected = -1, section = -1;
  bool available = true;
  InspectorDriver ui(
      [&] { return krin::conditional_enter_List("Crew", available, crew, inspected, section, 2); });
  ui.Click("Crew [2]");
  EXPECT_TRUE(ui.Shows(icon::Exit));
  available = false;
  // Leaving the section is not reported as a change, although the section is set back to -1.
  EXPECT_FALSE(ui.Draw());
  EXPECT_EQ(section, -1);
}

// Declared ahead because the base class names its derived classes in its list before they are
// defined.
struct Net;
struct Hook;

struct Gear : AbstractCfg {
  using DerivedList = DerivedListAttribute<Net, Hook>;

  CfgEncoder Encode() override { return CfgEncoder().Add("size", size); }
  using AbstractCfg::Decode;
  // The tag is ignored, which works because Encode writes a single record; every record decoded
  // here sets the size.
  bool Decode(std::string_view, std::string_view data) override {
    size = DecodeExtensions::ToInt(data);
    return true;
  }

  int size = 0;
};
struct Net final : Gear {};
struct Hook final : Gear {};

TEST(ListClasses, CreatesChangesAndCopiesDerivedClasses) {
  std::vector<std::shared_ptr<Gear>> gear;
  InspectorDriver ui([&] { return krin::edit_List("Tackle", gear); });
  // Elements of an abstract class can't be created without a choice, so the plain add button is
  // replaced by the class options.
  EXPECT_FALSE(ui.Shows(GetText(Msg::AddNewCollectionElement)));
  ui.Click("Instantiate Class Options");
  // Index 1 is the second class in the derived list, Hook.
  EXPECT_TRUE(ui.Click({icon::Create, 1}));
  ASSERT_TRUE(As<Hook>(gear.at(0).get()));
  gear[0]->size = 9;

  ui.Click(icon::Edit);
  ui.Click(">Hook [Show]");
  // Turns the Hook into a Net. The size 9 must survive, as the check on the copy shows at the end.
  EXPECT_TRUE(ui.Click("0: Net"));
  ui.Click(icon::SelectAll);
  ui.Click("Copy selected elements");
  EXPECT_TRUE(ui.Click("Try to duplicate selected references"));
  ASSERT_EQ(gear.size(), 2u);
  // The copy is an object of its own with the same class and data, not a second pointer to the
  // first.
  EXPECT_NE(gear[0], gear[1]);
  EXPECT_TRUE(As<Net>(gear[1].get()));
  EXPECT_EQ(gear[1]->size, 9);
}

TEST(ListClasses, WayBackNamesTheDeclaredClassOfTheElements) {
  std::vector<std::shared_ptr<Gear>> gear{std::make_shared<Hook>()};
  // The entered element is a Hook, but the label must name Gear, the class the list is declared
  // with.
  int inspected = 0;
  InspectorDriver ui([&] { return krin::edit_List(gear, inspected); });
  EXPECT_TRUE(ui.Shows(GetText(Msg::ReturnToCollection) + "[1] of Gear")) << ui.Text();
}

struct Lure;

// With a name interface added, a new element needs a name before its class can be chosen.
struct Bait : AbstractCfg, IGotName {
  using DerivedList = DerivedListAttribute<Lure>;

  CfgEncoder Encode() override { return {}; }
  using AbstractCfg::Decode;
  bool Decode(std::string_view, std::string_view) override { return true; }
  std::string NameForKRIN() const override { return name; }
  void SetNameForKRIN(std::string value) override { name = std::move(value); }

  std::string name;
};
struct Lure final : Bait {};

TEST(ListClasses, NamedClassesAreOfferedOnceTheNameIsLongEnough) {
  std::vector<std::shared_ptr<Bait>> bait;
  InspectorDriver ui([&] { return krin::edit_List("Bait", bait); });
  ui.Type("Name", "A");
  EXPECT_TRUE(ui.Shows("Input a name for a new element"));
  EXPECT_FALSE(ui.Shows("Instantiate Class Options"));

  // The field is now found by its text "A", as it is no longer empty.
  ui.Type("A", "Spoon");
  ui.Click("Instantiate Class Options");
  EXPECT_TRUE(ui.Click(icon::Create));
  ASSERT_EQ(bait.size(), 1u);
  EXPECT_EQ(bait[0]->name, "Spoon");
}

// The derived list is empty, so the classes on offer have to come from registration by tag.
struct Module : Gear, IGotClassTag {
  using DerivedList = DerivedListAttribute<>;
};
struct Sonar final : Module {};

TEST(ListClasses, TaggedClassThatIsAllowedOnceIsOfferedOnce) {
  // Registered before the first draw, so that the options can include the class. After one
  // instance the limit per list leaves nothing to create.
  RegisterType<Sonar, Module>({.tag = "snr", .allowMultiplePerList = false});
  std::vector<std::shared_ptr<Module>> modules;
  InspectorDriver ui([&] { return krin::edit_List("Modules", modules); });
  ui.Click("Instantiate Class Options");
  EXPECT_TRUE(ui.Click(icon::Create));
  EXPECT_TRUE(ui.Shows("Existing types are restricted to one instance per list"));
}

TEST(DictionaryEditor, RemovesRekeysAndAddsEntries) {
  std::map<int, std::string> decks{{1, "Bridge"}, {2, "Galley"}, {4, "Engines"}};
  InspectorDriver ui([&] { return krin::edit_Dictionary("Decks", decks); });
  // The row for a new entry proposes key 1, which is taken until the first entry is deleted.
  EXPECT_TRUE(ui.Shows("Index Takken by Bridge"));
  EXPECT_TRUE(ui.Click(icon::Delete));
  EXPECT_TRUE(ui.Type("4", "3"));
  EXPECT_TRUE(ui.Click(icon::Add));
  // Entry 1 was added and entry 4 now has key 3. The last pair is the row for the next entry, with
  // the free key 4 and a value that is already in use.
  EXPECT_EQ(Fields(ui), "1 UNNAMED 2 Galley 3 Engines 4 UNNAMED");
  EXPECT_TRUE(ui.Shows("Value already assigned "));
}

TEST(DictionaryEditor, SearchSeesKeysAndWarningsNameThem) {
  const Shoal fish = MakeShoal(2);
  fish[1]->complaint = "Hungry";
  std::map<std::string, std::shared_ptr<Fish>> pens{{"north", fish[0]}, {"south", fish[1]}};
  int inspected = -1;
  InspectorDriver ui([&] { return krin::edit_Dictionary_Values("Pens", pens, inspected); });
  EXPECT_EQ(ui.Find("north").width, 50) << "a key's field";
  Search(ui, "sou");
  // The search matches the key "south" although the element is named f1; "sou" is the search field
  // itself.
  EXPECT_EQ(Fields(ui), "sou south f1");
  // The warning names the element by its key and leads into it.
  ui.Click("Hungry at south");
  ui.Type("Weight", "3");
  EXPECT_EQ(fish[1]->weight, 3);
}

TEST(InspectedIndex, IsTheOuterRowsAgainAfterANestedList) {
  std::vector<int> outer(2);
  std::vector<int> inner(3);
  std::vector<int> seen;
  test::InspectorDriver ui([&]() -> bool {
    // The driver may draw more than once, so the results of an earlier draw are cleared.
    seen.clear();
    return krin::write_List_Rows({}, outer, [&](int) {
      krin::write_List_Rows({}, inner, [](int) { return false; });
      // Read after the inner list has set the index for its own rows. It must be back at the outer
      // row, 0 and then 1, and at -1 once no list is being drawn.
      seen.push_back(krin::InspectedIndex());
      return false;
    });
  });
  ui.Draw();
  EXPECT_EQ(seen, (std::vector{0, 1}));
  EXPECT_EQ(krin::InspectedIndex(), -1);
}

}  // namespace
}  // namespace morvaine::test
