#pragma once
// Anything with a draw order (sprites). A figure's draw order moves the draw order of every
// part of the figure that implements this, keeping the parts' order among themselves.
namespace engine {

class DrawOrdered {
  public:
    virtual ~DrawOrdered() = default;
    [[nodiscard]] virtual int GetDrawOrder() const = 0;
    virtual void SetDrawOrder(int order) = 0;
};

}  // namespace engine
