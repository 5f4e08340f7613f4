/*
 * Holds the state of one game: the spawning of fish, the catch count, the displayed clock and the
 * end of play. Start looks up the target kind before it fills the lake, so the first fish already
 * follow the preference. Afterwards each fish calls back when it is hooked, landed or escaped, and
 * a timer calls TimeOut. The over flag set there stops later landings from being counted.
 */
#include "minigames/fishing/FishManager.h"

#include <algorithm>
#include <cstdio>

#include "core/CountTimer.h"
#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "kit/MiniGame.h"
#include "kit/results/FishingResultPanel.h"
#include "minigames/fishing/AIFish.h"
#include "minigames/fishing/FishTips.h"
#include "minigames/fishing/FishingNames.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/ShownObjects.h"
#include "presentation/VoiceManager.h"
#include "save/DataManager.h"

namespace minigames::fishing {

namespace {

void SetShownRenderer(const engine::Ref<engine::SpriteRenderer>& r, bool shown) {
    if (engine::SpriteRenderer* s = r.get()) s->gameObject().SetActive(shown);
}

}  // namespace

// Works on whole seconds, with negative input taken as zero. For 75.9 it uses 75: no tens of
// minutes, 1 minute, then 15 split into 1 and 5, giving "01:15".
std::string FishManager::FormatTime(float seconds) {
    const int s = static_cast<int>(std::max(0.0f, seconds));
    char text[32];
    std::snprintf(text, sizeof text, "%d%d:%d%d", s / 600, s / 60 - 10 * (s / 600), (s % 60) / 10,
                  (s % 60) % 10);
    return text;
}

void FishManager::Start() {
    prefMainFish = nullptr;
    SetShownRenderer(fishImg, false);
    SetShownRenderer(textGrade, false);
    const std::string target = save::DataManager::Instance().GetGameData().mainFish.value_or("");
    for (const MainFishData& kind : mainFishData) {
        // The first matching kind wins. Without a match the picture and the count stay hidden and
        // spawning has no preference.
        if (kind.mainFishName != target) continue;
        prefMainFish = kind.prefObj;
        if (engine::SpriteRenderer* picture = fishImg.get()) {
            picture->SetGlyph(kind.sprite);
            picture->gameObject().SetActive(true);
        }
        SetShownRenderer(textGrade, true);
        if (kit::FishingResultPanel::exists())
            presentation::SetShown(kit::FishingResultPanel::Instance().objNext, false);
        break;
    }
    curTime = maxTime;
    if (engine::SpriteRenderer* grade = textGrade.get())
        grade->SetText("X" + std::to_string(curFishCount));
    if (engine::SpriteRenderer* time = textTime.get()) time->SetText("00:00");
    for (std::size_t i = 0; i < prefFishes.size(); ++i) MakeFish();
    engine::Ref<FishManager> self(this);
    // This timer ends the game; curTime is counted down separately in Update and only feeds the
    // display.
    core::CountTimer::Instance().AddTimer(
        kGameTimer, maxTime,
        [self] {
            if (self) self->TimeOut();
        },
        false);
    presentation::SetShown(objResult, false);
    engine::Log("钓鱼游玩次数为" + std::to_string(kit::MiniGame::Instance().PlayCount()));
}

void FishManager::Update() {
    curTime = std::max(0.0f, curTime - engine::Engine::Get().clock().deltaTime());
    if (engine::SpriteRenderer* time = textTime.get()) time->SetText(FormatTime(curTime));
}

// Builds a fish, then sets its kind name and position, and calls Init last, which starts it
// swimming. With no templates it does nothing.
void FishManager::MakeFish() {
    if (prefFishes.empty()) return;
    allFishCount += 1;
    const FishTemplate* pick = nullptr;
    // The index draws below need an upper bound that is left out, so this one gives 0 to 9, and 4
    // to 9 choose the target: six in ten. If the target is also one of five prefFishes, its whole
    // share is 0.6 + 0.4 / 5 = 0.68.
    if (prefMainFish && core::Random::Range(0, 10) > 3)
        pick = prefMainFish;
    else
        pick = &prefFishes[static_cast<std::size_t>(
            core::Random::Range(0, static_cast<int>(prefFishes.size())))];
    // The running number keeps two fish of one kind from sharing an object name, and with it the
    // timer keys AIFish builds from that name.
    engine::GameObject& fish = pick->make(gameObject(), pick->name + std::to_string(allFishCount));
    AIFish* ai = fish.GetComponent<AIFish>();
    if (ai) ai->fishName = pick->name;
    if (!bornPoses.empty()) {
        const engine::GameObject* anchor = bornPoses[static_cast<std::size_t>(core::Random::Range(
                                                         0, static_cast<int>(bornPoses.size())))]
                                               .get();
        // An anchor that no longer exists falls back to the world origin.
        const engine::Vec3 at = anchor ? anchor->transform().position() : engine::Vec3{};
        fish.transform().SetPosition(
            at + engine::Vec3{0, static_cast<float>(core::Random::Range(-1, 1)), 0});
    }
    if (ai) ai->Init();
}

// Not a pure query: each call with a stock kind raises the count, so call it once per landed fish.
bool FishManager::IsMainFish(const std::string& fishName) {
    const bool stock =
        std::any_of(mainFishData.begin(), mainFishData.end(),
                    [&](const MainFishData& d) { return d.mainFishName == fishName; });
    if (!stock) return false;
    curFishCount += 1;
    if (engine::SpriteRenderer* grade = textGrade.get())
        grade->SetText("X" + std::to_string(curFishCount));
    return true;
}

void FishManager::OnFishHooked() {
    if (reelSaid_) return;
    reelSaid_ = true;
    presentation::VoiceManager::Instance().PlayVoices(kReelVoice);
}

void FishManager::TimeOut() {
    // Set first, so that a fish landed from here on cannot change the count shown in the caption.
    over_ = true;
    kit::MiniGame::Instance().CountPlay();
    if (FishTips::exists() && FishTips::Instance().firstRun) {
        engine::Log("这里播放语音开始吧");
        FishTips::Instance().CloseTips();
    }
    kit::FishingResultPanel& panel = kit::FishingResultPanel::Instance();
    if (engine::SpriteRenderer* caption = panel.caption.get())
        caption->SetText(presentation::LanguageLocalization::IsChinese
                             ? "钓到 " + std::to_string(curFishCount) + " 条鱼！"
                             : std::to_string(curFishCount) + " fish caught!");
    panel.Success();
    kit::MiniGame::Instance().Finish(
        true, "fishing over: " + std::to_string(curFishCount) + " fish caught");
}

}  // namespace minigames::fishing
