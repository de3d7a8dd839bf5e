// The organiser's new order of a semester, the copy of a TP over the edited
// slot, and the move between the organiser's lists.
#include <QtTest>

#include <cstring>
#include <memory>

#include "core/tp/operations_rotations.h"
#include "core/tp/organisation_TP.h"
#include "core/variables.h"
#include "support/fixture_TP.h"
#include "support/globales_test.h"

namespace {

using bloc_TP = tab1<enregistrement_TP, NB_TP>;

// Semester s: T1..T5 in slots 1..5.
void cinq_TP(int s)
{
    for (int i = 1; i <= 5; ++i)
        poser_TP_distinct(s, i, QStringLiteral("T%1").arg(i));
}

// A slot the organiser freed.
void verifier_libere(const enregistrement_TP& tp)
{
    // A freed slot is not all zeros: the header reserve, each task's competence and each
    // competence weight must read -1, while the number, the flag and every string read 0 or empty.
    QCOMPARE(tp.reserve_entete, -1);
    QCOMPARE(tp.numero, 0);
    QVERIFY(tp.titre.vide());
    QVERIFY(tp.ratio.vide());
    QVERIFY(tp.reserve_chaine.vide());
    for (const tache_TP& t : tp.taches) {
        QCOMPARE(t.competence, -1);
        QVERIFY(t.repere.vide() && t.bareme.vide() && t.remarques.vide());
    }
    for (f64 p : tp.poids_competences)
        QCOMPARE(p, -1.0);
    for (const auto& a : tp.activites)
        QVERIFY(a.vide());
    for (const auto& k : tp.savoirs)
        QVERIFY(k.vide());
    QCOMPARE(tp.pour_epreuve, u8(0));
    QVERIFY(tp.epreuve.vide());
}

}  // namespace

