#pragma once
// Tells presses meant for interface widgets apart from presses on the scene.
namespace core {

class CheckClickUIObj {
  public:
    // False with no touch. Otherwise true when the first touch lies over a widget and, if there
    // is a second touch, that one as well.
    [[nodiscard]] static bool CheckIsClickUIObj();
};

}  // namespace core
