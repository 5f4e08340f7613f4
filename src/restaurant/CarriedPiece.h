#pragma once
// A carried piece that draws itself above the other pieces while it is held (a skewer raises
// its stick and its food). The plating station asks the piece it shows for this, so that the
// station never needs to know how a piece from another station is drawn.
namespace restaurant {

class CarriedPiece {
  public:
    virtual ~CarriedPiece() = default;
    // Drawn above every other piece.
    virtual void MaxOrder() = 0;
    // Back to its normal draw order.
    virtual void NormalOrder() = 0;
};

}  // namespace restaurant
