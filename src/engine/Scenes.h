#pragma once
// Scenes by name: a scene is a builder function registered under its name. Loading replaces
// every object that is not kept across scene changes. A load asked for during a frame happens
// at the end of that frame ("built at the end of this frame, active from the next").
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Scenes {
  public:
    using Builder = std::function<void()>;
    using LoadedCallback = std::function<void()>;

    void Register(const std::string& name, Builder builder);
    [[nodiscard]] bool Has(const std::string& name) const { return builders_.count(name) > 0; }
    [[nodiscard]] std::vector<std::string> Names() const;

    // Queues a load of `name`; `onLoaded` runs right after the new scene is built. Returns false
    // (and queues nothing) for an unknown name.
    bool Load(const std::string& name, LoadedCallback onLoaded = {});
    [[nodiscard]] bool loadPending() const { return !pending_.empty(); }
    [[nodiscard]] const std::string& activeScene() const { return active_; }
    // Number of scenes built so far; changes whenever a scene is replaced.
    [[nodiscard]] int loadCount() const { return loadCount_; }

    // Runs a pending load, if any; called by the engine at the end of the frame.
    // Returns true when a scene was replaced.
    bool RunPendingLoad();

  private:
    std::map<std::string, Builder> builders_;
    std::string pending_;
    LoadedCallback pendingCallback_;
    std::string active_;
    int loadCount_ = 0;
};

}  // namespace engine
