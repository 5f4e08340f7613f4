#pragma once
// The desktop's default handler for addresses (browser, mail program), through SDL_OpenURL.
#include "engine/UrlOpener.h"

namespace platform {

class SdlUrlOpener final : public engine::UrlOpener {
  public:
    bool Open(const std::string& url) override;
};

}  // namespace platform
