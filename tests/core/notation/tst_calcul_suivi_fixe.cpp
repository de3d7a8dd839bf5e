// Fixed exam grids without widgets: each member's columns, the codes under
// them, and the EP2.2 competences kept as 22 characters.
#include <QtTest>

#include "core/notation/calcul_suivi_fixe.h"
#include "core/variables.h"
#include "support/fixture_notation.h"

using namespace fixture_notation;

namespace {

// Student `place`'s slot s of semester 3 marks competence line `ligne`.
void noter(int place, int s, int ligne, double note)
{
    // The slot's title comes from its number, so "TP 1", "TP 2" and so on keep slots apart.
    resultat_TP& r = suivi.eleves[CLASSE][place].resultats[SEMESTRE][s];
    r.titre_TP = QStringLiteral("TP %1").arg(s);
    r.notes_competences[ligne] = note;
}

// Stores N1, N2 and N3 of one competence line into the shared parameters.
void poser_seuils(int ligne, int n1, int n2, int n3)
{
    suivi.parametres.seuils.moyenne_mini[ligne] = n1;
    suivi.parametres.seuils.nb_validations[ligne] = n2;
    suivi.parametres.seuils.note_validation[ligne] = n3;
}

const description_suivi_fixe& E31() { return description_membre(membre_suivi_fixe::E31); }

}  // namespace

class TestCalculSuiviFixe : public QObject {
    Q_OBJECT

private slots:
    // Each test starts from the fixture's state, with no marks set by earlier tests.
    void init() { preparer(); }

    void membres_data()
    {
        // Member number as int; rows 0 to 4 map, in order, to E21 to E33 through the enum cast
        // below.
        QTest::addColumn<int>("membre");
        QTest::addColumn<QString>("debut_titre");
        QTest::addColumn<QList<int>>("lignes");
        QTest::addColumn<QStringList>("entetes");
        QTest::addColumn<int>("largeur_eleve");
        QTest::addColumn<int>("largeur_code");
        QTest::addColumn<int>("colonnes");
        // The column count is the number of lines plus two, for place and name: 3 + 2 = 5 here,
        // and 7 + 2 = 9 for E31.
        QTest::newRow("E21") << 0 << "Suivi des compétences de l'épreuve E21 - " << QList<int>{1, 2, 3}
                             << QStringList{"C1.1", "C1.2", "C2.1"} << 220 << 60 << 5;
        QTest::newRow("E22") << 1 << "Suivi des compétences de l'épreuve E22 - " << QList<int>{4, 5, 6, 7}
                             << QStringList{"C2.2", "C2.3", "C2.4", "C2.5"} << 220 << 60 << 6;
        QTest::newRow("E31") << 2 << "Suivi des compétences de l'épreuve E31 - "
                             << QList<int>{8, 9, 20, 21, 22, 23, 24}
                             << QStringList{"C3.1", "C3.2", "C3.13", "C3.14", "C4.1", "C4.2", "C4.3"} << 220
                             << 50 << 9;
        QTest::newRow("E32") << 3 << "Suivi des compétences de l'épreuve E32 - "
                             << QList<int>{10, 11, 13, 14, 15, 16, 17, 18}
                             << QStringList{"C3.3", "C3.4", "C3.6", "C3.7", "C3.8", "C3.9", "C3.10", "C3.11"}
                             << 220 << 50 << 10;
        QTest::newRow("E33") << 4 << "Suivi des compétences de l'épreuve E33 - "
                             << QList<int>{10, 11, 12, 13, 14, 15, 19}
                             << QStringList{"C3.3", "C3.4", "C3.5", "C3.6", "C3.7", "C3.8", "C3.12"} << 190
                             << 50 << 9;
    }
    void membres()
    {
        QFETCH(int, membre);
        QFETCH(QString, debut_titre);
        QFETCH(QList<int>, lignes);
        QFETCH(QStringList, entetes);
        QFETCH(int, largeur_eleve);
        QFETCH(int, largeur_code);
        QFETCH(int, colonnes);
        // Every member has a description: their count equals NB_MEMBRES_SUIVI_FIXE.
        QCOMPARE(membres_suivi_fixe().size(), NB_MEMBRES_SUIVI_FIXE);
        const description_suivi_fixe& d = description_membre(membre_suivi_fixe(membre));
        // Only the start of the title is checked here; titres_complets checks two titles in full.
        QVERIFY2(d.titre.startsWith(debut_titre), qPrintable(d.titre));
        QCOMPARE(d.lignes, lignes);
        QCOMPARE(d.entetes, entetes);
        QCOMPARE(d.largeur_eleve, largeur_eleve);
        QCOMPARE(d.largeur_code, largeur_code);
        QCOMPARE(d.nombre_colonnes(), colonnes);
        // Line k of the list is the k-th competence of C1.1, C1.2, C2.1 .. C2.5,
        // C3.1 .. C3.14, C4.1 .. C4.3: every header names its line's competence.
        static const QStringList ordre = {"C1.1", "C1.2", "C2.1", "C2.2", "C2.3", "C2.4", "C2.5", "C3.1",
                                          "C3.2", "C3.3", "C3.4", "C3.5", "C3.6", "C3.7", "C3.8", "C3.9",
                                          "C3.10", "C3.11", "C3.12", "C3.13", "C3.14", "C4.1", "C4.2", "C4.3"};
        for (int c = 0; c < lignes.size(); ++c)
            QCOMPARE(ordre[lignes[c] - 1], entetes[c]);
    }

