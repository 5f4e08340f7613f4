#include "core/MessageCenter.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace core {

namespace {
// Message name -> handlers in the order they were added. Names stay once added.
std::map<std::string, std::vector<MsgHandler>>& dicMessage() {
    static std::map<std::string, std::vector<MsgHandler>> dic;
    return dic;
}
}  // namespace

void MessageCenter::AddMsgListener(const std::string& messageType, MsgHandler handler) {
    dicMessage()[messageType].push_back(std::move(handler));
}

void MessageCenter::RemoveMsgListener(const std::string& messageType, const MsgHandler& handler) {
    auto found = dicMessage().find(messageType);
    if (found == dicMessage().end()) return;
    auto& list = found->second;
    auto last = std::find_if(list.rbegin(), list.rend(),
                             [&](const MsgHandler& h) { return h.SameAs(handler); });
    if (last != list.rend()) list.erase(std::next(last).base());
}

void MessageCenter::ClearMsgListener() {
    dicMessage().clear();
}

void MessageCenter::DispatchMessage(const std::string& messageType) {
    Dispatch(messageType, nullptr);
}

void MessageCenter::DispatchMessage(const std::string& messageType,
                                    const MessageEntity& msgEntity) {
    Dispatch(messageType, &msgEntity);
}

std::size_t MessageCenter::ListenerCount(const std::string& messageType) {
    auto found = dicMessage().find(messageType);
    return found == dicMessage().end() ? 0 : found->second.size();
}

void MessageCenter::Dispatch(const std::string& messageType, const MessageEntity* msgEntity) {
    if (messageType.empty()) return;
    auto found = dicMessage().find(messageType);
    if (found == dicMessage().end()) return;
    // Handlers of components that died without unsubscribing are dropped here.
    std::erase_if(found->second, [](const MsgHandler& h) { return !h.alive(); });
    if (found->second.empty()) return;
    // Call a copy: a handler may change this list (or clear the bus) while it runs.
    const std::vector<MsgHandler> calling = found->second;
    for (const MsgHandler& handler : calling)
        if (handler.alive() && handler.callback) handler.callback(msgEntity);
}

}  // namespace core
