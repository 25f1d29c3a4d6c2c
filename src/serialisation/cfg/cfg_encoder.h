#pragma once

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "serialisation/cfg/cfg_traits.h"

namespace morvaine {

class ListMetaData;
class TaggedTypesCfg;
class Transform;
struct BoneWeight;

/// Writes Cfg text: a run of records `tag|length|data|`, the length in UTF-16 units. Nothing is
/// escaped, and a value with parts is a record whose data is a Cfg text in turn.
///
///     return CfgEncoder().Add("pos", position).Add_IfNotEmpty("n", name).Add("kids", children);
///
/// Wherever an object is asked for, a pointer, `shared_ptr` or `Ref` serves as well, and a null one
/// writes nothing. A tag that is empty or holds "|" is logged, and its record left out.
class CfgEncoder {
 public:
  static constexpr char Splitter = '|';
  /// Whether a tag can be written: a record under an empty tag, or one that holds the splitter, is
  /// left out of the text.
  static bool IsWritableTag(std::string_view tag) {
    return !tag.empty() && tag.find(Splitter) == std::string_view::npos;
  }
  static constexpr std::string_view NullTag = "null";
  static constexpr std::string_view ListElementTag = "e";
  static constexpr std::string_view UnrecognizedTag = "_urec";
  static constexpr std::string_view ListTag = "_lst";
  static constexpr std::string_view ListMetaTag = "_lstMeta";
  static constexpr std::string_view ArrayLengthTag = "len";
  static constexpr std::string_view IsTrueTag = "y";
  static constexpr std::string_view IsFalseTag = "n";
  /// Stands in a list for an element whose text is in the list's metadata.
  static constexpr std::string_view UnrecognizedPlaceholder = " ";

  using EncodeDelegate = std::function<CfgEncoder()>;
  using Tag = std::string_view;
  using Keeper = ICfgSerializeNestedReferences;

  /// The holder that engine-object references go through. Set it with a `CfgReferencesScope`.
  static inline Keeper* keeper = nullptr;

  CfgEncoder() = default;
  CfgEncoder(const CfgEncoder& other) { *this = other; }
  CfgEncoder& operator=(const CfgEncoder& other);
  CfgEncoder(CfgEncoder&&) = default;
  CfgEncoder& operator=(CfgEncoder&&) = default;

  /// What `Encode` returns in order to get no record at all, rather than an empty one.
  static CfgEncoder None();
  bool IsNone() const { return none_ && _builder.size() == 0; }

  /// The text so far. Releases the list given to `Lock`.
  std::string ToString() const;

  /// Makes `tags` encode as empty until this encoder's text is taken, or it and all its copies are
  /// gone.
  CfgEncoder& Lock(UnrecognizedTagsList& tags);

  static float RoundTo6Dec(float val) {
    const float millionths = val * 1e6f;
    return std::isfinite(millionths) ? std::rint(millionths) * 1e-6f : val;
  }

  // Scalars and text. Floats keep 7 significant digits.

  CfgEncoder& Add_String(Tag tag, std::string_view data);
  CfgEncoder& Add(Tag tag, std::string_view text) { return Add_String(tag, text); }
  CfgEncoder& Add(Tag tag, std::int32_t val);
  CfgEncoder& Add(Tag tag, std::uint32_t val);
  CfgEncoder& Add(Tag tag, float val);
  /// Rounded to `precision` decimals.
  CfgEncoder& Add(Tag tag, float val, int precision);
  CfgEncoder& Add(Tag tag, std::same_as<bool> auto val) { return Add_Bool(tag, val); }
  template <class Enum>
  requires std::is_enum_v<Enum> CfgEncoder& Add(Tag tag, Enum val) {
    return Add(tag, static_cast<std::int32_t>(val));
  }

