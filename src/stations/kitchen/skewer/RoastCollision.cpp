/*
 * Passes a tool's touch on a skewer's grill area to the brush of the current stage, once for each
 * food piece still present on that skewer.
 */
#include "stations/kitchen/skewer/RoastCollision.h"

#include "engine/Log.h"
#include "engine/physics/Collider2D.h"
#include "stations/kitchen/skewer/Food.h"
#include "stations/kitchen/skewer/Fork.h"
#include "stations/kitchen/skewer/ForkManager.h"
#include "stations/kitchen/skewer/SeasonBrush.h"
#include "stations/kitchen/skewer/SkewerNames.h"

namespace stations::skewer {

void RoastCollision::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Log("碰到" + other.gameObject().name());
    Fork* skewer = fork.get();
    if (!skewer || !other.CompareTag(kBrushTag)) return;
    ForkManager& forks = ForkManager::Instance();
    // Stage 1 is the soy stage, where pieces are brushed singly; going on here would coat the
    // whole skewer at one touch.
    if (forks.GetCurRoastProgress() == 1) return;
    SeasonBrush* brush = forks.StageBrush();
    if (!brush) return;
    for (const engine::Ref<Food>& f : skewer->listFood)
        if (Food* food = f.get()) brush->DoSomething(food->gameObject(), *skewer);
}

}  // namespace stations::skewer
