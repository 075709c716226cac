#pragma once

#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "platform/TypeName.h"

namespace quindle {

// The platform facilities of a running engine (audio, save folder, device, ads, ...), found by
// their interface type. The executables and tests decide which back-end each one gets.
class ServiceRegistry {
 public:
  template <class T>
  void Provide(std::shared_ptr<T> service) {
    services_[typeid(T)] = std::move(service);
  }

  template <class T>
  T* Find() const {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  template <class T>
  T& Get() const {
    if (T* s = Find<T>()) {
      return *s;
    }
    throw std::logic_error("no " + ReadableTypeName<T>() + " facility has been provided");
  }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
};

}  // namespace quindle
