// Per-exam follow-up without widgets: which column each competence's code goes
// to, the codes themselves, the columns' widths and the shown lines.
#include <QtTest>

#include "core/notation/calcul_suivi_epreuve.h"
#include "core/variables.h"
#include "support/fixture_notation.h"

using namespace fixture_notation;

namespace {

// Writes one competence mark into a student's result slot and titles the slot after its number, so
// slot 2 becomes "TP 2" and two slots of one student never share a title.
void noter(int place, int semestre, int s, int ligne, double note)
{
    resultat_TP& r = suivi.eleves[CLASSE][place].resultats[semestre][s];
    r.titre_TP = QStringLiteral("TP %1").arg(s);
    r.notes_competences[ligne] = note;
}

// Sets the three thresholds of one competence line (moyenne_mini, nb_validations,
// note_validation), which the tests call N1, N2 and N3.
void poser_seuils(int ligne, int n1, int n2, int n3)
{
    suivi.parametres.seuils.moyenne_mini[ligne] = n1;
    suivi.parametres.seuils.nb_validations[ligne] = n2;
    suivi.parametres.seuils.note_validation[ligne] = n3;
}

// The codes of DUPONT's row.
QStringList codes_dupont(const QStringList& E2)
{
    // value(0) yields an empty list when there are no rows, and mid(2) drops the place number and
    // the name, so one code is left per E2 column; DUPONT's row reads {"1", DUPONT, "AC"} for the
    // first competence.
    const QList<QStringList> lignes = remplir_suivi_epreuve(suivi, CLASSE, memo_competences, nombre_competences, E2);
    return lignes.value(0).mid(2);
}

}  // namespace

