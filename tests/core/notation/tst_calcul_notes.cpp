// Marks of a graded TP and the validation of a grading page.
#include <QtTest>

#include "core/variables.h"
#include "core/notation/calcul_notes.h"
#include "support/fixture_notation.h"
#include "support/globales_test.h"

using namespace fixture_notation;

namespace {

// Returns a reference into the global suivi, so any edit made through it is what calculer_notes_TP
// and valider_notation later read for the fixture's SEMESTRE.
enregistrement_TP& definition(int t) { return suivi.TP_semestre[SEMESTRE][t]; }

// A TP in slot 3 named "Essai" whose tasks are (competence, repère, barème).
enregistrement_TP& TP_essai(std::initializer_list<std::tuple<int, const char*, const char*>> taches)
{
    // Clearing slot 3 first means the tasks passed here, and nothing left from the fixture, define
    // the TP.
    enregistrement_TP& tp = definition(3);
    effacer_TP(tp);
    tp.titre = QStringLiteral("Essai");
    // Tasks are numbered from 1 in list order.
    int j = 1;
    for (const auto& [c, repere, bareme] : taches)
        tache(tp, j++, c, QString::fromUtf8(repere), QString::fromUtf8(bareme));
    // Every competence weight starts at 1.0 so each line counts; single tests then set a weight to
    // -1.0 to leave that competence's mark alone.
    for (int l = 1; l <= NB_COMPETENCES_MAX; ++l)
        tp.poids_competences[l] = 1.0;
    return tp;
}

}  // namespace

