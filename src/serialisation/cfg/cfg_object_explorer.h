#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "serialisation/cfg/abstract_cfg.h"
#include "utilities/interfaces.h"

namespace morvaine {

/// An inspector tool that keeps named snapshots of an object's Cfg text and edits them as a tree.
class ICfgObjectExplorer : public IGotCount {
 public:
  /// One record. Its data is split into children when it is first opened.
  class ICfgProperty : public AbstractCfg,
                       public IKRIN,
                       public IGotName,
                       public IKRIN_ListInspect,
                       public IGotCount {
   public:
    ICfgProperty() = default;
    ICfgProperty(std::string_view tag, std::string_view data) : tag(tag), data(data) {}
    /// Holds copies of the children. A node's Cfg text is its children alone, so a copy made
    /// through it would lose the tag and a leaf's data: lists copy a node with this instead.
    ICfgProperty(const ICfgProperty& other);
    ICfgProperty& operator=(const ICfgProperty&) = delete;
    static constexpr bool kCopiedWhole = true;

    /// The children, and nothing else.
    CfgEncoder Encode() override;
    /// Appends the records as children. Malformed text is logged, and kept from there on as it is.
    void Decode(std::string_view text) override;
    bool Decode(std::string_view childTag, std::string_view childData) override;

    /// Makes children of `data` if it holds a "|", unless that was done before.
    void Split();
    /// Replaces the data and drops the children.
    void SetData(std::string text);
    /// Rebuilds `data` from the children, bottom up. Where a node's data was replaced after it was
    /// split, the data holds and the children go.
    void UpdateData();

    /// The characters of the leaf data beneath the node.
    int CountForInspector() const override;
    std::string NameForKRIN() const override { return tag; }
    void SetNameForKRIN(std::string name) override { tag = std::move(name); }
    bool Inspect() override;
    bool InspectInList(IInspectedList& list, int ind, int& edited) override;

    std::string tag;
    std::string data;
    /// Edited since `data` was last rebuilt or reloaded.
    bool dirty = false;
    int inspectedTag = -1;
    std::vector<std::shared_ptr<ICfgProperty>> _tags;

   private:
    void DropChildren();

    std::optional<std::string> splitData_;  // what `data` was when the children last stood for it
    std::string unparsedTail_;
  };

  /// One snapshot. The tag of its root is its name.
  class CfgState : public IKRIN, public IGotName, public IGotCount, public IKRIN_ListInspect {
   public:
    /// The object and the explorer that are being drawn.
    static ICfg* Cfg() { return inspectedCfg; }
    static ICfgObjectExplorer* Mgmt() { return inspected; }

    /// Takes a name and a text, and the present time as the comment.
    void Capture(std::string name, std::string text);

    int CountForInspector() const override { return dataExplorer.CountForInspector(); }
    std::string NameForKRIN() const override { return dataExplorer.tag; }
    void SetNameForKRIN(std::string name) override { dataExplorer.tag = std::move(name); }
    bool Inspect() override;
    bool InspectInList(IInspectedList& list, int ind, int& edited) override;

    std::string comment;
    ICfgProperty dataExplorer;
  };

  int CountForInspector() const override { return static_cast<int>(states.size()); }

  /// `target` may be null.
  bool Inspect(ICfg* target);
  /// A compact row that loads a file into `target`, or copies its text to the internal buffer.
  static bool KRIN_Static(ICfg& target);

  std::vector<std::shared_ptr<CfgState>> states;
  /// The asset folder that snapshots are saved to.
  std::string fileFolderHolder = "STDEncodes";
  int inspectedState = -1;

 private:
  class Drawing;

  void InspectSources(ICfg* target);

  static inline ICfg* inspectedCfg = nullptr;
  static inline ICfgObjectExplorer* inspected = nullptr;
};

}  // namespace morvaine
