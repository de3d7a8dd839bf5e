/*
 * Builds what the grading page's results windows show, without widgets. texte_resultats_TP reads a
 * TP definition and one student's slot, sums the marks with sommer_notes_TP and appends lines, and
 * resultats_eleve joins these blocks with ajouter, which shifts their style indices.
 * ouvrir_session_epreuve keeps a slot's marks and then runs calculer_notes_TP.
 * fermer_session_epreuve must follow it: it sets the slot's marks to NOTE_AUCUNE and flags
 * suivi_modifie. remplir_apercu_notes gives one row of competence letters per listed student.
 */
#include "core/notation/calcul_resultats.h"

#include <algorithm>

#include "core/codes_competences.h"
#include "core/echelles.h"
#include "core/variables.h"
#include "core/notation/calcul_notes.h"
#include "core/notation/calcul_suivi.h"
#include "core/notation/regles_notation.h"

namespace {

const QString ABS = QStringLiteral("ABS");

// Checks that all four indices are in their 1-based ranges, so a session whose student or slot was
// not found (0) never indexes the file.
bool place_valide(int classe, int s, int eleve, int slot)
{
    return classe >= 1 && classe <= NB_CLASSES && s >= 1 && s <= NB_SEMESTRES && eleve >= 1 && eleve <= NB_ELEVES
        && slot >= 1 && slot <= NB_SLOTS;
}

}  // namespace

// ---- Text of a student's results ----

void texte_resultats::ajouter_ligne(const QString& ligne, bool gras)
{
    // The size before the append is the 0-based index of the line about to be added.
    if (gras)
        grasses.append(int(lignes.size()));
    lignes.append(ligne);
}

void texte_resultats::ajouter(const texte_resultats& autre)
{
    const int decalage = int(lignes.size());
    for (int l : autre.grasses)
        grasses.append(l + decalage);
    for (const plage& p : autre.rouges)
        rouges.append({p.premiere + decalage, p.derniere + decalage});
    lignes += autre.lignes;
    rapport += autre.rapport;
}

QString majuscules_az(const QString& texte)
{
    QString resultat = texte;
    for (QChar& c : resultat)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return resultat;
}

QString lettre_competence(double note)
{
    // No rate above 20 (an absence is 100.0): no letter, never a stale one.
    QString lettre;
    const double taux = note_en_taux(note);
    if (taux >= 0)
        taux_en_lettre(lettre, taux);
    return lettre;
}

QString ligne_competence_resultats(int ligne, double note)
{
    // Competence lines are 1-based while memo_competences is 0-based, and value() yields an empty
    // string past its end.
    return code_competence_affiche(memo_competences.value(ligne - 1)) + QStringLiteral("= ")
        + QString::number(note, 'f', 2) + QStringLiteral("\t ou\t") + lettre_competence(note);
}