class TestCalculSuiviEpreuve : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // QtTest runs init before every test function, so each test starts from preparer's state
        // plus these five marks.
        preparer();
        // DUPONT: C1-1 acquired, C1-2 not, C2-1 in progress, C2-2 never evaluated.
        noter(1, 3, 1, 1, 15.0);
        noter(1, 3, 2, 1, 14.0);
        noter(1, 3, 1, 2, 4.0);
        noter(1, 4, 1, 2, 5.0);
        // C2-1 has a single mark, 13, and the tests expect "EC" for it.
        noter(1, 3, 1, 3, 13.0);
    }

    void correspondance_data()
    {
        QTest::addColumn<QStringList>("E2");
        QTest::addColumn<QStringList>("entetes");
        QTest::addColumn<QStringList>("codes");
        // The fixture's competence lines.
        const QString L1 = QStringLiteral("C1-1 Analyser"), L2 = QStringLiteral("C1-2 Choisir"),
                      L3 = QStringLiteral("C2-1 Réaliser"), L4 = QStringLiteral("C2-2 Contrôler");
        // Columns follow E2's order, not the competence list's: C2-1 first gives "EC" before
        // C1-1's "AC".
        QTest::newRow("dans l'ordre inverse")
            << QStringList{L3, L1} << QStringList{"C2-1", "C1-1"} << QStringList{"EC", "AC"};
        // An unknown line still gets a header cut from its first word, but its code is empty and
        // the columns around it keep their own codes.
        QTest::newRow("ligne inconnue au milieu") << QStringList{L1, QStringLiteral("X9-9 Autre"), L3}
                                                  << QStringList{"C1-1", "X9-9", "C2-1"} << QStringList{"AC", "", "EC"};
        // A repeated line gives two columns with the same header and the same code.
        QTest::newRow("ligne répétée") << QStringList{L2, L2} << QStringList{"C1-2", "C1-2"} << QStringList{"NA", "NA"};
        QTest::newRow("jamais évaluée") << QStringList{L4} << QStringList{"C2-2"} << QStringList{""};
        // Matching needs the whole line: the same code followed by other text keeps the header
        // "C1-1" but leaves the code empty.
        QTest::newRow("code seul, pas la ligne")
            << QStringList{QStringLiteral("C1-1 Autre texte")} << QStringList{"C1-1"} << QStringList{""};
        // An empty E2 gives no headers and no codes.
        QTest::newRow("aucune ligne") << QStringList{} << QStringList{} << QStringList{};
    }
    void correspondance()
    {
        QFETCH(QStringList, E2);
        QFETCH(QStringList, entetes);
        QFETCH(QStringList, codes);
        QStringList obtenus;
        // Headers are computed line by line, independently of the codes.
        for (const QString& l : E2)
            obtenus << entete_colonne_epreuve(l);
        QCOMPARE(obtenus, entetes);
        QCOMPARE(codes_dupont(E2), codes);
    }

    void lignes_des_eleves()
    {
        const QList<QStringList> lignes =
            remplir_suivi_epreuve(suivi, CLASSE, memo_competences, nombre_competences, {memo_competences[0]});
        // One row per student of the fixture's class, in place order; each row is the place as
        // text, the name, then one code per E2 column.
        QCOMPARE(lignes.size(), 3);
        QCOMPARE(lignes[0], (QStringList{"1", DUPONT, "AC"}));
        QCOMPARE(lignes[1], (QStringList{"2", MARTIN, ""}));
        QCOMPARE(lignes[2], (QStringList{"3", DURAND, ""}));
        // For class 1 the call returns no rows at all, even with every competence in E2.
        QVERIFY(remplir_suivi_epreuve(suivi, 1, memo_competences, nombre_competences, memo_competences).isEmpty());
    }

    void jamais_evaluee_data()
    {
        QTest::addColumn<int>("n2");
        // N2 of -1, 0 and 2: a line that was never marked stays empty whatever N2 is.
        QTest::newRow("-1") << -1;
        QTest::newRow("0") << 0;
        QTest::newRow("2") << 2;
    }
    void jamais_evaluee()
    {
        QFETCH(int, n2);
        poser_seuils(4, 10, n2, 12);
        QCOMPARE(codes_dupont({memo_competences[3]}), QStringList{QString()});
    }

    void zeros_comptes()
    {
        // Two zeros count as two evaluations, as on the class page: "NA".
        poser_seuils(4, 10, 2, 12);
        noter(2, 3, 1, 4, 0.0);
        noter(2, 3, 2, 4, 0.0);
        const QList<QStringList> lignes =
            remplir_suivi_epreuve(suivi, CLASSE, memo_competences, nombre_competences, {memo_competences[3]});
        // lignes[1] is MARTIN's row, and index 2 is its first code.
        QCOMPARE(lignes[1][2], QStringLiteral("NA"));
    }

    void largeurs_data()
    {
        QTest::addColumn<int>("nb");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("grille");
        // The expected grid widths fit 277 + nb × (w + 1): 277 + 12 × 51 = 889 with 50-wide
        // columns, while 13 columns shrink to 30 and give 277 + 13 × 31 = 680.
        QTest::newRow("aucune") << 0 << 50 << 277;
        QTest::newRow("12") << 12 << 50 << 889;
        QTest::newRow("13") << 13 << 30 << 680;
    }
    void largeurs()
    {
        QFETCH(int, nb);
        QFETCH(int, w);
        QFETCH(int, grille);
        QCOMPARE(largeur_colonne_epreuve(nb), w);
        QCOMPARE(largeur_grille_epreuve(nb), grille);
    }

    void code_court()
    {
        // A code numbered from 0 replaces the first competence, so the short form differs from the
        // raw code.
        memo_competences[0] = QStringLiteral("C0-7 Câbler");
        // The short-code display is a global; it is switched off again at the end so later tests
        // see it off.
        affichage_code_court = true;
        const QString ligne = memo_competences[0];
        // "C0-7" is shown as "C7".
        QCOMPARE(entete_colonne_epreuve(ligne), QStringLiteral("C7"));
        QCOMPARE(ligne_memo_epreuve(ligne), QStringLiteral("C7 Câbler"));
        // The matching uses the raw line: "C7 Câbler" is not the competence.
        QCOMPARE(codes_dupont({ligne}), QStringList{"AC"});
        // The shown text "C7 Câbler" is not a stored line, so DUPONT gets no code under it.
        QCOMPARE(codes_dupont({QStringLiteral("C7 Câbler")}), QStringList{""});
        affichage_code_court = false;
    }

    void quatre_vingts_lignes_au_plus()
    {
        // 100 copies of the first competence, more than the 80 columns kept.
        const QStringList E2(100, memo_competences[0]);
        // The kept lines, the correspondence and the row's codes are all cut to the first 80.
        QCOMPARE(lignes_E2_suivies(E2).size(), 80);
        QCOMPARE(correspondance_E2(memo_competences, nombre_competences, E2).size(), 80);
        QCOMPARE(codes_dupont(E2).size(), 80);
    }
};

// QTEST_APPLESS_MAIN builds no application object at all; the computations under test need none.
QTEST_APPLESS_MAIN(TestCalculSuiviEpreuve)
#include "tst_calcul_suivi_epreuve.moc"
