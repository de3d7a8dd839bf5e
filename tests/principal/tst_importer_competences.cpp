// Merge of the graded TPs of another tracking file, and its report.
#include <QtTest>

#include <cstring>
#include <memory>

#include <QAction>
#include <QPlainTextEdit>

#include "principal/Ecran_principal.h"
#include "principal/commandes_fichier.h"
#include "principal/importer_competences.h"
#include "core/variables.h"
#include "support/dossier_test.h"
#include "support/repondeur_scripte.h"
#include "support/pages_test.h"

namespace {

// Names the student at class c, place i of f and returns the record so a test can add TPs to it.
// Class 1 is reported as "Classe de seconde", 2 as "Classe de première" and 3 as "Classe de
// terminale", as the report checks below show.
enregistrement_eleve& eleve(fichier_suivi& f, int c, int i, const QString& nom)
{
    f.eleves[c][i].nom = nom;
    return f.eleves[c][i];
}

resultat_TP& noter(enregistrement_eleve& e, int s, int m, const QString& titre, double note = 10.0)
{
    // Fills slot m of semester s and sets the competence average to half the mark (12.0 gives
    // 6.0). Every TP made here therefore carries non-zero data, so a copied slot can be told from
    // a kept one.
    resultat_TP& r = e.resultats[s][m];
    r.titre_TP = titre;
    r.note_TP = note;
    r.moyenne_competences = note / 2;
    return r;
}

// Exact dialog texts, compared with what the scripted responder recorded.
const QString SANS_FICHIER = QStringLiteral("Pour importer un fichier, vous devez avoir ouvert un fichier de suivi");
const QString QUESTION_ENREGISTRER = QStringLiteral("Voulez vous enregistrer les modifications apportées au fichier ?");
const QString DEJA_OUVERT = QStringLiteral("Vous ne pouvez pas importer un fichier déjà ouvert");
const QString AVERTISSEMENT_TP = QStringLiteral(
    "Si vous importez des TP(s) d'un autre fichier de suivi pour un même semestre, vous devrez modifier le nom "
    "des TP(s) importés sinon la fusion des données des compétences des deux fichiers ne sera pas possible");

// Writes `f` as a tracking file of the test folder and returns its path.
QString ecrire_suivi(const DossierTest& d, const QString& nom, const fichier_suivi& f)
{
    // qFatal stops the whole run, because later steps would read a file that was never written.
    const QString chemin = d.chemin(nom);
    QString erreur;
    if (!ecrire_fichier_suivi(chemin, f, &erreur))
        qFatal("%s", qPrintable(erreur));
    return chemin;
}

// As if `nom` were the open tracking file of the test folder.
void fichier_ouvert(const DossierTest& d, const QString& nom)
{
    // Sets the two globals the import code reads to know the open file. The displayed name keeps
    // the " - " prefix used in the window title.
    nom_fichier_affiche = QStringLiteral(" - ") + nom;
    chemin_fichier = d.chemin(nom);
}

// Compares raw bytes, so a field the test never set still fails the check if the import changed
// it.
bool egaux(const void* a, const void* b, std::size_t n) { return std::memcmp(a, b, n) == 0; }

}  // namespace