texte_resultats texte_resultats_TP(const fichier_suivi& f, int classe, int s, const QString& eleve,
                                   const QString& titre)
{
    texte_resultats bloc;
    const int t = definition_TP(f, s, titre);
    if (t == 0)
        return bloc;
    const enregistrement_TP& tp = f.TP_semestre[s][t];
    // A TP flagged for an exam gives no block here.
    if (tp.pour_epreuve != 0)
        return bloc;
    const int i = chercher_eleve(f, classe, eleve);
    const int k = chercher_resultat(f, classe, i, s, titre, false);
    // 0 means the student has no slot of that title, so the block stays empty.
    if (k == 0)
        return bloc;
    const resultat_TP& r = f.eleves[classe][i].resultats[s][k];
    const sommes_TP sommes = sommer_notes_TP(tp, r);

    bloc.ajouter_ligne(QString(LONGUEUR_TIRETS_RESULTATS, u'-'));
    bloc.ajouter_ligne(titre, true);
    if (sommes.absent)
        bloc.ajouter_ligne(QStringLiteral("ABSENT"));
    for (const QString& repere : sommes.reperes_sans_note)
        bloc.rapport.append(ligne_note_vide(eleve, titre, repere));

    const QList<question_TP> questions = questions_TP(tp);
    // Question j reads line j of the slot's lines.
    for (int j = 1; j <= int(questions.size()); ++j) {
        const question_TP& q = questions.at(j - 1);
        const QString note = r.lignes[j].note.texte();
        // Questions without a Barème and absent marks give no line.
        if (q.bareme.isEmpty() || note == ABS)
            continue;
        bloc.ajouter_ligne(q.repere + QStringLiteral(" : ") + (note.isEmpty() ? QStringLiteral("pas de note") : note)
                           + u'/' + q.bareme);
    }

    if (!sommes.absent) {
        bloc.ajouter_ligne(QString());
        // The red range starts at the "Note" line, or at the next line when the Barèmes sum to 0.
        // With 5 lines before, a mark, an empty line, two competences and the final empty line,
        // the range is 5..9.
        const int debut = int(bloc.lignes.size());
        // Barèmes summing to 0 give no mark: the line is left out.
        if (sommes.total_baremes != 0)
            bloc.ajouter_ligne(QStringLiteral("Note : ")
                               + QString::number(sommes.total_notes / sommes.total_baremes * 20, 'f', 1)
                               + QStringLiteral("/20"));
        bloc.ajouter_ligne(QString());
        // Bounded to 0..NB_COMPETENCES_MAX so notes_competences[l] stays within its lines.
        const int lignes = competences_suivies(nombre_competences);
        for (int l = 1; l <= lignes; ++l)
            if (r.notes_competences[l] != NOTE_AUCUNE)
                bloc.ajouter_ligne(ligne_competence_resultats(l, r.notes_competences[l]));
        bloc.ajouter_ligne(QString());
        // The range is inclusive and ends on the trailing empty line.
        bloc.rouges.append({debut, int(bloc.lignes.size()) - 1});
    } else {
        // An absent student gets one empty line and no red range.
        bloc.ajouter_ligne(QString());
    }
    return bloc;
}

texte_resultats resultats_eleve(const fichier_suivi& f, int classe, int s, const QString& eleve, const QStringList& TP,
                                bool nom_en_titre)
{
    texte_resultats texte;
    texte.ajouter_ligne(nom_en_titre ? majuscules_az(eleve) : eleve, nom_en_titre);
    for (const QString& titre : TP)
        if (!TP_pour_epreuve(f, s, titre))
            texte.ajouter(texte_resultats_TP(f, classe, s, eleve, titre));
    return texte;
}

// ---- Exam results of one student ----

QList<int> index_epreuve(const QStringList& lignes_E2, const QStringList& competences)
{
    QList<int> index;
    // Bounded by both the list size and NB_COMPETENCES_MAX, so at() never reads past the list.
    const int lignes = std::min<int>(int(competences.size()), NB_COMPETENCES_MAX);
    for (const QString& e2 : lignes_E2) {
        int trouve = 0;
        // An empty E2 line never matches and stays 0, and the first equal line wins.
        for (int l = 1; l <= lignes && !e2.isEmpty(); ++l)
            if (competences.at(l - 1) == e2) {
                trouve = l;
                break;
            }
        index.append(trouve);
    }
    return index;
}

QList<ligne_grille_epreuve> lignes_grille_epreuve(const QStringList& lignes_E2, const QStringList& competences,
                                                  const resultat_TP* r)
{
    QList<ligne_grille_epreuve> lignes;
    const QList<int> index = index_epreuve(lignes_E2, competences);
    for (int k = 0; k < lignes_E2.size(); ++k) {
        const int l = index.at(k);
        // Without a slot or a match the mark is NOTE_AUCUNE.
        const double note = r && l >= 1 ? double(r->notes_competences[l]) : NOTE_AUCUNE;
        lignes.append({code_competence_affiche(lignes_E2.at(k)), note_en_niveau(note)});
    }
    return lignes;
}

