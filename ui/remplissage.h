#pragma once
// Flood fill of a picture: the white region holding a seed takes a colour.

#include <QColor>
#include <QImage>
#include <QPoint>

// Replaces with `couleur` every white pixel 4-connected to `graine` through
// white pixels (iterative scanline fill, no recursion). A seed outside the
// image or on a pixel that is not white fills nothing. The image is brought to
// RGB32 first when it has another format.
void remplir_zone_blanche(QImage& image, QPoint graine, const QColor& couleur);
