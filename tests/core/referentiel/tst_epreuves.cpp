// Rules of the exam list and of the evaluated competences of an exam.
#include <QtTest>

#include "core/referentiel/epreuves.h"
#include "core/tp/operations_TP.h"

// Checks the exam-list rules. trier_epreuves sorts a list in place, and ajouter_epreuve checks a
// typed name, adds it and reports an Issue with a message. associer_competence adds a competence
// only once, and liste_epreuves_vide treats blank entries as absent. Each data table gives an
// input together with the list expected afterwards, so a duplicate or refused name must leave the
// list untouched.
class TestEpreuves : public QObject {
    Q_OBJECT

private slots:
    void ordre_de_la_liste_data()
    {
        QTest::addColumn<QStringList>("entree");
        QTest::addColumn<QStringList>("attendu");
        // Digits compare as characters, so EP10 sorts before EP2.
        QTest::newRow("chiffres comme caractères")
            << QStringList{"EP2", "EP10", "CCF1"} << QStringList{"CCF1", "EP10", "EP2"};
        // Case is ignored for ordering, but each entry keeps its own case.
        QTest::newRow("casse ignorée") << QStringList{"ccf2", "CCF3", "CCF1"} << QStringList{"CCF1", "ccf2", "CCF3"};
        // É sorts with E, so ÉP1 falls between E1 and EP2 rather than after F1.
        QTest::newRow("accents à la française")
            << QStringList{"F1", "ÉP1", "EP2", "E1"} << QStringList{"E1", "ÉP1", "EP2", "F1"};
    }
    void ordre_de_la_liste()
    {
        QFETCH(QStringList, entree);
        QFETCH(QStringList, attendu);
        trier_epreuves(entree);
        QCOMPARE(entree, attendu);
    }

    void ajout_data()
    {
        QTest::addColumn<QStringList>("liste");
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<int>("issue");
        QTest::addColumn<QStringList>("apres");
        using I = ajout_epreuve::Issue;
        const QStringList base{"EP10", "EP2"};
        // The typed name is trimmed and compared without regard to case before the duplicate
        // check, so " ep2" matches EP2.
        QTest::newRow("doublon avec un blanc") << base << " ep2" << int(I::doublon) << base;
        QTest::newRow("doublon d'un nom chargé en minuscules")
            << QStringList{"ep2"} << "EP2" << int(I::doublon) << QStringList{"ep2"};
        // An accepted name is trimmed, upper-cased and put in its sorted place: "ccf1 " becomes
        // CCF1, ahead of EP10.
        QTest::newRow("majuscules et tri") << base << "ccf1 " << int(I::ajoutee) << QStringList{"CCF1", "EP10", "EP2"};
        // Six characters is the longest name accepted; seven is refused.
        QTest::newRow("six caractères") << base << "EP1234" << int(I::ajoutee) << QStringList{"EP10", "EP1234", "EP2"};
        QTest::newRow("sept caractères") << base << "EP12345" << int(I::refusee) << base;
        QTest::newRow("barre oblique") << base << "A/B" << int(I::refusee) << base;
        QTest::newRow("barre inverse") << base << "A\\B" << int(I::refusee) << base;
        QTest::newRow("point point") << base << ".." << int(I::refusee) << base;
        QTest::newRow("hors Windows-1252") << base << "EP\u0141" << int(I::refusee) << base;
        // Blanks alone give rien with no message, which is not the same issue as a refusal.
        QTest::newRow("blancs") << base << "   " << int(I::rien) << base;
    }
    void ajout()
    {
        QFETCH(QStringList, liste);
        QFETCH(QString, saisie);
        QFETCH(int, issue);
        QFETCH(QStringList, apres);
        const ajout_epreuve r = ajouter_epreuve(liste, saisie);
        QCOMPARE(int(r.issue), issue);
        QCOMPARE(liste, apres);
        // The duplicate message is fixed text, a refusal only needs some message, and the other
        // issues carry none.
        if (r.issue == ajout_epreuve::Issue::doublon)
            QCOMPARE(r.message, QStringLiteral("Une épreuve portant ce nom existe déjà !"));
        else if (r.issue == ajout_epreuve::Issue::refusee)
            QVERIFY(!r.message.isEmpty());
        else
            QVERIFY(r.message.isEmpty());
    }

    // Ties the longest accepted name to the exam field of a TPC file, so changing one without the
    // other fails here.
    void un_nom_accepte_survit_a_un_fichier_TPC() { QCOMPARE(LONGUEUR_MAX_EPREUVE, LONGUEUR_EPREUVE_TPC); }

    void competence_associee_une_fois()
    {
        QStringList c{"C1-1 Analyser"};
        // Matching is exact: an entry already present returns false and is not added twice, while
        // a case variant counts as new and goes at the end.
        QVERIFY(associer_competence(c, "C2-1 Réaliser"));
        QVERIFY(!associer_competence(c, "C2-1 Réaliser"));
        QVERIFY(!associer_competence(c, "C1-1 Analyser"));
        QVERIFY(associer_competence(c, "C1-1 analyser"));
        QCOMPARE(c, (QStringList{"C1-1 Analyser", "C2-1 Réaliser", "C1-1 analyser"}));
    }

    void liste_sans_epreuve()
    {
        QVERIFY(liste_epreuves_vide({}));
        // Empty and blank-only entries do not count as exams; a single real name makes the list
        // non-empty.
        QVERIFY(liste_epreuves_vide({"", "  "}));
        QVERIFY(!liste_epreuves_vide({"", "EP1"}));
    }
};

QTEST_GUILESS_MAIN(TestEpreuves)
#include "tst_epreuves.moc"