session_epreuve ouvrir_session_epreuve(fichier_suivi& f, int classe, int s, const QString& eleve, const QString& titre,
                                       QStringList* rapport)
{
    session_epreuve session;
    session.eleve = chercher_eleve(f, classe, eleve);
    // 0 when no slot has that title, and the session then keeps its -1.0 defaults.
    session.slot = chercher_resultat(f, classe, session.eleve, s, titre, false);
    if (session.slot != 0) {
        const resultat_TP& r = f.eleves[classe][session.eleve].resultats[s][session.slot];
        session.note_TP = r.note_TP;
        session.moyenne_competences = r.moyenne_competences;
        // List index l - 1 holds line l, which is how fermer_session_epreuve reads it back.
        for (const f64 n : r.notes_competences)
            session.notes_competences.append(n);
    }
    // The marks are computed only after being kept, so the session holds the values from before
    // the computation.
    const QStringList lignes = calculer_notes_TP(f, classe, s, eleve, titre);
    if (rapport)
        *rapport = lignes;
    return session;
}

void fermer_session_epreuve(fichier_suivi& f, int classe, int s, const session_epreuve& session, int nb_competences)
{
    // A session with no student or no slot writes nothing.
    if (!place_valide(classe, s, session.eleve, session.slot))
        return;
    resultat_TP& r = f.eleves[classe][session.eleve].resultats[s][session.slot];
    // The comparison is with the values kept at opening. A kept note_TP of 14.0 sets the flag,
    // while a slot whose kept values were all NOTE_AUCUNE leaves suivi_modifie as it was.
    bool change = session.note_TP != NOTE_AUCUNE || session.moyenne_competences != NOTE_AUCUNE;
    r.note_TP = NOTE_AUCUNE;
    r.moyenne_competences = NOTE_AUCUNE;
    const int lignes = competences_suivies(nb_competences);
    for (int l = 1; l <= lignes; ++l) {
        // The default covers a kept list shorter than the lines reset.
        if (session.notes_competences.value(l - 1, NOTE_AUCUNE) != NOTE_AUCUNE)
            change = true;
        r.notes_competences[l] = NOTE_AUCUNE;
    }
    // Only ever sets the flag and never clears it.
    if (change)
        suivi_modifie = true;
}

// ---- Group results for one TP ----

QList<ligne_apercu_notes> remplir_apercu_notes(const fichier_suivi& f, int classe, int s, const QStringList& eleves,
                                               const QString& titre, int nb_competences)
{
    QList<ligne_apercu_notes> lignes;
    const int nb = competences_suivies(nb_competences);
    const int t = definition_TP(f, s, titre);
    for (int n = 1; n <= int(eleves.size()); ++n) {
        ligne_apercu_notes ligne;
        ligne.numero = n;
        ligne.nom = eleves.at(n - 1);
        // Every row gets one cell per competence line, even when the student has no slot.
        ligne.lettres.resize(nb);
        const int i = chercher_eleve(f, classe, ligne.nom);
        const int k = chercher_resultat(f, classe, i, s, titre, false);
        if (t != 0 && k != 0) {
            const enregistrement_TP& tp = f.TP_semestre[s][t];
            const resultat_TP& r = f.eleves[classe][i].resultats[s][k];
            const bool absent = r.lignes[1].note == ABS;
            for (int c = 1; c <= nb; ++c) {
                if (absent) {
                    // An absent student shows "abs" only under competences whose weight in the TP
                    // is set.
                    if (tp.poids_competences[c] != NOTE_AUCUNE)
                        ligne.lettres[c - 1] = QStringLiteral("abs");
                } else if (r.notes_competences[c] != NOTE_AUCUNE) {
                    ligne.lettres[c - 1] = lettre_competence(r.notes_competences[c]);
                }
            }
        }
        lignes.append(ligne);
    }
    return lignes;
}

QString titre_apercu_notes(const QString& titre)
{
    return QStringLiteral("Résultats du TP ") + titre + QStringLiteral(" pour tout le groupe");
}
