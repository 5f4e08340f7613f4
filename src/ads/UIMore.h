#pragma once
// The store jump of the more-games panels: opens a game's store page through the host (after
// the parental gate) and lets the game run again.
#include <string>

namespace ads {

class UIMore {
  public:
    static void GoToApp(const std::string& packageName);
    static void Back();
};

}  // namespace ads
