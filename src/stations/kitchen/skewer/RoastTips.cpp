/*
 * Swaps the visible hint by hiding the one remembered in objShow before showing another; an index
 * outside objTips therefore leaves no hint showing.
 */
#include "stations/kitchen/skewer/RoastTips.h"

namespace stations::skewer {

void RoastTips::ShowTips(int index) {
    CloseTips();
    if (index < 0 || index >= static_cast<int>(objTips.size())) return;
    objShow = objTips[static_cast<std::size_t>(index)];
    if (engine::GameObject* tip = objShow.get()) tip->SetActive(true);
}

void RoastTips::CloseTips() {
    if (engine::GameObject* tip = objShow.get()) tip->SetActive(false);
    objShow = {};
}

}  // namespace stations::skewer
