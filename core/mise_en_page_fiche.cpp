/*
 * Builds the work sheet as a list of drawable elements in millimetres on an A4 page. A small
 * builder appends frames, lines and texts, each tagged with its layout row, and the fixed rows 1
 * to 30 are emitted in drawing order. The labels depend on the variant: the form shows bare
 * labels, the preview joins label and value with no space after the colon in some rows, and print
 * adds a space and sometimes a longer label. The filled variants then append each block's lines
 * under their headings.
 */
#include "core/mise_en_page_fiche.h"

namespace {

const int PAS_LIGNE = 4;  // mm between two block lines
const int NB_LIGNES_BLOC = 15;

// Accumulates elements in append order, which is the order the painter draws them in.
class constructeur {
public:
    QList<element_fiche> elements;

    void cadre(int rang, int x1, int y1, int x2, int y2)
    {
        element_fiche e;
        e.sorte = element_fiche::genre::cadre;
        e.rang = rang;
        e.x = x1;
        e.y = y1;
        e.x2 = x2;
        e.y2 = y2;
        e.epaisseur = 1;
        elements << e;
    }

    void trait(int rang, int x1, int y1, int x2, int y2)
    {
        element_fiche e;
        e.sorte = element_fiche::genre::trait;
        e.rang = rang;
        e.x = x1;
        e.y = y1;
        e.x2 = x2;
        e.y2 = y2;
        e.epaisseur = 1;
        elements << e;
    }

    // Returns the appended element so callers can set souligne, ligne or pas; the reference is
    // valid only until the next append, since the list may reallocate.
    element_fiche& texte(int rang, int x, int y, int points, const QString& t, bool gras = false)
    {
        element_fiche e;
        e.rang = rang;
        e.x = x;
        e.y = y;
        e.points = points;
        e.texte = t;
        e.gras = gras;
        elements << e;
        return elements.last();
    }

    // Lines 1 to 15 of a block under its heading at (x, y_titre).
    void lignes(int rang, int x, int y_titre, const tab1<chaine<255>, 15>& bloc)
    {
        for (int i = 1; i <= NB_LIGNES_BLOC; ++i) {
            const QString ligne = bloc[i].texte();
            if (ligne.isEmpty())
                continue;
            element_fiche& e = texte(rang, x, y_titre + PAS_LIGNE, 10, ligne);
            e.ligne = i;
            e.pas = PAS_LIGNE * i;
        }
    }
};

}  // namespace