class TestCalculNotes : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before each test function, so every test starts from reset globals plus
    // the fixture's class, students and TPs.
    void init()
    {
        reinitialiser_globales_donnees();
        preparer();
    }

    void question_vide_et_note_de_competence()
    {
        // Barèmes 2, 3 and 5 total 10, and notes 2 + 1.5 give 3.5, so 3.5 / 10 * 20 = 7. The blank
        // third question is reported but its barème stays in the total; leaving it out would have
        // given 14.
        TP_essai({{11, "1", "2"}, {11, "2", "3"}, {11, "3", "5"}});
        resultat_TP& r = noter(1, 1, "Essai", {"2", "1.5", ""});
        const QStringList rapport = calculer_notes_TP(suivi, CLASSE, SEMESTRE, DUPONT, "Essai");
        QCOMPARE(rapport, QStringList({DUPONT + " - Essai - Question : 3 - note vide"}));
        QCOMPARE(r.notes_competences[1], 7.0);
        QCOMPARE(r.note_TP, 7.0);
        QCOMPARE(r.moyenne_competences, 7.0);
        QCOMPARE(r.notes_competences[2], -1.0);  // not touched by the TP
    }

    // A task with competence -1 counts in the TP mark but in no competence. Here 2 + 4 = 6 of 8
    // gives 15, while competence 1 gets only task 1: 2 of 4, so 10.
    void ligne_sans_competence()
    {
        TP_essai({{11, "1", "4"}, {-1, "2", "4"}});
        resultat_TP& r = noter(1, 1, "Essai", {"2", "4"});
        QVERIFY(calculer_notes_TP(suivi, CLASSE, SEMESTRE, DUPONT, "Essai").isEmpty());
        QCOMPARE(r.note_TP, 15.0);
        QCOMPARE(r.notes_competences[1], 10.0);
    }

    void lignes_suivent_les_questions()
    {
        // Task 1 has no Repère: line 1 holds task 2's note, line 2 task 3's.
        TP_essai({{11, "", "10"}, {11, "1", "4"}, {12, "2", "2"}});
        // Competence 1 gets 4 of 4 (20) and competence 2 gets 1 of 2 (10). The TP mark is 5 of 6;
        // task 1's barème of 10 is left out because it has no line.
        resultat_TP& r = noter(1, 1, "Essai", {"4", "1"});
        r.lignes[3].note = QStringLiteral("7");  // stale text past the questions: counts for nothing
        QVERIFY(calculer_notes_TP(suivi, CLASSE, SEMESTRE, DUPONT, "Essai").isEmpty());
        QCOMPARE(r.notes_competences[1], 20.0);
        QCOMPARE(r.notes_competences[2], 10.0);
        QCOMPARE(r.note_TP, 5.0 / 6.0 * 20);
    }

    void eleve_absent()
    {
        // Three competences are given; the weight of the third is then set to -1.0, and a fourth
        // line is preset but not used by any task.
        TP_essai({{11, "1", "4"}, {12, "2", "2"}, {21, "3", "2"}});
        definition(3).poids_competences[3] = -1.0;
        resultat_TP& r = noter(1, 1, "Essai", {});
        for (note_ligne& l : r.lignes)
            l.note = QStringLiteral("ABS");  // as "Absent" writes it
        // Competences 3 and 4 are preset to 9 and 11, so the expected mean of 10 matches them with
        // the 100 marks of the absence left out.
        r.notes_competences[3] = 9.0;
        r.notes_competences[4] = 11.0;
        r.moyenne_competences = 10.0;
        QVERIFY(calculer_notes_TP(suivi, CLASSE, SEMESTRE, DUPONT, "Essai").isEmpty());
        // An absence turns the TP mark and every weighted competence it touches into 100.
        QCOMPARE(r.note_TP, 100.0);
        QCOMPARE(r.notes_competences[1], 100.0);
        QCOMPARE(r.notes_competences[2], 100.0);
        QCOMPARE(r.notes_competences[3], 9.0);   // weight -1.0
        QCOMPARE(r.notes_competences[4], 11.0);  // not touched
        QCOMPARE(r.moyenne_competences, 10.0);
    }

    void poids_non_evalue_garde_la_note()
    {
        // Competence 2 has weight -1.0, so its preset 13 survives. It still counts in the TP mark:
        // 4 + 1 = 5 of 8 gives 12.5.
        TP_essai({{11, "1", "4"}, {12, "2", "4"}});
        definition(3).poids_competences[2] = -1.0;
        resultat_TP& r = noter(1, 1, "Essai", {"4", "1"});
        r.notes_competences[2] = 13.0;
        calculer_notes_TP(suivi, CLASSE, SEMESTRE, DUPONT, "Essai");
        QCOMPARE(r.notes_competences[1], 20.0);
        QCOMPARE(r.notes_competences[2], 13.0);
        QCOMPARE(r.note_TP, 12.5);
    }

    void moyenne_des_competences_data()
    {
        QTest::addColumn<QList<double>>("autres");  // marks already on lines 2..4
        QTest::addColumn<QString>("note");          // the TP's one question, Barème 20, competence line 1
        QTest::addColumn<double>("moyenne");
        QTest::newRow("12, -1, 8") << QList<double>{-1.0, 8.0, -1.0} << "12" << 10.0;
        QTest::newRow("absence non comptée") << QList<double>{100.0, 8.0, -1.0} << "12" << 10.0;
        QTest::newRow("toutes nulles") << QList<double>{0.0, -1.0, -1.0} << "0" << 0.0;
        QTest::newRow("une seule") << QList<double>{-1.0, -1.0, -1.0} << "5" << 5.0;
    }
    void moyenne_des_competences()
    {
        QFETCH(QList<double>, autres);
        QFETCH(QString, note);
        QFETCH(double, moyenne);
        TP_essai({{11, "1", "20"}});
        resultat_TP& r = noter(1, 1, "Essai", {note});
        // This preset value is overwritten, which shows the mean is recomputed.
        r.moyenne_competences = 17.0;
        for (int l = 2; l <= 4; ++l)
            r.notes_competences[l] = autres[l - 2];
        r.notes_competences[5] = 3.0;  // beyond the competence list: not in the mean
        calculer_notes_TP(suivi, CLASSE, SEMESTRE, DUPONT, "Essai");
        QCOMPARE(r.moyenne_competences, moyenne);
    }

    void garde_fous_data()
    {
        QTest::addColumn<int>("competence");
        QTest::addColumn<int>("lignes_liste");  // lines of the competence list
        QTest::newRow("code 0") << 0 << 4;
        QTest::newRow("code 1001") << 1001 << 4;
        QTest::newRow("code sans ligne") << 99 << 4;
        QTest::newRow("ligne au-delà de 80") << 810 << 81;
    }
    void garde_fous()
    {
        QFETCH(int, competence);
        QFETCH(int, lignes_liste);
        for (int l = 5; l < lignes_liste; ++l)
            memo_competences.append(QStringLiteral("C3-%1 Compétence").arg(l));
        if (lignes_liste == 81)
            memo_competences.append(QStringLiteral("C81-0 Dernière"));  // code number 810, line 81
        // nombre_competences is kept equal to the list size so the computation sees the extended
        // list.
        nombre_competences = int(memo_competences.size());
        TP_essai({{competence, "1", "4"}, {11, "2", "4"}});
        resultat_TP& r = noter(1, 1, "Essai", {"2", "4"});
        calculer_notes_TP(suivi, CLASSE, SEMESTRE, DUPONT, "Essai");
        // Task 1 still adds to the TP total: 2 + 4 = 6 of 8 gives 15. Only task 2 writes a
        // competence mark (4 of 4 = 20).
        QCOMPARE(r.note_TP, 15.0);  // the row still counts in the TP mark
        QCOMPARE(r.notes_competences[1], 20.0);
        for (int l = 2; l <= NB_COMPETENCES_MAX; ++l)
            QCOMPARE(r.notes_competences[l], -1.0);
    }

    void rien_n_est_ecrit_sans_eleve_ni_resultat()
    {
        TP_essai({{11, "1", "4"}});
        noter(1, 1, "Essai", {""});
        // Student 1 has an empty slot 2 (free): it is not taken for the computation.
        const QByteArray avant = octets_classe();
        QVERIFY(calculer_notes_TP(suivi, CLASSE, SEMESTRE, "Parti", "Essai").isEmpty());
        QVERIFY(calculer_notes_TP(suivi, CLASSE, SEMESTRE, MARTIN, "Essai").isEmpty());
        QVERIFY(calculer_notes_TP(suivi, CLASSE, SEMESTRE, DUPONT, "Sans définition").isEmpty());
        QVERIFY(octets_classe() == avant);
    }

    void validation()
    {
        // TP2 is for an exam: its marks are left alone, its knowledge items counted.
        definition(2).pour_epreuve = 1;
        definition(2).savoirs[1] = QStringLiteral("S2 Mise en service");
        definition(2).savoirs[3] = QStringLiteral("S1 Moteurs asynchrones");
        // With the barèmes of TP1 totalling 8 (as titre_en_double shows, where 4 + 2 + 2 gives
        // 20), Dupont's 4 + 1 and blank gives 12.5, and Martin's 2 + 2 + 2 gives 15.
        resultat_TP& d1 = noter(1, 1, TP1, {"4", "1", ""});
        // TP2 is flagged for the exam, so this result keeps its -1 marks after validation.
        resultat_TP& d2 = noter(1, 2, TP2, {"5"});
        resultat_TP& m1 = noter(2, 1, TP1, {"2", "2", "2"});
        const QStringList rapport =
            valider_notation(suivi, CLASSE, GROUPE, SEMESTRE, {DUPONT, MARTIN, DURAND}, {TP1, TP2});
        QVERIFY(suivi_modifie);
        QCOMPARE(rapport, QStringList({DUPONT + " - " + TP1 + " - Question : 2.1 - note vide"}));
        QCOMPARE(d1.note_TP, 12.5);
        QCOMPARE(m1.note_TP, 15.0);
        QCOMPARE(d2.note_TP, -1.0);
        QCOMPARE(d2.notes_competences[4], -1.0);

        // The counters come out ordered by text, S1 first, even though S2 sits in the earlier
        // savoirs slot.
        const auto& compteurs = suivi.compteurs_savoirs[CLASSE][GROUPE];
        QCOMPARE(compteurs[1].texte.texte(), QStringLiteral("S1 Moteurs asynchrones"));
        QCOMPARE(compteurs[1].nombre, 2);
        QCOMPARE(compteurs[2].texte.texte(), QStringLiteral("S2 Mise en service"));
        QCOMPARE(compteurs[2].nombre, 1);
        // Only the validated group's counters are filled; group 2 stays empty.
        QVERIFY(suivi.compteurs_savoirs[CLASSE][2][1].texte.vide());

        // Validating again counts the knowledge items again.
        valider_notation(suivi, CLASSE, GROUPE, SEMESTRE, {DUPONT}, {TP1, TP2});
        // The second call has one student, yet it adds the same 2 as the first call with three
        // students.
        QCOMPARE(compteurs[1].nombre, 4);
    }

    void validation_sans_liste()
    {
        // With no students, validation writes no marks and no knowledge counts, but still sets
        // suivi_modifie.
        const QByteArray avant = octets_classe();
        QVERIFY(valider_notation(suivi, CLASSE, GROUPE, SEMESTRE, {}, {TP1}).isEmpty());
        QVERIFY(suivi_modifie);
        QVERIFY(octets_classe() == avant);
        QVERIFY(suivi.compteurs_savoirs[CLASSE][GROUPE][1].texte.vide());
    }

    void titre_en_double_premiere_definition()
    {
        // An imported copy of TP1 with other Barèmes, later in the list, is not used;
        // its exam flag still keeps the title out of validation.
        enregistrement_TP& copie = definition(6);
        copie.titre = TP1;
        tache(copie, 1, 11, "1.1", "40");
        // The first definition's barèmes give 4 + 2 + 2 = 20. The copy's barème of 40 on task 1
        // would give a different mark.
        resultat_TP& r = noter(1, 1, TP1, {"4", "2", "2"});
        calculer_notes_TP(suivi, CLASSE, SEMESTRE, DUPONT, TP1);
        QCOMPARE(r.note_TP, 20.0);

        // The mark is reset so that the check below shows validation left it alone.
        r.note_TP = -1.0;
        copie.pour_epreuve = 1;
        valider_notation(suivi, CLASSE, GROUPE, SEMESTRE, {DUPONT}, {TP1});
        QCOMPARE(r.note_TP, -1.0);
    }
};

QTEST_GUILESS_MAIN(TestCalculNotes)
#include "tst_calcul_notes.moc"
