#pragma once
// Scrolling by a fixed number of pixels per wheel notch.

class QAbstractScrollArea;

// From now on, each wheel notch anywhere over the area (its viewport, every
// control it scrolls, its scroll bars) moves its vertical bar by `pas` pixels,
// and does nothing else: a combo box, a memo or a button under the pointer
// never takes the wheel for itself. Parts of a notch (fine-grained wheels) add
// up to whole notches.
void defiler_par_crans(QAbstractScrollArea* zone, int pas);
