/*
 * Plays the landing sound of a settled plate piece and reports it to the manager, if there is one.
 */
#include "stations/sushi/plating/SushiAttribute.h"

#include "presentation/AudioManager.h"
#include "stations/sushi/plating/SuShiManager.h"

namespace stations {

void SushiAttribute::OnLanded() {
    presentation::AudioManager::Instance().PlayEffect("摆1");
    if (SuShiManager* manager = SuShiManager::Instance()) manager->FinishedSushi();
}

}  // namespace stations
