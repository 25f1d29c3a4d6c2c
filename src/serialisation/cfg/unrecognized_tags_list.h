#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "serialisation/cfg/cfg_encoder.h"
#include "utilities/interfaces.h"

namespace morvaine {

/// The records that an object did not recognise, in the order in which they were first met, so that
/// a newer text survives an older reader. Those met in a base class's record form a tree.
class UnrecognizedTagsList : public IKRIN {
 public:
  class UnrecognizedElement;

  /// The elements of one level of the tree.
  class Siblings {
   public:
    /// Walks the path of tags, creating what is missing, and stores the data at its end.
    void Add(std::span<const std::string> tags, std::string_view data);
    UnrecognizedElement& FindOrAdd(std::string_view tag);
    int LeafCount() const;
    CfgEncoder Encode() const;

    bool IsEmpty() const { return list_.empty(); }
    /// The caller may add, remove, reorder and rename elements until the next insertion.
    std::vector<std::shared_ptr<UnrecognizedElement>>& Edit();

   private:
    std::vector<std::shared_ptr<UnrecognizedElement>> list_;
    /// Keeps a text of very many unknown tags from taking quadratic time. Rebuilt when empty.
    std::map<std::string, std::size_t, std::less<>> positions_;
  };

  class UnrecognizedElement : public IKRIN,
                              public IGotName,
                              public IGotCount,
                              public IKRIN_ListInspect {
   public:
    UnrecognizedElement() = default;
    UnrecognizedElement(std::string_view tag, std::string_view data) : tag(tag), data(data) {}
    UnrecognizedElement(std::span<const std::string> tags, std::string_view data) {
      Add(tags, data);
    }

    /// Takes the first tag as its own, and files the data under the rest.
    void Add(std::span<const std::string> tags, std::string_view data);

    int CountForInspector() const override { return elements.IsEmpty() ? 1 : elements.LeafCount(); }
    std::string NameForKRIN() const override { return tag; }
    void SetNameForKRIN(std::string name) override { tag = std::move(name); }
    bool Inspect() override;
    bool InspectInList(IInspectedList& list, int ind, int& edited) override;

    std::string tag;
    /// Not written once there are sub-elements.
    std::string data;
    Siblings elements;

   private:
    int _inspected = -1;
  };

  UnrecognizedTagsList() = default;
  /// A copy shares nothing with the original, and is not locked.
  UnrecognizedTagsList(const UnrecognizedTagsList& other);
  UnrecognizedTagsList& operator=(const UnrecognizedTagsList& other);
  ~UnrecognizedTagsList() override;

  /// A tag that is already there keeps its place and takes the new data.
  void Add(std::string_view tag, std::string_view data) {
    Made().elements.FindOrAdd(tag).data = data;
  }
  /// Throws `std::out_of_range` for an empty path.
  void Add(std::span<const std::string> tags, std::string_view data) {
    Made().elements.Add(tags, data);
  }
  void Clear() {
    if (state_) state_->elements = {};
  }
  /// The number of leaves.
  int Count() const { return state_ ? state_->elements.LeafCount() : 0; }

  /// Locks the list until the encoder's text is taken or the encoder is gone. A locked list encodes
  /// as empty, so that the levels of a class hierarchy write it only once between them.
  CfgEncoder Encode();
  bool IsLocked() const;

  bool Inspect() override;

 private:
  friend class CfgDecoder;
  friend class CfgEncoder;

  static Siblings Clone(Siblings siblings);

  /// Most objects keep nothing: their list is made on the first record that it keeps, so that an
  /// empty one costs no more than a pointer and the lock.
  struct State {
    Siblings elements;
    /// The level tags of the base classes of the owner that are being decoded, outermost first.
    std::vector<std::string> baseClassChain;
    int inspected = -1;
  };
  State& Made();
  std::vector<std::string>& BaseClassChain() { return Made().baseClassChain; }

  std::unique_ptr<State> state_;
  std::weak_ptr<bool> locked;
};

namespace StdExtensions {

/// The encoder that the `Encode` of a keeper starts from.
inline CfgEncoder EncodeUnrecognized(IKeepUnrecognizedCfg& ur) {
  return ur.UnrecognizedStd().Encode();
}

}  // namespace StdExtensions
}  // namespace morvaine
