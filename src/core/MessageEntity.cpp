/*
 * Builds a message payload, leaving Value unset when the list is empty.
 */
#include "core/MessageEntity.h"

#include <utility>

namespace core {

MessageEntity::MessageEntity(std::optional<std::string> key, std::vector<std::any> obj)
    : Key(std::move(key)) {
    if (!obj.empty()) Value = std::move(obj);
}

}  // namespace core
