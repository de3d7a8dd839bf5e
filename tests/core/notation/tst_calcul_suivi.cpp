// Class competence follow-up without widgets: accumulation over the graded
// slots, acquisition codes per student, layout figures and the hover mapping.
#include <QtTest>

#include "core/variables.h"
#include "core/notation/calcul_suivi.h"
#include "support/globales_test.h"

namespace {

// Marks written as "semester:slot:mark" separated by spaces; a trailing "u"
// leaves the slot without a title.
void poser_notes(enregistrement_eleve& e, int ligne, const QString& notes)
{
    // Each item names a semester, a slot and a mark. For example, "1:2:11.5" puts 11.5 on the
    // given line of slot 2 of semester 1.
    const QStringList items = notes.split(u' ', Qt::SkipEmptyParts);
    for (const QString& item : items) {
        QString t = item;
        const bool sans_titre = t.endsWith(u'u');
        // Without a title the slot does not count. Otherwise a "TP s-k" title is set so that it
        // does.
        if (sans_titre)
            t.chop(1);
        const QStringList p = t.split(u':');
        // On failure, QCOMPARE returns from this helper only. The calling test then carries on and
        // fails at its own checks.
        QCOMPARE(p.size(), 3);
        resultat_TP& r = e.resultats[p[0].toInt()][p[1].toInt()];
        if (sans_titre)
            r.titre_TP.vider();
        else
            r.titre_TP = QStringLiteral("TP %1-%2").arg(p[0], p[1]);
        // The mark is written only on the given line. Other lines of the slot are left alone.
        r.notes_competences[ligne] = p[2].toDouble();
    }
}

// Sets the three thresholds of one competence line: the minimum average, the number of validations
// and the validating mark.
void poser_seuils(int ligne, int n1, int n2, int n3)
{
    suivi.parametres.seuils.moyenne_mini[ligne] = n1;
    suivi.parametres.seuils.nb_validations[ligne] = n2;
    suivi.parametres.seuils.note_validation[ligne] = n3;
}

// Names the student at this class and place in the global suivi, and returns the record for
// marking.
enregistrement_eleve& inscrire(int classe, int place, const QString& nom)
{
    enregistrement_eleve& e = suivi.eleves[classe][place];
    e.nom = nom;
    return e;
}

// Joining the pane lines into one string lets a single comparison check them all.
QString lignes_panneau(const QStringList& p) { return p.join(u'|'); }

}  // namespace

