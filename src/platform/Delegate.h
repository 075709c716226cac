#pragma once

#include <array>
#include <cstring>
#include <memory>

#include "platform/Object.h"

namespace quindle {

// A handler bound to an object and one of its member functions. Two delegates are the same
// handler when they name the same object and the same member function. Calls go through the
// member function pointer, so binding a virtual member calls the most derived override; and a
// pointer to a virtual member names its slot, so a base's and an override's pointer to the same
// slot on one object are the same handler.
template <class... Args>
class Delegate {
 public:
  template <class T>
  static Delegate Bind(T& target, void (T::*method)(Args...)) {
    static_assert(sizeof(method) <= kMethodBytes, "member function pointer too large");
    Delegate d;
    d.life_ = static_cast<const Object&>(target).Life();
    d.target_ = &target;
    std::memcpy(d.method_.data(), &method, sizeof(method));
    d.invoke_ = [](void* obj, const MethodBytes& bytes, Args... args) {
      void (T::*m)(Args...);
      std::memcpy(&m, bytes.data(), sizeof(m));
      (static_cast<T*>(obj)->*m)(args...);
    };
    return d;
  }

  // Whether the object it is bound to still exists.
  bool TargetAlive() const { return life_ != nullptr && life_->target != nullptr; }
  const Object* Target() const { return TargetAlive() ? life_->target : nullptr; }

  void operator()(Args... args) const {
    if (TargetAlive()) {
      invoke_(target_, method_, args...);
    }
  }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    return a.life_ == b.life_ && a.method_ == b.method_;
  }

 private:
  static constexpr std::size_t kMethodBytes = 2 * sizeof(void*);
  using MethodBytes = std::array<unsigned char, kMethodBytes>;

  std::shared_ptr<LifeHandle> life_;
  void* target_ = nullptr;
  MethodBytes method_{};
  void (*invoke_)(void*, const MethodBytes&, Args...) = nullptr;
};

}  // namespace quindle
