// What the TP editor's grid accepts, column by column, and the pasted remark.
#include <QtTest>

#include "core/tp/saisie_TP.h"
#include "support/globales_test.h"

class TestSaisieTP : public QObject {
    Q_OBJECT

private slots:
    void init() { reinitialiser_globales_donnees();    }

    // repere_vide means the row has no label, and activite_avec_taches means the row is an
    // activity that has tasks. An empty cell text means the cell is being cleared.
    void filtre_data()
    {
        QTest::addColumn<int>("colonne");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("repere_vide");
        QTest::addColumn<bool>("activite_avec_taches");
        QTest::addColumn<bool>("accepte");
        QTest::addColumn<bool>("manuels");
        // Points accept digits and a single point up to 4 characters, and clearing is accepted. A
        // comma, a letter, a second point or a fifth character is refused, as is any entry on a
        // row with no label.
        QTest::newRow("barème chiffres") << COLONNE_BAREME << "12" << false << false << true << false;
        QTest::newRow("barème décimal") << COLONNE_BAREME << "2.5" << false << false << true << false;
        QTest::newRow("barème deux points") << COLONNE_BAREME << "2..5" << false << false << false << false;
        QTest::newRow("barème virgule") << COLONNE_BAREME << "2,5" << false << false << false << false;
        QTest::newRow("barème lettre") << COLONNE_BAREME << "2a" << false << false << false << false;
        QTest::newRow("barème 5 caractères") << COLONNE_BAREME << "12.55" << false << false << false << false;
        QTest::newRow("barème sans repère") << COLONNE_BAREME << "2" << true << false << false << false;
        QTest::newRow("barème effacé") << COLONNE_BAREME << "" << false << false << true << false;
        // Labels accept up to 5 characters.
        QTest::newRow("repère 5 caractères") << COLONNE_REPERE << "A12bc" << true << false << true << false;
        QTest::newRow("repère 6 caractères") << COLONNE_REPERE << "A12bcd" << true << false << false << false;
        // Remarks accept up to 50 characters, even on a row with no label. The row named "hors
        // code page" is refused.
        QTest::newRow("remarque 50") << COLONNE_REMARQUES << QString(50, u'x') << false << false << true << false;
        QTest::newRow("remarque 51") << COLONNE_REMARQUES << QString(51, u'x') << false << false << false << false;
        QTest::newRow("remarque sans repère") << COLONNE_REMARQUES << "vu" << true << false << true << false;
        QTest::newRow("remarque hors code page") << COLONNE_REMARQUES << QString::fromUtf8("ok ✓") << false
                                                 << false << false << false;
        // On an activity row with tasks, remarks and points are refused. In manual mode that row
        // still accepts its label, including clearing it.
        QTest::newRow("activité avec tâches") << COLONNE_REMARQUES << "x" << false << true << false << false;
        QTest::newRow("activité avec tâches, barème") << COLONNE_BAREME << "1" << false << true << false << false;
        // The competence column refuses typed text.
        QTest::newRow("compétence") << COLONNE_COMPETENCE << "C23" << false << false << false << false;
        // Labels typed by hand: the label of an activity row can still be corrected.
        QTest::newRow("manuel, activité, repère") << COLONNE_REPERE << "Q1" << false << true << true << true;
        QTest::newRow("manuel, activité, repère effacé") << COLONNE_REPERE << "" << false << true << true << true;
        QTest::newRow("manuel, activité, barème") << COLONNE_BAREME << "1" << false << true << false << true;
        QTest::newRow("manuel, activité, remarque") << COLONNE_REMARQUES << "x" << false << true << false << true;
    }
    void filtre()
    {
        QFETCH(int, colonne);
        QFETCH(QString, texte);
        QFETCH(bool, repere_vide);
        QFETCH(bool, activite_avec_taches);
        QFETCH(bool, accepte);
        QFETCH(bool, manuels);
        // In colonnes_independantes the manual-mode flag is left out, so it must have a default
        // value.
        QCOMPARE(saisie_cellule_acceptee(colonne, texte, repere_vide, activite_avec_taches, manuels), accepte);
    }

    // Each call is judged on the column and text given.
    void colonnes_independantes()
    {
        // A full remark in a row never blocks its label or points, and the other way round.
        QVERIFY(!saisie_cellule_acceptee(COLONNE_REMARQUES, QString(51, u'r'), false, false));
        QVERIFY(saisie_cellule_acceptee(COLONNE_BAREME, QStringLiteral("4"), false, false));
        QVERIFY(saisie_cellule_acceptee(COLONNE_REPERE, QStringLiteral("A1"), false, false));
        QVERIFY(!saisie_cellule_acceptee(COLONNE_REPERE, QStringLiteral("ABCDEF"), false, false));
        QVERIFY(saisie_cellule_acceptee(COLONNE_REMARQUES, QStringLiteral("r"), false, false));
    }

    void collage_data()
    {
        QTest::addColumn<QString>("colle");
        QTest::addColumn<QString>("attendu");
        // Blanks around the text are trimmed away.
        QTest::newRow("blancs autour") << "  mesure \r\n" << "mesure";
        // Each inner tab, line feed or carriage return becomes one space, so "a\tb\nc\rd" gives "a
        // b c d".
        QTest::newRow("contrôles dedans") << "a\tb\nc\x0d" "d" << "a b c d";
        QTest::newRow("code 14 gardé") << "a\x0e" "b" << "a\x0e" "b";
        // Longer pasted text is cut to 50 characters.
        QTest::newRow("coupé à 50") << QString(60, u'z') << QString(50, u'z');
        // Text made only of blanks becomes empty.
        QTest::newRow("vide") << " \t " << "";
    }
    void collage()
    {
        QFETCH(QString, colle);
        QFETCH(QString, attendu);
        QCOMPARE(nettoyer_collage_remarque(colle), attendu);
    }
};

// This generates a main that runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestSaisieTP)
#include "tst_saisie_TP.moc"
