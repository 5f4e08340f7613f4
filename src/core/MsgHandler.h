#pragma once
// A message-bus handler with an identity. Two handlers are equal when they have the same
// target (the object whose method it is) and the same method name, whatever the callable
// holds; this is what RemoveMsgListener compares, so a component can subscribe in Awake and
// unsubscribe in OnDestroy by building the same (this, "Method") pair again.
//
// A handler made for a component also watches its life: once the component is gone the
// handler is skipped, so a forgotten unsubscribe never calls into freed memory.
#include <functional>
#include <memory>
#include <string>

#include "core/MessageEntity.h"

namespace engine {
class Component;
}

namespace core {

struct MsgHandler {
    // The payload, or null when the message was sent without one.
    using Callback = std::function<void(const MessageEntity*)>;

    // Handler of a component's method, MsgHandler::Of(this, "Method", ...) inside a component:
    // skipped once the component has been destroyed.
    static MsgHandler Of(const engine::Component* owner, std::string method, Callback callback);
    // Handler of any other target (a plain object, a static function: pass its address).
    static MsgHandler Of(const void* target, std::string method, Callback callback);

    [[nodiscard]] bool SameAs(const MsgHandler& other) const {
        return target == other.target && method == other.method;
    }
    // False once the watched component is gone.
    [[nodiscard]] bool alive() const { return !watchesOwner || !owner.expired(); }

    const void* target = nullptr;
    std::string method;
    Callback callback;
    std::weak_ptr<const void> owner;
    bool watchesOwner = false;
};

}  // namespace core
