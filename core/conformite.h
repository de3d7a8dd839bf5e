#pragma once
// Whether a record that comes from another computer (a student competences
// file, a TP of another tracking file) fits the fields it will be stored in:
// every length byte within its short string's capacity. A record that fails
// was not written by this program and is refused whole before anything of it
// is stored.

#include "core/variables.h"

template <int N>
constexpr bool longueur_conforme(const chaine<N>& c)
{
    if constexpr (N < 255)
        return c.longueur <= chaine<N>::capacite;
    else
        return true;  // a length byte cannot exceed 255
}

// The name, and for each of the 6 × 56 graded slots its title and the label
// and mark of its 50 rows.
bool eleve_conforme(const enregistrement_eleve& e);

// The ratio, the reserved text, the title, the label, marks and remarks of the
// 50 task rows, the 20 knowledge items, the 20 activities and the exam name.
bool TP_conforme(const enregistrement_TP& tp);
