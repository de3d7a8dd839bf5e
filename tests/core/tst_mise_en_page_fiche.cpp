// The work sheet's layout in its three variants, and the writes of its
// word-processor export, read as plain lists.
#include <QtTest>

#include "core/mise_en_page_fiche.h"
#include "core/remplissage_fiche_word.h"
#include "core/variablesbepseid.h"
#include "support/globales_test.h"

// Lets the variant enum be used as a QTest data column.
Q_DECLARE_METATYPE(variante_fiche)

namespace {

// Separates paragraphs inside one exported cell.
const QString CR = QStringLiteral("\r");

// A sheet with every heading field filled. Its block arrays stay empty, so each test adds only the
// block lines it checks.
enregistrement_fiche fiche_remplie()
{
    enregistrement_fiche f{};
    f.repere = QStringLiteral("R12");
    f.niveau = QStringLiteral("Première");
    f.champ_professionnel = QStringLiteral("AVM");
    f.type_activite = QStringLiteral("Travaux dirigés");
    f.systeme = QStringLiteral("Alarme");
    f.lieu = QStringLiteral("Atelier B");
    f.temps_prevu = QStringLiteral("4 h");
    f.centre_interet = QStringLiteral("CI3 Sécurité");
    return f;
}

// Collects in layout order the texts of one row. A line number above 0 marks a block line, and
// lignes_de_bloc chooses block lines or the row's own texts.
QStringList textes_du_rang(const QList<element_fiche>& l, int rang, bool lignes_de_bloc = false)
{
    QStringList t;
    for (const element_fiche& e : l)
        if (e.sorte == element_fiche::genre::texte && e.rang == rang && (e.ligne > 0) == lignes_de_bloc)
            t << e.texte;
    return t;
}

// Returns the first element at that row and line, or null. Null is how an empty block line is seen
// to produce no element.
const element_fiche* ligne_de_bloc(const QList<element_fiche>& l, int rang, int ligne)
{
    for (const element_fiche& e : l)
        if (e.rang == rang && e.ligne == ligne)
            return &e;
    return nullptr;
}

}  // namespace

class TestMiseEnPageFiche : public QObject {
    Q_OBJECT

private slots:
    void init() { reinitialiser_globales_donnees(); }

    // The texts that differ between the form, the preview and the paper.
    void variantes_data()
    {
        QTest::addColumn<variante_fiche>("variante");
        QTest::addColumn<int>("rang");
        QTest::addColumn<QStringList>("textes");
        const auto F = variante_fiche::formulaire;
        const auto A = variante_fiche::apercu;
        const auto I = variante_fiche::impression;
        QTest::newRow("4 formulaire") << F << 4 << QStringList{"Repère :"};
        QTest::newRow("4 aperçu") << A << 4 << QStringList{"Repère : R12"};
        QTest::newRow("4 impression") << I << 4 << QStringList{"Repère : R12"};
        QTest::newRow("5 aperçu") << A << 5 << QStringList{"Niveau : Première"};
        QTest::newRow("6 impression") << I << 6 << QStringList{"Champ professionnel : AVM"};
        QTest::newRow("8 aperçu") << A << 8 << QStringList{"Fiche de travaux liés à des activités de : Travaux dirigés"};
        QTest::newRow("10 formulaire") << F << 10 << QStringList{};
        QTest::newRow("10 aperçu") << A << 10 << QStringList{"Centre d'intérêt : CI3 Sécurité"};
        QTest::newRow("10 impression") << I << 10 << QStringList{"CI : CI3 Sécurité"};
        QTest::newRow("11 formulaire") << F << 11 << QStringList{"Système :"};
        QTest::newRow("11 aperçu") << A << 11 << QStringList{"Système :Alarme"};
        QTest::newRow("11 impression") << I << 11 << QStringList{"Système ou sous-système : Alarme"};
        QTest::newRow("12 formulaire") << F << 12 << QStringList{"Lieu d'activité :"};
        QTest::newRow("12 aperçu") << A << 12 << QStringList{"Lieu d'activité :Atelier B"};
        QTest::newRow("12 impression") << I << 12 << QStringList{"Lieu d'activité : Atelier B"};
        const QString definition = QStringLiteral("Définition des tâches confiées à l'élève à l'occasion");
        QTest::newRow("14 formulaire") << F << 14 << QStringList{definition, "de la séquence de :"};
        QTest::newRow("14 aperçu") << A << 14 << QStringList{definition, "de la séquence de :Travaux dirigés"};
        QTest::newRow("14 impression") << I << 14 << QStringList{definition, "de la séquence de : Travaux dirigés"};
        QTest::newRow("21 formulaire") << F << 21 << QStringList{};
        QTest::newRow("21 aperçu") << A << 21 << QStringList{"Fonctions et tâches :"};
        QTest::newRow("21 impression") << I << 21 << QStringList{"Fonctions et tâches :"};
        QTest::newRow("25 formulaire") << F << 25 << QStringList{};
        QTest::newRow("29 formulaire") << F << 29 << QStringList{"Temps prévu :", "Temps passé :"};
        QTest::newRow("29 aperçu") << A << 29 << QStringList{"Temps prévu :4 h", "Temps passé :"};
        QTest::newRow("29 impression") << I << 29 << QStringList{"Temps prévu : 4 h", "Temps passé :"};
        QTest::newRow("30 impression") << I << 30 << QStringList{"Nom de l'élève :", "Note de l'élève :"};
    }
    void variantes()
    {
        QFETCH(variante_fiche, variante);
        QFETCH(int, rang);
        QFETCH(QStringList, textes);
        // Only the row's own texts are compared; block lines are excluded.
        QCOMPARE(textes_du_rang(mise_en_page_fiche(variante, fiche_remplie()), rang), textes);
    }

