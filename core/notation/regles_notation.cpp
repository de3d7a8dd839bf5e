/*
 * Holds the TP grading rules: choosers for semesters, groups and rotations; the student and
 * graded-slot lookup; letter bands; marks out of 20; key checks; and writes to a student's
 * results. Each write goes through ecrire_resultat, which calls trouver_resultat to look up the
 * student and the slot. Only when both are found does it apply a change and set suivi_modifie.
 * Indices into the record are 1-based, and 0 means not found.
 */
#include "core/notation/regles_notation.h"

#include "core/cp1252.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/codes_competences.h"
#include "core/nombres.h"
#include "core/variables.h"

QString epreuve_notation;
int eleve_courant = -1;

namespace {

// The validity checks use the record's 1-based ranges, and a group can only be 1 or 2.
bool classe_valide(int c) { return c >= 1 && c <= NB_CLASSES; }
bool semestre_valide(int s) { return s >= 1 && s <= NB_SEMESTRES; }
bool groupe_valide(int g) { return g == 1 || g == 2; }
bool rotation_valide(int r) { return r >= 1 && r <= NB_ROTATIONS; }

// The student's graded slot for the TP (a free slot when libre and the TP has none
// yet), or why there is none.
Ecriture trouver_resultat(const fichier_suivi& f, int classe, int s, const QString& eleve, const QString& titre,
                          bool libre, int* i, int* k)
{
    *i = chercher_eleve(f, classe, eleve);
    // An invalid semester is reported as an unknown student as well.
    if (*i == 0 || !semestre_valide(s))
        return Ecriture::EleveInconnu;
    *k = chercher_resultat(f, classe, *i, s, titre, libre);
    // With libre, 0 means there is neither a matching slot nor a free one. Without it, 0 means the
    // TP was never graded for the student.
    if (*k == 0)
        return libre ? Ecriture::PasDePlace : Ecriture::RienAFaire;
    return Ecriture::Faite;
}

// Runs a change on that slot and marks the record modified.
Ecriture ecrire_resultat(fichier_suivi& f, int classe, int s, const QString& eleve, const QString& titre,
                         bool libre, const std::function<void(resultat_TP&)>& changement)
{
    int i = 0, k = 0;
    const Ecriture e = trouver_resultat(f, classe, s, eleve, titre, libre, &i, &k);
    if (e != Ecriture::Faite)
        return e;
    // The change runs only when both the student and the slot were found, so a failed lookup
    // writes nothing and leaves suivi_modifie as it was.
    changement(f.eleves[classe][i].resultats[s][k]);
    suivi_modifie = true;
    return Ecriture::Faite;
}

}  // namespace

// ---- Choosers ----

int semestre_de(int classe, int semestre_annee)
{
    // Semesters are numbered across the years. For example, class 2, semester 1 of the year gives
    // 2 × 1 + 1 = 3.
    return 2 * (classe - 1) + semestre_annee;
}

QStringList libelles_groupes(const fichier_suivi& f, int classe)
{
    QStringList l{QStringLiteral("1"), QStringLiteral("2")};
    // Class 1 always shows "1" and "2". Other classes replace each label with the stored group
    // name when it is not empty.
    if (classe == 1)
        return l;
    for (int g = 1; g <= 2; ++g)
        if (!f.parametres.nom_groupe[g].vide())
            l[g - 1] = f.parametres.nom_groupe[g].texte();
    return l;
}

bool semestre_a_une_rotation(const fichier_suivi& f, int s)
{
    if (!semestre_valide(s))
        return false;
    // A semester counts as having a rotation when either group has any named rotation.
    for (int g = 1; g <= 2; ++g)
        for (int r = 1; r <= NB_ROTATIONS; ++r)
            if (!f.rotations[s][g][r].nom.vide())
                return true;
    return false;
}

bool rotation_a_des_eleves(const fichier_suivi& f, int s, int g, int r)
{
    if (!semestre_valide(s) || !groupe_valide(g) || !rotation_valide(r))
        return false;
    // True when any pair of the rotation holds at least one name.
    return !eleves_rotation(f.rotations[s][g][r]).isEmpty();
}

// ---- Grading page: lists and caption ----

