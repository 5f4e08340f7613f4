#pragma once
// dynamic_cast<T*> of a component, remembered per kind of component. Finding components by
// type is the commonest query of scenes and the bot, and a dynamic_cast walks the class tree
// (comparing names) every time; but a cast between the same two classes always comes out the
// same (no component class has a virtual base), so after the first cast of a kind of component
// to T it is one look-up and a pointer offset. Single-threaded, like everything in the game.
#include <cstddef>
#include <limits>
#include <typeinfo>
#include <unordered_map>

#include "engine/Component.h"

namespace engine {

template <class T>
[[nodiscard]] T* ComponentCast(Component* component) {
    if (!component) return nullptr;
    static constexpr std::ptrdiff_t kNotAT = std::numeric_limits<std::ptrdiff_t>::min();
    // By the kind's type record (one per class in the program): offset of the T inside it.
    static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const std::type_info* kind = &typeid(*component);
    auto it = offsets.find(kind);
    if (it == offsets.end()) {
        T* cast = dynamic_cast<T*>(component);
        const std::ptrdiff_t offset =
            cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(component)
                 : kNotAT;
        it = offsets.emplace(kind, offset).first;
    }
    if (it->second == kNotAT) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + it->second);
}

}  // namespace engine
