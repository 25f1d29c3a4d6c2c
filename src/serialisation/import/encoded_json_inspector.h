#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "serialisation/cfg/abstract_cfg.h"
#include "serialisation/cfg/countless_bool.h"
#include "utilities/interfaces.h"

namespace morvaine {

/// Shows a JSON text as a tree that is split off it one layer at a time. The splitter is its own,
/// so that a developer can also look into texts that a real parser refuses.
class EncodedJsonInspector final : public AbstractCfg, public IKRIN {
 public:
  class JsonBase;
  class JsonString;
  using Node = std::shared_ptr<JsonBase>;

  class JsonBase : public AbstractCfg, public IKRIN, public IGotCount, public IGotDisplayName {
   public:
    JsonBase& AsBase() { return *this; }
    virtual JsonString* AsJsonString() { return nullptr; }
    virtual bool HasNestedData() const { return true; }
    /// Splits one more layer at or below this node, which `thisJson` holds and may come to replace.
    /// True when anything changed.
    virtual bool DecodeAll(Node& thisJson) = 0;

    CfgEncoder Encode() override { return {}; }
    using AbstractCfg::Decode;
    bool Decode(std::string_view, std::string_view) override { return true; }
  };

  /// A plain value, or an object or list that has not been split yet.
  class JsonString final : public JsonBase {
   public:
    /// `depth` is the number of layers above it.
    explicit JsonString(std::string_view text = {}, int depth = 0);

    /// Also decides `dataOnly`, and breaks an object or list into lines.
    void SetData(std::string_view text);
    /// The first layer of the text, or null when it is no object or list.
    Node TryDecodeString() const;

    JsonString* AsJsonString() override { return this; }
    bool HasNestedData() const override { return !dataOnly; }
    bool DecodeAll(Node& thisJson) override;
    std::int32_t CountForInspector() const override;
    std::string NameForDisplayKRIN() const override;
    bool Inspect() override;

    bool dataOnly = false;
    std::string data;

   private:
    int depth_;
  };

  class JsonProperty final : public JsonBase {
   public:
    explicit JsonProperty(std::string name = {}, Node data = std::make_shared<JsonString>())
        : name(std::move(name)), data(std::move(data)) {}

    bool DecodeAll(Node&) override { return data->DecodeAll(data); }
    std::int32_t CountForInspector() const override { return 1; }
    std::string NameForDisplayKRIN() const override;
    bool Inspect() override;

    /// The property that is being drawn, on which the names of its values depend.
    static inline const JsonProperty* inspected = nullptr;

    std::string name;
    Node data;
    bool foldedOut = false;
  };

  class JsonClass final : public JsonBase {
   public:
    bool DecodeAll(Node& thisJson) override;
    std::int32_t CountForInspector() const override;
    std::string NameForDisplayKRIN() const override;
    bool Inspect() override;

    std::vector<std::shared_ptr<JsonProperty>> properties;
  };

  class JsonList final : public JsonBase {
   public:
    bool DecodeAll(Node& thisJson) override;
    std::int32_t CountForInspector() const override;
    std::string NameForDisplayKRIN() const override;
    bool Inspect() override;

    std::vector<Node> values;
    CountlessBool foldedOut;
    std::string previewValue;  ///< The property by which closed elements are labelled.
    bool previewFoldout = false;

   private:
    void InspectPreviewChoice();
    std::string LabelOf(int index, std::string_view singular) const;
  };

  explicit EncodedJsonInspector(std::string_view data = {})
      : rootJson(std::make_shared<JsonString>(data)) {}

  /// Splits every layer. What precedes the first bracket goes to `jsonDestination`.
  void TryToDecodeAll();
  /// Splits one layer off a text node. One that cannot be split becomes a plain value.
  static bool TryDecode(Node& node);

  /// No JSON is stored.
  CfgEncoder Encode() override;
  using AbstractCfg::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;
  bool Inspect() override;

  std::string jsonDestination;
  Node rootJson;
  bool triedToDecodeAll = false;

 private:
  static bool DecodeOrInspectJson(Node& node, bool foldedOut, std::string_view name = {});
};

}  // namespace morvaine
