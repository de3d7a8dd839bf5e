#pragma once
// TPs whose every part differs from one TP to the next, for tests that check
// whole slots byte for byte.

#include <QString>

#include "core/variables.h"

// Slot i of semester s of suivi: titled `titre`, ratio "10 × i", its own
// reserve bytes, number, task rows, weights, knowledge items, activity and exam.
void poser_TP_distinct(int s, int i, const QString& titre);

// Slot j of semester s of f with every byte `marque` (the leftovers after each
// text included), each length byte then brought within its field as this
// program would have written it, and titled `titre`.
enregistrement_TP& poser_TP_marque(fichier_suivi& f, int s, int j, const QString& titre, int marque);

// Whole records compared byte for byte.
bool memes_octets(const enregistrement_TP& a, const enregistrement_TP& b);
