#pragma once
// The tower game's spoken tutorial cards, shown the first time level 1 or level 2 is chosen
// in a program run; the player steps through them by pressing on the tutorial area. The game
// runs on while the cards are up.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/PointerHandler.h"

namespace minigames::tower {

class TowerTips : public engine::Component, public engine::PointerHandler {
  public:
    // [0] the backdrop (the press area), [1] first level-1 card, [2], [3] next level-1 cards,
    // [4] first level-2 card, [5], [6], [8] next level-2 cards ([7] is not used).
    std::vector<engine::ObjectHandle> _prop;
    int _tips = 0;
    std::vector<engine::ObjectHandle> _danger, _arrow, _dialogueBox, _hand;
    engine::ObjectHandle _next;
    bool _isMouse = false;
    // Called when the last card closes.
    std::function<void()> onClose;

    void Start() override;
    void SetTips1(int tips);
    void SetDialogueBox();
    void OnPointerDown(const engine::PointerEventData& e) override;
    // The press handler's work (the tutorial area was pressed).
    void Press();

    // A card is up.
    [[nodiscard]] bool showing() const;

  private:
    void Show(int index, bool shown);
    void Hand(std::size_t index);
    // Shows the hands on card `card` (an index of `_prop`) that are hidden, tapping.
    void ShowHandsOf(int card);
    void Arrow(std::size_t index);
    void Close();
};

}  // namespace minigames::tower
