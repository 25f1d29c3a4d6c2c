/*
 * Checks how CfgDecoder cuts text into records, reports malformed input and hands unknown tags to
 * the objects that keep them. Lengths count UTF-16 units although the text is UTF-8, so many cases
 * mix characters of different widths. Errors are both thrown and logged, and TakeErrors empties
 * the log, so the order of reads and TakeErrors calls matters. One test mutates the text of an
 * object that uses many kinds of reader, and the last ones follow unknown tags through repeated
 * encoding and nested levels.
 */
#include <random>

#include "serialisation/cfg/cfg_fixtures.h"
#include "serialisation/cfg/countless_bool.h"
#include "serialisation/cfg/countless_int.h"
#include "serialisation/cfg/list_meta_data.h"
#include "support/cfg_mutation.h"

namespace morvaine::test {
namespace {

using namespace DecodeExtensions;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Listing(std::string_view text) {
  std::string listing;
  // Appends while reading, so the order of records shows in the result. An exception from the
  // decoder passes straight through to the caller.
  Decode_Delegate(text, [&](auto tag, auto data) { listing += fmt::format("{}={};", tag, data); });
  return listing;
}

TEST(CfgDecoder, CutsRecordsByTheirLengthInUtf16) {
  // "é😀" has length 3, since the emoji takes two units. The character after the data is skipped
  // whatever it is, be it "X" or the two-byte "é", and may be absent at the end. A length may have
  // spaces and a plus sign.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},
      {"a|1|5", "a=5;"},
      {"s|3|x|y|", "s=x|y;"},
      {"a|1|5Xb| +1 |y|", "a=5;b=y;"},
      {"a|1|5éb|0||", "a=5;b=;"},
      {"n|3|é😀|m|12|123456789€ab|", "n=é😀;m=123456789€ab;"},
  };
  for (const auto& [text, listing] : cases) {
    EXPECT_EQ(Listing(text), listing);
    // This length is in bytes, unlike those in the records; equality with size() means that the
    // whole text was accepted.
    EXPECT_EQ(CfgDecoder::WellFormedLength(text), text.size());
  }
  // A stray continuation byte and a sequence that is cut short. Both must come through unchanged
  // and must not swallow the separator that follows.
  const std::string notUtf8 = "\x80 \xF0\x9F";
  EXPECT_EQ(Listing(Record("a", notUtf8) + "b|0||"), "a=" + notUtf8 + ";b=;");
  // Wide characters far on, past what the first records showed to be plain text.
  const std::string plain(5000, 'x');
  const std::string text = Record("a", plain) + Record("b", "é😀") + Record("c", plain + "é");
  EXPECT_EQ(Listing(text), "a=" + plain + ";b=é😀;c=" + plain + "é;");
  // The last record claims 3 units but "é|" has 2. Counting stops before it without throwing.
  EXPECT_EQ(CfgDecoder::CountRecords(text + "d|3|é|"), 3u);
}

TEST(CfgDecoder, ReportsMalformedText) {
  // A length of 1 would split the emoji in half. "éé" is 4 bytes but 2 units, so a check against
  // the byte count would wrongly accept 3.
  for (const std::string text : {"a|3|5|", "a|-1|5|", "a|2147483647|5|", "a|1|😀|", "a|3|éé"}) {
    EXPECT_THROW(Listing(text), std::out_of_range) << text;
    EXPECT_THAT(TakeErrors(), ElementsAre("Couldn't get next splitter section [a] of " + text));
  }
  EXPECT_THROW(Listing("a|x|5|"), std::invalid_argument);
  EXPECT_EQ(TakeErrors().size(), 1u);
  // Text without a separator throws but logs nothing; the check of the log below finds the empty
  // tag alone.
  EXPECT_THROW(Listing("abc"), std::out_of_range);
  EXPECT_THAT([] { Listing("a|1|é||1|5|"); },
              ThrowsMessage<std::invalid_argument>("Tag length was 0"));
  // Position and length are in UTF-16 units as well: the text has 11 of them but 12 bytes.
  // Position 7 lies just past the bar that ends the empty tag.
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Tag was empty after [a] tag. Position: 7 Length: 11  \n a|1|é||1|5|"));
}

TEST(CfgDecoder, InsistsOnTagAndDataInTurn) {
  CfgDecoder cody("a|1|5|");
  EXPECT_THAT([&] { cody.GetData(); },
              ThrowsMessage<std::invalid_argument>("Was expecting Get Tag"));
  // The refused GetData didn't move the decoder, so the first tag is still there to be read.
  EXPECT_EQ(cody.GetNextTag(), "a");
  EXPECT_THAT([&] { cody.GetNextTag(); },
              ThrowsMessage<std::invalid_argument>("Was expecting Get Data"));
}

TEST(CfgDecoder, IgnoringErrorsSkipsOnlyTheRecordThatFails) {
  const std::string_view text = "c|3|bad|n|2|ok|";
  Node node;
  // "bad" isn't a record, so the child node throws and the plain read stops before it reaches "n".
  EXPECT_THROW(node.Decode(text), std::out_of_range);
  CfgDecoder(text).DecodeTagsIgnoreErrors(node);
  EXPECT_EQ(node.name, "ok");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("c|3|bad|n|2|ok|\n")));
  // Ignoring errors applies to that one call; the same node throws again on a plain read.
  EXPECT_THROW(node.Decode(text), std::out_of_range);
}

