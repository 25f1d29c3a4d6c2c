/*
 * Edits a vector of unknown element type through the type-erased `edits_`. Methods that take an
 * index check it here, because the erased operations don't. Richer edits are built from simple
 * ones: append an element, then rename it or copy Cfg text into it at the last position.
 */
#include "inspector_gui/any_list.h"

#include "serialisation/cfg/cfg_encoder.h"

namespace morvaine::krin {
namespace {

void CopyCfg(const Subject& from, const Subject& into) {
  ICfg* source = from.Ability<ICfg>();
  ICfg* target = into.Ability<ICfg>();
  if (source && target) target->Decode(source->Encode().ToString());
}

}  // namespace

void AnyList::Swap(int a, int b) const {
  if (a != b && Has(a) && Has(b)) edits_->Swap(list_, a, b);
}

void AnyList::Remove(int index) const {
  if (Has(index)) edits_->Remove(list_, index);
}

void AnyList::Reset(int index) const {
  if (Has(index)) edits_->Reset(list_, index);
}

bool AnyList::AddDefault() const { return edits_->AddDefault(list_); }

bool AnyList::AddNew(const TypeInfo& type) const { return edits_->AddNew(list_, type); }

bool AnyList::AddNew(const TypeInfo& type, std::string_view name) const {
  if (!AddNew(type)) return false;
  if (Object* asset = At(Count() - 1).LiveObject()) asset->SetName(std::string(name));
  edits_->MakeLastUnique(list_, name);
  return true;
}

bool AnyList::Add(const Subject& element, bool onlyIfNew) const {
  return edits_->Add(list_, element, onlyIfNew);
}

bool AnyList::AddCopy(const Subject& element) const {
  const ElementTraits traits = Traits();
  // Plain values, classes copied whole and elements without Cfg text use the type's own copying.
  if (!traits.isHandle || traits.copiedWhole || !element.Ability<ICfg>()) {
    return edits_->AddCopy(list_, element);
  }
  if (!AddNew(element.Type())) return false;
  CopyCfg(element, At(Count() - 1));
  return true;
}

bool AnyList::CanAddTagged(const TaggedTypesCfg& types, int typeIndex) const {
  return edits_->CanAddTagged(list_, types, typeIndex);
}

bool AnyList::ChangeClass(int index, const TypeInfo& type) const {
  if (!Has(index) || !AddNew(type)) return false;
  const int last = Count() - 1;
  try {
    CopyCfg(At(index), At(last));
  } catch (...) {
    // Drops the half-filled element, so a failed decode leaves the list as it was.
    Remove(last);
    throw;
  }
  // With [A, B, C] and index 1, the new D makes [A, B, C, D], the swap [A, D, C, B], and the
  // removal [A, D, C].
  Swap(index, last);
  Remove(last);
  return true;
}

}  // namespace morvaine::krin
