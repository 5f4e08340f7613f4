/*
 * Shows the skewering lesson on a first run and puts it away at the first press. Start asks the
 * station whether this is the first run: if so it places the spotlight, the finger and the text,
 * and if not it destroys the lesson food and closes at once. Both paths end in CloseTips, which
 * also marks the lesson as seen when that is still due.
 */
#include "stations/kitchen/skewer/StabFoodTips.h"

#include "core/TouchProbe.h"
#include "engine/Log.h"
#include "kit/Station.h"
#include "presentation/LightPos.h"
#include "presentation/TipsFinger.h"
#include "stations/kitchen/skewer/SkewerNames.h"

namespace stations::skewer {

namespace {

constexpr engine::Vec2 kFingerBeside{1, 0};

}  // namespace

engine::GameObject* StabFoodTips::Dest() const {
    // An index outside the list gives null, so an empty list leaves the lesson without spotlight
    // and finger, but the text still shows.
    if (curIndex < 0 || curIndex >= static_cast<int>(objDests.size())) return nullptr;
    return objDests[static_cast<std::size_t>(curIndex)].get();
}

void StabFoodTips::Start() {
    engine::Log("检测是否第一次运行串烧烤");
    if (!kit::Station::Instance().FirstRun()) {
        engine::Log("并不是第一次运行，关闭提示脚本");
        if (engine::GameObject* lesson = Dest()) lesson->Destroy();
        CloseTips();
        return;
    }
    engine::Log("是第一次运行，启动教学");
    engine::Log(kLessonText);
    firstRun = true;
    if (engine::GameObject* lesson = Dest()) {
        const engine::Vec2 at = lesson->transform().position().xy();
        presentation::LightPos::Instance().Show(at);
        // The finger stands one world unit to the right of the food, so it does not cover it.
        presentation::TipsFinger::Create().Show(at + kFingerBeside);
    }
    if (engine::SpriteRenderer* text = textTips.get()) text->SetEnabled(true);
}

void StabFoodTips::Update() {
    if (firstRun && core::TouchPressed()) CloseTips();
}

void StabFoodTips::CloseTips() {
    presentation::LightPos::Instance().Close();
    presentation::TipsFinger::Create().Close();
    if (engine::SpriteRenderer* text = textTips.get()) text->SetEnabled(false);
    firstRun = true;
    // Later presses come back here; the key is written once.
    kit::Station& station = kit::Station::Instance();
    if (station.FirstRun()) station.MarkTutorialSeen();
}

}  // namespace stations::skewer
