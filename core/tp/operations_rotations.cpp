/*
 * Edits the rotations of suivi. lire_rotation turns a rotation into a contenu_rotation: its name,
 * each group's pairs, TPs and dates, plus the pupils of the class in no pair and the semester's
 * TPs in no session. The editor moves rows between these lists by drag and drop, and
 * enregistrer_rotation writes the result back. Lists are numbered: 1–16 are pair lists mapped to a
 * group and rank by groupe_du_binome and rang_du_binome, with liste_du_binome as the inverse;
 * other numbers name the pupils, free TPs and each group's TPs. deposer checks accepte_glisser,
 * then moves through deplacer or deposer_TP. Each writer to suivi sets suivi_modifie.
 */
#include "core/tp/operations_rotations.h"

#include <QSet>

#include "core/nombres.h"

#include <algorithm>
#include <cstring>

namespace {

bool semestre_valide(int s) { return s >= 1 && s <= NB_SEMESTRES; }
bool rotation_valide(int r) { return r >= 1 && r <= NB_ROTATIONS; }

// The non-empty pair lists of a group, in order, each cut to its first two names.
QList<QStringList> binomes_tasses(const groupe_rotation_edite& g)
{
    QList<QStringList> resultat;
    for (int k = 1; k <= NB_BINOMES; ++k) {
        QStringList membres;
        // Members beyond NB_MEMBRES are dropped and empty pairs are skipped, so later pairs move
        // up. For example, an empty pair 1 followed by {A, B} as pair 2 packs to a first pair {A,
        // B}.
        for (const QString& nom : g.binomes[k])
            if (!nom.isEmpty() && membres.size() < NB_MEMBRES)
                membres << nom;
        if (!membres.isEmpty())
            resultat << membres;
    }
    return resultat;
}

// Writes the packed pairs into a record: pair k of the packed list becomes pair k,
// every other member is emptied.
void ecrire_binomes(rotation& rec, const QList<QStringList>& binomes)
{
    for (int k = 1; k <= NB_BINOMES; ++k)
        for (int m = 1; m <= NB_MEMBRES; ++m) {
            if (k <= binomes.size() && m <= binomes[k - 1].size())
                rec.binomes[k][m] = binomes[k - 1][m - 1];
            else
                rec.binomes[k][m].vider();
        }
}

// Rows of a list, bounded, without duplicates, in list order.
QList<int> lignes_valides(const QList<int>& lignes, int taille)
{
    QList<int> resultat;
    for (int l : lignes)
        if (l >= 0 && l < taille && !resultat.contains(l))
            resultat << l;
    // Sorting ascending makes prendre take items in source order and lets retirer remove from the
    // end.
    std::sort(resultat.begin(), resultat.end());
    return resultat;
}

template <typename T>
QList<T> prendre(const QList<T>& source, const QList<int>& lignes)
{
    QList<T> items;
    for (int l : lignes)
        items << source[l];
    return items;
}

template <typename T>
void retirer(QList<T>& source, const QList<int>& lignes)
{
    // Removal runs from the highest row down, so each removal leaves the rows still to remove in
    // place. This depends on the ascending order from lignes_valides.
    for (auto it = lignes.crbegin(); it != lignes.crend(); ++it)
        source.removeAt(*it);
}

template <typename T>
void inserer(QList<T>& cible, const QList<T>& items, int position)
{
    // Any position outside the list, such as -1, appends the items.
    if (position < 0 || position >= cible.size()) {
        cible << items;
        return;
    }
    for (int i = 0; i < items.size(); ++i)
        cible.insert(position + i, items[i]);
}

template <typename T>
void deplacer(QList<T>& cible, QList<T>& source, const QList<int>& lignes, int position)
{
    // A drop onto the same list moves nothing.
    if (&cible == &source)
        return;
    const QList<int> choisies = lignes_valides(lignes, int(source.size()));
    const QList<T> items = prendre(source, choisies);
    // Items are taken before removal because removal changes the row numbers.
    retirer(source, choisies);
    inserer(cible, items, position);
}

bool est_liste_TP_groupe(int liste) { return liste == TP_DANS_ROTATION_1 || liste == TP_DANS_ROTATION_2; }

}  // namespace

// ---------------------------------------------------------------------------

