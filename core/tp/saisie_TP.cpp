/*
 * Decides, column by column, whether the TP editor's grid accepts a typed or pasted text, using
 * the stored column widths and the code page that representable_cp1252 checks.
 */
#include "core/tp/saisie_TP.h"

#include "core/cp1252.h"

int longueur_colonne_TP(int colonne)
{
    switch (colonne) {
    case COLONNE_REPERE:
        return 5;
    case COLONNE_BAREME:
        return 4;
    case COLONNE_REMARQUES:
        return 50;
    default:
        return 0;
    }
}

bool saisie_cellule_acceptee(int colonne, const QString& texte, bool repere_vide, bool activite_avec_taches,
                             bool reperes_manuels)
{
    // Checked first, so a row with an activity followed by its tasks takes nothing, except its
    // label when labels are typed by hand.
    if (activite_avec_taches && !(reperes_manuels && colonne == COLONNE_REPERE))
        return false;
    // This excludes the competence column, which longueur_colonne_TP gives a width of 0.
    if (colonne < COLONNE_REPERE || colonne > COLONNE_REMARQUES)
        return false;
    if (texte.size() > longueur_colonne_TP(colonne) || !representable_cp1252(texte))
        return false;
    // Example: "12.5" is accepted and "1.2.3" is refused because it has two points. An empty
    // Barème is also refused in a row without a label.
    if (colonne == COLONNE_BAREME) {
        if (repere_vide)
            return false;
        int points = 0;
        for (QChar c : texte) {
            if (c == u'.')
                ++points;
            else if (c < u'0' || c > u'9')
                return false;
        }
        return points <= 1;
    }
    return true;
}

// Example: "  a\tb\n" gives "a b". The cut to 50 comes after the trim, so the result may end with
// a blank.
QString nettoyer_collage_remarque(const QString& texte)
{
    // Trimmed of every control character and blank at both ends.
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    while (debut < fin && texte.at(debut).unicode() <= 32)
        ++debut;
    while (fin > debut && texte.at(fin - 1).unicode() <= 32)
        --fin;
    QString resultat = texte.mid(debut, fin - debut);
    for (QChar& c : resultat)
        if (c.unicode() < 14)
            c = u' ';
    return resultat.left(longueur_colonne_TP(COLONNE_REMARQUES));
}
