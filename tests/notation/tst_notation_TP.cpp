// The grading page: lists, grid, typed notes, letters, absences, pair copy,
// erasing and validation, each stored at once in the record.
#include <QtTest>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/grille_texte.h"
#include "ui/pages.h"
#include "core/notation/regles_notation.h"
#include "core/variables.h"
#include "notation/choisir_classe.h"
#include "notation/notation_TP.h"
#include "support/dossier_test.h"
#include "support/fixture_notation.h"
#include "support/outils_test.h"
#include "support/repondeur_scripte.h"
#include "support/pages_test.h"

using namespace fixture_notation;

// Drives the grading page through its widgets, found by object name, and checks both the grid and
// the record `suivi` after each action; f26 is created before the page and deleted after it.
class TestNotationTP : public QObject {
    Q_OBJECT

    TForm26* f26 = nullptr;
    TForm27* page = nullptr;

    // Looks a child up by object name and stops the whole run with qFatal when it is missing, so a
    // renamed widget ends every test at once instead of crashing later on a null pointer.
    template <typename T>
    T* composant(const char* nom)
    {
        T* w = page->findChild<T*>(QString::fromLatin1(nom));
        if (!w)
            qFatal("composant introuvable : %s", nom);
        return w;
    }
    GrilleTexte* grille() { return composant<GrilleTexte>("grille"); }
    QListWidget* eleves() { return composant<QListWidget>("ListBox1"); }
    QListWidget* TP() { return composant<QListWidget>("ListBox2"); }
    QString note_courante() { return composant<QLineEdit>("Edit1")->text(); }
    void cliquer(const char* bouton) { QTest::mouseClick(composant<QPushButton>(bouton), Qt::LeftButton); }

    // Clicks at the centre of the item's visual rectangle in the viewport, so the list's own mouse
    // handling and the page's reaction run as for a user; a missing item fails the test and
    // returns from this helper only.
    void cliquer_liste(QListWidget* l, const QString& texte)
    {
        const QList<QListWidgetItem*> items = l->findItems(texte, Qt::MatchExactly);
        QVERIFY2(!items.isEmpty(), qPrintable(texte));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(items.first()).center());
    }
    // Student first, then TP title: the grid checked afterwards belongs to that pair.
    void choisir(const QString& eleve, const QString& titre)
    {
        cliquer_liste(eleves(), eleve);
        cliquer_liste(TP(), titre);
    }
    // Column c, row r; row 0 is the header row.
    void cliquer_cellule(int c, int r)
    {
        QTest::mouseClick(grille()->viewport(), Qt::LeftButton, {}, grille()->rectangle_cellule(c, r).center());
    }
    // While a cell editor is open keys go to it, otherwise to the grid itself, so the first key of
    // a typed note reaches the grid and the following ones the editor it opens.
    QWidget* cible_clavier()
    {
        GrilleTexte* g = grille();
        return g->edition_en_cours() ? static_cast<QWidget*>(g->editeur()) : static_cast<QWidget*>(g);
    }
    // Types into the Note of row r, then leaves the row.
    void taper(int r, const QString& texte)
    {
        // Column 3 is the Note column (its header is checked in mise_en_place).
        QVERIFY(grille()->definir_cellule_courante(3, r));
        for (QChar c : texte) {
            // A '\b' in the text stands for a Backspace key, so a test can write "4\b9".
            if (c == u'\b')
                QTest::keyClick(cible_clavier(), Qt::Key_Backspace);
            else
                QTest::keyClicks(cible_clavier(), QString(c));
        }
        // Return ends the entry; the bareme check already runs on each key, as
        // note_superieure_au_bareme shows.
        QTest::keyClick(cible_clavier(), Qt::Key_Return);
    }
    QStringList colonne(int c)
    {
        QStringList l;
        // Starts at row 1 to skip the header; for TP1 the result has three strings, one per
        // grading line.
        for (int r = 1; r < grille()->nombre_lignes(); ++r)
            l.append(grille()->cellule(c, r));
        return l;
    }
    QString lettres(int r)
    {
        QString l;
        // Columns 4 to 8 hold the five letters, column 5 being B and column 8 E; ".X..." means
        // only B is marked.
        for (int c = 4; c <= 8; ++c)
            l += grille()->cellule(c, r).isEmpty() ? u'.' : u'X';
        return l;
    }
    // Reads the stored result of student i in slot k for the fixture's class and semester, so
    // tests check the record and not only the screen.
    resultat_TP& slot(int i, int k) { return suivi.eleves[CLASSE][i].resultats[SEMESTRE][k]; }

