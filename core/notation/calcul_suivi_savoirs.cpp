/*
 * Turns the fixed knowledge tree into a flat depth-first list, tallies a class and group's counts
 * onto it, and works out each node's background, position and font for drawing. The drawing data
 * also covers the legend, the caption and the group names. compter_savoirs_arbre and
 * placer_noeuds_savoirs both rely on the list's depth-first order: a node's descendants are the
 * nodes right after it with a greater level.
 */
#include "core/notation/calcul_suivi_savoirs.h"

#include "core/constantes_fixes.h"
#include "core/variables.h"

#include <algorithm>

namespace {

// Pre-order walk: each node is appended before its children, and the children go one level deeper.
// a_enfants records whether the node has children.
void aplatir(const QList<noeud_fixe>& noeuds, int niveau, QList<noeud_savoir>& liste)
{
    for (const noeud_fixe& n : noeuds) {
        liste.append({n.texte, niveau, n.etat, !n.enfants.isEmpty()});
        aplatir(n.enfants, niveau + 1, liste);
    }
}

}  // namespace

const QList<noeud_savoir>& noeuds_suivi_savoirs()
{
    // The lambda runs once, on the first call, and the flattened list is kept for the whole
    // program.
    static const QList<noeud_savoir> noeuds = [] {
        QList<noeud_savoir> liste;
        aplatir(arbre_savoirs(), 0, liste);
        return liste;
    }();
    return noeuds;
}

QList<int> compter_savoirs_arbre(const QList<noeud_savoir>& noeuds, const fichier_suivi& f, int classe,
                                 int groupe)
{
    // Only the first NB_COMPTES_SAVOIRS nodes are compared. The result still has one entry per
    // node, so nodes after that stay 0.
    const int nb = int(std::min<qsizetype>(noeuds.size(), NB_COMPTES_SAVOIRS));
    QList<int> comptes(noeuds.size(), 0);
    // A class or group out of range returns all zeros, not an empty list.
    if (classe < 1 || classe > NB_CLASSES || groupe < 1 || groupe > 2)
        return comptes;
    for (const compteur_savoir& entree : f.compteurs_savoirs[classe][groupe]) {
        // Entries without text are skipped.
        if (entree.texte.vide())
            continue;
        const QString texte = entree.texte.texte();
        // There is no break after a match, so every node with that text is counted.
        for (int i = 0; i < nb; ++i) {
            if (noeuds[i].texte != texte)
                continue;
            comptes[i] = entree.nombre;
            // Descendants are the nodes that follow with a deeper level, up to the first node at
            // the same or a shallower level. For example, with levels 1, 2, 2, 1 starting at i,
            // nodes i+1 and i+2 take the count.
            for (int k = i + 1; k < nb && noeuds[k].niveau > noeuds[i].niveau; ++k)
                comptes[k] = entree.nombre;
        }
    }
    return comptes;
}

int position_chiffre_groupe(const QString& libelle)
{
    static const QString libelles[] = {QStringLiteral("AVM"), QStringLiteral("AVP"), QStringLiteral("ASI"),
                                       QStringLiteral("TR"),  QStringLiteral("ED"),  QStringLiteral("EIE")};
    for (int p = 0; p < 6; ++p)
        if (libelle == libelles[p])
            return p + 1;
    return 0;
}

int niveau_taxonomique(int etat, int position)
{
    if (etat <= 0 || position < 1)
        return 0;
    // Digits are counted from the left of the decimal form. For example, etat 340000 at position 2
    // reads '4', which gives level 4.
    const QString chiffres = QString::number(etat);
    // A position past the last digit gives 0.
    if (position > chiffres.size())
        return 0;
    return chiffres[position - 1].digitValue();
}

