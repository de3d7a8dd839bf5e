// Mark scales, acquisition codes, knowledge tally, number and colour helpers.
#include <QtTest>

#include <limits>

#include "core/echelles.h"
#include "core/nombres.h"
#include "core/variables.h"
#include "support/globales_test.h"

class TestEchelles : public QObject {
    Q_OBJECT

private slots:
    void init() { reinitialiser_globales_donnees();    }

    void echelles_data()
    {
        QTest::addColumn<double>("note");
        QTest::addColumn<QString>("lettre");
        QTest::addColumn<int>("niveau");
        QTest::addColumn<double>("taux");
        QTest::newRow("20") << 20.0 << "A" << 1 << 1.0;
        QTest::newRow("16") << 16.0 << "A" << 2 << 0.75;
        QTest::newRow("15.99") << 15.99 << "B" << 2 << 0.75;
        QTest::newRow("12.5") << 12.5 << "B" << 2 << 0.75;
        QTest::newRow("12") << 12.0 << "B" << 3 << 0.5;
        QTest::newRow("8") << 8.0 << "C" << 4 << 0.25;
        QTest::newRow("4.01") << 4.01 << "D" << 4 << 0.25;
        QTest::newRow("4") << 4.0 << "D" << 5 << 0.0;
        QTest::newRow("0") << 0.0 << "E" << 5 << 0.0;
        QTest::newRow("-1") << -1.0 << "" << 5 << 0.0;
        QTest::newRow("20.5") << 20.5 << "" << 0 << -1.0;
        QTest::newRow("100") << 100.0 << "" << 0 << -1.0;
    }
    void echelles()
    {
        QFETCH(double, note);
        QFETCH(QString, lettre);
        QFETCH(int, niveau);
        QFETCH(double, taux);
        const QChar l = note_en_lettre(note);
        QCOMPARE(l.isNull() ? QString() : QString(l), lettre);
        QCOMPARE(note_en_niveau(note), niveau);
        QCOMPARE(note_en_taux(note), taux);
    }

    void taux_lettres()
    {
        const double taux[] = {0.0, 0.25, 0.5, 0.75, 1.0};
        const char* lettres[] = {"E", "D", "C", "B", "A"};
        for (int i = 0; i < 5; ++i) {
            QString t = QStringLiteral("?");
            taux_en_lettre(t, taux[i]);
            QCOMPARE(t, QString::fromLatin1(lettres[i]));
        }
        QString t = QStringLiteral("inchangé");
        taux_en_lettre(t, 0.6);
        QCOMPARE(t, QStringLiteral("inchangé"));
    }

