// Labels of a TP's rows and the row commands that shift the task array with them.
#include <QtTest>

#include "core/variables.h"
#include "core/tp/reperes_TP.h"
#include "support/globales_test.h"

namespace {

// Each flag picks letters (true) or digits (false), the first for activities and the second for
// tasks; other fields keep their defaults.
numerotation_TP numerotation(bool activites_lettres, bool taches_lettres)
{
    numerotation_TP n;
    n.activites_en_lettres = activites_lettres;
    n.taches_en_lettres = taches_lettres;
    return n;
}

// A slot whose task i carries marks that tell it apart: competence 100 + i,
// "Barème" i, remark "r" + i, label as given.
void remplir(enregistrement_TP& tp, const QStringList& reperes)
{
    // Clearing first leaves every task past the list empty, and origines reports such a task as 0.
    effacer_TP(tp);
    for (int i = 1; i <= reperes.size(); ++i) {
        // Row i of the list goes to task i, so tasks are indexed from 1 and taches[0] is left
        // cleared.
        tache_TP& t = tp.taches[i];
        // The offset lets origines recover i by subtracting 100: task 3 gets 103 and reads back as
        // 3.
        t.competence = 100 + i;
        t.repere = reperes.at(i - 1);
        t.bareme = QString::number(i);
        t.remarques = QStringLiteral("r%1").arg(i);
    }
}

// Which original task (by its marks) sits in each of the first n places; 0 = empty task.
QList<int> origines(const enregistrement_TP& tp, int n)
{
    QList<int> r;
    for (int i = 1; i <= n; ++i) {
        const tache_TP& t = tp.taches[i];
        // A task counts as empty only when all four marks are in their cleared state, with
        // competence -1 and three empty texts. Any other task reports competence - 100.
        if (t.competence == -1 && t.repere.vide() && t.bareme.vide() && t.remarques.vide())
            r << 0;
        else
            r << t.competence - 100;
    }
    return r;
}

// The row state is loaded from a freshly filled record with charger, so the test compares labels
// and tasks that start out matching.
lignes_TP lignes(const QStringList& reperes, bool automatique = true)
{
    enregistrement_TP tp{};
    remplir(tp, reperes);
    lignes_TP l;
    l.automatique = automatique;
    l.charger(tp);
    return l;
}

}  // namespace