  CfgEncoder& Add_Bool(Tag tag, bool val) { return Add_String(tag, val ? IsTrueTag : IsFalseTag); }
  CfgEncoder& Add_IfTrue(Tag tag, bool val) { return val ? Add_Bool(tag, true) : *this; }
  CfgEncoder& Add_IfFalse(Tag tag, bool val) { return val ? *this : Add_Bool(tag, false); }
  CfgEncoder& Add_IfNotZero(Tag tag, std::int32_t val) { return val ? Add(tag, val) : *this; }
  CfgEncoder& Add_IfNotNegative(Tag tag, std::int32_t val) {
    return val < 0 ? *this : Add(tag, val);
  }
  /// Unrounded, when its magnitude is above `precision`.
  CfgEncoder& Add_IfNotZero(Tag tag, float val, float precision);
  /// Rounded to 6 decimals, unless it was next to nothing before the rounding.
  CfgEncoder& Add_IfNotEpsilon(Tag tag, float val) {
    return std::abs(val) > kEpsilon ? Add(tag, RoundTo6Dec(val)) : *this;
  }
  CfgEncoder& Add_IfNotEmpty(Tag tag, std::string_view text) {
    return text.empty() ? *this : Add_String(tag, text);
  }

  // Values with parts; value_codecs.h has their forms.

  CfgEncoder& Add(Tag tag, const Vec2& val, int precision);
  CfgEncoder& Add(Tag tag, const Vec3& val, int precision);
  CfgEncoder& Add(Tag tag, const Vec2& val);
  CfgEncoder& Add(Tag tag, const Vec3& val);
  CfgEncoder& Add(Tag tag, const Vec4& val);
  CfgEncoder& Add(Tag tag, const Quat& val);
  CfgEncoder& Add(Tag tag, const Color& val);
  CfgEncoder& Add(Tag tag, const Rect& val);
  CfgEncoder& Add(Tag tag, const Mat4& val);
  CfgEncoder& Add(Tag tag, const BoneWeight& val);
  CfgEncoder& Add(Tag tag, const Transform& tf, bool local = true);

  template <glm::length_t N>
  CfgEncoder& Add_IfNotZero(Tag tag, const glm::vec<N, float>& val) {
    const bool longer = glm::length(glm::vec<N, double>(val)) > kSmallestFloat;
    return longer ? Add(tag, val) : *this;
  }
  template <glm::length_t N>
  CfgEncoder& Add_IfNotOne(Tag tag, const glm::vec<N, float>& val) {
    return val == glm::vec<N, float>(1) ? *this : Add(tag, val);
  }
  CfgEncoder& Add_IfNotBlack(Tag tag, const Color& val);
  CfgEncoder& Add_IfNotWhite(Tag tag, const Color& val);

  // Nested objects.

  CfgEncoder& Add(Tag tag, const CfgEncoder& cody);
  CfgEncoder& Add(Tag tag, const EncodeDelegate& cody) { return cody ? Add(tag, cody()) : *this; }

  /// One record whose data is what `body` writes to the encoder it is given, which is this one,
  /// with nothing else written to it meanwhile. The same text as adding an encoder that `body`
  /// filled, without a buffer of its own: most records are written once, and the biggest are moved
  /// once within this text. A long list is best written so.
  ///
  ///     cody.Add_Nested("pts", [&](CfgEncoder& list) {
  ///       for (Point* point : points) list.Add("e", point->Encode());
  ///     });
  template <class Body>
  requires std::invocable<Body&, CfgEncoder&> CfgEncoder& Add_Nested(Tag tag, Body&& body) {
    const std::optional<OpenedRecord> record = OpenRecord(tag);
    if (!record) return *this;
    body(*this);
    return CloseRecord(*record);
  }

  template <cfg_detail::ObjectOrHandle T>
  CfgEncoder& Add(Tag tag, T&& other) {
    return AddGuarded(tag, cfg_detail::Pointee(other));
  }

  /// A small record that has an `Encode` without being an `ICfg`.
  template <class T>
  requires(!cfg_detail::ObjectOrHandle<T>) && requires(T& val) { val.Encode(); }
  CfgEncoder& Add(Tag tag, T&& val) { return Add(tag, val.Encode()); }

