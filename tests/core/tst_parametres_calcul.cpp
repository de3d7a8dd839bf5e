// Thresholds rows: filled from the record, stored back.
#include <QtTest>

#include "core/parametres.h"
#include "core/variables.h"
#include "support/globales_test.h"

class TestParametresCalcul : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before every test function and before each data row, so every case starts
    // from reset globals. un_seuil_saisi sets up no record itself and relies on this for its -1
    // expectations.
    void init() { reinitialiser_globales_donnees();    }

    void valeurs_par_defaut_puis_enregistrement()
    {
        // A fresh record in which every threshold is unset, so each cell of the rows shows a
        // default.
        initialiser_suivi();
        affichage_code_court = false;
        const QStringList competences{"C1-1 Analyser", "C1-2 Mesurer"};
        // Two competences give two rows. The one epreuve name goes only to the first row; the
        // second row's epreuve stays empty.
        QList<ligne_seuils> lignes = remplir_seuils(suivi, competences, {"EP1"});
        QCOMPARE(lignes.size(), 2);
        QCOMPARE(lignes[0].epreuve, QStringLiteral("EP1"));
        QCOMPARE(lignes[1].epreuve, QString());
        QCOMPARE(lignes[0].competence, QStringLiteral(" C1-1 Analyser"));
        // With every cell at its default, the three texts join to "8212". N1 shows "8", the same
        // default that the un_seuil_saisi data treats as no change, and N3 shows "12", which the
        // save below stores.
        QCOMPARE(lignes[1].n1 + lignes[1].n2 + lignes[1].n3, QStringLiteral("8212"));
        QString erreur;
        // The return value says whether anything in the record changed, not whether every cell was
        // valid. Here the shown defaults are written into unset thresholds, so it is true.
        QVERIFY(enregistrer_seuils(suivi, lignes, &erreur));
        QVERIFY(erreur.isEmpty());
        // Rows map to record indexes from 1 upward, so the second row lands at index 2. Index 3
        // has no row and keeps its unset -1.
        QCOMPARE(suivi.parametres.seuils.note_validation[2], 12);
        QCOMPARE(suivi.parametres.seuils.moyenne_mini[3], -1);
        QVERIFY(!enregistrer_seuils(suivi, lignes, &erreur));  // nothing changes the second time
    }

    void cellule_invalide()
    {
        initialiser_suivi();
        // A stored N2 for row 1, to show that an empty cell does not overwrite it.
        suivi.parametres.seuils.nb_validations[1] = 3;
        // Row 1 has an empty N2 and row 2 a non-numeric N1; every other cell is valid.
        QList<ligne_seuils> lignes{{"", "", "10", "", "14"}, {"", "", "x", "2", "12"}};
        QString erreur;
        // Both bad cells are gathered into one message, yet the valid cells are still stored, so
        // the call still reports a change.
        QVERIFY(enregistrer_seuils(suivi, lignes, &erreur));
        QVERIFY(erreur.contains("N2 de la ligne 1"));
        QVERIFY(erreur.contains("2 seuil"));
        QCOMPARE(suivi.parametres.seuils.moyenne_mini[1], 10);
        QCOMPARE(suivi.parametres.seuils.nb_validations[1], 3);  // kept, not -1
        QCOMPARE(suivi.parametres.seuils.note_validation[1], 14);
        // The rejected "x" leaves row 2's N1 at its reset value, while the same row's valid N2 and
        // N3 are stored.
        QCOMPARE(suivi.parametres.seuils.moyenne_mini[2], -1);
        QCOMPARE(suivi.parametres.seuils.nb_validations[2], 2);
    }

    void un_seuil_saisi_data()
    {
        QTest::addColumn<int>("stocke");   // N1 of line 2 before the edit (-1: unset)
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("change");
        QTest::addColumn<int>("apres");
        QTest::addColumn<bool>("erreur");
        // Typing the displayed default "8" over an unset N1 counts as no change, so the threshold
        // stays -1; only a different value is stored.
        QTest::newRow("nouvelle valeur") << -1 << "15" << true << 15 << false;
        QTest::newRow("le défaut affiché") << -1 << "8" << false << -1 << false;
        QTest::newRow("la même valeur") << 11 << "11" << false << 11 << false;
        QTest::newRow("autre valeur") << 11 << "9" << true << 9 << false;
        // An empty cell and a non-numeric text are both reported and leave the stored 11 in place.
        QTest::newRow("vide") << 11 << "" << false << 11 << true;
        QTest::newRow("pas un nombre") << 11 << "1a" << false << 11 << true;
    }
    void un_seuil_saisi()
    {
        // One cell's edit: a real change is stored, the value in force changes
        // nothing (an unset threshold stays unset), a bad text is reported.
        QFETCH(int, stocke);
        QFETCH(QString, texte);
        QFETCH(bool, change);
        QFETCH(int, apres);
        QFETCH(bool, erreur);
        // Row 2, column 1 is the N1 cell, held in moyenne_mini[2].
        suivi.parametres.seuils.moyenne_mini[2] = stocke;
        QString message;
        QCOMPARE(enregistrer_seuil(suivi, 2, 1, texte, &message), change);
        QCOMPARE(suivi.parametres.seuils.moyenne_mini[2], apres);
        QCOMPARE(!message.isEmpty(), erreur);
        // The neighbouring cells, another row's N1 and the same row's N2, stay at their reset -1.
        QCOMPARE(suivi.parametres.seuils.moyenne_mini[1], -1);
        QCOMPARE(suivi.parametres.seuils.nb_validations[2], -1);
        QVERIFY(!enregistrer_seuil(suivi, 81, 1, QStringLiteral("3"), &message));  // outside the list
        // Column 4 is past the N1..N3 cells, so nothing is stored.
        QVERIFY(!enregistrer_seuil(suivi, 2, 4, QStringLiteral("3"), &message));
    }

    void au_plus_80_competences()
    {
        initialiser_suivi();
        QStringList competences;
        // 85 competences, more than the table can hold.
        for (int i = 1; i <= 85; ++i)
            competences << QStringLiteral("C%1-1 x").arg(i);
        const QList<ligne_seuils> lignes = remplir_seuils(suivi, competences, {});
        // Rows stop at 80, the last index of the threshold arrays checked here.
        QCOMPARE(lignes.size(), 80);
        // A null error pointer is accepted. The result is not checked here, only the stored value.
        enregistrer_seuils(suivi, lignes, nullptr);
        // The 80th row's default N3 of 12 reaches the last slot.
        QCOMPARE(suivi.parametres.seuils.note_validation[80], 12);
    }
};

// A main without widgets: the thresholds logic needs no GUI.
QTEST_GUILESS_MAIN(TestParametresCalcul)
#include "tst_parametres_calcul.moc"
