#include "stations/sushi/pinching/SushiMaker.h"

#include "core/TouchProbe.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "presentation/AudioManager.h"
#include "presentation/TipsFinger.h"
#include "presentation/VoiceManager.h"
#include "stations/sushi/pinching/Sushi.h"
#include "stations/sushi/pinching/SushiCamera.h"
#include "stations/sushi/pinching/SushiManager.h"

namespace stations::pinching {

void SushiMaker::Start() {
    if (!Voice.empty()) presentation::VoiceManager::Instance().PlayVoices(Voice);
}

void SushiMaker::Update() {
    if (core::PressedObject() == &gameObject()) Take();
}

void SushiMaker::Take() {
    const std::string& name = gameObject().name();
    engine::Log("点中" + name);
    presentation::AudioManager::Instance().PlayEffect("按钮");
    if (name.find(kRiceName) == std::string::npos)
        presentation::VoiceManager::Instance().PlayVoices("把他们捏在一起");

    SushiManager& manager = SushiManager::Instance();
    engine::GameObject* piece = manager.GetCurSushiGroup();
    if (prefSushi && piece) {
        engine::GameObject& portion = prefSushi();
        portion.SetParent(piece, false);
        const engine::Vec3 at = transform().position();
        portion.transform().SetPosition({at.x, at.y, 0});
        if (Sushi* sushi = portion.GetComponent<Sushi>()) {
            sushi->MoveTo(0, 0);
            if (engine::SkeletonAnimation* body = sushi->boneSushi.get())
                body->SetDrawOrder(body->drawOrder() + manager.GetCurPhase());
        }
    } else {
        engine::LogWarning("pinching: " + name + " has no portion to give");
    }
    presentation::TipsFinger::Create().Close();
    SushiCamera::Instance().SmallerAndBack();
    manager.ClosePhaseObj();
    if (isDestroy) gameObject().Destroy();
}

}  // namespace stations::pinching
