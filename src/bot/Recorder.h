#pragma once
// `--record FILE`: writes the touches of a run with its seed, its first scene and the length of
// every frame as a script that `--script FILE` plays back exactly: the same touches take effect in
// the same frames, so a replay reaches the same save and the same last scene. Works for windowed
// and headless runs, by a finger, a script or the bot.
//
// The file: "seed N", "scene NAME", then frame by frame the touch events that took effect at the
// start of that frame ("back" for the back key, then "pointer down|move|up ID X Y", design
// screen pixels) followed by
// "frame SECONDS [COUNT]" (COUNT frames of that length in a row without touches).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Input.h"

namespace engine {
class Engine;
}

namespace bot {

class Recorder {
  public:
    Recorder(std::string path, std::uint32_t seed, std::string firstScene);
    // Starts observing `engine`'s touches.
    void AttachTo(engine::Engine& engine);
    // Called before each frame with its length.
    void BeginFrame(double seconds);
    // Closes the last frame and writes the file (atomically); false, `error` set, on failure.
    bool Finish(std::string& error);

  private:
    void CloseFrame();
    void FlushRun();

    std::string path_;
    std::string text_;
    bool inFrame_ = false;
    double frameSeconds_ = 0;
    std::vector<engine::PointerEvent> events_;  // of the frame under way
    bool back_ = false;                         // the back key took effect in it
    double runSeconds_ = -1;                    // a run of quiet frames of one length
    int runCount_ = 0;
};

}  // namespace bot
