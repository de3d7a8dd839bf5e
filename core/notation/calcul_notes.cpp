/*
 * Turns a graded slot's note texts into its TP mark out of 20, its competence marks and their
 * mean, and runs that over a whole grading page. A TP's questions and parsed Barèmes are read once
 * into a TP_prepare. sommer adds them up against one student's lines, and noter_TP writes the
 * results into that student's slot in the fichier_suivi. valider_notation prepares each listed TP
 * before marking each student, then counts the knowledge items of the listed TPs.
 */
#include "core/notation/calcul_notes.h"

#include <algorithm>
#include <vector>

#include "core/codes_competences.h"
#include "core/echelles.h"
#include "core/nombres.h"
#include "core/variables.h"
#include "core/notation/regles_notation.h"

namespace {

// A text that lire_reel cannot read counts as 0, so a malformed Barème or note adds nothing to the
// sums.
double valeur(const QString& texte)
{
    double v = 0;
    return lire_reel(texte, &v) ? v : 0.0;
}

// What the marking of one TP needs from its definition, read once for every
// student: its questions with their Barèmes parsed.
struct TP_prepare {
    int t = 0;  // definition; 0 when none
    QList<question_TP> questions;
    // Parallel to questions: entry j - 1 is question j's Barème.
    std::vector<double> baremes;  // per question
};

TP_prepare preparer_questions(const enregistrement_TP& tp)
{
    TP_prepare p;
    p.questions = questions_TP(tp);
    p.baremes.reserve(size_t(p.questions.size()));
    for (const question_TP& q : p.questions)
        p.baremes.push_back(valeur(q.bareme));
    return p;
}

TP_prepare preparer_TP(const fichier_suivi& f, int s, const QString& titre)
{
    const int t = definition_TP(f, s, titre);
    if (t == 0)
        return {};
    TP_prepare p = preparer_questions(f.TP_semestre[s][t]);
    p.t = t;
    return p;
}

sommes_TP sommer(const TP_prepare& p, const resultat_TP& r)
{
    sommes_TP sommes;
    // Sized NB_CODES + 1 so that a code number indexes its own entry with no shift.
    sommes.baremes_competence.assign(NB_CODES + 1, 0.0);
    sommes.notes_competence.assign(NB_CODES + 1, 0.0);
    sommes.absent = r.lignes[1].note == QStringLiteral("ABS");
    for (int j = 1; j <= int(p.questions.size()); ++j) {
        const question_TP& q = p.questions.at(j - 1);
        const double bareme = p.baremes[size_t(j - 1)];
        const QString note = r.lignes[j].note.texte();
        const bool code_utilisable = q.competence >= 1 && q.competence <= NB_CODES;
        if (code_utilisable)
            sommes.baremes_competence[q.competence] += bareme;
        // A Barème text, even one that reads as 0, puts the question in the total and reports it
        // when unmarked. Example: Barèmes 4 and 6 with notes "3" and "ABS" give totals 10 and 3,
        // so the mark is 3 / 10 × 20 = 6.
        if (!q.bareme.isEmpty()) {
            sommes.total_baremes += bareme;
            if (note.isEmpty())
                sommes.reperes_sans_note.append(q.repere);
        }
        if (note.isEmpty() || note == QStringLiteral("ABS"))
            continue;
        const double v = valeur(note);
        if (code_utilisable)
            sommes.notes_competence[q.competence] += v;
        sommes.total_notes += v;
    }
    return sommes;
}

QString ligne_vide(const QString& eleve, const QString& titre, const QString& repere)
{
    return eleve + QStringLiteral(" - ") + titre + QStringLiteral(" - Question : ") + repere
           + QStringLiteral(" - note vide");
}

QStringList noter_TP(fichier_suivi& f, int classe, int s, const QString& eleve, const QString& titre,
                     const TP_prepare& p)
{
    QStringList rapport;
    const int t = p.t;
    if (t == 0)
        return rapport;
    // Both lookups give 0 when nothing matches, and then nothing in the slot changes.
    const int i = chercher_eleve(f, classe, eleve);
    if (i == 0)
        return rapport;
    const int k = chercher_resultat(f, classe, i, s, titre, false);
    if (k == 0)
        return rapport;

    const enregistrement_TP& tp = f.TP_semestre[s][t];
    resultat_TP& r = f.eleves[classe][i].resultats[s][k];
    const sommes_TP sommes = sommer(p, r);
    const bool absent = sommes.absent;
    // Unmarked questions are reported even when the student is absent.
    for (const QString& repere : sommes.reperes_sans_note)
        rapport.append(ligne_vide(eleve, titre, repere));

    // With no Barème at all and no absence, note_TP keeps its earlier value.
    if (absent)
        r.note_TP = NOTE_ABSENT;
    else if (sommes.total_baremes != 0)
        r.note_TP = sommes.total_notes / sommes.total_baremes * 20;

    for (int n = 1; n <= NB_CODES; ++n) {
        // Codes with no Barème are skipped so that nothing is divided by zero, and so are lines
        // this TP weighs as NOTE_AUCUNE; those lines keep their marks.
        if (sommes.baremes_competence[n] == 0)
            continue;
        const int ligne = index_competence(n);
        if (ligne < 1 || ligne > NB_COMPETENCES_MAX)
            continue;
        if (tp.poids_competences[ligne] == NOTE_AUCUNE)
            continue;
        r.notes_competences[ligne] = absent ? NOTE_ABSENT : sommes.notes_competence[n] / sommes.baremes_competence[n] * 20;
    }

    if (!absent) {
        // The mean covers every competence line of the slot, whatever this TP wrote, and leaves
        // out unset and absent lines. With none counted, or when the student is absent,
        // moyenne_competences keeps its earlier value.
        const int lignes = std::clamp(nombre_competences, 0, NB_COMPETENCES_MAX);
        int nombre = 0;
        double somme = 0;
        for (int l = 1; l <= lignes; ++l) {
            const double m = r.notes_competences[l];
            if (m == NOTE_AUCUNE || m == NOTE_ABSENT)
                continue;
            ++nombre;
            somme += m;
        }
        if (nombre != 0)
            r.moyenne_competences = somme / nombre;
    }
    return rapport;
}

}  // namespace