    // Every variant: the frame first, the 30 rows in order, the fonts the sheet names.
    void structure_commune()
    {
        for (auto v : {variante_fiche::formulaire, variante_fiche::apercu, variante_fiche::impression}) {
            const QList<element_fiche> l = mise_en_page_fiche(v, fiche_remplie());
            QCOMPARE(l.first().sorte, element_fiche::genre::cadre);
            // The frame spans (10, 10) to (200, 288).
            QCOMPARE(QList<int>({l.first().x, l.first().y, l.first().x2, l.first().y2}), QList<int>({10, 10, 200, 288}));
            int rang = 0;
            int traits = 0;
            for (const element_fiche& e : l) {
                // Rows never go back and never pass 30; the last element must be in row 30.
                QVERIFY(e.rang >= rang && e.rang <= 30);
                rang = e.rang;
                if (e.sorte != element_fiche::genre::texte) {
                    QCOMPARE(e.epaisseur, 1);
                    ++traits;
                }
            }
            QCOMPARE(rang, 30);
            // Non-text elements are the frame plus 14 others, each of thickness 1.
            QCOMPARE(traits, 1 + 14);
            const element_fiche& titre = l.at(1);
            QCOMPARE(titre.texte, QStringLiteral("Bac Pro Systèmes Electroniques Numériques"));
            QVERIFY(titre.gras && titre.points == 14 && titre.x == 12 && titre.y == 15);
            for (const element_fiche& e : l) {
                // Row 27 is the only underlined one: its heading at (12, 250), 10 pt, not bold.
                if (e.rang == 27) {
                    QVERIFY(e.souligne && !e.gras && e.points == 10);
                    QCOMPARE(QPoint(e.x, e.y), QPoint(12, 250));
                    QCOMPARE(e.texte, QStringLiteral("Evaluation proposée par le professeur :"));
                } else {
                    QVERIFY(!e.souligne);
                }
                if (e.rang == 6)
                    QVERIFY(e.gras && e.points == 12);
            }
        }
    }

    // Block lines: 8 mm under the heading, 4 mm apart, an empty line leaving its gap.
    void lignes_des_blocs()
    {
        enregistrement_fiche f = fiche_remplie();
        f.prerequis[1] = QStringLiteral("Loi d'Ohm");
        f.prerequis[3] = QStringLiteral("Schémas");
        for (int i = 1; i <= 7; ++i)
            f.evaluation[i] = QStringLiteral("Eval %1").arg(i);
        f.taches[11] = QStringLiteral("A3-2");
        f.competences[15] = QStringLiteral("C5-6");
        for (auto v : {variante_fiche::apercu, variante_fiche::impression}) {
            const QList<element_fiche> l = mise_en_page_fiche(v, f);
            const element_fiche* p1 = ligne_de_bloc(l, 17, 1);
            QVERIFY(p1);
            QCOMPARE(p1->texte, QStringLiteral("Loi d'Ohm"));
            // Line n has pas 4×n from the same y. The numbers agree with y_total being y plus pas:
            // 73 + 4 = 77, 73 + 12 = 85.
            QCOMPARE(QList<int>({p1->x, p1->y, p1->pas, p1->y_total()}), QList<int>({12, 73, 4, 77}));
            QVERIFY(!ligne_de_bloc(l, 17, 2));
            QCOMPARE(ligne_de_bloc(l, 17, 3)->y_total(), 85);
            QCOMPARE(ligne_de_bloc(l, 17, 3)->pas, 12);
            const element_fiche* e7 = ligne_de_bloc(l, 27, 7);
            // The seventh evaluation line: 254 + 28 = 282, which stays inside the frame's bottom
            // at 288.
            QCOMPARE(QList<int>({e7->x, e7->y, e7->pas}), QList<int>({12, 254, 28}));
            QCOMPARE(e7->y_total(), 282);
            QVERIFY(!e7->souligne && !e7->gras && e7->points == 10);
            QCOMPARE(QList<int>({ligne_de_bloc(l, 21, 11)->x, ligne_de_bloc(l, 21, 11)->y_total()}),
                     QList<int>({107, 117}));
            QCOMPARE(ligne_de_bloc(l, 25, 15)->y_total(), 252);
            QCOMPARE(textes_du_rang(l, 17, true), QStringList({"Loi d'Ohm", "Schémas"}));
        }
        // The form variant lays out no block lines at all.
        QCOMPARE(textes_du_rang(mise_en_page_fiche(variante_fiche::formulaire, f), 17, true), QStringList());
    }

