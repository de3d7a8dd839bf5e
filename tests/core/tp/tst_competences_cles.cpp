// Key competences of a TP, their weights out of 20, and storing the editor's state.
#include <QtTest>

#include "core/variables.h"
#include "core/tp/competences_cles.h"
#include "support/globales_test.h"

namespace {

// Tasks written "23=6" (competence 23, "Barème" 6, labelled) or "_23=6" (no label).
enregistrement_TP TP_de(const QString& taches)
{
    // The record is value-initialised and then cleared, so every task not filled below stays
    // empty.
    enregistrement_TP tp{};
    effacer_TP(tp);
    int i = 0;
    // Empty pieces are skipped, so an empty string gives a TP with no task. Tasks are numbered
    // from 1 in the order written.
    for (QString t : taches.split(u';', Qt::SkipEmptyParts)) {
        ++i;
        const bool sans_repere = t.startsWith(u'_');
        if (sans_repere)
            t.remove(0, 1);
        const QStringList morceaux = t.split(u'=');
        // Each piece must hold an equals sign, since at(1) is read without a check. The points
        // stay text, so the code under test does the parsing.
        tp.taches[i].competence = morceaux.at(0).toInt();
        tp.taches[i].bareme = morceaux.at(1);
        if (!sans_repere)
            tp.taches[i].repere = QStringLiteral("A%1").arg(i);
    }
    return tp;
}

}  // namespace

// Checks the choice of key competences and their weights on TP records built from short strings,
// and the saving of the editor state into a TP; init resets the data globals before each test
// function.
class TestCompetencesCles : public QObject {
    Q_OBJECT

private slots:
    void init() { reinitialiser_globales_donnees();    }

    void calcul_data()
    {
        QTest::addColumn<int>("ratio");
        QTest::addColumn<QString>("taches");
        QTest::addColumn<QStringList>("evaluees");
        QTest::addColumn<QStringList>("non_evaluees");
        QTest::addColumn<QStringList>("bareme");

        // With ratio 20 a competence is key when its points reach 20 % of the largest total, 1.2
        // out of 6, so 12 with 1 point is not. Weights are points over the key total of 10, times
        // 20: 6 gives 12 and 4 gives 8.
        QTest::newRow("exemple ratio 20")
            << 20 << "23=6;31=4;12=1" << QStringList{"C23/ 6 points", "C31/ 4 points"}
            << QStringList{"C12/ 1 points"} << QStringList{"C23/12", "C31/ 8"};
        // Ratio 0 keeps every positive competence: 3/8 × 20 = 7.5 and 5/8 × 20 = 12.5 both go to
        // the even neighbour, 8 and 12.
        QTest::newRow("moitiés vers le pair 7.5 et 12.5")
            << 0 << "5=3;7=5" << QStringList{"C5/ 3 points", "C7/ 5 points"} << QStringList{}
            << QStringList{"C5/ 8", "C7/12"};
        // 20 / 3 = 6.67 rounds to 7 for each, so the weights add up to 21, not 20.
        QTest::newRow("trois égales") << 20 << "11=2;12=2;13=2"
                                      << QStringList{"C11/ 2 points", "C12/ 2 points", "C13/ 2 points"}
                                      << QStringList{} << QStringList{"C11/ 7", "C12/ 7", "C13/ 7"};
        QTest::newRow("deux égales à 90") << 90 << "11=4;12=4" << QStringList{"C11/ 4 points", "C12/ 4 points"}
                                          << QStringList{} << QStringList{"C11/10", "C12/10"};
        // Points of one competence add up over its tasks (1.5 + 2.5 = 4). The lists are sorted by
        // competence number, not by task order.
        QTest::newRow("points cumulés par compétence")
            << 20 << "31=1.5;23=10;31=2.5" << QStringList{"C23/10 points", "C31/ 4 points"} << QStringList{}
            << QStringList{"C23/14", "C31/ 6"};
        // Only 2.5 reads as a number. A comma, a trailing letter, a leading space or an empty text
        // drops the task, and 2.5 shows as 3 in the points text.
        QTest::newRow("barèmes non numériques")
            << 20 << "11=2.5;12=2,5;13=2a;14= 3;15=" << QStringList{"C11/ 3 points"} << QStringList{}
            << QStringList{"C11/20"};
        // Negative and zero points leave the competence out entirely.
        QTest::newRow("points négatifs ou nuls")
            << 0 << "11=-3;12=0;13=4" << QStringList{"C13/ 4 points"} << QStringList{} << QStringList{"C13/20"};
        QTest::newRow("tous négatifs") << 0 << "11=-3;12=-1" << QStringList{} << QStringList{} << QStringList{};
        // A task without a label is ignored even when it carries the most points, so competence 12
        // alone becomes key and takes the whole 20.
        QTest::newRow("ligne sans repère") << 20 << "_11=4;12=1" << QStringList{"C12/ 1 points"} << QStringList{}
                                           << QStringList{"C12/20"};
        // Only numbers from 1 to 1000 count; the int limits at both ends are dropped like the
        // other numbers outside that range.
        QTest::newRow("numéros hors 1..1000")
            << 20 << "1001=5;0=3;-1=4;2147483647=9;-2147483648=9;1000=2"
            << QStringList{"C1000/ 2 points"} << QStringList{} << QStringList{"C1000/20"};
        QTest::newRow("aucune compétence") << 20 << "-1=4;-1=2" << QStringList{} << QStringList{} << QStringList{};
        QTest::newRow("aucune tâche") << 20 << "" << QStringList{} << QStringList{} << QStringList{};
    }
    void calcul()
    {
        QFETCH(int, ratio);
        QFETCH(QString, taches);
        QFETCH(QStringList, evaluees);
        QFETCH(QStringList, non_evaluees);
        QFETCH(QStringList, bareme);
        const competences_cles c = calculer_competences_cles(TP_de(taches), ratio, QStringLiteral("C"));
        QCOMPARE(c.evaluees, evaluees);
        QCOMPARE(c.non_evaluees, non_evaluees);
        QCOMPARE(c.bareme_sur_20, bareme);
    }

