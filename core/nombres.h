#pragma once
// Strict conversions between numbers and text: the whole text must be the number,
// "." is the decimal separator, no blank or line break around it. Never the locale.

#include <QString>

bool lire_entier(const QString& texte, int* valeur);
bool lire_reel(const QString& texte, double* valeur);

// Fixed-point text with d decimals, always with ".".
QString ecrire_reel(double x, int decimales);
QString ecrire_entier(int n);

// True when every character is one of the digits 0 to 9 (an empty text too).
bool que_des_chiffres(const QString& texte);