class TestReperesTP : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before each test function, so global data changed by one test never
    // reaches the next.
    void init() { reinitialiser_globales_donnees();    }

    // Rows mark the limits of labels: activity letters stop at Z (26), activity digits stop at 9,
    // and task numbers are accepted at 49 but not at 100. An empty expected string means no label
    // can be made.
    void reperes_data()
    {
        QTest::addColumn<int>("activite");
        QTest::addColumn<int>("tache");  // 0: the activity's own label
        QTest::addColumn<bool>("activites_lettres");
        QTest::addColumn<bool>("taches_lettres");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("11e activité") << 11 << 0 << true << false << "K";
        QTest::newRow("Kb") << 11 << 2 << true << true << "Kb";
        QTest::newRow("K2") << 11 << 2 << true << false << "K2";
        QTest::newRow("3b") << 3 << 2 << false << true << "3b";
        QTest::newRow("32") << 3 << 2 << false << false << "32";
        QTest::newRow("Z") << 26 << 0 << true << true << "Z";
        QTest::newRow("Zz") << 26 << 26 << true << true << "Zz";
        QTest::newRow("27e lettre") << 27 << 0 << true << true << "";
        QTest::newRow("27e sous-lettre") << 1 << 27 << true << true << "";
        QTest::newRow("10e chiffre") << 10 << 0 << false << true << "";
        QTest::newRow("A49") << 1 << 49 << true << false << "A49";
        QTest::newRow("A100") << 1 << 100 << true << false << "";
    }
    void reperes()
    {
        QFETCH(int, activite);
        QFETCH(int, tache);
        QFETCH(bool, activites_lettres);
        QFETCH(bool, taches_lettres);
        QFETCH(QString, attendu);
        const numerotation_TP n = numerotation(activites_lettres, taches_lettres);
        // A task number of 0 asks for the activity label alone. Otherwise the task label is the
        // activity part followed by the task part. For example, activity 11 in letters gives K and
        // task 2 in digits gives 2, so the label is "K2".
        QCOMPARE(tache == 0 ? repere_activite(activite, n) : repere_tache(activite, tache, n), attendu);
    }

    void renumerotation_data()
    {
        QTest::addColumn<QStringList>("avant");
        QTest::addColumn<bool>("activites_lettres");
        QTest::addColumn<bool>("taches_lettres");
        QTest::addColumn<QStringList>("apres");  // empty: refused, list unchanged
        // The empty label after A2 sits among A's tasks, so it becomes A3.
        QTest::newRow("ligne insérée") << QStringList{"A", "A1", "A2", "", "B"} << true << false
                                        << QStringList{"A", "A1", "A2", "A3", "B"};
        // Labels of 4 or 5 characters are kept as typed, while shorter ones are renumbered. In
        // this row, "X" and "B" become activities A and B, "" and "qq" become A1 and A2, and "zzz"
        // becomes B1.
        QTest::newRow("repères de 4 ou 5 caractères gardés")
            << QStringList{"X", "", "qq", "B", "zzz", "MAN1", "Z9999"} << true << false
            << QStringList{"A", "A1", "A2", "B", "B1", "MAN1", "Z9999"};
        QTest::newRow("chiffres et lettres") << QStringList{"A", "xy", "B", "Ba", "Bb"} << false << true
                                             << QStringList{"1", "1a", "2", "2a", "2b"};
        // A first row that is not an activity is refused.
        QTest::newRow("tâche avant la première activité") << QStringList{"", "A", "A1"} << true << false
                                                           << QStringList{};
        // A 27th activity runs past Z when letters are used, and a 10th runs past 9 when digits
        // are used.
        QStringList vingt_sept;
        for (int i = 0; i < 27; ++i)
            vingt_sept << "A";
        QTest::newRow("27 activités en lettres") << vingt_sept << true << false << QStringList{};
        QStringList dix;
        for (int i = 0; i < 10; ++i)
            dix << "1";
        QTest::newRow("10 activités en chiffres") << dix << false << false << QStringList{};
    }
    void renumerotation()
    {
        QFETCH(QStringList, avant);
        QFETCH(bool, activites_lettres);
        QFETCH(bool, taches_lettres);
        QFETCH(QStringList, apres);
        // The test works on a copy so that avant stays available to prove a refused list comes
        // back unchanged.
        QStringList reperes = avant;
        QString erreur;
        const bool ok = renumeroter_reperes(reperes, numerotation(activites_lettres, taches_lettres), &erreur);
        // Success must match exactly the rows with an expected list, and the error text must be
        // set exactly on refusal.
        QCOMPARE(ok, !apres.isEmpty());
        QCOMPARE(reperes, ok ? apres : avant);
        QCOMPARE(erreur.isEmpty(), ok);
    }

    // Rows are counted from 1. The call is true only for an activity row followed by a task-like
    // row, so row 0 and the last row are false.
    void activite_avec_taches()
    {
        const QStringList r{"A", "A1", "B", "C", "MAN1"};
        QVERIFY(ligne_activite_avec_taches(r, 1));
        QVERIFY(!ligne_activite_avec_taches(r, 2));
        QVERIFY(!ligne_activite_avec_taches(r, 3));  // B followed by another activity
        QVERIFY(ligne_activite_avec_taches(r, 4));   // a longer label counts as a task
        QVERIFY(!ligne_activite_avec_taches(r, 5));  // the last row
        QVERIFY(!ligne_activite_avec_taches(r, 0));
        QVERIFY(!ligne_activite_avec_taches({"A"}, 1));
    }

    void ajout_d_activites_et_de_taches()
    {
        lignes_TP l;
        l.numerotation = numerotation(true, true);
        // A task with no activity before it is refused, and the list stays empty.
        QVERIFY(!ajouter_tache(l));  // no activity yet
        QVERIFY(l.reperes.isEmpty());
        QVERIFY(ajouter_activite(l));
        QVERIFY(ajouter_tache(l));
        QVERIFY(ajouter_tache(l));
        QVERIFY(ajouter_activite(l));
        QVERIFY(ajouter_tache(l));
        // The task counter restarts at each activity, so B's first task is Ba.
        QCOMPARE(l.reperes, (QStringList{"A", "Aa", "Ab", "B", "Ba"}));

        lignes_TP manuel;
        manuel.automatique = false;
        // In manual mode the call returns true but adds no row.
        QVERIFY(ajouter_activite(manuel));
        QVERIFY(manuel.reperes.isEmpty());  // manual labels are typed, never appended
    }

    void refus_au_dela_des_limites()
    {
        // A 27th letter.
        lignes_TP l;
        // With the default numbering, 26 activities end at Z.
        for (int i = 0; i < 26; ++i)
            QVERIFY(ajouter_activite(l));
        QCOMPARE(l.reperes.last(), QStringLiteral("Z"));
        QString erreur;
        QVERIFY(!ajouter_activite(l, &erreur));
        QVERIFY(erreur.contains(QStringLiteral("Z")));
        QCOMPARE(l.reperes.size(), 26);

        // A 51st row, whatever the command.
        lignes_TP pleine;
        // One activity and 49 tasks make 50 rows (A, A1..A49), the ceiling; A49 is the last task
        // label the reperes rows accept.
        pleine.numerotation = numerotation(true, false);
        QVERIFY(ajouter_activite(pleine));
        for (int i = 0; i < 49; ++i)
            QVERIFY(ajouter_tache(pleine));
        QCOMPARE(pleine.reperes.size(), 50);
        // The record mirrors the 50 rows, so the insertion has a full task array to shift.
        enregistrement_TP tp{};
        remplir(tp, pleine.reperes);
        const enregistrement_TP avant = tp;
        // Each of the three commands must refuse with the same message and leave both the labels
        // and the record as they were.
        for (int commande = 0; commande < 3; ++commande) {
            erreur.clear();
            const bool ok = commande == 0   ? ajouter_activite(pleine, &erreur)
                            : commande == 1 ? ajouter_tache(pleine, &erreur)
                                            : inserer_tache_au_dessus(pleine, tp, 3, &erreur);
            QVERIFY(!ok);
            QCOMPARE(erreur, message_trop_de_lignes());
        }
        QCOMPARE(pleine.reperes.size(), 50);
        // A raw byte comparison also catches changes in padding and in bytes past the end of a
        // text.
        QVERIFY(std::memcmp(&tp, &avant, sizeof tp) == 0);
    }

    void insertion_au_dessus()
    {
        enregistrement_TP tp{};
        remplir(tp, {"A", "A1", "A2", "B"});
        lignes_TP l = lignes({"A", "A1", "A2", "B"});
        // Inserting above row 3 puts an empty task at place 3 and shifts old tasks 3 and 4 to
        // places 4 and 5, with labels renumbered. Place 6 stays empty.
        QVERIFY(inserer_tache_au_dessus(l, tp, 3));
        QCOMPARE(l.reperes, (QStringList{"A", "A1", "A2", "A3", "B"}));
        QCOMPARE(origines(tp, 6), (QList<int>{1, 2, 0, 3, 4, 0}));
        QCOMPARE(tp.taches[3].competence, -1);

        // Above the first activity: a task before any activity, refused.
        const enregistrement_TP avant = tp;
        QString erreur;
        // Row 1 is the first activity, so a task above it would come before every activity.
        QVERIFY(!inserer_tache_au_dessus(l, tp, 1, &erreur));
        QCOMPARE(erreur, message_tache_avant_activite());
        QCOMPARE(l.reperes, (QStringList{"A", "A1", "A2", "A3", "B"}));
        QVERIFY(std::memcmp(&tp, &avant, sizeof tp) == 0);

        // No row chosen, or past the end: nothing.
        QVERIFY(!inserer_tache_au_dessus(l, tp, 0));
        QVERIFY(!inserer_tache_au_dessus(l, tp, 6));
        QCOMPARE(l.reperes.size(), 5);

        // Manual mode: the new row has an empty label, nothing renumbered.
        enregistrement_TP m{};
        remplir(m, {"Q1", "Q2"});
        lignes_TP manuel = lignes({"Q1", "Q2"}, false);
        // In manual mode the new row takes an empty label at place 1, and the typed labels after
        // it are kept.
        QVERIFY(inserer_tache_au_dessus(manuel, m, 1));
        QCOMPARE(manuel.reperes, (QStringList{"", "Q1", "Q2"}));
        QCOMPARE(origines(m, 3), (QList<int>{0, 1, 2}));
    }

    void suppression_data()
    {
        QTest::addColumn<QStringList>("avant");
        QTest::addColumn<int>("ligne");
        QTest::addColumn<bool>("automatique");
        QTest::addColumn<QStringList>("apres");
        QTest::addColumn<QList<int>>("taches");  // original task in places 1..n, 0 = empty
        QTest::addColumn<bool>("accepte");
        // Deleting activity B removes only its row: B1 joins A's tasks as A2, and task 4 moves up
        // to place 3, which clears place 4.
        QTest::newRow("activité B") << QStringList{"A", "A1", "B", "B1"} << 3 << true
                                    << QStringList{"A", "A1", "A2"} << QList<int>{1, 2, 4, 0} << true;
        QTest::newRow("tâche A1") << QStringList{"A", "A1", "A2", "B"} << 2 << true
                                  << QStringList{"A", "A1", "B"} << QList<int>{1, 3, 4, 0} << true;
        // Deleting the only activity clears every row and task, but deleting a first activity that
        // has other activities after it is refused and moves nothing.
        QTest::newRow("seule activité") << QStringList{"A", "A1", "A2"} << 1 << true << QStringList{}
                                        << QList<int>{0, 0, 0} << true;
        QTest::newRow("première activité suivie d'autres") << QStringList{"A", "A1", "B"} << 1 << true
                                                            << QStringList{"A", "A1", "B"} << QList<int>{1, 2, 3}
                                                            << false;
        // In manual mode the row is removed and the remaining labels are left as typed.
        QTest::newRow("manuel, pas de renumérotation") << QStringList{"A", "A1", "A2", "B"} << 2 << false
                                                        << QStringList{"A", "A2", "B"} << QList<int>{1, 3, 4, 0}
                                                        << true;
        QTest::newRow("manuel, sans activité") << QStringList{"Q1", "Q2", "Q3"} << 1 << false
                                                << QStringList{"Q2", "Q3"} << QList<int>{2, 3, 0} << true;
    }
    void suppression()
    {
        QFETCH(QStringList, avant);
        QFETCH(int, ligne);
        QFETCH(bool, automatique);
        QFETCH(QStringList, apres);
        QFETCH(QList<int>, taches);
        QFETCH(bool, accepte);
        enregistrement_TP tp{};
        remplir(tp, avant);
        lignes_TP l = lignes(avant, automatique);
        QString erreur;
        // The return value, the error text and both lists are checked together for each row.
        QCOMPARE(supprimer_tache(l, tp, ligne, &erreur), accepte);
        QCOMPARE(erreur.isEmpty(), accepte);
        QCOMPARE(l.reperes, apres);
        QCOMPARE(origines(tp, int(taches.size())), taches);
    }

    void liste_videe_remet_les_50_taches_a_zero()
    {
        enregistrement_TP tp{};
        remplir(tp, {"A", "A1"});
        // Leftovers beyond the label list are cleared as well.
        tp.taches[50].competence = 7;
        tp.taches[50].bareme = QStringLiteral("3");
        lignes_TP l = lignes({"A", "A1"});
        // Deleting the only activity empties the list.
        QVERIFY(supprimer_tache(l, tp, 1));
        QVERIFY(l.reperes.isEmpty());
        QCOMPARE(l.compteur_activites, 0);
        // The loop covers every element of taches, index 0 included.
        for (const tache_TP& t : tp.taches) {
            QCOMPARE(t.competence, -1);
            QVERIFY(t.repere.vide() && t.bareme.vide() && t.remarques.vide());
        }
    }

    void compteurs_suivent_les_lignes()
    {
        // After a deletion the next task continues the last activity's numbering.
        enregistrement_TP tp{};
        remplir(tp, {"A", "Aa", "Ab"});
        lignes_TP l = lignes({"A", "Aa", "Ab"});
        // The numbering is set to letters for tasks, so new task labels use letters.
        l.numerotation = numerotation(true, true);
        // Deleting Aa renumbers Ab to Aa. The counters then follow the remaining rows, so the next
        // task is Ab, not Ac.
        QVERIFY(supprimer_tache(l, tp, 2));
        QCOMPARE(l.reperes, (QStringList{"A", "Aa"}));
        QVERIFY(ajouter_tache(l));
        QCOMPARE(l.reperes, (QStringList{"A", "Aa", "Ab"}));
        QVERIFY(ajouter_activite(l));
        QCOMPARE(l.reperes.last(), QStringLiteral("B"));
    }

    void lignes_sans_repere_retirees()
    {
        enregistrement_TP tp{};
        remplir(tp, {"A", "", "A1", "", "A2"});
        lignes_TP l;
        // Labels are set directly here, without charger.
        l.reperes = {"A", "", "A1", "", "A2"};
        retirer_lignes_sans_repere(l, tp);
        QCOMPARE(l.reperes, (QStringList{"A", "A1", "A2"}));
        // Tasks 2 and 4 have empty labels and are dropped. Tasks 3 and 5 close up behind task 1,
        // which leaves places 4 and 5 empty. The counters count one activity and two tasks.
        QCOMPARE(origines(tp, 5), (QList<int>{1, 3, 5, 0, 0}));
        QCOMPARE(l.compteur_activites, 1);
        QCOMPARE(l.compteur_taches, 2);
    }

    void taches_rendues_contigues_a_l_ouverture()
    {
        enregistrement_TP tp{};
        remplir(tp, {"A", "", "A1"});
        // Task 2 has marks but no label; it is removed and task 3 moves up to place 2.
        compacter_taches(tp);
        QCOMPARE(origines(tp, 3), (QList<int>{1, 3, 0}));
        lignes_TP l;
        l.charger(tp);
        QCOMPARE(l.reperes, (QStringList{"A", "A1"}));

        // Already contiguous: not a byte changes.
        remplir(tp, {"A", "A1"});
        // This task after the last labelled one is kept in place, because there is no gap to close
        // before it.
        tp.taches[40].bareme = QStringLiteral("9");  // a leftover without a label
        const enregistrement_TP avant = tp;
        compacter_taches(tp);
        QVERIFY(std::memcmp(&tp, &avant, sizeof tp) == 0);
    }
};

// This generates a main that runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestReperesTP)
#include "tst_reperes_TP.moc"
