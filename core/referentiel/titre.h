#pragma once
// The title editor's preview and the grading style editor's first line.

#include <QString>
#include <functional>

inline constexpr int TAILLE_TITRE_DEPART = 26;
inline constexpr int TAILLE_TITRE_MIN = 8;

// The preview's size as the title grows: while the label (its width at a
// size given by largeur_a) is at least as wide as the room, the size goes down
// one point at a time, never below 8. It never goes back up.
int taille_titre_ajustee(int taille, int place, const std::function<int(int)>& largeur_a);

// First line of notation.txt for the checked button (1 "Note classique",
// 2 "A, B, C, D, E", 3 "Couleurs").
QString ligne_mode_notation(int bouton);
// The button a mode checks (1..3); 0 for an empty or unknown mode.
int bouton_mode_notation(const QString& mode);
