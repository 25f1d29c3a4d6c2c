/*
 * Checks the text format in which lists, arrays, dictionaries and tagged class instances are
 * stored. A record is a tag, a length and that much data, each followed by a bar, and collections
 * nest by using records as data. The tests encode objects with CfgEncoder and compare exact text,
 * or decode handwritten text and compare the Describe lines of the result. ListMetaData travels
 * beside a list and carries what the list itself can't hold, so the tests pass one instance
 * through successive reads and writes. Tests on Module call RegisterModules, directly or through
 * ModuleTypes, before they look up its class table.
 */
#include "serialisation/cfg/cfg_fixtures.h"
#include "serialisation/cfg/tagged_modules_list.h"
#include "serialisation/cfg/tagged_types.h"
#include "support/temporary_type.h"

namespace morvaine::test {
namespace {

using namespace DecodeExtensions;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Shapes = std::vector<std::shared_ptr<Shape>>;
using Modules = std::vector<std::shared_ptr<Module>>;

/// The data of the only record.
std::string DataOf(const CfgEncoder& cody) {
  // Reading into strings leaves the data of each record undecoded. The result is returned by value
  // because this vector ends with the function, and at(0) throws if nothing was written.
  std::vector<std::string> records;
  return Decode_List(cody.ToString(), records).at(0);
}

/// "Class:text" or "null" for each element.
template <class T>
std::vector<std::string> Describe(const std::vector<std::shared_ptr<T>>& list) {
  std::vector<std::string> lines;
  lines.reserve(list.size());
  for (const auto& e : list) lines.push_back(e ? TypeOf(*e).Name() + ":" + e->Text() : "null");
  return lines;
}

// Covers four cases: a listed class with text, a null, a listed class without text, and a class
// outside the list, which is written under "_urec" instead of a number.
Shapes MixedShapes() {
  return {Make<Square>("k|1|1|"), nullptr, Make<Circle>(), Make<UnlistedShape>("z|1|2|")};
}

// The lookup yields a null pointer for a class without a table, as it does for Bag further down,
// so registration has to come before the dereference.
const TaggedTypesCfg& ModuleTypes() {
  RegisterModules();
  return *TaggedTypesCfg::TryGetOrCreate<Module>();
}

TEST(CfgCollections, WritesTheStoredFormat) {
  RegisterModules();
  // The empty inner list leaves no record: "lol" holds one "e" record of 11 characters, 17 with
  // its head and closing bar. Positions in a list of lists therefore shift when an inner list is
  // empty.
  std::vector<std::vector<Bag>> lists{{}, {Bag("a|1|1|")}};
  const struct {
    CfgEncoder cody;
    std::string_view text;
  } cases[] = {
      {CfgEncoder().Add("ids", std::vector{3, -1}), "ids|13|e|1|3|e|2|-1||"},
      {CfgEncoder().Add("l", std::vector<std::string>{"ab", ""}), "l|12|e|2|ab|e|0|||"},
      {CfgEncoder().Add("names", std::map<int, std::string>{{7, "a"}, {12, ""}}),
       "names|12|7|1|a|12|0|||"},
      {CfgEncoder().Add_Array("mats", std::vector{Mat4(1)}),
       "mats|42|len|1|1|e|28|00|1|1|11|1|1|22|1|1|33|1|1|||"},
      {CfgEncoder().Add("items", MixedShapes()),
       "items|39|1|6|k|1|1||null|0||0|0||_urec|6|z|1|2|||"},
      {CfgEncoder().Add_Abstract("mods", Modules{Make<Volume>("s|1|2|"), nullptr}),
       "mods|21|vol|6|s|1|2||null|0|||"},
      {CfgEncoder().Add_IfNotEmpty("lol", lists), "lol|17|e|11|e|6|a|1|1||||"},
      {CfgEncoder().Add("l", Shapes{}).Add_Array("a", Shapes{}).Add_Abstract("m", Modules{}),
       "l|0||a|0||"},
  };
  // Lengths count the bars inside the data. For "ids", "e|1|3|" is 6 and "e|2|-1|" is 7, hence 13.
  // The last case shows that an empty list still writes a record through Add and Add_Array, but
  // none through Add_Abstract.
  for (const auto& c : cases) EXPECT_EQ(c.cody.ToString(), c.text);
}

TEST(CfgCollections, TagsChooseTheClassesOfElements) {
  Shapes shapes;
  // Tag 1 selects Square, and the general tag "e" falls back to Circle. "_urec" and the unknown
  // number 7 give null but still take up a position, so later elements keep their index.
  EXPECT_THAT(Describe(Decode_List("1|6|k|1|1||null|0||e|0||_urec|0||7|0||", shapes)),
              ElementsAre("Square:k|1|1|", "null", "Circle:", "null", "null"));
  Modules modules;
  EXPECT_THAT(Describe(Decode_List("lit|0||gone|0||", modules, ModuleTypes())),
              ElementsAre("Light:", "null"));
  std::vector<std::vector<std::shared_ptr<Bag>>> lists;
  // For Bag the tag "null" yields an empty object, unlike in the Shape list above, where it yields
  // a null pointer.
  EXPECT_THAT(Describe(Decode_ListOfList("e|8|null|0|||", lists).at(0)), ElementsAre("Bag:"));

  std::shared_ptr<Module> module;
  Decode("vol|6|s|1|2||", module, ModuleTypes());
  EXPECT_THAT(Describe(Modules{module}), ElementsAre("Volume:s|1|2|"));
  // The variable still holds the Volume from the previous read. An unknown tag has to clear it, or
  // the old object would pass for the decoded one.
  Decode("gone|0||", module, ModuleTypes());
  EXPECT_EQ(module, nullptr);
  // Volume isn't a Shape, so asking for it through that base is refused even with empty data.
  EXPECT_THROW(DecodeInto_Type<Shape>("", TypeOf<Volume>()), std::invalid_argument);
}

TEST(CfgCollections, AnArrayHasTheLengthThatItAnnouncesAndCanHold) {
  std::vector<Mat4> array;
  // "len" announces two elements but one record follows, so the second is filled in. The first
  // sets entry 00 to 0 and ends equal to Mat4(0), which fits the writer leaving out zero entries.
  EXPECT_THAT(Decode_Array("len|1|2|e|7|00|1|0||", array), ElementsAre(Mat4(0), Mat4(0)));
  EXPECT_EQ(Decode_Array("e|0||e|0||e|0||", array).size(), 3u);
  // Without "len" the number of records decides the size. With it, these are refused: more records
  // than announced, a negative length, and a length far too large to allocate on the word of a
  // short text.
  for (const char* text : {"len|1|1|e|0||e|0||", "len|2|-1|", "len|10|2000000000|e|0||"}) {
    EXPECT_THROW(Decode_Array(text, array), std::out_of_range) << text;
  }
  // The three elements come from the last successful read; the refused texts didn't resize the
  // array.
  EXPECT_EQ(array.size(), 3u);
}

TEST(CfgCollections, DictionariesKeepTheirOrderAndRefuseDuplicateKeys) {
  // The key "b" is met before "a" and is written first, where a sorted map would swap them.
  OrderedMap<std::string, std::shared_ptr<Bag>> bags;
  Decode_Dictionary("b|6|x|1|1||a|0||", bags);
  EXPECT_EQ(DataOf(CfgEncoder().Add("d", bags)), "b|6|x|1|1||a|0||");
  std::map<int, std::string> numbered;
  // Neither tag is a number, so they can't supply two distinct int keys.
  EXPECT_THROW(Decode_Dictionary("a|1|x|b|1|y|", numbered), std::invalid_argument);
}

TEST(CfgCollections, ElementsOfUnknownClassesSurviveInTheMetadata) {
  Shapes shapes;
  ListMetaData meta;
  // The list can show just a null for tag 7, so the tag and its data "new" go into meta. Encoding
  // with the same meta writes the record back in its old position: 5 characters for "0|0||" and 8
  // for "7|3|new|" make the 13.
  EXPECT_THAT(Describe(Decode_List("0|0||7|3|new|", shapes, meta)), ElementsAre("Circle:", "null"));
  EXPECT_THAT(CfgEncoder().Add("l", shapes, meta).ToString(), HasSubstr("_lst|13|0|0||7|3|new||"));
  shapes[1] = Make<Square>();
  // The result is discarded on purpose: encoding is what updates meta. Once a real Square fills
  // the slot, the kept text must no longer stand in for it.
  CfgEncoder().Add("l", shapes, meta);
  EXPECT_FALSE(meta[1]->unrecognized);

  Modules modules;
  // The same meta is reused for another list, so this read has to replace what it held about the
  // shapes.
  Decode_List("_lst|11|gone|3|old||", modules, meta, ModuleTypes());
  EXPECT_THAT(CfgEncoder().Add_Abstract("l", modules, meta).ToString(),
              HasSubstr("_lst|11|gone|3|old||"));
}

TEST(CfgCollections, ThePlaceholderDoesNotOverwriteTheTextThatItStandsFor) {
  Shapes shapes = MixedShapes();
  ListMetaData meta;
  // The first cycle encodes a live UnlistedShape, the second a null whose text survives in meta
  // alone. The list then contains a single space under "_urec", and reading that must not replace
  // the kept "z|1|2|".
  for (int cycle = 0; cycle < 2; ++cycle) {
    const std::string text = DataOf(CfgEncoder().Add("l", shapes, meta));
    EXPECT_THAT(text, testing::EndsWith("_urec|1| ||"));
    meta = ListMetaData();
    Decode_List_Derived(text, shapes, meta);
    EXPECT_THAT(Describe(shapes), ElementsAre("Square:k|1|1|", "null", "Circle:", "null"));
    EXPECT_EQ(meta[3]->stdDta, "z|1|2|");
  }
}

TEST(CfgCollections, ReadsIntoExistingElements) {
  std::vector bags{Make<Bag>(), std::shared_ptr<Bag>()};
  // Reading ends with the list, so "surplus", which isn't a record, raises no error. The null slot
  // stays null, as no object exists there to read into.
  TryDecode_IntoList_Elements("e|5|a|0|||e|0||surplus", bags);
  EXPECT_THAT(Describe(bags), ElementsAre("Bag:a|0||", "null"));
  ListMetaData meta;
  TryDecode_IntoList_Elements("e|0||x|1|1|y|1|2|", bags, meta);
  // An element that was read needs no metadata. The record for the null slot is kept with its tag,
  // and so is the third record, although the list has just two positions.
  EXPECT_EQ(meta[0], nullptr);
  EXPECT_EQ(meta[1]->unrecognizedUnderTag, "x");
  EXPECT_EQ(meta[2]->stdDta, "2");
}

TEST(ListMetaData, StoresOnlyWhatDiffersFromTheDefault) {
  ListMetaData meta;
  // Deselecting something that wasn't selected must not leave an entry behind, or the default
  // state would no longer encode to nothing.
  meta.SetIsSelected(2, false);
  EXPECT_EQ(meta.Encode().ToString(), "");
  meta.inspected = 3;
  meta.folderToSearch = "Assets";
  meta.searchData.searchedText = "eel";
  EXPECT_EQ(meta.Encode().ToString(), "insp|1|3|s|8|s|3|eel||fld|6|Assets|");

  meta.SetIsSelected(5, true);
  meta.SaveElementDataFrom(Shapes{nullptr, Make<Circle>()});
  ListMetaData read;
  // The text is extended with "reord|1|n|" to show that a flag written as "n" turns reordering
  // off. Index 5 stays selected although the saved list has two elements, and the null element
  // gets no data.
  read.Decode(meta.Encode().ToString() + "reord|1|n|");
  EXPECT_THAT(read.GetSelectedElements(), ElementsAre(5));
  EXPECT_EQ(read[0], nullptr);
  EXPECT_EQ(read[1]->name, "Circle");
  EXPECT_FALSE(read.allowReorder);
}

TEST(TaggedTypes, TheFirstClassWithATagWins) {
  RegisterModules();
  // Registers SpotLight under the tag that Light already has. The clash is logged rather than
  // thrown, and SpotLight ends up without a tag.
  const TemporaryType<SpotLight, Light> spot({.tag = "lit", .displayName = "Spot"});
  const TaggedTypesCfg types(TypeOf<Module>());
  // Building a table makes it the one that the lookup returns, hence the comparison of addresses.
  EXPECT_EQ(TaggedTypesCfg::TryGetOrCreate<Module>(), &types);
  EXPECT_EQ(TaggedTypesCfg::TryGetOrCreate<Bag>(), nullptr);
  EXPECT_THAT(types.DisplayNames(), ElementsAre("Volume", "lit"));
  EXPECT_THAT(
      TakeErrors(),
      ElementsAre("Class Spot and class morvaine::test::Light both share the same tag lit"));
  EXPECT_THAT(types.Tag(TypeOf<SpotLight>()), IsEmpty());

  // Index 0 is Volume, which may occur repeatedly; index 1 is Light, which may not. The check goes
  // by exact class, so neither a null nor a SpotLight counts as a Light already present.
  EXPECT_TRUE(types.CanAdd(0, Modules{Make<Volume>()}));
  EXPECT_TRUE(types.CanAdd(1, Modules{nullptr, Make<SpotLight>()}));
  EXPECT_FALSE(types.CanAdd(1, Modules{Make<Light>()}));
}

TEST(TaggedTypes, AnElementThatChangesBackFindsWhatItHeldBefore) {
  // Writes "shared" but drops "own", so a value of "own" that reappears can't have come through
  // this class.
  struct Forgetful : Module {
    CfgEncoder Encode() override { return CfgEncoder().Add("shared", "new"); }
  };
  RegisterModules();
  const TemporaryType<Forgetful, Module> forgetful({.tag = "fgt"});
  for (const bool keepTypeData : {false, true}) {
    ListMetaData meta;
    meta.keepTypeData = keepTypeData;
    meta.elementDatas.Create(0);
    Modules modules{Make<Volume>("own|1|1|shared|3|old|")};
    // Volume leaves with own=1 and shared=old, and Forgetful hands over shared=new. With
    // keepTypeData the way back combines the stored "own" with the newer "shared"; without it,
    // "shared" alone remains.
    TaggedTypes::TryChangeObjectType(modules, 0, TypeOf<Forgetful>(), ModuleTypes(), &meta);
    TaggedTypes::TryChangeObjectType(modules, 0, TypeOf<Volume>(), ModuleTypes(), &meta);
    EXPECT_EQ(TaggedTypes::TryGetByTag(modules, "vol")->Text(),
              keepTypeData ? "own|1|1|shared|3|new|" : "shared|3|new|");
  }
}

TEST(TaggedModulesList, IsCompleteWheneverItsHookRuns) {
  struct Container : TaggedModulesList<Module> {
    // Takes a snapshot inside the hook, so the test sees the modules as they were then and not as
    // they are after Decode returns.
    void OnInitialize() override { seen = Describe(modules); }
    std::vector<std::string> seen;
  } container;
  RegisterModules();
  // Encoding a fresh container already yields one module of each registered class, 7 characters
  // apiece.
  EXPECT_EQ(container.Encode().ToString(), "pgns|14|vol|0||lit|0|||");
  container.Decode(Record("pgns", "gone|0||lit|6|s|1|2||"));
  // The unknown "gone" leaves no null behind, Light keeps its place from the text, and the absent
  // Volume is appended before the hook runs.
  EXPECT_THAT(container.seen, ElementsAre("Light:s|1|2|", "Volume:"));
  EXPECT_EQ(container.GetModule<Light>(), (*container.begin()).get());
  // Lookup goes by exact class: the base Module matches neither element.
  EXPECT_EQ(container.GetModule<Module>(), nullptr);
}

}  // namespace
}  // namespace morvaine::test