  /// An object or a list of them, with its references going through `referencesKeeper`.
  template <class T>
  requires cfg_detail::ObjectOrHandle<T> || cfg_detail::ObjectList<T> CfgEncoder& Add(
      Tag tag, T&& val, Keeper* referencesKeeper);

  template <cfg_detail::ObjectOrHandle T>
  CfgEncoder& Add_IfNotDefault(Tag tag, T&& cfg) {
    const ICanBeDefaultCfg* optional = As<ICanBeDefaultCfg>(cfg_detail::Pointee(cfg));
    return optional && optional->IsDefault() ? *this : Add(tag, cfg);
  }

  /// The object's `ICfg`, or else the first one on its scene object, if there is any.
  template <class T>
  CfgEncoder& TryAdd(Tag tag, T&& obj) {
    return AddGuarded(tag, cfg_detail::FindCfg(obj));
  }
  template <class T>
  CfgEncoder& TryAdd(Tag tag, T&& obj, Keeper* referencesKeeper) {
    return Add(tag, cfg_detail::FindCfg(obj), referencesKeeper);
  }

  /// The object under its class tag, inside one record.
  template <cfg_detail::ObjectOrHandle<IGotClassTag> T>
  CfgEncoder& Add_Abstract(Tag tag, T&& typeTag) {
    return AddTagged(tag, cfg_detail::Pointee(typeTag));
  }

  /// The same as `Add_Abstract`, for an object or a list. Only the reader needs the registry.
  template <class T>
  CfgEncoder& Add(Tag tag, T&& val, const TaggedTypesCfg&) {
    return Add_Abstract(tag, val);
  }

  // Engine objects, written as indexes into a keeper. Without a keeper nothing is written.

  CfgEncoder& Add_Reference(Tag tag, const ObjectReference& obj, Keeper* referencesKeeper = keeper);

  template <class Handle>
  CfgEncoder& Add_References(Tag tag, const std::vector<Handle>& objs,
                             Keeper* referencesKeeper = keeper) {
    if (!referencesKeeper) return *this;
    std::vector<std::int32_t> indexes;
    indexes.reserve(objs.size());
    for (const Handle& obj : objs) indexes.push_back(referencesKeeper->GetReferenceIndex(obj));
    return Add(tag, indexes);
  }

  /// The asset's identifier, when it has one.
  CfgEncoder& Add_GUID(Tag tag, const ObjectReference& obj);

  // Collections.

  /// Every element under "e", a null one under "null". When the element class has a `DerivedList`,
  /// the position of an element's class in it is the tag. A list of lists skips the empty ones.
  template <cfg_detail::List L>
  CfgEncoder& Add(Tag tag, L&& list) {
    return Add_Nested(tag, [&](CfgEncoder&) { AddElements(list); });
  }

  /// As a list, after "len" with the element count. An empty array of objects is an empty record.
  template <cfg_detail::List L>
  CfgEncoder& Add_Array(Tag tag, L&& array) {
    return Add_Nested(tag, [&](CfgEncoder&) {
      if (array.empty() && cfg_detail::ObjectList<L>) return;
      Add(ArrayLengthTag, static_cast<std::int32_t>(array.size())).AddElements(array);
    });
  }

  /// One record an entry, with the key as its tag.
  template <cfg_detail::Dictionary D>
  CfgEncoder& Add(Tag tag, D&& dictionary) {
    return Add_Nested(tag, [&](CfgEncoder&) {
      for (auto&& [key, value] : dictionary) Add(fmt::to_string(key), value);
    });
  }

  /// A list beside its metadata, through which elements of unknown classes survive.
  template <cfg_detail::ObjectList L>
  CfgEncoder& Add(Tag tag, L&& list, ListMetaData& ld) {
    using Class = cfg_detail::PointeeType<cfg_detail::ElementType<L>>;
    return AddWithMeta(tag, PointersTo<ICfg>(list), StdExtensions::TryGetDerivedClasses<Class>(),
                       ld);
  }