// QtTest runs each private slot as a test, and a slot ending in _data feeds its rows to the slot
// of the same name without that suffix.
class TestOrganisationTP : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test, so each one starts from the reset global data in suivi rather than
    // from what the previous test left.
    void init() { reinitialiser_globales_donnees(); }

    void slots_utilises_avec_trous()
    {
        poser_TP_distinct(2, 1, QStringLiteral("A"));
        poser_TP_distinct(2, 4, QStringLiteral("B"));
        poser_TP_distinct(2, 28, QStringLiteral("C"));
        // Only occupied slots are listed, in ascending order with the gaps skipped, and semesters
        // 0 and 7 give an empty list.
        QCOMPARE(slots_utilises(suivi, 2), (QList<int>{1, 4, 28}));
        QVERIFY(slots_utilises(suivi, 0).isEmpty());
        QVERIFY(slots_utilises(suivi, 7).isEmpty());
    }

    // The new order of T1..T5 in semester 3: slot k gets the k-th TP named, the
    // rest is freed; rotations and graded slots are not touched.
    void organiser_data()
    {
        QTest::addColumn<QList<int>>("ordre");
        QTest::addColumn<QList<int>>("attendu");  // old slot now in slot 1, 2, ...
        QTest::newRow("tout, nouvel ordre") << QList<int>{3, 1, 5, 2, 4} << QList<int>{3, 1, 5, 2, 4};
        QTest::newRow("deux laissés") << QList<int>{2, 4, 1} << QList<int>{2, 4, 1};
        QTest::newRow("rien gardé") << QList<int>{} << QList<int>{};
        // Traced against T1..T5: the first 5 is kept, the second 5 is a duplicate and is dropped,
        // 0, 29 and -1 fall outside slots 1..28, 9 is an empty slot and 2 is kept, so the result
        // is {5, 2} and the count is 2.
        QTest::newRow("répétés, vides, hors limites") << QList<int>{5, 5, 0, 29, 9, -1, 2} << QList<int>{5, 2};
    }
    void organiser()
    {
        QFETCH(QList<int>, ordre);
        QFETCH(QList<int>, attendu);
        cinq_TP(3);
        poser_TP_distinct(4, 1, QStringLiteral("Autre semestre"));
        // The rotations and a student's result refer to TPs by title, so they let the test show
        // that moving TPs never rewrites these references.
        suivi.rotations[3][1][1].seances[1].titre_TP = QStringLiteral("T3");
        suivi.rotations[3][2][2].seances[4].titre_TP = QStringLiteral("T5");
        suivi.eleves[2][1].resultats[3][1].titre_TP = QStringLiteral("T3");
        // Snapshot of the whole file before the call, so later checks can compare it byte for
        // byte.
        const auto avant = std::make_unique<fichier_suivi>(suivi);

        // The return value is the number of TPs kept, which is the size of the expected list.
        QCOMPARE(organiser_TP_semestre(suivi, 3, ordre), int(attendu.size()));
        // Slot k must match, byte for byte, the old slot named k-th in the new order.
        for (int k = 1; k <= attendu.size(); ++k)
            QVERIFY2(memes_octets(suivi.TP_semestre[3][k], avant->TP_semestre[3][attendu[k - 1]]),
                     qPrintable(QStringLiteral("slot %1").arg(k)));
        for (int k = int(attendu.size()) + 1; k <= NB_TP; ++k)
            verifier_libere(suivi.TP_semestre[3][k]);
        // Nothing else changes.
        QVERIFY(memes_octets(suivi.TP_semestre[4][1], avant->TP_semestre[4][1]));
        QVERIFY(std::memcmp(&suivi.rotations, &avant->rotations, sizeof suivi.rotations) == 0);
        QVERIFY(std::memcmp(&suivi.eleves, &avant->eleves, sizeof suivi.eleves) == 0);
        // Organising a semester must not set the modified flag by itself.
        QVERIFY(!suivi_modifie);
    }

    // Twins (a stored file can hold two TPs of one title): each follows its own item.
    void jumeaux()
    {
        cinq_TP(1);
        // Overwriting slot 4 gives slots 2 and 4 the same title, so the order can only be followed
        // by slot number, not by title.
        poser_TP_distinct(1, 4, QStringLiteral("T2"));
        const auto avant = std::make_unique<bloc_TP>(suivi.TP_semestre[1]);
        QCOMPARE(organiser_TP_semestre(suivi, 1, {4, 1, 2, 5, 3}), 5);
        const QList<int> attendu{4, 1, 2, 5, 3};
        for (int k = 1; k <= 5; ++k)
            QVERIFY(memes_octets(suivi.TP_semestre[1][k], (*avant)[attendu[k - 1]]));

        // One twin left in "Ancien": exactly that slot goes.
        suivi.TP_semestre[1] = *avant;
        // Leaving out 4 keeps old slots 1, 2, 3 and 5, so slot 4 receives old slot 5 and slot 5 is
        // freed, while the twin in slot 2 stays in place.
        QCOMPARE(organiser_TP_semestre(suivi, 1, {1, 2, 3, 5}), 4);
        QVERIFY(memes_octets(suivi.TP_semestre[1][2], (*avant)[2]));
        QVERIFY(memes_octets(suivi.TP_semestre[1][4], (*avant)[5]));
        verifier_libere(suivi.TP_semestre[1][5]);

        // 28 TPs of one title, all kept in reverse order: still 28, never past slot 28.
        for (int i = 1; i <= NB_TP; ++i)
            poser_TP_distinct(6, i, QStringLiteral("Même"));
        const auto six = std::make_unique<bloc_TP>(suivi.TP_semestre[6]);
        QList<int> inverse;
        for (int i = NB_TP; i >= 1; --i)
            inverse << i;
        // With NB_TP equal to 28, the reversed order moves old slot 29-k into slot k, and all 28
        // TPs are kept.
        QCOMPARE(organiser_TP_semestre(suivi, 6, inverse), NB_TP);
        for (int k = 1; k <= NB_TP; ++k)
            QVERIFY(memes_octets(suivi.TP_semestre[6][k], (*six)[NB_TP + 1 - k]));
    }

    void organiser_hors_limites()
    {
        cinq_TP(1);
        const auto avant = std::make_unique<fichier_suivi>(suivi);
        // A semester outside 1..6 gives -1, and the byte comparison below shows that nothing was
        // written.
        QCOMPARE(organiser_TP_semestre(suivi, 0, {1}), -1);
        QCOMPARE(organiser_TP_semestre(suivi, 7, {1}), -1);
        QVERIFY(std::memcmp(&suivi, avant.get(), sizeof suivi) == 0);
    }

    void copier_data()
    {
        QTest::addColumn<int>("semestre_source");
        QTest::addColumn<int>("slot_source");
        QTest::addColumn<int>("slot_cible");
        // Rows cover a copy within semester 3 into the empty slot 6, a copy from semester 4 over
        // the existing slot 1, and a copy of a slot onto itself.
        QTest::newRow("même semestre, vers un nouveau TP") << 3 << 2 << 6;
        QTest::newRow("semestre associé, sur un TP") << 4 << 3 << 1;
        QTest::newRow("sur lui-même") << 3 << 4 << 4;
    }
    void copier()
    {
        QFETCH(int, semestre_source);
        QFETCH(int, slot_source);
        QFETCH(int, slot_cible);
        cinq_TP(3);
        cinq_TP(4);
        const auto avant = std::make_unique<fichier_suivi>(suivi);
        // The arguments are source semester and slot, then target semester and slot, and a
        // successful copy returns true.
        QVERIFY(copier_TP_vers(suivi, semestre_source, slot_source, 3, slot_cible));
        enregistrement_TP attendu = avant->TP_semestre[semestre_source][slot_source];
        // The copy keeps every field of the source except the title, which is left empty.
        attendu.titre.vider();
        QVERIFY(memes_octets(suivi.TP_semestre[3][slot_cible], attendu));
        // Only the target slot changed.
        suivi.TP_semestre[3][slot_cible] = avant->TP_semestre[3][slot_cible];
        QVERIFY(std::memcmp(&suivi, avant.get(), sizeof suivi) == 0);
    }

    void copie_refusee()
    {
        cinq_TP(1);
        const auto avant = std::make_unique<fichier_suivi>(suivi);
        // Each call is refused, and the file stays unchanged: an empty source slot, source slot 0,
        // target slot 29, source semester 0 and target semester 7.
        QVERIFY(!copier_TP_vers(suivi, 1, 6, 1, 2));  // empty source
        QVERIFY(!copier_TP_vers(suivi, 1, 0, 1, 2));
        QVERIFY(!copier_TP_vers(suivi, 1, 1, 1, 29));
        QVERIFY(!copier_TP_vers(suivi, 0, 1, 1, 2));
        QVERIFY(!copier_TP_vers(suivi, 1, 1, 7, 2));
        QVERIFY(std::memcmp(&suivi, avant.get(), sizeof suivi) == 0);
    }

    void glisser_entre_listes_data()
    {
        QTest::addColumn<QList<int>>("lignes");
        QTest::addColumn<int>("position");
        QTest::addColumn<QList<int>>("source_apres");
        QTest::addColumn<QList<int>>("cible_apres");
        // Source slots 10, 11, 12, 13; target slots 20, 21.
        QTest::newRow("sur le premier") << QList<int>{3, 1} << 0 << QList<int>{10, 12} << QList<int>{11, 13, 20, 21};
        // A position of -1 appends the moved rows after the last entry of the target.
        QTest::newRow("sous le dernier") << QList<int>{0, 2} << -1 << QList<int>{11, 13} << QList<int>{20, 21, 10, 12};
        QTest::newRow("au milieu") << QList<int>{1} << 1 << QList<int>{10, 12, 13} << QList<int>{20, 11, 21};
        // Rows outside the source list are ignored, so neither list changes.
        QTest::newRow("lignes hors liste")
            << QList<int>{7, -1} << 0 << QList<int>{10, 11, 12, 13} << QList<int>{20, 21};
    }
    void glisser_entre_listes()
    {
        QFETCH(QList<int>, lignes);
        QFETCH(int, position);
        QFETCH(QList<int>, source_apres);
        QFETCH(QList<int>, cible_apres);
        QList<int> source{10, 11, 12, 13};
        QList<int> cible{20, 21};
        // The target list is passed first and the source second, and both are edited in place.
        deplacer_selection(cible, source, lignes, position);
        QCOMPARE(source, source_apres);
        QCOMPARE(cible, cible_apres);
    }

    void regles_de_depot()
    {
        // A drop is accepted only from one of the two lists into the other, so a drop within the
        // same list, or towards the unknown list 3, is rejected.
        QVERIFY(accepte_glisser_organisation(LISTE_NOUVEAU, LISTE_ANCIEN));
        QVERIFY(accepte_glisser_organisation(LISTE_ANCIEN, LISTE_NOUVEAU));
        QVERIFY(!accepte_glisser_organisation(LISTE_ANCIEN, LISTE_ANCIEN));
        QVERIFY(!accepte_glisser_organisation(LISTE_NOUVEAU, LISTE_NOUVEAU));
        QVERIFY(!accepte_glisser_organisation(LISTE_NOUVEAU, 3));
    }

    void messages()
    {
        // The text is compared literally, including the space before each question mark, the comma
        // and the newline.
        QCOMPARE(message_TP_organises(3),
                 QStringLiteral("Les TP(s) du semestre 3 seront organisés selon la liste de droite ? ,\n"
                                " souhaitez vous continuer quand même ?"));
        QCOMPARE(message_TP_supprimes(),
                 QStringLiteral("Le(s) TP(s) de la liste de gauche seront supprimés ? ,\n"
                                " souhaitez vous continuer quand même ?"));
    }
};

// The test runs without a GUI application, since none of these checks needs widgets.
QTEST_GUILESS_MAIN(TestOrganisationTP)
#include "tst_organisation_TP.moc"
