#pragma once
// Scrolling by a fixed number of pixels per wheel notch.

class QAbstractScrollArea;

// From now on, each wheel notch over the area's viewport moves its vertical
// bar by `pas` pixels; parts of a notch (fine-grained wheels) add up to whole
// notches.
void defiler_par_crans(QAbstractScrollArea* zone, int pas);
