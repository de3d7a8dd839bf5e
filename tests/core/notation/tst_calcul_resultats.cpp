// What the results windows of the grading page show: a student's results text,
// an exam TP's level grid and the reset of its marks, the group's letters.
#include <QtTest>

#include "core/notation/calcul_notes.h"
#include "core/notation/calcul_resultats.h"
#include "core/variables.h"
#include "support/fixture_notation.h"
#include "support/globales_test.h"

using namespace fixture_notation;

namespace {

// Title given to TP definition 3 by TP_essai. The tests use the same string to look the TP up, so
// the lookups below work by title.
const QString ESSAI = QStringLiteral("Essai");
// The separator of 154 dashes that opens each TP block in the expected results text.
const QString TIRETS = QString(154, u'-');

// Returns a reference into the global suivi, so writes through it change the state that the tested
// functions read. init resets that state before each test.
resultat_TP& slot(int i, int k) { return suivi.eleves[CLASSE][i].resultats[SEMESTRE][k]; }
// Gives TP definition t of the fixture semester, by reference into the same global suivi.
enregistrement_TP& definition(int t) { return suivi.TP_semestre[SEMESTRE][t]; }

// TP definition 3, "Essai", with these (competence, repère, barème) task rows.
enregistrement_TP& TP_essai(const QList<std::tuple<int, QString, QString>>& taches)
{
    // Definition 3 is emptied first, so only the rows passed in remain, whatever preparer() put
    // there.
    enregistrement_TP& tp = definition(3);
    effacer_TP(tp);
    tp.titre = ESSAI;
    // Task rows are numbered from 1, in list order.
    int j = 1;
    for (const auto& [c, repere, bareme] : taches)
        tache(tp, j++, c, repere, bareme);
    // Each of the first four competence lines gets weight 1.0. A line's weight decides whether it
    // shows in the group letters, as lettres_du_groupe shows with a weight of -1.
    for (int l = 1; l <= 4; ++l)
        tp.poids_competences[l] = 1.0;
    return tp;
}

// Each plage bounds an inclusive range of indexes into lignes, hence the +1. For example, premiere
// 6 and derniere 10 give 5 lines.
QStringList lignes_rouges(const texte_resultats& t)
{
    QStringList l;
    for (const texte_resultats::plage& p : t.rouges)
        l += t.lignes.mid(p.premiere, p.derniere - p.premiere + 1);
    return l;
}

}  // namespace

class TestCalculResultats : public QObject {
    Q_OBJECT

private slots:
    // Every test starts from freshly reset globals and the same fixture, so no test depends on the
    // order in which they run.
    void init()
    {
        reinitialiser_globales_donnees();
        preparer();
    }

    // ---- Results text ----

    void bloc_d_un_TP_data()
    {
        QTest::addColumn<bool>("ligne_sans_repere");
        QTest::newRow("questions à la suite") << false;
        QTest::newRow("une tâche sans Repère entre deux autres") << true;
    }
    void bloc_d_un_TP()
    {
        QFETCH(bool, ligne_sans_repere);
        // Each tuple holds a competence, a Repère and a barème. The second test row inserts a task
        // at index 1, yet expects the same text, which shows that a task without a Repère neither
        // prints nor counts.
        QList<std::tuple<int, QString, QString>> taches{{11, "1", "4"}, {12, "2", "2"}, {21, "3", "2"}};
        if (ligne_sans_repere)
            taches.insert(1, {12, "", "6"});  // no Repère: no question, no line of the slot
        TP_essai(taches);
        // The third mark is left empty. It prints as "pas de note" and adds a line to the report.
        resultat_TP& r = noter(1, 1, ESSAI, {"3", "1", ""});
        r.notes_competences[1] = 12.0;
        r.notes_competences[3] = 100.0;  // above 20: no letter

        const texte_resultats b = texte_resultats_TP(suivi, CLASSE, SEMESTRE, DUPONT, ESSAI);
        // The mark is 10.0 in both rows: 3+1 over 4+2+2 = 8 gives 4/8 × 20 = 10. The line for
        // competence 3 prints with code C2-1, and lines left unset print nothing.
        const QStringList attendu{TIRETS,
                                  ESSAI,
                                  "1 : 3/4",
                                  "2 : 1/2",
                                  "3 : pas de note/2",
                                  "",
                                  "Note : 10.0/20",
                                  "",
                                  "C1-1= 12.00\t ou\tC",
                                  "C2-1= 100.00\t ou\t",
                                  ""};
        QCOMPARE(b.lignes, attendu);
        // Only index 1, the TP title, is bold. The separator is not.
        QCOMPARE(b.grasses, QList<int>{1});
        // The red range runs from the "Note" line at index 6 through the competence lines to the
        // trailing blank line.
        QCOMPARE(lignes_rouges(b), attendu.mid(6));
        // The report names the student, the TP and the question with the empty mark.
        QCOMPARE(b.rapport, QStringList{DUPONT + " - Essai - Question : 3 - note vide"});

        // The mark is the one validation stores.
        calculer_notes_TP(suivi, CLASSE, SEMESTRE, DUPONT, ESSAI);
        QCOMPARE(r.note_TP, 10.0);
    }

