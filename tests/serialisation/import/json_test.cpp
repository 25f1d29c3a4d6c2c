/*
 * Exercises JSON reading from strict records to loosely typed sheet rows, and then throws damaged
 * text at both and at the viewer. Diver is the sample record: it is read from text, written back
 * and compared as text, which covers every field at once. Mutated supplies the damage, and the
 * last three tests state what must hold for any text it returns.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "serialisation/import/encoded_json_inspector.h"
#include "serialisation/import/sheet_parcer.h"
#include "support/test_environment.h"

namespace morvaine {
namespace {

using test::TakeErrors;
using testing::ElementsAre;

// One Fields method serves reading and writing, so the order of its calls is also the order of the
// written keys. The bounds are inclusive: a depth of 0 is accepted and 101 is refused.
struct Diver {
  void Fields(JsonFields& field) {
    field("name", name);
    field("depth", depth, {0, 100});
    field("fit", fit);
    field("air", air);
    field("finds", finds);
    field("buddies", buddies, {.maxCount = 2});
  }

  std::string name = "Ada";
  int depth = 3;
  bool fit = false;
  double air = 1;
  NamedCounts finds;
  std::vector<Diver> buddies;
};

// Spelled exactly as Write prints it, with the same key order, no blanks and 2.0 for a whole
// double, because the round trip is compared character by character.
constexpr std::string_view kDiver =
    R"({"name":"Bo \"B\"","depth":40,"fit":true,"air":0.5,"finds":{"shell":2,"coin":1},)"
    R"("buddies":[{"name":"Cy","depth":0,"fit":false,"air":2.0,"finds":{},"buddies":[]}]})";

/// The text with a few characters replaced, inserted or removed, or its end cut off.
std::string Mutated(std::string_view original) {
  // sizeof counts the closing NUL of the literal, so NUL is among the characters that can be
  // inserted.
  constexpr char kTelling[] = "\",\n\r{}[]:\\-.e09 \xFF\xC3";
  std::string text(original);
  for (int edits = Random::Range(1, 5); edits > 0 && !text.empty(); --edits) {
    const int at = Random::Range(0, static_cast<int>(text.size()));
    const char c = kTelling[Random::Range(0, static_cast<int>(sizeof kTelling))];
    // Replaces a short run with copies of c. Both counts can be 0, so a result may equal the
    // original.
    text.replace(at, Random::Range(0, 3), Random::Range(0, 3), c);
    // The replacement kept the first `at` characters, so this can only shorten the text. At 0 it
    // empties it, which ends the loop.
    if (Random::Range(0, 20) == 0) text.resize(at);
  }
  return text;
}

TEST(JsonFields, OverwritesOnlyWhatTheTextHas) {
  Diver diver;
  JsonFields::Read(kDiver, diver);
  EXPECT_EQ(JsonFields::Write(diver), kDiver);

  // Unknown keys are skipped and absent ones keep their value, so depth is still 40. List elements
  // are built anew: the buddy is called "Ada" by default, not "Cy" as before.
  JsonFields::Read(R"({"unknown":[1],"buddies":[{}]})", diver);
  EXPECT_EQ(diver.depth, 40);
  EXPECT_EQ(diver.buddies.at(0).name, "Ada");
}

TEST(JsonFields, NamesThePlaceOfAFault) {
  const std::pair<std::string, const char*> cases[] = {
      {"[]", "the document is not an object"},
      {R"({"buddies":[{},{"depth":101}]})", "buddies[1].depth is 101, outside 0 to 100"},
      {R"({"buddies":[{},{},{}]})", "buddies has 3 elements, more than 2"},
      {R"({"finds":{"coin":"1"}})", "finds.coin is not a whole number"},
      {std::string(100'000, '['), "the document is nested too deeply"},
  };
  for (const auto& c : cases) {
    Diver diver;
    EXPECT_THAT([&] { JsonFields::Read(c.first, diver); },
                testing::ThrowsMessage<JsonError>(testing::StrEq(c.second)));
  }
}

TEST(BwJsonParsing, ReadsWholeNumbersAndNothingElse) {
  const auto toInt = [](const char* json) {
    return BwJsonParsing::ToInt(*BwJsonParsing::Parse(json), 9);
  };
  // An empty string, null and an empty array fall back to 9. A string holding just a blank does
  // not; it throws, as does 2147483648, one more than an int holds.
  const std::pair<const char*, int> good[] = {
      {R"("")", 9}, {"null", 9}, {"[]", 9}, {R"(" -7 ")", -7}, {R"("+42")", 42}, {"5", 5}, {"6", 6},
  };
  for (const auto& [json, number] : good) EXPECT_EQ(toInt(json), number) << json;
  for (const char* bad :
       {R"("4.5")", R"(" ")", R"("+-1")", R"("2147483648")", "[1]", "3000000000"}) {
    EXPECT_THROW(toInt(bad), JsonError) << bad;
  }
  // The bare numbers 5 and 6 are both read, and leave one message between them.
  EXPECT_THAT(TakeErrors(), ElementsAre("Unknown Token Type: Integer"));
}

TEST(BwJsonParsing, DecodesTheObjectsOfAnArrayInOrder) {
  struct : IJObjectCustom {
    void Decode(std::string_view key, const JToken& value) override {
      seen += std::string(key) + BwJsonParsing::ToText(value);
    }
    std::string seen;
  } target;
  const auto rows = BwJsonParsing::Parse(R"([{"z":"1","a":2},[3]])");
  for (const JToken* row : BwJsonParsing::DecodeCollection(rows.get())) {
    BwJsonParsing::Decode(target, row);
  }
  // Keys arrive in document order, z before a. The element [3] is reported and adds nothing.
  EXPECT_EQ(target.seen, "z1a2");
  EXPECT_THAT(TakeErrors(), ElementsAre("[3] is not JObject"));
}

TEST(BwJsonParsing, AnObjectOfManyKeysKeepsTheirOrderAndFindsEachOne) {
  // Far beyond the few keys that are simply scanned, where a lookup goes by the index.
  constexpr int kKeys = 200'000;
  std::string text = "{";
  for (int i = kKeys - 1; i >= 0; --i) text += fmt::format("\"k{}\":{},", i, i);
  text += R"("k7":-7})";  // A repeated key keeps its first place and takes the last value.
  JToken object = *BwJsonParsing::Parse(text);
  ASSERT_EQ(object.size(), static_cast<std::size_t>(kKeys));
  EXPECT_EQ(object.begin().key(), fmt::format("k{}", kKeys - 1));
  EXPECT_EQ(object.at("k7"), -7);
  EXPECT_EQ(object.at("k123456"), 123456);
  EXPECT_FALSE(object.contains("k200000"));

  // Removing the first key moves all later ones down a place, so an index left as it was would
  // find a neighbour's value.
  object.erase("k199999");
  object["added"] = 1;
  EXPECT_EQ(object.begin().key(), "k199998");
  EXPECT_EQ(object.at("k199998"), 199998) << "the index follows an erase";
  EXPECT_EQ((--object.end()).key(), "added");
  EXPECT_EQ(object.size(), static_cast<std::size_t>(kKeys));
}

TEST(SheetRows, ConvertToRecords) {
  BwGoogleSheetParcer importer;
  importer.ReadText("name,depth,fit\nBo,7,true\nCy,,\nBo,8,false");
  // To replaces the whole map, so "stale" must go. Of two rows with the key "Bo" the later wins,
  // giving 8, and Cy's empty cells leave the defaults, giving 3.
  std::map<std::string, Diver> divers{{"stale", {}}};
  importer.To(divers, [](const Diver& diver) { return diver.name; });
  ASSERT_EQ(divers.size(), 2u);
  EXPECT_EQ(divers["Bo"].depth, 8);
  EXPECT_EQ(divers["Cy"].depth, 3);
}

TEST(MutatedText, AlwaysGivesCsvRowsThatParse) {
  for (int i = 0; i < 5000; ++i) {
    const std::string csv = Mutated("Id,name,desc\r\n1,\"Big, \"\"bad\"\"\",caf\xC3\xA9\n2,x,\n");
    BwGoogleSheetParcer importer;
    importer.ReadText(csv);
    const auto rows = importer.GetJToken();
    // However damaged the CSV is, each of its rows must come out as one element of the JSON array.
    ASSERT_EQ(BwJsonParsing::DecodeCollection(rows.get()).size(), importer.reader.rows.size())
        << csv;
  }
}

TEST(MutatedText, IsReadAsARecordWhollyOrNotAtAll) {
  Diver fresh;
  int accepted = 0;
  for (int i = 0; i < 5000; ++i) {
    const std::string json = Mutated(kDiver);
    Diver diver, again;
    try {
      JsonFields::Read(json, diver);
      ++accepted;
    } catch (const JsonError&) {
      // A refused text must leave the record untouched, including fields that were read before the
      // fault was met.
      ASSERT_EQ(JsonFields::Write(diver), JsonFields::Write(fresh)) << json;
    }
    JsonFields::Read(JsonFields::Write(diver), again);
    ASSERT_EQ(JsonFields::Write(again), JsonFields::Write(diver)) << json;
  }
  // Guards against a run in which nearly every text is refused and the round trip is checked on
  // defaults alone.
  EXPECT_GT(accepted, 100);
}

TEST(MutatedText, IsSplitByTheViewerUntilNothingIsLeftToSplit) {
  for (int i = 0; i < 2000; ++i) {
    // The first round is 20,000 lists inside each other, which tests depth; the others are damaged
    // records.
    EncodedJsonInspector viewer(i ? Mutated(kDiver)
                                  : std::string(20'000, '[') + std::string(20'000, ']'));
    viewer.TryToDecodeAll();
    ASSERT_FALSE(viewer.rootJson->AsJsonString() && viewer.rootJson->HasNestedData());
  }
  // Damaged text is expected to log errors; they are taken here without being compared.
  TakeErrors();
}

}  // namespace
}  // namespace morvaine
