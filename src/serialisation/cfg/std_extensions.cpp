/*
 * Turns an object into Cfg text, carries it to another object, a mail, a file or the object's own
 * stored string, and decodes it on the way back. Pasted text must pass a check of its form, and a
 * trial where one is possible, before it reaches the target. Copies between objects use one
 * reference holder for both directions, because references are found again by their index in its
 * list.
 */
#include "serialisation/cfg/std_extensions.h"

#include <optional>

#include "engine/core/log.h"
#include "utilities/bw_engine/links.h"
#include "utilities/bw_file.h"

namespace morvaine {
namespace {

constexpr bool kAsBytes = true;

// An existing but empty file still counts: its text is decoded and the result is true. Without a
// text the object stays as it was.
bool DecodeIfPresent(ICfg& cfg, const std::optional<std::string>& text) {
  if (text) cfg.Decode(*text);
  return text.has_value();
}

}  // namespace

bool cfg_detail::DecodeIfSound(ICfg& cfg, ICfg* trial, std::string_view text) {
  if (CfgDecoder::WellFormedLength(text) != text.size()) {
    Log::Error("The pasted text is not Cfg text; nothing was changed");
    return false;
  }
  // A text that fails on the trial object ends here, with `cfg` still untouched.
  if (trial && !Log::Guard([&] { trial->Decode(text); })) return false;

  // Where no trial was possible, the object's own text is the only way back.
  StdSimpleReferenceHolder references;
  // The snapshot must precede the decode, and `references` must outlive both, since the restore
  // looks up engine objects in the same holder.
  const std::string before = EncodeExtensions::Encode(cfg, &references).ToString();
  IKeepUnrecognizedCfg* keeper = As<IKeepUnrecognizedCfg>(&cfg);
  // This copy shares nothing with the live list, so assigning it back removes whatever the failed
  // decode filed there.
  const UnrecognizedTagsList keptBefore =
      keeper ? keeper->UnrecognizedStd() : UnrecognizedTagsList();
  if (Log::Guard([&] { cfg.Decode(text); })) return true;
  StdExtensions::Decode(&cfg, before, &references);
  if (keeper) keeper->UnrecognizedStd() = keptBefore;
  return false;
}

namespace StdExtensions {

void TryCopy_Std_AndOtherData(ICfg* from, ICfg* into) {
  if (!from || !into || from == into) return;
  StdSimpleReferenceHolder TmpHolder;
  Decode(into, EncodeExtensions::Encode(*from, &TmpHolder).ToString(), &TmpHolder);
  // Runs after the decode, so the hook finds the copied state already in place.
  if (ICanChangeClass* changed = As<ICanChangeClass>(into)) changed->OnClassTypeChange(*from);
}

void EmailData(ICfg& cfg, std::string_view subject, std::string_view note) {
  const std::string body = fmt::format(
      "{0} {1} Copy this entire email and paste it in the corresponding field on your side to "
      "paste it (don't change data before pasting it). {2} {3}{4}{5}",
      note, "\n", "\n", StdStart, cfg.Encode().ToString(), StdEnd);
  BwEngine::SendEmail(mailRecipient, subject, body);
}

std::string ClearFromExternal(std::string_view data) {
  const std::size_t start = data.find(StdStart);
  if (start == std::string_view::npos) return std::string(data);
  // Dropping everything through the start marker first means that an end marker before it cannot
  // match. "a<-<-<T>->->b" becomes "T>->->b", then "T". Without an end marker, rfind gives npos
  // and substr keeps the rest.
  data.remove_prefix(start + StdStart.size());
  return std::string(data.substr(0, data.rfind(StdEnd)));
}

void SaveCfgData(IKeepMyCfg* s) {
  if (s) s->SetConfigStd(s->Encode().ToString());
}

bool LoadCfgData(IKeepMyCfg* s) {
  if (s) s->Decode(s->ConfigStd());
  return s != nullptr;
}

SceneObject* UpdateCfgTemplate(ICfg* s, SceneObject* go) {
  // An object of another kind casts to null, which SaveCfgData ignores; `go` is returned unchanged
  // either way.
  SaveCfgData(As<IKeepMyCfg>(s));
  return go;
}

ICfg& SaveToPersistentPath(ICfg& s, std::string_view path, std::string_view filename) {
  BwFile::Save::ToPersistentPath(path, filename, s.Encode().ToString(), kAsBytes);
  return s;
}

bool LoadFromPersistentPath(ICfg& s, std::string_view path, std::string_view filename) {
  return DecodeIfPresent(s, BwFile::Load::FromPersistentPath(path, filename, kAsBytes));
}

ICfg& SaveToAssets(ICfg& s, std::string_view path, std::string_view filename) {
  BwFile::Save::ToAssets(path, filename, s.Encode().ToString(), kAsBytes);
  return s;
}

ICfg& SaveToResources(ICfg& s, std::string_view resFolderPath, std::string_view insideResPath,
                      std::string_view filename) {
  BwFile::Save::ToResources(resFolderPath, insideResPath, filename, s.Encode().ToString(),
                            kAsBytes);
  return s;
}

bool TryLoadFromResources(ICfg& s, std::string_view subFolder, std::string_view file) {
  return DecodeIfPresent(s, BwFile::Load::FromResources(subFolder, file, kAsBytes));
}

}  // namespace StdExtensions
}  // namespace morvaine