    void eleve_absent()
    {
        TP_essai({{11, "1", "4"}, {12, "2", "2"}});
        resultat_TP& r = noter(1, 1, ESSAI, {});
        for (note_ligne& l : r.lignes)
            l.note = QStringLiteral("ABS");
        r.notes_competences[1] = 100.0;
        const texte_resultats b = texte_resultats_TP(suivi, CLASSE, SEMESTRE, DUPONT, ESSAI);
        // The whole block shrinks to the ABSENT line. No competence line is printed and nothing
        // turns red. ABS marks are not reported as empty.
        QCOMPARE(b.lignes, QStringList({TIRETS, ESSAI, "ABSENT", ""}));
        QCOMPARE(b.grasses, QList<int>{1});
        QVERIFY(b.rouges.isEmpty());
        QVERIFY(b.rapport.isEmpty());
    }

    void baremes_de_somme_nulle()
    {
        // Both barèmes are 0, so their sum is zero.
        TP_essai({{11, "1", "0"}, {12, "2", "0"}});
        resultat_TP& r = noter(1, 1, ESSAI, {"0", ""});
        r.notes_competences[2] = 8.0;
        const texte_resultats b = texte_resultats_TP(suivi, CLASSE, SEMESTRE, DUPONT, ESSAI);
        QCOMPARE(b.lignes,
                 QStringList({TIRETS, ESSAI, "1 : 0/0", "2 : pas de note/0", "", "", "C1-2= 8.00\t ou\tD", ""}));
        // The red range still starts where the "Note" line would have been.
        QCOMPARE(lignes_rouges(b), QStringList({"", "C1-2= 8.00\t ou\tD", ""}));
    }

    void code_court()
    {
        memo_competences = {QStringLiteral("C0-7 Communiquer")};
        nombre_competences = 1;
        // With the short display on, the "C0-7" code is printed as "C7". The letter is C in both
        // forms.
        affichage_code_court = true;
        QCOMPARE(ligne_competence_resultats(1, 12.0), QStringLiteral("C7= 12.00\t ou\tC"));
        affichage_code_court = false;
        QCOMPARE(ligne_competence_resultats(1, 12.0), QStringLiteral("C0-7= 12.00\t ou\tC"));
    }

    void rien_sans_definition_ni_resultat()
    {
        TP_essai({{11, "1", "4"}});
        noter(1, 1, ESSAI, {"2"});
        // MARTIN has no TP slot, the unknown name has no student, and the third title has no
        // definition. Each of these gives an empty text.
        QVERIFY(texte_resultats_TP(suivi, CLASSE, SEMESTRE, MARTIN, ESSAI).lignes.isEmpty());  // no slot
        QVERIFY(texte_resultats_TP(suivi, CLASSE, SEMESTRE, "Inconnu", ESSAI).lignes.isEmpty());
        QVERIFY(texte_resultats_TP(suivi, CLASSE, SEMESTRE, DUPONT, "Sans définition").lignes.isEmpty());
        // Once the definition is flagged for an exam, the TP is left out of the results text too.
        definition(3).pour_epreuve = 1;
        QVERIFY(texte_resultats_TP(suivi, CLASSE, SEMESTRE, DUPONT, ESSAI).lignes.isEmpty());
    }

