/*
 * Looks up the template for the saved role name, creates the customer from it and hands it to the
 * camera, then uncovers the scene whether or not there is a customer.
 */
#include "restaurant/RestaurantData.h"

#include "engine/Log.h"
#include "presentation/SceneLoader.h"
#include "restaurant/RestaurantCamera.h"
#include "save/DataManager.h"

namespace restaurant {

// The names must match the saved role names exactly; any other name gives null.
const presentation::ObjectTemplate* RestaurantData::TemplateOf(const std::string& roleName) const {
    if (roleName == "小狗") return &prefDog;
    if (roleName == "小猴") return &prefMonkey;
    if (roleName == "小鹿") return &prefDeer;
    if (roleName == "浣熊") return &prefRaccoon;
    if (roleName == "小兔") return &prefRabbit;
    return nullptr;
}

void RestaurantData::Start() {
    const auto roleName = save::DataManager::Instance().GetGameData().roleName;
    const presentation::ObjectTemplate* pref = roleName ? TemplateOf(*roleName) : nullptr;
    // Checks both the pointer and the template, since a known name may still belong to a template
    // that was never set.
    if (pref && *pref) {
        engine::GameObject& role = (*pref)();
        customer_ = &role;
        RestaurantCamera::Instance().Follow(role);
    } else {
        engine::LogWarning("restaurant opened without a known customer: " +
                           roleName.value_or("(none)"));
    }
    presentation::SceneLoader::Instance().ShowScene();
}

}  // namespace restaurant
