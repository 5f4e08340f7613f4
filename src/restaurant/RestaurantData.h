#pragma once
// Opens the restaurant: creates the customer the player picked on the title (by the saved
// role name), makes the camera follow it and lifts the scene loader's cover. With no saved
// name, or one no template knows, the room opens without a customer.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "presentation/drawing/ObjectTemplate.h"

namespace restaurant {

class RestaurantData : public engine::Component {
  public:
    presentation::ObjectTemplate prefDog;
    presentation::ObjectTemplate prefMonkey;
    presentation::ObjectTemplate prefDeer;
    presentation::ObjectTemplate prefRaccoon;
    presentation::ObjectTemplate prefRabbit;

    void Start() override;

    // The customer made at the start, if any.
    [[nodiscard]] engine::GameObject* customer() const { return customer_.get(); }

  private:
    [[nodiscard]] const presentation::ObjectTemplate* TemplateOf(const std::string& roleName) const;
    engine::ObjectHandle customer_;
};

}  // namespace restaurant