private slots:
    void initTestCase()
    {
        f26 = new TForm26();
        // Both pages live for the whole run; init resets the globals and refills the page before
        // each test.
        page = new TForm27();
    }
    void cleanupTestCase()
    {
        delete page;
        delete f26;
    }
    void init()
    {
        // Globals are cleared, then refilled by preparer(); the wait for exposure makes the later
        // mouse clicks land on mapped geometry.
        reinitialiser_globales();
        preparer();
        afficher_seul(page);
        QVERIFY(QTest::qWaitForWindowExposed(page));
    }

    void mise_en_place()
    {
        QCOMPARE(page->windowTitle(), QStringLiteral("Notation de TP du groupe 1 de la classe de première - Rotation A "));
        QCOMPARE(eleves()->count(), 3);
        QCOMPARE(eleves()->item(1)->text(), MARTIN);
        QCOMPARE(TP()->count(), 2);
        QCOMPARE(grille()->nombre_colonnes(), 10);
        QCOMPARE(grille()->cellule(3, 0), QStringLiteral("Note"));
        QCOMPARE(grille()->cellule(9, 0), QStringLiteral("Remarques"));

        choisir(DUPONT, TP1);
        QCOMPARE(composant<QLineEdit>("Edit5")->text(), DUPONT);
        QCOMPARE(composant<QLabel>("titre_TP")->text(), TP1);
        QCOMPARE(grille()->nombre_lignes(), 4);
        QCOMPARE(colonne(0), QStringList({"C11", "C12", "C21"}));
        QCOMPARE(colonne(1), QStringList({"1.1", "1.2", "2.1"}));
        QCOMPARE(colonne(2), QStringList({"4", "2", "2"}));
        QCOMPARE(colonne(9), QStringList({"Schéma", "", ""}));
        QVERIFY(!grille()->cellule_modifiable(9, 1));  // remarks come from the TP definition
        // Choosing a pair leaves the Note column current, so typing goes straight into the note.
        QCOMPARE(grille()->colonne_courante(), 3);

        // The other group: its own lists, the same rotation name.
        cliquer("Button9");
        // Button9 switches the group between 1 and 2; group 2 has no students here, and the
        // student name field is emptied with the list.
        QCOMPARE(groupe_courant, 2);
        QCOMPARE(page->windowTitle(), QStringLiteral("Notation de TP du groupe 2 de la classe de première - Rotation A "));
        QCOMPARE(eleves()->count(), 0);
        QCOMPARE(composant<QLineEdit>("Edit5")->text(), QString());
        cliquer("Button9");
        QCOMPARE(groupe_courant, 1);
        QCOMPARE(eleves()->count(), 3);
    }

    void saisie_des_notes()
    {
        choisir(DUPONT, TP1);
        taper(1, "3");
        QCOMPARE(grille()->cellule(3, 1), QStringLiteral("3"));
        // The first stored note also writes the TP title into the student's slot.
        QCOMPARE(slot(1, 1).titre_TP.texte(), TP1);
        QCOMPARE(slot(1, 1).lignes[1].note.texte(), QStringLiteral("3"));
        // The line's repere is stored beside its note.
        QCOMPARE(slot(1, 1).lignes[1].repere.texte(), QStringLiteral("1.1"));
        QVERIFY(suivi_modifie);
        // Baremes 4, 2 and 2 total 8: 3 / 8 x 20 = 7.5.
        QCOMPARE(note_courante(), QStringLiteral("7.5/20"));
        taper(3, "1.5");
        QCOMPARE(slot(1, 1).lignes[3].note.texte(), QStringLiteral("1.5"));
        QCOMPARE(note_courante(), QStringLiteral("11.3/20"));  // 4.5 / 8 x 20 = 11.25
    }

    void note_superieure_au_bareme()
    {
        choisir(DUPONT, TP1);
        {
            RepondeurScripte r;
            r.ok();
            taper(1, "5");
            QCOMPARE(r.textes(), QStringList({"La note ne peut pas être supérieure au barème."}));
        }
        QCOMPARE(grille()->cellule(3, 1), QString());
        {
            RepondeurScripte r;
            r.ok();
            taper(1, "30");  // "3" passes, "30" is refused and the Note emptied
            QCOMPARE(r.textes().size(), 1);
        }
        QCOMPARE(grille()->cellule(3, 1), QString());
        QCOMPARE(slot(1, 1).lignes[1].note.texte(), QString());
        {
            RepondeurScripte r;
            r.ok();
            taper(1, "4\b9");  // a backspace does not suspend the check
            QCOMPARE(r.textes().size(), 1);
        }
        QCOMPARE(slot(1, 1).lignes[1].note.texte(), QString());
        {
            // Delete goes round the key filter: the text it leaves is checked all the same.
            RepondeurScripte r;
            r.ok();
            // After "1.5" two Left keys put the caret after the "1"; Delete then removes the
            // point, leaving "15", which is above 4, so the message comes before Return.
            QVERIFY(grille()->definir_cellule_courante(3, 1));
            QTest::keyClicks(cible_clavier(), QStringLiteral("1.5"));
            QTest::keyClick(cible_clavier(), Qt::Key_Left);
            QTest::keyClick(cible_clavier(), Qt::Key_Left);
            QTest::keyClick(cible_clavier(), Qt::Key_Delete);
            QCOMPARE(r.textes().size(), 1);
            QTest::keyClick(cible_clavier(), Qt::Key_Return);
        }
        QCOMPARE(grille()->cellule(3, 1), QString());
        QCOMPARE(slot(1, 1).lignes[1].note.texte(), QString());
        // No answer is scripted for the rest of this test.
        RepondeurScripte rien;
        // The letter is dropped by the key filter; "4.0" equals the bareme and is kept.
        taper(1, "4.0a");
        QCOMPARE(grille()->cellule(3, 1), QStringLiteral("4.0"));
        QCOMPARE(slot(1, 1).lignes[1].note.texte(), QStringLiteral("4.0"));
        taper(2, "1.255");  // the Note holds 4 characters
        QCOMPARE(grille()->cellule(3, 2), QStringLiteral("1.25"));
    }

    // A paste into the Note, by Ctrl+V or by the grid's coller() (the way of
    // a middle-click of the X selection): a value copied from a spreadsheet
    // with its line end is taken, a longer one cut to the 4 characters of a
    // Note, and the Note is checked as a typed one.
    void coller_une_note_data()
    {
        // Each case is run twice, once per paste path; "avant" is typed into the open editor
        // before the paste, and an empty "message" means no dialog is expected.
        QTest::addColumn<bool>("ctrl_v");
        QTest::addColumn<int>("ligne");
        QTest::addColumn<QString>("avant");
        QTest::addColumn<QString>("colle");
        QTest::addColumn<QString>("attendu");
        QTest::addColumn<QString>("message");
        const struct {
            const char* nom;
            int ligne;
            QString avant, colle, attendu, message;
        } cas[] = {
            {"valeur d'un tableur", 1, "", "1.5\r\n", "1.5", ""},
            {"ligne finale LF", 1, "", "3\n", "3", ""},
            {"coupée à 4 caractères", 1, "", "1.255", "1.25", ""},
            {"au-dessus du barème", 2, "2", "5", "", message_note_superieure()},
            {"lettres", 1, "1", "a", "1", message_collage_refuse()},
        };
        for (const auto& c : cas) {
            QTest::addRow("%s, Ctrl+V", c.nom) << true << c.ligne << c.avant << c.colle << c.attendu << c.message;
            QTest::addRow("%s, coller()", c.nom) << false << c.ligne << c.avant << c.colle << c.attendu << c.message;
        }
    }
    void coller_une_note()
    {
        QFETCH(bool, ctrl_v);
        QFETCH(int, ligne);
        QFETCH(QString, avant);
        QFETCH(QString, colle);
        QFETCH(QString, attendu);
        QFETCH(QString, message);
        choisir(DUPONT, TP1);
        GrilleTexte* g = grille();
        QVERIFY(g->definir_cellule_courante(3, ligne));
        QVERIFY(g->ouvrir_editeur());
        QTest::keyClicks(g->editeur(), avant);
        RepondeurScripte r;
        // OK is scripted only when a dialog is expected; otherwise r.textes() must stay empty.
        if (!message.isEmpty())
            r.ok();
        if (ctrl_v)
            coller(g->editeur(), colle);
        else
            g->coller(colle);
        QCOMPARE(g->cellule(3, ligne), attendu);
        QCOMPARE(r.textes(), message.isEmpty() ? QStringList() : QStringList{message});
        // The stored note always equals the cell after the paste, the refused ones included.
        QCOMPARE(slot(1, 1).lignes[ligne].note.texte(), attendu);
    }

    void lettres_au_clic()
    {
        choisir(DUPONT, TP1);
        cliquer_cellule(5, 1);  // B, Barème 4
        QCOMPARE(grille()->cellule(3, 1), QStringLiteral("3.00"));
        QCOMPARE(lettres(1), QStringLiteral(".X..."));
        QCOMPARE(slot(1, 1).lignes[1].note.texte(), QStringLiteral("3.00"));
        cliquer_cellule(8, 1);  // E
        QCOMPARE(grille()->cellule(3, 1), QStringLiteral("0.00"));
        QCOMPARE(lettres(1), QStringLiteral("....X"));
        QCOMPARE(slot(1, 1).lignes[1].note.texte(), QStringLiteral("0.00"));

        // Moving across the letter cells with the keyboard changes nothing; Space acts.
        cliquer_cellule(5, 2);
        QCOMPARE(grille()->cellule(3, 2), QStringLiteral("1.50"));
        QTest::keyClick(grille(), Qt::Key_Right);
        QTest::keyClick(grille(), Qt::Key_Right);
        QCOMPARE(grille()->colonne_courante(), 7);
        QCOMPARE(grille()->cellule(3, 2), QStringLiteral("1.50"));
        QCOMPARE(lettres(2), QStringLiteral(".X..."));
        QTest::keyClick(grille(), Qt::Key_Space);
        QCOMPARE(grille()->cellule(3, 2), QStringLiteral("0.50"));
        QCOMPARE(lettres(2), QStringLiteral("...X."));
        QCOMPARE(slot(1, 1).lignes[2].note.texte(), QStringLiteral("0.50"));
        QCOMPARE(note_courante(), QStringLiteral("1.3/20"));  // 0.5 / 8 x 20 = 1.25
    }

    void notes_chargees_et_lettres_cochees()
    {
        // The result sits in slot 3, yet it is shown for TP1, so the page finds a student's result
        // by its title, not by slot position.
        resultat_TP& r = slot(1, 3);
        r.titre_TP = TP1;
        r.lignes[1].note = QStringLiteral("3.5");
        r.lignes[3].note = QStringLiteral("0.5");
        choisir(DUPONT, TP1);
        QCOMPARE(colonne(3), QStringList({"3.5", "", "0.5"}));
        QCOMPARE(lettres(1), QStringLiteral("X...."));
        QCOMPARE(lettres(2), QStringLiteral("....."));
        QCOMPARE(lettres(3), QStringLiteral("...X."));
        // (3.5 + 0.5) / 8 x 20 = 10.0; loaded notes also mark their letter: 3.5 of 4 marks A, 0.5
        // of 2 marks D, the empty line none.
        QCOMPARE(note_courante(), QStringLiteral("10.0/20"));
        QCOMPARE(eleve_courant, 1);

        // Another student without notes: an empty Note column.
        cliquer_liste(eleves(), MARTIN);
        QCOMPARE(colonne(3), QStringList({"", "", ""}));
        QCOMPARE(note_courante(), QString());
        QCOMPARE(eleve_courant, 2);
    }

    void absent()
    {
        {
            RepondeurScripte r;
            // Without a chosen TP the confirmation is still asked, then refused with a second
            // message, and the record is left unchanged.
            r.oui().ok();
            cliquer_liste(eleves(), DUPONT);
            cliquer("Button4");
            QCOMPARE(r.textes(), QStringList({"Mettre l'élève " + DUPONT + " absent pour ce TP ?",
                                              "Vous devez sélectionner le TP correspondant à l'élève !"}));
        }
        QVERIFY(!suivi_modifie);
        cliquer_liste(TP(), TP1);
        {
            RepondeurScripte r;
            // Answering no keeps the record empty.
            r.non();
            cliquer("Button4");
        }
        QVERIFY(slot(1, 1).titre_TP.vide());
        RepondeurScripte r;
        r.oui();
        cliquer("Button4");
        QVERIFY(suivi_modifie);
        QCOMPARE(slot(1, 1).titre_TP.texte(), TP1);
        QCOMPARE(slot(1, 1).lignes[50].note.texte(), QStringLiteral("ABS"));
        QCOMPARE(colonne(3), QStringList({"ABS", "ABS", "ABS"}));
        QCOMPARE(note_courante(), QStringLiteral("ABS"));
        for (int j = 1; j <= 3; ++j)
            QCOMPARE(lettres(j), QStringLiteral("....."));
        cliquer_cellule(4, 1);  // a letter does nothing on an absence
        QCOMPARE(grille()->cellule(3, 1), QStringLiteral("ABS"));
    }

    void copie_a_l_autre_membre()
    {
        choisir(MARTIN, TP1);
        taper(1, "2");
        taper(2, "1");
        // Cleared here so the check after the copy proves the copy set it.
        suivi_modifie = false;
        {
            RepondeurScripte r;
            r.non();
            cliquer("Button1");
        }
        // Student 1 is DUPONT, MARTIN's partner; answering no leaves him untouched.
        QVERIFY(slot(1, 1).titre_TP.vide());
        {
            RepondeurScripte r;
            r.oui().ok();
            cliquer("Button1");
            QCOMPARE(r.textes(), QStringList({"Voulez appliquer les notes de l'élève à l'autre élève du binôme ?",
                                              "La notation a été appliquée à l'élève " + DUPONT}));
        }
        QVERIFY(suivi_modifie);
        QCOMPARE(slot(1, 1).titre_TP.texte(), TP1);
        QCOMPARE(slot(1, 1).lignes[1].note.texte(), QStringLiteral("2"));
        QCOMPARE(slot(1, 1).lignes[2].note.texte(), QStringLiteral("1"));
        // The copy also carries the reperes of the lines.
        QCOMPARE(slot(1, 1).lignes[3].repere.texte(), QStringLiteral("2.1"));

        // DURAND has no partner: the copy ends silently after the question.
        cliquer_liste(eleves(), DURAND);
        RepondeurScripte r;
        r.oui();
        cliquer("Button1");
        // Only the question is shown.
        QCOMPARE(r.textes().size(), 1);
    }

    void effacement()
    {
        choisir(DURAND, TP1);
        {
            RepondeurScripte r;
            r.ok();
            cliquer("Button6");
            // With no notes for DURAND the erase stops at this message.
            QCOMPARE(r.textes(), QStringList({"Aucune notation de ce TP pour l'élève "}));
        }
        taper(1, "4");
        // Computed marks are set by hand so the erase can be seen resetting them to -1.
        slot(3, 1).note_TP = 20.0;
        slot(3, 1).notes_competences[1] = 20.0;
        {
            RepondeurScripte r;
            r.non();
            cliquer("Button6");
        }
        // Answering no keeps the typed note.
        QCOMPARE(slot(3, 1).lignes[1].note.texte(), QStringLiteral("4"));
        suivi_modifie = false;
        RepondeurScripte r;
        r.oui();
        cliquer("Button6");
        QCOMPARE(r.textes(), QStringList({"Etes vous sûr de vouloir effacer les notes de l'élève pour ce TP ?"}));
        QVERIFY(suivi_modifie);
        QVERIFY(slot(3, 1).titre_TP.vide());
        QVERIFY(slot(3, 1).lignes[1].note.vide());
        // -1 is the value for a mark that is not computed.
        QCOMPARE(slot(3, 1).note_TP, -1.0);
        QCOMPARE(slot(3, 1).notes_competences[1], -1.0);
        QCOMPARE(colonne(3), QStringList({"", "", ""}));
        QCOMPARE(note_courante(), QString());
    }

    void validation()
    {
        choisir(DUPONT, TP1);
        taper(1, "4");
        taper(2, "1");
        {
            RepondeurScripte r;
            r.non();
            suivi_modifie = false;
            cliquer("Button5");
        }
        // Answering no neither computes nor marks the record as changed.
        QVERIFY(!suivi_modifie);
        QCOMPARE(slot(1, 1).note_TP, -1.0);
        RepondeurScripte r;
        r.oui();
        cliquer("Button5");
        QCOMPARE(r.textes(), QStringList({"Valider la notation ?"}));
        QVERIFY(suivi_modifie);
        // (4 + 1) / 8 x 20 = 12.5: the empty third line still counts its bareme 2 in the total.
        QCOMPARE(slot(1, 1).note_TP, 12.5);
        QCOMPARE(slot(1, 1).notes_competences[1], 20.0);
        QCOMPARE(slot(1, 1).notes_competences[2], 10.0);
        QCOMPARE(composant<QPlainTextEdit>("Memo1")->toPlainText(),
                 DUPONT + " - " + TP1 + " - Question : 2.1 - note vide");
        QCOMPARE(suivi.compteurs_savoirs[CLASSE][GROUPE][1].nombre, 1);
    }

    void TP_d_examen()
    {
        DossierTest d;
        // The E2 file named after the exam gives the lines shown in Memo2 for an exam TP.
        d.ecrire("Template/EP2-E2.txt", "C1-1 Analyser\r\nC2-2 Contrôler\r\n");
        enregistrement_TP& tp2 = suivi.TP_semestre[SEMESTRE][2];
        tp2.pour_epreuve = 1;
        tp2.epreuve = QStringLiteral("EP2");
        enregistrement_TP& tp3 = suivi.TP_semestre[SEMESTRE][3];
        tp3.titre = QStringLiteral("Examen blanc");
        tp3.pour_epreuve = 1;
        tp3.epreuve = QStringLiteral("EP3");
        tache(tp3, 1, 11, QStringLiteral("1"), QStringLiteral("4"));
        // Session 3 gets the new TP; initialiser_notation re-reads the rotation so the TP list
        // includes it.
        suivi.rotations[SEMESTRE][GROUPE][ROTATION].seances[3].titre_TP = tp3.titre.texte();
        page->initialiser_notation();
        choisir(DUPONT, TP2);
        auto* label = composant<QLabel>("Label2");
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QStringLiteral("Evaluation certificative : EP2"));
        QCOMPARE(epreuve_notation, QStringLiteral("EP2"));
        // Button2 is disabled for an exam TP and enabled again for an ordinary one.
        QVERIFY(!composant<QPushButton>("Button2")->isEnabled());
        // The file's CRLF line ends are shown as plain new lines.
        QCOMPARE(composant<QPlainTextEdit>("Memo2")->toPlainText(), QStringLiteral("C1-1 Analyser\nC2-2 Contrôler"));

        // An ordinary TP hides the exam label and empties Memo2.
        cliquer_liste(TP(), TP1);
        QVERIFY(!label->isVisible());
        QVERIFY(composant<QPushButton>("Button2")->isEnabled());
        QCOMPARE(composant<QPlainTextEdit>("Memo2")->toPlainText(), QString());

        // From one exam TP to another whose E2 file is missing: the previous exam's
        // lines do not stay.
        cliquer_liste(TP(), TP2);
        QVERIFY(!composant<QPlainTextEdit>("Memo2")->toPlainText().isEmpty());
        {
            RepondeurScripte rien;
            cliquer_liste(TP(), tp3.titre.texte());
        }
        QCOMPARE(label->text(), QStringLiteral("Evaluation certificative : EP3"));
        QCOMPARE(composant<QPlainTextEdit>("Memo2")->toPlainText(), QString());

        // An exam name that is not a plain file name reads nothing and is said.
        d.ecrire("secret-E2.txt", "non\r\n");
        tp2.epreuve = QStringLiteral("../secret");
        RepondeurScripte r;
        r.ok();
        cliquer_liste(TP(), TP2);
        QCOMPARE(r.textes().size(), 1);
        // The message names the refused exam name, and Memo2 stays empty even though the file
        // exists in the folder.
        QVERIFY(r.textes().first().contains(QStringLiteral("../secret")));
        QCOMPARE(composant<QPlainTextEdit>("Memo2")->toPlainText(), QString());
    }

    void resultats_attendus()
    {
        DossierTest d;
        d.ecrire("Template/Resultats_attendus/C1-2.txt", "Choisir le matériel\r\nJustifier le choix\r\n");
        choisir(DUPONT, TP1);
        QString titre, texte;
        {
            RepondeurScripte r;
            // The dialog is handed to this callback instead of running; it reads the title and the
            // text, and returning 0 closes it.
            r.modal([&](QDialog* fenetre) {
                titre = fenetre->windowTitle();
                texte = fenetre->findChild<QPlainTextEdit*>("Memo1")->toPlainText();
                return 0;
            });
            cliquer_cellule(0, 2);  // C12
        }
        QCOMPARE(titre, QStringLiteral("C12 - Résultats attendus"));
        QCOMPARE(texte, QStringLiteral("Choisir le matériel\nJustifier le choix"));

        // No file for C1-1, no competence line for C21 in a shorter list: nothing opens.
        RepondeurScripte rien;
        cliquer_cellule(0, 1);
        // Two competence lines are removed so C21 no longer has one.
        memo_competences.removeLast();
        memo_competences.removeLast();
        cliquer_cellule(0, 3);
    }

    void TP_sans_definition()
    {
        // Session 3 names a TP that has no definition in the record.
        suivi.rotations[SEMESTRE][GROUPE][ROTATION].seances[3].titre_TP = QStringLiteral("Disparu");
        page->initialiser_notation();
        choisir(DUPONT, TP1);
        cliquer_liste(TP(), QStringLiteral("Disparu"));
        // The grid keeps its header and one empty line, with no bareme.
        QCOMPARE(grille()->nombre_lignes(), 2);
        QCOMPARE(colonne(2), QStringList({""}));
        QCOMPARE(note_courante(), QString());
        RepondeurScripte rien;
        cliquer_cellule(4, 1);
        // Clicking a letter on it stores nothing.
        QVERIFY(slot(1, 1).titre_TP.vide());
    }

    void eleve_hors_de_la_classe()
    {
        // A pair member who is not a student of the class.
        suivi.rotations[SEMESTRE][GROUPE][ROTATION].binomes[2][2] = QStringLiteral("PARTI Max");
        page->initialiser_notation();
        choisir(DUPONT, TP1);
        RepondeurScripte r;
        r.ok();
        cliquer_liste(eleves(), QStringLiteral("PARTI Max"));
        QCOMPARE(r.textes().size(), 1);
        QVERIFY(r.textes().first().contains(QStringLiteral("PARTI Max")));
        // His message names him and his Note cannot be edited.
        QVERIFY(!grille()->cellule_modifiable(3, 1));
        const QByteArray avant = octets_classe();
        cliquer_cellule(4, 1);
        QCOMPARE(grille()->cellule(3, 1), QString());
        // The class's bytes are compared before and after the click to show nothing in the record
        // changed.
        QVERIFY(octets_classe() == avant);

        // Nothing was read for him: his empty grid is never copied over his partner's notes.
        RepondeurScripte copie;
        copie.ok();
        cliquer("Button1");
        // The copy is refused with a message naming him, and the record bytes stay the same.
        QCOMPARE(copie.textes().size(), 1);
        QVERIFY(copie.textes().first().contains(QStringLiteral("PARTI Max")));
        QVERIFY(octets_classe() == avant);
    }
};

// QTEST_MAIN builds the application and runs every private slot; the moc include is needed because
// the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestNotationTP)
#include "tst_notation_TP.moc"
