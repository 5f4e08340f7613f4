#pragma once
// One panel at a time. What a child must see whole holds the slot while it is up: a tutorial
// card, a result panel, the continue offer, an automatic pop-up, a native ad, and an order
// being eaten and paid for (until its last coin is collected). The automatic pop-ups, the
// native ads and the continue offer ask the slot before they open; while it is busy they wait
// (nothing is dropped, so every one still comes, at the next free moment), and they open one
// at a time. A scene change under way counts as busy too: its cover would hide what opened and
// the new scene would lose it.
#include <string>

#include "engine/GameObject.h"

namespace ads {

class PanelSlot {
  public:
    // `panel` holds the slot whenever it is shown (active in the hierarchy), until it is gone.
    static void Occupy(engine::GameObject& panel);
    static void Occupy(const engine::ObjectHandle& panel);
    // What asked has just opened something that shows a frame later (the host's native ad):
    // the slot stays busy until then, so that nothing else opens in between.
    static void Claim();

    // Holds the slot for as long as it lives, or until Release.
    class Hold {
      public:
        explicit Hold(std::string what);
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();
        void Release();

      private:
        std::string what_;
        bool held_ = true;
    };

    // Something holds the slot. `asking` does not count: a panel never waits for itself.
    [[nodiscard]] static bool Busy(const engine::GameObject* asking = nullptr);
    // The name of what holds it (for log lines and tests); empty when it is free.
    [[nodiscard]] static std::string Holder(const engine::GameObject* asking = nullptr);
};

}  // namespace ads
