/*
 * Reports a landed piece to the plating manager; the sound plays even when there is no manager to
 * tell.
 */
#include "stations/sushi/plating/SushiAttribute.h"

#include "presentation/AudioManager.h"
#include "stations/sushi/plating/PlatingManager.h"

namespace stations::plating {

void SushiAttribute::OnLanded() {
    presentation::AudioManager::Instance().PlayEffect("摆1");
    if (PlatingManager* manager = PlatingManager::Instance()) manager->FinishedSushi();
}

}  // namespace stations::plating
