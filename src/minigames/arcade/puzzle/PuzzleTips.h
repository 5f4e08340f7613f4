#pragma once
// The puzzle's first-run tip: a spotlight on the lesson's block and a stroke showing the drag,
// with a line of text; it stays until the level is won or lost.
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace minigames::puzzle {

class PuzzleTips : public core::SceneRole<PuzzleTips> {
  public:
    engine::Ref<engine::SpriteRenderer> textTips;
    bool firstRun = false;
    std::vector<engine::ObjectHandle> objDests;  // entry 0 marks the lesson's move
    int curIndex = 0;

    void Awake() override { RegisterInstance(); }
    void Start() override;
    void CloseTips();
};

}  // namespace minigames::puzzle
