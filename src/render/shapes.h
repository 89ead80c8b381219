#pragma once
// The button shapes. Each draws its bevel rings, from the outside inwards, on the face being
// rendered; the face renderer runs gap filling and the inlay fill afterwards.

#include "render/face_context.h"

namespace tessaro {

void drawRectangleShape(FaceContext& face);

}  // namespace tessaro
