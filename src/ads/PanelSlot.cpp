/*
 * Answers whether something holds the screen, from one shared state: named holds, registered
 * panels, a short claim and a scene change under way. Holder asks them in that order and returns
 * the first name it finds, tidying out dead panels and stale claims on the way; Busy just tests
 * that name for emptiness.
 */
#include "ads/PanelSlot.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/Engine.h"
#include "presentation/SceneLoader.h"

namespace ads {

namespace {

constexpr std::uint64_t kClaimFrames = 1;

struct Holders {
    std::vector<engine::ObjectHandle> panels;
    std::vector<std::string> holds;
    std::uint64_t claimedAt = 0;  // frame count
    bool claimed = false;
};

Holders& State() {
    static Holders holders;
    return holders;
}

bool ChangingScene() {
    auto& eng = engine::Engine::Get();
    // exists() comes first, so that Instance() is reached only when there is a loader.
    return eng.scenes().loadPending() || presentation::SceneLoader::changePending() ||
           (presentation::SceneLoader::exists() &&
            presentation::SceneLoader::Instance().coverShown());
}

}  // namespace

void PanelSlot::Occupy(engine::GameObject& panel) {
    auto& panels = State().panels;
    // A panel registered twice is listed once.
    if (std::none_of(panels.begin(), panels.end(),
                     [&](const engine::ObjectHandle& h) { return h.get() == &panel; }))
        panels.emplace_back(&panel);
}

void PanelSlot::Occupy(const engine::ObjectHandle& panel) {
    if (engine::GameObject* p = panel.get()) Occupy(*p);
}

void PanelSlot::Claim() {
    Holders& state = State();
    state.claimed = true;
    state.claimedAt = engine::Engine::Get().clock().frameCount();
}

PanelSlot::Hold::Hold(std::string what) : what_(std::move(what)) {
    State().holds.push_back(what_);
}

PanelSlot::Hold::~Hold() {
    Release();
}

void PanelSlot::Hold::Release() {
    if (!held_) return;
    held_ = false;
    auto& holds = State().holds;
    // Removes one entry only: when two holds share a name, the other still keeps the slot busy.
    if (auto it = std::find(holds.begin(), holds.end(), what_); it != holds.end()) holds.erase(it);
}

std::string PanelSlot::Holder(const engine::GameObject* asking) {
    Holders& state = State();
    if (!state.holds.empty()) return state.holds.front();
    auto& panels = state.panels;
    // Hidden panels stay listed, as they may be shown again; only those gone or about to go are
    // dropped.
    panels.erase(std::remove_if(panels.begin(), panels.end(),
                                [](const engine::ObjectHandle& h) {
                                    const engine::GameObject* p = h.get();
                                    return !p || p->destroyPending();
                                }),
                 panels.end());
    for (const engine::ObjectHandle& h : panels) {
        const engine::GameObject* p = h.get();
        // The exemption for `asking` covers its own panel only: holds, claims and scene changes
        // make it wait too.
        if (p != asking && p->activeInHierarchy()) return p->name();
    }
    // A claim made in frame 10 keeps the slot busy in frames 10 and 11; a question from frame 12
    // on clears it.
    if (state.claimed) {
        const std::uint64_t frame = engine::Engine::Get().clock().frameCount();
        // A fresh engine (its frame count starts again) keeps no claim of the one before.
        if (frame >= state.claimedAt && frame <= state.claimedAt + kClaimFrames) return "opening";
        state.claimed = false;
    }
    if (ChangingScene()) return "scene change";
    return {};
}

bool PanelSlot::Busy(const engine::GameObject* asking) {
    return !Holder(asking).empty();
}

}  // namespace ads
