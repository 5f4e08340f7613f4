#pragma once
// A carried piece that draws itself above the other pieces while it is held (a skewer raises
// its stick and its food, a hand-pressed piece its portions). The plating station asks the
// piece it shows for this, so that the station never needs to know how a piece from another
// station is drawn.
namespace kit {

class CarriedPiece {
  public:
    static constexpr int kHeldRaise = 5;  // draw orders a held piece is raised by

    virtual ~CarriedPiece() = default;
    // Drawn above every other piece.
    virtual void MaxOrder() = 0;
    // Back to its normal draw order.
    virtual void NormalOrder() = 0;
};

}  // namespace kit
