// This scene's row of the game's table of scenes (listed in app/SceneList.def): the agreement
// screen of a fresh data folder, which the service panels build and which leads to the title.
#include "ads/UIAgreement.h"
#include "hub/AgreementPlayer.h"
#include "kit/SceneEntry.h"
#include "presentation/SceneNames.h"

namespace hub {

kit::SceneEntry AgreementRow() {
    return {.name = presentation::SceneNames::kAgreement,
            .kind = kit::SceneKind::place,
            .build = [] { ads::BuildAgreementScene(presentation::SceneNames::kTitle); },
            .player = kit::PlayerOf<AgreementPlayer>()};
}

}  // namespace hub
