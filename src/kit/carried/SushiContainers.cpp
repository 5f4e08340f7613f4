#include "kit/carried/SushiContainers.h"

#include "engine/Log.h"

namespace kit {

namespace {

void SetAnimatorEnabled(Container& slot, bool enabled) {
    if (SushiToEat* piece = slot.sushiToEat.get())
        if (engine::Animator* a = piece->animator.get()) a->SetEnabled(enabled);
}
}  // namespace

void SushiContainers::Awake() {
    if (SushiContainers* carried = Find(); carried && carried != this) {
        yielded_ = true;
        gameObject().Destroy();
        return;
    }
    RegisterInstance();
}

void SushiContainers::Start() {
    if (yielded_) return;
    if (!destroyOnLoad) gameObject().KeepAcrossScenes();
    engine::Log("关闭动画器");
    for (const auto& slot : objContainers)
        if (Container* c = slot.get()) SetAnimatorEnabled(*c, false);
}

Container* SushiContainers::Slot(int index) const {
    if (index < 0 || index >= containerCount()) return nullptr;
    return objContainers[static_cast<std::size_t>(index)].get();
}

void SushiContainers::PushSushi(engine::GameObject& obj) {
    Container* slot = Slot(curIndex);
    SushiToEat* holder = slot ? slot->sushiToEat.get() : nullptr;
    if (!holder) {
        engine::LogWarning("carried food: no free slot for " + obj.name());
        return;
    }
    obj.SetParent(&holder->gameObject(), true);
    ++curIndex;
}

engine::GameObject* SushiContainers::GetSushi() {
    if (removeIndex >= containerCount()) return nullptr;
    Container* slot = Slot(removeIndex);
    ++removeIndex;
    SushiToEat* holder = slot ? slot->sushiToEat.get() : nullptr;
    if (!holder) return nullptr;
    engine::Transform& t = holder->transform();
    t.localPosition = {};
    t.localScale = {1, 1, 1};
    if (!holder->gameObject().children().empty())
        holder->gameObject().children().front()->transform().localPosition = {};
    return &holder->gameObject();
}

void SushiContainers::ReadyToBeEat() {
    for (const auto& ref : objContainers) {
        Container* slot = ref.get();
        SushiToEat* holder = slot ? slot->sushiToEat.get() : nullptr;
        if (holder) holder->gameObject().SetParent(&slot->gameObject(), true);
    }
}

void SushiContainers::LayOutBefore(engine::Vec3 table) {
    for (int i = 0; i < containerCount(); ++i) {
        Container* slot = Slot(i);
        if (!slot) continue;
        slot->transform().SetPosition(table + engine::Vec3{static_cast<float>(i), 0, 0});
        if (SushiToEat* holder = slot->sushiToEat.get()) {
            engine::Transform& t = holder->transform();
            // The piece sits on its own plate, wherever the stations left it.
            t.localPosition = {};
            t.localScale = {1, 1, 1};
            if (!holder->gameObject().children().empty()) {
                engine::Transform& piece = holder->gameObject().children().front()->transform();
                piece.localPosition = {};
                piece.localScale = {0.2f, 0.2f, 0.2f};
            }
        }
    }
}

void SushiContainers::MoveFoodTo(engine::Vec3 table) {
    engine::Log("移动到盘中,激活动画器");
    LayOutBefore(table);
    for (int i = 0; i < containerCount(); ++i) {
        Container* slot = Slot(i);
        if (!slot) continue;
        engine::Log(slot->gameObject().name());
        SetAnimatorEnabled(*slot, true);
    }
}

void SushiContainers::MoveFoodToMouth(engine::Vec3 table) {
    Container* slot = Slot(curMoveFood);
    ++curMoveFood;
    if (!slot) return;
    if (SushiToEat* holder = slot->sushiToEat.get()) holder->ReadyToEat();
    slot->transform().SetPosition(table);
}

}  // namespace kit
