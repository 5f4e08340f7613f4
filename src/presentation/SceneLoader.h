#pragma once
// Changes scenes behind an opaque cover. LoadScene covers the screen at once, lets the old
// scene run on for one second of real time (whatever the clock does: a change is never held by
// a stopped clock), then builds the new scene at the end of a frame and holds it frozen (global
// time scale 0) behind the cover until the new scene calls ShowScene(). The cover takes every
// touch. Survives scene changes; a second copy destroys itself.
//
// One change at a time: while a change is on its way (from LoadScene until the scene asked for
// is built, or a direct load waiting for the end of the frame) every other change asked is
// refused and logged. The first way out wins: the pause panel's return is not overtaken by a
// phase countdown that runs out behind the cover.
#include <map>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "engine/GameObject.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

namespace presentation {

class SceneLoader : public core::Singleton<SceneLoader> {
  public:
    static constexpr float kCoverSeconds = 1.0f;
    // Above every canvas a scene makes.
    static constexpr int kCoverSortingOrder = 30000;

    // An unknown scene name is a programmer error: it is always logged, and with this flag
    // (on in debug builds) it also stops the program. Tests of the logged path switch it off.
#ifdef NDEBUG
    static inline bool failLoudOnUnknown = false;
#else
    static inline bool failLoudOnUnknown = true;
#endif

    // `fIn` and `withScene` are accepted for the callers' sake and change nothing. Refused
    // (nothing changes) while another change is on its way.
    void LoadScene(const std::string& sceneName, bool fIn, bool withScene);
    // The new scene is set up: the clock runs again and the cover goes.
    void ShowScene();
    // The scene from which `sceneName` was last entered through LoadScene (a reload of the scene
    // itself keeps it); empty when it never was.
    [[nodiscard]] std::string EnteredFrom(const std::string& sceneName) const {
        auto it = enteredFrom_.find(sceneName);
        return it == enteredFrom_.end() ? std::string() : it->second;
    }
    // The scene last asked for through LoadScene.
    [[nodiscard]] const std::string& GetSceneName() const {
        return sceneName;
    }

    // Loads `sceneName` at the end of this frame without cover or wait; the time scale is
    // left as it is (replay buttons, the language switch). False for an unknown name, and
    // while another change is on its way.
    static bool ReloadDirect(const std::string& sceneName);
    // ReloadDirect of the scene running now.
    static bool ReloadCurrent();

    // A scene change is on its way (see above).
    [[nodiscard]] static bool changePending();

    [[nodiscard]] bool coverShown() const;
    [[nodiscard]] bool loading() const {
        return asyncOperation.has_value();
    }
    [[nodiscard]] engine::Canvas* coverCanvas() const {
        return canvas.get();
    }
    [[nodiscard]] engine::Image* cover() const {
        return spriteRenderer.get();
    }

    void Awake() override;

  private:
    struct AsyncOperation {
        std::string sceneName;
    };
    void BuildCover();
    void StartBackgroundLoad();
    static void ReportUnknownScene(const std::string& sceneName);
    static void ReportRefused(const std::string& sceneName);
    [[nodiscard]] bool coveredChangePending() const {
        return coverWait_.running() || asyncOperation.has_value();
    }

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Image> spriteRenderer;
    engine::ObjectHandle coverTitle_;
    std::string sceneName;
    std::optional<AsyncOperation> asyncOperation;
    std::map<std::string, std::string> enteredFrom_;
    engine::SequenceHandle coverWait_;  // the second the old scene runs on behind the cover
};

}  // namespace presentation
