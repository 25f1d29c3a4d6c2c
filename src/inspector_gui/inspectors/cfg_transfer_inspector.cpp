/*
 * Moves configurations between objects, files and other people through small buttons and fields.
 * Copying takes two clicks with the source kept in `_toCopy` between them, while text arrives
 * through a paste field or a dropped file and goes to the caller or straight into `Decode`.
 */
#include "inspector_gui/krin.h"
#include "serialisation/cfg/std_extensions.h"
#include "utilities/bw_file.h"
#include "utilities/format.h"

namespace morvaine::StdExtensions {

bool CopyPasteStdKrin(ICfg* cfg) {
  if (!cfg) return false;
  if (!_toCopy) {
    if (!krin::Click(icon::Copy, BwUtils::F("Copy {0}", *cfg))) return false;
    _toCopy = cfg;
    return true;
  }
  if (krin::Click(icon::Close, "Empty copy buffer")) {
    _toCopy = nullptr;
  } else if (cfg != _toCopy &&
             krin::Click(icon::Paste, BwUtils::F("Copy {0} into {1}", *_toCopy, *cfg))) {
    // The source stays in the buffer after a paste, so it can be copied into several objects until
    // the buffer is emptied.
    TryCopy_Std_AndOtherData(_toCopy, cfg);
  }
  return false;
}

bool SendReceiveKrin(ICfg& cfg, std::string_view name, std::string_view folderName,
                     std::string& data) {
  if (krin::Click(icon::Email, BwUtils::F("Send {0} to somebody via email.", folderName))) {
    EmailData(cfg, name, BwUtils::F("Use this {0}", name));
  }

  // Emptied on each draw, so the field always starts blank and whatever turns up in it was entered
  // just now.
  data.clear();
  if (krin::UnFocusIfTrue(krin::edit(data))) {
    data = ClearFromExternal(data);
    return true;
  }

  if (krin::Click(icon::Folder, BwUtils::F("Save {0} to the file", name))) {
    SaveToAssets(cfg, folderName, name);
  }
  return krin::Result(DropStringObject(data)).nl_ifFalse();
}

bool DropStringObject(std::string& txt) {
  txt.clear();
  std::shared_ptr<Object> dropped;
  if (!krin::edit(dropped) || !dropped) return false;
  txt = BwFile::Load::TryLoadAsTextAsset(dropped.get(), /*useBytes=*/true).value_or("");
  krin::GameView::ShowNotification("Loaded " + dropped->Name());
  return true;
}

bool LoadCfgOnDrop(ICfg& obj) {
  std::string text;
  if (!DropStringObject(text)) return false;
  obj.Decode(text);
  return true;
}

}  // namespace morvaine::StdExtensions
