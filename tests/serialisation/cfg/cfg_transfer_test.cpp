/*
 * Checks the ways in which whole objects travel as text: copies and clones, pasted or mailed text,
 * and files in the persistent folder. It also covers ICfgProperty, which splits a text into a tree
 * of records that can be edited and joined again. The fixtures state an object's content as text,
 * so most results are compared as strings.
 */
#include "serialisation/cfg/cfg_fixtures.h"
#include "serialisation/cfg/cfg_references_holder.h"
#include "serialisation/cfg/std_extensions.h"

namespace morvaine::test {
namespace {

using namespace StdExtensions;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using ICfgProperty = ICfgObjectExplorer::ICfgProperty;

TEST(CfgTransfer, CopiesCarryTheirReferences) {
  AssetUser from, into;
  from.asset = std::make_shared<Asset>();
  TryCopy_Std_AndOtherData(&from, &into);
  EXPECT_EQ(into.asset, from.asset);
  // The copy needs a keeper to carry the asset across, and none may be left in force afterwards.
  EXPECT_EQ(CfgEncoder::keeper, nullptr);

  StdSimpleReferenceHolder holder;
  EXPECT_EQ(CloneCfg(&from, &holder)->asset, from.asset);
  const std::shared_ptr<Shape> square = Make<Square>("k|1|1|");
  // The pointer passed is to Shape, yet the clone has to be a Square with the same records.
  EXPECT_EQ(std::dynamic_pointer_cast<Square>(CloneCfg(square.get()))->Text(), "k|1|1|");
}

TEST(CfgTransfer, TextTravelsBetweenMarkers) {
  // The text runs from the first opening marker to the last closing one, so markers in between
  // stay in it. A closing marker ahead of the opening one does not count, and without an opening
  // marker the text is returned whole.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Use this x <-<-<a|1|b|>->->", "a|1|b|"},
      {"<-<-<a>->-> <-<-<b>->-> bye", "a>->-> <-<-<b"},
      {"a|1|b|>->->", "a|1|b|>->->"},
      {">->-> <-<-<a|1|b|", "a|1|b|"},
  };
  for (const auto& [pasted, text] : cases) EXPECT_EQ(ClearFromExternal(pasted), text);

  Bag bag("a|1|b|");
  EmailData(bag, "My brush", "Look");
  EXPECT_THAT(OpenedTargets(),
              ElementsAre(AllOf(HasSubstr("?subject=My%20brush&body=Look"),
                                testing::ContainsRegex("%3[cC]a%7[cC]1%7[cC]b%7[cC]%3[eE]"))));
}

TEST(CfgTransfer, MalformedPastedTextChangesNothing) {
  Node node;
  // In the first text the length 99 runs past the end; in the second the fault lies one level
  // down, in the data of c. Both begin with a valid n record, so the empty name afterwards shows
  // that nothing is applied until all of the text has been read.
  for (const char* text : {"n|3|new|c|99|cut", "n|3|new|c|3|bad|"}) {
    EXPECT_FALSE(DecodeFromExternal(node, text));
    EXPECT_EQ(node.name, "");
    EXPECT_THAT(TakeErrors(), SizeIs(1));
  }
  EXPECT_TRUE(DecodeFromExternal(node, "Hello <-<-<n|3|new|>->->"));
  EXPECT_EQ(node.name, "new");

  // No scratch object is made of an engine object.
  struct Holder : CfgReferencesHolder {
  } holder;
  holder.Decode("kept|1|1|");
  EXPECT_FALSE(DecodeFromExternal(holder, "kept|1|2|more|0||listDta|3|bad|"));
  EXPECT_EQ(holder.Encode().ToString(), "kept|1|1|listDta|0||");
  EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST(CfgTransfer, ObjectsComeBackFromThePersistentFolder) {
  Bag saved("n|3|é😀|"), loaded;
  EXPECT_FALSE(LoadFromPersistentPath(loaded, "Brushes", "soft"));
  SaveToPersistentPath(saved, "Brushes", "soft");
  EXPECT_TRUE(LoadFromPersistentPath(loaded, "Brushes", "soft"));
  EXPECT_EQ(loaded.Text(), saved.Text());
  // A missing resource gives an empty object, not a null pointer.
  EXPECT_EQ(LoadFromResources<Bag>(nullptr, "Brushes", "missing")->Text(), "");
}

TEST(CfgProperty, RebuildsItsDataFromTheLeavesUp) {
  ICfgProperty root("root", "a|1|x|b|12|c|1|y|d|1|w||");
  root.Split();
  root._tags.at(1)->Split();
  EXPECT_EQ(root.CountForInspector(), 3);
  // The edit makes the data of c one unit longer, so the length of b must grow from 12 to 13 as
  // well.
  root._tags[1]->_tags.at(0)->data = "zz";
  root.UpdateData();
  EXPECT_EQ(root.data, "a|1|x|b|13|c|2|zz|d|1|w||");

  // Data set directly on a record that was already split wins over its old children, which would
  // otherwise bring back c and d.
  root._tags[1]->data = "pasted|0||";
  root.UpdateData();
  EXPECT_EQ(root.data, "a|1|x|b|10|pasted|0|||");
}

TEST(CfgProperty, KeepsWhatItCouldNotParseAndSaysSoOnce) {
  // left|over is not a whole record, so it stays behind the parsed ones as it is and must survive
  // the rebuild.
  ICfgProperty root("root", "a|1|x|left|over");
  root.Split();
  root.Split();
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  root._tags.at(0)->data = "y";
  root.UpdateData();
  EXPECT_EQ(root.data, "a|1|y|left|over");
}

}  // namespace
}  // namespace morvaine::test