    // points_max is the largest per-competence total, and total_points_cles sums only the key
    // competences, 6 + 4 = 10. poids gives -1 for a non-key or out-of-range number.
    void totaux_et_poids()
    {
        const competences_cles c = calculer_competences_cles(TP_de("23=6;31=4;12=1"), 20, QStringLiteral("C"));
        QCOMPARE(c.points_max, 6.0);
        QCOMPARE(c.total_points_cles, 10.0);
        QCOMPARE(c.poids(23), 12.0);
        QCOMPARE(c.poids(31), 8.0);
        QCOMPARE(c.poids(12), -1.0);
        QCOMPARE(c.poids(0), -1.0);
        QCOMPARE(c.poids(1001), -1.0);
    }

    void arrondi_au_pair_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("attendu");
        // Halves go to the even neighbour (2.5 to 2, 3.5 to 4, 0.5 to 0), and other values go to
        // the nearest whole number.
        QTest::newRow("2.5") << 2.5 << 2.0;
        QTest::newRow("3.5") << 3.5 << 4.0;
        QTest::newRow("0.5") << 0.5 << 0.0;
        QTest::newRow("6.67") << 20.0 / 3 << 7.0;
        QTest::newRow("12.49") << 12.49 << 12.0;
        QTest::newRow("19.5") << 19.5 << 20.0;
        QTest::newRow("20") << 20.0 << 20.0;
    }
    void arrondi_au_pair()
    {
        QFETCH(double, x);
        QFETCH(double, attendu);
        QCOMPARE(arrondi_pair(x), attendu);
    }

    // The slot the editor works on is read through the selection globals.
    void calcul_sur_le_TP_edite()
    {
        initialiser_suivi();
        semestre_courant = 4;
        TP_edite = 2;
        suivi.TP_semestre[4][2] = TP_de("23=6;31=4");
        prefixe_competence = QStringLiteral("CP");
        // This overload reads suivi.TP_semestre[semestre_courant][TP_edite] and
        // prefixe_competence. The prefix is cleared afterwards so it does not reach later tests.
        const competences_cles c = calculer_competences_cles(20);
        QCOMPARE(c.bareme_sur_20, (QStringList{"CP23/12", "CP31/ 8"}));
        prefixe_competence.clear();
    }

    void enregistrement()
    {
        // Lines 1..85: line 3 carries 23, line 7 carries 31, line 82 carries 45;
        // code 99 has no line.
        QStringList memo;
        for (int i = 1; i <= 85; ++i)
            memo << QStringLiteral("X%1-0 ligne %1").arg(i + 100);
        memo[2] = QStringLiteral("C2-3 Réaliser");
        memo[6] = QStringLiteral("C3-1 Contrôler");
        memo[81] = QStringLiteral("C4-5 Au-delà de 80");
        memo_competences = memo;
        nombre_competences = int(memo.size());

        enregistrement_TP tp = TP_de("23=6;31=4;12=1;99=5;45=6");
        tp.savoirs[3] = QStringLiteral("ancien savoir");
        tp.activites[20] = QStringLiteral("ancienne activité");
        tp.taches[30].repere = QStringLiteral("Z9");
        tp.taches[30].remarques = QStringLiteral("ancienne remarque");
        tp.pour_epreuve = 1;
        tp.epreuve = QStringLiteral("EP2");
        const competences_cles cles = calculer_competences_cles(tp, 20, QStringLiteral("C"));
        QCOMPARE(cles.evaluees.size(), 4);  // 23, 31, 45 and 99 reach 20 % of 6

        etat_editeur_TP etat;
        etat.ratio = QStringLiteral("20");
        // Outer spaces are removed and the title is shortened, so the saved text ends at "câblage
        // complet".
        etat.titre = QStringLiteral("  Montage d'un coffret électrique : câblage complet et contrôle final  ");
        etat.pour_epreuve = false;
        etat.epreuve = QStringLiteral("EP3");
        // Labels and remarks fill tasks 1..5 in order: the second label goes to task 2, and the
        // fifth, with its remark Mesurer, goes to task 5.
        etat.reperes = QStringList{"A", "A1", "A2", "B", "B1"};
        etat.remarques = QStringList{"", "Serrer", "", "", "Mesurer"};
        for (int i = 1; i <= 21; ++i)
            etat.activites << QStringLiteral("A%1 activité").arg(i, 2, 10, QChar(u'0'));

        // Saving as number 7 sets tp.numero, and the key-competence result passed in feeds the
        // weights checked below.
        enregistrer_TP(tp, 7, etat, cles);

        QCOMPARE(tp.ratio.texte(), QStringLiteral("20"));
        QCOMPARE(tp.titre.texte(), QStringLiteral("Montage d'un coffret électrique : câblage complet"));
        QCOMPARE(tp.numero, 7);
        QCOMPARE(int(tp.pour_epreuve), 0);
        QCOMPARE(tp.taches[2].repere.texte(), QStringLiteral("A1"));
        QCOMPARE(tp.taches[5].repere.texte(), QStringLiteral("B1"));
        QCOMPARE(tp.taches[5].remarques.texte(), QStringLiteral("Mesurer"));
        // Task 30, beyond the editor's five rows, loses its old label and remark, and savoirs are
        // cleared too, while competences and points are kept.
        QVERIFY(tp.taches[30].repere.vide());
        QVERIFY(tp.taches[30].remarques.vide());
        QCOMPARE(tp.taches[1].competence, 23);  // competences and points stay
        QCOMPARE(tp.taches[1].bareme.texte(), QStringLiteral("6"));
        QVERIFY(tp.savoirs[3].vide());
        QCOMPARE(tp.activites[1].texte(), QStringLiteral("A01 activité"));
        QCOMPARE(tp.activites[20].texte(), QStringLiteral("A20 activité"));

        // Total of the keys 6 + 4 + 5 + 6 = 21: 23 → 5.71 → 6, 31 → 3.81 → 4.
        for (int ligne = 1; ligne <= NB_COMPETENCES_MAX; ++ligne) {
            const double attendu = ligne == 3 ? 6.0 : ligne == 7 ? 4.0 : -1.0;
            QCOMPARE(tp.poids_competences[ligne], attendu);
        }

        // A second save on the same record turns the exam flag on, and the exam name is cut to its
        // first 10 characters.
        etat.pour_epreuve = true;
        etat.epreuve = QStringLiteral("EP2 - Réalisation");
        enregistrer_TP(tp, 7, etat, cles);
        QCOMPARE(int(tp.pour_epreuve), 1);
        QCOMPARE(tp.epreuve.texte(), QStringLiteral("EP2 - Réal"));

        // The competence list globals are emptied before leaving, so later tests do not see them.
        memo_competences.clear();
        nombre_competences = 0;
    }

    void enregistrement_dans_le_TP_edite()
    {
        initialiser_suivi();
        semestre_courant = 2;
        TP_edite = 3;
        etat_editeur_TP etat;
        etat.titre = QStringLiteral("Soudure");
        // This overload saves into suivi.TP_semestre[semestre_courant][TP_edite] and sets numero
        // to the slot number, 3 here.
        enregistrer_TP(etat, competences_cles{});
        QCOMPARE(suivi.TP_semestre[2][3].titre.texte(), QStringLiteral("Soudure"));
        QCOMPARE(suivi.TP_semestre[2][3].numero, 3);
        TP_edite = 99;  // a stale slot number does nothing
        // No check follows this call; it only has to return.
        enregistrer_TP(etat, competences_cles{});
    }
};

QTEST_GUILESS_MAIN(TestCompetencesCles)
#include "tst_competences_cles.moc"
