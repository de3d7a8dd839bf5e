/*
 * Builds the label list of a TP being edited and keeps the slot's task array aligned with it. A
 * label is classed by its length alone: one character is an activity, empty or two or three
 * characters a task, and longer labels are skipped by counters and renumbering. Each row command
 * checks the row limit, renumbers a copy of the labels in automatic mode, and only then shifts
 * tp.taches and commits the list, so a refusal leaves both unchanged.
 */
#include "core/tp/reperes_TP.h"

#include "core/variables.h"

namespace {

bool est_activite(const QString& repere)
{
    return repere.size() == 1;
}

// An empty label counts as a task, so the blank row that inserer_tache_au_dessus adds gets a task
// label when renumbered.
bool est_tache(const QString& repere)
{
    return repere.isEmpty() || repere.size() == 2 || repere.size() == 3;
}

}  // namespace

// compteur_taches restarts at each activity, so it ends as the tasks after the last one. Example:
// A, Aa, Ab, B, Ba gives 2 activities and 1 task.
void recompter(lignes_TP& l)
{
    l.compteur_activites = 0;
    l.compteur_taches = 0;
    for (const QString& r : l.reperes) {
        if (est_activite(r)) {
            ++l.compteur_activites;
            l.compteur_taches = 0;
        } else if (est_tache(r)) {
            ++l.compteur_taches;
        }
    }
}

namespace {

void poser(QString* erreur, const QString& texte)
{
    if (erreur)
        *erreur = texte;
}

}  // namespace

// Letters give 'A' + (a - 1), so a = 3 gives "C". Digits stop at 9 to keep one character. The
// empty result is what callers treat as a refusal.
QString repere_activite(int a, const numerotation_TP& n)
{
    if (n.activites_en_lettres)
        return a >= 1 && a <= 26 ? QString(QChar(u'A' + (a - 1))) : QString();
    return a >= 1 && a <= 9 ? QString::number(a) : QString();
}

// Numbered tasks are limited only by the 3-character check below: activity "9" with task 12 gives
// "912", but activity "A" with task 100 gives "A100" and is refused.
QString repere_tache(int a, int t, const numerotation_TP& n)
{
    const QString activite = repere_activite(a, n);
    if (activite.isEmpty() || t < 1)
        return QString();
    QString tache;
    if (n.taches_en_lettres) {
        if (t > 26)
            return QString();
        tache = QChar(u'a' + (t - 1));
    } else {
        tache = QString::number(t);
    }
    const QString repere = activite + tache;
    return repere.size() <= 3 ? repere : QString();
}

QString message_trop_de_lignes()
{
    return QStringLiteral("Un TP ne peut pas contenir plus de %1 lignes !").arg(NB_LIGNES_TP);
}

QString message_tache_avant_activite()
{
    return QStringLiteral("Une tâche doit suivre une activité : aucune tâche ne peut précéder la première activité !");
}

QString message_activite_impossible(int a, const numerotation_TP& n)
{
    if (n.activites_en_lettres)
        return QStringLiteral("Impossible d'ajouter une %1e activité : la numérotation par lettres s'arrête à Z !").arg(a);
    return QStringLiteral("Impossible d'ajouter une %1e activité : la numérotation par chiffres s'arrête à 9 !").arg(a);
}

QString message_tache_impossible(int t, const numerotation_TP& n)
{
    if (n.taches_en_lettres)
        return QStringLiteral("Impossible d'ajouter une %1e tâche à cette activité : la sous numérotation par lettres s'arrête à z !").arg(t);
    return QStringLiteral("Impossible d'ajouter une %1e tâche à cette activité : le repère dépasserait 3 caractères !").arg(t);
}

// Works on a copy and writes back only at the end, so a refusal part way through leaves reperes
// unchanged.
bool renumeroter_reperes(QStringList& reperes, const numerotation_TP& n, QString* erreur)
{
    QStringList resultat = reperes;
    int a = 0;
    int t = 0;
    for (QString& r : resultat) {
        if (est_activite(r)) {
            ++a;
            t = 0;
            r = repere_activite(a, n);
            if (r.isEmpty()) {
                poser(erreur, message_activite_impossible(a, n));
                return false;
            }
        } else if (est_tache(r)) {
            ++t;
            // A task met before any activity cannot be labelled, whatever the numbering.
            if (a == 0) {
                poser(erreur, message_tache_avant_activite());
                return false;
            }
            r = repere_tache(a, t, n);
            if (r.isEmpty()) {
                poser(erreur, message_tache_impossible(t, n));
                return false;
            }
        }
    }
    reperes = resultat;
    return true;
}

// ligne is 1-based, so at(ligne - 1) is the row and at(ligne) the next one. The last row is always
// false, and a next label of 4 or 5 characters also counts.
bool ligne_activite_avec_taches(const QStringList& reperes, int ligne)
{
    if (ligne < 1 || ligne >= reperes.size())
        return false;
    return reperes.at(ligne - 1).size() == 1 && reperes.at(ligne).size() > 1;
}

void vider_tache(tache_TP& t)
{
    t.competence = -1;
    t.repere.vider();
    t.bareme.vider();
    t.remarques.vider();
}

