#pragma once
// A list of callbacks invoked together (a button's onClick, a toggle's onValueChanged, an
// animation's complete event). Invoking walks a copy, so a callback may add or remove
// listeners, its own included, without disturbing the call in progress. A listener added with
// an owner component is skipped and forgotten once that component is gone, so a callback that
// captured the owner never runs on freed memory.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace engine {

template <class... Args>
class EventList {
  public:
    using Callback = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Callback callback, const Component* owner = nullptr) {
        Listener l{nextId_++, std::move(callback), {}, owner != nullptr};
        if (owner) l.owner = owner->weak_from_this();
        listeners_.push_back(std::move(l));
        return listeners_.back().id;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    [[nodiscard]] std::size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) {
        std::erase_if(listeners_,
                      [](const Listener& l) { return l.hasOwner && l.owner.expired(); });
        const auto snapshot = listeners_;
        for (const Listener& l : snapshot) {
            if (l.hasOwner && l.owner.expired()) continue;  // its owner died during this call
            if (l.callback) l.callback(args...);
        }
    }

  private:
    struct Listener {
        int id = 0;
        Callback callback;
        std::weak_ptr<const Component> owner;
        bool hasOwner = false;
    };
    std::vector<Listener> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
