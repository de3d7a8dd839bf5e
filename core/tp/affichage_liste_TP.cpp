/*
 * Geometry and text helpers for the TP list page: column and page widths, weight and header texts,
 * the competence under the pointer, and conversions between semester numbers and the two combo
 * indexes.
 */
#include "core/tp/affichage_liste_TP.h"

#include <algorithm>

#include "core/codes_competences.h"
#include "core/tp/competences_cles.h"

int largeur_colonne_competence(int nombre_competences)
{
    return nombre_competences > 35 ? 18 : 22;
}

int largeur_grille_TP(int nombre_competences, int largeur_colonne)
{
    // e.g. 10 competences of width 22: 10 × 23 + 205 = 435.
    return nombre_competences * (largeur_colonne + 1) + 205;
}

int largeur_page_TP(int nombre_competences)
{
    const int w = largeur_colonne_competence(nombre_competences);
    return std::max(900, largeur_grille_TP(nombre_competences, w) + 50);
}

QString texte_poids_TP(double poids)
{
    if (poids == NOTE_AUCUNE)
        return QString();
    return texte_points(poids);
}

QString texte_entete_competence(const QString& ligne, bool code_court)
{
    const qsizetype blanc = ligne.indexOf(u' ');
    // The blank after the code is kept; a line with no blank is used whole.
    QString texte = blanc < 0 ? ligne : ligne.left(blanc + 1);
    if (code_court)
        texte = QStringLiteral("C") + texte_apres_tiret(texte);
    return texte;
}

QString texte_survol_competence(const QString& ligne)
{
    return u' ' + code_competence_affiche(ligne) + u' ' + texte_apres_code(ligne);
}

int competence_survolee(int x, int y, int largeur_colonne, int nombre_competences, int actuelle)
{
    if (x < 183 || y < 5 || y > 48)
        return -1;
    if (y == 48)
        return actuelle;
    // Columns start at x = 183 and step by width + 1, e.g. width 22 and x = 206 give 23 / 23 + 1 =
    // 2.
    const int k = (x - 183) / (largeur_colonne + 1) + 1;
    return k <= nombre_competences ? k : -1;
}

int semestre_des_choix(int niveau, int semest)
{
    // Indexes are clamped first, e.g. niveau 1, semest 1 give 2 + 1 + 1 = 4; niveau_du_semestre(4)
    // = 1 and semest_du_semestre(4) = 1 undo it.
    return 2 * std::clamp(niveau, 0, 2) + std::clamp(semest, 0, 1) + 1;
}

int niveau_du_semestre(int semestre)
{
    return (std::clamp(semestre, 1, 6) - 1) / 2;
}

int semest_du_semestre(int semestre)
{
    return (std::clamp(semestre, 1, 6) - 1) % 2;
}

QString message_resolution_insuffisante()
{
    return QStringLiteral("La résolution du moniteur d'écran n'est pas suffisante pour afficher correctement certaines "
                          "pages.\nIl est recommandé d'augmenter la largeur de l'écran en pixels.");
}