class TestCalculSuivi : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        reinitialiser_globales_donnees();
    }

    void cumul_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::addColumn<int>("n3");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("v");
        QTest::addColumn<double>("s");
        // n counts the marks taken into account, v the marks that validate, and s their sum. For
        // example, with an unset N3 read as 12, the marks 0, 11.5 and 12 give n 3, v 1 and s 23.5.
        QTest::newRow("0.0 compte sans valider") << "1:1:0" << 12 << 1 << 0 << 0.0;
        QTest::newRow("0.0 valide quand N3 = 0") << "1:1:0" << 0 << 1 << 1 << 0.0;
        QTest::newRow("0.0 valide sous un N3 négatif") << "1:1:0" << -5 << 1 << 1 << 0.0;
        QTest::newRow("N3 non fixé vaut 12") << "1:1:0 1:2:11.5 1:3:12" << -1 << 3 << 1 << 23.5;
        // The absent value 100 and the unset -1 are skipped, leaving 14 alone.
        QTest::newRow("absent et non évalué ignorés") << "1:1:100 1:2:-1 1:3:14" << 12 << 1 << 1 << 14.0;
        // The untitled 15 is skipped, and 9 alone is below 12, so nothing validates.
        QTest::newRow("créneau sans titre ignoré") << "2:1:15u 2:2:9" << 12 << 1 << 0 << 9.0;
        // Marks in each of the six semesters, in slots up to 56, all count: 6 × 12 = 72.
        QTest::newRow("les six semestres comptent")
            << "1:1:12 2:56:12 3:7:12 4:1:12 5:30:12 6:56:12" << 12 << 6 << 6 << 72.0;
        QTest::newRow("jamais évaluée") << "" << 12 << 0 << 0 << 0.0;
    }
    void cumul()
    {
        QFETCH(QString, notes);
        QFETCH(int, n3);
        QFETCH(int, n);
        QFETCH(int, v);
        QFETCH(double, s);
        enregistrement_eleve& e = inscrire(2, 5, QStringLiteral("Martin"));
        // Only N3 matters for the counts. N1 and N2 are set but not checked here.
        poser_seuils(3, 10, 2, n3);
        poser_notes(e, 3, notes);
        // A mark on another line must not leak into line 3.
        poser_notes(e, 4, QStringLiteral("1:1:18"));

        const QList<cumul_competence> c = cumuler_competences(suivi, e, 5);
        QCOMPARE(c.size(), 5);
        QCOMPARE(c[2].n, n);
        QCOMPARE(c[2].v, v);
        QCOMPARE(c[2].s, s);
        QCOMPARE(c[4].n, 0);
    }

    void codes_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::addColumn<int>("n1");
        QTest::addColumn<int>("n2");
        QTest::addColumn<int>("n3");
        QTest::addColumn<QString>("code");
        // The marks 12, 12 and 0 average 8, below N1 of 10, which gives NA. The marks 12, 12 and 6
        // reach an average of 10 and give AC.
        QTest::newRow("12 12 0: non acquise") << "1:1:12 1:2:12 2:1:0" << 10 << 2 << 12 << "NA";
        QTest::newRow("12 12 6: acquise") << "1:1:12 1:2:12 2:1:6" << 10 << 2 << 12 << "AC";
        QTest::newRow("un 6: en difficulté") << "1:1:6" << 10 << 2 << 12 << "ED";
        QTest::newRow("un 14: en cours") << "1:1:14" << 10 << 2 << 12 << "EC";
        QTest::newRow("jamais évaluée: vide") << "" << 10 << 2 << 12 << "";
        // A student with no usable mark gets an empty code, not a grade.
        QTest::newRow("seulement absent: vide") << "1:1:100" << 10 << 2 << 12 << "";
        // Unset thresholds read as 8, 2, 12: read raw, -1 would make each of
        // these "AC".
        QTest::newRow("non fixés, un 12: en cours") << "1:1:12" << -1 << -1 << -1 << "EC";
        QTest::newRow("non fixés, un 5: en difficulté") << "1:1:5" << -1 << -1 << -1 << "ED";
        QTest::newRow("non fixés, 12 et 13: acquise") << "1:1:12 3:1:13" << -1 << -1 << -1 << "AC";
    }
    void codes()
    {
        QFETCH(QString, notes);
        QFETCH(int, n1);
        QFETCH(int, n2);
        QFETCH(int, n3);
        QFETCH(QString, code);
        poser_seuils(2, n1, n2, n3);
        poser_notes(inscrire(1, 1, QStringLiteral("Durand")), 2, notes);

        const QList<ligne_suivi_classe> t = tableau_suivi_classe(suivi, 1, 3);
        QCOMPARE(t.size(), 1);
        QCOMPARE(t[0].codes.size(), 3);
        QCOMPARE(t[0].codes[1], code);
        QCOMPARE(t[0].codes[0], QString());
        // a_des_codes is true exactly when the expected code is not empty.
        QCOMPARE(t[0].a_des_codes(), !code.isEmpty());
    }

    void tableau_de_la_classe()
    {
        for (int j = 1; j <= 2; ++j)
            poser_seuils(j, 10, 1, 12);
        poser_notes(inscrire(3, 2, QStringLiteral("Bernard")), 1, QStringLiteral("5:1:15"));
        // Petit has a name but no marks. Petit still gets a row, with every code empty.
        inscrire(3, 7, QStringLiteral("Petit"));  // never graded
        poser_notes(inscrire(3, 30, QStringLiteral("Robert")), 2, QStringLiteral("6:56:4"));
        // A student in class 2 stays out of class 3's table.
        poser_notes(inscrire(2, 1, QStringLiteral("Autre classe")), 1, QStringLiteral("3:1:15"));

        // Only the three named entries of class 3 are counted. Class 1 has none.
        QCOMPARE(nombre_eleves_classe(suivi, 3), 3);
        QCOMPARE(nombre_eleves_classe(suivi, 1), 0);
        const QList<ligne_suivi_classe> t = tableau_suivi_classe(suivi, 3, 2);
        QCOMPARE(t.size(), 3);
        // Rows follow place order and carry each student's place number.
        QCOMPARE(t[0].place, 2);
        QCOMPARE(t[0].nom, QStringLiteral("Bernard"));
        QCOMPARE(t[0].codes, (QStringList{QStringLiteral("AC"), QString()}));
        QCOMPARE(t[1].place, 7);
        QCOMPARE(t[1].codes, (QStringList{QString(), QString()}));
        QVERIFY(!t[1].a_des_codes());
        QCOMPARE(t[2].place, 30);
        QCOMPARE(t[2].codes, (QStringList{QString(), QStringLiteral("NA")}));

        // Class numbers 0 and 4 give empty tables.
        QVERIFY(tableau_suivi_classe(suivi, 0, 2).isEmpty());
        QVERIFY(tableau_suivi_classe(suivi, 4, 2).isEmpty());
    }

    void au_plus_80_competences()
    {
        poser_seuils(80, 10, 1, 12);
        poser_notes(inscrire(1, 3, QStringLiteral("Long")), 80, QStringLiteral("1:1:16"));
        const QList<ligne_suivi_classe> t = tableau_suivi_classe(suivi, 1, 95);
        QCOMPARE(t.size(), 1);
        QCOMPARE(t[0].codes.size(), 80);
        QCOMPARE(t[0].codes[79], QStringLiteral("AC"));
        QCOMPARE(competences_suivies(95), 80);
        QCOMPARE(largeur_colonne_suivi(95), 18);
        // 80 columns of 18 pixels plus a grid line each, plus 281.
        QCOMPARE(largeur_grille_suivi(95), 80 * 19 + 281);
    }

    void disposition_data()
    {
        QTest::addColumn<int>("nb");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<int>("grille");
        QTest::addColumn<int>("page");
        // Here 10 × 23 + 281 = 511, but the page is held at a minimum of 900. At 36 competences
        // the columns narrow to 18, so the grid is 36 × 19 + 281 = 965, smaller than at 35.
        QTest::newRow("10: page au moins 900") << 10 << 22 << 511 << 900;
        QTest::newRow("35") << 35 << 22 << 1086 << 1126;
        QTest::newRow("36") << 36 << 18 << 965 << 1005;
        QTest::newRow("80") << 80 << 18 << 1801 << 1841;
    }
    void disposition()
    {
        QFETCH(int, nb);
        QFETCH(int, colonne);
        QFETCH(int, grille);
        QFETCH(int, page);
        QCOMPARE(largeur_colonne_suivi(nb), colonne);
        QCOMPARE(largeur_grille_suivi(nb), grille);
        QCOMPARE(largeur_page_suivi(nb), page);
    }

    void titres()
    {
        // The print title appends titre_application after "Bac Pro ".
        titre_application = QStringLiteral("Métiers de l'électricité");
        // The screen title writes "2nd" while the print title writes "seconde".
        QCOMPARE(titre_page_suivi(1), QStringLiteral("Suivi des compétences de la classe de 2nd"));
        QCOMPARE(titre_page_suivi(3), QStringLiteral("Suivi des compétences de la classe de terminale"));
        QCOMPARE(titre_impression_suivi(1),
                 QStringLiteral("Degré d'acquisition des compétences de la classe de seconde Bac Pro "
                                "Métiers de l'électricité"));
        QCOMPARE(titre_impression_suivi(2),
                 QStringLiteral("Degré d'acquisition des compétences de la classe de première Bac Pro "
                                "Métiers de l'électricité"));
        // The title as the program reads it already starts with "Bac Pro ".
        titre_application = QStringLiteral("Bac Pro MELEC");
        QCOMPARE(titre_impression_suivi(3),
                 QStringLiteral("Degré d'acquisition des compétences de la classe de terminale Bac Pro MELEC"));
        QCOMPARE(x_entete_suivi(1, 22), 256);
        QCOMPARE(x_entete_suivi(3, 18), 245 + 9 + 38);
    }

    void survol_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("precedente");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("epreuve");
        // code band, 22-pixel columns (23 with the grid line)
        QTest::newRow("code, 1re colonne") << 254 << 75 << 22 << -1 << 1 << -1;
        QTest::newRow("code, fin de la 1re") << 275 << 75 << 22 << -1 << 1 << -1;
        QTest::newRow("code, 2e colonne") << 276 << 75 << 22 << -1 << 2 << -1;
        // With 18-pixel columns, each step is 19 pixels. x 310 at the bottom row y 99 is still in
        // column 4.
        QTest::newRow("code, 18 pixels") << 253 + 19 * 3 << 99 << 18 << -1 << 4 << -1;
        // x 369 is the first pixel after the fifth 23-pixel column.
        QTest::newRow("code, après la dernière") << 253 + 23 * 5 + 1 << 75 << 22 << 3 << -1 << -1;
        // exam band
        QTest::newRow("épreuve, 1re colonne") << 254 << 20 << 22 << -1 << -1 << 1;
        // x 299 is in the third column, and y 6 is the top edge of the exam band.
        QTest::newRow("épreuve, 3e colonne") << 253 + 46 << 6 << 22 << -1 << -1 << 3;
        QTest::newRow("épreuve, au-dessus de la bande") << 300 << 5 << 22 << 2 << -1 << -1;
        QTest::newRow("épreuve, après la dernière") << 253 + 23 * 5 + 1 << 20 << 22 << 3 << -1 << -1;
        // hint zone: left part of column 0 below the first band, any row
        QTest::newRow("aide, bandeau des codes") << 10 << 75 << 22 << -1 << -2 << -1;
        // -2 marks the help zone. Only x 2 to 22 inside it count, and rows in the exam band do
        // not.
        QTest::newRow("aide, ligne d'élève") << 10 << 300 << 22 << 4 << -2 << -1;
        QTest::newRow("aide, bord gauche exclu") << 1 << 300 << 22 << -2 << -1 << -1;
        QTest::newRow("aide, bord droit exclu") << 23 << 300 << 22 << -2 << -1 << -1;
        QTest::newRow("aide, pas dans le 1er bandeau") << 10 << 30 << 22 << -1 << -1 << -1;
        // elsewhere
        QTest::newRow("ligne d'élève") << 400 << 300 << 22 << 6 << -1 << -1;
        QTest::newRow("en-tête Elève") << 100 << 75 << 22 << 5 << -1 << -1;
        // At the boundary x 253, the previous column 5 is returned unchanged. Elsewhere, the
        // previous column is ignored.
        QTest::newRow("bord x = 253: inchangé") << 253 << 75 << 22 << 5 << 5 << -1;
    }
    void survol()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, w);
        QFETCH(int, precedente);
        QFETCH(int, code);
        QFETCH(int, epreuve);
        const int nb = 5;
        QCOMPARE(colonne_survolee_code(x, y, w, nb, precedente), code);
        // The exam mapping always receives -1 as the previous column.
        QCOMPARE(colonne_survolee_epreuve(x, y, w, nb, -1), epreuve);
    }

    void panneau_de_survol()
    {
        const auto competence = [](int c) { return QStringLiteral("comp %1").arg(c); };
        const auto epreuve = [](int c) { return c == 2 ? QString() : QStringLiteral("ép %1").arg(c); };
        etat_survol etat;
        QStringList p;
        // Each move returns whether the pane was rewritten. Columns are 22 pixels wide and there
        // are 5 of them.
        const auto aller = [&](int x, int y) { return deplacer_survol(etat, x, y, 22, 5, p, competence, epreuve); };

        QVERIFY(aller(254, 75));
        QCOMPARE(lignes_panneau(p), QStringLiteral("comp 1"));
        QVERIFY(!aller(260, 80));  // same column: nothing rewritten
        QVERIFY(aller(10, 75));    // the hint is added below the competence
        QCOMPARE(lignes_panneau(p), QStringLiteral("comp 1|") + TEXTE_AIDE_FICHE);
        QVERIFY(aller(300, 300));  // a student row empties the pane
        QVERIFY(p.isEmpty());

        QVERIFY(aller(254, 20));  // exam band: the exam's title alone
        QCOMPARE(lignes_panneau(p), QStringLiteral("ép 1"));
        // Exam 2's title lambda returns an empty string, so the pane is left empty.
        QVERIFY(aller(254 + 23, 20));  // exam without a title file: empty
        QVERIFY(p.isEmpty());
        aller(254 + 46, 20);
        QCOMPARE(lignes_panneau(p), QStringLiteral("ép 3"));
        QVERIFY(aller(254 + 46, 75));  // straight down to the code band
        QCOMPARE(lignes_panneau(p), QStringLiteral("comp 3"));
        // From inside the exam band, moving above y 6 empties the pane.
        aller(254 + 46, 30);
        QVERIFY(aller(254 + 46, 2));  // leaving the exam band upwards
        QVERIFY(p.isEmpty());
        aller(254, 75);
        // x 415 lies past the fifth column, so no lookup happens and the state records
        // SURVOL_AUCUN.
        QVERIFY(aller(254 + 23 * 7, 75));  // past the last column: nothing is looked up
        QVERIFY(p.isEmpty());
        QCOMPARE(etat.colonne, SURVOL_AUCUN);
    }

    void texte_de_competence()
    {
        affichage_code_court = false;
        // The text starts with a space. With the short display on, "CP0-4" is shortened to "C4"
        // and the description is kept.
        QCOMPARE(texte_competence_survol(QStringLiteral("C2-3 Réaliser un câblage")),
                 QStringLiteral(" C2-3 Réaliser un câblage"));
        affichage_code_court = true;
        QCOMPARE(texte_competence_survol(QStringLiteral("CP0-4 Organiser")), QStringLiteral(" C4 Organiser"));
        affichage_code_court = false;
    }
};

QTEST_GUILESS_MAIN(TestCalculSuivi)
#include "tst_calcul_suivi.moc"