    void titres_complets()
    {
        // The comparison is exact, so it includes the typographic apostrophe and the upper-case
        // part.
        QCOMPARE(description_membre(membre_suivi_fixe::E31).titre,
                 QStringLiteral("Suivi des compétences de l'épreuve E31 - RÉALISATION D’UN CHANTIER - "
                                "Présentation d’un dossier d’activité"));
        QCOMPARE(description_membre(membre_suivi_fixe::E22).titre,
                 QStringLiteral("Suivi des compétences de l'épreuve E22 - ÉPREUVE D’ANALYSE ET DE PRÉPARATION - "
                                "Préparation et suivi d’une mise en oeuvre sur chantier"));
    }

    void codes_data()
    {
        QTest::addColumn<QList<double>>("notes");  // slots 1, 2, ... on one line
        QTest::addColumn<int>("ligne");
        QTest::addColumn<int>("colonne");  // grid column of that line on E31
        QTest::addColumn<QString>("code");
        QTest::newRow("acquise") << QList<double>{12, 12, 6} << 8 << 2 << "AC";
        // The only change from the row above is a zero in place of the 6, and it turns "AC" into
        // "NA", so a zero counts as a mark.
        QTest::newRow("un zéro compte") << QList<double>{12, 12, 0} << 8 << 2 << "NA";
        QTest::newRow("une seule note faible") << QList<double>{6} << 20 << 4 << "ED";
        QTest::newRow("absent et sans note ne comptent pas")
            << QList<double>{NOTE_ABSENT, NOTE_AUCUNE, 14} << 24 << 8 << "EC";
    }
    void codes()
    {
        QFETCH(QList<double>, notes);
        QFETCH(int, ligne);
        QFETCH(int, colonne);
        QFETCH(QString, code);
        // The same thresholds on all 24 lines, so the marks alone decide the code.
        for (int l = 1; l <= 24; ++l)
            poser_seuils(l, 10, 2, 12);
        // Slots are numbered from 1, so notes[0] goes into slot 1.
        for (int s = 0; s < notes.size(); ++s)
            noter(1, s + 1, ligne, notes[s]);
        // 24 is the length of the competence list handed to the grid.
        const QList<QStringList> lignes = remplir_suivi_fixe(suivi, CLASSE, 24, E31());
        QCOMPARE(lignes.size(), 3);
        // An E31 row has nine cells, place, name and seven codes; only the cell under the marked
        // line gets a code.
        QStringList attendu{"1", DUPONT, "", "", "", "", "", "", ""};
        attendu[colonne] = code;
        QCOMPARE(lignes[0], attendu);
        // MARTIN has no marks, so all of his code cells stay empty.
        QCOMPARE(lignes[1], (QStringList{"2", MARTIN, "", "", "", "", "", "", ""}));
    }