sommes_TP sommer_notes_TP(const enregistrement_TP& tp, const resultat_TP& r)
{
    return sommer(preparer_questions(tp), r);
}

QString ligne_note_vide(const QString& eleve, const QString& titre, const QString& repere)
{
    return ligne_vide(eleve, titre, repere);
}

QStringList calculer_notes_TP(fichier_suivi& f, int classe, int s, const QString& eleve, const QString& titre)
{
    return noter_TP(f, classe, s, eleve, titre, preparer_TP(f, s, titre));
}

QStringList valider_notation(fichier_suivi& f, int classe, int groupe, int s, const QStringList& eleves,
                             const QStringList& TP)
{
    // Set before any check, so even an empty list marks the follow-up as changed.
    suivi_modifie = true;
    QStringList rapport;
    if (eleves.isEmpty() || TP.isEmpty())
        return rapport;
    // Marking changes the students' results only: each TP is read once.
    std::vector<TP_prepare> prepares;
    std::vector<bool> pour_epreuve;
    // Exam TPs get an empty preparation and no marking; pour_epreuve keeps that choice per list
    // position.
    for (const QString& titre : TP) {
        pour_epreuve.push_back(TP_pour_epreuve(f, s, titre));
        prepares.push_back(pour_epreuve.back() ? TP_prepare{} : preparer_TP(f, s, titre));
    }
    // Students are the outer loop and TPs the inner one, so the report lines come grouped by
    // student, in list order.
    for (const QString& eleve : eleves)
        for (qsizetype n = 0; n < TP.size(); ++n)
            if (!pour_epreuve[size_t(n)])
                rapport += noter_TP(f, classe, s, eleve, TP.at(n), prepares[size_t(n)]);
    // This check guards only the knowledge tally; the marks above are already stored.
    if (classe < 1 || classe > NB_CLASSES || (groupe != 1 && groupe != 2))
        return rapport;
    for (const QString& titre : TP) {
        // Looked up again because exam TPs were left unprepared yet still add their knowledge
        // items.
        const int t = definition_TP(f, s, titre);
        if (t == 0)
            continue;
        for (const auto& savoir : f.TP_semestre[s][t].savoirs)
            if (!savoir.vide())
                ajouter_savoir(f, classe, groupe, savoir.texte());
    }
    return rapport;
}
