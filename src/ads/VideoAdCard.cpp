/*
 * Runs the short-video card from its creation to the callback. Play builds the card, stops the
 * game clock and remembers the card in g_card for Showing. Update then counts down in unscaled
 * time, which goes on while the game clock stands, and at zero releases the clock, destroys the
 * card and reports back.
 */
#include "ads/VideoAdCard.h"

#include <cmath>

#include "ads/PanelBuild.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/AudioManager.h"
#include "presentation/UIBuild.h"

namespace ads {

namespace {

namespace ui = presentation::ui;

engine::Ref<VideoAdCard> g_card;

}  // namespace

void VideoAdCard::Play(std::function<void()> onWatched) {
    auto& object = engine::Engine::Get().world().CreateObject("VideoAdCardRoot");
    auto& card = object.AddComponent<VideoAdCard>();
    card.onWatched_ = std::move(onWatched);
    card.Build();
    card.time_.Stop();
    g_card = &card;
    presentation::AudioManager::Instance().PlayEffect("视频广告");
    engine::Log("desktop host: video card plays for " + std::to_string(kSeconds) + " s");
}

bool VideoAdCard::Showing() {
    const VideoAdCard* card = g_card.get();
    // A card already marked for destruction counts as closed.
    return card && !card->gameObject().destroyPending();
}

void VideoAdCard::Build() {
    auto& canvas = ui::MakeCanvas("VideoAdCanvas", kHostCardOrder, &gameObject());
    auto& back = ui::MakeImage("VideoAdCard", canvas, kCoverAllPixels, {},
                               engine::Color::Hex(0x1E2A44), engine::ShapeKind::Rect, 0);
    auto& content = ui::MakeWidget("VideoAdContent", back.gameObject(), {1400, 800});
    FitToView(content);
    picture_ = &ui::MakeGlyph("VideoAdPicture", content, {420, 420}, {0, 90}, "📺").gameObject();
    ui::MakeLabel("VideoAdTitle", content, {1400, 90}, {0, -200},
                  Lines("短片播放中…", "A short video is playing…"), 56,
                  engine::Color::Hex(0xFFFFFF));
    countdown_ = &ui::MakeLabel("VideoAdCountdown", content, {300, 150}, {0, -340}, "", 110,
                                engine::Color::Hex(0xFFD166))
                      .gameObject();
}

void VideoAdCard::Update() {
    const float dt = engine::Engine::Get().clock().unscaledDeltaTime();
    secondsLeft_ -= dt;
    // Rounding up keeps "3" on screen from 3.0 down to just above 2.0, and the clamp turns an
    // overshoot such as -0.01 into 0. shown_ starts at -1, so the first frame writes the text.
    const int whole = static_cast<int>(std::ceil(std::max(0.0f, secondsLeft_)));
    if (whole != shown_) {
        shown_ = whole;
        if (engine::GameObject* c = countdown_.get())
            c->GetComponent<engine::Text>()->text = std::to_string(whole);
    }
    // A gentle bob, so that the picture is seen to move.
    if (engine::GameObject* p = picture_.get()) {
        const float s = 1.0f + 0.06f * std::sin(secondsLeft_ * 6.0f);
        p->transform().localScale = {s, s, 1};
    }
    if (secondsLeft_ > 0) return;
    // The callback runs last, from a local copy, so it finds the clock released and Showing()
    // false.
    std::function<void()> watched = std::move(onWatched_);
    onWatched_ = nullptr;
    time_.Resume();
    gameObject().Destroy();
    if (watched) watched();
}

void VideoAdCard::OnDestroy() {
    // Covers a scene that ends during the countdown: the clock is released but onWatched_ is not
    // called. After a normal end this is a second Resume.
    time_.Resume();
}

}  // namespace ads