    void texte_d_un_eleve()
    {
        // DUPONT gets TP1 in slot 1 and TP2 in slot 2.
        noter(1, 1, TP1, {"4", "2", "2"});
        noter(1, 2, TP2, {"5"});
        // A second definition of TP2 flagged for an exam leaves TP2 out.
        definition(4).titre = TP2;
        definition(4).pour_epreuve = 1;
        // An accented name checks that the uppercase header converts only a-z.
        suivi.eleves[CLASSE][1].nom = QStringLiteral("élève Dupont");
        const QString eleve = QStringLiteral("élève Dupont");

        // With true, the name line is uppercased and bold at index 0. The single separator sits at
        // index 1, and the TP1 title is bold at index 2. The first red line is TP1's mark.
        const texte_resultats t = resultats_eleve(suivi, CLASSE, SEMESTRE, eleve, {TP1, TP2}, true);
        QCOMPARE(t.lignes.first(), QStringLiteral("éLèVE DUPONT"));
        QCOMPARE(t.grasses, QList<int>({0, 2}));
        QCOMPARE(t.lignes.count(TIRETS), 1);
        QCOMPARE(t.lignes.at(t.rouges.first().premiere), QStringLiteral("Note : 20.0/20"));

        // With false, the name is printed as stored and is not bold. The lines after it match the
        // true case.
        const texte_resultats imprime = resultats_eleve(suivi, CLASSE, SEMESTRE, eleve, {TP1, TP2}, false);
        QCOMPARE(imprime.lignes.first(), eleve);
        QCOMPARE(imprime.grasses, QList<int>{2});
        QCOMPARE(imprime.lignes.mid(1), t.lignes.mid(1));
    }

    void majuscules()
    {
        // Only a-z letters are converted. Accented letters, ç, apostrophes, hyphens and digits
        // stay as they are.
        QCOMPARE(majuscules_az(QStringLiteral("élève Dupont")), QStringLiteral("éLèVE DUPONT"));
        QCOMPARE(majuscules_az(QStringLiteral("o'brien-çà 2")), QStringLiteral("O'BRIEN-çà 2"));
    }

    void lettres_data()
    {
        QTest::addColumn<double>("note");
        QTest::addColumn<QString>("lettre");
        // The letter rows show where the bands fall: 12 gives C while 12.5 gives B, 16 gives B
        // while 16.5 gives A, and 4 or 0 give E. Any value above 20, including the absent value
        // 100, gives no letter.
        QTest::newRow("12") << 12.0 << "C";
        QTest::newRow("12.5") << 12.5 << "B";
        QTest::newRow("4") << 4.0 << "E";
        QTest::newRow("16") << 16.0 << "B";
        QTest::newRow("16.5") << 16.5 << "A";
        QTest::newRow("20") << 20.0 << "A";
        QTest::newRow("0") << 0.0 << "E";
        QTest::newRow("20.5: aucune") << 20.5 << "";
        QTest::newRow("absent: aucune") << 100.0 << "";
    }
    void lettres()
    {
        QFETCH(double, note);
        QFETCH(QString, lettre);
        QCOMPARE(lettre_competence(note), lettre);
    }

    // ---- Exam grid ----

