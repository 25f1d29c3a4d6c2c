#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "inspector_gui/collection.h"
#include "serialisation/list_admission.h"
#include "utilities/unique_names.h"

namespace morvaine::krin {

/// What a list's element type allows.
struct ElementTraits {
  const TypeInfo& type;  ///< The class of the values, or of what the handles refer to.
  bool isHandle;
  bool isEngineObject;
  bool canConstruct;  ///< An element of exactly `type` can be made without arguments.
  bool hasName;
  bool hasIndex;
  bool isComponent;
  bool copiedWhole;  ///< A copy is made by the class's own copy, not through its Cfg text.
  const TypeList* derivedClasses;  ///< Null unless the class lists them.
  TaggedTypesCfg* taggedTypes;     ///< Null unless the class has a class tag.
};

/// A class whose Cfg text is not all of it says so with `static constexpr bool kCopiedWhole`.
template <class T>
concept CopiedWhole = T::kCopiedWhole;

namespace erasure {

/// The changes that the list editor makes to a `std::vector`. Indexes are checked by the caller.
class VectorEdits {
 public:
  virtual ElementTraits Traits() const = 0;
  virtual void Swap(void* list, int a, int b) const = 0;
  virtual void Remove(void* list, int index) const = 0;
  virtual void Reset(void* list, int index) const = 0;
  virtual bool AddDefault(void* list) const = 0;
  virtual bool AddNew(void* list, const TypeInfo& type) const = 0;
  virtual bool Add(void* list, const Subject& element, bool onlyIfNew) const = 0;
  virtual bool AddCopy(void* list, const Subject& element) const = 0;
  virtual bool CanAddTagged(void* list, const TaggedTypesCfg& types, int typeIndex) const = 0;
  virtual void MakeLastUnique(void* list, std::string_view name) const = 0;

 protected:
  ~VectorEdits() = default;
};

template <class T>
class VectorEditsOf final : public VectorEdits {
  using Held = Pointee<T>;
  static constexpr bool kOwns = Shared<T> || std::same_as<T, std::unique_ptr<Held>>;
  static constexpr bool kCanConstruct =
      std::is_default_constructible_v<Held> && (kOwns || !naming::Handle<T>);

  static std::vector<T>& Of(void* list) { return *static_cast<std::vector<T>*>(list); }

  template <class... Args>
  static void Construct(void* list, const Args&... args) {
    if constexpr (Shared<T>) {
      Of(list).push_back(std::make_shared<Held>(args...));
    } else if constexpr (kOwns) {
      Of(list).push_back(std::make_unique<Held>(args...));
    } else {
      Of(list).emplace_back(args...);
    }
  }

 public:
  ElementTraits Traits() const override {
    return {TypeOf<Held>(),
            naming::Handle<T>,
            std::derived_from<Held, Object>,
            kCanConstruct,
            std::derived_from<Held, IGotName>,
            std::derived_from<Held, IGotIndex>,
            std::derived_from<Held, Component>,
            CopiedWhole<Held>,
            StdExtensions::TryGetDerivedClasses<Held>(),
            TaggedTypesCfg::TryGetOrCreate<Held>()};
  }

  void Swap(void* list, int a, int b) const override { std::swap(Of(list)[a], Of(list)[b]); }

  void Remove(void* list, int index) const override { Of(list).erase(Of(list).begin() + index); }

  void Reset(void* list, int index) const override {
    if constexpr (naming::Handle<T>) Of(list)[index] = T();
  }

  bool AddDefault(void* list) const override {
    if constexpr (std::is_default_constructible_v<T>) Of(list).emplace_back();
    return std::is_default_constructible_v<T>;
  }

  bool AddNew(void* list, const TypeInfo& type) const override {
    if constexpr (kCanConstruct) {
      if (&type == &TypeOf<Held>()) return Construct(list), true;
    }
    if constexpr (Shared<T>) {
      if (T made = type.Create<Held>()) return Of(list).push_back(std::move(made)), true;
    }
    return false;
  }

  bool Add(void* list, const Subject& element, bool onlyIfNew) const override {
    const size_t before = Of(list).size();
    if constexpr (std::derived_from<Held, Object> && naming::OneOf<T, Ref<Held>, Held*>) {
      DeRader::TryAdd(Of(list), element.LiveObject(), onlyIfNew);
    } else if constexpr (std::same_as<T, ObjectReference>) {
      const auto asset = element.To<std::shared_ptr<Object>>();
      const T added = asset ? T(*asset) : T(element.LiveObject());
      if (added.Get() && !(onlyIfNew && std::ranges::count(Of(list), added)))
        Of(list).push_back(added);
    } else if constexpr (Shared<T> || (!naming::Handle<T> && std::semiregular<T>)) {
      if (const auto converted = element.To<T>()) DeRader::TryAdd(Of(list), *converted, onlyIfNew);
    }
    return Of(list).size() > before;
  }

  bool AddCopy(void* list, const Subject& element) const override {
    if constexpr (!naming::Handle<T>) {
      return Add(list, element, true);
    } else if constexpr (kOwns && std::is_copy_constructible_v<Held>) {
      const Held* original = &element.Type() == &TypeOf<Held>() ? element.Get<Held>() : nullptr;
      if (original) return Construct(list, *original), true;
    }
    return false;
  }

  bool CanAddTagged(void* list, const TaggedTypesCfg& types, int typeIndex) const override {
    if constexpr (Shared<T> && std::derived_from<Held, IGotClassTag>) {
      return types.CanAdd(typeIndex, Of(list));
    }
    return false;
  }

  void MakeLastUnique(void* list, std::string_view name) const override {
    if constexpr (kOwns) BwUtils::AddWithUniqueNameAndIndex(Of(list), TakeLast(list), name);
  }

 private:
  static T TakeLast(void* list) { return DeRader::RemoveLast(Of(list)); }
};

template <class T>
inline constexpr VectorEditsOf<T> kVectorEdits;

}  // namespace erasure

/// A `std::vector` of values, `shared_ptr`s or `Ref`s, to be edited; each of them converts to it.
/// An index out of range changes nothing, and the `Add` functions say whether they appended.
class AnyList : public Items {
 public:
  template <class T>
  AnyList(std::vector<T>& list) : Items(list), list_(&list), edits_(&erasure::kVectorEdits<T>) {}

  ElementTraits Traits() const { return edits_->Traits(); }

  void Swap(int a, int b) const;
  void Remove(int index) const;
  /// Empties a handle.
  void Reset(int index) const;

  /// An empty handle, or a default value.
  bool AddDefault() const;
  /// A new object of `type`. With a name, it gets a unique form of that and a unique index.
  bool AddNew(const TypeInfo& type) const;
  bool AddNew(const TypeInfo& type, std::string_view name) const;
  /// The same value, or another handle to the same object.
  bool Add(const Subject& element, bool onlyIfNew) const;
  /// A copy of the object, made from its Cfg text if it has one.
  bool AddCopy(const Subject& element) const;

  /// Whether the class at that position of `types` may be added once more.
  bool CanAddTagged(const TaggedTypesCfg& types, int typeIndex) const;
  /// Replaces an element by an object of `type` that reads the old one's Cfg text.
  bool ChangeClass(int index, const TypeInfo& type) const;

 private:
  void* list_;
  const erasure::VectorEdits* edits_;
};

}  // namespace morvaine::krin