liste_rotations rotations_du_semestre(int s, const fichier_suivi& f)
{
    liste_rotations liste;
    if (!semestre_valide(s))
        return liste;
    for (int r = 1; r <= NB_ROTATIONS; ++r) {
        // A rotation exists when its group 1 name is set. The slot r is kept so a list entry maps
        // back to its slot.
        const chaine<20>& nom = f.rotations[s][1][r].nom;
        if (!nom.vide())
            liste << rotation_listee{nom.texte(), r};
    }
    return liste;
}

void remplir_listes_rotations(listes_rotations& listes, const fichier_suivi& f)
{
    for (int s = 1; s <= NB_SEMESTRES; ++s)
        listes[s] = rotations_du_semestre(s, f);
}

bool classe_a_des_eleves(int c, const fichier_suivi& f)
{
    if (c < 1 || c > NB_CLASSES)
        return false;
    for (const enregistrement_eleve& e : f.eleves[c])
        if (!e.nom.vide())
            return true;
    return false;
}

int premiere_rotation_libre(int s, const fichier_suivi& f)
{
    if (!semestre_valide(s))
        return 0;
    for (int r = 1; r <= NB_ROTATIONS; ++r)
        if (f.rotations[s][1][r].nom.vide())
            return r;
    return 0;
}

bool supprimer_rotation(int s, int r)
{
    if (!semestre_valide(s) || !rotation_valide(r) || suivi.rotations[s][1][r].nom.vide())
        return false;
    // m is the last named rotation after r, even across unnamed slots.
    int m = r;
    for (int k = r + 1; k <= NB_ROTATIONS; ++k)
        if (!suivi.rotations[s][1][k].nom.vide())
            m = k;
    effacer_rotation(s, r);
    // Shifts both groups. For example, r = 2 and m = 4 give 2←3 and 3←4, and then rotation 4 is
    // cleared.
    for (int g = 1; g <= 2; ++g)
        for (int k = r; k < m; ++k)
            std::memcpy(&suivi.rotations[s][g][k], &suivi.rotations[s][g][k + 1], sizeof(rotation));
    effacer_rotation(s, m);
    suivi_modifie = true;
    return true;
}

// ---------------------------------------------------------------------------

bool contenu_rotation::operator==(const contenu_rotation& autre) const
{
    if (nom != autre.nom || eleves != autre.eleves || TP_libres != autre.TP_libres)
        return false;
    for (int g = 1; g <= 2; ++g) {
        const groupe_rotation_edite& a = groupes[g];
        const groupe_rotation_edite& b = autre.groupes[g];
        if (a.TP != b.TP || a.dates != b.dates)
            return false;
        // Pairs are compared one by one because the groups hold an indexed array of them.
        for (int k = 1; k <= NB_BINOMES; ++k)
            if (a.binomes[k] != b.binomes[k])
                return false;
    }
    return true;
}

contenu_rotation lire_rotation(int s, int r, const fichier_suivi& f)
{
    contenu_rotation c;
    if (!semestre_valide(s) || !rotation_valide(r))
        return c;

    if (!f.rotations[s][1][r].nom.vide())
        c.nom = f.rotations[s][1][r].nom.texte();
    // When both groups carry a name, the group 2 name wins.
    if (!f.rotations[s][2][r].nom.vide())
        c.nom = f.rotations[s][2][r].nom.texte();

    // apparies collects every name in any pair of either group. The class's pupils missing from it
    // by exact name become c.eleves.
    QSet<QString> apparies;
    for (int g = 1; g <= 2; ++g)
        for (int k = 1; k <= NB_BINOMES; ++k)
            for (int m = 1; m <= NB_MEMBRES; ++m) {
                const chaine<50>& nom = f.rotations[s][g][r].binomes[k][m];
                if (!nom.vide()) {
                    c.groupes[g].binomes[k] << nom.texte();
                    apparies.insert(nom.texte());
                }
            }

    for (const enregistrement_eleve& e : f.eleves[classe_du_semestre(s)])
        if (!e.nom.vide() && !apparies.contains(e.nom.texte()))
            c.eleves << e.nom.texte();

    QSet<QString> utilises;
    // Each group receives its TPs in session order. utilises covers both groups, so TP_libres
    // holds only the TPs that appear in neither.
    for (int i = 1; i <= NB_SEANCES; ++i)
        for (int g = 1; g <= 2; ++g) {
            const seance_rotation& seance = f.rotations[s][g][r].seances[i];
            if (!seance.titre_TP.vide()) {
                c.groupes[g].TP << seance.titre_TP.texte();
                utilises.insert(seance.titre_TP.texte());
            }
        }
    for (int i = 1; i <= NB_SEANCES; ++i)
        for (int g = 1; g <= 2; ++g) {
            const chaine<20>& date = f.rotations[s][g][r].seances[i].date;
            // Empty dates are skipped, so dates[k] is the k-th set date of that group.
            if (!date.vide())
                c.groupes[g].dates << date.texte();
        }

    for (const enregistrement_TP& tp : f.TP_semestre[s])
        if (!tp.titre.vide() && !utilises.contains(tp.titre.texte()))
            c.TP_libres << tp.titre.texte();
    return c;
}

