/*
 * Draws the snapshots of a configuration and the tree of tags inside each. `Inspect` lists them
 * and, while none is open, offers sources for new ones: a file or the text that the object keeps
 * itself. A snapshot can be decoded into the target or filled from it, and its text is explored by
 * nested `ICfgProperty` records. The snapshots learn their explorer and target from shared
 * variables that `Drawing` sets, so they must be drawn while one is alive.
 */
#include "engine/core/log.h"
#include "inspector_gui/krin.h"
#include "serialisation/cfg/cfg_encoder.h"
#include "serialisation/cfg/cfg_object_explorer.h"
#include "serialisation/cfg/std_extensions.h"
#include "utilities/bw_engine/editor_services.h"
#include "utilities/bw_file.h"

namespace morvaine {

/// Tells the snapshots which explorer and object they are drawn for, for as long as it lives.
class ICfgObjectExplorer::Drawing {
 public:
  // The exchange keeps the previous pair for the destructor, so an explorer drawn within another
  // one hands the outer pair back when it ends.
  Drawing(ICfgObjectExplorer* explorer, ICfg* target)
      : explorer_(std::exchange(inspected, explorer)),
        target_(std::exchange(inspectedCfg, target)) {}
  Drawing(const Drawing&) = delete;
  Drawing& operator=(const Drawing&) = delete;
  ~Drawing() {
    inspected = explorer_;
    inspectedCfg = target_;
  }

