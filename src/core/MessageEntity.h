#pragma once
// The payload of a bus message: an optional key and an optional list of values of any type.
#include <any>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace core {

struct MessageEntity {
    std::optional<std::string> Key;
    std::optional<std::vector<std::any>> Value;  // never an empty list: empty means none

    MessageEntity() = default;
    // `obj` becomes Value only when it holds at least one element.
    MessageEntity(std::optional<std::string> key, std::vector<std::any> obj);

    // The value at `index` when it is there and of type T, else null.
    template <class T>
    [[nodiscard]] const T* ValueAt(std::size_t index) const {
        if (!Value || index >= Value->size()) return nullptr;
        return std::any_cast<T>(&(*Value)[index]);
    }
};

}  // namespace core
