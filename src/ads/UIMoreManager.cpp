/*
 * Folds a set of buttons into the group's origin and out again, flipping _isShow at each toggle.
 * Start has to run before the first Toggle, since it records where the side element rests and
 * shrinks the items to nothing.
 */
#include "ads/UIMoreManager.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Widget.h"
#include "presentation/AudioManager.h"

namespace ads {

void UIMoreManager::Start() {
    if (engine::GameObject* aside = _goMiniGame.get())
        _miniGamePosX = aside->transform().localPosition.x;
    for (const auto& item : _Items)
        if (engine::GameObject* o = item.get()) o->transform().localScale = {0, 0, 1};
}

void UIMoreManager::Toggle() {
    presentation::AudioManager::Instance().PlayEffect("按钮");
    const bool wasOpen = _isShow;
    _isShow = !_isShow;
    for (std::size_t i = 0; i < _Items.size(); ++i) {
        engine::GameObject* o = _Items[i].get();
        if (!o) continue;
        if (wasOpen) {
            engine::Tween::MoveLocal(*o, {0, 0, 0}, kMoveSeconds).SetUpdate(true);
            engine::Tween::Scale(*o, 0, kCloseScaleSeconds).SetUpdate(true);
        } else {
            // An item without an entry in _trans opens at the origin: with 4 items and 3 places,
            // the last one only grows.
            const engine::Vec3 to = i < _trans.size() ? _trans[i] : engine::Vec3{};
            engine::Tween::MoveLocal(*o, to, kMoveSeconds).SetUpdate(true);
            engine::Tween::Scale(*o, 1, kOpenScaleSeconds).SetUpdate(true);
        }
    }
    if (engine::GameObject* aside = _goMiniGame.get())
        engine::Tween::MoveLocalX(*aside, _isShow ? kAsideX : _miniGamePosX, kMoveSeconds)
            .SetUpdate(true);
}

}  // namespace ads
