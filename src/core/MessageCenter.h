#pragma once
// The process-wide message bus: handlers listen by message name; a dispatch calls them at once,
// in the order they were added. Used by the ad and promotion panels to talk to each other.
#include <string>

#include "core/MessageEntity.h"
#include "core/MsgHandler.h"

namespace core {

class MessageCenter {
  public:
    // Appends `handler` to the list of `messageType`; the same handler added twice is called twice.
    static void AddMsgListener(const std::string& messageType, MsgHandler handler);
    // Removes the last handler of `messageType` equal to `handler` (same target and method).
    static void RemoveMsgListener(const std::string& messageType, const MsgHandler& handler);
    // Forgets every name and handler.
    static void ClearMsgListener();

    // Calls every handler of `messageType` now, in order. An empty or unknown name does nothing.
    // Handlers added or removed meanwhile take effect from the next dispatch.
    static void DispatchMessage(const std::string& messageType);
    static void DispatchMessage(const std::string& messageType, const MessageEntity& msgEntity);

    // Handlers currently listening to `messageType`.
    [[nodiscard]] static std::size_t ListenerCount(const std::string& messageType);

  private:
    static void Dispatch(const std::string& messageType, const MessageEntity* msgEntity);
};

}  // namespace core
