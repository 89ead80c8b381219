#pragma once
// The kinds a design is made of, named as the window's controls number them: the shapes in the
// order of the shape options and the colour slots in the order of the swatches. The form, the
// design value, the engine and the exports all count with these; nothing here knows the form.

namespace tessaro {

// Shapes, in the order of the shape options.
enum Shape {
    kRectangle = 0,
    kRoundedEnds = 1,
    kRoundedCorners = 2,
    kRoundedRect = 3,
    kRectangleGradient = 4
};

// Colour slots, in the order of the swatches.
enum Slot {
    kBevelSlot = 0,
    kHiLightSlot,
    kShadowSlot,
    kBackingSlot,
    kInlaySlot,
    kTextSlot,
    kTextShadowSlot
};

}  // namespace tessaro
