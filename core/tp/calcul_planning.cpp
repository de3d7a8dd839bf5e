/*
 * Checks a rotation group before printing, reads its planning from the tracking file and lays out
 * the planning page. verifier_planning counts the pair lists holding a name and compares that
 * count with the group's TP and date counts; the globals nombre_binomes and impression_standard
 * carry the count and the chosen print path to the planning page. lire_planning copies dates, pair
 * names and legend lines for n pairs, and planning_rotation::cellule builds the grid texts from
 * them with TP_du_planning's cyclic rule.
 */
#include "core/tp/calcul_planning.h"

#include <algorithm>

#include "core/tp/competences_cles.h"

int nombre_binomes = 0;
int impression_standard = 1;

namespace {

// Pair lists of a group holding at least one name.
int compter_binomes(const groupe_rotation_edite& groupe)
{
    int n = 0;
    for (int k = 1; k <= NB_BINOMES; ++k)
        if (std::any_of(groupe.binomes[k].cbegin(), groupe.binomes[k].cend(),
                        [](const QString& nom) { return !nom.isEmpty(); }))
            ++n;
    return n;
}

}  // namespace

verification_planning verifier_planning(const groupe_rotation_edite& groupe, int g)
{
    verification_planning v;
    v.binomes = compter_binomes(groupe);
    const QString numero = QString::number(g);
    if (groupe.TP.size() != v.binomes)
        v.messages << QStringLiteral("Le nombre de TP ne correspond au nombre de binomes pour le groupe ") + numero;
    if (groupe.dates.size() != v.binomes)
        v.messages << QStringLiteral("Le nombre de dates ne correspond au nombre de binomes pour le groupe ") + numero;
    return v;
}

const QString MESSAGE_PLUS_DE_SIX_BINOMES =
    QStringLiteral("L'exportation vers Word n'est pas possible pour un nombre de binômes supérieur à 6");

bool plus_de_six_binomes(const contenu_rotation& contenu)
{
    // Both groups are scanned whichever is printed; pairs 1 to 6 are never looked at.
    for (int g = 1; g <= 2; ++g)
        for (int k = 7; k <= NB_BINOMES; ++k)
            for (const QString& nom : contenu.groupes[g].binomes[k])
                if (!nom.isEmpty())
                    return true;
    return false;
}

QString TP_du_planning(int p, int d, int n)
{
    if (n < 1)
        return QString();
    // e.g. p = 2, d = 3, n = 4: (1 + 2) % 4 + 1 = 4, so "TP4"; p = 3, d = 3 wraps to (2 + 2) % 4 +
    // 1 = 1.
    return QStringLiteral("TP") + QString::number(((p - 1) + (d - 1)) % n + 1);
}

planning_rotation lire_planning(const fichier_suivi& f, int s, int g, int r, int n)
{
    planning_rotation plan;
    // Out-of-range indexes return an empty planning with n = 0, for which cellule gives only empty
    // texts.
    if (s < 1 || s > NB_SEMESTRES || g < 1 || g > 2 || r < 1 || r > NB_ROTATIONS)
        return plan;
    plan.n = std::clamp(n, 0, NB_BINOMES);
    // The name always comes from group 1's record, whatever g is.
    plan.nom = f.rotations[s][1][r].nom.texte();
    const rotation& rec = f.rotations[s][g][r];
    for (int i = 1; i <= plan.n; ++i) {
        plan.dates << rec.seances[i].date.texte();
        // Empty names still give an entry, so each list holds exactly plan.n items.
        plan.binomes << rec.binomes[i][1].texte() + u'\n' + rec.binomes[i][2].texte();
        plan.legende << QStringLiteral("TP%1 : ").arg(i) + rec.seances[i].titre_TP.texte();
    }
    return plan;
}

QString planning_rotation::cellule(int c, int r) const
{
    if (c < 0 || r < 0 || c > n || r > n || (c == 0 && r == 0))
        return QString();
    if (r == 0)
        return dates.value(c - 1);
    if (c == 0)
        return binomes.value(r - 1);
    // Row r is pair r and column c is date c, so the arguments go in as (r, c).
    return TP_du_planning(r, c, n);
}

geometrie_planning calculer_geometrie_planning(int n)
{
    geometrie_planning g;
    // n = 2 still reserves three legend lines: top part 100, grid at y = 80, size 370 × 100,
    // client 420 × 200.
    const int lignes_legende = std::max(n, 3);
    const int haut = 25 * lignes_legende + 25;
    const int largeur = g.largeur_colonne_0 + g.largeur_colonne * n + 10;
    const int hauteur = g.hauteur_ligne + g.hauteur_ligne * n + 10;
    g.grille = QRect(25, 25 * lignes_legende + 5, largeur, hauteur);
    g.client = QSize(largeur + 50, hauteur + haut);
    return g;
}

QPoint position_legende(int i)
{
    return {25, 30 + 18 * (i - 1)};
}

int gauche_nom_planning(int largeur_client, int largeur_nom)
{
    // e.g. client 420, name 99: 160.5 goes to 160.
    return int(arrondi_pair((largeur_client - largeur_nom) / 2.0));
}

std::uint32_t couleur_cellule_planning(const QString& texte)
{
    static const std::uint32_t couleurs[8] = {0xC1FFFF, 0x8CC6FF, 0xFFAAAA, 0xC6FF8C,
                                              0x9595FF, 0xD7D7D7, 0x9FFFFF, 0xB7B7B7};
    // Only exactly "TP1" to "TP8" are coloured; "TP0", "TP9" and "TP10" stay white.
    if (texte.size() == 3 && texte.startsWith(QLatin1String("TP")) && texte[2] >= u'1' && texte[2] <= u'8')
        return couleurs[texte[2].unicode() - u'1'];
    return 0xFFFFFF;
}