    void jamais_evaluee_reste_vide_data()
    {
        QTest::addColumn<int>("seuil");
        // N1, N2 and N3 all set to 2 in one row, and all to -1 in the other.
        QTest::newRow("seuils posés") << 2;
        QTest::newRow("seuils non posés") << -1;
    }
    void jamais_evaluee_reste_vide()
    {
        // Line 9 is never evaluated: nothing under "C3.2", whatever N2.
        QFETCH(int, seuil);
        poser_seuils(9, seuil, seuil, seuil);
        noter(1, 1, 8, 15.0);
        const QStringList l = remplir_suivi_fixe(suivi, CLASSE, 24, E31()).value(0);
        QCOMPARE(l.value(2), QStringLiteral("EC"));
        QCOMPARE(l.value(3), QString());
    }

    void seuils_non_poses_par_defaut()
    {
        // Unset thresholds count as N1 8, N2 2, N3 12: two marks of 12 validate twice.
        poser_seuils(8, -1, -1, -1);
        noter(1, 1, 8, 12.0);
        noter(1, 2, 8, 12.0);
        // Column 2 of DUPONT's row is C3.1.
        QCOMPARE(remplir_suivi_fixe(suivi, CLASSE, 24, E31()).value(0).value(2), QStringLiteral("AC"));
    }

    void referentiel_plus_court()
    {
        // A list of 20 lines: lines 21 to 24 lie beyond it and keep their columns empty.
        for (int l : {8, 20, 21, 22, 23, 24})
            noter(1, 1, l, 15.0);
        QCOMPARE(remplir_suivi_fixe(suivi, CLASSE, 20, E31()).value(0),
                 (QStringList{"1", DUPONT, "EC", "", "EC", "", "", "", ""}));
        // The same marks with a 24-line list fill columns 5 to 8 as well.
        QCOMPARE(remplir_suivi_fixe(suivi, CLASSE, 24, E31()).value(0),
                 (QStringList{"1", DUPONT, "EC", "", "EC", "EC", "EC", "EC", "EC"}));
    }

    void classe_hors_limites()
    {
        // Classes 0 and 4 are out of range; class 3 also yields no rows here.
        QVERIFY(remplir_suivi_fixe(suivi, 0, 24, E31()).isEmpty());
        QVERIFY(remplir_suivi_fixe(suivi, 4, 24, E31()).isEmpty());
        QVERIFY(remplir_suivi_fixe(suivi, 3, 24, E31()).isEmpty());
    }

    void competences_EP22_data()
    {
        QTest::addColumn<QString>("stocke");
        QTest::addColumn<QList<int>>("cochees");  // 1-based boxes
        QTest::addColumn<QString>("reecrit");
        // Characters 1, 3 and 22 are '1', so those boxes are ticked and the string comes back
        // unchanged.
        QTest::newRow("trois cochées") << "1010000000000000000001" << QList<int>{1, 3, 22}
                                       << "1010000000000000000001";
        // An empty string ticks nothing and is written back as 22 zeros.
        QTest::newRow("vide") << "" << QList<int>{} << "0000000000000000000000";
        // A short string is read as far as it goes, and the rewrite pads it with zeros to 22.
        QTest::newRow("trop court") << "11" << QList<int>{1, 2} << "1100000000000000000000";
        // Only '1' ticks a box: in "x1 0Y1" positions 2 and 6 hold '1', and 'x', ' ', '0' and 'Y'
        // all read as unticked.
        QTest::newRow("autres caractères") << "x1 0Y1" << QList<int>{2, 6} << "0100010000000000000000";
        // Characters after the 22nd are dropped, both when read and when written back.
        QTest::newRow("au-delà de 22 ignoré") << "0000000000000000000000111" << QList<int>{}
                                               << "0000000000000000000000";
    }
    void competences_EP22()
    {
        QFETCH(QString, stocke);
        QFETCH(QList<int>, cochees);
        QFETCH(QString, reecrit);
        const QList<bool> cases = cases_competences_EP22(stocke);
        // The box list always holds NB_COMPETENCES_EP22 entries, whatever the string's length.
        QCOMPARE(cases.size(), NB_COMPETENCES_EP22);
        for (int k = 1; k <= NB_COMPETENCES_EP22; ++k)
            QCOMPARE(cases[k - 1], cochees.contains(k));
        QCOMPARE(competences_EP22_des_cases(cases), reecrit);
        // A list of one ticked box is padded with zeros to 22 characters.
        QCOMPARE(competences_EP22_des_cases({true}), QStringLiteral("1000000000000000000000"));
    }
};

QTEST_GUILESS_MAIN(TestCalculSuiviFixe)
#include "tst_calcul_suivi_fixe.moc"