// The first pass looks for a labelled task after an empty one; only then are tasks moved. Example:
// labels "A", empty, "Aa" move task 3 to task 2 and empty task 3.
void compacter_taches(enregistrement_TP& tp)
{
    bool trou = false;
    bool a_deplacer = false;
    for (const tache_TP& t : tp.taches) {
        if (t.repere.vide())
            trou = true;
        else if (trou)
            a_deplacer = true;
    }
    if (!a_deplacer)
        return;  // labels already contiguous from task 1: the slot stays as stored
    int j = 0;
    for (int i = 1; i <= NB_LIGNES_TP; ++i) {
        if (tp.taches[i].repere.vide())
            continue;
        ++j;
        if (j != i)
            tp.taches[j] = tp.taches[i];
    }
    for (int k = j + 1; k <= NB_LIGNES_TP; ++k)
        vider_tache(tp.taches[k]);
}

// Reads only the non-empty labels, so label i matches task i only when the labels are contiguous
// from task 1, as compacter_taches leaves them.
void lignes_TP::charger(const enregistrement_TP& tp)
{
    reperes.clear();
    for (const tache_TP& t : tp.taches)
        if (!t.repere.vide())
            reperes << t.repere.texte();
    recompter(*this);
}

// In manual mode nothing is appended, yet the call reports success.
bool ajouter_activite(lignes_TP& l, QString* erreur)
{
    if (!l.automatique)
        return true;
    if (l.reperes.size() >= NB_LIGNES_TP) {
        poser(erreur, message_trop_de_lignes());
        return false;
    }
    const QString repere = repere_activite(l.compteur_activites + 1, l.numerotation);
    if (repere.isEmpty()) {
        poser(erreur, message_activite_impossible(l.compteur_activites + 1, l.numerotation));
        return false;
    }
    l.reperes << repere;
    ++l.compteur_activites;
    l.compteur_taches = 0;
    return true;
}

// Unlike ajouter_activite, this does not test automatique, so a task label is appended in manual
// mode too.
bool ajouter_tache(lignes_TP& l, QString* erreur)
{
    if (l.reperes.size() >= NB_LIGNES_TP) {
        poser(erreur, message_trop_de_lignes());
        return false;
    }
    if (l.compteur_activites < 1) {
        poser(erreur, message_tache_avant_activite());
        return false;
    }
    const QString repere = repere_tache(l.compteur_activites, l.compteur_taches + 1, l.numerotation);
    if (repere.isEmpty()) {
        poser(erreur, message_tache_impossible(l.compteur_taches + 1, l.numerotation));
        return false;
    }
    l.reperes << repere;
    ++l.compteur_taches;
    return true;
}

bool inserer_tache_au_dessus(lignes_TP& l, enregistrement_TP& tp, int s, QString* erreur)
{
    const int n = int(l.reperes.size());
    // Without an existing row there is nothing to insert above; this refusal sets no message.
    if (n < 1 || s < 1 || s > n)
        return false;
    if (n >= NB_LIGNES_TP) {
        poser(erreur, message_trop_de_lignes());
        return false;
    }
    QStringList reperes = l.reperes;
    reperes.insert(s - 1, QString());
    if (l.automatique && !renumeroter_reperes(reperes, l.numerotation, erreur))
        return false;
    // The tasks are copied from the end down, so none is overwritten before it moves. Example: n =
    // 3, s = 2 gives task 4 = old 3, task 3 = old 2, and task 2 emptied.
    for (int k = n; k >= s; --k)
        tp.taches[k + 1] = tp.taches[k];
    vider_tache(tp.taches[s]);
    l.reperes = reperes;
    recompter(l);
    return true;
}

bool supprimer_tache(lignes_TP& l, enregistrement_TP& tp, int s, QString* erreur)
{
    const int n = int(l.reperes.size());
    if (n < 1 || s < 1 || s > n)
        return false;
    QStringList reperes = l.reperes;
    const bool activite = est_activite(reperes.at(s - 1));
    reperes.removeAt(s - 1);
    bool reste_une_activite = false;
    for (const QString& r : reperes)
        reste_une_activite = reste_une_activite || est_activite(r);
    // Removing the only activity would leave tasks under no activity, so all rows are cleared
    // instead of renumbered.
    if (activite && !reste_une_activite) {
        // The last activity goes: nothing of the TP's rows is left.
        l.reperes.clear();
        for (tache_TP& t : tp.taches)
            vider_tache(t);
        recompter(l);
        return true;
    }
    if (l.automatique && !renumeroter_reperes(reperes, l.numerotation, erreur))
        return false;
    for (int k = s; k < n; ++k)
        tp.taches[k] = tp.taches[k + 1];
    vider_tache(tp.taches[n]);
    l.reperes = reperes;
    // In manual mode empty labels are not renumbered into tasks; this drops them and their tasks
    // and recounts.
    retirer_lignes_sans_repere(l, tp);
    return true;
}

void retirer_lignes_sans_repere(lignes_TP& l, enregistrement_TP& tp)
{
    // Capped at NB_LIGNES_TP so i never passes the task array; labels beyond that cap are left out
    // of gardes.
    const int n = int(qMin<qsizetype>(l.reperes.size(), NB_LIGNES_TP));
    QStringList gardes;
    int j = 0;
    for (int i = 1; i <= n; ++i) {
        if (l.reperes.at(i - 1).isEmpty())
            continue;
        ++j;
        if (j != i)
            tp.taches[j] = tp.taches[i];
        gardes << l.reperes.at(i - 1);
    }
    for (int k = j + 1; k <= n; ++k)
        vider_tache(tp.taches[k]);
    l.reperes = gardes;
    recompter(l);
}
