/*
 * Draws shader property indices, colour features and keywords. A colour or keyword is passed on to
 * the shaders in the same pass in which its widget reports a change, and not otherwise.
 */
#include "inspector_gui/krin.h"
#include "shader_properties/shader_features.h"
#include "utilities/format.h"

namespace morvaine::ShaderProperty {

bool BaseShaderPropertyIndex::InspectInList(IInspectedList&, int, int&) {
  krin::write({BwUtils::F("Id: {0}", id.Value()), 50});
  krin::write_ForCopy(name);
  return false;
}

bool ColorFeature::Inspect() {
  krin::write(Name());
  krin::nl(DirectiveEnabledForLastValue() ? icon::Active : icon::InActive);
  if (!krin::edit(latestValue).nl()) return false;
  SetGlobal();
  return true;
}

bool ShaderKeyword::Inspect() {
  if (!krin::toggleIcon(_name, lastValue)) return false;
  SetEnabled(lastValue);
  return true;
}

}  // namespace morvaine::ShaderProperty
