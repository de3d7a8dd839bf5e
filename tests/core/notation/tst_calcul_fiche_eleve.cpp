// The student sheet and the diagnostic chart without widgets: rows and header
// texts from the graded slots, the mark format, the grid's height and the
// chart's bars.
#include <QtTest>

#include "core/notation/calcul_fiche_eleve.h"
#include "core/variables.h"
#include "support/fixture_notation.h"

using namespace fixture_notation;

namespace {

// Returns the slot of the first student of CLASSE with that name, after giving it a title, since
// the sheet skips untitled slots. A name missing from the class ends the run through qFatal.
resultat_TP& slot(const QString& nom, int semestre, int s, const QString& titre)
{
    for (enregistrement_eleve& e : suivi.eleves[CLASSE])
        if (e.nom == nom) {
            resultat_TP& r = e.resultats[semestre][s];
            r.titre_TP = titre;
            return r;
        }
    qFatal("élève absent de la fixture");
}

// Sets the three thresholds of competence line `ligne`: n1 as the minimum average, n2 as the
// number of validations needed, and n3 as the mark that counts as a validation.
void poser_seuils(int ligne, int n1, int n2, int n3)
{
    suivi.parametres.seuils.moyenne_mini[ligne] = n1;
    suivi.parametres.seuils.nb_validations[ligne] = n2;
    suivi.parametres.seuils.note_validation[ligne] = n3;
}

// The column of competence line j: number, title, then the header cells.
QStringList colonne(const fiche_eleve_calculee& f, int j)
{
    QStringList c;
    // Rows 0 to 3 hold the code, the number of evaluations, the number of validations and the
    // average. They are read at j + 1 because column 1 holds the row labels.
    for (int r = 0; r <= 3; ++r)
        c << f.entetes[r][j + 1];
    return c;
}

}  // namespace