    void grille_epreuve_data()
    {
        // E2 is the exam's list of competences. A mark of -1 leaves a line unset, and each
        // expected column is the ticked column of that row.
        QTest::addColumn<QStringList>("E2");
        QTest::addColumn<QList<double>>("notes");  // competence lines 1..4
        QTest::addColumn<QList<int>>("colonnes");
        const QStringList toutes{"C1-1 Analyser", "C1-2 Choisir", "C2-1 Réaliser"};
        // Here 18 ticks column 1, 10 ticks column 3, and an unset mark ticks column 5.
        QTest::newRow("18, 10, non noté") << toutes << QList<double>{18, 10, -1, -1} << QList<int>{1, 3, 5};
        QTest::newRow("ligne du milieu sans compétence")
            << QStringList{"C1-1 Analyser", "C9-9 Inconnue", "C2-1 Réaliser"} << QList<double>{18, -1, 10, -1}
            << QList<int>{1, 5, 3};
        // The absent value 100 gives column 0, meaning no tick.
        QTest::newRow("absent: rien") << QStringList{"C1-1 Analyser"} << QList<double>{100, -1, -1, -1}
                                      << QList<int>{0};
        // At the limits, 4 still ticks column 5, 4.01 ticks column 4, and 20 ticks column 1.
        QTest::newRow("limites") << toutes << QList<double>{4, 4.01, 20, -1} << QList<int>{5, 4, 1};
    }
    void grille_epreuve()
    {
        QFETCH(QStringList, E2);
        QFETCH(QList<double>, notes);
        QFETCH(QList<int>, colonnes);
        // The marks are written straight into slot 1 of student 1, without going through noter.
        resultat_TP& r = slot(1, 1);
        for (int l = 1; l <= 4; ++l)
            r.notes_competences[l] = notes[l - 1];
        const QList<ligne_grille_epreuve> lignes = lignes_grille_epreuve(E2, memo_competences, &r);
        QCOMPARE(lignes.size(), E2.size());
        QList<int> obtenues;
        for (const ligne_grille_epreuve& l : lignes)
            obtenues.append(l.colonne);
        QCOMPARE(obtenues, colonnes);
        // A row's code is the part of its entry before the space.
        QCOMPARE(lignes.first().code, QStringLiteral("C1-1"));
    }

    void grille_epreuve_longue_et_sans_resultat()
    {
        // 16 competences in the exam: every row gets its tick.
        QStringList competences;
        // Sixteen competences, each marked 19, check that none of the rows is dropped.
        for (int l = 1; l <= 16; ++l)
            competences.append(QStringLiteral("C%1-1 Compétence %1").arg(l));
        resultat_TP& r = slot(1, 1);
        for (int l = 1; l <= 16; ++l)
            r.notes_competences[l] = 19.0;
        const QList<ligne_grille_epreuve> lignes = lignes_grille_epreuve(competences, competences, &r);
        QCOMPARE(lignes.size(), 16);
        for (const ligne_grille_epreuve& l : lignes)
            QCOMPARE(l.colonne, 1);
        // Each exam row maps to its 1-based position in the list. An empty row maps to 0.
        QCOMPARE(index_epreuve({"C16-1 Compétence 16", "", "C3-1 Compétence 3"}, competences), QList<int>({16, 0, 3}));

        // No slot, or no competence list: every row reads unset and ticks "E".
        for (const ligne_grille_epreuve& l : lignes_grille_epreuve(competences, competences, nullptr))
            QCOMPARE(l.colonne, 5);
        // With an empty list, no row finds its line.
        for (const ligne_grille_epreuve& l : lignes_grille_epreuve(competences, {}, &r))
            QCOMPARE(l.colonne, 5);

        affichage_code_court = true;
        // Shortening the code does not need a slot or a list.
        QCOMPARE(lignes_grille_epreuve({"C0-7 Communiquer"}, {}, nullptr).first().code, QStringLiteral("C7"));
    }

    void session_d_epreuve()
    {
        // Flagging definition 1 for an exam makes TP1 an exam TP.
        definition(1).pour_epreuve = 1;
        resultat_TP& r = noter(1, 1, TP1, {"4", "1", "2"});
        // A Repère set here must still be there after the window closes.
        r.lignes[1].repere = QStringLiteral("1.1");
        // The old content of the report is cleared when the session opens.
        QStringList rapport{"ancien"};
        const session_epreuve s = ouvrir_session_epreuve(suivi, CLASSE, SEMESTRE, DUPONT, TP1, &rapport);
        QVERIFY(rapport.isEmpty());
        // The session records DUPONT's index and his slot for TP1, and closing the session uses
        // them.
        QCOMPARE(s.eleve, 1);
        QCOMPARE(s.slot, 1);
        QCOMPARE(r.notes_competences[1], 20.0);  // computed while the window is open
        QCOMPARE(r.note_TP, 17.5);

        // Closing sets note_TP, moyenne_competences and every competence mark up to
        // NB_COMPETENCES_MAX back to -1. The title, the line marks and the Repères are kept.
        fermer_session_epreuve(suivi, CLASSE, SEMESTRE, s, nombre_competences);
        QCOMPARE(r.note_TP, -1.0);
        QCOMPARE(r.moyenne_competences, -1.0);
        for (int l = 1; l <= NB_COMPETENCES_MAX; ++l)
            QCOMPARE(r.notes_competences[l], -1.0);
        QCOMPARE(r.titre_TP.texte(), TP1);
        QCOMPARE(r.lignes[2].note.texte(), QStringLiteral("1"));
        QCOMPARE(r.lignes[1].repere.texte(), QStringLiteral("1.1"));
        QVERIFY(!suivi_modifie);  // the slot held no marks before: nothing changed
    }

