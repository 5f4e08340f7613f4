#include "kit/carried/SushiContainers.h"

#include <algorithm>

#include "engine/Log.h"
#include "presentation/drawing/PictureSnapshot.h"

namespace kit {

namespace {

void SetAnimatorEnabled(Container& slot, bool enabled) {
    if (SushiToEat* piece = slot.sushiToEat.get())
        if (engine::Animator* a = piece->animator.get()) a->SetEnabled(enabled);
}
// Pieces on the table are this wide (world units): a row of pieces a slot apart, or one piece
// (a bowl) alone in the middle of the table.
constexpr float kPieceOnTableWidth = 0.95f;
constexpr float kAloneOnTableWidth = 1.7f;
// No piece stands taller than this on the table (a skewer), so that it hides no customer.
constexpr float kPieceOnTableHeight = 1.5f;
constexpr float kRowMiddle = 1;  // slot units from the first plate to the table's middle

// The piece on its plate, as wide as the table leaves it (and no taller than kPieceOnTableHeight),
// whatever size its station drew it at (an unmeasurable piece keeps a fifth of its size): a piece
// of a row with its middle on the plate, a piece alone standing on the table with its bottom on it,
// `heightScale` as high as it is drawn.
void FitOnTable(engine::GameObject& piece, bool alone, float heightScale) {
    engine::Transform& t = piece.transform();
    t.localPosition = {};
    t.localScale = {1, 1, 1};
    const presentation::PictureBox box = presentation::BoundsOf(piece);
    const engine::Vec3 parentScale =
        piece.parent() ? piece.parent()->transform().lossyScale() : engine::Vec3{1, 1, 1};
    const float width = parentScale.x != 0 ? box.size().x / parentScale.x : 0;
    const float height = parentScale.y != 0 ? box.size().y / parentScale.y : 0;
    const float wanted = alone ? kAloneOnTableWidth : kPieceOnTableWidth;
    const float s = box.empty() || width <= 0 || height <= 0
                        ? 0.2f
                        : std::min(wanted / width, kPieceOnTableHeight / (height * heightScale));
    t.localScale = {s, s * heightScale, s};
    if (box.empty() || parentScale.y == 0) return;
    // A piece drawn off its own origin still sits where it should.
    const engine::Vec3 origin = piece.transform().position();
    const engine::Vec2 middle = box.center() - engine::Vec2{origin.x, origin.y};
    const float bottom = alone ? box.size().y / 2 : 0;
    t.localPosition = {-middle.x * s / parentScale.x,
                       (bottom - middle.y) * s * heightScale / parentScale.y, 0};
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

void SushiContainers::LayOutBefore(engine::Vec3 table, float heightScale) {
    const bool alone = containerCount() == 1;
    for (int i = 0; i < containerCount(); ++i) {
        Container* slot = Slot(i);
        if (!slot) continue;
        const float x = alone ? kRowMiddle : static_cast<float>(i);
        slot->transform().SetPosition(table + engine::Vec3{x, 0, 0});
        if (SushiToEat* holder = slot->sushiToEat.get()) {
            engine::Transform& t = holder->transform();
            // The piece sits on its own plate, wherever the stations left it.
            t.localPosition = {};
            t.localScale = {1, 1, 1};
            if (!holder->gameObject().children().empty())
                FitOnTable(*holder->gameObject().children().front(), alone, heightScale);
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
