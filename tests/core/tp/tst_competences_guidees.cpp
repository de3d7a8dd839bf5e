// The guided competence list: competences crossed with the TP's activities.
#include <QtTest>

#include "core/tp/competences_guidees.h"
#include "support/globales_test.h"

namespace {

const QStringList competences{"C1-1 Analyser", "C1-2 Identifier", "C2-3 Réaliser", "C3-1 Contrôler",
                              "c1-1 analyser"};
const QStringList activites{"A1-1 Préparer", "A1-2 Installer", "A2-1 Mettre en service"};
// Line k = competence k, character j = activity j.
const QStringList croise{"100", "010", "11", "003", "100"};

}  // namespace

class TestCompetencesGuidees : public QObject {
    Q_OBJECT

private slots:
    void init() { reinitialiser_globales_donnees();    }

    void liste_data()
    {
        QTest::addColumn<QStringList>("activites_TP");
        QTest::addColumn<int>("nombre");
        QTest::addColumn<QStringList>("attendu");
        QTest::newRow("une activité") << QStringList{"A1-2 Installer"} << 5
                                      << QStringList{"C1-2 Identifier", "C2-3 Réaliser"};
        // Duplicates differing only in case: one kept; sorted without regard to case.
        QTest::newRow("doublons et tri") << QStringList{"A2-1 Mettre en service", "A1-1 Préparer"} << 5
                                         << QStringList{"c1-1 analyser", "C2-3 Réaliser", "C3-1 Contrôler"};
        // Line 3 is "11": too short for activity 3, so not crossed; '3' counts as a link.
        QTest::newRow("ligne courte") << QStringList{"A2-1 Mettre en service"} << 5
                                      << QStringList{"C3-1 Contrôler"};
        QTest::newRow("activité absente") << QStringList{"A9-9 Inconnue"} << 5 << QStringList{};
        QTest::newRow("nombre de compétences borné") << QStringList{"A1-1 Préparer"} << 2
                                                     << QStringList{"C1-1 Analyser"};
        QTest::newRow("aucune activité") << QStringList{} << 5 << QStringList{};
    }
    void liste()
    {
        QFETCH(QStringList, activites_TP);
        QFETCH(int, nombre);
        QFETCH(QStringList, attendu);
        QCOMPARE(liste_competences_guidee(activites_TP, competences, activites, croise, nombre), attendu);
    }

    void tableau_plus_court_que_la_liste()
    {
        // A cross table with fewer lines than competences crosses nothing beyond its end.
        QCOMPARE(liste_competences_guidee({"A1-1 Préparer"}, competences, activites, {"0"}, 5), QStringList{});
    }

    void numero_choisi()
    {
        int n = 0;
        QVERIFY(numero_competence_choisie(QStringLiteral("C2-3 Réaliser"), &n));
        QCOMPARE(n, 23);
        QVERIFY(numero_competence_choisie(QStringLiteral("CA1-12 Mesurer"), &n));
        QCOMPARE(n, 112);
        n = 7;
        QVERIFY(!numero_competence_choisie(QStringLiteral("Compétences générales"), &n));
        QCOMPARE(n, 7);
    }
};

QTEST_GUILESS_MAIN(TestCompetencesGuidees)
#include "tst_competences_guidees.moc"
