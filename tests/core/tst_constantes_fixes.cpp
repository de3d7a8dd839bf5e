// The fixed referential data: texts and the marks of the two fixed cross tables.
#include <QtTest>

#include <algorithm>

#include "core/constantes_fixes.h"

class TestConstantesFixes : public QObject {
    Q_OBJECT
private slots:
    void textes()
    {
        const QStringList& intitules = intitules_competences_tableau();
        QCOMPARE(intitules.size(), 31);
        QCOMPARE(intitules.first(), QStringLiteral("C1-1   Appréhender la mise en oeuvre d'un projet..."));
        QCOMPARE(intitules[19], QStringLiteral("C5-5   Etablir un pré diagnostic (à distance)"));
        QCOMPARE(intitules.last(), QStringLiteral("C7-3   Gérer et distribuer les ressources"));
        // Every label: its code, three spaces, then its text.
        const QRegularExpression forme(QStringLiteral("^C[1-7]-[1-8]   \\S"));
        for (const QString& t : intitules)
            QVERIFY2(forme.match(t).hasMatch(), qPrintable(t));

        const QStringList& lignes = lignes_competences_fixes();
        QCOMPARE(lignes.size(), 31);
        for (int i = 0; i < 31; ++i)
            QCOMPARE(lignes[i].isEmpty(), i >= 24);
        QCOMPARE(lignes[0], QStringLiteral("C1-1 Décoder et analyser les données de définition"));
        QCOMPARE(lignes[2], QStringLiteral("C2-1 Organiser l’intervention en toute sécurité"));
        QCOMPARE(lignes[23], QStringLiteral("C4-3 Rendre compte"));
    }

    void marques_savoirs()
    {
        const QList<colonne_marquee>& s = colonnes_savoirs();
        QCOMPARE(s.size(), 8);
        const QList<int> attendus{31, 17, 13, 23, 31, 23, 31, 31};
        for (int k = 0; k < 8; ++k) {
            QCOMPARE(s[k].titre, QStringLiteral("S") + QString::number(k));
            QCOMPARE(s[k].lignes.size(), attendus[k]);
        }
        QCOMPARE(s[1].lignes, (QList<int>{3, 4, 5, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}));
        QCOMPARE(s[2].lignes, (QList<int>{3, 4, 5, 9, 13, 14, 15, 17, 18, 19, 21, 22, 23}));
        QCOMPARE(s[0].couleur_rgb, 0x0000FFu);
        QCOMPARE(s[1].couleur_rgb, 0x008000u);
        QCOMPARE(s[6].couleur_rgb, 0xA6CAF0u);
        QCOMPARE(s[7].couleur_rgb, 0x800080u);
    }

    void marques_activites()
    {
        const QList<colonne_marquee>& a = colonnes_activites();
        QCOMPARE(a.size(), 13);
        int total = 0;
        for (const colonne_marquee& c : a) {
            total += int(c.lignes.size());
            QVERIFY(std::is_sorted(c.lignes.begin(), c.lignes.end()));
            QVERIFY(c.lignes.first() >= 1 && c.lignes.last() <= 31);
        }
        QCOMPARE(total, 51);
        QCOMPARE(a[7].titre, QStringLiteral("A3-2"));
        QCOMPARE(a[7].lignes.size(), 10);
        QCOMPARE(a[7].lignes, (QList<int>{4, 5, 16, 17, 18, 19, 20, 21, 22, 23}));
        // Columns 1-3 blue, 4-6 green, 7-8 yellow, 9-13 red.
        const QList<std::uint32_t> couleurs{0x0000FF, 0x0000FF, 0x0000FF, 0x008000, 0x008000, 0x008000, 0xFFFF00,
                                            0xFFFF00, 0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000};
        for (int c = 0; c < 13; ++c)
            QCOMPARE(a[c].couleur_rgb, couleurs[c]);
        QCOMPARE(a.last().lignes, (QList<int>{6, 10, 26, 29, 30, 31}));
    }

    // The three fixed trees: nodes per level and the numbers of the second level.
    void arbres_data()
    {
        QTest::addColumn<int>("arbre");
        QTest::addColumn<QList<int>>("par_niveau");
        QTest::addColumn<QList<int>>("numeros_niveau_2");
        QTest::newRow("activités") << 0 << QList<int>{4, 13}
                                   << QList<int>{11, 12, 13, 21, 22, 23, 31, 32, 41, 42, 43, 44, 45};
        QTest::newRow("compétences") << 1 << QList<int>{7, 31}
                                     << QList<int>{11, 21, 22, 23, 24, 31, 32, 33, 34, 41, 42, 43, 44, 45, 46, 51,
                                                   52, 53, 54, 55, 56, 57, 58, 61, 62, 63, 64, 65, 71, 72, 73};
        QTest::newRow("savoirs") << 2 << QList<int>{8, 28, 1, 1} << QList<int>(28, 0);
    }

