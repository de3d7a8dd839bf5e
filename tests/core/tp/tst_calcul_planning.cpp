// The planning of a rotation group: checks, cyclic rule, reading from the
// record, layout and colours.
#include <QtTest>

#include "core/tp/calcul_planning.h"
#include "core/variables.h"
#include "support/globales_test.h"

namespace {

// Builds a group whose pairs 1..binomes each hold two names, with tps TP titles and dates entries,
// so each count in the checks can differ from the others.
groupe_rotation_edite groupe(int binomes, int tps, int dates)
{
    groupe_rotation_edite g;
    for (int k = 1; k <= binomes; ++k)
        g.binomes[k] = {QStringLiteral("A%1").arg(k), QStringLiteral("B%1").arg(k)};
    for (int i = 1; i <= tps; ++i)
        g.TP << QStringLiteral("TP n°%1").arg(i);
    for (int i = 1; i <= dates; ++i)
        g.dates << QStringLiteral("0%1/10/2026").arg(i);
    return g;
}

}  // namespace

// Checks planning computations on plain data and on the shared suivi record; init resets the data
// globals before each test function, so planning_lu starts from a reset record.
class TestCalculPlanning : public QObject {
    Q_OBJECT

private slots:
    void init() { reinitialiser_globales_donnees(); }

    void verification_data()
    {
        QTest::addColumn<int>("binomes");
        QTest::addColumn<int>("tps");
        QTest::addColumn<int>("dates");
        QTest::addColumn<int>("g");
        QTest::addColumn<QStringList>("messages");
        const QString tp = QStringLiteral("Le nombre de TP ne correspond au nombre de binomes pour le groupe ");
        const QString da = QStringLiteral("Le nombre de dates ne correspond au nombre de binomes pour le groupe ");
        // There is one message per count that differs from the number of pairs, TP before dates,
        // and each ends with the group number passed to verifier_planning.
        QTest::newRow("3 binômes, 2 TP, 4 dates") << 3 << 2 << 4 << 1 << QStringList{tp + "1", da + "1"};
        QTest::newRow("groupe 2 nommé") << 3 << 2 << 4 << 2 << QStringList{tp + "2", da + "2"};
        QTest::newRow("dates seules") << 3 << 3 << 2 << 1 << QStringList{da + "1"};
        QTest::newRow("cohérent") << 4 << 4 << 4 << 1 << QStringList{};
        QTest::newRow("8 binômes") << 8 << 8 << 8 << 2 << QStringList{};
        QTest::newRow("8 binômes, 7 TP et 7 dates") << 8 << 7 << 7 << 1 << QStringList{tp + "1", da + "1"};
        // An empty group has zero of everything, so the counts agree and no message is produced.
        QTest::newRow("vide") << 0 << 0 << 0 << 1 << QStringList{};
    }
    void verification()
    {
        QFETCH(int, binomes);
        QFETCH(int, tps);
        QFETCH(int, dates);
        QFETCH(int, g);
        QFETCH(QStringList, messages);
        const verification_planning v = verifier_planning(groupe(binomes, tps, dates), g);
        QCOMPARE(v.messages, messages);
        QCOMPARE(v.binomes, binomes);
        // correcte() must be true exactly when there is no message, and binomes must echo the
        // number of pairs built.
        QCOMPARE(v.correcte(), messages.isEmpty());
    }

    // A pair list holding one name is a pair; empty lists between them are not.
    void binomes_comptes_partout()
    {
        groupe_rotation_edite g;
        g.binomes[1] = {QStringLiteral("Seul")};
        g.binomes[3] = {QStringLiteral("C"), QStringLiteral("D")};
        // Pair 5 holds a single empty name and is not counted, so the count of 2 matches the two
        // TP and the two dates.
        g.binomes[5] = {QString()};
        g.TP = {"x", "y"};
        g.dates = {"d1", "d2"};
        const verification_planning v = verifier_planning(g, 1);
        QCOMPARE(v.binomes, 2);
        QVERIFY(v.correcte());
    }