QList<element_fiche> mise_en_page_fiche(variante_fiche variante, const enregistrement_fiche& f)
{
    const bool formulaire = variante == variante_fiche::formulaire;
    const bool imprime = variante == variante_fiche::impression;
    constructeur c;

    // The outer frame spans x 10 to 200 and y 10 to 288.
    c.cadre(1, 10, 10, 200, 288);
    c.texte(2, 12, 15, 14, QStringLiteral("Bac Pro Systèmes Electroniques Numériques"), true);
    c.trait(3, 10, 25, 200, 25);
    c.trait(3, 155, 10, 155, 25);
    // Only the form leaves the value out; both filled variants append it.
    c.texte(4, 160, 12, 10,
            formulaire ? QStringLiteral("Repère :") : QStringLiteral("Repère : ") + f.repere.texte());
    c.texte(5, 160, 18, 10,
            formulaire ? QStringLiteral("Niveau :") : QStringLiteral("Niveau : ") + f.niveau.texte());
    c.texte(6, 12, 27, 12,
            formulaire ? QStringLiteral("Champ professionnel :")
                       : QStringLiteral("Champ professionnel : ") + f.champ_professionnel.texte(),
            true);
    c.trait(7, 10, 35, 200, 35);
    c.texte(8, 12, 37, 10,
            formulaire ? QStringLiteral("Fiche de travaux liés à des activités de :")
                       : QStringLiteral("Fiche de travaux liés à des activités de : ") + f.type_activite.texte(),
            true);
    c.trait(9, 10, 43, 200, 43);
    c.trait(9, 10, 51, 200, 51);
    // On the form, the "CI" button and its box stand in row 10.
    if (!formulaire)
        c.texte(10, 12, 45, 10,
                (imprime ? QStringLiteral("CI : ") : QStringLiteral("Centre d'intérêt : ")) + f.centre_interet.texte());
    // The preview puts the value directly after "Système :" with no space, while print uses the
    // longer "Système ou sous-système : ".
    c.texte(11, 12, 52, 10,
            formulaire ? QStringLiteral("Système :")
            : imprime  ? QStringLiteral("Système ou sous-système : ") + f.systeme.texte()
                       : QStringLiteral("Système :") + f.systeme.texte());
    c.texte(12, 107, 52, 10,
            formulaire ? QStringLiteral("Lieu d'activité :")
            : imprime  ? QStringLiteral("Lieu d'activité : ") + f.lieu.texte()
                       : QStringLiteral("Lieu d'activité :") + f.lieu.texte());
    c.trait(13, 10, 57, 200, 57);
    // This vertical line at x = 105, from y 51 to 248, splits the left and right columns;
    // right-column texts start at x = 107.
    c.trait(13, 105, 51, 105, 248);
    c.texte(14, 12, 58, 10, QStringLiteral("Définition des tâches confiées à l'élève à l'occasion"));
    c.texte(14, 12, 62, 10,
            formulaire ? QStringLiteral("de la séquence de :")
            : imprime  ? QStringLiteral("de la séquence de : ") + f.type_activite.texte()
                       : QStringLiteral("de la séquence de :") + f.type_activite.texte());
    c.texte(15, 107, 58, 10, QStringLiteral("Enoncé des objectifs de formation"));
    c.texte(15, 107, 62, 10, QStringLiteral("associés aux tâches définies :"));
    c.trait(16, 10, 68, 200, 68);
    c.texte(17, 12, 69, 10, QStringLiteral("1 - PREREQUIS :"), true);
    c.texte(18, 12, 108, 10, QStringLiteral("2 - EN AYANT A VOTRE DISPOSITION :"), true);
    c.texte(19, 12, 148, 10, QStringLiteral("3 - ON VOUS DEMANDE :"), true);
    c.texte(20, 12, 188, 10, QStringLiteral("4 - CRITERES D'EVALUATION :"), true);
    // On the form, the picker buttons stand in rows 21, 23 and 25.
    if (!formulaire)
        c.texte(21, 107, 69, 10, QStringLiteral("Fonctions et tâches :"), true);
    c.trait(22, 105, 126, 200, 126);
    if (!formulaire)
        c.texte(23, 107, 128, 10, QStringLiteral("Savoirs associés :"), true);
    c.trait(24, 105, 186, 200, 186);
    if (!formulaire)
        c.texte(25, 107, 188, 10, QStringLiteral("Compétences :"), true);
    c.trait(26, 10, 248, 200, 248);
    // Only this heading is underlined, set through the reference texte returns.
    c.texte(27, 12, 250, 10, QStringLiteral("Evaluation proposée par le professeur :")).souligne = true;
    // These three lines draw the bottom-right box that holds time, mark and name.
    c.trait(28, 140, 248, 140, 288);
    c.trait(28, 140, 273, 200, 273);
    c.trait(28, 140, 266, 200, 266);
    c.texte(29, 142, 250, 10,
            formulaire ? QStringLiteral("Temps prévu :")
            : imprime  ? QStringLiteral("Temps prévu : ") + f.temps_prevu.texte()
                       : QStringLiteral("Temps prévu :") + f.temps_prevu.texte());
    c.texte(29, 142, 256, 10, QStringLiteral("Temps passé :"));
    c.texte(30, 142, 275, 10, QStringLiteral("Nom de l'élève :"), true);
    c.texte(30, 142, 268, 10, QStringLiteral("Note de l'élève :"), true);

    // Block lines exist only in the filled variants. Each block takes its heading's row and
    // coordinates: x 12 for the left column and x 107 for the right.
    if (!formulaire) {
        c.lignes(17, 12, 69, f.prerequis);
        c.lignes(18, 12, 108, f.en_ayant);
        c.lignes(19, 12, 148, f.on_demande);
        c.lignes(20, 12, 188, f.criteres_evaluation);
        c.lignes(21, 107, 69, f.taches);
        c.lignes(23, 107, 128, f.savoirs);
        c.lignes(25, 107, 188, f.competences);
        c.lignes(27, 12, 250, f.evaluation);
    }
    return c.elements;
}
