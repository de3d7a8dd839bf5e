// Merge of the graded TPs of another tracking file, and its report.
#include <QtTest>

#include <cstring>

#include "core/importer_competences.h"
#include "core/variables.h"

namespace {

// Names student i of class c in the given tracking file and returns that record, so a test can go
// on to fill in its results.
enregistrement_eleve& eleve(fichier_suivi& f, int c, int i, const QString& nom)
{
    f.eleves[c][i].nom = nom;
    return f.eleves[c][i];
}

// Writes a title and mark into semester s, slot m. It sets moyenne_competences to half the mark
// (12.0 gives 6.0), so a value copied by the import can be told apart from one already there.
resultat_TP& noter(enregistrement_eleve& e, int s, int m, const QString& titre, double note = 10.0)
{
    resultat_TP& r = e.resultats[s][m];
    r.titre_TP = titre;
    r.note_TP = note;
    r.moyenne_competences = note / 2;
    return r;
}

// Compares raw bytes, so a check also covers the fields a test does not read one by one.
bool egaux(const void* a, const void* b, std::size_t n) { return std::memcmp(a, b, n) == 0; }

}  // namespace

class TestImporterCompetences : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test. It empties both files and clears suivi_modifie, so a test sees only
    // the flag set by its own import.
    void init()
    {
        initialiser_suivi();
        initialiser_suivi_import();
        suivi_modifie = false;
    }

    void TP_nouveau_copie_avec_ses_notes()
    {
        // The same name sits at index 1 here and at index 4 in the imported file, so the student
        // is found by name within the class, not by position.
        enregistrement_eleve& a = eleve(suivi, 1, 1, QStringLiteral("Alice Martin"));
        noter(a, 1, 1, QStringLiteral("TP-A"), 12.0);
        a.resultats[1][2].lignes[1].repere = QStringLiteral("R1");  // rows of the free slot must stay
        a.resultats[1][2].lignes[1].note = QStringLiteral("3.5");
        // This copy of slot 2 is taken before the import, to show later that its rows survive the
        // copy of TP-B.
        const resultat_TP lignes_avant = a.resultats[1][2];

        enregistrement_eleve& b = eleve(suivi_import, 1, 4, QStringLiteral("Alice Martin"));
        noter(b, 1, 1, QStringLiteral("TP-A"), 18.0);
        resultat_TP& nouveau = noter(b, 1, 2, QStringLiteral("TP-B"), 14.5);
        nouveau.moyenne_competences = 13.25;
        // Gives each competence a distinct value (0.25, 0.5, 0.75, …), so a partial or shifted
        // copy would fail the byte comparison.
        for (int k = 1; k <= NB_COMPETENCES_MAX; ++k)
            nouveau.notes_competences[k] = k / 4.0;
        nouveau.lignes[1].repere = QStringLiteral("X9");

        // Merges the second file into the first and returns the report. TP-A is present in both
        // files, so only TP-B should be copied.
        const rapport_importation r = importer_competences(suivi, suivi_import);

        QCOMPARE(a.resultats[1][1].note_TP, 12.0);  // the title already present keeps the open file's mark
        const resultat_TP& copie = a.resultats[1][2];
        QCOMPARE(copie.titre_TP.texte(), QStringLiteral("TP-B"));
        QCOMPARE(copie.note_TP, 14.5);
        QCOMPARE(copie.moyenne_competences, 13.25);
        QVERIFY(egaux(&copie.notes_competences, &nouveau.notes_competences, sizeof copie.notes_competences));
        // Title, mark, average and competence notes come from the import, but the rows stay those
        // of the open file (R1, 3.5), not the imported X9.
        QVERIFY(egaux(&copie.lignes, &lignes_avant.lignes, sizeof copie.lignes));
        QVERIFY(a.resultats[1][3].titre_TP.vide());
        QVERIFY(suivi_modifie);

        // The report lists a class heading, a blank line, then the names; files list a semester
        // heading, a blank line, then the titles.
        QCOMPARE(r.eleves, (QStringList{"Classe de seconde", "", "Alice Martin"}));
        QCOMPARE(r.fichiers, (QStringList{"Semestre 1 :", "", "TP-B"}));
    }

    void fusion_du_meme_fichier_ne_change_rien()
    {
        enregistrement_eleve& a = eleve(suivi, 2, 1, QStringLiteral("Bob"));
        noter(a, 3, 1, QStringLiteral("TP-1"));
        noter(a, 4, 1, QStringLiteral("TP-2"));
        noter(eleve(suivi, 3, 1, QStringLiteral("Chloé")), 6, 1, QStringLiteral("TP-3"));
        // Turns the import into a byte-identical copy, so that the check after the import can
        // compare the whole structure.
        std::memcpy(&suivi_import, &suivi, sizeof(fichier_suivi));

        const rapport_importation r = importer_competences(suivi, suivi_import);

        QVERIFY(egaux(&suivi, &suivi_import, sizeof(fichier_suivi)));
        QVERIFY(!suivi_modifie);
        QVERIFY(r.fichiers.isEmpty());
        // Every matched student is still reported even though nothing was copied. Class 2 and
        // class 3 give these headings, as class 1 gives "Classe de seconde" above.
        QCOMPARE(r.eleves, (QStringList{"Classe de première", "", "Bob", "", "Classe de terminale", "", "Chloé"}));
    }

    void noms_presque_egaux_data()
    {
        // Each row differs from "Alice" only by case or by one blank, and none of them may match.
        QTest::addColumn<QString>("nom_importe");
        QTest::newRow("casse") << "alice";
        QTest::newRow("blanc final") << "Alice ";
        QTest::newRow("blanc initial") << " Alice";
    }
    void noms_presque_egaux()
    {
        QFETCH(QString, nom_importe);
        eleve(suivi, 1, 1, QStringLiteral("Alice"));
        noter(eleve(suivi_import, 1, 1, nom_importe), 1, 1, QStringLiteral("TP-A"));

        const rapport_importation r = importer_competences(suivi, suivi_import);

        // Names are compared exactly, so nothing is copied, nothing is reported and the modified
        // flag stays false.
        QVERIFY(suivi.eleves[1][1].resultats[1][1].titre_TP.vide());
        QVERIFY(r.eleves.isEmpty());
        QVERIFY(!suivi_modifie);
    }

    void meme_nom_dans_une_autre_classe_ignore()
    {
        eleve(suivi, 1, 1, QStringLiteral("Alice"));
        // Same name but class 2 in the import against class 1 here: the match also needs the same
        // class index.
        noter(eleve(suivi_import, 2, 1, QStringLiteral("Alice")), 3, 1, QStringLiteral("TP-A"));
        const rapport_importation r = importer_competences(suivi, suivi_import);
        QVERIFY(r.eleves.isEmpty());
        QVERIFY(suivi.eleves[1][1].resultats[3][1].titre_TP.vide());
    }

    void slot_vide_au_milieu_et_TP_lointain()
    {
        // Slots TP-A, (erased), TP-C: the imported TP-D, far down the other
        // file's slots, goes into the hole and TP-C stays where it is.
        enregistrement_eleve& a = eleve(suivi, 1, 1, QStringLiteral("Alice"));
        noter(a, 2, 1, QStringLiteral("TP-A"));
        noter(a, 2, 3, QStringLiteral("TP-C"), 7.0);
        enregistrement_eleve& b = eleve(suivi_import, 1, 1, QStringLiteral("Alice"));
        // TP-C already exists at slot 3 of the open file, so its import from slot 1 is skipped and
        // the mark 7.0 is kept. TP-D at slot 55 shows the scan covers far slots of the other file.
        noter(b, 2, 1, QStringLiteral("TP-C"), 19.0);
        noter(b, 2, 55, QStringLiteral("TP-D"), 16.0);

        const rapport_importation r = importer_competences(suivi, suivi_import);

        QCOMPARE(a.resultats[2][2].titre_TP.texte(), QStringLiteral("TP-D"));
        QCOMPARE(a.resultats[2][2].note_TP, 16.0);
        QCOMPARE(a.resultats[2][3].titre_TP.texte(), QStringLiteral("TP-C"));
        QCOMPARE(a.resultats[2][3].note_TP, 7.0);
        QVERIFY(a.resultats[2][4].titre_TP.vide());
        QCOMPARE(r.fichiers, (QStringList{"Semestre 2 :", "", "TP-D"}));
    }

    void semestre_plein_ne_recoit_rien()
    {
        enregistrement_eleve& a = eleve(suivi, 1, 1, QStringLiteral("Alice"));
        // Fills every slot of semester 1, so it has no free place left.
        for (int m = 1; m <= NB_SLOTS; ++m)
            noter(a, 1, m, QStringLiteral("TP-%1").arg(m));
        noter(a, 2, 1, QStringLiteral("TP-1"));
        enregistrement_eleve& b = eleve(suivi_import, 1, 1, QStringLiteral("Alice"));
        noter(b, 1, 1, QStringLiteral("Nouveau"));
        noter(b, 2, 1, QStringLiteral("Autre"));
        // Kept before the import to prove that the last slot is not overwritten when no slot is
        // free.
        const resultat_TP dernier = a.resultats[1][NB_SLOTS];

        const rapport_importation r = importer_competences(suivi, suivi_import);

        QVERIFY(egaux(&a.resultats[1][NB_SLOTS], &dernier, sizeof dernier));
        // The title that found no room is dropped rather than placed anywhere, and the report
        // leaves semester 1 out.
        QCOMPARE(slot_pour(a, 1, QStringLiteral("Nouveau")), 0);
        QCOMPARE(a.resultats[2][2].titre_TP.texte(), QStringLiteral("Autre"));  // the other semester still takes its TP
        QCOMPARE(r.fichiers, (QStringList{"Semestre 2 :", "", "Autre"}));
    }

    void rapport_sur_plusieurs_classes_et_semestres()
    {
        eleve(suivi, 1, 1, QStringLiteral("Alice"));
        eleve(suivi, 1, 2, QStringLiteral("Bob"));
        eleve(suivi, 2, 1, QStringLiteral("Chloé"));
        // Bob comes first in the import (index 3), but the report below lists Alice first,
        // following the open file's order.
        noter(eleve(suivi_import, 1, 3, QStringLiteral("Bob")), 1, 1, QStringLiteral("TP-X"));
        enregistrement_eleve& ai = eleve(suivi_import, 1, 1, QStringLiteral("Alice"));
        noter(ai, 1, 1, QStringLiteral("TP-X"));
        noter(ai, 2, 1, QStringLiteral("TP-Z"));
        noter(eleve(suivi_import, 2, 1, QStringLiteral("Chloé")), 3, 1, QStringLiteral("TP-Y"));

        const rapport_importation r = importer_competences(suivi, suivi_import);

        QCOMPARE(r.eleves, (QStringList{"Classe de seconde", "", "Alice", "Bob", "", "Classe de première", "", "Chloé"}));
        // TP-X is copied for two students yet listed once. Semester groups are separated by blank
        // lines.
        QCOMPARE(r.fichiers, (QStringList{"Semestre 1 :", "", "TP-X", "", "Semestre 2 :", "", "TP-Z", "",
                                          "Semestre 3 :", "", "TP-Y"}));
        QCOMPARE(suivi.eleves[1][2].resultats[1][1].titre_TP.texte(), QStringLiteral("TP-X"));
    }

private:
    // Returns the slot in semester s that holds the title, or 0 if no slot does; slots are
    // numbered from 1.
    static int slot_pour(const enregistrement_eleve& e, int s, const QString& titre)
    {
        for (int m = 1; m <= NB_SLOTS; ++m)
            if (e.resultats[s][m].titre_TP == titre)
                return m;
        return 0;
    }
};

// Builds a main with a core application only, with no GUI objects.
QTEST_GUILESS_MAIN(TestImporterCompetences)
#include "tst_importer_competences.moc"
