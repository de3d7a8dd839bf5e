#pragma once
// TPs whose every part differs from one TP to the next, for tests that check
// whole slots byte for byte.

#include <QString>

#include "core/variables.h"

// Slot i of semester s of suivi: titled `titre`, ratio "10 × i", its own
// reserve bytes, number, task rows, weights, knowledge items, activity and exam.
void poser_TP_distinct(int s, int i, const QString& titre);

// Whole records compared byte for byte.
bool memes_octets(const enregistrement_TP& a, const enregistrement_TP& b);
