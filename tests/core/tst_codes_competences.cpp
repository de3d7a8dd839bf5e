// Template lines, competence codes and groups.
#include <QtTest>

#include "core/codes_competences.h"
#include "core/referentiel/template_fichiers.h"
#include "core/variables.h"
#include "support/dossier_test.h"
#include "support/globales_test.h"

class TestCodesCompetences : public QObject {
    Q_OBJECT

private slots:
    void init() { reinitialiser_globales_donnees();    }

    void decoupage_data()
    {
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("texte");
        QTest::newRow("code et texte") << "C2-3 Réaliser un câblage" << "C2-3" << "Réaliser un câblage";
        QTest::newRow("sans espace") << "C2-3" << "C2-3" << "";
        QTest::newRow("espaces gardés") << "C1  deux  espaces " << "C1" << " deux  espaces ";
        QTest::newRow("définition vide") << "C1-1 " << "C1-1" << "";
    }
    void decoupage()
    {
        QFETCH(QString, ligne);
        QFETCH(QString, code);
        QFETCH(QString, texte);
        QCOMPARE(code_ligne(ligne), code);
        QCOMPARE(texte_apres_code(ligne), texte);
    }

    void petits_outils()
    {
        QCOMPARE(texte_apres_tiret(QStringLiteral("C2")), QStringLiteral("C2"));
        QCOMPARE(texte_apres_tiret(QStringLiteral("C2-3-1")), QStringLiteral("3-1"));
        QCOMPARE(position_premier_chiffre(QStringLiteral("CA")), 0);
        QCOMPARE(position_premier_chiffre(QString()), 0);
        QCOMPARE(position_premier_chiffre(QStringLiteral("CP12")), 3);
    }

    void numeros_data()
    {
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<int>("numero");
        QTest::addColumn<bool>("correct");
        QTest::newRow("C2-3") << "C2-3 texte" << 23 << true;
        QTest::newRow("C12-3") << "C12-3" << 123 << true;
        QTest::newRow("zéro en tête") << "C0-12 x" << 12 << true;
        QTest::newRow("C0-7") << "C0-7" << 7 << true;
        QTest::newRow("sans chiffre") << "CA-B texte 12" << -1 << false;
        QTest::newRow("vide") << "" << -1 << false;
        QTest::newRow("trop de chiffres") << "C99999999999" << -1 << false;
    }
    void numeros()
    {
        QFETCH(QString, ligne);
        QFETCH(int, numero);
        QFETCH(bool, correct);
        bool ok = !correct;
        QCOMPARE(numero_code(ligne, &ok), numero);
        QCOMPARE(ok, correct);
    }

    void codes_affiches_data()
    {
        QTest::addColumn<bool>("court");
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<QString>("affiche");
        QTest::newRow("long") << false << "C0-7 x" << "C0-7";
        QTest::newRow("court") << true << "C0-7 x" << "C7";
        QTest::newRow("court C0-12") << true << "C0-12 x" << "C12";
        QTest::newRow("court sans tiret") << true << "C01 x" << "C01";
    }
    void codes_affiches()
    {
        QFETCH(bool, court);
        QFETCH(QString, ligne);
        QFETCH(QString, affiche);
        affichage_code_court = court;
        QCOMPARE(code_competence_affiche(ligne), affiche);
        affichage_code_court = false;
    }

    void index_et_code()
    {
        memo_competences = {"C1-1 a", "C1-2 b", "C2-1 c", "C2-3 d"};
        QCOMPARE(index_competence(23), 4);
        QCOMPARE(index_competence(11), 1);
        QCOMPARE(index_competence(99), 0);
        QCOMPARE(code_competence(3), QStringLiteral("C2-1"));
        QCOMPARE(code_competence(5), QString());

        // The table follows every change of the list, in place or whole.
        memo_competences[3] = QStringLiteral("C9-9 d");
        QCOMPARE(index_competence(23), 0);
        QCOMPARE(index_competence(99), 4);
        memo_competences.prepend(QStringLiteral("C2-3 e"));
        QCOMPARE(index_competence(23), 1);
        QCOMPARE(index_competence(11), 2);
        memo_competences.append(QStringLiteral("C1-1 f"));
        QCOMPARE(index_competence(11), 2);  // the first line of a number
        memo_competences.clear();
        QCOMPARE(index_competence(11), 0);
        memo_competences = {"X123456 grand", "Y0 zéro"};
        QCOMPARE(index_competence(123456), 1);
        QCOMPARE(index_competence(0), 2);
    }

