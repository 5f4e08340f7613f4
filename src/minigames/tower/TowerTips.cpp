/*
 * Steps through tutorial cards as a small state machine. SetTips1 puts up the backdrop and the
 * first card, then Press uses _tips to pick the next card and its voice line, until the last press
 * closes everything and calls onClose. The level-1 run goes through 1, 2, 3 and the level-2 run
 * through 4, 5, 6, 7. Earlier cards are not hidden one by one: Close switches off their common
 * parent. Arrows and hands are animated beside this by timed chains begun in Start and SetTips1.
 */
#include "minigames/tower/TowerTips.h"

#include <string>
#include <vector>

#include "ads/PanelSlot.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "presentation/AudioManager.h"
#include "presentation/ShownObjects.h"
#include "presentation/VoiceManager.h"

namespace minigames::tower {

namespace {

void Voice(const char* name) {
    presentation::VoiceManager::Instance().PlayVoices(std::vector<std::string>{name});
}

}  // namespace

void TowerTips::Start() {
    // Nothing opens over a card the child is reading.
    if (!_prop.empty()) ads::PanelSlot::Occupy(_prop[0]);
    for (const auto& h : _danger)
        if (engine::GameObject* d = h.get()) engine::Tween::Scale(*d, 2.0f, 1);
    Arrow(0);
    SetDialogueBox();
}

bool TowerTips::showing() const {
    // Asks for activeInHierarchy, so a backdrop under a hidden parent counts as not showing, as
    // does an empty _prop.
    const engine::GameObject* backdrop = _prop.empty() ? nullptr : _prop[0].get();
    return backdrop && backdrop->activeInHierarchy();
}

void TowerTips::Show(int index, bool shown) {
    if (index >= 0 && index < static_cast<int>(_prop.size()))
        presentation::SetShown(_prop[static_cast<std::size_t>(index)], shown);
}

void TowerTips::SetDialogueBox() {
    for (const auto& h : _dialogueBox)
        if (engine::GameObject* box = h.get())
            engine::Tween::Scale(*box, 1.2f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
}

// Starts the arrows one after another, 1.2 seconds apart: arrow 2 begins to fade 2.4 seconds after
// arrow 0. A missing arrow is skipped but still takes its turn, and an index past the end stops
// the chain.
void TowerTips::Arrow(std::size_t index) {
    if (index >= _arrow.size()) return;
    if (engine::GameObject* arrow = _arrow[index].get())
        engine::Tween::Fade(*arrow, 0, 1).SetLoops(-1, engine::LoopType::Restart);
    engine::Ref<TowerTips> self(this);
    gameObject().StartSequence(engine::Sequence().Wait(1.2f).Do([self, index] {
        if (self) self->Arrow(index + 1);
    }));
}

// Each hand gets two seconds before the next one starts. Unlike in Arrow, a missing hand ends the
// chain.
void TowerTips::Hand(std::size_t index) {
    if (index >= _hand.size()) return;
    engine::GameObject* hand = _hand[index].get();
    if (!hand) return;
    hand->SetActive(true);
    engine::Tween::RotateLocal(*hand, {0, 0, 30}, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    engine::ObjectHandle h(hand);
    engine::Ref<TowerTips> self(this);
    gameObject().StartSequence(engine::Sequence().Wait(2).Do([self, h, index] {
        // A hand on the card that is up stays and taps on until the card goes.
        engine::GameObject* shown = h.get();
        if (!(shown && shown->parent() && shown->parent()->activeSelf()))
            presentation::SetShown(h, false);
        if (self) self->Hand(index + 1);
    }));
}

// Needed because Hand's chain does not wait for presses: it may have shown and hidden this card's
// hands before the card came up.
void TowerTips::ShowHandsOf(int card) {
    if (card < 0 || card >= static_cast<int>(_prop.size())) return;
    engine::GameObject* shownCard = _prop[static_cast<std::size_t>(card)].get();
    for (const auto& h : _hand) {
        engine::GameObject* hand = h.get();
        // A hand that is already active may have its endless rotation running, so it is passed
        // over to keep a second one from being laid on top.
        if (!hand || hand->parent() != shownCard || hand->activeSelf()) continue;
        hand->SetActive(true);
        engine::Tween::RotateLocal(*hand, {0, 0, 30}, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void TowerTips::SetTips1(int tips) {
    // Until this is set, Press does nothing.
    _isMouse = true;
    _tips = tips;
    Show(0, true);
    if (_prop.size() > 1)
        if (engine::GameObject* cards = _prop[1].get() ? _prop[1].get()->parent() : nullptr)
            cards->SetActive(true);
    Show(tips, true);
    if (tips == 1) {
        Hand(0);
        Voice("避开镂空楼层");
    } else {
        Voice("传送门");
    }
}

void TowerTips::OnPointerDown(const engine::PointerEventData& /*e*/) {
    Press();
}

void TowerTips::Close() {
    Show(0, false);
    if (_prop.size() > 1)
        if (engine::GameObject* cards = _prop[1].get() ? _prop[1].get()->parent() : nullptr)
            cards->SetActive(false);
    // Called last, so the cards are already hidden when the callback runs.
    if (onClose) onClose();
}

void TowerTips::Press() {
    if (!_isMouse) return;
    presentation::AudioManager::Instance().PlayEffect("点击");
    if (engine::GameObject* next = _next.get()) {
        engine::ObjectHandle h(next);
        engine::Tween::Scale(*next, 1.2f, 0.3f).OnComplete([h] {
            if (engine::GameObject* n = h.get()) engine::Tween::Scale(*n, 1.0f, 0.3f);
        });
    }
    auto hide = [this](std::size_t i) {
        if (i < _dialogueBox.size()) presentation::SetShown(_dialogueBox[i], false);
    };
    switch (_tips) {
        case 1:
            Show(2, true);
            ShowHandsOf(2);
            if (!_dialogueBox.empty())
                if (engine::GameObject* box = _dialogueBox[0].get(); box && box->parent())
                    box->parent()->SetActive(false);
            Voice("单个手指点击跳跃一层");
            _tips = 2;
            break;
        case 2:
            Show(3, true);
            ShowHandsOf(3);
            hide(1);
            hide(2);
            Voice("多个手指点击跳跃多层");
            _tips = 3;
            break;
        case 3:
        case 7:
            Close();
            break;
        case 4:
            Show(5, true);
            Voice("向上传送道具");
            _tips = 5;
            break;
        case 5:
            Show(6, true);
            Voice("向下传送道具");
            _tips = 6;
            break;
        case 6:
            Show(8, true);
            Voice("坍塌楼层");
            // From here _tips is a step number and not the index of the newest card: card 8 is up
            // while _tips is 7, which the next press takes as the end.
            _tips = 7;
            break;
        default:
            _tips += 1;
            break;
    }
}

}  // namespace minigames::tower
