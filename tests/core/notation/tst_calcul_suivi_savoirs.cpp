// Knowledge follow-up without widgets: the tally counted on the tree, the
// taxonomic level a group label selects, each node's background, place and
// font, and the legend.
#include <QtTest>

#include <algorithm>

#include "core/notation/calcul_suivi_savoirs.h"
#include "core/variables.h"
#include "support/globales_test.h"

namespace {

// A small tree: two domains, the first with a sub-domain holding an item
// that holds another, and a second sub-domain.
QList<noeud_savoir> petit_arbre()
{
    // Each node is a text, a level, a state number and a flag; in places below the flag decides
    // bold, and the level sets x = 10 + 30 × level.
    return {
        {QStringLiteral("S0 Domaine"), 0, -1, true},
        {QStringLiteral("S0-1 Sous-domaine"), 1, 111111, true},
        {QStringLiteral("S0-1.1 Savoir"), 2, 333333, true},
        {QStringLiteral("Détail"), 3, 444444, false},
        {QStringLiteral("S0-2 Autre"), 1, 111131, false},
        {QStringLiteral("S1 Domaine"), 0, -1, true},
        {QStringLiteral("S1-1 Sous-domaine"), 1, 222222, false},
    };
}

// Writes one tally entry, its text and count, for a class, a group and an index.
void compter(int classe, int groupe, int k, const QString& texte, int nombre)
{
    suivi.compteurs_savoirs[classe][groupe][k].texte = texte;
    suivi.compteurs_savoirs[classe][groupe][k].nombre = nombre;
}

}  // namespace

class TestCalculSuiviSavoirs : public QObject {
    Q_OBJECT

private slots:
    void init() { reinitialiser_globales_donnees(); }

    void comptes_data()
    {
        QTest::addColumn<QStringList>("textes");
        QTest::addColumn<QList<int>>("nombres");
        QTest::addColumn<QList<int>>("comptes");
        // A sub-domain's count spreads to every deeper node below it and stops at node 4, which is
        // back at level 1.
        QTest::newRow("un sous-domaine et tout ce qu'il porte")
            << QStringList{"S0-1 Sous-domaine"} << QList<int>{3} << QList<int>{0, 3, 3, 3, 0, 0, 0};
        // A leaf has nothing below it, so only it gets the count.
        QTest::newRow("une feuille seule") << QStringList{"Détail"} << QList<int>{2}
                                           << QList<int>{0, 0, 0, 2, 0, 0, 0};
        // A domain's count reaches nodes 0 to 4 and stops at the next domain, node 5.
        QTest::newRow("un domaine jusqu'au suivant") << QStringList{"S0 Domaine"} << QList<int>{1}
                                                     << QList<int>{1, 1, 1, 1, 1, 0, 0};
        // Matching is on the exact text: a bare code, another case or a trailing space all miss.
        QTest::newRow("le texte exact seulement") << QStringList{"S0-1", "s1 domaine", "S1-1 Sous-domaine "}
                                                  << QList<int>{5, 5, 5} << QList<int>{0, 0, 0, 0, 0, 0, 0};
        // The later entry overwrites rather than adds: nodes 2 and 3 first get 4, then the
        // sub-domain sets nodes 1 to 3 to 1, not 5.
        QTest::newRow("l'entrée suivante l'emporte") << QStringList{"S0-1.1 Savoir", "S0-1 Sous-domaine"}
                                                     << QList<int>{4, 1} << QList<int>{0, 1, 1, 1, 0, 0, 0};
        // An entry with empty text is skipped even with a count of 9, while the next one still
        // applies.
        QTest::newRow("entrée vide sautée") << QStringList{"", "S1-1 Sous-domaine"} << QList<int>{9, 7}
                                            << QList<int>{0, 0, 0, 0, 0, 0, 7};
    }
    void comptes()
    {
        QFETCH(QStringList, textes);
        QFETCH(QList<int>, nombres);
        QFETCH(QList<int>, comptes);
        // Entries far apart in the tally, as a foreign file may leave them.
        for (int k = 0; k < textes.size(); ++k)
            compter(2, 1, 1 + 100 * k, textes[k], nombres[k]);
        QCOMPARE(compter_savoirs_arbre(petit_arbre(), suivi, 2, 1), comptes);
        // Another class or group has its own tally.
        QCOMPARE(compter_savoirs_arbre(petit_arbre(), suivi, 2, 2), QList<int>(7, 0));
        QCOMPARE(compter_savoirs_arbre(petit_arbre(), suivi, 3, 1), QList<int>(7, 0));
    }

