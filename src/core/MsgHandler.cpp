/*
 * Builds handlers through two overloads: the component one delegates to the plain-address one,
 * then adds a weak reference that alive() checks.
 */
#include "core/MsgHandler.h"

#include <utility>

#include "engine/Component.h"

namespace core {

MsgHandler MsgHandler::Of(const engine::Component* owner, std::string method, Callback callback) {
    // Without the cast this call would pick the same overload again and recurse forever.
    MsgHandler handler =
        Of(static_cast<const void*>(owner), std::move(method), std::move(callback));
    if (owner) {
        handler.owner = owner->weak_from_this();
        handler.watchesOwner = true;
    }
    return handler;
}

MsgHandler MsgHandler::Of(const void* target, std::string method, Callback callback) {
    MsgHandler handler;
    handler.target = target;
    handler.method = std::move(method);
    handler.callback = std::move(callback);
    return handler;
}

}  // namespace core
