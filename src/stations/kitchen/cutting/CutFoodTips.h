#pragma once
// The first-run tip of the cutting station: on the first visit its bubble says how to cut for
// two seconds; on later visits it closes at once. Closing it marks the tutorial seen (the
// preference "runCutFood" holds "true").
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace stations::cutting {

class CutFoodTips : public engine::Component {
  public:
    engine::Ref<engine::SpriteRenderer> textTips;
    engine::ObjectHandle objTips;
    bool firstRun = false;

    void Start() override;
    void CloseTips();
};

}  // namespace stations::cutting
