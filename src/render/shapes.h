#pragma once
// The button shapes. Each draws its bevel rings, from the outside inwards, on the face being
// rendered; the face renderer runs gap filling and the inlay fill afterwards.

#include "render/face_context.h"

namespace tessaro {

void drawRectangleShape(FaceContext& face);
void drawRoundedEndsShape(FaceContext& face);
void drawRoundedCornersShape(FaceContext& face);
void drawRoundedRectShape(FaceContext& face);
// Repaints the surface in the bevel colour first; no gap filling or inlay fill follows.
void drawRectangleGradientShape(FaceContext& face);

}  // namespace tessaro
