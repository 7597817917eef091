#pragma once

#include "core/SingleInstance.h"

namespace pimsy {

/// The base of a bridge to native code that exists once.
/// A device may lack the native half: calls then do nothing and give an empty answer.
template <typename T>
class SingleBridge : public SingleInstance<T> {
protected:
    SingleBridge()
        : SingleInstance<T>("This is a singleton, use getInstance, do not call the constructor directly") {}
};

} // namespace pimsy
