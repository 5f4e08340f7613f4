/*
 * Carries a scene change through three stages, with at most one change under way. LoadScene raises
 * the cover and starts a real-time wait; StartBackgroundLoad then asks the engine for the scene at
 * the end of a frame; the callback of that load stops the clock until the new scene calls
 * ShowScene. coverWait_ marks the first stage and asyncOperation the second, and changePending
 * reads both together with the engine's own queue. ReloadDirect skips the cover and the wait but
 * obeys the same refusal.
 */
#include "presentation/SceneLoader.h"

#include <cassert>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "presentation/LanguageLocalization.h"

namespace presentation {

namespace {

constexpr engine::Color kCoverColor = engine::Color::Hex(0xFFE2B8);  // warm cream
constexpr engine::Color kTitleColor = engine::Color::Hex(0xC2571A);  // sushi orange

engine::GameObject& MakeWidget(const std::string& name, engine::GameObject& parent,
                               engine::Vec2 sizePixels, engine::Vec2 positionPixels = {}) {
    auto& object = engine::Engine::Get().world().CreateObject(name, &parent);
    auto& widget = object.AddComponent<engine::Widget>();
    widget.sizePixels = sizePixels;
    object.transform().localPosition = {positionPixels, 0};
    return object;
}

}  // namespace

void SceneLoader::Awake() {
    // A second copy stops here, before it builds a cover of its own.
    if (!ClaimPersistentInstance()) return;
    BuildCover();
}

void SceneLoader::BuildCover() {
    auto& world = engine::Engine::Get().world();
    auto& canvasObject = world.CreateObject("SceneLoaderCanvas", &gameObject());
    auto& overlay = canvasObject.AddComponent<engine::Canvas>();
    overlay.sortingOrder = kCoverSortingOrder;
    canvas = &overlay;

    // A square with the view's long side fills the screen in landscape and portrait alike.
    auto& coverObject =
        MakeWidget("Cover", canvasObject, {engine::View::kLongPixels, engine::View::kLongPixels});
    auto& image = coverObject.AddComponent<engine::Image>();
    image.color = kCoverColor;
    spriteRenderer = &image;  // it also takes every press while the screen is covered

    auto& glyph = MakeWidget("Glyph", coverObject, {360, 360}, {0, 90});
    glyph.AddComponent<engine::Image>().glyph = "🍣";
    // Glyph and title let presses through to the cover image behind them, which takes them all.
    glyph.GetComponent<engine::Widget>()->raycastTarget = false;

    auto& title = MakeWidget("Title", coverObject, {1200, 140}, {0, -200});
    auto& text = title.AddComponent<engine::Text>();
    text.fontPixels = 96;
    text.color = kTitleColor;
    title.GetComponent<engine::Widget>()->raycastTarget = false;
    coverTitle_ = &title;

    // Built in advance and kept inactive; LoadScene only has to switch it on.
    coverObject.SetActive(false);
}

bool SceneLoader::coverShown() const {
    const engine::Image* image = spriteRenderer.get();
    return image && image->gameObject().activeInHierarchy() && image->color.a > 0;
}

// The engine's queue is asked first, as a direct load needs no loader object. exists() guards
// Instance(), so the question can be asked before any loader has been made.
bool SceneLoader::changePending() {
    if (engine::Engine::Get().scenes().loadPending()) return true;
    return exists() && Instance().coveredChangePending();
}

void SceneLoader::LoadScene(const std::string& name, bool /*fIn*/, bool /*withScene*/) {
    if (changePending()) {
        ReportRefused(name);
        return;
    }
    const std::string& from = engine::Engine::Get().scenes().activeScene();
    // A reload keeps the earlier entry: after going from A to B and then from B to B,
    // EnteredFrom(B) is still A.
    if (from != name) enteredFrom_[name] = from;
    sceneName = name;
    if (engine::Image* image = spriteRenderer.get()) {
        image->SetAlpha(1);
        // Set on every load and not in BuildCover, so the title follows a language switched since
        // the last change.
        if (auto* title = coverTitle_.get())
            title->GetComponent<engine::Text>()->text = LanguageLocalization::Text("游戏名");
        image->gameObject().SetActive(true);
    }
    // Real time: a change is never held by a stopped clock (a paused scene, a game that stands
    // still until touched).
    engine::Ref<SceneLoader> self(this);
    // While this handle runs, changePending is true, which refuses further requests during the
    // wait. The callback holds a Ref and does nothing if the loader is gone by then.
    coverWait_ =
        gameObject().StartSequence(engine::Sequence().WaitRealtime(kCoverSeconds).Do([self] {
            if (self) self->StartBackgroundLoad();
        }));
}

void SceneLoader::StartBackgroundLoad() {
    // Set before the load is queued, so that the change still counts as pending between the end of
    // the wait and the end of the frame.
    asyncOperation = AsyncOperation{sceneName};
    // The load sequence lives on this kept object, so it outlives the old scene.
    engine::Sequence load;
    load.WaitEndOfFrame().Do([this] {
        if (!asyncOperation) return;
        // A copy, because asyncOperation is reset below before the name is reported.
        const std::string name = asyncOperation->sceneName;
        engine::Ref<SceneLoader> self(this);
        const bool queued = engine::Engine::Get().scenes().Load(name, [self] {
            // The new scene is built: hold it frozen until it calls ShowScene.
            if (self) self->asyncOperation.reset();
            engine::Engine::Get().clock().SetTimeScale(0);
        });
        // An unknown name ends the change here: with asyncOperation cleared, a later LoadScene is
        // accepted again.
        if (!queued) {
            // The cover stays up and the clock is left alone.
            asyncOperation.reset();
            ReportUnknownScene(name);
        }
    });
    gameObject().StartSequence(std::move(load));
}

// Sets the time scale to 1 whatever it was before, and hides the cover in one step, without a
// fade.
void SceneLoader::ShowScene() {
    engine::Engine::Get().clock().SetTimeScale(1);
    if (engine::Canvas* overlay = canvas.get()) overlay->SyncToCamera();
    if (engine::Image* image = spriteRenderer.get()) image->gameObject().SetActive(false);
}

// Touches neither sceneName nor enteredFrom_, so GetSceneName and EnteredFrom still answer for the
// last covered change.
bool SceneLoader::ReloadDirect(const std::string& name) {
    if (changePending()) {
        ReportRefused(name);
        return false;
    }
    if (engine::Engine::Get().scenes().Load(name)) return true;
    ReportUnknownScene(name);
    return false;
}

bool SceneLoader::ReloadCurrent() {
    return ReloadDirect(engine::Engine::Get().scenes().activeScene());
}

void SceneLoader::ReportRefused(const std::string& name) {
    engine::LogWarning("scene loader: " + name + " refused, another scene change is on its way");
}

// Logs before the assert, so the name is on record even when the program stops.
void SceneLoader::ReportUnknownScene(const std::string& name) {
    engine::LogError("场景不存在: " + name);
    if (failLoudOnUnknown) {
        assert(false && "unknown scene name (only names of the scene table may be loaded)");
    }
}

}  // namespace presentation
