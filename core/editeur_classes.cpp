/*
 * Edits the three class lists of the tracking record through per-class lists of names with a check
 * mark, kept apart from the stored student places. Adding, renaming and checking touch only these
 * lists. Deleting, sorting, transferring, removing final-year students and validating first call
 * placer_selon_liste, so that place k + 1 holds the record of list item k, then move or clear
 * records and set suivi_modifie. Lists are indexed c - 1 for class c in 1..3 and places run
 * 1..NB_ELEVES; listes_ouverture_ keeps the names at opening for listes_changees.
 */
#include "core/editeur_classes.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <memory>

#include "core/cp1252.h"

namespace {

const QString TEXTE_CLASSE_PLEINE = QStringLiteral("Nombre maximal d'élèves atteint !");
const QString TEXTE_DOUBLON = QStringLiteral("Un élève portant ce nom existe déjà !");
const QString TEXTE_NOM_VIDE = QStringLiteral("Le nom de l'élève ne peut pas être vide !");

const char* const NOMS_CLASSES[] = {"seconde", "première", "terminale"};

QString nom_classe(int c) { return QString::fromUtf8(NOMS_CLASSES[c - 1]); }

// The name as a place stores it.
QString nom_stocke(const QString& nom) { return nom.left(LONGUEUR_NOM_ELEVE); }

// Returns an empty string when every character has a Windows-1252 byte, else the refusal naming
// the first one that has none.
QString refus_caracteres(const QString& nom)
{
    QString refuse;
    if (!representable_cp1252(nom, &refuse))
        return message_caractere_refuse(refuse);
    return QString();
}

}  // namespace

// A school year starts in September. Example: 15 March 2024 gives a current start of 2023 and a
// last start of 2024, so the list runs from 2013-2014 to 2024-2025; any date before September 2013
// gives only 2013-2014.
QStringList liste_annees_scolaires(const QDate& aujourdhui)
{
    const int debut_en_cours = aujourdhui.month() >= 9 ? aujourdhui.year() : aujourdhui.year() - 1;
    const int dernier_debut = std::max(2013, debut_en_cours + 1);
    QStringList annees;
    for (int a = 2013; a <= dernier_debut; ++a)
        annees << QString::number(a) + u'-' + QString::number(a + 1);
    return annees;
}

// Class c owns semesters 2c - 1 and 2c, so class 2 clears semesters 3 and 4: every session date
// and every binome member of every rotation there.
void vider_binomes_classe(fichier_suivi& f, int c)
{
    for (int s = 2 * c - 1; s <= 2 * c; ++s)
        for (auto& groupe : f.rotations[s])
            for (rotation& r : groupe) {
                for (seance_rotation& se : r.seances)
                    se.date.vider();
                for (auto& binome : r.binomes)
                    for (auto& membre : binome)
                        membre.vider();
            }
}

// Empty places are skipped, so list item k need not match place k + 1 until placer_selon_liste
// runs; every name starts checked.
void editeur_classes::ouvrir()
{
    for (int c = 1; c <= NB_CLASSES; ++c) {
        QList<nom_coche>& l = listes_[c - 1];
        l.clear();
        listes_ouverture_[c - 1].clear();
        for (int i = 1; i <= NB_ELEVES; ++i) {
            const chaine<100>& nom = f_.eleves[c][i].nom;
            if (!nom.vide()) {
                l.append({nom.texte(), true});
                listes_ouverture_[c - 1] << nom.texte();
            }
        }
    }
}

bool editeur_classes::contient(int c, const QString& nom) const
{
    for (const nom_coche& e : listes_[c - 1])
        if (e.nom == nom)
            return true;
    return false;
}

void editeur_classes::cocher(int c, int k, bool coche)
{
    if (k >= 0 && k < nombre(c))
        listes_[c - 1][k].coche = coche;
}

void editeur_classes::cocher_tout(int c, bool coche)
{
    for (nom_coche& e : listes_[c - 1])
        e.coche = coche;
}

// The full-class test comes first, so a full class refuses even a blank name; otherwise a blank
// name returns an empty string without adding. New names start unchecked and get a record only at
// the next placer_selon_liste.
QString editeur_classes::ajouter(int c, const QString& texte, bool* ajoute)
{
    if (ajoute)
        *ajoute = false;
    if (nombre(c) >= NB_ELEVES)
        return TEXTE_CLASSE_PLEINE;
    const QString nom = texte.trimmed();
    if (nom.isEmpty())
        return QString();
    const QString refus = refus_caracteres(nom);
    if (!refus.isEmpty())
        return refus;
    if (contient(c, nom))
        return TEXTE_DOUBLON;
    listes_[c - 1].append({nom, false});
    if (ajoute)
        *ajoute = true;
    return QString();
}