    void acquisition_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("n2");
        QTest::addColumn<int>("n1");
        QTest::addColumn<double>("s");
        QTest::addColumn<QString>("code");
        QTest::newRow("NA, dernier test") << 3 << 2 << 2 << 10 << 24.0 << "NA";
        QTest::newRow("moyenne égale à N1") << 3 << 2 << 2 << 10 << 30.0 << "AC";
        QTest::newRow("ED") << 1 << 0 << 2 << 10 << 6.0 << "ED";
        QTest::newRow("EC") << 1 << 0 << 2 << 10 << 12.0 << "EC";
        QTest::newRow("aucune évaluation") << 0 << 0 << 2 << 10 << 0.0 << "";
        QTest::newRow("n = 0, N2 = 0, pas de division") << 0 << 0 << 0 << 10 << 0.0 << "AC";
        QTest::newRow("seuils par défaut") << 3 << 1 << 2 << 8 << 24.0 << "EC";
    }
    void acquisition()
    {
        QFETCH(int, n);
        QFETCH(int, v);
        QFETCH(int, n2);
        QFETCH(int, n1);
        QFETCH(double, s);
        QFETCH(QString, code);
        QCOMPARE(code_acquisition(n, v, n2, n1, s), code);
    }

    void seuils_non_definis()
    {
        initialiser_suivi();
        suivi.parametres.seuils.moyenne_mini[2] = 10;
        const seuils_effectifs d = seuils_de(suivi, 1);
        QCOMPARE(d.n1, 8);
        QCOMPARE(d.n2, 2);
        QCOMPARE(d.n3, 12);
        QCOMPARE(seuils_de(suivi, 2).n1, 10);
        // With the thresholds unset, marks 6 and 6 (mean 6 < 8, two evaluations) are "NA".
        QCOMPARE(code_acquisition(2, 0, d.n2, d.n1, 12.0), QStringLiteral("NA"));
    }

    void compteur_savoirs()
    {
        initialiser_suivi();
        QVERIFY(ajouter_savoir(1, 2, QStringLiteral("S1 Lois")));
        QVERIFY(ajouter_savoir(1, 2, QStringLiteral("S1 Lois")));
        QCOMPARE(suivi.compteurs_savoirs[1][2][1].nombre, 2);
        QVERIFY(suivi.compteurs_savoirs[1][2][2].texte.vide());

        for (int k = 1; k <= 350; ++k) {
            suivi.compteurs_savoirs[2][1][k].texte = QStringLiteral("S%1").arg(k);
            suivi.compteurs_savoirs[2][1][k].nombre = 1;
        }
        const compteur_savoir voisin = suivi.compteurs_savoirs[2][2][1];
        QVERIFY(!ajouter_savoir(2, 1, QStringLiteral("nouveau")));
        QVERIFY(ajouter_savoir(2, 1, QStringLiteral("S350")));
        QCOMPARE(suivi.compteurs_savoirs[2][1][350].nombre, 2);
        QCOMPARE(std::memcmp(&voisin, &suivi.compteurs_savoirs[2][2][1], sizeof voisin), 0);

        const QString long_texte(300, u'x');
        QVERIFY(ajouter_savoir(3, 1, long_texte));
        QVERIFY(ajouter_savoir(3, 1, long_texte));
        QCOMPARE(suivi.compteurs_savoirs[3][1][1].texte.length(), 255);
        QCOMPARE(suivi.compteurs_savoirs[3][1][1].nombre, 2);
    }

    void compteur_savoirs_au_maximum()
    {
        // A count read from a damaged file may already be at its largest value:
        // it stays there instead of wrapping round to a negative count.
        initialiser_suivi();
        suivi.compteurs_savoirs[1][1][1].texte = QStringLiteral("S1 Lois");
        suivi.compteurs_savoirs[1][1][1].nombre = std::numeric_limits<i32>::max();
        QVERIFY(ajouter_savoir(1, 1, QStringLiteral("S1 Lois")));
        QCOMPARE(suivi.compteurs_savoirs[1][1][1].nombre, std::numeric_limits<i32>::max());
    }

    void deja_evalue()
    {
        initialiser_suivi();
        QVERIFY(TP_deja_evalue(QString()));  // free slots have an empty title
        QVERIFY(!TP_deja_evalue(QStringLiteral("Moteur")));
        suivi.eleves[3][30].resultats[6][56].titre_TP = QStringLiteral("Moteur");
        QVERIFY(TP_deja_evalue(QStringLiteral("Moteur")));
        QVERIFY(!TP_deja_evalue(QStringLiteral("moteur")));
    }

    void nombres_stricts_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("entier_ok");
        QTest::addColumn<int>("entier");
        QTest::addColumn<bool>("reel_ok");
        QTest::addColumn<double>("reel");
        QTest::newRow("12") << "12" << true << 12 << true << 12.0;
        QTest::newRow("-1") << "-1" << true << -1 << true << -1.0;
        QTest::newRow("12.5") << "12.5" << false << 0 << true << 12.5;
        QTest::newRow(".5") << ".5" << false << 0 << true << 0.5;
        QTest::newRow("virgule") << "12,5" << false << 0 << false << 0.0;
        QTest::newRow("blanc") << " 12" << false << 0 << false << 0.0;
        QTest::newRow("fin de ligne") << "12\n" << false << 0 << false << 0.0;
        QTest::newRow("vide") << "" << false << 0 << false << 0.0;
        QTest::newRow("deux points") << "1.2.3" << false << 0 << false << 0.0;
        QTest::newRow("point seul") << "." << false << 0 << false << 0.0;
        QTest::newRow("exposant") << "1e3" << false << 0 << false << 0.0;
        QTest::newRow("trop grand") << "99999999999" << false << 0 << true << 99999999999.0;
        QTest::newRow("ABS") << "ABS" << false << 0 << false << 0.0;
    }
    void nombres_stricts()
    {
        QFETCH(QString, texte);
        QFETCH(bool, entier_ok);
        QFETCH(int, entier);
        QFETCH(bool, reel_ok);
        QFETCH(double, reel);
        int e = 0;
        double r = 0;
        QCOMPARE(lire_entier(texte, &e), entier_ok);
        if (entier_ok)
            QCOMPARE(e, entier);
        QCOMPARE(lire_reel(texte, &r), reel_ok);
        if (reel_ok)
            QCOMPARE(r, reel);
    }

    // Plain decimals are read without the full conversion: the value must be
    // the very double the full conversion gives, bit for bit.
    void reels_simples_exacts()
    {
        const QStringList textes = {"0",      "0.1",   "0.3",    "1.15",  "2.675",   "12.34", "19.99",
                                    "0.0001", "123.45678901234", "999999999999999", "9999999999999999",
                                    "0.000000000000001", "07", "5.", "+1.5", "-0.0"};
        for (const QString& t : textes) {
            bool ok_complet = false;
            const double attendu = QLocale::c().toDouble(t, &ok_complet);
            double r = -7;
            const bool ok = lire_reel(t, &r);
            if (ok && ok_complet)
                QVERIFY2(std::memcmp(&r, &attendu, sizeof r) == 0, qPrintable(t));
        }
        for (int n = 0; n <= 20000; ++n) {
            const QString t = QString::number(n / 100) + u'.' + QString::number(n % 100).rightJustified(2, u'0');
            double r = 0;
            QVERIFY(lire_reel(t, &r));
            QCOMPARE(r, QLocale::c().toDouble(t));
        }
    }

    // Tally texts match as they read back: a text the stored encoding cannot
    // hold whole is stored with '?', which a later "?" text matches, while the
    // original text never matches what was stored for it.
    void compteur_savoirs_hors_encodage()
    {
        initialiser_suivi();
        QVERIFY(ajouter_savoir(1, 1, QStringLiteral("Loi \u4E2D")));
        QVERIFY(ajouter_savoir(1, 1, QStringLiteral("Loi ?")));
        QCOMPARE(suivi.compteurs_savoirs[1][1][1].nombre, 2);
        QVERIFY(ajouter_savoir(1, 1, QStringLiteral("Loi \u4E2D")));
        QCOMPARE(suivi.compteurs_savoirs[1][1][2].texte.texte(), QStringLiteral("Loi ?"));
        QCOMPARE(suivi.compteurs_savoirs[1][1][2].nombre, 1);
        QVERIFY(ajouter_savoir(1, 1, QStringLiteral("Réseau € Œ")));
        QVERIFY(ajouter_savoir(1, 1, QStringLiteral("Réseau € Œ")));
        QCOMPARE(suivi.compteurs_savoirs[1][1][3].nombre, 2);
        QVERIFY(!ajouter_savoir(1, 1, QStringLiteral("réseau € Œ")) || suivi.compteurs_savoirs[1][1][4].nombre == 1);
    }

    void nombres_ecrits_avec_point()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        QCOMPARE(ecrire_reel(11.25, 1), QStringLiteral("11.3"));
        QCOMPARE(ecrire_reel(2.0, 2), QStringLiteral("2.00"));
        double r = 0;
        QVERIFY(lire_reel(QStringLiteral("2.5"), &r));
        QCOMPARE(r, 2.5);
        QLocale::setDefault(QLocale::c());
    }
};

QTEST_GUILESS_MAIN(TestEchelles)
#include "tst_echelles.moc"
