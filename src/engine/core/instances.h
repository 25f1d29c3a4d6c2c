#pragma once

#include <vector>

namespace morvaine {

/// The live objects of a class that adds each of its objects when it is made and takes it out when
/// it is destroyed, oldest first. Never freed: the scene, another static, may destroy its objects
/// later than this list would be.
template <class T>
std::vector<T*>& Instances() {
  static auto& instances = *new std::vector<T*>;
  return instances;
}

}  // namespace morvaine
