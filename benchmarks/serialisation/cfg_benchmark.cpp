// Cfg text against two JSON libraries, from structs to text and back.

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <random>

#include "comparison.h"
#include "serialisation/cfg/cfg.h"

namespace morvaine::bench {
namespace {

constexpr int kRecords = 100'000;
// A tenth of the full count, the small end of the scaling check.
constexpr int kFewRecords = 10'000;

struct Sample final : ICfg {
  CfgEncoder Encode() override {
    return CfgEncoder().Add("pos", position).Add("id", id).Add("name", name);
  }

  // Called for a tag and its data; the tags must match those that Encode writes. An unknown tag
  // leaves the sample unchanged and returns false.
  bool Decode(std::string_view tag, std::string_view data) override {
    if (tag == "pos")
      position = DecodeExtensions::ToVector3(data);
    else if (tag == "id")
      id = DecodeExtensions::ToInt(data);
    else if (tag == "name")
      name = data;
    else
      return false;
    return true;
  }

  Vec3 position;
  int id = 0;
  std::string name;
};
using Samples = std::vector<Sample>;

Samples MakeSamples(int count) {
  // The fixed seed gives every format the same records, and a shorter run gets the same leading
  // records as a longer one.
  std::mt19937 random(1);
  std::uniform_real_distribution<float> coordinate(-100, 100);
  Samples samples(count);
  for (int i = 0; i < count; ++i) {
    samples[i].position = {coordinate(random), coordinate(random), coordinate(random)};
    samples[i].id = i;
    // Names repeat after a thousand records, so their length stays between 7 and 9 characters at
    // any count.
    samples[i].name = fmt::format("point {}", i % 1000);
  }
  return samples;
}

// Each format offers the same static Write and Read, which the Encode and Decode templates call.
// Write takes a mutable list because Sample::Encode is not const.
struct CfgFormat {
  static std::string Write(Samples& samples) { return CfgEncoder().Add("all", samples).ToString(); }

  static Samples Read(const std::string& text) {
    Samples samples;
    // The text holds a single tag, "all", whose data is the whole list; the tag itself is ignored,
    // so Read depends on Write adding nothing beside it.
    DecodeExtensions::Decode_Delegate(text, [&](std::string_view, std::string_view data) {
      DecodeExtensions::Decode_List(data, samples);
    });
    return samples;
  }
};

struct NlohmannFormat {
  static std::string Write(Samples& samples) {
    // Starts as an explicit array, so that an empty list is written as [] and not as null.
    nlohmann::json all = nlohmann::json::array();
    for (const Sample& sample : samples) {
      nlohmann::json& record = all.emplace_back();
      nlohmann::json& position = record["pos"];
      position["x"] = sample.position.x;
      position["y"] = sample.position.y;
      position["z"] = sample.position.z;
      record["id"] = sample.id;
      record["name"] = sample.name;
    }
    return all.dump();
  }

  static Samples Read(const std::string& text) {
    Samples samples;
    for (const nlohmann::json& record : nlohmann::json::parse(text)) {
      Sample& sample = samples.emplace_back();
      // The record is const, so indexing does not insert missing keys; each key read here must be
      // present, as it is in text from Write.
      const nlohmann::json& position = record["pos"];
      sample.position = {position["x"].get<float>(), position["y"].get<float>(),
                         position["z"].get<float>()};
      sample.id = record["id"];
      sample.name = record["name"];
    }
    return samples;
  }
};

/// The double nearest to `value` rounded to 7 significant digits, which the writer prints as
/// those digits: the precision of the Cfg text, so that both write the same numbers.
double SevenDigits(float value) {
  const double magnitude = std::abs(static_cast<double>(value));
  // No power of ten brings zero or infinity into the range sought below, so these return
  // unchanged; zero would otherwise end up as NaN.
  if (magnitude == 0 || !std::isfinite(magnitude)) return value;
  double scale = 1;
  while (magnitude * scale < 1e6) scale *= 10;
  while (magnitude * scale >= 1e7) scale /= 10;
  // The scale puts the magnitude in [1e6, 1e7), so rounding to a whole number keeps seven digits.
  // For 12.345678 the scale is 1e5: 1234567.8 rounds to 1234568 and comes back as 12.34568. The
  // sign comes from the value itself.
  return std::rint(static_cast<double>(value) * scale) / scale;
}

struct RapidFormat {
  static std::string Write(Samples& samples) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    writer.StartArray();
    for (const Sample& sample : samples) {
      writer.StartObject();
      writer.Key("pos");
      writer.StartObject();
      for (int axis = 0; axis < 3; ++axis) {
        // Points at one letter of the literal and passes length 1; without the length, the first
        // key would be read as "xyz".
        writer.Key(&"xyz"[axis], 1);
        writer.Double(SevenDigits(sample.position[axis]));
      }
      writer.EndObject();
      writer.Key("id");
      writer.Int(sample.id);
      writer.Key("name");
      writer.String(sample.name.c_str());
      writer.EndObject();
    }
    writer.EndArray();
    // Copies the text out with its known size, as the buffer ends with this call.
    return {buffer.GetString(), buffer.GetSize()};
  }

