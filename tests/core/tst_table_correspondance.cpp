// The fixed correspondence table between the BEP SEN and BAC PRO SEN competences.
#include <QtTest>

#include "core/table_correspondance.h"

class TestTableCorrespondance : public QObject {
    Q_OBJECT
private slots:
    void forme()
    {
        // table_correspondance returns a reference to one table whose row 0 holds the headings.
        const QList<QStringList>& t = table_correspondance();
        QCOMPARE(NB_LIGNES_CORRESPONDANCE, 22);
        // One heading row sits above the 22 data rows, so data rows are read from 1 to
        // NB_LIGNES_CORRESPONDANCE inclusive.
        QCOMPARE(t.size(), NB_LIGNES_CORRESPONDANCE + 1);
        // Four columns per row, as the heading row names them: the BEP SEN code and statement,
        // then the BAC PRO SEN code and statement.
        for (const QStringList& ligne : t)
            QCOMPARE(ligne.size(), 4);
        // The heading row leaves both code columns empty and titles only the statement columns.
        QCOMPARE(t[0], (QStringList{QString(), QStringLiteral("Compétences du BEP SEN"), QString(),
                                    QStringLiteral("Compétences du BAC PRO SEN")}));
        // Every data row has its two codes and its first statement.
        for (int r = 1; r <= NB_LIGNES_CORRESPONDANCE; ++r) {
            QVERIFY(!t[r][1].isEmpty());
            // The BAC PRO statement is empty on exactly rows 3, 9 and 10, while every BEP
            // statement is filled.
            QCOMPARE(t[r][3].isEmpty(), r == 3 || r == 9 || r == 10);
        }
    }

    void codes()
    {
        const QList<QStringList>& t = table_correspondance();
        // The BEP codes run in order, with none repeated.
        const QStringList colonne0{
            "C1-1", "C1-2", "C2-1", "C2-2", "C2-3", "C2-4", "C2-5", "C3-1", "C3-2", "C3-3", "C3-4",
            "C3-5", "C3-6", "C3-7", "C3-8", "C3-9", "C4-1", "C4-2", "C5-1", "C5-2", "C5-3", "C5-4"};
        // The BAC PRO codes repeat: C2-2, C4-3 and C4-5 each appear three times, so one BAC PRO
        // competence can answer several BEP ones.
        const QStringList colonne2{
            "C2-1", "C2-2", "C2-2", "C3-1", "C3-2", "C4-5", "C4-2", "C4-3", "C4-3", "C4-3", "C5-1",
            "C4-5", "C3-2", "C3-4", "C4-5", "C5-3", "C3-4", "C4-6", "C7-3", "C6-1", "C6-3", "C2-2"};
        QStringList lu0, lu2;
        for (int r = 1; r <= NB_LIGNES_CORRESPONDANCE; ++r) {
            lu0 << t[r][0];
            lu2 << t[r][2];
        }
        QCOMPARE(lu0, colonne0);
        QCOMPARE(lu2, colonne2);
    }

    void textes_data()
    {
        QTest::addColumn<int>("ligne");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<QString>("texte");
        // The two statements of a row can differ by a single word or by a final full stop, as rows
        // 1 and 21 show, so each column is checked on its own.
        QTest::newRow("1-1") << 1 << 1 << QStringLiteral("Faire un bilan de l'existant.");
        QTest::newRow("1-3") << 1 << 3 << QStringLiteral("Faire le bilan de l'existant.");
        QTest::newRow("7-3") << 7 << 3
                             << QStringLiteral("Établir tout ou partie du plan d'implantation et de câblage.");
        QTest::newRow("14-3") << 14 << 3
                              << QStringLiteral("Effectuer les tests nécessaires à la validation du "
                                                "fonctionnement des équipements");
        QTest::newRow("21-1") << 21 << 1 << QStringLiteral("S'intégrer à la démarche qualité du service.");
        QTest::newRow("21-3") << 21 << 3 << QStringLiteral("S'intégrer à la démarche qualité du service");
        QTest::newRow("22-1") << 22 << 1
                              << QStringLiteral("Identifier les habilitations électriques requises pour une "
                                                "tâche à exécuter, limitée à la basse tension.");
        QTest::newRow("22-3") << 22 << 3
                              << QStringLiteral("Recueillir les informations relatives à l'exploitation et aux "
                                                "caractéristiques des matériels de l'installation.");
    }

    void textes()
    {
        QFETCH(int, ligne);
        QFETCH(int, colonne);
        QFETCH(QString, texte);
        // An exact comparison: accents, apostrophes and the final full stop all count.
        QCOMPARE(table_correspondance()[ligne][colonne], texte);
    }
};

QTEST_GUILESS_MAIN(TestTableCorrespondance)
#include "tst_table_correspondance.moc"
