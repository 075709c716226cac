#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/Object.h"
#include "platform/TypeName.h"

namespace quindle {

// Thrown when a missing reference is used: never set, or its target was destroyed.
class MissingReferenceError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A reference into the scene that never dangles: once its target is destroyed it reads as
// missing, and using it then throws MissingReferenceError.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}              // NOLINT: a missing reference reads naturally as nullptr
  Ref(T* target) : target_(target) {  // NOLINT: references are made from plain pointers freely
    if (target != nullptr) {
      life_ = static_cast<const Object*>(target)->Life();
    }
  }
  Ref(T& target) : Ref(&target) {}  // NOLINT

  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : Ref(other.TryGet()) {}  // NOLINT

  // True while the target exists.
  bool Alive() const { return life_ != nullptr && life_->target != nullptr; }
  explicit operator bool() const { return Alive(); }

  // The target, or nullptr when missing.
  T* TryGet() const { return Alive() ? target_ : nullptr; }

  T& Get() const {
    if (!Alive()) {
      throw MissingReferenceError(MissingMessage());
    }
    return *target_;
  }
  T* operator->() const { return &Get(); }
  T& operator*() const { return Get(); }

  // Two references are equal when they name the same live target (or are both missing).
  friend bool operator==(const Ref& a, const Ref& b) { return a.TryGet() == b.TryGet(); }
  friend bool operator==(const Ref& a, const T* b) { return a.TryGet() == b; }

 private:
  std::string MissingMessage() const {
    std::string type = ReadableTypeName<T>();
    if (life_ == nullptr) {
      return "missing reference: a Ref<" + type + "> was used but never set";
    }
    return "missing reference: the " + type + " it pointed to (" + life_->lastKnownName +
           ") has been destroyed";
  }

  T* target_ = nullptr;
  std::shared_ptr<LifeHandle> life_;
};

}  // namespace quindle
