#pragma once

// What an object implements to be stored as Cfg text. Inherit these virtually.

#include <string>
#include <string_view>

#include "engine/core/type_registry.h"
#include "serialisation/cfg/object_reference.h"

namespace morvaine {

class CfgEncoder;
class ICfg;
class LoopLock;
class UnrecognizedTagsList;

namespace StdExtensions {
/// The object that was chosen in an inspector to be pasted into others, while it lives.
inline ICfg* _toCopy = nullptr;
}  // namespace StdExtensions

/// An object that writes and reads its state as Cfg records. Overriding one `Decode` hides the
/// other, so add `using Base::Decode;`. The views are valid only during the call.
class ICfg {
 public:
  virtual ~ICfg() {
    if (StdExtensions::_toCopy == this) StdExtensions::_toCopy = nullptr;
  }

  /// May return `CfgEncoder::None()` to be left out of the text that holds it.
  virtual CfgEncoder Encode() = 0;
  /// Reads a whole text. Unless overridden, passes every record to `Decode(tag, data)`.
  virtual void Decode(std::string_view data);
  /// Reads one record; true when the tag was recognised.
  virtual bool Decode(std::string_view tag, std::string_view data) = 0;

 private:
  friend class CfgDecoder;

  /// Spares the decoder a `dynamic_cast` for every object that it reads.
  virtual UnrecognizedTagsList* KeptTags() { return nullptr; }
};

/// An object that its own `Encode` may reach again. The inner occurrence is logged and left out.
class ICfgSafeEncoding : public virtual ICfg {
 public:
  virtual LoopLock& GetLoopLock() = 0;
};

class ICanBeDefaultCfg : public virtual ICfg {
 public:
  /// True while the object holds nothing worth writing.
  virtual bool IsDefault() const = 0;
};

/// An object that holds on to the records it does not recognise. Its `Encode` starts from
/// `StdExtensions::EncodeUnrecognized`.
class IKeepUnrecognizedCfg : public virtual ICfg {
 public:
  virtual UnrecognizedTagsList& UnrecognizedStd() = 0;

 private:
  UnrecognizedTagsList* KeptTags() final { return &UnrecognizedStd(); }
};

/// An object with a place for its own Cfg text; see `StdExtensions::SaveCfgData`.
class IKeepMyCfg : public virtual ICfg {
 public:
  virtual std::string ConfigStd() const = 0;
  virtual void SetConfigStd(std::string text) = 0;
};

/// A member of a polymorphic family, stored under the short tag of its class.
class IGotClassTag : public virtual ICfg {
 public:
  /// Unless overridden, the tag that the class was given in `RegisterType`.
  virtual std::string_view ClassTag() const { return TypeOf(*this).Tagged().tag; }
};

/// An object that takes over more than Cfg text from the object of another class that it replaces.
class ICanChangeClass {
 public:
  virtual ~ICanChangeClass() = default;
  virtual void OnClassTypeChange(ICfg& previous) = 0;
};

/// Holds the engine objects that a Cfg text names by index.
class ICfgSerializeNestedReferences {
 public:
  virtual ~ICfgSerializeNestedReferences() = default;

  /// Adds the object when it is new; -1 for a null reference.
  virtual int GetReferenceIndex(const ObjectReference& obj) = 0;
  /// A null reference for an index that holds nothing.
  virtual ObjectReference ReferenceAt(int index) const = 0;

  /// Null unless the index holds a live `T`.
  template <class T>
  T* GetReferenced(int index) const {
    return dynamic_cast<T*>(ReferenceAt(index).Get());
  }
};

}  // namespace morvaine
