#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "serialisation/cfg/object_readers.h"
#include "serialisation/cfg/std_simple_reference_holder.h"
#include "serialisation/cfg/unrecognized_tags_list.h"

namespace morvaine {

class SceneObject;

namespace cfg_detail {
bool DecodeIfSound(ICfg& cfg, ICfg* trial, std::string_view text);
}

/// Moves an object's Cfg text to another object, out of the program or into files, and back.
namespace StdExtensions {

/// The markers around the Cfg text in a mail.
inline constexpr std::string_view StdStart = "<-<-<";
inline constexpr std::string_view StdEnd = ">->->";

/// The program's own clipboard for one record.
inline std::string copyBufferValue;
inline std::string copyBufferTag;
/// Who a mail is addressed to until the user changes it in their mail program.
inline std::string mailRecipient = "somebody@example.com";

// Between objects.

/// `into` reads the text of `from`, with its engine-object references. Either may be null.
void TryCopy_Std_AndOtherData(ICfg* from, ICfg* into);

/// A new object of the same class with the same text; null for null. A class below `T` must have
/// been registered. References go through `nested`, or else through the current keeper.
template <std::derived_from<ICfg> T>
std::shared_ptr<T> CloneCfg(T* obj, ICfgSerializeNestedReferences* nested = nullptr) {
  if (!obj) return nullptr;
  TryGetDerivedClasses<T>();  // registers the classes that it lists
  const CfgReferencesScope scope(nested ? nested : CfgEncoder::keeper);
  return DecodeExtensions::TryDecodeInto<T>(obj, TypeOf(*obj));
}

/// Reads with `keeper` as the current holder of references. False for null.
inline bool Decode(ICfg* cfg, std::string_view data, ICfgSerializeNestedReferences* keeper) {
  return DecodeExtensions::DecodeInto(data, cfg, keeper);
}

// Out of the program and back.

/// Opens a mail that carries the object's text between the markers.
void EmailData(ICfg& cfg, std::string_view subject, std::string_view note);

/// From the first start marker to the last end marker, or to the end when none follows. A text
/// without a start marker stays whole.
std::string ClearFromExternal(std::string_view data);

/// Reads pasted text. Malformed text is logged, changes nothing and gives false.
template <std::derived_from<ICfg> T>
bool DecodeFromExternal(T& cfg, std::string_view data) {
  // Only the class knows which records hold records in turn, so a scratch object tries first.
  const std::shared_ptr<T> trial =
      As<Object>(&cfg) ? nullptr : cfg_detail::TryCreate<T>(TypeOf(cfg));
  return cfg_detail::DecodeIfSound(cfg, trial.get(), ClearFromExternal(data));
}

// The object's own stored text.

void SaveCfgData(IKeepMyCfg* s);
inline void SaveCfgData(IKeepMyCfg& s) { SaveCfgData(&s); }
/// False for null.
bool LoadCfgData(IKeepMyCfg* s);
inline bool LoadCfgData(IKeepMyCfg& s) { return LoadCfgData(&s); }
/// Saves `s` into itself if it is an `IKeepMyCfg`.
SceneObject* UpdateCfgTemplate(ICfg* s, SceneObject* go);

// ".bytes" files; failures throw as `BwFile` does. Loading gives false when there is no file.

ICfg& SaveToPersistentPath(ICfg& s, std::string_view path, std::string_view filename);
bool LoadFromPersistentPath(ICfg& s, std::string_view path, std::string_view filename);
ICfg& SaveToAssets(ICfg& s, std::string_view path, std::string_view filename);
ICfg& SaveToResources(ICfg& s, std::string_view resFolderPath, std::string_view insideResPath,
                      std::string_view filename);
bool TryLoadFromResources(ICfg& s, std::string_view subFolder, std::string_view file);

/// Creates the object when it is null. A missing resource reads as an empty text.
template <std::derived_from<ICfg> T>
std::shared_ptr<T> LoadFromResources(std::shared_ptr<T> s, std::string_view subFolder,
                                     std::string_view file) {
  if (!s) s = std::make_shared<T>();
  if (!TryLoadFromResources(*s, subFolder, file)) cfg_detail::DecodeWhole(*s, {});
  return s;
}

// Inspector rows.

/// Buttons that copy one object into another. True when the object became the source.
bool CopyPasteStdKrin(ICfg* cfg);
/// Mail, paste and file buttons. True when a text has arrived in `data`.
bool SendReceiveKrin(ICfg& cfg, std::string_view name, std::string_view folderName,
                     std::string& data);
/// A field for a text asset. True when one was dropped, with its text in `txt`.
bool DropStringObject(std::string& txt);
/// The same, reading the text into the object.
bool LoadCfgOnDrop(ICfg& obj);

}  // namespace StdExtensions
}  // namespace morvaine