    void comptes_hors_limites()
    {
        // Index 350 is read, so it is still inside the tally.
        compter(1, 1, 350, QStringLiteral("S0 Domaine"), 1);
        QCOMPARE(compter_savoirs_arbre(petit_arbre(), suivi, 1, 1).value(0), 1);
        // Class 0 and group 3 lie outside the tally and give all zeros.
        QCOMPARE(compter_savoirs_arbre(petit_arbre(), suivi, 0, 1), QList<int>(7, 0));
        QCOMPARE(compter_savoirs_arbre(petit_arbre(), suivi, 1, 3), QList<int>(7, 0));
        // Nodes beyond the 350 counts are never reached.
        QList<noeud_savoir> long_arbre(400, noeud_savoir{QStringLiteral("X"), 0, -1, false});
        compter(1, 1, 1, QStringLiteral("X"), 2);
        const QList<int> c = compter_savoirs_arbre(long_arbre, suivi, 1, 1);
        QCOMPARE(c.size(), 400);
        // c[349] is the 350th node.
        QCOMPARE(c[349], 2);
        QCOMPARE(c[350], 0);
    }

    void positions_data()
    {
        QTest::addColumn<QString>("libelle");
        QTest::addColumn<int>("position");
        // The six known labels select positions 1 to 6.
        QTest::newRow("AVM") << "AVM" << 1;
        QTest::newRow("AVP") << "AVP" << 2;
        QTest::newRow("ASI") << "ASI" << 3;
        QTest::newRow("TR") << "TR" << 4;
        QTest::newRow("ED") << "ED" << 5;
        QTest::newRow("EIE") << "EIE" << 6;
        // Any other label, including lower case and empty text, gives position 0.
        QTest::newRow("défaut 1") << "1" << 0;
        QTest::newRow("minuscules") << "ed" << 0;
        QTest::newRow("vide") << "" << 0;
    }
    void positions()
    {
        QFETCH(QString, libelle);
        QFETCH(int, position);
        QCOMPARE(position_chiffre_groupe(libelle), position);
    }

    void fonds_data()
    {
        QTest::addColumn<int>("classe");
        QTest::addColumn<QString>("libelle");
        QTest::addColumn<int>("etat");
        QTest::addColumn<int>("compte");
        QTest::addColumn<uint>("fond");
        // The label selects one digit of the state: position 5 for "ED" reads 3 in 111131 and 4 in
        // 444444; première and terminale map these levels to different backgrounds.
        QTest::newRow("première ED niveau 3") << 2 << "ED" << 111131 << 0 << 0x80FFFFu;
        QTest::newRow("première ED niveau 4") << 2 << "ED" << 444444 << 0 << 0x51A8FFu;
        QTest::newRow("terminale ED niveau 3") << 3 << "ED" << 111131 << 0 << 0x51A8FFu;
        QTest::newRow("terminale ED niveau 4") << 3 << "ED" << 444444 << 0 << 0x3535FFu;
        // Position 1 of 111131 is 1, a level that keeps the default background.
        QTest::newRow("première AVM niveau 1") << 2 << "AVM" << 111131 << 0 << 0xFFFFFFu;
        QTest::newRow("libellé 1") << 3 << "1" << 444444 << 0 << 0xFFFFFFu;
        // Class 1 keeps the default background even at level 4.
        QTest::newRow("seconde") << 1 << "ED" << 444444 << 0 << 0xFFFFFFu;
        QTest::newRow("état -1") << 3 << "ED" << -1 << 0 << 0xFFFFFFu;
        QTest::newRow("état nul") << 3 << "ED" << 0 << 0 << 0xFFFFFFu;
        // A five-digit state has no sixth digit for "EIE", so the default applies.
        QTest::newRow("pas de 6e chiffre") << 3 << "EIE" << 44444 << 0 << 0xFFFFFFu;
        // Any nonzero count, even -1, gives the same background whatever the class, label or
        // state.
        QTest::newRow("traité sur niveau 4") << 3 << "ED" << 444444 << 2 << 0x6CD900u;
        QTest::newRow("traité sans niveau") << 1 << "1" << -1 << 1 << 0x6CD900u;
        QTest::newRow("traité, compte négatif") << 2 << "ED" << 111131 << -1 << 0x6CD900u;
    }
    void fonds()
    {
        QFETCH(int, classe);
        QFETCH(QString, libelle);
        QFETCH(int, etat);
        QFETCH(int, compte);
        QFETCH(uint, fond);
        // Chains the two steps as the page would: label to position, then position, state and
        // count to background.
        QCOMPARE(uint(fond_noeud_savoir(classe, position_chiffre_groupe(libelle), etat, compte)), fond);
    }

