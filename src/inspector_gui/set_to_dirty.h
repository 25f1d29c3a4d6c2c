#pragma once

namespace morvaine::krin {

/// An editor would mark the object as in need of saving; the game only passes it on.
template <class T>
T& SetToDirty_Obj(T& object) {
  return object;
}

}  // namespace morvaine::krin
