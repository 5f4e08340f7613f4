/*
 * Runs the first-run lesson: on a first run it speaks the instruction, puts a spotlight on the
 * marked spot and draws a stroke across it; on a later run it closes the tip at once. The MiniGame
 * decides which run this is, and closing the tip marks the tutorial as seen there.
 */
#include "minigames/arcade/puzzle/PuzzleTips.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "kit/MiniGame.h"
#include "minigames/arcade/puzzle/PuzzleNames.h"
#include "presentation/LightPos.h"
#include "presentation/TipsDirection.h"
#include "presentation/TipsFinger.h"
#include "presentation/VoiceManager.h"

namespace minigames::puzzle {

namespace {

presentation::TipsDirection* Direction() {
    return engine::Engine::Get().world().FindFirstOfType<presentation::TipsDirection>();
}

}  // namespace

void PuzzleTips::Start() {
    engine::Log("检测是否第一次运行华容道");
    if (!kit::MiniGame::Instance().FirstRun()) {
        engine::Log("并不是第一次运行，关闭提示脚本");
        CloseTips();
        return;
    }
    engine::Log("是第一次运行，启动教学");
    engine::Log("拖动寿司上下左右移动");
    presentation::VoiceManager::Instance().PlayVoices("拖动寿司上下左右移动");
    firstRun = true;
    // With no mark for this index the voice has already played, and only the spotlight and stroke
    // are left out.
    if (curIndex < 0 || curIndex >= static_cast<int>(objDests.size())) return;
    engine::GameObject* mark = objDests[static_cast<std::size_t>(curIndex)].get();
    if (!mark) return;
    const engine::Vec2 at = mark->transform().position().xy();
    presentation::LightPos::Create().Show(at);
    // The stroke is centred on the mark and 10.8 units long: a mark at x = -1 gives one from -6.4
    // to 4.4.
    if (presentation::TipsDirection* d = Direction())
        d->Show(at - engine::Vec2{5.4f, 0}, at + engine::Vec2{5.4f, 0});
}

void PuzzleTips::CloseTips() {
    if (presentation::LightPos::exists()) presentation::LightPos::Instance().Close();
    if (presentation::TipsFinger::exists()) presentation::TipsFinger::Instance().Close();
    if (presentation::TipsDirection* d = Direction()) d->Close();
    if (engine::SpriteRenderer* text = textTips.get()) text->SetEnabled(false);
    firstRun = true;
    kit::MiniGame::Instance().MarkTutorialSeen();
}

}  // namespace minigames::puzzle
