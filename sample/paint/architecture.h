#pragma once

#include "common/dice.h"
#include "paint/canvas.h"

namespace sample {

// The house's materials, the same in the model and in its portraits.
inline const Color kBrick = Hex(0xBE7B5E);
inline const Color kStone = Hex(0xF1E8D5);
inline const Color kSlate = Hex(0x7C8896);
inline const Color kCopper = Hex(0x79B5A3);
inline const Color kGilt = Hex(0xDDB65A);

constexpr float kStorey = 23;

// One bay of a facade, three storeys high, drawn upwards from `foot`, its bottom left corner.
void PaintBay(Canvas& canvas, Dice& dice, Vec2 foot, float width);
// The entrance front in its park, in scene units with the door's sill at the origin.
void PaintHouseFront(Canvas& canvas);

}  // namespace sample