    void arbres()
    {
        QFETCH(int, arbre);
        QFETCH(QList<int>, par_niveau);
        QFETCH(QList<int>, numeros_niveau_2);
        QList<int> compte;
        QList<int> numeros;
        QList<const noeud_fixe*> niveau;
        for (const noeud_fixe& n : arbre_numero(arbre))
            niveau << &n;
        while (!niveau.isEmpty()) {
            compte << int(niveau.size());
            QList<const noeud_fixe*> suivant;
            for (const noeud_fixe* n : niveau) {
                if (compte.size() == 1)
                    QCOMPARE(n->numero, 0);
                if (compte.size() == 2)
                    numeros << n->numero;
                QVERIFY(!n->texte.isEmpty());
                for (const noeud_fixe& f : n->enfants)
                    suivant << &f;
            }
            niveau = suivant;
        }
        QCOMPARE(compte, par_niveau);
        QCOMPARE(numeros, numeros_niveau_2);
    }

    // Single nodes, found by their exact text: where they hang, their numbers.
    void noeuds_data()
    {
        QTest::addColumn<int>("arbre");
        QTest::addColumn<QStringList>("chemin");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("etat");
        QTest::newRow("fonction") << 0 << QStringList{QStringLiteral("F1 - Préparation des équipements")} << 0 << -1;
        QTest::newRow("activité A4-2") << 0
            << QStringList{QStringLiteral("F4 - Organisation"), QStringLiteral("A4-2 S'informer et se documenter")}
            << 42 << -1;
        QTest::newRow("C2-3") << 1
            << QStringList{QStringLiteral("C2 S'approprier les caractéristiques d'un système, en vue d'intervenir dans "
                                          "le cadre d'une évolution ou d'une opération de maintenance"),
                           QStringLiteral("C2-3 Analyser le fonctionnement de l’installation actuelle en vue de "
                                          "l’intervention")}
            << 23 << -1;
        QTest::newRow("C6 priviliégée") << 1
            << QStringList{QStringLiteral("C6 Etablir une relation priviliégée avec le client, en vue de fournir une "
                                          "prestation conforme à ses attentes")}
            << 0 << -1;
        QTest::newRow("S6-2") << 2
            << QStringList{QStringLiteral("S6 Qualité - sécurité - environnement - réglementation"),
                           QStringLiteral("S6-2 Habilitation électrique (réglementation, publication UTE C 18 510)")}
            << 0 << 444444;
        QTest::newRow("S6-3") << 2
            << QStringList{QStringLiteral("S6 Qualité - sécurité - environnement - réglementation"),
                           QStringLiteral("S6-3 Prévention des risques professionnels (PPSPS, ….)")}
            << 0 << 333333;
        QTest::newRow("S1-2") << 2
            << QStringList{QStringLiteral("S1 Domaines physiques spécifiques d’application"),
                           QStringLiteral("S1-2 Multimédia")}
            << 0 << -1;
        QTest::newRow("S0-1") << 2
            << QStringList{QStringLiteral("S0-Les systèmes spécifiques : architecture et équipements des domaines "
                                          "applicatifs"),
                           QStringLiteral("S0-1 Les systèmes électroniques d'alarme, sécurité, incendie")}
            << 0 << 113111;
        QTest::newRow("Les centrales") << 2
            << QStringList{QStringLiteral("S0-Les systèmes spécifiques : architecture et équipements des domaines "
                                          "applicatifs"),
                           QStringLiteral("S0-1 Les systèmes électroniques d'alarme, sécurité, incendie"),
                           QStringLiteral("S0-1.1 Les systèmes de détection intrusion"),
                           QStringLiteral("Les centrales")}
            << 0 << -1;
    }

    void noeuds()
    {
        QFETCH(int, arbre);
        QFETCH(QStringList, chemin);
        QFETCH(int, numero);
        QFETCH(int, etat);
        const QList<noeud_fixe>* niveau = &arbre_numero(arbre);
        const noeud_fixe* trouve = nullptr;
        for (const QString& texte : chemin) {
            trouve = nullptr;
            for (const noeud_fixe& n : *niveau)
                if (n.texte == texte)
                    trouve = &n;
            QVERIFY2(trouve, qPrintable(texte));
            niveau = &trouve->enfants;
        }
        QCOMPARE(trouve->numero, numero);
        QCOMPARE(trouve->etat, etat);
    }

private:
    static const QList<noeud_fixe>& arbre_numero(int a)
    {
        return a == 0 ? arbre_activites() : a == 1 ? arbre_competences() : arbre_savoirs();
    }
};

QTEST_GUILESS_MAIN(TestConstantesFixes)
#include "tst_constantes_fixes.moc"