void editeur_classes::supprimer(int c, int k)
{
    if (k < 0 || k >= nombre(c))
        return;
    signaler_changement();
    // Aligning places with the list first makes place k + 1 the record removed; the following
    // places then shift down one and the last is cleared.
    placer_selon_liste(c);
    listes_[c - 1].removeAt(k);
    auto& places = f_.eleves[c];
    for (int p = k + 1; p < NB_ELEVES; ++p)
        places[p] = places[p + 1];
    effacer_eleve(places[NB_ELEVES]);
    suivi_modifie = true;
}

bool editeur_classes::eleve_note(int c, int k) const
{
    if (k < 0 || k >= nombre(c))
        return false;
    const QString nom = nom_stocke(listes_[c - 1][k].nom);
    for (const enregistrement_eleve& e : f_.eleves[c]) {
        if (e.nom.vide() || e.nom.texte() != nom)
            continue;
        for (const auto& semestre : e.resultats)
            for (const resultat_TP& r : semestre)
                if (!r.titre_TP.vide())
                    return true;
    }
    return false;
}

QString editeur_classes::renommer(int c, int k, const QString& texte)
{
    if (k < 0 || k >= nombre(c))
        return QString();
    const QString nom = texte.trimmed();
    if (nom.isEmpty())
        return TEXTE_NOM_VIDE;
    const QString refus = refus_caracteres(nom);
    if (!refus.isEmpty())
        return refus;
    // The entry itself is skipped, so renaming to the same name is accepted.
    for (int j = 0; j < nombre(c); ++j)
        if (j != k && listes_[c - 1][j].nom == nom)
            return TEXTE_DOUBLON;
    listes_[c - 1][k].nom = nom;
    return QString();
}

// Names beyond NB_ELEVES are dropped; no blank, encoding or duplicate test is made here.
void editeur_classes::remplacer_noms(int c, const QStringList& noms)
{
    QList<nom_coche>& l = listes_[c - 1];
    l.clear();
    for (const QString& n : noms)
        if (l.size() < NB_ELEVES)
            l.append({n, false});
}

void editeur_classes::placer_selon_liste(int c)
{
    // Which stored place each place takes its record from (0: a new name).
    const QList<nom_coche>& l = listes_[c - 1];
    auto& places = f_.eleves[c];
    int source[NB_ELEVES + 1] = {};
    bool pris[NB_ELEVES + 1] = {};
    // Each list name claims the first unclaimed place holding the same stored name, so two equal
    // names take two distinct places.
    for (int p = 1; p <= NB_ELEVES && p <= l.size(); ++p) {
        const QString nom = nom_stocke(l[p - 1].nom);
        for (int j = 1; j <= NB_ELEVES; ++j)
            if (!pris[j] && !places[j].nom.vide() && places[j].nom.texte() == nom) {
                pris[j] = true;
                source[p] = j;
                break;
            }
    }
    // Only the records that change place are set aside, then put back.
    std::unique_ptr<enregistrement_eleve> mis_de_cote[NB_ELEVES + 1];
    // Copies go to the heap before any write, since a place may be both source and target.
    // Example: list B, A over places A, B gives source 1 = 2 and source 2 = 1, so both are set
    // aside, then swapped.
    for (int p = 1; p <= NB_ELEVES; ++p)
        if (source[p] != 0 && source[p] != p)
            mis_de_cote[source[p]] = std::make_unique<enregistrement_eleve>(places[source[p]]);
    for (int p = 1; p <= NB_ELEVES; ++p) {
        enregistrement_eleve& place = places[p];
        if (source[p] == p)
            continue;
        if (source[p] != 0) {
            place = *mis_de_cote[source[p]];
            continue;
        }
        // A place with no source is cleared; inside the list it takes the new name, beyond it it
        // stays empty, so stored students missing from the list are dropped.
        effacer_eleve(place);
        if (p <= l.size())
            place.nom = nom_stocke(l[p - 1].nom);
    }
}

void editeur_classes::ordre_alphabetique(int c)
{
    // French collation ignoring case; stable_sort keeps names that compare equal in their current
    // order.
    QCollator ordre{QLocale(QLocale::French, QLocale::France)};
    ordre.setCaseSensitivity(Qt::CaseInsensitive);
    QList<nom_coche>& l = listes_[c - 1];
    std::stable_sort(l.begin(), l.end(),
                     [&](const nom_coche& a, const nom_coche& b) { return ordre.compare(a.nom, b.nom) < 0; });
    signaler_changement();
    placer_selon_liste(c);
    suivi_modifie = true;
}

