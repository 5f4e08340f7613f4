#pragma once
// Which store channel's more-games list the game shows, and that list, read once from its
// text resource ("config/<channel>/SpreadUIConfig"). A missing or damaged list is an empty
// list (and a warning): every panel that shows games then shows none.
#include <string>
#include <vector>

#include "ads/SpreadUIData.h"

namespace ads {

class UIMoreGameConfig {
  public:
    enum class Config { Oppo = 0, Vivo = 1, XiaoMi = 2, Huawei = 3 };

    // The channel named by the host settings (an unknown name reads as Oppo).
    static UIMoreGameConfig& Get();
    [[nodiscard]] static Config ConfigNamed(const std::string& name);
    // The resource of `config`; any value outside the four reads the Oppo list.
    [[nodiscard]] static std::string PathOf(Config config);

    Config CurrentConfig = Config::Oppo;
    // Loaded on first use.
    [[nodiscard]] const std::vector<SpreadUINode>& SpreadUIList();
    // Forgets the loaded list (a test's channel change).
    void Unload() { loaded_ = false; }

  private:
    std::vector<SpreadUINode> _spreadUIList;
    bool loaded_ = false;
};

}  // namespace ads
