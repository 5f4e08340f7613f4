#pragma once
// The title scene "寿司游戏入口": the shop front where customers walk past.
//
// Objects a player (or the bot) touches, by name:
//   "Walker_小狗", "Walker_小猴", "Walker_小鹿", "Walker_浣熊", "Walker_小兔"  a walking customer
//       (several may share a name); its child "objTouch" is the touch area: tap at the world
//       position of "objTouch" (the centre of the figure) to choose that customer.
//   "SettingsButton"  the settings (top right), from the presentation's settings panel: sound
//       toggles and the language chooser ("togCN", "togENG").
// Other fixed names: "StartSuShi" (the controller), "leftBornPos" / "rightBornPos" (the spawn
// anchors; walkers are their children while on the street), "ShopFront" with the idle
// figures "Chef", "LanternL", "LanternR", "Flag", "Noren".
namespace hub {

void BuildTitleScene();

}  // namespace hub