    void session_change_une_note_d_avant()
    {
        definition(1).pour_epreuve = 1;
        resultat_TP& r = noter(1, 1, TP1, {"4", "1", "2"});
        r.notes_competences[4] = 15.0;  // left by an earlier computation
        const session_epreuve s = ouvrir_session_epreuve(suivi, CLASSE, SEMESTRE, DUPONT, TP1, nullptr);
        fermer_session_epreuve(suivi, CLASSE, SEMESTRE, s, 200);  // bounded to 80
        // The competence mark from the earlier computation is reset like the others.
        QCOMPARE(r.notes_competences[4], -1.0);
        // A competence mark held a value before closing, so the follow-up is marked as modified.
        QVERIFY(suivi_modifie);
    }

    void session_sans_resultat()
    {
        definition(1).pour_epreuve = 1;
        // Snapshot of the class bytes, to check afterwards that nothing was written.
        const QByteArray avant = octets_classe();
        const session_epreuve s = ouvrir_session_epreuve(suivi, CLASSE, SEMESTRE, MARTIN, TP1, nullptr);
        // MARTIN has no TP1 slot, so slot 0 marks a session with nothing to reset.
        QCOMPARE(s.slot, 0);
        fermer_session_epreuve(suivi, CLASSE, SEMESTRE, s, nombre_competences);
        QVERIFY(octets_classe() == avant);
        QVERIFY(!suivi_modifie);
    }

    // ---- Group letters ----

    void lettres_du_groupe()
    {
        definition(1).poids_competences[2] = -1.0;
        resultat_TP& d = noter(1, 1, TP1, {});
        for (note_ligne& l : d.lignes)
            l.note = QStringLiteral("ABS");
        d.notes_competences[1] = 100.0;
        resultat_TP& m = noter(2, 1, TP1, {"4", "1", "2"});
        // For MARTIN, 12 gives C and 16.5 gives A.
        m.notes_competences[1] = 12.0;
        m.notes_competences[3] = 16.5;
        m.notes_competences[4] = 30.0;  // above 20: no letter

        const QList<ligne_apercu_notes> l =
            remplir_apercu_notes(suivi, CLASSE, SEMESTRE, {DUPONT, MARTIN, DURAND, "Inconnu"}, TP1, 4);
        QCOMPARE(l.size(), 4);
        QCOMPARE(l[0].numero, 1);
        QCOMPARE(l[0].nom, DUPONT);
        // "abs" exactly where the TP weighs the competence (lines 1 and 3; 4 has no weight).
        QCOMPARE(l[0].lettres, QStringList({"abs", "", "abs", ""}));
        QCOMPARE(l[1].lettres, QStringList({"C", "", "A", ""}));
        QCOMPARE(l[2].lettres, QStringList({"", "", "", ""}));  // no slot
        // An unknown name still gets a row, with blank letters.
        QCOMPARE(l[3].numero, 4);
        QCOMPARE(l[3].lettres, QStringList({"", "", "", ""}));
        // A title without a definition gives blank letters for every student.
        for (const ligne_apercu_notes& e :
             remplir_apercu_notes(suivi, CLASSE, SEMESTRE, {MARTIN}, "Sans définition", 4))
            QCOMPARE(e.lettres, QStringList({"", "", "", ""}));
        QCOMPARE(titre_apercu_notes(TP1), "Résultats du TP " + TP1 + " pour tout le groupe");
    }

    // ---- Hover and layout of the group letters ----

