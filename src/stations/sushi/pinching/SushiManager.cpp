#include "stations/sushi/pinching/SushiManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "kit/Station.h"
#include "kit/order/GameManager.h"
#include "kit/order/ScrollDishTable.h"
#include "presentation/ShownObjects.h"
#include "presentation/TipsFinger.h"
#include "save/DataManager.h"
#include "stations/sushi/pinching/PinchingFigures.h"
#include "stations/sushi/pinching/SushiCamera.h"
#include "stations/sushi/pinching/SushiGroup.h"

namespace stations::pinching {

namespace {

using presentation::SetShown;

}  // namespace

void SushiManager::Start() {
    ClearEarlierTry();
    ShowPhaseObj();
    SpawnSushiGroup();
    ShowToppingSet(save::DataManager::Instance().GetGameData().selectDishName.value_or(
        kit::GameManager::kDefaultDish));
}

void SushiManager::ClearEarlierTry() {
    // The carried slots outlive the scene: pieces of a try that was replayed from the pause
    // panel would otherwise be served as well.
    for (const engine::ObjectHandle& slot : objSushiContainers) {
        engine::GameObject* s = slot.get();
        if (!s) continue;
        // Children without a SushiGroup are part of the slot itself and stay.
        for (engine::GameObject* child : s->children())
            if (child->GetComponent<SushiGroup>()) child->Destroy();
    }
}

void SushiManager::ShowToppingSet(const std::string& dishName) {
    // Only a dish with a topping of its own shows a set beside the board.
    const std::optional<Topping> topping = ToppingNamed(kit::FactsOfDish(dishName).topping);
    if (!topping) return;
    switch (*topping) {
        case Topping::shrimp:
            SetShown(objShrimp, true);
            break;
        case Topping::squid:
            SetShown(objSquid, true);
            break;
        case Topping::tuna:
            SetShown(objTunas, true);
            break;
    }
}

// Gives null both for an index outside the list and for an entry whose object is gone, so callers
// need only one test.
engine::GameObject* SushiManager::PhaseObject(int index) const {
    if (index < 0 || index >= static_cast<int>(objPhases.size())) return nullptr;
    return objPhases[static_cast<std::size_t>(index)].get();
}

void SushiManager::ShowPhaseObj() {
    engine::GameObject* phase = PhaseObject(curPhase);
    if (!phase) return;
    phase->SetActive(true);
    const engine::Vec2 at = phase->transform().position().xy();
    // The fingertip taps the source's lower part, so that the hand hangs below it instead of
    // hiding what it points at.
    presentation::TipsFinger::Create().Show(at + kSourceFingerOffset);
    SushiCamera::Instance().BiggerAndMoveTo(at.x, at.y);
}

void SushiManager::ClosePhaseObj() {
    if (engine::GameObject* phase = PhaseObject(curPhase)) phase->SetActive(false);
}

void SushiManager::NextPhase() {
    ++curPhase;
    presentation::TipsFinger::Create().Close();
    // With eachPhaseCount 2, curPhase 1 leaves remainder 1 and the topping step shows at once;
    // curPhase 2 leaves 0 and the piece is complete. Testing for a count of zero or less first
    // keeps the remainder from dividing by zero.
    if (eachPhaseCount <= 0 || curPhase % eachPhaseCount != 0) {
        ShowPhase();
        return;
    }
    // The piece is complete; the next step shows once it has reached its slot.
    engine::GameObject* piece = GetCurSushiGroup();
    SushiGroup* group = piece ? piece->GetComponent<SushiGroup>() : nullptr;
    engine::GameObject* slot =
        curSushiGroupIndex < static_cast<int>(objSushiContainers.size())
            ? objSushiContainers[static_cast<std::size_t>(curSushiGroupIndex)].get()
            : nullptr;
    if (group && slot) group->MoveTo(*slot);
    // Raised only after the finished piece and its slot were looked up with the old value. The
    // spawn then appends the new piece at this index, where GetCurSushiGroup finds it.
    ++curSushiGroupIndex;
    SpawnSushiGroup();
    // With no glide under way there is no landing to call ShowPhase, so it is called here;
    // otherwise the station would stop. The index has already been raised, so the warning counts
    // pieces from 1.
    if (!group || !slot) {
        engine::LogWarning("pinching: no container slot for piece " +
                           std::to_string(curSushiGroupIndex));
        ShowPhase();
    }
}

void SushiManager::ShowPhase() {
    if (curPhase < static_cast<int>(objPhases.size())) {
        ShowPhaseObj();
        return;
    }
    // ShowPhase can be reached again past the last step, but the station may report itself
    // complete only once.
    if (finished_) return;
    finished_ = true;
    engine::Log("东西全部捏好");
    kit::Station::Instance().Complete();
}

engine::GameObject* SushiManager::GetCurSushiGroup() const {
    if (curSushiGroupIndex < 0 || curSushiGroupIndex >= static_cast<int>(listSushiGroup.size()))
        return nullptr;
    return listSushiGroup[static_cast<std::size_t>(curSushiGroupIndex)].get();
}

void SushiManager::SpawnSushiGroup() {
    if (!prefSushiGroup) {
        engine::LogWarning("pinching: no piece template");
        return;
    }
    listSushiGroup.push_back(&prefSushiGroup());
}

}  // namespace stations::pinching