QStringList eleves_rotation(const rotation& r)
{
    QStringList noms;
    // Names are listed session by session, member 1 before member 2, and empty places are skipped.
    for (int b = 1; b <= NB_SEANCES; ++b)
        for (int m = 1; m <= 2; ++m)
            if (!r.binomes[b][m].vide())
                noms.append(r.binomes[b][m].texte());
    return noms;
}

QStringList TP_rotation(const rotation& r)
{
    QStringList titres;
    for (int j = 1; j <= NB_SEANCES; ++j)
        if (!r.seances[j].titre_TP.vide())
            titres.append(r.seances[j].titre_TP.texte());
    return titres;
}

QString nom_classe_minuscule(int classe)
{
    switch (classe) {
    case 1: return QStringLiteral("seconde");
    case 2: return QStringLiteral("première");
    case 3: return QStringLiteral("terminale");
    default: return QString();
    }
}

QString titre_page_notation(const fichier_suivi& f, int classe, int s, int g, int r, const QString& fichier_affiche)
{
    QString nom;
    // The name always comes from group 1, whatever g is.
    if (semestre_valide(s) && rotation_valide(r))
        nom = f.rotations[s][1][r].nom.texte();  // a rotation's name is kept in group 1's record
    return QStringLiteral("Notation de TP du groupe ") + QString::number(g) + QStringLiteral(" de la classe de ")
           + nom_classe_minuscule(classe) + QStringLiteral(" - ") + nom + u' ' + fichier_affiche;
}

// ---- TP definitions and questions ----

int definition_TP(const fichier_suivi& f, int s, const QString& titre)
{
    if (!semestre_valide(s) || titre.isEmpty())
        return 0;
    // Returns the first TP with that title, or 0 when none has it.
    for (int t = 1; t <= NB_TP; ++t)
        if (f.TP_semestre[s][t].titre == titre)
            return t;
    return 0;
}

bool TP_pour_epreuve(const fichier_suivi& f, int s, const QString& titre)
{
    if (!semestre_valide(s) || titre.isEmpty())
        return false;
    for (int t = 1; t <= NB_TP; ++t) {
        const enregistrement_TP& tp = f.TP_semestre[s][t];
        // Every TP with that title is checked, so any one flagged for the exam makes the result
        // true, not only the first match.
        if (tp.titre == titre && tp.pour_epreuve != 0)
            return true;
    }
    return false;
}

QList<question_TP> questions_TP(const enregistrement_TP& tp)
{
    QList<question_TP> questions;
    for (int j = 1; j <= NB_TACHES; ++j) {
        const tache_TP& t = tp.taches[j];
        // Tasks without a repère are skipped. Each question keeps its task number j, so the
        // numbers can have gaps.
        if (t.repere.vide())
            continue;
        questions.append({j, t.competence, t.repere.texte(), t.bareme.texte(), t.remarques.texte()});
    }
    return questions;
}

QString code_resultats_attendus(int competence)
{
    // A competence outside 1..NB_CODES gives an empty code.
    if (competence < 1 || competence > NB_CODES)
        return QString();
    return code_competence(index_competence(competence));
}

// ---- Student and graded slot ----

int chercher_eleve(const fichier_suivi& f, int classe, const QString& nom)
{
    if (!classe_valide(classe) || nom.isEmpty())
        return 0;
    int trouve = 0;
    // A name the stored encoding holds whole is compared as stored bytes.
    if (nom.size() <= 100 && representable_cp1252(nom)) {
        chaine<100> cle{};
        cle.affecter(nom);
        for (int i = 1; i <= NB_ELEVES; ++i)
            if (f.eleves[classe][i].nom == cle)
                trouve = i;
        return trouve;
    }
    for (int i = 1; i <= NB_ELEVES; ++i)
        if (f.eleves[classe][i].nom == nom)
            trouve = i;
    return trouve;
}

int chercher_resultat(const fichier_suivi& f, int classe, int eleve, int s, const QString& titre, bool libre)
{
    if (!classe_valide(classe) || eleve < 1 || eleve > NB_ELEVES || !semestre_valide(s) || titre.isEmpty())
        return 0;
    const auto& resultats = f.eleves[classe][eleve].resultats[s];
    // A slot already holding the title takes priority. A free slot is handed out only when libre
    // is set and no slot matches.
    for (int k = 1; k <= NB_SLOTS; ++k)
        if (resultats[k].titre_TP == titre)
            return k;
    if (libre)
        for (int k = 1; k <= NB_SLOTS; ++k)
            if (resultats[k].titre_TP.vide())
                return k;
    return 0;
}

