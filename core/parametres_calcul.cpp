#include "core/parametres.h"

#include "core/codes_competences.h"
#include "core/echelles.h"
#include "core/nombres.h"
#include "core/variables.h"
#include "core/referentiel/template_fichiers.h"

bool lire_competences_seuils(QStringList* competences)
{
    // On a missing list *competences is left untouched and false tells the caller.
    const std::optional<QStringList> lignes = lire_liste_competences();
    if (!lignes)
        return false;
    *competences = *lignes;
    return true;
}

QStringList lire_epreuves_seuils()
{
    // With the file missing, every row's exam cell in remplir_seuils reads empty through value().
    return lire_epreuves_parametres().value_or(QStringList{});
}

QList<ligne_seuils> remplir_seuils(const fichier_suivi& f, const QStringList& competences,
                                   const QStringList& epreuves)
{
    QList<ligne_seuils> lignes;
    // Competence i (counted from 1) maps to threshold index i; lines past NB_COMPETENCES_MAX get
    // no row.
    const int n = qMin(int(competences.size()), NB_COMPETENCES_MAX);
    for (int i = 1; i <= n; ++i) {
        const QString& ligne = competences.at(i - 1);
        const seuils_effectifs s = seuils_de(f, i);
        // value() returns an empty exam when the exam list is shorter than the competence list.
        lignes.append({epreuves.value(i - 1),
                       QStringLiteral(" ") + code_competence_affiche(ligne) + QStringLiteral(" ")
                           + texte_apres_code(ligne),
                       QString::number(s.n1), QString::number(s.n2), QString::number(s.n3)});
    }
    return lignes;
}

bool enregistrer_seuils(fichier_suivi& f, const QList<ligne_seuils>& lignes, QString* erreur)
{
    seuils_competences& s = f.parametres.seuils;
    const int n = qMin(int(lignes.size()), NB_COMPETENCES_MAX);
    bool change = false;
    int refus = 0;
    QString premier_refus;
    for (int i = 1; i <= n; ++i) {
        const ligne_seuils& l = lignes.at(i - 1);
        // The two arrays must stay in the same order, N1 to N3, as the ones in enregistrer_seuil:
        // N1 is moyenne_mini, N2 nb_validations, N3 note_validation.
        const QString* textes[3] = {&l.n1, &l.n2, &l.n3};
        tab1<i32, 80>* tableaux[3] = {&s.moyenne_mini, &s.nb_validations, &s.note_validation};
        for (int k = 0; k < 3; ++k) {
            int valeur = 0;
            // A refused cell is skipped, not fatal: the loop goes on so every other cell is still
            // stored.
            if (!lire_entier(*textes[k], &valeur)) {
                if (refus++ == 0)
                    premier_refus = QStringLiteral("N%1 de la ligne %2").arg(k + 1).arg(i);
                continue;
            }
            // Only a real difference from the stored value marks the record changed.
            if ((*tableaux[k])[i] != valeur) {
                (*tableaux[k])[i] = valeur;
                change = true;
            }
        }
    }
    // Cleared even when all cells convert, so a message from an earlier call never stays.
    if (erreur) {
        erreur->clear();
        if (refus > 0)
            *erreur = QStringLiteral("La valeur %1 n'est pas un nombre entier : %2 seuil(s) non modifié(s).")
                          .arg(premier_refus)
                          .arg(refus);
    }
    return change;
}

QString seuil_affiche(const fichier_suivi& f, int ligne, int n)
{
    if (ligne < 1 || ligne > NB_COMPETENCES_MAX || n < 1 || n > 3)
        return QString();
    const seuils_effectifs s = seuils_de(f, ligne);
    return QString::number(n == 1 ? s.n1 : (n == 2 ? s.n2 : s.n3));
}

bool enregistrer_seuil(fichier_suivi& f, int ligne, int n, const QString& texte, QString* erreur)
{
    if (erreur)
        erreur->clear();
    if (ligne < 1 || ligne > NB_COMPETENCES_MAX || n < 1 || n > 3)
        return false;
    int valeur = 0;
    if (!lire_entier(texte, &valeur)) {
        if (erreur)
            *erreur = QStringLiteral("La valeur N%1 de la ligne %2 n'est pas un nombre entier : le seuil n'est pas modifié.")
                          .arg(n)
                          .arg(ligne);
        return false;
    }
    // Comparing texts with the threshold in force means an unset threshold counts as its default:
    // typing "8" into an unset N1, shown as "8", stores nothing.
    if (QString::number(valeur) == seuil_affiche(f, ligne, n))
        return false;
    seuils_competences& s = f.parametres.seuils;
    // Same order as in enregistrer_seuils, so n - 1 picks the array of N`n`.
    tab1<i32, 80>* tableaux[3] = {&s.moyenne_mini, &s.nb_validations, &s.note_validation};
    (*tableaux[n - 1])[ligne] = valeur;
    return true;
}
