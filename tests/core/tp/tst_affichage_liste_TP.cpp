// What the TP list shows: widths, weights, header texts, the hovered competence.
#include <QtTest>

#include "core/variables.h"
#include "core/tp/affichage_liste_TP.h"
#include "support/globales_test.h"

// Checks the layout and text helpers of the TP list against fixed values; init resets the data
// globals before each test function.
class TestAffichageListeTP : public QObject {
    Q_OBJECT

private slots:
    void init() { reinitialiser_globales_donnees();    }

    void largeurs_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<int>("grille");
        QTest::addColumn<int>("page");
        // In these rows the grid is 205 plus n columns of colonne + 1 pixels (20 gives 205 + 20 ×
        // 23 = 665). The page is the grid plus 50, but never under 900, so 665 gives 900 and 1010
        // gives 1060.
        QTest::newRow("0") << 0 << 22 << 205 << 900;
        QTest::newRow("20") << 20 << 22 << 665 << 900;
        QTest::newRow("35") << 35 << 22 << 1010 << 1060;
        // The column narrows from 22 to 18 pixels between 35 and 36 competences: 205 + 36 × 19 =
        // 889, so the page is 939.
        QTest::newRow("36") << 36 << 18 << 889 << 939;
        QTest::newRow("40") << 40 << 18 << 965 << 1015;
        QTest::newRow("80") << 80 << 18 << 1725 << 1775;
    }
    void largeurs()
    {
        QFETCH(int, n);
        QFETCH(int, colonne);
        QFETCH(int, grille);
        QFETCH(int, page);
        QCOMPARE(largeur_colonne_competence(n), colonne);
        QCOMPARE(largeur_grille_TP(n, colonne), grille);
        QCOMPARE(largeur_page_TP(n), page);
    }

    void poids_data()
    {
        QTest::addColumn<double>("poids");
        QTest::addColumn<QString>("texte");
        // A weight of -1 marks a competence the TP does not evaluate and shows nothing. Other
        // weights take two characters, with a leading space below 10.
        QTest::newRow("non évaluée") << -1.0 << "";
        QTest::newRow("5") << 5.0 << " 5";
        QTest::newRow("12") << 12.0 << "12";
        QTest::newRow("0") << 0.0 << " 0";
        QTest::newRow("20") << 20.0 << "20";
    }
    void poids()
    {
        QFETCH(double, poids);
        QFETCH(QString, texte);
        QCOMPARE(texte_poids_TP(poids), texte);
    }

    void textes_competence()
    {
        const QString ligne = QStringLiteral("C2-3 Réaliser un montage");
        // The header keeps the code up to and including the first space, and the short form turns
        // C2-3 into C3. A line with no space comes back whole.
        QCOMPARE(texte_entete_competence(ligne, false), QStringLiteral("C2-3 "));
        QCOMPARE(texte_entete_competence(ligne, true), QStringLiteral("C3 "));
        QCOMPARE(texte_entete_competence(QStringLiteral("C12"), false), QStringLiteral("C12"));

        affichage_code_court = false;
        // The hover text puts a space before the line and follows the global affichage_code_court
        // rather than a parameter. The flag is therefore set before each check and left false at
        // the end.
        QCOMPARE(texte_survol_competence(ligne), QStringLiteral(" C2-3 Réaliser un montage"));
        affichage_code_court = true;
        QCOMPARE(texte_survol_competence(ligne), QStringLiteral(" C3 Réaliser un montage"));
        affichage_code_court = false;
    }

    void survol_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("attendu");
        // Actual value before the move: 7.
        QTest::newRow("première colonne") << 183 << 20 << 22 << 10 << 1;
        QTest::newRow("fin de la première") << 205 << 20 << 22 << 10 << 1;
        QTest::newRow("deuxième") << 206 << 20 << 22 << 10 << 2;
        QTest::newRow("dernière") << 183 + 9 * 23 << 5 << 22 << 10 << 10;
        QTest::newRow("après la dernière") << 183 + 10 * 23 << 20 << 22 << 10 << -1;
        QTest::newRow("loin à droite") << 5000 << 20 << 18 << 80 << -1;
        // With w = 18 a column spans 19 pixels, so 202 is the first pixel of column 2.
        QTest::newRow("colonne étroite") << 183 + 19 << 20 << 18 << 40 << 2;
        QTest::newRow("intitulé") << 182 << 20 << 22 << 10 << -1;
        // The header band is read from y = 5 to 47; 4 and 49 fall outside it.
        QTest::newRow("au-dessus") << 200 << 4 << 22 << 10 << -1;
        QTest::newRow("sous l'en-tête") << 200 << 49 << 22 << 10 << -1;
        // On y = 48 the function returns its last argument, the competence hovered before, when x
        // lies right of the labels, and -1 to their left.
        QTest::newRow("bord 48 garde") << 300 << 48 << 22 << 10 << 7;
        QTest::newRow("bord 48 à gauche") << 100 << 48 << 22 << 10 << -1;
        QTest::newRow("sans compétence") << 190 << 20 << 22 << 0 << -1;
    }
    void survol()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, w);
        QFETCH(int, n);
        QFETCH(int, attendu);
        QCOMPARE(competence_survolee(x, y, w, n, 7), attendu);
    }

    void semestres()
    {
        // A semester split into its level and its half must give back the same semester. These
        // rows fit semester = 2 × level + half + 1: 5 gives level 2 and half 0, and (1, 1) gives
        // 4.
        for (int s = 1; s <= 6; ++s) {
            QCOMPARE(semestre_des_choix(niveau_du_semestre(s), semest_du_semestre(s)), s);
        }
        QCOMPARE(semestre_des_choix(1, 1), 4);
        QCOMPARE(niveau_du_semestre(5), 2);
        QCOMPARE(semest_du_semestre(5), 0);
        // A level of -1 does not follow that formula, which would give -1; it falls back to
        // semester 1.
        QCOMPARE(semestre_des_choix(-1, 0), 1);  // no selection
    }
};

QTEST_GUILESS_MAIN(TestAffichageListeTP)
#include "tst_affichage_liste_TP.moc"