TEST(CfgDecoder, RefusesNestingThatWouldOverflowTheStack) {
  // Builds from the innermost record outwards, because a head needs the length of what it
  // encloses. For depth 2 the heads are "c|0|" and "c|5|"; reversed and closed by two bars they
  // give "c|5|c|0|||". The loop avoids recursion, so the builder itself copes with any depth used
  // here.
  const auto nested = [](int depth) {
    std::vector<std::string> heads;
    std::size_t length = 0;
    for (int i = 0; i < depth; ++i)
      length += heads.emplace_back(fmt::format("c|{}|", length)).size() + 1;
    return fmt::format("{}{}", fmt::join(heads.rbegin(), heads.rend(), ""),
                       std::string(depth, '|'));
  };
  // The limit lies somewhere between these depths: 150 levels must still be read and written back
  // unchanged.
  EXPECT_THROW(Make<Node>(nested(100'000)), std::out_of_range);
  EXPECT_EQ(Make<Node>(nested(150))->Encode().ToString(), nested(150));
}

/// Uses every kind of reader.
struct Everything : AbstractKeepUnrecognizedCfg {
  // Writes the unrecognized tags first, then the fields under the tags that Decode matches below.
  CfgEncoder Encode() override {
    return StdExtensions::EncodeUnrecognized(*this)
        .Add_Array("mats", matrices)
        .Add("shapes", shapes, meta)
        .Add_Abstract("mods", modules)
        .Add("names", names)
        .Add("ints", ints)
        .Add("flags", flags)
        .Add("node", node)
        .Add("col", color);
  }

  using AbstractKeepUnrecognizedCfg::Decode;
  // Returning false marks a tag as unclaimed, which is how "future" ends up among the kept tags.
  // This override would hide the one-argument Decode of the base without the using declaration
  // above. The "mods" branch dereferences the class table, so RegisterModules must have run.
  bool Decode(std::string_view tag, std::string_view data) override {
    if (tag == "mats")
      Decode_Array(data, matrices);
    else if (tag == "shapes")
      Decode_List(data, shapes, meta);
    else if (tag == "mods")
      Decode_List(data, modules, *TaggedTypesCfg::TryGetOrCreate<Module>());
    else if (tag == "names")
      Decode_Dictionary(data, names);
    else if (tag == "ints")
      ints.Decode(data);
    else if (tag == "flags")
      flags.Decode(data);
    else if (tag == "node")
      node.Decode(data);
    else if (tag == "col")
      DecodeInto(data, color);
    else
      return false;
    return true;
  }

  std::vector<Mat4> matrices;
  std::vector<std::shared_ptr<Shape>> shapes;
  ListMetaData meta;
  std::vector<std::shared_ptr<Module>> modules;
  std::map<int, std::string> names;
  CountlessInt ints;
  CountlessBool flags;
  Node node;
  Color color;
};

TEST(CfgDecoder, SurvivesMutatedText) {
  RegisterModules();
  Everything original;
  // Plants an unknown tag with wide characters and a nested node: 6 units for its name and 11 for
  // the child make 17.
  original.Decode("future|3|é😀|node|17|n|1|a|c|6|n|1|b|||");
  original.matrices = {Mat4(1), Mat4(2)};
  original.shapes = {Make<Square>("k|1|1|"), nullptr, Make<UnlistedShape>("z|1|2|")};
  original.modules = {Make<Light>("s|1|2|")};
  original.names = {{1, "one"}, {2, "two"}};
  original.ints.Set(1000, 7);
  original.flags.Set(40, true);
  original.color = Color::Grey();
  const std::string text = original.Encode().ToString();

  std::mt19937 random(4);
  int read = 0, refused = 0;
  for (int round = 0; round < 4000; ++round) {
    const std::string mutated = MutateCfg(MutateCfg(text, random), random);
    const std::vector<char> exact(mutated.begin(), mutated.end());  // no slack to read into
    Everything object;
    try {
      // Passes the size explicitly, as the vector has no terminating zero. Malformed text may be
      // refused with out_of_range or invalid_argument, both logic errors; another kind of
      // exception escapes and fails the test.
      object.Decode({exact.data(), exact.size()});
    } catch (const std::logic_error&) {
      ++refused;
      continue;
    }
    ++read;
    const std::string written = object.Encode().ToString();
    // Mutated text needn't come back unchanged, but whatever was accepted has to be written as
    // text that can be read again.
    ASSERT_NO_THROW(Everything().Decode(written)) << mutated;
  }
  // Guards the test itself: if mutations were nearly all refused or nearly all accepted, one of
  // the two paths would go almost unchecked.
  EXPECT_GT(read, 200);
  EXPECT_GT(refused, 200);
  TakeErrors();
}

TEST(KeptTags, AreWrittenBackInTheOrderFirstMet) {
  // The second "a" replaces the value but keeps the first position. The copy has its own tags, so
  // changing "b" there leaves bag alone.
  Bag bag("a|1|x|b|1|y|a|1|z|");
  EXPECT_EQ(bag.Text(), "a|1|z|b|1|y|");
  Bag copy = bag;
  copy.Decode("b|0||");
  EXPECT_EQ(bag.Text(), "a|1|z|b|1|y|");
}

TEST(KeptTags, AreWrittenOnceAPassAndSurviveADroppedEncoder) {
  Bag bag("a|1|x|");
  {
    // While this encoder is alive it holds the kept tags, so a second encoding finds none. It is
    // destroyed at the end of the block without producing text, and the tags must return to bag.
    const CfgEncoder held = bag.Encode().Add("own", 1);
    EXPECT_EQ(bag.Text(), "");
  }
  const CfgEncoder taken = bag.Encode();
  EXPECT_EQ(taken.ToString(), "a|1|x|");
  // Producing the text ends the pass too: the tags are available again although taken still
  // exists.
  EXPECT_EQ(bag.Text(), "a|1|x|");
}

/// Reads "a" and "b" as levels of base classes, and "inner" as another object of its kind.
struct Layered : AbstractKeepUnrecognizedCfg {
  using AbstractKeepUnrecognizedCfg::Decode;
  bool Decode(std::string_view tag, std::string_view data) override {
    if (tag == "inner") {
      DecodeInto(data, inner);
    } else if (tag == "a" || tag == "b") {
      // Runs the same two-argument Decode on the contents, with the tag as the level under which
      // unknown tags are filed. By contrast, "inner" is decoded as an object with levels of its
      // own.
      Decode_Base(
          data, [this](auto t, auto d) { return Decode(t, d); }, *this, tag);
    } else {
      return false;
    }
    return true;
  }
  std::shared_ptr<Layered> inner;
};

TEST(KeptTags, AreFiledUnderTheLevelsOfTheirOwnObject) {
  Layered outer;
  // The exception leaves from within level "a". If that level stayed open, the next read would be
  // filed one level too deep.
  EXPECT_THROW(outer.Decode("a|3|bad|"), std::out_of_range);
  outer.Decode(Record("a", Record("b", "q|2|42|") + Record("inner", Record("b", "r|1|7|"))));
  // "q" is filed under "b" within "a": 7 characters inside 12. The inner object was met inside "a"
  // as well, yet its own text starts at "b", because the levels of outer don't carry over.
  EXPECT_EQ(outer.Encode().ToString(), "a|12|b|7|q|2|42|||");
  EXPECT_EQ(outer.UnrecognizedStd().Count(), 1);
  EXPECT_EQ(outer.inner->Encode().ToString(), "b|6|r|1|7||");
}

}  // namespace
}  // namespace morvaine::test