QString message_ecriture(Ecriture e, const QString& eleve)
{
    switch (e) {
    case Ecriture::EleveInconnu:
        return QStringLiteral("L'élève ") + eleve
               + QStringLiteral(" n'est pas dans la liste de la classe : ses notes ne peuvent pas être enregistrées.");
    case Ecriture::PasDePlace:
        return QStringLiteral("L'élève ") + eleve
               + QStringLiteral(" a déjà 56 TP notés pour ce semestre : ses notes ne peuvent pas être enregistrées.");
    case Ecriture::RienAFaire:
        return QStringLiteral("Aucune notation de ce TP pour l'élève ");
    case Ecriture::Faite:
        break;
    }
    return QString();
}

Ecriture possibilite_ecriture(const fichier_suivi& f, int classe, int s, const QString& eleve, const QString& titre)
{
    int i = 0, k = 0;
    // Uses libre = true, so a student with no slot left is reported as PasDePlace without anything
    // being written.
    return trouver_resultat(f, classe, s, eleve, titre, true, &i, &k);
}

// ---- Letters and marks ----

QChar lettre_question(double b, double n)
{
    // In doubles 0.2 x 3 is a little above 0.6: compare the band limits with a margin.
    const double marge = 1e-9 * std::max(1.0, std::fabs(b));
    // A mark below zero or above the scale, beyond the margin, gets no letter.
    if (n < -marge || n > b + marge)
        return QChar();
    if (n >= 0.8 * b - marge)
        return u'A';
    // For example, scale 10 and mark 6 fail the 8 band and pass the 6 band, which gives B.
    if (n >= 0.6 * b - marge)
        return u'B';
    if (n >= 0.4 * b - marge)
        return u'C';
    if (n >= 0.2 * b - marge)
        return u'D';
    return u'E';
}

QChar lettre_question(const QString& bareme, const QString& note)
{
    double b = 0, n = 0;
    // A scale or mark that cannot be read gives no letter.
    if (!lire_reel(bareme, &b) || !lire_reel(note, &n))
        return QChar();
    return lettre_question(b, n);
}

int colonne_lettre(QChar lettre)
{
    if (lettre < u'A' || lettre > u'E')
        return -1;
    // Letters A..E map to columns 4..8. For example, C gives column 6.
    return 4 + (lettre.unicode() - u'A');
}

QChar lettre_colonne(int colonne)
{
    if (colonne < 4 || colonne > 8)
        return QChar();
    return QChar(u'A' + (colonne - 4));
}

QString note_de_lettre(const QString& bareme, QChar lettre)
{
    // The factors give A the full scale, then 3/4, 1/2, 1/4 and 0.
    static const double facteurs[5] = {1.0, 0.75, 0.5, 0.25, 0.0};
    double b = 0;
    if (lettre < u'A' || lettre > u'E' || !lire_reel(bareme, &b))
        return QString();
    const double note = b * facteurs[lettre.unicode() - u'A'];
    QString texte;
    // Tries 2, then 1, then 0 decimals and keeps the first that fits LONGUEUR_NOTE. If none fits,
    // the 0-decimal text is kept. For example, scale 10 with B gives "7.50".
    for (int d = 2; d >= 0; --d) {
        texte = QString::number(note, 'f', d);
        if (texte.size() <= LONGUEUR_NOTE)
            break;
    }
    return texte;
}

QString note_sur_20(const QList<ligne_saisie>& lignes)
{
    double total_baremes = 0, total_notes = 0;
    bool une_note = false;
    for (const ligne_saisie& l : lignes) {
        // Lines without a scale are left out of both totals.
        if (l.bareme.isEmpty())
            continue;
        // An absent mark on any line makes the whole result "ABS".
        if (l.note == QStringLiteral("ABS"))
            return QStringLiteral("ABS");
        double v = 0;
        if (lire_reel(l.bareme, &v))
            total_baremes += v;
        // A mark that cannot be read still counts as present but adds nothing to the total.
        if (!l.note.isEmpty())
            une_note = true;
        if (lire_reel(l.note, &v))
            total_notes += v;
    }
    if (!une_note || total_baremes == 0)
        return QString();
    // For example, scales 4 and 6 with marks 3 and empty give 3 / 10 × 20, which is "6.0/20".
    return QString::number(total_notes / total_baremes * 20, 'f', 1) + QStringLiteral("/20");
}

