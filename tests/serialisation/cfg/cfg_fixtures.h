/*
 * Supplies the small types and helpers that the cfg tests encode and decode. Bag keeps any records
 * it is given and is the base of most of the others, so a test can state an object's content as
 * text and read it back with Text. Node and AssetUser write named fields instead, for nesting and
 * for references.
 */
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "serialisation/cfg/abstract_keep_unrecognized_cfg.h"
#include "serialisation/cfg/cfg.h"
#include "support/test_environment.h"

namespace morvaine::test {

inline std::string Record(std::string_view tag, std::string_view data) {
  return CfgEncoder().Add_String(tag, data).ToString();
}

/// Holds whatever records it is given.
struct Bag : AbstractKeepUnrecognizedCfg {
  // During construction virtual calls do not reach a derived type, so an override of Decode below
  // Bag plays no part here.
  explicit Bag(std::string_view text = {}) { Decode(text); }
  std::string Text() { return Encode().ToString(); }
};

/// Encodes to nothing at all while it is silent.
struct Quiet : Bag {
  CfgEncoder Encode() override { return silent ? CfgEncoder::None() : Bag::Encode(); }
  bool silent = false;
};

// DerivedList names these two before they are defined, so they are declared first.
struct Circle;
struct Square;
struct Shape : Bag {
  using DerivedList = DerivedListAttribute<Circle, Square>;
};
struct Circle : Shape {};
struct Square : Shape {};
struct UnlistedShape : Shape {};

struct Module : Bag, IGotClassTag {};
struct Volume : Module {};
struct Light : Module {};
struct SpotLight : Light {};

// SpotLight is left unregistered, and Light is the one type limited to a single entry per list.
inline void RegisterModules() {
  RegisterType<Volume, Module>({.tag = "vol", .displayName = "Volume"});
  RegisterType<Light, Module>({.tag = "lit", .allowMultiplePerList = false});
}

/// Nests to any depth.
struct Node : AbstractCfg {
  CfgEncoder Encode() override { return CfgEncoder().Add_IfNotEmpty("n", name).Add("c", child); }

  using AbstractCfg::Decode;
  // Returns false for a tag it does not know. The using line above keeps the overload for whole
  // texts visible, which this override would otherwise hide.
  bool Decode(std::string_view tag, std::string_view data) override {
    if (tag == "n")
      name = data;
    else if (tag == "c")
      DecodeExtensions::DecodeInto(data, child);
    else
      return false;
    return true;
  }

  std::string name;
  std::shared_ptr<Node> child;
};

struct Asset : DataAsset {};

/// Refers to an asset through the current keeper.
struct AssetUser : AbstractCfg {
  CfgEncoder Encode() override { return CfgEncoder().Add_Reference("a", asset); }

  using AbstractCfg::Decode;
  // The tag is ignored, so the data of any record is taken as the reference.
  bool Decode(std::string_view, std::string_view data) override {
    DecodeExtensions::Decode_Reference(data, asset);
    return true;
  }

  std::shared_ptr<Asset> asset;
};

template <class T>
std::shared_ptr<T> Make(std::string_view text = {}) {
  return DecodeExtensions::DecodeInto<std::shared_ptr<T>>(text);
}

}  // namespace morvaine::test
