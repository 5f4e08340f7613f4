#pragma once
// The like-us panel: "like" opens this game's own store page (through the parental gate),
// "no" only closes it.
//
// Objects: "UI_LikeUs" (the panel), "LikeUsYes", "LikeUsNo".
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace ads {

class UILikeUs : public engine::Component {
  public:
    engine::ObjectHandle panel;

    void Show();
    void LikeUs();
    void DontLikeUs();
};

UILikeUs& BuildLikeUsPanel();

}  // namespace ads
