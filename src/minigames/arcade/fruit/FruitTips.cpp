/*
 * Decides at the start of the scene whether to teach. On a first run it speaks the instruction and
 * points at the cannon; otherwise it takes the same closing path that ends a lesson, which hides
 * the text the builder created visible.
 */
#include "minigames/arcade/fruit/FruitTips.h"

#include "engine/Log.h"
#include "kit/MiniGame.h"
#include "minigames/arcade/fruit/FruitNames.h"
#include "presentation/LightPos.h"
#include "presentation/TipsFinger.h"
#include "presentation/VoiceManager.h"

namespace minigames::fruit {

void FruitTips::Start() {
    engine::Log("检测是否第一次运行消灭水果");
    if (!kit::MiniGame::Instance().FirstRun()) {
        engine::Log("并不是第一次运行，关闭提示脚本");
        CloseTips();
        return;
    }
    engine::Log("是第一次运行，启动教学");
    engine::Log("拖动炮台对准水果射击");
    presentation::VoiceManager::Instance().PlayVoices("拖动炮台对准水果射击");
    firstRun = true;
    if (engine::GameObject* gun = objGun.get()) {
        const engine::Vec2 at = gun->transform().position().xy();
        presentation::LightPos::Create().Show(at);
        // One unit to the right, so the finger points from beside the cannon's middle.
        presentation::TipsFinger::Create().Show(at + engine::Vec2{1, 0});
    }
}

// Can be called with no lesson running: the spotlight and finger are closed if they exist, and a
// lost label is passed over. Marking the tutorial as seen is what keeps the lesson from starting
// again on later visits.
void FruitTips::CloseTips() {
    if (presentation::LightPos::exists()) presentation::LightPos::Instance().Close();
    if (presentation::TipsFinger::exists()) presentation::TipsFinger::Instance().Close();
    if (engine::SpriteRenderer* text = textTips.get()) text->SetEnabled(false);
    firstRun = true;
    kit::MiniGame::Instance().MarkTutorialSeen();
}

}  // namespace minigames::fruit