  /// Every element under its class tag. Nothing for an empty list.
  template <cfg_detail::ObjectList<IGotClassTag> L>
  CfgEncoder& Add_Abstract(Tag tag, L&& list) {
    return AddTaggedList(tag, PointersTo<IGotClassTag>(list), nullptr);
  }
  /// The same beside the list's metadata, and also when the list is empty.
  template <cfg_detail::ObjectList<IGotClassTag> L>
  CfgEncoder& Add_Abstract(Tag tag, L&& list, ListMetaData& ld) {
    return AddTaggedList(tag, PointersTo<IGotClassTag>(list), &ld);
  }
  template <cfg_detail::ObjectList<IGotClassTag> L>
  CfgEncoder& Add(Tag tag, L&& list, ListMetaData& ld, const TaggedTypesCfg&) {
    return Add_Abstract(tag, list, ld);
  }

  /// Any `Add` of a list or dictionary, unless that is empty.
  template <class C, class... Rest>
  requires cfg_detail::List<C> || cfg_detail::Dictionary<C> CfgEncoder& Add_IfNotEmpty(
      Tag tag, C&& collection, Rest&&... rest) {
    return collection.empty() ? *this : Add(tag, collection, std::forward<Rest>(rest)...);
  }

  // Single list elements; each chooses its own tag.

  CfgEncoder& Add(ICfg* v, const TypeList& types);
  CfgEncoder& Add(ICfg* val, const TypeList& types, ListMetaData& ld, int index);
  CfgEncoder& Add_Abstract(IGotClassTag* val, ListMetaData& ld, int index);
  /// By the rule of a plain list; `types` may be null. False when the element left no record.
  bool AddElement(ICfg* element, const TypeList* types);

 private:
  static constexpr double kSmallestFloat = std::numeric_limits<float>::denorm_min();
  static constexpr float kEpsilon = std::bit_cast<float>(std::uint32_t{100});

  template <class Interface, class L>
  static std::vector<Interface*> PointersTo(L& list) {
    std::vector<Interface*> pointers;
    pointers.reserve(std::size(list));
    for (auto& element : list) pointers.push_back(cfg_detail::Pointee(element));
    return pointers;
  }

  template <class L>
  CfgEncoder& AddElements(L& list) {
    using Element = cfg_detail::ElementType<L>;
    // By index: an element's Encode may change the list that holds it.
    for (std::size_t i = 0; i < list.size(); ++i) {
      if constexpr (cfg_detail::ObjectOrHandle<Element>) {
        AddElement(cfg_detail::Pointee(list[i]),
                   StdExtensions::TryGetDerivedClasses<cfg_detail::PointeeType<Element>>());
      } else if constexpr (cfg_detail::List<Element>) {
        Add_IfNotEmpty(ListElementTag, list[i]);
      } else {
        Add(ListElementTag, list[i]);
      }
    }
    return *this;
  }

  /// Where a record opened by `OpenRecord` stands in the text.
  struct OpenedRecord {
    std::size_t lengthAt;     // the byte where the length goes
    std::size_t lengthRoom;   // the digits left free for it
    std::size_t unitsBefore;  // this text's length before the record
    std::size_t tagUnits;
  };

  /// Makes `room` bytes at the end and writes the tag there; returns where the length goes, or
  /// null, with the room given back, when the tag cannot be written (which is reported).
  char* StartRecord(Tag tag, std::size_t room, std::size_t& tagUnits);
  std::optional<OpenedRecord> OpenRecord(Tag tag);
  CfgEncoder& CloseRecord(const OpenedRecord& record);