    void groupes_data()
    {
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<bool>("simple");
        QTest::addColumn<bool>("correct");
        QTest::addColumn<QList<int>>("attendu");  // premier, dernier of entries 1..4
        QStringList trois;
        for (int i = 1; i <= 4; ++i)
            trois << QStringLiteral("C1-%1 a").arg(i);
        for (int i = 1; i <= 5; ++i)
            trois << QStringLiteral("C2-%1 b").arg(i);
        for (int i = 1; i <= 6; ++i)
            trois << QStringLiteral("C3-%1 c").arg(i);
        QTest::newRow("4, 5 et 6 lignes") << trois << false << true << QList<int>{1, 4, 5, 9, 10, 15, -10, -10};
        QTest::newRow("liste simple") << trois << true << true << QList<int>{1, 100, 5, 9, 10, 15, -10, -10};
        QTest::newRow("liste vide") << QStringList() << false << false << QList<int>{-10, -10, -10, -10, -10, -10, -10, -10};
        QTest::newRow("caractère non chiffre") << QStringList{"C1-1 a", "CX-1 b"} << false << false
                                                << QList<int>{1, -10, -10, -10, -10, -10, -10, -10};
        QTest::newRow("premier chiffre 0")
            << QStringList{"C0-1 a", "C0-2 b", "C1-1 c"} << false << true << QList<int>{3, 3, -10, -10, -10, -10, -10, -10};
    }
    void groupes()
    {
        QFETCH(QStringList, lignes);
        QFETCH(bool, simple);
        QFETCH(bool, correct);
        QFETCH(QList<int>, attendu);
        QString erreur;
        QCOMPARE(calculer_groupes_competences(lignes, simple, &erreur), correct);
        QCOMPARE(erreur.isEmpty(), correct);
        for (int g = 1; g <= 4; ++g) {
            QCOMPARE(groupes_competences[g].premier, attendu[2 * (g - 1)]);
            QCOMPARE(groupes_competences[g].dernier, attendu[2 * (g - 1) + 1]);
        }
        for (int g = 5; g <= 10; ++g)
            QCOMPARE(groupes_competences[g].premier, -10);
    }

    void groupes_fichier_simple()
    {
        DossierTest dossier;
        memo_competences = {"C1-1 a", "C2-1 b"};
        QVERIFY(calculer_groupes_competences());
        QCOMPARE(groupes_competences[1].dernier, 1);
        dossier.ecrire("Template/liste_competences_simple.txt", "C01 a\r\n");
        QVERIFY(calculer_groupes_competences());
        QCOMPARE(groupes_competences[1].dernier, 100);
    }

    void couleurs_des_groupes()
    {
        calculer_groupes_competences({"C1-1 a", "C1-2 b", "C2-1 c"}, false);
        QCOMPARE(couleur_groupe(2, 1), std::uint32_t(0xC1FFFF));
        QCOMPARE(couleur_groupe(3, 1), std::uint32_t(0xC1FFFF));
        QCOMPARE(couleur_groupe(4, 1), std::uint32_t(0x8CC6FF));
        QCOMPARE(couleur_groupe(300, 1), std::uint32_t(0xFFFFFF));
    }

    void doublons_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("restent");
        QTest::newRow("a b a c b") << QStringList{"a", "b", "a", "c", "b"} << QStringList{"a", "c", "b"};
        QTest::newRow("a A") << QStringList{"a", "A"} << QStringList{"A"};
        QTest::newRow("a b a") << QStringList{"a", "b", "a"} << QStringList{"b", "a"};
        QTest::newRow("accents") << QStringList{"Élève", "élève", "x"} << QStringList{"élève", "x"};
        QTest::newRow("vide") << QStringList{} << QStringList{};
    }
    void doublons()
    {
        QFETCH(QStringList, items);
        QFETCH(QStringList, restent);
        QCOMPARE(supprimer_doublons(items), restent);
    }
};

QTEST_GUILESS_MAIN(TestCodesCompetences)
#include "tst_codes_competences.moc"