    // The word-processor export holds 6 pairs: a name in pair 7 or 8 of either
    // group refuses it; empty names do not.
    void plus_de_six_data()
    {
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("binome");
        QTest::addColumn<QStringList>("noms");
        QTest::addColumn<bool>("refuse");
        QTest::newRow("six binômes") << 1 << 6 << QStringList{"A", "B"} << false;
        QTest::newRow("septième, groupe 1") << 1 << 7 << QStringList{"A"} << true;
        QTest::newRow("septième, groupe 2") << 2 << 7 << QStringList{"A", "B"} << true;
        QTest::newRow("huitième seul, groupe 1") << 1 << 8 << QStringList{"A"} << true;
        QTest::newRow("huitième seul, groupe 2") << 2 << 8 << QStringList{QString(), "B"} << true;
        QTest::newRow("huitième sans nom") << 2 << 8 << QStringList{QString(), QString()} << false;
    }
    void plus_de_six()
    {
        QFETCH(int, g);
        QFETCH(int, binome);
        QFETCH(QStringList, noms);
        contenu_rotation contenu;
        for (int k = 1; k <= 6; ++k)
            contenu.groupes[3 - g].binomes[k] = {QStringLiteral("X%1").arg(k)};
        contenu.groupes[g].binomes[binome] = noms;
        QTEST(plus_de_six_binomes(contenu), "refuse");
    }

    void regle_cyclique()
    {
        // In these values the TP for row i and column j of n is TP((i + j - 2) mod n + 1). For
        // example, row 2, column 3 of 3 gives 3 mod 3 + 1 = 1.
        QCOMPARE(TP_du_planning(1, 1, 3), QStringLiteral("TP1"));
        QCOMPARE(TP_du_planning(2, 1, 3), QStringLiteral("TP2"));
        QCOMPARE(TP_du_planning(2, 3, 3), QStringLiteral("TP1"));
        QCOMPARE(TP_du_planning(3, 2, 3), QStringLiteral("TP1"));
        // Each TP once in every row and every column, for every n.
        for (int n = 1; n <= 8; ++n)
            for (int i = 1; i <= n; ++i) {
                // Sets drop duplicates, so a size of n means the n cells hold n distinct TP.
                QSet<QString> ligne, colonne;
                for (int j = 1; j <= n; ++j) {
                    ligne << TP_du_planning(i, j, n);
                    colonne << TP_du_planning(j, i, n);
                }
                QCOMPARE(ligne.size(), n);
                QCOMPARE(colonne.size(), n);
            }
    }

