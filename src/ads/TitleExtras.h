#pragma once
// What this folder adds to the title: on the right, under the settings, the fold-out group
// ("MoreButton") with more games ("MoreGamesButton"), contact ("ContactButton"), like us
// ("LikeUsButton") and about us ("AboutUsButton"), each opening its panel; the icon strip of
// recommended games above the right-hand tree; the banner's wish (shown); and the notifier that
// makes the title a good moment for the automatic pop-ups.
namespace ads {

void BuildTitleExtras();

}  // namespace ads