 private:
  ICfgObjectExplorer* explorer_;
  ICfg* target_;
};

bool ICfgObjectExplorer::Inspect(ICfg* target) {
  const Drawing drawing(this, target);
  const krin::ListResult list = krin::edit_List("Saved CFGs:", states, inspectedState);
  // `added` is the index of an element that was added in this draw, or negative. The new snapshot
  // is filled from the target at once, and without a target it stays as the list made it.
  if (target && list.added >= 0 && states.at(list.added)) {
    states[list.added]->Capture(GetNameForInspector(*target), target->Encode().ToString());
  }
  // -1 means that no snapshot is open; an open one gets the space to itself.
  if (inspectedState == -1) InspectSources(target);
  return list;
}

void ICfgObjectExplorer::InspectSources(ICfg* target) {
  const auto addState = [this](std::string name, std::string text) {
    // `emplace_back` returns a reference to the stored pointer, so `Capture` fills the snapshot
    // that is now in the list.
    states.emplace_back(std::make_shared<CfgState>())->Capture(std::move(name), std::move(text));
  };

  krin::nl();
  std::shared_ptr<Object> file;
  // `file` is a local that starts out null, so the field is empty on each draw and a chosen file
  // is added once.
  if (krin::edit({"From File:", 65}, file) && file) {
    // A file that cannot be read as text still gives a snapshot, with an empty text.
    addState(file->Name(), BwFile::Load::TryLoadAsTextAsset(file.get()).value_or(""));
    if (const auto path = BwFile::Explorer::TryGetFullPathToAsset(file.get())) {
      Log::Info(path->string());
    }
  }

  if (IKeepMyCfg* keeper = As<IKeepMyCfg>(target)) {
    if (krin::Click(icon::Save, "Save itself (IKeepMySTD)")) StdExtensions::SaveCfgData(keeper);
    // A copy of the text, so that decoding does not depend on a string the keeper may replace
    // meanwhile.
    if (const std::string stored = keeper->ConfigStd(); !stored.empty()) {
      if (krin::Click(icon::Load, "Use IKeepMySTD data to create new CFG")) {
        addState("from Keep my STD", stored);
      }
      if (krin::Click(icon::Refresh, "Load from itself (IKeepMySTD)")) keeper->Decode(stored);
    }
  }
  krin::nl();
}

bool ICfgObjectExplorer::KRIN_Static(ICfg& target) {
  // Passes the current explorer on unchanged, so only the target is different until the method
  // ends.
  const Drawing drawing(inspected, &target);
  krin::write({"Load File:", 90});
  const bool loaded = krin::nl(StdExtensions::LoadCfgOnDrop(target));
  if (krin::Click(icon::Copy, "Copy Component Data").nl()) {
    StdExtensions::copyBufferValue = target.Encode().ToString();
  }
  return loaded;
}

bool ICfgObjectExplorer::CfgState::InspectInList(IInspectedList&, int ind, int& edited) {
  if (!dataExplorer.data.empty() && krin::Click(icon::Copy)) {
    krin::SetCopyPasteBuffer(dataExplorer.data);
  }
  bool changed = krin::edit({std::to_string(CountForInspector()), 60}, dataExplorer.tag);

  // Without a target there is nothing to load into or save from, and the row offers only its text,
  // name and Enter button.
  if (ICfg* target = Cfg()) {
    const std::string name = GetNameForInspector(*target);
    if (krin::ClickConfirm(this, icon::Load, "sfgLoad", fmt::format("Decode Data into {}", name))
            .changes(changed)) {
      // The text is rebuilt from the tags first, so that edits made in the tree reach the target
      // too.
      dataExplorer.UpdateData();
      target->Decode(dataExplorer.data);
    }
    if (krin::ClickConfirm(this, icon::Save, "cfgSave", fmt::format("Save data from {}", name))
            .changes(changed)) {
      dataExplorer.SetData(target->Encode().ToString());
      // The text has just come from the target, so no edit is waiting to be written into it.
      dataExplorer.dirty = false;
    }
  }

  if (krin::Click(icon::Enter, comment)) edited = ind;
  return changed;
}

bool ICfgObjectExplorer::CfgState::Inspect() {
  bool changed = false;
  // Name, folder and description belong to the whole snapshot and are hidden as soon as one of its
  // tags is open.
  if (dataExplorer.inspectedTag == -1) {
    std::string& name = dataExplorer.tag;
    changed |= krin::inspect_Name(*this);
    if (Mgmt() && !name.empty() && krin::Click(icon::Save, "Save To Assets")) {
      BwFile::Save::ToAssets(Mgmt()->fileFolderHolder, name, dataExplorer.data, /*asBytes=*/true);
    }
    krin::nl();

    if (Cfg() && Mgmt()) {
      // `name` refers to the snapshot's own tag, so an empty one is filled in for good: an object
      // shown as "Lamp" gives "Lamp config".
      if (name.empty()) name = fmt::format("{} config", GetNameForInspector(*Cfg()));
      changed |= krin::edit({"Save To:", 50}, Mgmt()->fileFolderHolder);
      const Object* object = As<Object>(Cfg());
      if (object && krin::Click(icon::Done, "Use the same directory as current object.")) {
        Mgmt()->fileFolderHolder = BwEngine::GetAssetFolder(object);
      }
      krin::nl();
    }

    if (krin::foldout("Description").nl()) changed |= krin::editBig(comment).nl();
  }
  changed |= krin::Nested_Inspect(dataExplorer);
  return changed;
}

bool ICfgObjectExplorer::ICfgProperty::Inspect() {
  // The text must be split before the tags are tested, or a record opened for the first time would
  // seem to have none.
  Split();
  if (!_tags.empty()) dirty |= krin::edit_List(tag, _tags, inspectedTag).nl();

  if (inspectedTag == -1) {
    dirty |= krin::edit({"data", 40}, data);
    // `dirty` is a member, so the two buttons stay on offer in later draws until the flag is
    // cleared.
    if (dirty) {
      if (krin::Click(icon::Refresh, "Update data string from tags")) {
        if (splitData_) splitData_ = data;  // asked for, so the tags win over an edited string
        UpdateData();
      }
      if (krin::Click(icon::Load, "Load from data String")) {
        // The records of the old text go first, so that `Split` builds new ones from the edited
        // string.
        DropChildren();
        Split();
        dirty = false;
      }
    }
  }
  krin::nl();
  return dirty;
}

bool ICfgObjectExplorer::ICfgProperty::InspectInList(IInspectedList&, int ind, int& edited) {
  using StdExtensions::copyBufferTag;
  using StdExtensions::copyBufferValue;

  krin::write({std::to_string(CountForInspector()), 50});
  // A tag that the text cannot hold would leave the record out when the text is rebuilt.
  std::string name = tag;
  const bool renamed = krin::editDelayed(name) && CfgEncoder::IsWritableTag(name);
  if (renamed) tag = std::move(name);
  // Text that holds the splitter has parts to explore and is opened; any other is a plain value
  // and is edited in the row.
  if (data.find(CfgEncoder::Splitter) != std::string::npos) {
    if (krin::Click(icon::Enter, "Explore data")) edited = ind;
  } else {
    dirty |= renamed;
    dirty |= krin::edit(data);
  }

  if (krin::Click(icon::Copy, fmt::format("Copy {} data to buffer.", tag))) {
    copyBufferValue = data;
    copyBufferTag = tag;
  }
  if (!copyBufferValue.empty() &&
      krin::Click(icon::Paste, fmt::format("Paste {} Data", copyBufferTag)).nl(dirty)) {
    // Only the value is pasted. The record keeps its own tag, and the copied tag serves just for
    // the tooltip.
    SetData(copyBufferValue);
  }
  return renamed || dirty;
}

}  // namespace morvaine
