/*
 * Applies the exam-list editor's rules. ajouter_epreuve upper-cases and trims the typed name, then
 * checks it with refus_nom_epreuve, then rejects a duplicate. It changes the list only when all
 * three steps pass, and then re-sorts it in French collation order. The other helpers check the
 * competences an exam evaluates and whether an exam list names any exam.
 */
#include "core/referentiel/epreuves.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

#include "core/cp1252.h"
#include "core/referentiel/template_fichiers.h"

QString nom_epreuve_saisi(const QString& saisie) { return saisie.trimmed().toUpper(); }

void trier_epreuves(QStringList& epreuves)
{
    // stable_sort keeps names the collator finds equal, such as ones differing only in case, in
    // their current order.
    QCollator ordre{QLocale(QLocale::French, QLocale::France)};
    ordre.setCaseSensitivity(Qt::CaseInsensitive);
    ordre.setNumericMode(false);
    std::stable_sort(epreuves.begin(), epreuves.end(),
                     [&ordre](const QString& a, const QString& b) { return ordre.compare(a, b) < 0; });
}

QString message_epreuve_existante() { return QStringLiteral("Une épreuve portant ce nom existe déjà !"); }

QString refus_nom_epreuve(const QString& nom)
{
    // The checks run in this order, and only the first failing one is reported.
    if (!nom_fichier_simple(nom))
        return message_nom_refuse(nom);
    QString refuse;
    if (!representable_cp1252(nom, &refuse))
        return message_caractere_refuse(refuse);
    // The length is counted in QChar units of the already upper-cased name.
    if (nom.size() > LONGUEUR_MAX_EPREUVE)
        return QStringLiteral("« %1 » est trop long : l'abréviation d'une épreuve ne doit pas dépasser %2 "
                              "caractères.")
            .arg(nom)
            .arg(LONGUEUR_MAX_EPREUVE);
    return QString();
}

ajout_epreuve ajouter_epreuve(QStringList& epreuves, const QString& saisie)
{
    ajout_epreuve r;
    r.nom = nom_epreuve_saisi(saisie);
    // A blank entry returns Issue::rien with no message, so nothing is added or shown.
    if (r.nom.isEmpty())
        return r;
    r.message = refus_nom_epreuve(r.nom);
    if (!r.message.isEmpty()) {
        r.issue = ajout_epreuve::Issue::refusee;
        return r;
    }
    // The comparison ignores case, so an entry already in the list in lower case still counts as a
    // duplicate of the upper-cased name.
    if (epreuves.contains(r.nom, Qt::CaseInsensitive)) {
        r.issue = ajout_epreuve::Issue::doublon;
        r.message = message_epreuve_existante();
        return r;
    }
    epreuves.append(r.nom);
    // The whole list is re-sorted after the append, so a caller may pass a list that is not yet
    // sorted.
    trier_epreuves(epreuves);
    r.issue = ajout_epreuve::Issue::ajoutee;
    return r;
}

bool associer_competence(QStringList& competences, const QString& ligne)
{
    // Exact, case-sensitive comparison of the whole line.
    if (competences.contains(ligne))
        return false;
    competences.append(ligne);
    return true;
}

bool liste_epreuves_vide(const QStringList& lignes)
{
    // An empty list counts as naming no exam, since all_of over no lines is true.
    return std::all_of(lignes.begin(), lignes.end(), [](const QString& l) { return l.trimmed().isEmpty(); });
}

QString message_liste_epreuves_absente() { return QStringLiteral("La liste des épreuves n'a pas été saisie"); }
