// The knowledge browser's computations: domain of a node, competences of a
// domain, taxonomic level, document path.
#include <QtTest>

#include "core/constantes_fixes.h"
#include "core/referentiel/savoirs_referentiel.h"

Q_DECLARE_METATYPE(champ_professionnel)

namespace {

// The slots (1..31) that hold a code.
QList<int> cases_remplies(const QStringList& cases)
{
    // Collects the 1-based positions of the non-empty entries, so {"C11", "", "C22"} gives {1, 3};
    // the position matches the slot numbering the data rows use.
    QList<int> r;
    for (int i = 0; i < cases.size(); ++i)
        if (!cases[i].isEmpty())
            r << i + 1;
    return r;
}

// Inclusive range from a to b, so de(1, 31) has 31 values; a > b gives an empty list.
QList<int> de(int a, int b)
{
    QList<int> r;
    for (int i = a; i <= b; ++i)
        r << i;
    return r;
}

}  // namespace

class TestSavoirsReferentiel : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a node's text, its parent's text and whether it has children, then the domain
    // domaine_savoir must return and the slots associer_competences_savoir must fill for that
    // domain.
    void domaine_et_competences_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<bool>("enfants");
        QTest::addColumn<QString>("domaine");
        QTest::addColumn<QList<int>>("remplis");
        const QList<int> tout = de(1, 31);
        // S1 fills slots 3, 4, 5, 9 and 11 to 23; S2 keeps the same set minus 11, 12, 16 and 20.
        const QList<int> s1 = QList<int>{3, 4, 5, 9} + de(11, 23);
        const QList<int> s2{3, 4, 5, 9, 13, 14, 15, 17, 18, 19, 21, 22, 23};
        QTest::newRow("domaine S0") << QStringLiteral(
            "S0-Les systèmes spécifiques : architecture et équipements des domaines applicatifs")
                                    << QString() << true << "S0" << tout;
        QTest::newRow("domaine S1") << QStringLiteral("S1 Domaines physiques spécifiques d’application")
                                    << QString() << true << "S1" << s1;
        QTest::newRow("sous-domaine S2-3") << QStringLiteral("S2-3 Stockage et mémorisation")
                                           << QStringLiteral("S2 Acquisition et restitution de l’information")
                                           << false << "S2" << s2;
        // An empty parent still yields S3, so a numbered sub-domain gets its domain from its own
        // text.
        QTest::newRow("sous-domaine S3-1") << QStringLiteral("S3-1 Supports physiques") << QString() << false
                                           << "S3" << de(1, 23);
        QTest::newRow("S4") << QStringLiteral("S4-1 Les matériels") << QString() << false << "S4" << tout;
        QTest::newRow("S5-3 en double") << QStringLiteral("S5-3 Maintenance corrective")
                                        << QStringLiteral("S5 Installation - mise en service - maintenance")
                                        << false << "S5" << de(1, 23);
        QTest::newRow("S6") << QStringLiteral("S6-4 Valorisation des produits en fin de vie") << QString() << false
                            << "S6" << tout;
        QTest::newRow("S7") << QStringLiteral("S7-1 Communication orale") << QString() << false << "S7" << tout;
        // A leaf takes its parent's domain.
        QTest::newRow("Les centrales") << QStringLiteral("Les centrales")
                                       << QStringLiteral("S0-1.1 Les systèmes de détection intrusion") << false
                                       << "S0" << tout;
        // A node with children keeps its own two characters.
        QTest::newRow("noeud non numéroté avec enfants")
            << QStringLiteral("Les centrales") << QStringLiteral("S0-1.1 Les systèmes de détection intrusion")
            << true << "Le" << QList<int>();
        // A leaf takes the first two characters of its parent's text even when they are not a
        // domain code; "Câ" then fills no slot.
        QTest::newRow("feuille sans domaine ni parent de domaine")
            << QStringLiteral("Les câbles") << QStringLiteral("Câblage structuré") << false << "Câ" << QList<int>();
        // A leaf with no parent gets an empty domain.
        QTest::newRow("feuille au sommet") << QStringLiteral("Divers") << QString() << false << QString()
                                           << QList<int>();
        // Only S0 to S7 have competences; S8 is returned as the domain but every slot stays empty.
        QTest::newRow("S8 n'est pas un domaine") << QStringLiteral("S8-1 Autre") << QString() << true << "S8"
                                                 << QList<int>();
        // Matching is case-sensitive: "s0" fills nothing.
        QTest::newRow("minuscules") << QStringLiteral("s0-1 systèmes") << QString() << true << "s0"
                                    << QList<int>();
        QTest::newRow("texte vide") << QString() << QString() << false << QString() << QList<int>();
    }
    // Chains the three functions the way the browser does: text to domain, domain to 31 slots,
    // slots to display lines.
    void domaine_et_competences()
    {
        QFETCH(QString, texte);
        QFETCH(QString, parent);
        QFETCH(bool, enfants);
        QFETCH(QString, domaine);
        QFETCH(QList<int>, remplis);
        const QString d = domaine_savoir(texte, parent, enfants);
        QCOMPARE(d, domaine);
        const QStringList cases = associer_competences_savoir(d);
        // The slot list has 31 entries for every row, even when the domain is unknown or empty.
        QCOMPARE(cases.size(), 31);
        QCOMPARE(cases_remplies(cases), remplis);
        // The list shows the label of each filled slot, in row order.
        const QStringList lignes = lignes_competences_savoir(cases);
        // One line per filled slot, so empty slots produce no line and the count equals the filled
        // positions.
        QCOMPARE(lignes.size(), remplis.size());
        for (int k = 0; k < remplis.size(); ++k)
            QCOMPARE(lignes[k], intitules_competences_tableau()[remplis[k] - 1]);
    }

    void codes_des_lignes()
    {
        // S0 fills every one of the 31 slots, which fixes the code held by each row index.
        const QStringList s0 = associer_competences_savoir(QStringLiteral("S0"));
        QCOMPARE(s0, (QStringList{"C11", "C21", "C22", "C23", "C24", "C31", "C32", "C33", "C34", "C41", "C42",
                                  "C43", "C44", "C45", "C46", "C51", "C52", "C53", "C54", "C55", "C56", "C57",
                                  "C58", "C61", "C62", "C63", "C64", "C65", "C71", "C72", "C73"}));
        const QStringList s2 = associer_competences_savoir(QStringLiteral("S2"));
        QCOMPARE(s2[2], QStringLiteral("C22"));
        QCOMPARE(s2[22], QStringLiteral("C58"));
        // Index 9 (slot 10, C41 under S0) is empty for S2, since slot 10 is not in S2's set.
        QCOMPARE(s2[9], QString());
        // The first competence listed for S2, the last one for S0.
        QCOMPARE(lignes_competences_savoir(s2).first(),
                 QStringLiteral("C2-2   Recueillir les informations relatives à l'exploitation et..."));
        QCOMPARE(lignes_competences_savoir(s0).last(), QStringLiteral("C7-3   Gérer et distribuer les ressources"));
        // Fewer slots than rows: only those given are read.
        QCOMPARE(lignes_competences_savoir(QStringList{"C11"}).size(), 1);
        // An empty slot list gives no lines.
        QCOMPARE(lignes_competences_savoir(QStringList()).size(), 0);
    }

    // The shipped knowledge tree: every node below a domain belongs to it.
    void arbre_livre()
    {
        // The first level holds exactly eight domains, expected in order S0 to S7, so index k must
        // yield the code "S" followed by k.
        const QList<noeud_fixe>& domaines = arbre_savoirs();
        QCOMPARE(domaines.size(), 8);
        int sous_domaines = 0;
        for (int k = 0; k < 8; ++k) {
            const noeud_fixe& domaine = domaines[k];
            const QString code = QStringLiteral("S%1").arg(k);
            QCOMPARE(domaine_savoir(domaine.texte, QString(), !domaine.enfants.isEmpty()), code);
            // The state stored on a domain node gives level 0, here checked for AVM.
            QCOMPARE(niveau_taxonomique(domaine.etat, champ_professionnel::AVM), 0);
            for (const noeud_fixe& sous : domaine.enfants) {
                ++sous_domaines;
                QCOMPARE(domaine_savoir(sous.texte, domaine.texte, !sous.enfants.isEmpty()), code);
            }
        }
        // Total sub-domains across the eight domains, counted as the loop checks that each
        // inherits its domain code.
        QCOMPARE(sous_domaines, 28);
        // S0-4 (111131): level 3 for ED, 1 for the other fields.
        const noeud_fixe& s0_4 = domaines[0].enfants[3];
        QCOMPARE(s0_4.texte, QStringLiteral("S0-4 Les systèmes électrodomestiques"));
        QCOMPARE(niveau_taxonomique(s0_4.etat, champ_professionnel::ED), 3);
        QCOMPARE(niveau_taxonomique(s0_4.etat, champ_professionnel::EIE), 1);
        // "Les centrales" takes S0 from its parent.
        const noeud_fixe& s0_1_1 = domaines[0].enfants[0].enfants.at(0);
        const noeud_fixe& centrales = s0_1_1.enfants.at(0);
        QCOMPARE(centrales.texte, QStringLiteral("Les centrales"));
        QCOMPARE(domaine_savoir(centrales.texte, s0_1_1.texte, false), QStringLiteral("S0"));
        // This leaf's numero is 0.
        QCOMPARE(centrales.numero, 0);
    }

    // Each field reads one digit of etat. From 323322, AVP reads 2 and TR reads 3.
    void niveau_data()
    {
        QTest::addColumn<int>("etat");
        QTest::addColumn<champ_professionnel>("champ");
        QTest::addColumn<int>("niveau");
        QTest::newRow("111131 ED") << 111131 << champ_professionnel::ED << 3;
        QTest::newRow("111131 AVM") << 111131 << champ_professionnel::AVM << 1;
        QTest::newRow("111131 EIE") << 111131 << champ_professionnel::EIE << 1;
        QTest::newRow("113111 ASI") << 113111 << champ_professionnel::ASI << 3;
        QTest::newRow("323322 AVP") << 323322 << champ_professionnel::AVP << 2;
        QTest::newRow("323322 TR") << 323322 << champ_professionnel::TR << 3;
        QTest::newRow("444444 EIE") << 444444 << champ_professionnel::EIE << 4;
        // Negative and zero states give level 0 for any field tested.
        QTest::newRow("domaine -1") << -1 << champ_professionnel::AVM << 0;
        QTest::newRow("zéro") << 0 << champ_professionnel::ED << 0;
        // A two-digit state is too short for the digit TR reads, so TR gets 0. AVP's digit lies
        // inside those two digits and gives 2.
        QTest::newRow("trop court") << 12 << champ_professionnel::TR << 0;
        QTest::newRow("court, position tenue") << 12 << champ_professionnel::AVP << 2;
    }
    void niveau()
    {
        QFETCH(int, etat);
        QFETCH(champ_professionnel, champ);
        QFETCH(int, niveau);
        QCOMPARE(niveau_taxonomique(etat, champ), niveau);
    }

    void document()
    {
        // A positive number n maps to the relative path Savoirs/Exigences/n.rtf.
        QCOMPARE(chemin_exigences(12), QStringLiteral("Savoirs/Exigences/12.rtf"));
        QCOMPARE(chemin_exigences(106), QStringLiteral("Savoirs/Exigences/106.rtf"));
        // Zero and negative numbers give an empty string rather than a path.
        QCOMPARE(chemin_exigences(0), QString());
        QCOMPARE(chemin_exigences(-3), QString());
    }
};

// Runs the tests under a QCoreApplication, with no GUI needed.
QTEST_GUILESS_MAIN(TestSavoirsReferentiel)
#include "tst_savoirs_referentiel.moc"