    void places()
    {
        // One place per node, in node order.
        const QList<place_noeud_savoir> p = placer_noeuds_savoirs(petit_arbre());
        QCOMPARE(p.size(), 7);
        const struct {
            int i, x, y, taille;
            bool gras;
            uint couleur;
        } attendu[] = {
            {0, 10, 0, 10, true, 0xFF0000},  {1, 40, 15, 8, true, 0},   {2, 70, 30, 8, true, 0},
            {3, 100, 45, 8, false, 0},       {4, 40, 60, 8, false, 0},  {5, 10, 90, 10, true, 0xFF0000},
            {6, 40, 105, 8, false, 0},
        };
        for (const auto& a : attendu) {
            QCOMPARE(p[a.i].x, a.x);
            QCOMPARE(p[a.i].y, a.y);
            QCOMPARE(p[a.i].taille, a.taille);
            QCOMPARE(p[a.i].gras, a.gras);
            QCOMPARE(uint(p[a.i].couleur), a.couleur);
        }
    }

    void legendes_data()
    {
        QTest::addColumn<int>("classe");
        QTest::addColumn<QStringList>("textes");
        QTest::addColumn<QList<QRect>>("carres");  // from (x, y) to (x2, y2) as left, top, right, bottom
        QTest::addColumn<QList<uint>>("couleurs");
        // Class 1 gets a single square, for treated knowledge, spanning x 780 to 850.
        QTest::newRow("seconde") << 1 << QStringList{"Légende :", "Savoirs traités :"}
                                 << QList<QRect>{QRect(QPoint(780, 15), QPoint(850, 30))} << QList<uint>{0x6CD900};
        const QStringList trois{"Légende :", "Savoirs traités :", "Non traités, niveau taxonomique 3 :",
                                "Non traités, niveau taxonomique 4 :"};
        // The three squares stack every 15 from y 15, at x 870 to 940.
        const QList<QRect> carres{QRect(QPoint(870, 15), QPoint(940, 30)), QRect(QPoint(870, 30), QPoint(940, 45)),
                                  QRect(QPoint(870, 45), QPoint(940, 60))};
        // The square colours equal the backgrounds fonds expects: the treated one first, then
        // levels 3 and 4 of the class.
        QTest::newRow("première") << 2 << trois << carres << QList<uint>{0x6CD900, 0x80FFFF, 0x51A8FF};
        QTest::newRow("terminale") << 3 << trois << carres << QList<uint>{0x6CD900, 0x51A8FF, 0x3535FF};
    }
    void legendes()
    {
        QFETCH(int, classe);
        QFETCH(QStringList, textes);
        QFETCH(QList<QRect>, carres);
        QFETCH(QList<uint>, couleurs);
        QStringList t;
        QList<QRect> c;
        QList<uint> k;
        for (const element_legende& e : legende_suivi_savoirs(classe)) {
            // An element with empty text is a coloured square; any other element is a text line.
            if (e.texte.isEmpty()) {
                c.append(QRect(QPoint(e.x, e.y), QPoint(e.x2, e.y2)));
                k.append(e.couleur);
            } else {
                t.append(e.texte);
                // Text lines sit at x 700, one every 15 from y 0, and only the first one is bold.
                QCOMPARE(e.x, 700);
                QCOMPARE(e.y, 15 * (t.size() - 1));
                QCOMPARE(e.gras, t.size() == 1);
            }
        }
        QCOMPARE(t, textes);
        QCOMPARE(c, carres);
        QCOMPARE(k, couleurs);
    }

