#pragma once
// The services of this folder that last for the whole run, made once at the start of the game:
// ad pacing, the banner, the pop-up scheduler with its templates, the store-jump hint and the
// exit panel on the back key.
namespace ads {

void StartServices();
// The pop-up templates of this folder (the recommendation and the rating pop-ups).
void RegisterPopupTemplates();

}  // namespace ads
