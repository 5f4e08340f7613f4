/*
 * Leaves the tip showing for kTipsSeconds on a first run and hides it at once otherwise; both ways
 * end in CloseTips.
 */
#include "stations/kitchen/cutting/CutFoodTips.h"

#include "core/WaitToDoSomething.h"
#include "engine/Log.h"
#include "kit/Station.h"
#include "stations/kitchen/cutting/CuttingNames.h"

namespace stations::cutting {

void CutFoodTips::Start() {
    engine::Log("检测是否第一次运行切食物");
    if (!kit::Station::Instance().FirstRun()) {
        engine::Log("并不是第一次运行，关闭提示脚本");
        CloseTips();
        return;
    }
    engine::Log("是第一次运行，启动教学");
    engine::Log(cutting::kTipsLine);
    firstRun = true;
    // The wait can outlast this component, so the callback checks a reference instead of using a
    // bare this.
    engine::Ref<CutFoodTips> self(this);
    core::WaitToDoSomething::Instance().DoThis(cutting::kTipsSeconds, [self] {
        if (self) self->CloseTips();
    });
}

void CutFoodTips::CloseTips() {
    if (engine::SpriteRenderer* text = textTips.get()) text->SetEnabled(false);
    if (engine::GameObject* tips = objTips.get()) tips->SetActive(false);
    firstRun = true;
    kit::Station::Instance().MarkTutorialSeen();
}

}  // namespace stations::cutting
