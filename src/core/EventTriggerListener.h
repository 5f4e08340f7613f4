#pragma once
// Relays the interface's pointer events on one widget object to plain callbacks, each given the
// listener's object. Any callback may be left unset.
#include <functional>

#include "engine/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class GameObject;
}

namespace core {

class EventTriggerListener : public engine::Component, public engine::PointerHandler {
  public:
    using VoidDelegate = std::function<void(engine::GameObject*)>;

    // The listener on `go`, attached first when there is none. Null only for a null `go`.
    static EventTriggerListener* Get(engine::GameObject* go);

    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;
    VoidDelegate onSelect;
    VoidDelegate onUpdateSelect;

    void OnPointerClick(const engine::PointerEventData& e) override;
    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerEnter(const engine::PointerEventData& e) override;
    void OnPointerExit(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
    void OnSelect() override;
    void OnUpdateSelected() override;

  private:
    void Relay(const VoidDelegate& callback);
};

}  // namespace core
