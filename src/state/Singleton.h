#pragma once

#include <memory>

namespace quindle {

// A plain single object, created on first use with T's parameterless constructor (which may be
// private when T befriends Singleton<T>).
template <class T>
class Singleton {
 public:
  static T& Instance() {
    auto& slot = Slot();
    if (!slot) {
      slot.reset(new T());
    }
    return *slot;
  }

  static bool Exists() { return Slot() != nullptr; }

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> instance;
    return instance;
  }
};

}  // namespace quindle
