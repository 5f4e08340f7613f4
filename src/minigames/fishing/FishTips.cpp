/*
 * Starts the tutorial on a first run and otherwise shuts it down straight away. Angler and
 * FishManager read firstRun to decide whether to call CloseTips.
 */
#include "minigames/fishing/FishTips.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "kit/MiniGame.h"
#include "minigames/fishing/FishingNames.h"
#include "presentation/LightPos.h"
#include "presentation/ShownObjects.h"
#include "presentation/TipsDirection.h"
#include "presentation/TipsFinger.h"
#include "presentation/VoiceManager.h"

namespace minigames::fishing {

void FishTips::Start() {
    engine::Log("检测是否第一次运行钓鱼");
    if (!kit::MiniGame::Instance().FirstRun()) {
        engine::Log("并不是第一次运行，关闭提示脚本");
        firstRun = false;
        CloseTips();
        return;
    }
    engine::Log("是第一次运行，启动教学");
    engine::Log("点击屏幕不放的时间控制鱼线的长度");
    presentation::VoiceManager::Instance().PlayVoices(kThrowVoice);
    firstRun = true;
    // The spotlight appears only for a valid index whose mark still exists; the finger is shown
    // either way.
    if (curIndex >= 0 && curIndex < static_cast<int>(objDests.size()))
        if (engine::GameObject* mark = objDests[static_cast<std::size_t>(curIndex)].get())
            presentation::LightPos::Create().Show(mark->transform().position().xy());
    presentation::SetShown(objFinger, true);
}

// May be called repeatedly, since firstRun stays true after closing and each later press comes
// here again. The helpers are looked up, not created, so closing does not bring up one that was
// never shown. The tutorial is also marked as seen on this path.
void FishTips::CloseTips() {
    if (presentation::LightPos::exists()) presentation::LightPos::Instance().Close();
    if (presentation::TipsFinger::exists()) presentation::TipsFinger::Instance().Close();
    if (auto* d = engine::Engine::Get().world().FindFirstOfType<presentation::TipsDirection>())
        d->Close();
    if (engine::SpriteRenderer* text = textTips.get()) text->SetEnabled(false);
    presentation::SetShown(objFinger, false);
    kit::MiniGame::Instance().MarkTutorialSeen();
}

}  // namespace minigames::fishing
