#pragma once
// The pop-up templates by name ("Prefabs/" + name in the game's documents): a builder that
// makes a copy in the running scene. The ads folder registers its own; other folders register
// theirs (the title registers the mini-game hint). An unknown name is logged and makes nothing.
#include <functional>
#include <string>

namespace ads {

class PopupTemplates {
  public:
    static void Register(const std::string& name, std::function<void()> make);
    // False when there is no template of that name.
    static bool Make(const std::string& name);
    [[nodiscard]] static bool Has(const std::string& name);
};

}  // namespace ads