class TestImporterCompetences : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Runs before each test so no test sees another's globals or import record.
        reinitialiser_globales();
        initialiser_suivi_import();
    }

    void TP_nouveau_copie_avec_ses_notes()
    {
        // Alice is at place 1 here but at place 4 in the other file, so students are matched by
        // class and name, not by place.
        enregistrement_eleve& a = eleve(suivi, 1, 1, QStringLiteral("Alice Martin"));
        noter(a, 1, 1, QStringLiteral("TP-A"), 12.0);
        a.resultats[1][2].lignes[1].repere = QStringLiteral("R1");  // rows of the free slot must stay
        a.resultats[1][2].lignes[1].note = QStringLiteral("3.5");
        // Snapshot of the free slot, taken before the import, so the check below can show the copy
        // brings title, mark, average and competence marks but not the rows (the imported "X9"
        // must not arrive).
        const resultat_TP lignes_avant = a.resultats[1][2];

        enregistrement_eleve& b = eleve(suivi_import, 1, 4, QStringLiteral("Alice Martin"));
        noter(b, 1, 1, QStringLiteral("TP-A"), 18.0);
        resultat_TP& nouveau = noter(b, 1, 2, QStringLiteral("TP-B"), 14.5);
        nouveau.moyenne_competences = 13.25;
        // Distinct marks in every competence (k = 3 gives 0.75), so the byte comparison catches a
        // lost or shifted entry.
        for (int k = 1; k <= NB_COMPETENCES_MAX; ++k)
            nouveau.notes_competences[k] = k / 4.0;
        nouveau.lignes[1].repere = QStringLiteral("X9");

        const rapport_importation r = importer_competences(suivi, suivi_import);

        QCOMPARE(a.resultats[1][1].note_TP, 12.0);  // the title already present keeps the open file's mark
        const resultat_TP& copie = a.resultats[1][2];
        QCOMPARE(copie.titre_TP.texte(), QStringLiteral("TP-B"));
        QCOMPARE(copie.note_TP, 14.5);
        QCOMPARE(copie.moyenne_competences, 13.25);
        QVERIFY(egaux(&copie.notes_competences, &nouveau.notes_competences, sizeof copie.notes_competences));
        QVERIFY(egaux(&copie.lignes, &lignes_avant.lignes, sizeof copie.lignes));
        QVERIFY(a.resultats[1][3].titre_TP.vide());
        QVERIFY(suivi_modifie);

        // Each report list is a heading, an empty entry, then names or titles. TP-A is absent
        // because a title already present is not reported.
        QCOMPARE(r.eleves, (QStringList{"Classe de seconde", "", "Alice Martin"}));
        QCOMPARE(r.fichiers, (QStringList{"Semestre 1 :", "", "TP-B"}));
    }

    void fusion_du_meme_fichier_ne_change_rien()
    {
        enregistrement_eleve& a = eleve(suivi, 2, 1, QStringLiteral("Bob"));
        noter(a, 3, 1, QStringLiteral("TP-1"));
        noter(a, 4, 1, QStringLiteral("TP-2"));
        noter(eleve(suivi, 3, 1, QStringLiteral("Chloé")), 6, 1, QStringLiteral("TP-3"));
        // The other file becomes a byte copy of the open one, so every TP already exists and
        // nothing may be copied.
        std::memcpy(&suivi_import, &suivi, sizeof(fichier_suivi));

        const rapport_importation r = importer_competences(suivi, suivi_import);

        QVERIFY(egaux(&suivi, &suivi_import, sizeof(fichier_suivi)));
        QVERIFY(!suivi_modifie);
        QVERIFY(r.fichiers.isEmpty());
        // The matched students are still listed even though no TP moved, while the TP list stays
        // empty and the record is not flagged as modified.
        QCOMPARE(r.eleves, (QStringList{"Classe de première", "", "Bob", "", "Classe de terminale", "", "Chloé"}));
    }

    void noms_presque_egaux_data()
    {
        // Names that differ only by case or by a leading or trailing blank. The match is exact, so
        // none of them counts as Alice.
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

        QVERIFY(suivi.eleves[1][1].resultats[1][1].titre_TP.vide());
        QVERIFY(r.eleves.isEmpty());
        QVERIFY(!suivi_modifie);
    }

    void meme_nom_dans_une_autre_classe_ignore()
    {
        eleve(suivi, 1, 1, QStringLiteral("Alice"));
        // Same name, but in class 2 of the other file: no match across classes.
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
        noter(b, 2, 1, QStringLiteral("TP-C"), 19.0);
        // Slot 55 of the other file: the slot number there does not decide where the TP lands.
        noter(b, 2, 55, QStringLiteral("TP-D"), 16.0);

        const rapport_importation r = importer_competences(suivi, suivi_import);

        // TP-D takes the first empty slot (2), not the one after the last used slot. The duplicate
        // TP-C keeps the open file's mark 7, not 19.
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
        // Every slot of semester 1 is used, so the imported "Nouveau" has nowhere to go and is
        // dropped.
        for (int m = 1; m <= NB_SLOTS; ++m)
            noter(a, 1, m, QStringLiteral("TP-%1").arg(m));
        noter(a, 2, 1, QStringLiteral("TP-1"));
        enregistrement_eleve& b = eleve(suivi_import, 1, 1, QStringLiteral("Alice"));
        noter(b, 1, 1, QStringLiteral("Nouveau"));
        noter(b, 2, 1, QStringLiteral("Autre"));
        // Copy of the last slot, kept to prove the full semester is not overwritten.
        const resultat_TP dernier = a.resultats[1][NB_SLOTS];

        const rapport_importation r = importer_competences(suivi, suivi_import);

        QVERIFY(egaux(&a.resultats[1][NB_SLOTS], &dernier, sizeof dernier));
        QCOMPARE(slot_pour(a, 1, QStringLiteral("Nouveau")), 0);
        QCOMPARE(a.resultats[2][2].titre_TP.texte(), QStringLiteral("Autre"));  // the other semester still takes its TP
        // Only semester 2 appears in the report, since nothing was copied into semester 1.
        QCOMPARE(r.fichiers, (QStringList{"Semestre 2 :", "", "Autre"}));
    }

    void derniere_place_et_dernier_slot()
    {
        // Both students at the 30th place, the open file's 55 first slots of
        // semester 6 in use, the other file's TP in its 56th.
        enregistrement_eleve& a = eleve(suivi, 3, NB_ELEVES, QStringLiteral("Zoé"));
        // The loop stops before NB_SLOTS, leaving only the last slot free, so the copy must land
        // exactly at index NB_SLOTS. This checks the upper bound of both the student and the slot
        // loops.
        for (int m = 1; m < NB_SLOTS; ++m)
            noter(a, 6, m, QStringLiteral("TP-%1").arg(m));
        enregistrement_eleve& b = eleve(suivi_import, 3, NB_ELEVES, QStringLiteral("Zoé"));
        noter(b, 6, NB_SLOTS, QStringLiteral("Dernier"), 17.0);

        const rapport_importation r = importer_competences(suivi, suivi_import);

        QCOMPARE(a.resultats[6][NB_SLOTS].titre_TP.texte(), QStringLiteral("Dernier"));
        QCOMPARE(a.resultats[6][NB_SLOTS].note_TP, 17.0);
        QCOMPARE(r.eleves, (QStringList{"Classe de terminale", "", "Zoé"}));
        QCOMPARE(r.fichiers, (QStringList{"Semestre 6 :", "", "Dernier"}));
    }

    void rapport_sur_plusieurs_classes_et_semestres()
    {
        eleve(suivi, 1, 1, QStringLiteral("Alice"));
        eleve(suivi, 1, 2, QStringLiteral("Bob"));
        eleve(suivi, 2, 1, QStringLiteral("Chloé"));
        // Bob is at place 3 in the other file but place 2 in the open one, and receives the same
        // TP-X as Alice.
        noter(eleve(suivi_import, 1, 3, QStringLiteral("Bob")), 1, 1, QStringLiteral("TP-X"));
        enregistrement_eleve& ai = eleve(suivi_import, 1, 1, QStringLiteral("Alice"));
        noter(ai, 1, 1, QStringLiteral("TP-X"));
        noter(ai, 2, 1, QStringLiteral("TP-Z"));
        noter(eleve(suivi_import, 2, 1, QStringLiteral("Chloé")), 3, 1, QStringLiteral("TP-Y"));

        const rapport_importation r = importer_competences(suivi, suivi_import);

        // Names are grouped under each class heading in class order, with empty entries between
        // groups. TP-X is listed once for semester 1 even though two students received it.
        QCOMPARE(r.eleves, (QStringList{"Classe de seconde", "", "Alice", "Bob", "", "Classe de première", "", "Chloé"}));
        QCOMPARE(r.fichiers, (QStringList{"Semestre 1 :", "", "TP-X", "", "Semestre 2 :", "", "TP-Z", "",
                                          "Semestre 3 :", "", "TP-Y"}));
        QCOMPARE(suivi.eleves[1][2].resultats[1][1].titre_TP.texte(), QStringLiteral("TP-X"));
    }

    // --- The reading of another file and the menu command ---

    void sans_fichier_ouvert()
    {
        RepondeurScripte r;
        // Two scripted OK answers: the menu command and preparer_import_TP each show the no-file
        // message and stop.
        r.ok().ok();
        commande_importer_competences();
        QVERIFY(!preparer_import_TP());
        QCOMPARE(r.textes(), (QStringList{SANS_FICHIER, SANS_FICHIER}));
    }

    void question_puis_dialogue_annule()
    {
        DossierTest d;
        fichier_ouvert(d, QStringLiteral("classe.EVA"));
        suivi_modifie = true;
        RepondeurScripte r;
        // The user declines to save, then the file dialog returns an empty path, which counts as a
        // cancel.
        r.non().chemin(QString());
        commande_importer_competences();
        QCOMPARE(r.textes(), QStringList{QUESTION_ENREGISTRER});
        const dialogues::Demande& ouvrir = r.demandes().last();
        QCOMPARE(ouvrir.genre, dialogues::Genre::OuvrirFichier);
        // The open dialog starts in the folder of the open file, and after the cancel the title,
        // the import flag and the modified flag are all unchanged.
        QCOMPARE(ouvrir.dossier, QFileInfo(chemin_fichier).absolutePath());  // beside the open file
        QCOMPARE(nom_fichier_affiche, QStringLiteral(" - classe.EVA"));
        QCOMPARE(int(suivi.donnees_importees), 0);
        QVERIFY(suivi_modifie);
    }

    void fusion_d_un_fichier_tronque_ne_change_rien()
    {
        DossierTest d;
        fichier_ouvert(d, QStringLiteral("classe.EVA"));
        // One byte shorter than TAILLE_FICHIER_SUIVI, so the size check rejects it.
        d.ecrire(QStringLiteral("tronque.EVA"), QByteArray(TAILLE_FICHIER_SUIVI - 1, '\0'));
        eleve(suivi, 1, 1, QStringLiteral("Alice"));
        // Copy of the open record taken before the command, compared byte for byte at the end.
        const auto avant = std::make_unique<fichier_suivi>(suivi);
        RepondeurScripte r;
        r.chemin(d.chemin(QStringLiteral("tronque.EVA"))).ok();
        commande_importer_competences();
        // Exactly one error dialog, naming the chosen file.
        QCOMPARE(r.textes().size(), 1);
        QVERIFY2(r.textes().first().contains(QStringLiteral("tronque.EVA")), qPrintable(r.textes().first()));
        QCOMPARE(r.demandes().last().genre, dialogues::Genre::Erreur);
        QVERIFY(egaux(&suivi, avant.get(), sizeof(fichier_suivi)));
        QCOMPARE(nom_fichier_affiche, QStringLiteral(" - classe.EVA"));
        QVERIFY(!suivi_modifie);
    }

    void import_TP_avertissement()
    {
        DossierTest d;
        fichier_ouvert(d, QStringLiteral("classe.EVA"));
        initialiser_suivi_import();
        // Marker title written into the other file, then cleared from memory, so a successful read
        // can be detected when the marker comes back.
        suivi_import.TP_semestre[1][1].titre = QStringLiteral("Témoin");
        const QString autre = ecrire_suivi(d, QStringLiteral("autre.EVA"), suivi_import);
        initialiser_suivi_import();
        // With a previous import flagged, preparer_import_TP first shows the duplicate-title
        // warning.
        suivi.donnees_importees = 1;
        {
            RepondeurScripte r;
            // Cancel on the warning returns false and leaves the flag set.
            r.annuler();
            QVERIFY(!preparer_import_TP());
            QCOMPARE(r.textes(), QStringList{AVERTISSEMENT_TP});
            QCOMPARE(r.demandes().first().genre, dialogues::Genre::OkAnnuler);
        }
        QCOMPARE(int(suivi.donnees_importees), 1);
        {
            RepondeurScripte r;
            // OK on the warning, then a path: the file is read into the import record and the flag
            // is reset to 0.
            r.ok().chemin(autre);
            QVERIFY(preparer_import_TP());
        }
        QCOMPARE(suivi_import.TP_semestre[1][1].titre.texte(), QStringLiteral("Témoin"));
        QCOMPARE(int(suivi.donnees_importees), 0);
    }

    void fichier_deja_ouvert_ou_illisible_data()
    {
        QTest::addColumn<QString>("choisi");
        QTest::addColumn<QByteArray>("contenu");  // empty: no file written
        QTest::addColumn<QString>("message");
        // The file is never written, yet the message is DEJA_OUVERT: a file with the same name as
        // the open file is refused before any read.
        QTest::newRow("même nom ailleurs") << "copie/classe.EVA" << QByteArray() << DEJA_OUVERT;
        QTest::newRow("trop court") << "court.EVA" << QByteArray(1000, 'x')
                                    << "taille incorrecte";
        QTest::newRow("absent") << "absent.EVA" << QByteArray() << "absent.EVA";
    }
    void fichier_deja_ouvert_ou_illisible()
    {
        QFETCH(QString, choisi);
        QFETCH(QByteArray, contenu);
        QFETCH(QString, message);
        DossierTest d;
        fichier_ouvert(d, QStringLiteral("classe.EVA"));
        if (!contenu.isEmpty())
            d.ecrire(choisi, contenu);
        // Marker that a failed read must leave in the import record. The name list must also keep
        // its old content.
        suivi_import.eleves[1][1].nom = QStringLiteral("Témoin");
        QStringList noms{QStringLiteral("Ancien")};
        RepondeurScripte r;
        r.chemin(d.chemin(choisi)).ok();
        QVERIFY(!lire_fichier_import(1, noms));
        QCOMPARE(noms, QStringList{"Ancien"});
        QCOMPARE(r.textes().size(), 1);
        QVERIFY2(r.textes().first().contains(message), qPrintable(r.textes().first()));
        QCOMPARE(suivi_import.eleves[1][1].nom.texte(), QStringLiteral("Témoin"));
        QVERIFY(!suivi_modifie);
    }

    void noms_d_une_classe_de_l_autre_fichier()
    {
        DossierTest d;
        initialiser_suivi_import();
        suivi_import.eleves[2][1].nom = QStringLiteral("Zoé");
        // Place 2 stays empty; the read must skip it and still reach the last place.
        suivi_import.eleves[2][3].nom = QStringLiteral("Yann");  // a hole at place 2
        suivi_import.eleves[2][NB_ELEVES].nom = QStringLiteral("Xavier");
        suivi_import.eleves[1][1].nom = QStringLiteral("Autre classe");
        // The file is written and the memory cleared, so the names can only come from the file.
        const QString autre = ecrire_suivi(d, QStringLiteral("autre.EVA"), suivi_import);
        initialiser_suivi_import();
        suivi_modifie = true;  // the open record's changes stay flagged
        QStringList noms{QStringLiteral("Ancien")};
        RepondeurScripte r;
        r.chemin(autre);  // no open file needed, no save question
        // Fills the list with the class 2 names in place order, replacing its old content and
        // leaving out class 1.
        QVERIFY(lire_fichier_import(2, noms));
        QCOMPARE(noms, (QStringList{"Zoé", "Yann", "Xavier"}));
        QVERIFY(suivi_modifie);
    }

    void fusion_depuis_le_menu()
    {
        DossierTest d;
        d.copier_template_livre();
        TForm1 principale;
        // Connects the import command to the main window's menu.
        brancher_importer_competences();
        TForm41 rapport;

        initialiser_suivi_import();
        noter(eleve(suivi_import, 1, 2, QStringLiteral("Alice")), 1, 1, QStringLiteral("TP-B"), 15.0);
        const QString autre = ecrire_suivi(d, QStringLiteral("collègue.EVA"), suivi_import);
        initialiser_suivi_import();
        eleve(suivi, 1, 1, QStringLiteral("Alice"));
        fichier_ouvert(d, QStringLiteral("classe.EVA"));
        // Enables the TP menus so the test can see the import disable them.
        principale.activer_menus_TP();

        QString gauche, droite;
        RepondeurScripte r;
        // Reads both report text boxes while the modal report window is open; returning 0 closes
        // it.
        r.chemin(autre).modal([&](QDialog* f) {
            gauche = f->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
            droite = f->findChild<QPlainTextEdit*>(QStringLiteral("Memo2"))->toPlainText();
            return 0;
        });
        principale.action(nom_element_menu(QStringLiteral("Importer des compétences d'un autre fichier de suivi")))
            ->trigger();

        QCOMPARE(r.demandes().last().nom_fenetre, QStringLiteral("TForm41"));
        // Memo1 holds the TP list and Memo2 the student list, with entries joined by newlines.
        QCOMPARE(gauche, QStringLiteral("Semestre 1 :\n\nTP-B"));
        QCOMPARE(droite, QStringLiteral("Classe de seconde\n\nAlice"));
        QCOMPARE(suivi.eleves[1][1].resultats[1][1].note_TP, 15.0);
        // After an import, the displayed name marks the file as an import and ends with the other
        // file's name.
        QCOMPARE(nom_fichier_affiche, QStringLiteral(" - Fichier importation - collègue.EVA"));
        QVERIFY(principale.windowTitle().endsWith(QStringLiteral(" - Fichier importation - collègue.EVA")));
        QCOMPARE(int(suivi.donnees_importees), 1);
        QVERIFY(suivi_modifie);
        QVERIFY(principale.isVisible());
        // These TP menus must be disabled once data has been imported.
        for (const char* c : {"Ajouter, modifier des TP par semestre", "Rotation, ajouter, modifier",
                              "Noter les TP d'une rotation", "Moyennes des TP par semestre"})
            QVERIFY2(!principale.action(nom_element_menu(QString::fromUtf8(c)))->isEnabled(), c);
        // Clears the global before the local window is destroyed at the end of the scope.
        Form1 = nullptr;
    }

private:
    // Returns the slot holding that title in semester s, counting from 1, or 0 if no slot holds
    // it.
    static int slot_pour(const enregistrement_eleve& e, int s, const QString& titre)
    {
        for (int m = 1; m <= NB_SLOTS; ++m)
            if (e.resultats[s][m].titre_TP == titre)
                return m;
        return 0;
    }
};

QTEST_MAIN(TestImporterCompetences)
#include "tst_importer_competences.moc"
