/// Makes a subject fill the picture.
#pragma once

#include "engine/render/camera.h"

namespace qf::preview {

/// `angles` are the degrees to look down by, and to go round from the subject's +z side.
void FrameInWorld(Camera& camera, const Node& subject, Vec2 angles, float zoom);

/// Centres a widget of a fixed size on its canvas, and shows it at its design size if that fits.
void FrameOnCanvas(Node& subject, float zoom);

}  // namespace qf::preview