    // The export's 87 writes, in order, with their texts.
    void ecritures_export()
    {
        enregistrement_fiche f = fiche_remplie();
        f.prerequis[1] = QStringLiteral("P1");
        f.prerequis[2] = QStringLiteral("P2");
        f.prerequis[9] = QStringLiteral("au-delà de 7");
        f.criteres_evaluation[11] = QStringLiteral("C11");
        f.savoirs[1] = QStringLiteral("S1-1");
        f.evaluation[7] = QStringLiteral("E7");
        const QList<ecriture_cellule> e = ecritures_fiche_word(f);
        // The first three sections each take a heading plus 7 lines (writes 6–29). The next four
        // take a heading plus 11 (30–77). The evaluation cell takes 8 (78–85), and the times take
        // 1.
        QCOMPARE(e.size(), 87);
        // Fields are row, column, replace flag, text. The header cell joins repère and niveau with
        // CR.
        QCOMPARE(e[0], (ecriture_cellule{1, 2, true, "Repère : R12" + CR + "Niveau : Première"}));
        QCOMPARE(e[1], (ecriture_cellule{2, 1, false, "AVM"}));
        QCOMPARE(e[2], (ecriture_cellule{3, 1, false, "Travaux dirigés"}));
        QCOMPARE(e[3], (ecriture_cellule{4, 1, false, "CI3 Sécurité"}));
        QCOMPARE(e[4], (ecriture_cellule{5, 1, false, "Alarme"}));
        QCOMPARE(e[5], (ecriture_cellule{5, 2, false, "Atelier B"}));
        // A sheet with 2 prerequisite lines still appends 7 lines, the last 5 a bare CR.
        QCOMPARE(e[6], (ecriture_cellule{7, 1, false, "1 - PREREQUIS :" + CR}));
        QCOMPARE(e[7].texte, "P1" + CR);
        QCOMPARE(e[8].texte, "P2" + CR);
        for (int i = 9; i <= 13; ++i)
            QCOMPARE(e[i], (ecriture_cellule{7, 1, false, CR}));
        QCOMPARE(e[14], (ecriture_cellule{7, 1, false, "2 - EN AYANT A VOTRE DISPOSITION :" + CR}));
        QCOMPARE(e[22], (ecriture_cellule{7, 1, false, "3 - ON VOUS DEMANDE :" + CR}));
        QCOMPARE(e[30], (ecriture_cellule{7, 1, false, "4 - CRITERES D'EVALUATION :" + CR}));
        // Write 41 is the eleventh criteria line after the heading at 30.
        QCOMPARE(e[41].texte, "C11" + CR);
        QCOMPARE(e[42], (ecriture_cellule{7, 2, false, "FONCTIONS ET TACHES :" + CR}));
        QCOMPARE(e[54], (ecriture_cellule{8, 2, false, "SAVOIRS ASSOCIES :" + CR}));
        QCOMPARE(e[55].texte, "S1-1" + CR);
        QCOMPARE(e[66], (ecriture_cellule{9, 2, false, "COMPETENCES :" + CR}));
        QCOMPARE(e[78], (ecriture_cellule{10, 1, false, CR}));
        QCOMPARE(e[85], (ecriture_cellule{10, 1, false, "E7" + CR}));
        // The last write replaces its cell with both times, an empty paragraph between them.
        QCOMPARE(e[86], (ecriture_cellule{10, 2, true, "Temps prévu : 4 h" + CR + CR + "Temps passé : "}));
        // The cells, in order, and only the first and last writes replace.
        QList<QPoint> cellules;
        for (const ecriture_cellule& w : e) {
            // Records each new cell once, as (column, row), in the order the writes reach it.
            if (cellules.isEmpty() || cellules.last() != QPoint(w.colonne, w.ligne))
                cellules << QPoint(w.colonne, w.ligne);
            // Only the first write and the last one, identified by address, may replace a cell's
            // text.
            QCOMPARE(w.remplace, &w == &e.first() || &w == &e.last());
        }
        QCOMPARE(cellules, (QList<QPoint>{{2, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 5}, {1, 7}, {2, 7}, {2, 8},
                                          {2, 9}, {1, 10}, {2, 10}}));
        for (const ecriture_cellule& w : e)
            QVERIFY(!w.texte.contains(QStringLiteral("au-delà")));
    }
};

// Builds a main without any application object.
QTEST_APPLESS_MAIN(TestMiseEnPageFiche)
#include "tst_mise_en_page_fiche.moc"
