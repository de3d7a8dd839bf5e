// The browsers' documents and competence lines of a node number.
#include <QtTest>

#include "core/constantes_fixes.h"
#include "core/referentiel/documents_referentiel.h"

// Checks the helpers that turn an activity or competence number into its document paths and into
// its rows of the competence table. chemins expects four RAP files for an activity, three
// Operationnalisation files for a competence, and nothing for 0. lignes runs once per data row and
// checks that the row numbers and their texts agree entry by entry. textes_de_41 checks that the
// texts at both ends of one list are not empty.
class TestDocumentsReferentiel : public QObject {
    Q_OBJECT

private slots:
    void chemins()
    {
        QCOMPARE(documents_activite(23),
                 (QStringList{"RAP/description_23.rtf", "RAP/moyens_23.rtf", "RAP/autonomie_23.rtf",
                              "RAP/resultats_23.rtf"}));
        // Number 0 gives an empty list, not paths built with a 0.
        QCOMPARE(documents_activite(0), QStringList());
        QCOMPARE(documents_competence(23),
                 (QStringList{"Operationnalisation/C23_elements.rtf", "Operationnalisation/C23_ressources.rtf",
                              "Operationnalisation/C23_resultats.rtf"}));
        QCOMPARE(documents_competence(0), QStringList());
        QCOMPARE(documents_competence(11).first(), QStringLiteral("Operationnalisation/C11_elements.rtf"));
    }

    void lignes_data()
    {
        QTest::addColumn<int>("activite");
        QTest::addColumn<QList<int>>("lignes");
        QTest::newRow("11") << 11 << QList<int>{1, 2, 3, 6, 7, 10};
        QTest::newRow("12") << 12 << QList<int>{2, 8};
        QTest::newRow("13") << 13 << QList<int>{9};
        QTest::newRow("21") << 21 << QList<int>{10, 11};
        QTest::newRow("22") << 22 << QList<int>{12, 13};
        // The rows are compared as an ordered list, so 23's own order, with 9 after 17, is part of
        // what the code must return.
        QTest::newRow("23, in its own order") << 23 << QList<int>{4, 5, 14, 15, 17, 9};
        QTest::newRow("31") << 31 << QList<int>{16, 18, 19, 23};
        QTest::newRow("32, 16 to 23") << 32 << QList<int>{4, 5, 16, 17, 18, 19, 20, 21, 22, 23};
        QTest::newRow("41") << 41 << QList<int>{6, 10, 29, 30, 31};
        QTest::newRow("42") << 42 << QList<int>{1, 2};
        QTest::newRow("43") << 43 << QList<int>{24, 25, 28};
        QTest::newRow("44") << 44 << QList<int>{26, 27};
        QTest::newRow("45") << 45 << QList<int>{6, 10, 26, 29, 30, 31};
        // Numbers with no entry (0, an unknown 14, a negative) all give an empty list rather than
        // failing.
        QTest::newRow("function node") << 0 << QList<int>{};
        QTest::newRow("no such activity") << 14 << QList<int>{};
        QTest::newRow("negative") << -1 << QList<int>{};
    }

    void lignes()
    {
        QFETCH(int, activite);
        QFETCH(QList<int>, lignes);
        QCOMPARE(lignes_activite(activite), lignes);
        const QStringList textes = competences_activite(activite);
        // The counts are compared first, so the loop below cannot index past the end of textes.
        QCOMPARE(textes.size(), lignes.size());
        // Row numbers start at 1 while intitules_competences_tableau() is indexed from 0, hence
        // lignes[i] - 1; for example, activity 13's row 9 reads entry 8.
        for (int i = 0; i < lignes.size(); ++i)
            QCOMPARE(textes[i], intitules_competences_tableau()[lignes[i] - 1]);
    }

    void textes_de_41()
    {
        const QStringList t = competences_activite(41);
        QCOMPARE(t.first(), QStringLiteral("C3-1   Planifier l'intervention"));
        QCOMPARE(t.last(), QStringLiteral("C7-3   Gérer et distribuer les ressources"));
        for (const QString& l : t)
            QVERIFY(!l.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDocumentsReferentiel)
#include "tst_documents_referentiel.moc"