    void survol_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("precedente");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("epreuve");
        // Columns are 22 pixels plus a grid line, 23 in all, starting at x 254. The code band
        // spans y 51 to 99 and the exam band y 6 to 47. In this mode, the boundary x 253, a point
        // outside the bands and the help zone at x 10 all give -1, whatever the previous column.
        QTest::newRow("code") << 254 << 75 << -1 << 1 << -1;
        QTest::newRow("code, haut de la bande") << 254 << 51 << -1 << 1 << -1;
        QTest::newRow("code, bas de la bande") << 276 << 99 << -1 << 2 << -1;
        QTest::newRow("au-dessus de la bande des codes") << 254 << 50 << 1 << -1 << -1;
        QTest::newRow("au-dessous de la bande des codes") << 254 << 100 << 1 << -1 << -1;
        QTest::newRow("x = 253") << 253 << 75 << 1 << -1 << -1;
        QTest::newRow("pas de zone d'aide") << 10 << 75 << -1 << -1 << -1;
        // 253 + 92 + 1 = 346 is the first pixel after column 4.
        QTest::newRow("après la dernière colonne") << 253 + 23 * 4 + 1 << 75 << 4 << -1 << -1;
        QTest::newRow("épreuve, haut") << 254 << 6 << -1 << -1 << 1;
        // x 277 is the first pixel of column 2.
        QTest::newRow("épreuve, bas") << 254 + 23 << 47 << -1 << -1 << 2;
        QTest::newRow("sous la bande des épreuves") << 254 << 48 << 1 << -1 << -1;
        QTest::newRow("au-dessus de la bande des épreuves") << 254 << 5 << 1 << -1 << -1;
        QTest::newRow("épreuve, x = 253") << 253 << 20 << 1 << -1 << -1;
    }
    void survol()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, precedente);
        QFETCH(int, code);
        QFETCH(int, epreuve);
        // SURVOL_APERCU_NOTES selects the group-letters mode for both mappings.
        QCOMPARE(colonne_survolee_code(x, y, 22, 4, precedente, SURVOL_APERCU_NOTES), code);
        QCOMPARE(colonne_survolee_epreuve(x, y, 22, 4, precedente, SURVOL_APERCU_NOTES), epreuve);
    }

    void panneau_sans_aide()
    {
        etat_survol etat;
        QStringList p;
        const auto competence = [](int c) { return QStringLiteral("ligne %1").arg(c); };
        const auto epreuve = [](int c) { return QStringLiteral("ép %1").arg(c); };
        // deplacer_survol returns true whenever the pane is rewritten.
        QVERIFY(deplacer_survol(etat, 254, 75, 22, 4, p, competence, epreuve, SURVOL_APERCU_NOTES));
        QCOMPARE(p, QStringList{"ligne 1"});
        // Moving to the help zone empties the pane instead of adding the help text.
        QVERIFY(deplacer_survol(etat, 10, 75, 22, 4, p, competence, epreuve, SURVOL_APERCU_NOTES));
        QVERIFY(p.isEmpty());
        QVERIFY(deplacer_survol(etat, 254, 20, 22, 4, p, competence, epreuve, SURVOL_APERCU_NOTES));
        QCOMPARE(p, QStringList{"ép 1"});
    }

    void disposition_data()
    {
        QTest::addColumn<int>("nb");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<int>("grille");
        QTest::addColumn<int>("client");
        // The grid is nb × (column + 1) + 281: 40 × 19 + 281 = 1041 and 4 × 23 + 281 = 373. Up to
        // 35 competences the columns are 22 pixels wide, and at 40 they are 18. The client width
        // adds 40.
        QTest::newRow("40") << 40 << 18 << 1041 << 1081;
        QTest::newRow("35") << 35 << 22 << 1086 << 1126;
        QTest::newRow("4: pas de minimum") << 4 << 22 << 373 << 413;
    }
    void disposition()
    {
        QFETCH(int, nb);
        QFETCH(int, colonne);
        QFETCH(int, grille);
        QFETCH(int, client);
        QCOMPARE(largeur_colonne_suivi(nb), colonne);
        QCOMPARE(largeur_grille_suivi(nb), grille);
        // A minimum of 0 disables the floor.
        QCOMPARE(largeur_page_suivi(nb, 0), client);
        // Without a minimum, the page is at least 900 wide.
        QCOMPARE(largeur_page_suivi(nb), std::max(client, 900));
    }
};

QTEST_GUILESS_MAIN(TestCalculResultats)
#include "tst_calcul_resultats.moc"
