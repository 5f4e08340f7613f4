#pragma once
// The engine system that runs the attached drivers at the end of each frame. A driver is not
// owned: it detaches itself when it goes (see ScriptPlayer, Autoplay).
#include <vector>

#include "bot/Driver.h"
#include "engine/EngineSystem.h"

namespace bot {

class DriverSystem : public engine::EngineSystem {
  public:
    void Attach(Driver& driver);
    void Detach(Driver& driver);
    [[nodiscard]] bool attached(const Driver& driver) const;

    void EndFrame() override;

  private:
    std::vector<Driver*> drivers_;
};

}  // namespace bot