  CfgEncoder& AppendRecord(Tag tag, std::string_view data, std::size_t dataUnits);
  /// A record of a number's ASCII text, at most 16 bytes, in a buffer that holds 16 at least.
  CfgEncoder& AppendNumber(Tag tag, const char* text, std::size_t size);
  /// A record of a vector's components under "x", "y", "z" and "w", each rounded to 6 decimals
  /// and then added by `Add_IfNotEpsilon`: the text of a nested record of those, made in one go,
  /// since its parts are all short ASCII and its tags are known to be sound.
  CfgEncoder& AddVector(Tag tag, std::span<const float> components);
  CfgEncoder& AddGuarded(Tag tag, ICfg* other);
  CfgEncoder& AddTagged(Tag tag, IGotClassTag* object);
  CfgEncoder& AddMissingElement(const ListMetaData& ld, int index);
  CfgEncoder& AddWithMeta(Tag tag, std::span<ICfg* const> list, const TypeList* types,
                          ListMetaData& ld);
  CfgEncoder& AddTaggedList(Tag tag, std::span<IGotClassTag* const> list, ListMetaData* ld);
  std::string_view TakeText() const;

  /// The text: most nested values fit in place and never reach the heap, and a long one grows
  /// through `realloc`, which extends or remaps a large block rather than copying it. On the heap
  /// a few bytes are kept free before it, so that a long record's length can grow at little cost.
  /// A text that turns long takes the largest block that one let go on the same thread, if that
  /// is still kept: its pages are in memory already.
  class Text {
   public:
    Text() = default;
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    Text(Text&& other) noexcept { Take(other); }
    Text& operator=(Text&& other) noexcept {
      if (this != &other) {
        Release();
        Take(other);
      }
      return *this;
    }
    ~Text() { Release(); }

    char* data() { return data_; }
    const char* data() const { return data_; }
    std::size_t size() const { return size_; }
    /// New bytes are left as they were.
    void resize(std::size_t size) {
      if (size > capacity_) Grow(size);
      size_ = size;
    }
    void push_back(char c) {
      resize(size_ + 1);
      data_[size_ - 1] = c;
    }

    /// The bytes free before the text.
    std::size_t FrontRoom() const { return static_cast<std::size_t>(data_ - start_); }
    /// Opens `gap` bytes after the first `count` by moving those toward the front, into the room
    /// there. The text keeps its indexes up to `count`; the rest are `gap` further on.
    void OpenGapAfter(std::size_t count, std::size_t gap);

   private:
    static constexpr std::size_t kInPlace = 128;
    static constexpr std::size_t kFrontRoom = 16;

    void Grow(std::size_t size);
    void Release();
    void Take(Text& other);

    char* start_ = inPlace_;  // of the block
    char* data_ = inPlace_;
    std::size_t size_ = 0;
    std::size_t capacity_ = kInPlace;  // from `data_` on
    char inPlace_[kInPlace];
  };

  Text _builder;
  std::size_t units_ = 0;  // the text's length in UTF-16
  std::shared_ptr<bool> _toUnlock;
  bool none_ = false;
};

/// Makes a holder, or none, the current `CfgEncoder::keeper` for as long as it lives.
class [[nodiscard]] CfgReferencesScope {
 public:
  explicit CfgReferencesScope(ICfgSerializeNestedReferences* keeper)
      : previous_(std::exchange(CfgEncoder::keeper, keeper)) {}
  CfgReferencesScope(const CfgReferencesScope&) = delete;
  CfgReferencesScope& operator=(const CfgReferencesScope&) = delete;
  ~CfgReferencesScope() { CfgEncoder::keeper = previous_; }

 private:
  ICfgSerializeNestedReferences* previous_;
};

template <class T>
requires cfg_detail::ObjectOrHandle<T> || cfg_detail::ObjectList<T> CfgEncoder& CfgEncoder::Add(
    Tag tag, T&& val, Keeper* referencesKeeper) {
  const CfgReferencesScope scope(referencesKeeper);
  return Add(tag, val);
}

namespace EncodeExtensions {

/// The object's records, with its references going through `keeper`.
CfgEncoder Encode(ICfg& cfg, ICfgSerializeNestedReferences* keeper);

}  // namespace EncodeExtensions
}  // namespace morvaine