    void arbre_du_referentiel()
    {
        const QList<noeud_savoir>& noeuds = noeuds_suivi_savoirs();
        // Index of the first node whose text starts with the prefix, or -1.
        const auto indice = [&noeuds](const QString& debut) {
            for (int i = 0; i < noeuds.size(); ++i)
                if (noeuds[i].texte.startsWith(debut))
                    return i;
            return -1;
        };
        // The trailing spaces keep "S0-1 " from matching "S0-1.1 ..." and "S1 " from matching
        // "S1-...".
        const int s0 = indice(QStringLiteral("S0-Les")), s01 = indice(QStringLiteral("S0-1 ")),
                  s011 = indice(QStringLiteral("S0-1.1 ")), centrales = indice(QStringLiteral("Les centrales")),
                  s02 = indice(QStringLiteral("S0-2 ")), s1 = indice(QStringLiteral("S1 ")),
                  s2 = indice(QStringLiteral("S2 "));
        // Every prefix is found, and S0 is the very first node.
        QVERIFY(s0 == 0 && s01 > 0 && s011 > 0 && centrales > 0 && s02 > 0 && s1 > 0 && s2 > 0);
        QCOMPARE(noeuds[centrales].niveau, 3);

        // Index 5 is arbitrary; the text must equal the node's text exactly.
        compter(2, 1, 5, QStringLiteral("S0-1 Les systèmes électroniques d'alarme, sécurité, incendie"), 2);
        const QList<int> c = compter_savoirs_arbre(noeuds, suivi, 2, 1);
        QCOMPARE(c[s01], 2);
        QCOMPARE(c[s011], 2);
        QCOMPARE(c[centrales], 2);
        QCOMPARE(c[s02], 0);
        QCOMPARE(c[s0], 0);
        // Exactly three nodes get the count, so below S0-1 the count reaches only S0-1.1 and "Les
        // centrales" before S0-2.
        QCOMPARE(std::count(c.begin(), c.end(), 2), 3);

        const QList<place_noeud_savoir> p = placer_noeuds_savoirs(noeuds);
        QCOMPARE(QPoint(p[s01].x, p[s01].y), QPoint(40, 15));
        QVERIFY(p[s01].gras);
        QCOMPARE(p[s01].taille, 8);
        QCOMPARE(QPoint(p[centrales].x, p[centrales].y), QPoint(100, 45));
        QVERIFY(!p[centrales].gras);
        QCOMPARE(uint(p[centrales].couleur), 0u);
        for (int i : {s1, s2}) {
            QCOMPARE(p[i].taille, 10);
            QCOMPARE(uint(p[i].couleur), 0xFF0000u);
        }
        // The domains S1 and S2 sit at y 150 and 225.
        QCOMPARE(QPoint(p[s1].x, p[s1].y), QPoint(10, 150));
        QCOMPARE(QPoint(p[s2].x, p[s2].y), QPoint(10, 225));
        // The whole list fits the page's image.
        QVERIFY(p.last().y + 15 <= HAUTEUR_IMAGE_SAVOIRS);
    }

    void titres_et_groupes()
    {
        // Class 1 is named "2nd", and the suffix is appended exactly as given.
        QCOMPARE(titre_suivi_savoirs(1, QString()), QStringLiteral("Suivi des savoirs de la classe de 2nd"));
        QCOMPARE(titre_suivi_savoirs(2, QStringLiteral(" - essai.EVA")),
                 QStringLiteral("Suivi des savoirs de la classe de première - essai.EVA"));
        QCOMPARE(titre_suivi_savoirs(3, QString()), QStringLiteral("Suivi des savoirs de la classe de terminale"));
        // Without names, groups show their numbers.
        QCOMPARE(groupes_suivi_savoirs(suivi), (QStringList{"1", "2"}));
        suivi.parametres.nom_groupe[2] = QStringLiteral("ED");
        // A name set for group 2 replaces only that group's label.
        QCOMPARE(groupes_suivi_savoirs(suivi), (QStringList{"1", "ED"}));
    }
};

QTEST_GUILESS_MAIN(TestCalculSuiviSavoirs)
#include "tst_calcul_suivi_savoirs.moc"
