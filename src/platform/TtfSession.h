#pragma once
// Holds SDL_ttf initialised for as long as it lives (SDL_ttf counts its users, so several
// sessions may overlap). Fonts must be closed before the last session ends.
namespace platform {

class TtfSession {
  public:
    TtfSession();
    TtfSession(const TtfSession&) = delete;
    TtfSession& operator=(const TtfSession&) = delete;
    ~TtfSession();
    [[nodiscard]] bool ok() const { return ok_; }

  private:
    bool ok_ = false;
};

}  // namespace platform