class TestCalculFicheEleve : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before each test function, so every test starts from the fixture as
    // preparer() sets it.
    void init() { preparer(); }

    void lignes_dans_l_ordre_des_semestres()
    {
        // Slots out of order across two semesters; the one in semester 4 comes last.
        resultat_TP& mesures = slot(DUPONT, 4, 1, QStringLiteral("Mesures"));
        mesures.notes_competences[1] = 15.0;
        slot(DUPONT, 3, 5, TP2);  // all its marks -1.0
        resultat_TP& cablage = slot(DUPONT, 3, 2, TP1);
        cablage.notes_competences[1] = 0.0;
        cablage.notes_competences[2] = 100.0;
        cablage.notes_competences[3] = 12.25;
        suivi.eleves[CLASSE][1].resultats[5][3].notes_competences[1] = 20.0;  // untitled: ignored

        const fiche_eleve_calculee f = calculer_fiche_eleve(suivi, CLASSE, DUPONT, nombre_competences);
        QVERIFY(f.trouve);
        // The rows follow semester, then slot: (3,2), (3,5), then (4,1). The untitled slot in
        // semester 5 gets no row.
        QCOMPARE(f.lignes.size(), 3);
        QCOMPARE(f.lignes[0], (QStringList{"1", TP1, "0.0", "abs", "12.3", ""}));
        // A titled slot whose marks are all -1.0 still gets a row, with every mark cell empty.
        QCOMPARE(f.lignes[1], (QStringList{"2", TP2, "", "", "", ""}));
        QCOMPARE(f.lignes[2], (QStringList{"3", "Mesures", "15.0", "", "", ""}));

        // 0.0 counts, 100.0 does not; thresholds unset: 8, 2, 12.
        QCOMPARE(colonne(f, 1), (QStringList{"NA", "2", "1", "7.5"}));
        QCOMPARE(colonne(f, 2), (QStringList{"", "", "", ""}));
        // The single mark 12.25 reaches 12, but 1 validation is below 2, so the code is EC rather
        // than AC.
        QCOMPARE(colonne(f, 3), (QStringList{"EC", "1", "1", "12.3"}));
        // This is the largest evaluation count over all competence columns, here the 2 of
        // competence 1.
        QCOMPARE(f.plus_grand_n, 2);
        QCOMPARE(f.entetes[0][1], QStringLiteral("Acquisition de la compétence"));
        QCOMPARE(f.entetes[3][1], QStringLiteral("Moyenne des notes obtenues "));
        QCOMPARE(f.entetes[4][0], QStringLiteral("N°"));
        QCOMPARE(f.entetes[4][1], QStringLiteral("Intitulé"));
    }

    void seuils_data()
    {
        QTest::addColumn<int>("n1");
        QTest::addColumn<int>("n2");
        QTest::addColumn<int>("n3");
        QTest::addColumn<QStringList>("attendu");
        // Marks 12 and 6 average 9, below 10, so NA. Only 12 reaches 12, giving one validation.
        QTest::newRow("10 2 12") << 10 << 2 << 12 << QStringList{"NA", "2", "1", "9.0"};
        // Unset thresholds read as 8, 2, 12 (as stored, -1 would validate both and give "AC").
        QTest::newRow("non définis") << -1 << -1 << -1 << QStringList{"EC", "2", "1", "9.0"};
    }
    void seuils()
    {
        QFETCH(int, n1);
        QFETCH(int, n2);
        QFETCH(int, n3);
        QFETCH(QStringList, attendu);
        poser_seuils(2, n1, n2, n3);
        slot(MARTIN, 3, 1, TP1).notes_competences[2] = 12.0;
        slot(MARTIN, 4, 7, TP2).notes_competences[2] = 6.0;
        const fiche_eleve_calculee f = calculer_fiche_eleve(suivi, CLASSE, MARTIN, nombre_competences);
        QCOMPARE(colonne(f, 2), attendu);
    }

    void eleve_introuvable_ou_sans_slot()
    {
        // A name of another class, then a student never graded: empty sheets.
        suivi.eleves[1][4].nom = QStringLiteral("Ailleurs");
        slot(DUPONT, 3, 1, TP1).notes_competences[1] = 14.0;
        // "Ailleurs" exists only in class 1 and the empty name matches no one, so neither is
        // found. MARTIN is found but has no titled slot.
        for (const QString& nom : {QStringLiteral("Ailleurs"), MARTIN, QString()}) {
            const fiche_eleve_calculee f = calculer_fiche_eleve(suivi, CLASSE, nom, nombre_competences);
            QCOMPARE(f.trouve, nom == MARTIN);
            QVERIFY(f.lignes.isEmpty());
            for (int r = 0; r <= 3; ++r)
                for (int c = 2; c < 6; ++c)
                    QVERIFY(f.entetes[r][c].isEmpty());
            QCOMPARE(f.plus_grand_n, 0);
        }
    }

    void nom_repete_prend_la_derniere_place()
    {
        suivi.eleves[CLASSE][5].nom = DUPONT;
        // slot() titles the first DUPONT's slot, yet the sheet shows only the row of the entry at
        // index 5. This is how the test shows that the last student with the name wins.
        slot(DUPONT, 3, 1, TP1);  // the first DUPONT
        suivi.eleves[CLASSE][5].resultats[1][1].titre_TP = QStringLiteral("Le second");
        const fiche_eleve_calculee f = calculer_fiche_eleve(suivi, CLASSE, DUPONT, nombre_competences);
        QCOMPARE(f.lignes.size(), 1);
        QCOMPARE(f.lignes[0][1], QStringLiteral("Le second"));
    }

    void format_data()
    {
        QTest::addColumn<int>("nb");
        QTest::addColumn<double>("note");
        QTest::addColumn<QString>("texte");
        // Up to 35 competences a mark keeps one decimal. From 36 it is rounded to a whole number,
        // space-padded to two characters, so 12.5 gives "13" and 5.0 gives " 5".
        QTest::newRow("35: 12.25") << 35 << 12.25 << "12.3";
        QTest::newRow("35: 5.0") << 35 << 5.0 << "5.0";
        QTest::newRow("35: 0.0") << 35 << 0.0 << "0.0";
        QTest::newRow("36: 12.5") << 36 << 12.5 << "13";
        QTest::newRow("36: 5.0") << 36 << 5.0 << " 5";
        QTest::newRow("36: 0.0") << 36 << 0.0 << " 0";
        QTest::newRow("80: 20.0") << 80 << 20.0 << "20";
    }
    void format()
    {
        QFETCH(int, nb);
        QFETCH(double, note);
        QFETCH(QString, texte);
        QCOMPARE(format_note_fiche(note, nb), texte);
    }

    void disposition_data()
    {
        QTest::addColumn<int>("nb");
        QTest::addColumn<int>("w");
        QTest::newRow("35") << 35 << 22;
        QTest::newRow("36") << 36 << 18;
        QTest::newRow("au-delà de 80") << 120 << 18;
    }
    void disposition()
    {
        QFETCH(int, nb);
        QFETCH(int, w);
        QCOMPARE(largeur_colonne_fiche(nb), w);
        // Worked: 35 gives 35*23+275 = 1080. 120 is capped at 80 columns, so 80*19+275 = 1795.
        QCOMPARE(largeur_grille_fiche(nb), std::min(nb, 80) * (w + 1) + 275);
    }

    void hauteur_data()
    {
        QTest::addColumn<int>("nb_slots");
        QTest::addColumn<int>("hauteur");
        // Worked: a count of 0 is laid out as one row. Each further row adds 26, so 3 slots give
        // 177+2*26 = 229 and 17 give 593. 18 would give 619, but the height stops at 610.
        QTest::newRow("aucun: une ligne vide") << 0 << 177;
        QTest::newRow("3") << 3 << 229;
        QTest::newRow("17") << 17 << 593;
        QTest::newRow("18: plafond") << 18 << 610;
        QTest::newRow("30") << 30 << 610;
    }
    void hauteur()
    {
        QFETCH(int, nb_slots);
        QFETCH(int, hauteur);
        QCOMPARE(hauteur_grille_fiche(nb_slots), hauteur);
    }

    void quatre_vingts_competences_au_plus()
    {
        memo_competences.clear();
        // Ninety competence names are set, while the sheet keeps at most 80.
        for (int i = 1; i <= 90; ++i)
            memo_competences << QStringLiteral("C%1-%2 X").arg(i / 10 + 1).arg(i % 10);
        slot(DUPONT, 1, 1, TP1).notes_competences[80] = 16.0;
        const fiche_eleve_calculee f = calculer_fiche_eleve(suivi, CLASSE, DUPONT, 90);
        QCOMPARE(f.nb_competences, 80);
        // Each row holds the number, the title, then 80 marks. Mark 80 sits at index 81 and, with
        // more than 35 competences, has no decimal.
        QCOMPARE(f.lignes[0].size(), 82);
        QCOMPARE(f.lignes[0][81], QStringLiteral("16"));
        for (const QStringList& r : f.entetes)
            QCOMPARE(r.size(), 82);
    }

    void diagramme()
    {
        // Competence 1: 4 evaluations, 2 validations, "AC" (N2 = 2); competence 2
        // evaluated once; competence 3 never (keeps the previous colour).
        poser_seuils(1, 8, 2, 12);
        const double notes[] = {14.0, 15.0, 9.0, 10.0};
        for (int k = 0; k < 4; ++k)
            slot(DURAND, 3, k + 1, QStringLiteral("TP %1").arg(k + 1)).notes_competences[1] = notes[k];
        slot(DURAND, 3, 1, QStringLiteral("TP 1")).notes_competences[2] = 4.0;
        const fiche_eleve_calculee f = calculer_fiche_eleve(suivi, CLASSE, DURAND, nombre_competences);
        QCOMPARE(f.entetes[0][2], QStringLiteral("AC"));

        const donnees_diagramme d = calculer_diagramme(f);
        // The scale is 300 divided by the largest evaluation count: 300/4 = 75. Bar heights are
        // counts times the scale: 4*75 = 300 evaluations, 2*75 = 150 validations.
        QCOMPARE(d.echelle, 75);
        QCOMPARE(d.barres.size(), 4);
        const barre_diagramme& b = d.barres[0];
        QCOMPARE(b.hauteur_n, 300);
        QCOMPARE(b.hauteur_v, 150);
        QCOMPARE(b.texte_n, QStringLiteral("4"));
        QCOMPARE(b.texte_v, QStringLiteral("2"));
        QCOMPARE(b.code, QStringLiteral("AC"));
        QCOMPARE(b.couleur, std::uint32_t(0x63C600));
        QCOMPARE(b.couleur_v, std::uint32_t(0xFFFF00));
        QCOMPARE(d.barres[1].code, QStringLiteral("ED"));
        QCOMPARE(d.barres[1].couleur, std::uint32_t(0x0000FF));
        // Competence 2 has a single evaluation, so its bar is 1*75 high.
        QCOMPARE(d.barres[1].hauteur_n, 75);
        QCOMPARE(d.barres[2].code, QString());
        QCOMPARE(d.barres[2].couleur, std::uint32_t(0x0000FF));
        QCOMPARE(d.barres[2].hauteur_n, 0);
    }

    void diagramme_sans_evaluation()
    {
        // MARTIN has no evaluation, so every count is 0 and the scale stays 0. The chart still
        // draws one flat bar for each of the 4 competences.
        const donnees_diagramme d = calculer_diagramme(calculer_fiche_eleve(suivi, CLASSE, MARTIN, 4));
        QCOMPARE(d.echelle, 0);
        QCOMPARE(d.barres.size(), 4);
        for (const barre_diagramme& b : d.barres) {
            QCOMPARE(b.hauteur_n, 0);
            QCOMPARE(b.hauteur_v, 0);
        }
        // An unknown student: nothing to chart, and no division by zero.
        QCOMPARE(calculer_diagramme(calculer_fiche_eleve(suivi, CLASSE, QStringLiteral("?"), 4)).echelle, 0);
    }

    void diagramme_cinquante_competences_au_plus()
    {
        // The only mark is on competence 55, past the 50 bars kept.
        slot(DUPONT, 3, 1, TP1).notes_competences[55] = 12.0;
        const donnees_diagramme d = calculer_diagramme(calculer_fiche_eleve(suivi, CLASSE, DUPONT, 60));
        QCOMPARE(d.barres.size(), 50);
        // The scale still counts competence 55's single evaluation: 300/1 = 300, though its bar is
        // dropped.
        QCOMPARE(d.echelle, 300);
    }
};

// QTEST_APPLESS_MAIN creates no application object, so these computations run with no widget at
// all.
QTEST_APPLESS_MAIN(TestCalculFicheEleve)
#include "tst_calcul_fiche_eleve.moc"
