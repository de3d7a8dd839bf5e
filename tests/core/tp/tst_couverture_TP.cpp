// What the semester views and the cross-table viewer compute: row groups, the
// "N fois" counts, the table's cells, codes and sizes.
#include <QtTest>

#include "core/codes_competences.h"
#include "core/tp/couverture_TP.h"
#include "core/variables.h"
#include "support/globales_test.h"

// Registers the group list as a metatype so it can be a QTest data column read back with QFETCH in
// groupes.
Q_DECLARE_METATYPE(QList<groupe_lignes>)

namespace {

// Rows 1 and 4 are headings and the other four are tasks, as the empty and "0" cells of the
// expected counts in activites_mobilisees show.
const QStringList activites{"A1 Préparation",     "A1-1 Préparer le chantier", "A1-2 Installer",
                            "A2 Mise en service", "A2-1 Mettre en service",    "A2-2 Régler"};

// The full list with its two headings: comptes_competences returns one cell per entry of this
// list, empty on the headings.
const QStringList complete_competences{"C1 Préparer", "C1-1 Analyser", "C1-2 Identifier",
                                       "C2 Réaliser", "C2-1 Câbler",   "C2-2 Mesurer"};
const QStringList competences{"C1-1 Analyser", "C1-2 Identifier", "C2-1 Câbler", "C2-2 Mesurer"};

// A TP of semester s in slot i naming the given activities.
void TP_activites(int s, int i, const QStringList& noms)
{
    enregistrement_TP& tp = suivi.TP_semestre[s][i];
    tp.titre = QStringLiteral("TP %1").arg(i);
    for (int k = 0; k < noms.size(); ++k)
        tp.activites[k + 1] = noms.at(k);
}

}  // namespace

class TestCouvertureTP : public QObject {
    Q_OBJECT

private slots:
    void init() { reinitialiser_globales_donnees(); }

