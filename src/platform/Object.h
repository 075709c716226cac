#pragma once

#include <memory>
#include <string>

namespace quindle {

class Object;

// Shared between an object and every reference to it, so that a reference can tell that its
// target is gone instead of dangling.
struct LifeHandle {
  Object* target = nullptr;
  std::string lastKnownName;
};

// Base of everything a Ref<T> may point at: nodes and their components.
class Object {
 public:
  Object() : life_(std::make_shared<LifeHandle>(LifeHandle{this, {}})) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { life_->target = nullptr; }

  // A short human-readable description used in error messages ("Node 'Room01_01'").
  virtual std::string Describe() const = 0;

  const std::shared_ptr<LifeHandle>& Life() const { return life_; }

 protected:
  // Makes every reference read as missing, remembering what it pointed to. Called while the
  // object is still whole, just before it is freed. Only a reference reads the name, so an
  // object that nothing refers to is not described: a scene's teardown costs no names.
  void Invalidate() {
    if (life_->target != nullptr) {
      if (life_.use_count() > 1) {
        life_->lastKnownName = Describe();
      }
      life_->target = nullptr;
    }
  }

 private:
  std::shared_ptr<LifeHandle> life_;
};

}  // namespace quindle
