#pragma once
// Something that plays the game through injected input, once per frame: a script or the bot.
namespace engine {
class Engine;
}

namespace bot {

class Driver {
  public:
    Driver() = default;
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    // Detaches from the engine it was attached to, if that engine still runs.
    virtual ~Driver();

    // Runs Frame() at the end of every frame of `engine` from now on (not owned by it).
    void AttachTo(engine::Engine& engine);

    // Runs at the end of every engine frame, after a scene change of that frame; input it
    // injects is applied at the start of the next frame, before any component runs.
    virtual void Frame() = 0;

  private:
    engine::Engine* engine_ = nullptr;
};

}  // namespace bot