    void planning_lu()
    {
        // The name is written into rotations[5][1][2], while the sessions and pairs go into
        // rotations[5][2][2]. The read below takes its name from the first and its cells from the
        // second.
        rotation& g1 = suivi.rotations[5][1][2];
        rotation& g2 = suivi.rotations[5][2][2];
        g1.nom = QStringLiteral("Rotation B");
        for (int i = 1; i <= 3; ++i) {
            g2.seances[i].titre_TP = QStringLiteral("Titre %1").arg(i);
            g2.seances[i].date = QStringLiteral("0%1/03").arg(i);
            g2.binomes[i][1] = QStringLiteral("Élève %1a").arg(i);
            g2.binomes[i][2] = QStringLiteral("Élève %1b").arg(i);
        }
        // The last argument is the number of pairs. cellule(column, row) gives the session dates
        // in row 0, the two names of each pair joined by a newline in column 0, and an empty
        // corner.
        const planning_rotation p = lire_planning(suivi, 5, 2, 2, 3);
        QCOMPARE(p.nom, QStringLiteral("Rotation B"));
        QCOMPARE(p.cellule(0, 0), QString());
        QCOMPARE(p.cellule(1, 0), QStringLiteral("01/03"));
        QCOMPARE(p.cellule(3, 0), QStringLiteral("03/03"));
        QCOMPARE(p.cellule(0, 2), QStringLiteral("Élève 2a\nÉlève 2b"));
        // Each row is the previous one shifted left by one TP, as the cyclic rule gives.
        const QStringList lignes[3] = {{"TP1", "TP2", "TP3"}, {"TP2", "TP3", "TP1"}, {"TP3", "TP1", "TP2"}};
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c)
                QCOMPARE(p.cellule(c, r), lignes[r - 1].at(c - 1));
        // The legend pairs each TP label with the session title of the same number.
        QCOMPARE(p.legende, (QStringList{"TP1 : Titre 1", "TP2 : Titre 2", "TP3 : Titre 3"}));
        // Out of range: nothing.
        QCOMPARE(lire_planning(suivi, 7, 1, 1, 3).n, 0);
        QCOMPARE(lire_planning(suivi, 5, 3, 1, 3).n, 0);
    }

    void geometrie_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QRect>("grille");
        QTest::addColumn<QSize>("client");
        // In these rows the grid is 210 + 80n wide and 40 + 30n high. The client area adds 25 to
        // the right of the grid and 20 below it: 25 + 450 + 25 = 500 and 80 + 130 + 20 = 230.
        QTest::newRow("3") << 3 << QRect(25, 80, 450, 130) << QSize(500, 230);
        // With 8 pairs the grid starts at y = 205 instead of 80, so it lies below eight legend
        // lines.
        QTest::newRow("8") << 8 << QRect(25, 205, 850, 280) << QSize(900, 505);
        // One or two pairs: the grid stays below three legend lines.
        QTest::newRow("1") << 1 << QRect(25, 80, 290, 70) << QSize(340, 170);
        QTest::newRow("0") << 0 << QRect(25, 80, 210, 40) << QSize(260, 140);
    }
    void geometrie()
    {
        QFETCH(int, n);
        QFETCH(QRect, grille);
        QFETCH(QSize, client);
        const geometrie_planning g = calculer_geometrie_planning(n);
        QCOMPARE(g.grille, grille);
        QCOMPARE(g.client, client);
        // The last legend line, 14 pixels high in the page font, ends above the grid.
        QVERIFY(position_legende(std::max(n, 1)).y() + 14 <= g.grille.top());
    }

    void legende_et_libelle()
    {
        // Legend lines start at (25, 30) and step down 18 pixels. With 8 pairs the last is at 30 +
        // 7 × 18 = 156, and 156 + 14 = 170 stays above 205.
        QCOMPARE(position_legende(1), QPoint(25, 30));
        QCOMPARE(position_legende(2), QPoint(25, 48));
        QCOMPARE(position_legende(3), QPoint(25, 66));
        // (500 - 101) / 2 = 199.5 goes to 200; (500 - 103) / 2 = 198.5 to 198.
        QCOMPARE(gauche_nom_planning(500, 101), 200);
        QCOMPARE(gauche_nom_planning(500, 103), 198);
    }

    void couleurs()
    {
        // TP1 to TP8 each map to their own colour, returned as an unsigned value. Any other text,
        // such as TP10, lowercase tp1 or a date cell, gets 0xFFFFFF.
        QCOMPARE(couleur_cellule_planning("TP1"), 0xC1FFFFu);
        QCOMPARE(couleur_cellule_planning("TP2"), 0x8CC6FFu);
        QCOMPARE(couleur_cellule_planning("TP3"), 0xFFAAAAu);
        QCOMPARE(couleur_cellule_planning("TP8"), 0xB7B7B7u);
        for (const char* autre : {"TP9", "TP0", "TP10", "tp1", "", "05/01/2027"})
            QCOMPARE(couleur_cellule_planning(QString::fromUtf8(autre)), 0xFFFFFFu);
    }
};

QTEST_GUILESS_MAIN(TestCalculPlanning)
#include "tst_calcul_planning.moc"