std::uint32_t fond_noeud_savoir(int classe, int position, int etat, int compte)
{
    // A counted node is coloured as treated before its level is looked at.
    if (compte != 0)
        return FOND_SAVOIR_TRAITE;
    // Only class years 2 and 3 colour the untreated nodes.
    if (classe != 2 && classe != 3)
        return FOND_SAVOIR_BLANC;
    switch (niveau_taxonomique(etat, position)) {
    case 3:
        return classe == 2 ? 0x80FFFF : 0x51A8FF;
    case 4:
        return classe == 2 ? 0x51A8FF : 0x3535FF;
    default:
        return FOND_SAVOIR_BLANC;
    }
}

QList<place_noeud_savoir> placer_noeuds_savoirs(const QList<noeud_savoir>& noeuds)
{
    QList<place_noeud_savoir> places;
    places.reserve(noeuds.size());
    // The gap grows by 15 before each top-level node after the first.
    int ecart = 0;
    for (int i = 0; i < noeuds.size(); ++i) {
        const noeud_savoir& n = noeuds[i];
        if (n.niveau == 0 && i > 0)
            ecart += 15;
        place_noeud_savoir p;
        p.x = 10 + 30 * n.niveau;
        // For example, levels 0, 1, 1, 0 give y = 0, 15, 30 and 45 + 15 = 60, and x = 10, 40, 40,
        // 10.
        p.y = 15 * i + ecart;
        if (n.niveau == 0) {
            p.taille = 10;
            p.couleur = COULEUR_DOMAINE_SAVOIR;
        }
        // Bold depends only on having children, so a level-0 node can be 10-point, blue and bold.
        p.gras = n.a_enfants;
        places.append(p);
    }
    return places;
}

QList<element_legende> legende_suivi_savoirs(int classe)
{
    const auto texte = [](const char* t, int x, int y, bool gras = false) {
        element_legende e;
        e.texte = QString::fromUtf8(t);
        e.x = x;
        e.y = y;
        e.gras = gras;
        return e;
    };
    const auto carre = [](int x, int y, int x2, int y2, std::uint32_t couleur) {
        element_legende e;
        e.x = x;
        e.y = y;
        e.x2 = x2;
        e.y2 = y2;
        e.couleur = couleur;
        return e;
    };
    QList<element_legende> legende{texte("Légende :", 700, 0, true), texte("Savoirs traités :", 700, 15)};
    // Outside class years 2 and 3 the legend has only the treated square, placed at x 780.
    if (classe != 2 && classe != 3) {
        legende.append(carre(780, 15, 850, 30, FOND_SAVOIR_TRAITE));
        return legende;
    }
    legende.append(carre(870, 15, 940, 30, FOND_SAVOIR_TRAITE));
    legende.append(texte("Non traités, niveau taxonomique 3 :", 700, 30));
    // The sample colours come from fond_noeud_savoir itself, with codes whose first digit is 3 or
    // 4 and a count of 0. This keeps the legend matched to the node backgrounds.
    legende.append(carre(870, 30, 940, 45, fond_noeud_savoir(classe, 1, 300000, 0)));
    legende.append(texte("Non traités, niveau taxonomique 4 :", 700, 45));
    legende.append(carre(870, 45, 940, 60, fond_noeud_savoir(classe, 1, 400000, 0)));
    return legende;
}

QString titre_suivi_savoirs(int classe, const QString& nom_fichier_affiche)
{
    static const QString classes[] = {QStringLiteral("2nd"), QStringLiteral("première"),
                                      QStringLiteral("terminale")};
    // A class year outside 1..3 leaves the class name empty.
    const QString nom = classe >= 1 && classe <= 3 ? classes[classe - 1] : QString();
    return QStringLiteral("Suivi des savoirs de la classe de ") + nom + nom_fichier_affiche;
}

QStringList groupes_suivi_savoirs(const fichier_suivi& f)
{
    QStringList groupes;
    for (int g = 1; g <= 2; ++g) {
        const QString nom = f.parametres.nom_groupe[g].texte();
        // Groups 1 and 2 only. An empty name falls back to the group's number.
        groupes.append(nom.isEmpty() ? QString::number(g) : nom);
    }
    return groupes;
}
