#pragma once

#include "TSimFrame.h"

#include <QImage>

// The frame's picture (see TSimPicture) as an image. Under a QGuiApplication, characters the
// LCD font lacks are drawn in the system's monospace face.
QImage FrameImage(const TSimFrame& frame, int zoom);
