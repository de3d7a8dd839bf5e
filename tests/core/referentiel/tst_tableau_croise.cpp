// Layout and keys of the cross table editor, and the title editor's fitting.
#include <QtTest>

#include "core/referentiel/tableau_croise.h"
#include "core/referentiel/titre.h"

class TestTableauCroise : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the size of the table and the expected layout: row height, grid size and
    // client size. Across all four rows the client exceeds the grid by 40 pixels in width and 130
    // in height.
    void dimensions_data()
    {
        QTest::addColumn<int>("competences");
        QTest::addColumn<int>("taches");
        QTest::addColumn<int>("hauteur");
        QTest::addColumn<QSize>("grille");
        QTest::addColumn<QSize>("client");
        // Each task adds 19 pixels of width and each competence 19 of height at row height 18: the
        // width is 66 + 12 × 19 = 294 and the height is 59 + 20 × 19 = 439.
        QTest::newRow("20 × 12") << 20 << 12 << 18 << QSize(294, 439) << QSize(334, 569);
        QTest::newRow("30 compétences") << 30 << 4 << 18 << QSize(142, 629) << QSize(182, 759);
        // One competence past 30 drops the row height from 18 to 13, so 31 rows take less height
        // than 30.
        QTest::newRow("31 compétences") << 31 << 4 << 13 << QSize(142, 488) << QSize(182, 618);
        // An empty table still has the base size, 66 × 59 for the grid.
        QTest::newRow("rien") << 0 << 0 << 18 << QSize(66, 59) << QSize(106, 189);
    }
    void dimensions()
    {
        QFETCH(int, competences);
        QFETCH(int, taches);
        QFETCH(int, hauteur);
        QFETCH(QSize, grille);
        QFETCH(QSize, client);
        const dimensions_tableau_croise d = dimensions_tableau(competences, taches);
        // The column width stays at 18 whatever the counts.
        QCOMPARE(d.largeur_colonne, 18);
        QCOMPARE(d.hauteur_ligne, hauteur);
        QCOMPARE(d.grille, grille);
        QCOMPARE(d.client, client);
    }

    void bornees_a_l_ecran()
    {
        const dimensions_tableau_croise d = dimensions_tableau(80, 60);
        // An 80 × 60 table is far larger than 1024 × 738, so the client is cut to the available
        // room.
        const dimensions_tableau_croise b = dimensions_bornees(d, QSize(1024, 738), 16);
        QCOMPARE(b.client, QSize(1024, 738));
        // Whatever is cut from the client is cut from the grid too, so the frame around the grid
        // keeps its size.
        QCOMPARE(d.client - b.client, d.grille - b.grille);
        QCOMPARE(b.hauteur_ligne, 13);
        const dimensions_tableau_croise petit = dimensions_tableau(3, 4);
        // A table that already fits comes back unchanged, and an invalid QSize() as the room
        // leaves it unchanged as well.
        QCOMPARE(dimensions_bornees(petit, QSize(1024, 738), 16).client, petit.client);
        QCOMPARE(dimensions_bornees(petit, QSize(), 16).client, petit.client);
    }

    void barre_de_defilement_data()
    {
        // A table cut in one direction scrolls that way only: the bar of that
        // direction is added across the other one, as far as the screen goes.
        QTest::addColumn<int>("competences");
        QTest::addColumn<int>("taches");
        QTest::addColumn<QSize>("disponible");
        QTest::addColumn<int>("barre");
        QTest::addColumn<QSize>("client");
        // The natural client width for 40 tasks is 106 + 40 × 19 = 866; the height is too much, so
        // the vertical bar of 16 is added to that width.
        QTest::newRow("80 × 40, trop haut") << 80 << 40 << QSize(1008, 729) << 16 << QSize(866 + 16, 729);
        // With 17 tasks the width is 106 + 17 × 19 = 429, and the bar of 14 given here is the one
        // added.
        QTest::newRow("80 × 17, trop haut") << 80 << 17 << QSize(1008, 729) << 14 << QSize(429 + 14, 729);
        // Three competences give a height of 189 + 3 × 19 = 246. Sixty tasks make the table 1246
        // wide, so the width is cut to 1008 and the horizontal bar is added to the height.
        QTest::newRow("3 × 60, trop large") << 3 << 60 << QSize(1008, 729) << 16 << QSize(1008, 246 + 16);
        // Fifty tasks give 1056, and adding the bar would reach 1072, past the 1060 available, so
        // the width stops at the screen edge.
        QTest::newRow("barre au bord de l'écran") << 80 << 50 << QSize(1060, 729) << 16 << QSize(1060, 729);
        // Thirty competences give a height of 189 + 30 × 19 = 759, which is within 760, so no bar
        // is added.
        QTest::newRow("tient sans barre") << 30 << 40 << QSize(1008, 760) << 16 << QSize(866, 759);
        QTest::newRow("la barre verticale fait déborder la largeur")
            << 30 << 40 << QSize(870, 750) << 16 << QSize(870, 750);
    }
    void barre_de_defilement()
    {
        QFETCH(int, competences);
        QFETCH(int, taches);
        QFETCH(QSize, disponible);
        QFETCH(int, barre);
        QFETCH(QSize, client);
        const dimensions_tableau_croise d = dimensions_tableau(competences, taches);
        const dimensions_tableau_croise b = dimensions_bornees(d, disponible, barre);
        QCOMPARE(b.client, client);
        // The grid grows or shrinks by exactly as much as the client does.
        QCOMPARE(b.grille - d.grille, b.client - d.client);
    }

    void touches_data()
    {
        QTest::addColumn<QString>("touche");
        QTest::addColumn<bool>("efface");
        QTest::addColumn<bool>("changee");
        QTest::addColumn<QString>("texte");
        // Each row gives a key, whether it is the delete key, whether the cell changes and the
        // text it then shows. Letters, space, accented letters and 0 all mark the cell with "X".
        QTest::newRow("a") << "a" << false << true << "X";
        QTest::newRow("0") << "0" << false << true << "X";
        // The digits 1 to 9 are kept as they are.
        QTest::newRow("5") << "5" << false << true << "5";
        QTest::newRow("1") << "1" << false << true << "1";
        QTest::newRow("9") << "9" << false << true << "9";
        QTest::newRow("espace") << " " << false << true << "X";
        QTest::newRow("é") << "é" << false << true << "X";
        // Delete clears the cell: it changes, and the text is empty.
        QTest::newRow("effacement") << "" << true << true << "";
        // A key with no character and no delete, such as an arrow, leaves the cell alone. The same
        // holds for Enter, Tab and Escape.
        QTest::newRow("flèche") << "" << false << false << "";
        QTest::newRow("entrée") << "\r" << false << false << "";
        QTest::newRow("tabulation") << "\t" << false << false << "";
        QTest::newRow("échappement") << "\x1b" << false << false << "";
    }
    void touches()
    {
        QFETCH(QString, touche);
        QFETCH(bool, efface);
        QFETCH(bool, changee);
        QFETCH(QString, texte);
        // An empty key string stands for a null QChar, which is how a key with no character is
        // passed.
        const touche_cellule t = touche_tableau_croise(touche.isEmpty() ? QChar() : touche.at(0), efface);
        QCOMPARE(t.cellule_changee, changee);
        // A null character compares as an empty string, so an empty expected text means "no
        // character".
        QCOMPARE(t.caractere.isNull() ? QString() : QString(t.caractere), texte);
    }

    void taille_du_titre()
    {
        // 10 pixels per point: room for 200 pixels holds size 19.
        const auto largeur = [](int taille) { return taille * 10; };
        // Size 20 gives exactly 200 pixels and is not kept, so the title has to stay under the
        // room: going down from 26 stops at 19.
        QCOMPARE(taille_titre_ajustee(26, 200, largeur), 19);
        QCOMPARE(taille_titre_ajustee(19, 200, largeur), 19);
        QCOMPARE(taille_titre_ajustee(19, 1000, largeur), 19);  // never back up
        QCOMPARE(taille_titre_ajustee(26, 20, largeur), 8);     // never below 8
        // Starting at the floor of 8 stays at 8 even when it does not fit.
        QCOMPARE(taille_titre_ajustee(8, 20, largeur), 8);
    }

    void mode_de_notation()
    {
        // Mode n gives a three-character line with '1' in place n and '0' elsewhere.
        QCOMPARE(ligne_mode_notation(1), QStringLiteral("100"));
        QCOMPARE(ligne_mode_notation(2), QStringLiteral("010"));
        QCOMPARE(ligne_mode_notation(3), QStringLiteral("001"));
        QCOMPARE(bouton_mode_notation("010"), 2);
        QCOMPARE(bouton_mode_notation("001"), 3);
        // The reverse mapping gives the button number from the '1' in the line; a line with no '1'
        // gives 0.
        QCOMPARE(bouton_mode_notation(""), 0);
    }
};

QTEST_GUILESS_MAIN(TestTableauCroise)
#include "tst_tableau_croise.moc"
