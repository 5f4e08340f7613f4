// This scene's row of the game's table of scenes (listed in app/SceneList.def).
#include "kit/SceneEntry.h"
#include "stations/sushi/mixer/MixerNames.h"
#include "stations/sushi/mixer/MixerPlayer.h"
#include "stations/sushi/mixer/MixerSceneBuilder.h"

namespace stations::mixer {

// The first step of the ramen (the noodle dough); started alone it ends on the title.
kit::SceneEntry MixerRow() {
    return {.name = mixer::kSceneName,
            .allowanceSeconds = 60,
            .benchPlayed = true,
            .build = BuildMixerScene,
            .player = kit::PlayerOf<MixerPlayer>()};
}

}  // namespace stations::mixer
