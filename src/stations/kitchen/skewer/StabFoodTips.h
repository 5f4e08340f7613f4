#pragma once
// The first-run lesson of the skewering: the spotlight on a standing food, the tapping finger
// beside it and a line of text, until the first press. On later visits the lesson food is
// removed at once. The lesson is seen once its preference key ("runRoast") is stored.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace stations::skewer {

class StabFoodTips : public engine::Component {
  public:
    engine::Ref<engine::SpriteRenderer> textTips;
    bool firstRun = false;
    std::vector<engine::ObjectHandle> objDests;  // entry 0: the lesson food
    int curIndex = 0;

    void Start() override;
    void Update() override;
    void CloseTips();

  private:
    [[nodiscard]] engine::GameObject* Dest() const;
};

}  // namespace stations::skewer