    void groupes_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QList<groupe_lignes>>("groupes");
        // Twelve task codes with "A1" at indices 0, 3 and 8, that is rows 1, 4 and 9: each group
        // runs from such a row to the row before the next one, and the last group runs to row 12.
        QStringList douze(12, QStringLiteral("A1-1"));
        douze[0] = douze[3] = douze[8] = QStringLiteral("A1");
        QTest::newRow("titres en 1, 4, 9 sur 12") << douze << QList<groupe_lignes>{{1, 3}, {4, 8}, {9, 12}};
        // Twelve headings yield nine single-row groups and then one for row 12, so rows 10 and 11
        // belong to no group.
        QList<groupe_lignes> dix;
        for (int g = 1; g <= 9; ++g)
            dix << groupe_lignes{g, g};
        dix << groupe_lignes{12, 12};
        QTest::newRow("douze titres") << QStringList(12, QStringLiteral("C1")) << dix;
        // A lone task row still forms the group {1, 1}, while an empty code list gives no group at
        // all.
        QTest::newRow("une ligne") << QStringList{QStringLiteral("C1-1")} << QList<groupe_lignes>{{1, 1}};
        QTest::newRow("aucune ligne") << QStringList{} << QList<groupe_lignes>{};
    }
    void groupes()
    {
        QFETCH(QStringList, codes);
        QFETCH(QList<groupe_lignes>, groupes);
        QCOMPARE(calculer_groupes_lignes(codes), groupes);
    }

    void couleurs_des_lignes()
    {
        // The same ten groups as in "douze titres": rows 1 to 9 each alone, then row 12.
        QList<groupe_lignes> dix;
        for (int g = 1; g <= 9; ++g)
            dix << groupe_lignes{g, g};
        dix << groupe_lignes{12, 12};
        QCOMPARE(couleur_ligne_groupes(dix, 1), 0xC1FFFFu);
        QCOMPARE(couleur_ligne_groupes(dix, 2), 0x8CC6FFu);
        QCOMPARE(couleur_ligne_groupes(dix, 10), 0xFFFFFFu);  // past the tenth heading: white
        QCOMPARE(couleur_ligne_groupes(dix, 11), 0xFFFFFFu);
        // Row 12 is in the tenth group, so it takes a group color and not the white of rows 10 and
        // 11.
        QCOMPARE(couleur_ligne_groupes(dix, 12), 0xFFA346u);
    }

    void activites_mobilisees()
    {
        // No activity named: "0" on task rows from the second line, nothing on headings.
        TP_activites(1, 1, {});
        QCOMPARE(comptes_activites(suivi, 1, activites), (QStringList{"", "0", "0", "", "0", "0"}));

        TP_activites(1, 1, {"A1-2 Installer", "A2-1 Mettre en service", "A2-1 Mettre en service"});
        TP_activites(1, 2, {"A1-2 Installer", "A2-2 Régler ", "A2 Mise en service"});
        TP_activites(2, 1, {"A2-2 Régler", "A1-1 Préparer le chantier"});  // paired semester
        // A hole (an empty slot) between TPs, and an empty activity between named ones.
        TP_activites(1, 4, {"A1-2 Installer"});
        suivi.TP_semestre[1][4].activites[1].vider();
        suivi.TP_semestre[1][4].activites[3] = QStringLiteral("A1-1 Préparer le chantier");
        // A TP naming an activity twice counts once, so A2-1 gives "1", while A1-2, named by slots
        // 1 and 2, gives "2".
        QCOMPARE(comptes_activites(suivi, 1, activites), (QStringList{"", "1", "2", "1", "2", "0"}));
        // Nothing is counted for semester 7, yet the cells keep the heading and task layout.
        QCOMPARE(comptes_activites(suivi, 7, activites), (QStringList{"", "0", "0", "", "0", "0"}));
    }

    void competences_evaluees()
    {
        // Competence C2-1 (line 3) weighted in 3 of 5 TPs; C1-1 in one; C2-2 never.
        for (int i = 1; i <= 5; ++i) {
            enregistrement_TP& tp = suivi.TP_semestre[3][i];
            tp.titre = QStringLiteral("TP %1").arg(i);
            if (i <= 3)
                tp.poids_competences[3] = 0.0;  // a weight of 0 is still given
        }
        suivi.TP_semestre[3][5].poids_competences[1] = 12.0;
        suivi.TP_semestre[4][1].titre = QStringLiteral("Autre");
        suivi.TP_semestre[4][1].poids_competences[4] = 10.0;
        QCOMPARE(comptes_competences(suivi, 3, complete_competences, competences, 4),
                 (QStringList{"", "1", "0", "", "3", "0"}));
        // Competences past nombre_competences, or past the file's lines, count nothing.
        QCOMPARE(comptes_competences(suivi, 3, complete_competences, competences, 2),
                 (QStringList{"", "1", "0", "", "0", "0"}));
        // With a one-line file only C1-1 has a line to count, so C2-1 drops to "0" even though it
        // is within nombre_competences.
        QCOMPARE(comptes_competences(suivi, 3, complete_competences, competences.mid(0, 1), 4),
                 (QStringList{"", "1", "0", "", "0", "0"}));
        QCOMPARE(comptes_competences(suivi, 3, complete_competences, {}, 4), (QStringList{"", "0", "0", "", "0", "0"}));
    }

    // A heading named, or a flat list's row: counted from an empty text.
    void compte_depuis_vide()
    {
        // An empty text counts as zero, so the first increment gives "1"; "9" rolls over to the
        // two-digit "10".
        QCOMPARE(ajouter_un(QString()), QStringLiteral("1"));
        QCOMPARE(ajouter_un(QStringLiteral("0")), QStringLiteral("1"));
        QCOMPARE(ajouter_un(QStringLiteral("9")), QStringLiteral("10"));
        TP_activites(1, 1, {"A1 Préparation"});
        QCOMPARE(comptes_activites(suivi, 1, activites).at(0), QStringLiteral("1"));
        const QStringList plate{"C0-1 Un", "C0-2 Deux"};
        suivi.TP_semestre[1][1].poids_competences[1] = 5.0;
        QCOMPARE(comptes_competences(suivi, 1, {"C0-1 Un"}, plate, 2), QStringList{"1"});
    }

    void cellules()
    {
        const QStringList tableau{"0300", "0", "9X0"};
        // Rows and columns are 1-based: row 1, column 2 is the '3' of "0300".
        QCOMPARE(cellule_tableau_croise(tableau, 1, 2), QStringLiteral("3"));
        // A '0' cell comes back empty.
        QCOMPARE(cellule_tableau_croise(tableau, 1, 1), QString());
        QCOMPARE(cellule_tableau_croise(tableau, 2, 3), QString());  // short line
        // Any other character, here 'X', is returned as it stands.
        QCOMPARE(cellule_tableau_croise(tableau, 3, 2), QStringLiteral("X"));
        QCOMPARE(cellule_tableau_croise(tableau, 4, 1), QString());  // missing line
        QCOMPARE(cellule_tableau_croise({}, 1, 1), QString());
    }

    void codes()
    {
        affichage_code_court = true;
        // With short codes on, "C0-7" becomes "C7" under prefix "C", while "CA1-2" keeps its full
        // form under "CA".
        QCOMPARE(code_ligne_tableau_croise(QStringLiteral("C0-7 Septième"), QStringLiteral("C")), QStringLiteral("C7"));
        QCOMPARE(code_ligne_tableau_croise(QStringLiteral("CA1-2 Mesurer"), QStringLiteral("CA")),
                 QStringLiteral("CA1-2"));
        affichage_code_court = false;
        QCOMPARE(code_ligne_tableau_croise(QStringLiteral("C2-3 Réaliser"), QStringLiteral("C")),
                 QStringLiteral("C2-3"));
        // The activity header code keeps the blank after the code when text follows; a bare code
        // comes back alone.
        QCOMPARE(code_entete_activite(QStringLiteral("A1-2 Installer le poste")), QStringLiteral("A1-2 "));
        QCOMPARE(code_entete_activite(QStringLiteral("A1-2")), QStringLiteral("A1-2"));
    }

    void geometrie_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("ligne");
        QTest::addColumn<int>("largeur");
        QTest::addColumn<int>("hauteur");
        // The three rows fit width 66 + 19 per activity (66 + 20 × 19 = 446) and height 40 + (n +
        // 1) × (row height + 1): 40 + 31 × 19 = 629 for 30 competences and 40 + 32 × 14 = 488 for
        // 31, where the row height falls from 18 to 13.
        QTest::newRow("30 compétences") << 20 << 30 << 18 << 446 << 629;
        QTest::newRow("31 compétences") << 20 << 31 << 13 << 446 << 488;
        QTest::newRow("vide") << 0 << 0 << 18 << 66 << 59;
    }
    void geometrie()
    {
        QFETCH(int, a);
        QFETCH(int, n);
        QFETCH(int, ligne);
        QFETCH(int, largeur);
        QFETCH(int, hauteur);
        const geometrie_tableau_croise g = calculer_geometrie_tableau_croise(a, n);
        QCOMPARE(g.hauteur_ligne, ligne);
        QCOMPARE(g.largeur_grille, largeur);
        QCOMPARE(g.hauteur_grille, hauteur);
        // The client area adds 40 to the grid width and 60 to its height in every row.
        QCOMPARE(g.largeur_client, largeur + 40);
        QCOMPARE(g.hauteur_client, hauteur + 60);
    }
};

QTEST_GUILESS_MAIN(TestCouvertureTP)
#include "tst_couverture_TP.moc"
