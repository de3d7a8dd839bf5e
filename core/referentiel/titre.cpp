/*
 * Shrinks the title preview's size until its label fits the room, and maps the three grading-mode
 * buttons to the first line of the grading file and back.
 */
#include "core/referentiel/titre.h"

int taille_titre_ajustee(int taille, int place, const std::function<int(int)>& largeur_a)
{
    while (taille > TAILLE_TITRE_MIN && largeur_a(taille) >= place)
        --taille;
    return taille;
}

QString ligne_mode_notation(int bouton)
{
    switch (bouton) {
    case 2:
        return QStringLiteral("010");
    case 3:
        return QStringLiteral("001");
    // Any button other than 2 or 3, including 0, gives button 1's line.
    default:
        return QStringLiteral("100");
    }
}

int bouton_mode_notation(const QString& mode)
{
    for (int b = 1; b <= 3; ++b)
        if (mode == ligne_mode_notation(b))
            return b;
    return 0;
}