void enregistrer_rotation(const contenu_rotation& c, int s, int r)
{
    if (!semestre_valide(s) || !rotation_valide(r))
        return;
    effacer_rotation(s, r);
    // The name goes to group 1 only, the group that rotations_du_semestre and the slot searches
    // read.
    suivi.rotations[s][1][r].nom = c.nom;
    for (int g = 1; g <= 2; ++g) {
        rotation& rec = suivi.rotations[s][g][r];
        const groupe_rotation_edite& groupe = c.groupes[g];
        const int n = int(groupe.TP.size());
        // When a group has more TPs than NB_SEANCES, none of its sessions are written.
        // accepte_glisser limits drops to that count.
        if (n <= NB_SEANCES)
            for (int i = 1; i <= n; ++i) {
                rec.seances[i].titre_TP = groupe.TP[i - 1];
                // Dates beyond the number of TPs are not written.
                if (i <= groupe.dates.size())
                    rec.seances[i].date = groupe.dates[i - 1];
            }
        ecrire_binomes(rec, binomes_tasses(groupe));
    }
    suivi_modifie = true;
}

bool appliquer_binomes(const contenu_rotation& c, int s, int r)
{
    // The last rotation has no later rotation to copy to, so it is refused.
    if (!semestre_valide(s) || !rotation_valide(r) || r == NB_ROTATIONS)
        return false;
    // Copies the packed pairs of c into every later rotation of both groups. Rotation r itself is
    // left as stored.
    for (int k = r + 1; k <= NB_ROTATIONS; ++k)
        for (int g = 1; g <= 2; ++g)
            ecrire_binomes(suivi.rotations[s][g][k], binomes_tasses(c.groupes[g]));
    suivi_modifie = true;
    return true;
}

// ---------------------------------------------------------------------------

bool est_liste_binome(int liste) { return liste >= 1 && liste <= 16; }

// Lists 1–6 and 7–12 are ranks 1–6 of groups 1 and 2, while 13–14 and 15–16 are ranks 7–8. For
// example, list 14 is group 1, rank 8.
int groupe_du_binome(int liste)
{
    if (liste >= 1 && liste <= 6)
        return 1;
    if (liste >= 7 && liste <= 12)
        return 2;
    if (liste == 13 || liste == 14)
        return 1;
    if (liste == 15 || liste == 16)
        return 2;
    return 0;
}

int rang_du_binome(int liste)
{
    if (liste >= 1 && liste <= 6)
        return liste;
    if (liste >= 7 && liste <= 12)
        return liste - 6;
    if (liste == 13 || liste == 15)
        return 7;
    if (liste == 14 || liste == 16)
        return 8;
    return 0;
}

int liste_du_binome(int g, int k)
{
    if ((g != 1 && g != 2) || k < 1 || k > NB_BINOMES)
        return 0;
    if (k <= 6)
        return g == 1 ? k : k + 6;
    // For example, g = 2 and k = 7 give list 15.
    return (g == 1 ? 12 : 14) + (k - 6);
}

QStringList* liste_de(contenu_rotation& c, int liste)
{
    if (est_liste_binome(liste))
        return &c.groupes[groupe_du_binome(liste)].binomes[rang_du_binome(liste)];
    switch (liste) {
    case LISTE_ELEVES:
        return &c.eleves;
    case LISTE_TP:
        return &c.TP_libres;
    case TP_DANS_ROTATION_1:
        return &c.groupes[1].TP;
    case TP_DANS_ROTATION_2:
        return &c.groupes[2].TP;
    default:
        return nullptr;
    }
}

