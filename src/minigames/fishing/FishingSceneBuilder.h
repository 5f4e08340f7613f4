#pragma once
// Builds the fishing game "小游戏钓鱼": sky and lake with its surface, the cat on its boat with
// the rod, hook and line, the aim indicator with its aim lines and power bar, the fish kinds of
// the lake, the clock, the target display and catch counter, the first-run tutorial, the coin
// counter and the result panel, whose return leads back where the game was entered from (the
// restaurant when the fish bowl there sent the player, else the title). Names: FishingNames.h.
namespace minigames::fishing {

void BuildFishingScene();

}  // namespace minigames::fishing