  static Samples Read(const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.c_str());
    Samples samples;
    for (const rapidjson::Value& record : document.GetArray()) {
      Sample& sample = samples.emplace_back();
      const rapidjson::Value& position = record["pos"];
      sample.position = {position["x"].GetFloat(), position["y"].GetFloat(),
                         position["z"].GetFloat()};
      sample.id = record["id"].GetInt();
      // The parsed string belongs to the document, so the name takes a copy that outlives it.
      sample.name = record["name"].GetString();
    }
    return samples;
  }
};

template <class Format>
void Encode(benchmark::State& state) {
  // Samples are made before the timed loop, so only the writing is measured.
  Samples samples = MakeSamples(kRecords);
  for (auto _ : state) benchmark::DoNotOptimize(Format::Write(samples));
}

template <class Format>
void Decode(benchmark::State& state) {
  Samples samples = MakeSamples(kRecords);
  // Each format reads text that it wrote itself, so Decode also relies on that format's Write.
  const std::string text = Format::Write(samples);
  for (auto _ : state) benchmark::DoNotOptimize(Format::Read(text));
}

/// The seconds that one record of `count` takes there and back.
Measurement RoundTripPerRecord(int count) {
  const Measurement all = TimeOf([count](benchmark::State& state) {
    Samples samples = MakeSamples(count);
    for (auto _ : state) benchmark::DoNotOptimize(CfgFormat::Read(CfgFormat::Write(samples)));
  });
  // Nothing is timed until the returned function is called; it holds copies of the measurement and
  // the count. A run of 0.2 s over 100,000 records gives 2 microseconds a record.
  return [=] { return all() / count; };
}

Comparison SpeedBeside(std::string name, Measurement ours, Measurement theirs) {
  // Their time over ours, so above 1 means that Cfg is faster: 3 s against 1.5 s gives 2.
  return Figure(std::move(name), "times as fast", [=] { return theirs() / ours(); });
}

// Graded against the faster of the two JSON libraries; the other is shown beside it.
const Comparison kEncode =
    AtLeastAsFast("cfg_encode", 1.5, TimeOf(Encode<CfgFormat>), TimeOf(Encode<RapidFormat>));
const Comparison kDecode =
    AtLeastAsFast("cfg_decode", 1.5, TimeOf(Decode<CfgFormat>), TimeOf(Decode<RapidFormat>));
const Comparison kEncodeNlohmann =
    SpeedBeside("cfg_encode_nlohmann", TimeOf(Encode<CfgFormat>), TimeOf(Encode<NlohmannFormat>));
const Comparison kDecodeNlohmann =
    SpeedBeside("cfg_decode_nlohmann", TimeOf(Decode<CfgFormat>), TimeOf(Decode<NlohmannFormat>));
// Times per record should be about equal if the cost is linear. A cost that grew with the square
// of the count would make the larger run ten times dearer per record, far past 1.5.
const Comparison kScaling =
    AtMost("cfg_scaling", 1.5, RoundTripPerRecord(kRecords), RoundTripPerRecord(kFewRecords));

}  // namespace
}  // namespace morvaine::bench
