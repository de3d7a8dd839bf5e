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
};

QTEST_GUILESS_MAIN(TestConstantesFixes)
#include "tst_constantes_fixes.moc"
