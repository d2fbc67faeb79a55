#pragma once

#include "engine/core/Component.h"
#include "engine/core/RunStatic.h"

// A component that becomes its class's shared instance when it wakes. Instance never makes one: it is empty
// before the first has woken and after the last has gone.
template <typename T, typename Base = Component>
class MonoSingleton : public Base {
 public:
  static Ref<T> Instance() { return *m_instance; }

 protected:
  void Awake() override { m_instance = Ref<T>(static_cast<T*>(this)); }

 private:
  static inline RunStatic<Ref<T>> m_instance;
};