Saisie verifier_saisie_note(const QString& bareme, QChar touche, const QString& texte)
{
    const bool chiffre = touche >= u'0' && touche <= u'9';
    // Only digits, '.' and backspace are considered. Any other key is ignored.
    if (!chiffre && touche != u'.' && touche != u'\b')
        return Saisie::Ignoree;
    if (bareme.isEmpty() || texte.size() > LONGUEUR_NOTE)
        return Saisie::Ignoree;
    double b = 0, n = 0;
    // A warning is given only when both the scale and the text can be read and the mark exceeds
    // the scale.
    if (lire_reel(bareme, &b) && lire_reel(texte, &n) && n > b)
        return Saisie::Superieure;
    return Saisie::Acceptee;
}

QString message_note_superieure()
{
    return QStringLiteral("La note ne peut pas être supérieure au barème.");
}

// ---- Writes ----

Ecriture enregistrer_notes(fichier_suivi& f, int classe, int s, const QString& eleve, const QString& titre,
                           const QList<ligne_saisie>& lignes)
{
    // libre is true, so a student without this TP gets a free slot if one is left.
    return ecrire_resultat(f, classe, s, eleve, titre, true, [&](resultat_TP& r) {
        r.titre_TP = titre;
        // Only the first min(lines, NB_TACHES) task lines are written, and the rest of the slot is
        // left as it was.
        const int n = std::min<int>(int(lignes.size()), NB_TACHES);
        for (int j = 1; j <= n; ++j) {
            r.lignes[j].repere = lignes.at(j - 1).repere;
            r.lignes[j].note = lignes.at(j - 1).note;
        }
    });
}

QStringList notes_enregistrees(const fichier_suivi& f, int classe, int s, const QString& eleve,
                               const QString& titre, int nombre)
{
    QStringList notes;
    // Always returns nombre strings, clamped to 0..NB_TACHES. They stay empty when no slot exists,
    // and no slot is claimed.
    nombre = std::clamp(nombre, 0, NB_TACHES);
    for (int j = 0; j < nombre; ++j)
        notes.append(QString());
    const int i = chercher_eleve(f, classe, eleve);
    // An unknown student gives i = 0, which chercher_resultat rejects, so k is 0.
    const int k = chercher_resultat(f, classe, i, s, titre, false);
    if (k == 0)
        return notes;
    const resultat_TP& r = f.eleves[classe][i].resultats[s][k];
    for (int j = 1; j <= nombre; ++j)
        notes[j - 1] = r.lignes[j].note.texte();
    return notes;
}

Ecriture mettre_absent(fichier_suivi& f, int classe, int s, const QString& eleve, const QString& titre)
{
    return ecrire_resultat(f, classe, s, eleve, titre, true, [&](resultat_TP& r) {
        r.titre_TP = titre;
        // Every element of the slot's lines is marked absent, not only those of the TP's tasks.
        for (note_ligne& l : r.lignes)
            l.note = QStringLiteral("ABS");
    });
}

QString autre_membre(const rotation& r, const QString& eleve)
{
    if (eleve.isEmpty())
        return QString();
    QString autre;
    // First pass: the student as member 1. The last pair that matches sets the partner.
    for (int b = 1; b <= NB_SEANCES; ++b)
        if (r.binomes[b][1] == eleve)
            autre = r.binomes[b][2].texte();
    if (!autre.isEmpty())
        return autre;
    bool membre_1 = false;
    for (int b = 1; b <= NB_SEANCES; ++b)
        membre_1 = membre_1 || r.binomes[b][1] == eleve;
    // A student who is member 1 only of pairs with an empty partner gets an empty result. Member 2
    // of other pairs is not searched in that case.
    if (membre_1)
        return QString();
    for (int b = 1; b <= NB_SEANCES; ++b)
        if (r.binomes[b][2] == eleve)
            autre = r.binomes[b][1].texte();
    return autre;
}

Ecriture effacer_notation(fichier_suivi& f, int classe, int s, const QString& eleve, const QString& titre)
{
    // libre is false, so only a slot that already holds the TP is cleared. Otherwise the result is
    // RienAFaire.
    return ecrire_resultat(f, classe, s, eleve, titre, false, [](resultat_TP& r) { effacer_resultat(r); });
}