QString editeur_classes::verifier_transfert(int s) const
{
    // Stops at the first checked name already present in the target class, then refuses when the
    // target count plus the checked count exceeds NB_ELEVES.
    const int cible = s + 1;
    int coches = 0;
    for (const nom_coche& e : listes_[s - 1]) {
        if (!e.coche)
            continue;
        ++coches;
        if (contient(cible, e.nom))
            return QStringLiteral("Transfert impossible : un élève nommé \"%1\" est déjà en classe de %2.")
                .arg(e.nom, nom_classe(cible));
    }
    if (nombre(cible) + coches > NB_ELEVES)
        return QStringLiteral("Transfert impossible : la classe de %1 compterait plus de %2 élèves.")
            .arg(nom_classe(cible))
            .arg(NB_ELEVES);
    return QString();
}

void editeur_classes::reinitialiser_semestres(int c, int k)
{
    for (int s = 2 * c - 1; s <= 2 * c; ++s)
        for (resultat_TP& r : f_.eleves[c][k].resultats[s])
            effacer_resultat(r);
}

// Keeps, in list order, the records of the unchecked positions at places 1..n.
void editeur_classes::compacter(int c)
{
    // Each kept record moves to a place at or before its own, and places are
    // filled in order: a record is always read before its place is overwritten.
    const QList<nom_coche>& l = listes_[c - 1];
    auto& places = f_.eleves[c];
    int n = 0;
    // Example: checks false, true, false keep place 1, copy place 3 to place 2 and clear places 3
    // onward; the n != k + 1 test skips copying a record onto itself.
    for (int k = 0; k < l.size(); ++k)
        if (!l[k].coche && ++n != k + 1)
            places[n] = places[k + 1];
    for (int p = n + 1; p <= NB_ELEVES; ++p)
        effacer_eleve(places[p]);
}

void editeur_classes::retirer_coches(int c)
{
    QList<nom_coche>& l = listes_[c - 1];
    // Walks backwards so each removal leaves the indexes still to visit unchanged.
    for (int k = int(l.size()) - 1; k >= 0; --k)
        if (l[k].coche)
            l.removeAt(k);
}

QString editeur_classes::transferer(int s)
{
    // Only classes 1 and 2 transfer, each to the next class.
    if (s < 1 || s > 2 || nombre(s) == 0)
        return QString();
    const QString refus = verifier_transfert(s);
    if (!refus.isEmpty())
        return refus;
    const int cible = s + 1;
    signaler_changement();
    placer_selon_liste(s);
    placer_selon_liste(cible);
    const QList<nom_coche>& source = listes_[s - 1];
    // Both classes were just aligned, so place n + 1 of the target is its first free place;
    // checked records are copied there before compacter overwrites the source places, while
    // unchecked students lose their results in the source class's semesters.
    int n = nombre(cible);
    for (int k = 0; k < source.size(); ++k) {
        if (!source[k].coche) {
            reinitialiser_semestres(s, k + 1);
            continue;
        }
        ++n;
        listes_[cible - 1].append({source[k].nom, false});
        f_.eleves[cible][n] = f_.eleves[s][k + 1];
    }
    compacter(s);
    retirer_coches(s);
    vider_binomes_classe(f_, s);
    // The target's knowledge tally for both groups is replaced by the source's.
    for (int g = 1; g <= 2; ++g)
        f_.compteurs_savoirs[cible][g] = f_.compteurs_savoirs[s][g];
    f_.donnees_importees = 0;
    suivi_modifie = true;
    return QString();
}

void editeur_classes::supprimer_terminale()
{
    const QList<nom_coche>& l = listes_[2];
    if (l.isEmpty())
        return;
    signaler_changement();
    placer_selon_liste(3);
    // Unchecked students stay, with their final-year semesters cleared.
    for (int k = 0; k < l.size(); ++k)
        if (!l[k].coche)
            reinitialiser_semestres(3, k + 1);
    compacter(3);  // the checked students' records are left behind, cleared
    retirer_coches(3);
    vider_binomes_classe(f_, 3);
    suivi_modifie = true;
}

void editeur_classes::valider(const QString& annee)
{
    suivi_modifie = true;
    // The year is cut to 20 characters, then every class's places are aligned with its list.
    f_.annee_scolaire = annee.left(20);
    for (int c = 1; c <= NB_CLASSES; ++c)
        placer_selon_liste(c);
}

bool editeur_classes::listes_changees() const
{
    // Compares names and their order only; check marks never count as a change.
    for (int c = 1; c <= NB_CLASSES; ++c) {
        const QList<nom_coche>& l = listes_[c - 1];
        if (l.size() != listes_ouverture_[c - 1].size())
            return true;
        for (int k = 0; k < l.size(); ++k)
            if (l[k].nom != listes_ouverture_[c - 1][k])
                return true;
    }
    return false;
}
