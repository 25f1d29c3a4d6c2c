#pragma once

// The optional abilities that the inspector looks for. A class implements any subset of them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "utilities/held_memory.h"

namespace morvaine {

/// The list that is being drawn, whatever its elements are.
class IInspectedList {
 public:
  virtual ~IInspectedList() = default;
  virtual int Count() const = 0;
};

class IKRIN {
 public:
  virtual ~IKRIN() = default;
  /// Draws the object's state with the `krin` widgets. True when anything changed.
  virtual bool Inspect() = 0;

  /// Expires with this object, so the list editor can tell whether the object's lists still exist.
  std::weak_ptr<const void> InspectorToken() const {
    if (!life_.token) {
      life_.token = std::make_unique<std::shared_ptr<char>>(std::make_shared<char>());
      HeldMemory::Note(this);
    }
    return *life_.token;
  }
  /// True once `InspectorToken` was asked for.
  bool HasInspectorToken() const { return life_.token != nullptr; }

 private:
  /// Belongs to the object's address, not to its value: it is never copied.
  struct Life {
    Life() = default;
    Life(const Life&) noexcept {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): nothing is assigned
    Life& operator=(const Life&) noexcept { return *this; }

    /// Out of line: few objects are ever inspected, and many small ones carry this.
    std::unique_ptr<std::shared_ptr<char>> token;
  };

  mutable Life life_;
};

class IKRIN_ListInspect {
 public:
  virtual ~IKRIN_ListInspect() = default;
  /// Draws the object as row `ind` of a list. Setting `edited` to `ind` enters the element.
  virtual bool InspectInList(IInspectedList& list, int ind, int& edited) = 0;
};

class IKRIN_Searchable {
 public:
  virtual ~IKRIN_Searchable() = default;
  virtual bool String_SearchMatch(std::string_view searchString) const = 0;
};

class INeedAttention {
 public:
  virtual ~INeedAttention() = default;
  /// What the user should look at; none when all is well. An empty text still asks for a look.
  virtual std::optional<std::string> NeedAttention() const = 0;
};

/// An editable name.
class IGotName {
 public:
  virtual ~IGotName() = default;
  virtual std::string NameForKRIN() const = 0;
  virtual void SetNameForKRIN(std::string name) = 0;
};

class IGotDisplayName {
 public:
  virtual ~IGotDisplayName() = default;
  virtual std::string NameForDisplayKRIN() const = 0;
};

/// A stable number by which ids refer to the object.
class IGotIndex {
 public:
  virtual ~IGotIndex() = default;
  virtual int32_t IndexForKRIN() const = 0;
  virtual void SetIndexForKRIN(int32_t index) = 0;
};

/// An element count to show beside the object's enter button.
class IGotCount {
 public:
  virtual ~IGotCount() = default;
  virtual int32_t CountForInspector() const = 0;
};

class IEditorDropdown {
 public:
  virtual ~IEditorDropdown() = default;
  /// Whether selection lists offer the object.
  virtual bool ShowInDropdown() const = 0;
};

}  // namespace morvaine
