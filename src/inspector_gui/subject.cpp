#include "inspector_gui/subject.h"

namespace morvaine::krin {

Object* Subject::LiveObject() const {
  Object* object = Ability<Object>();
  return IsAlive(object) ? object : nullptr;
}

const TypeInfo& Subject::Type() const {
  if (object_) return kind_->type(object_);
  return kind_ ? kind_->declaredType() : TypeOf<Object>();
}

std::string Subject::Name() const {
  if (object_) return kind_->name(object_);
  return (destroyed_ ? "Destroyed UObj " : "NULL ") + Type().Name();
}

std::string Subject::Text() const { return object_ ? kind_->text(object_) : ""; }

std::optional<std::string> Subject::Attention() const {
  const auto* attention = Ability<INeedAttention>();
  return attention ? attention->NeedAttention() : std::nullopt;
}

}  // namespace morvaine::krin