bool accepte_glisser(int cible, int source, int nb_cible, int nb_glisses)
{
    if (cible == source || nb_glisses < 1)
        return false;
    if (est_liste_binome(cible))
        return source == LISTE_ELEVES && nb_cible + nb_glisses <= NB_MEMBRES;
    switch (cible) {
    case LISTE_ELEVES:
        return est_liste_binome(source);
    case TP_DANS_ROTATION_1:
    case TP_DANS_ROTATION_2:
        // A group's TP list accepts from the free list or from the other group's list. The total
        // stays within NB_SEANCES.
        return (source == LISTE_TP || est_liste_TP_groupe(source)) && nb_cible + nb_glisses <= NB_SEANCES;
    case LISTE_TP:
        return est_liste_TP_groupe(source);
    default:
        return false;
    }
}

void deplacer_selection(QStringList& cible, QStringList& source, const QList<int>& lignes, int position)
{
    deplacer(cible, source, lignes, position);
}

void deplacer_selection(QList<int>& cible, QList<int>& source, const QList<int>& lignes, int position)
{
    deplacer(cible, source, lignes, position);
}

void deposer_TP(QStringList& cible, QStringList& source, bool source_liste_TP, const QList<int>& lignes,
                int position)
{
    if (&cible == &source)
        return;
    const QList<int> choisies = lignes_valides(lignes, int(source.size()));
    if (choisies.isEmpty())
        return;
    const QStringList items = prendre(source, choisies);
    // A TP leaves its source only when the source is the free list, so a drop between the two
    // groups copies the TP.
    if (source_liste_TP)
        retirer(source, choisies);
    // Only the first dropped title is checked. If the target already holds it, nothing is
    // inserted.
    if (!cible.contains(items.first()))
        inserer(cible, items, position);
}

resultat_depot deposer(contenu_rotation& c, int cible, int source, const QList<int>& lignes, int position)
{
    QStringList* l_cible = liste_de(c, cible);
    QStringList* l_source = liste_de(c, source);
    if (!l_cible || !l_source)
        return resultat_depot::refuse;
    // Rows are filtered before the acceptance check, so out-of-range and repeated rows do not
    // count toward the limits.
    const QList<int> choisies = lignes_valides(lignes, int(l_source->size()));
    if (!accepte_glisser(cible, source, int(l_cible->size()), int(choisies.size())))
        return resultat_depot::refuse;
    // One name that is too long refuses the whole drop before anything moves.
    if (est_liste_binome(cible))
        for (int l : choisies)
            if ((*l_source)[l].size() > LONGUEUR_NOM_BINOME)
                return resultat_depot::nom_trop_long;
    if (est_liste_TP_groupe(cible))
        deposer_TP(*l_cible, *l_source, source == LISTE_TP, choisies, position);
    else
        deplacer_selection(*l_cible, *l_source, choisies, position);
    return resultat_depot::depose;
}

QString message_nom_trop_long(const QString& nom)
{
    return QStringLiteral("Le nom « %1 » est trop long pour un binôme : %2 caractères au plus.")
        .arg(nom)
        .arg(LONGUEUR_NOM_BINOME);
}

QByteArray coder_glisser(int source, const QList<int>& lignes)
{
    // The drag text is the source list number, then the rows, separated by blanks, in Latin-1. For
    // example, source 3 with rows 0 and 2 gives "3 0 2".
    QStringList champs{QString::number(source)};
    for (int l : lignes)
        champs << QString::number(l);
    return champs.join(u' ').toLatin1();
}

bool decoder_glisser(const QByteArray& donnees, int* source, QList<int>* lignes)
{
    const QStringList champs = QString::fromLatin1(donnees).split(u' ');
    int n = 0;
    // A valid text needs a source from 1 to TP_DANS_ROTATION_2 and at least one row, with no
    // negative rows. The outputs are written only on success.
    if (champs.size() < 2 || !lire_entier(champs.first(), &n) || n < 1 || n > TP_DANS_ROTATION_2)
        return false;
    QList<int> l;
    for (int i = 1; i < champs.size(); ++i) {
        int ligne = 0;
        if (!lire_entier(champs[i], &ligne) || ligne < 0)
            return false;
        l << ligne;
    }
    *source = n;
    *lignes = l;
    return true;
}
