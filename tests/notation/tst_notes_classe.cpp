// The class marks table and its two roads, driven as a teacher would: the menu
// items, the class chooser, the year's TP selection with its drag and drop and its
// LIS file, the marks page in each grading style, printing and closing.
#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <memory>

#include "core/notation/calcul_notes_classe.h"
#include "core/tp/operations_rotations.h"
#include "core/variables.h"
#include "notation/choisir_des_TP.h"
#include "notation/choix_classe_notes.h"
#include "notation/notes_classe.h"
#include "principal/Ecran_principal.h"
#include "ui/couleurs.h"
#include "ui/grille_texte.h"
#include "ui/liste_glisser.h"
#include "ui/pages.h"
#include "support/dossier_test.h"
#include "support/outils_test.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"

namespace {

// Sets the title and the exam flag of TP t of semester s.
void definir_TP(int s, int t, const QString& titre, bool epreuve = false)
{
    suivi.TP_semestre[s][t].titre = titre;
    suivi.TP_semestre[s][t].pour_epreuve = epreuve ? 1 : 0;
}

// Stores only the title and note_TP of a slot, the value the class table reads; a note of 100 is
// shown as ABS.
void noter(int c, int i, int s, int slot, const QString& titre, double note)
{
    resultat_TP& r = suivi.eleves[c][i].resultats[s][slot];
    r.titre_TP = titre;
    r.note_TP = note;
}

QStringList textes(const QListWidget* l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

}  // namespace

// Drives the main window f1, the class chooser f32, the marks table f33 and the year TP chooser
// f79; all live for the whole run.
class TestNotesClasse : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;
    std::unique_ptr<TForm1> f1;
    std::unique_ptr<TForm32> f32;
    std::unique_ptr<Tform33> f33;
    std::unique_ptr<TForm79> f79;

    // The table grid, found by object name on f33.
    GrilleTexte* grille() const { return f33->findChild<GrilleTexte*>("StringGrid1"); }
    QListWidget* liste(const char* nom) const { return f79->findChild<QListWidget*>(nom); }
    QPushButton* bouton(QWidget* page, const char* nom) const { return page->findChild<QPushButton*>(nom); }

    // Writes notation.txt with one line and makes f1 re-read it; in these tests "100" gives marks,
    // "010" letters and "001" coloured cells.
    void style(const QByteArray& ligne)
    {
        dossier->ecrire("Template/notation.txt", ligne + "\r\n");
        f1->lire_template();
    }

    // A menu item, then the chooser's class and semester, then "OK".
    void choisir(bool par_semestre, int classe, int semestre = 1)
    {
        // The combo indexes are the class and the semester minus one; the chosen semester is
        // counted within the class, so class 3 with its second semester gives semester 2 x (3 - 1)
        // + 2 = 6.
        const commandes_principales& c = f1->commandes();
        (par_semestre ? c.moyennes_par_semestre : c.moyennes_annee)->trigger();
        QVERIFY(f32->isVisible());
        f32->findChild<QComboBox*>("ComboBox1")->setCurrentIndex(classe - 1);
        f32->findChild<QComboBox*>("ComboBox2")->setCurrentIndex(semestre - 1);
        QTest::mouseClick(bouton(f32.get(), "Button2"), Qt::LeftButton);
    }

    // Première: Mesure and Câblage in semester 3, Moteur and an exam TP in semester 4.
    void annee_premiere()
    {
        definir_TP(3, 1, QStringLiteral("Mesure"));
        definir_TP(3, 2, QStringLiteral("Câblage"));
        definir_TP(4, 1, QStringLiteral("Moteur"));
        definir_TP(4, 2, QStringLiteral("CCF"), true);
    }

    // A drag of rows of list `source` entering the target, then dropped at `point`
    // (viewport coordinates). False when the target refuses the drag.
    bool drop(QListWidget* cible, int source, const QList<int>& lignes, QPoint point)
    {
        QMimeData donnees;
        donnees.setData(QString::fromLatin1(FORMAT_GLISSER_SELECTION), marquer_glisser(coder_glisser(source, lignes)));
        QDragEnterEvent entree(point, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(cible->viewport(), &entree);
        // A refused enter ends the drag without any drop.
        if (!entree.isAccepted())
            return false;
        QDropEvent depot(QPointF(point), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(cible->viewport(), &depot);
        return depot.isAccepted();
    }

private slots:
    void initTestCase()
    {
        dossier = std::make_unique<DossierTest>();
        f1 = std::make_unique<TForm1>();
        f32 = std::make_unique<TForm32>();
        f33 = std::make_unique<Tform33>();
        f79 = std::make_unique<TForm79>();
    }

    void cleanupTestCase()
    {
        // The pages are destroyed in reverse order of creation, the test folder last.
        f79.reset();
        f33.reset();
        f32.reset();
        f1.reset();
        dossier.reset();
    }

    void init()
    {
        reinitialiser_globales();
        // Each test starts with the marks style and the main window shown alone.
        style("100");
        afficher_seul(f1.get());
    }

    void elements_du_menu()
    {
        // The year item hides the main window and shows the chooser with the semester combo
        // disabled.
        f1->commandes().moyennes_annee->trigger();
        QVERIFY(f32->isVisible());
        QVERIFY(!f1->isVisible());
        QVERIFY(!moyennes_par_semestre);
        QVERIFY(!f32->findChild<QComboBox*>("ComboBox2")->isEnabled());
        QCOMPARE(f32->windowTitle(), QStringLiteral("Choisir la classe"));

        // The same command reached through its menu name sets the per-semester mode, and the year
        // TP item clears it.
        f1->action(nom_element_menu(QStringLiteral("Par semestre")))->trigger();
        QVERIFY(f32->isVisible());
        QVERIFY(moyennes_par_semestre);
        QVERIFY(f32->findChild<QComboBox*>("ComboBox2")->isEnabled());
        f1->action(QStringLiteral("ChoisirdesTPsurlanne1"))->trigger();
        QVERIFY(!moyennes_par_semestre);
    }

    void periode_sans_TP_data()
    {
        QTest::addColumn<bool>("par_semestre");
        QTest::addColumn<QString>("message");
        QTest::newRow("semestre") << true << QStringLiteral("Pas de TP pour ce semestre.");
        QTest::newRow("année") << false << QStringLiteral("Pas de TP sur l'année.");
    }
    void periode_sans_TP()
    {
        QFETCH(bool, par_semestre);
        // The only TP is in semester 1, while class 2 covers semesters 3 and 4.
        definir_TP(1, 1, QStringLiteral("Ailleurs"));
        RepondeurScripte r;
        r.ok();
        choisir(par_semestre, 2, 2);
        QTEST(r.dernier_texte(), "message");
        // After the message the main window is back and no other page is shown.
        QVERIFY(f1->isVisible());
        QVERIFY(!f32->isVisible() && !f33->isVisible() && !f79->isVisible());
    }

    void annulations()
    {
        f1->commandes().moyennes_par_semestre->trigger();
        // Button1 of the chooser cancels, and closing it by the window manager does the same.
        QTest::mouseClick(bouton(f32.get(), "Button1"), Qt::LeftButton);
        QVERIFY(f1->isVisible() && !f32->isVisible());
        f1->commandes().moyennes_par_semestre->trigger();
        f32->close();  // by the window manager: "Annuler"
        QVERIFY(f1->isVisible() && !f32->isVisible());

        annee_premiere();
        choisir(false, 2);
        QVERIFY(f79->isVisible());
        // Button2 of the year chooser, or closing it, returns to the main window without showing
        // the table.
        QTest::mouseClick(bouton(f79.get(), "Button2"), Qt::LeftButton);
        QVERIFY(f1->isVisible() && !f79->isVisible());
        choisir(false, 2);
        f79->close();
        QVERIFY(f1->isVisible() && !f79->isVisible() && !f33->isVisible());
    }

    void semestre_de_terminale()
    {
        // This text is appended to the page title and to the label.
        nom_fichier_affiche = QStringLiteral(" - essai.EVA");
        definir_TP(6, 1, QStringLiteral("Mesure"));
        suivi.eleves[3][1].nom = QStringLiteral("Alice");
        noter(3, 1, 6, 1, QStringLiteral("Mesure"), 14.25);
        RepondeurScripte r;  // no message
        choisir(true, 3, 2);
        QCOMPARE(classe_courante, 3);
        QCOMPARE(semestre_courant, 6);
        QVERIFY(f33->isVisible());
        QVERIFY(!f32->isVisible() && !f1->isVisible());
        QCOMPARE(f33->windowTitle(), QStringLiteral("Notes des TP de la classe de terminale  - essai.EVA"));
        QCOMPARE(f33->findChild<QLabel*>("Label1")->text(),
                 QStringLiteral("Notes des TP de la classe de terminale du semestre 6 - essai.EVA"));
        // 14.25 is shown with one decimal as 14.3; column 3 is the first TP and column 2 the mean,
        // equal here with a single TP.
        QCOMPARE(grille()->cellule(3, 2), QStringLiteral("14.3"));
        QCOMPARE(grille()->cellule(2, 2), QStringLiteral("14.3"));
        // The page receives the main window's menus.
        QVERIFY(f33->menuBar()->actions().size() >= 3);
        // It fits a 1024 x 768 screen, its menu and title bar included.
        QVERIFY(f33->sizeHint().width() <= 1024);
        // 30 pixels are left for the title bar.
        QVERIFY(f33->sizeHint().height() + 30 <= 768);
    }

    void page_des_notes_classique()
    {
        nom_fichier_affiche = QStringLiteral(" - a.EVA");
        definir_TP(1, 1, QStringLiteral("Mesure"));
        definir_TP(1, 2, QStringLiteral("Examen"), true);
        definir_TP(1, 3, QStringLiteral("Câblage"));
        suivi.eleves[1][2].nom = QStringLiteral("Alice");
        suivi.eleves[1][5].nom = QStringLiteral("Bruno");
        noter(1, 2, 1, 1, QStringLiteral("Mesure"), 0.0);
        noter(1, 2, 1, 2, QStringLiteral("Câblage"), 12.0);
        noter(1, 2, 1, 3, QStringLiteral("Examen"), 18.0);
        // 100 is shown as ABS and left out of the mean, so Bruno's mean is his 10.0 in Câblage,
        // found in slot 4.
        noter(1, 5, 1, 1, QStringLiteral("Mesure"), 100.0);
        noter(1, 5, 1, 4, QStringLiteral("Câblage"), 10.0);
        choisir(true, 1, 1);
        QVERIFY(f33->isVisible());
        QVERIFY(bouton(f33.get(), "Button1")->isVisible());

        GrilleTexte* g = grille();
        QCOMPARE(g->nombre_colonnes(), 31);
        QCOMPARE(g->nombre_lignes(), 4);
        QCOMPARE(g->lignes_fixes(), 2);
        QCOMPARE(g->hauteur_ligne(0), 200);
        QCOMPARE(g->hauteur_ligne(1), 50);
        QCOMPARE(g->largeur_colonne(1), 160);
        QCOMPARE(g->largeur_colonne(2), 60);
        QCOMPARE(g->largeur_colonne(30), 24);
        // Column 0 numbers the student, column 1 names him, column 2 is the mean; Alice's mean is
        // (0 + 12) / 2 = 6.0, the exam TP in column 4 staying empty and out of it.
        const QStringList alice{"2", "Alice", "6.0", "0.0", "", "12.0", ""};
        const QStringList bruno{"5", "Bruno", "10.0", "ABS", "", "10.0", ""};
        for (int c = 0; c < alice.size(); ++c) {
            QCOMPARE(g->cellule(c, 2), alice[c]);
            QCOMPARE(g->cellule(c, 3), bruno[c]);
        }

        // Rotated titles over the TP columns; none over the exam TP.
        QCOMPARE(g->style_cellule(3, 0).texte, QStringLiteral("Mesure"));
        QVERIFY(g->style_cellule(3, 0).texte_tourne);
        QCOMPARE(g->style_cellule(3, 0).fond, couleur_bgr(0xC1FFFF));
        // Row 1 numbers the TP columns: column 5 carries TP3.
        QCOMPARE(g->style_cellule(5, 1).texte, QStringLiteral("TP3"));
        QCOMPARE(g->style_cellule(5, 1).fond, couleur_bgr(0x97CBFF));
        QCOMPARE(g->style_cellule(4, 0).texte, QString());
        QCOMPARE(g->style_cellule(4, 1).texte, QString());
        QCOMPARE(g->style_cellule(1, 1).texte, QStringLiteral("Elève"));
        QCOMPARE(g->style_cellule(0, 0).fond, couleur_bgr(0xFFDFDF));

        // Below 10 in red and bold; 10.0 in black; names to the left.
        QCOMPARE(g->style_cellule(2, 2).couleur_texte, couleur_bgr(0x0000FF));
        // Cells below 10 get this text colour in bold.
        QVERIFY(g->style_cellule(2, 2).police.bold());
        QCOMPARE(g->style_cellule(3, 2).couleur_texte, couleur_bgr(0x0000FF));
        QCOMPARE(g->style_cellule(5, 3).couleur_texte, QColor(Qt::black));
        QVERIFY(!g->style_cellule(5, 3).police.bold());
        QCOMPARE(g->style_cellule(2, 3).couleur_texte, QColor(Qt::black));
        QCOMPARE(g->style_cellule(1, 3).alignement, Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(g->style_cellule(5, 3).alignement, Qt::Alignment(Qt::AlignCenter));
        QCOMPARE(g->style_cellule(5, 3).fond, QColor(Qt::white));

        // Keys on the grid change nothing.
        for (int touche : {Qt::Key_F2, Qt::Key_Insert, Qt::Key_Escape, Qt::Key_Return, Qt::Key_F5})
            QTest::keyClick(g, Qt::Key(touche));
        QTest::keyClicks(g, "12");
        QCOMPARE(g->cellule(3, 2), QStringLiteral("0.0"));
        QVERIFY(!suivi_modifie);

        // A screenshot is saved only when this environment variable is set.
        if (!qEnvironmentVariableIsEmpty("TESSAVEL_CAPTURES")) {
            f33->resize(f33->sizeHint());
            sauver_capture(f33.get(), QStringLiteral("notes_classe.png"));
        }
    }

    void styles_lettres_et_couleurs()
    {
        definir_TP(1, 1, QStringLiteral("Mesure"));
        definir_TP(1, 2, QStringLiteral("Câblage"));
        suivi.eleves[1][1].nom = QStringLiteral("Alice");
        noter(1, 1, 1, 1, QStringLiteral("Mesure"), 16.0);
        noter(1, 1, 1, 2, QStringLiteral("Câblage"), 15.99);

        // 16 gives A, 15.99 gives B; the mean (16 + 15.99) / 2 = 15.995 also gives B.
        style("010");
        choisir(true, 1, 1);
        QCOMPARE(grille()->cellule(3, 2), QStringLiteral("A"));
        QCOMPARE(grille()->cellule(4, 2), QStringLiteral("B"));
        QCOMPARE(grille()->cellule(2, 2), QStringLiteral("B"));  // 15.995
        QVERIFY(grille()->style_cellule(3, 2).police.bold());
        QVERIFY(bouton(f33.get(), "Button1")->isVisible());

        // In the colour style cells are empty and their background comes from couleurs_tranches,
        // index 1 for 16 and 2 for 15.99; the print button is hidden.
        style("001");
        choisir(true, 1, 1);
        QCOMPARE(grille()->cellule(3, 2), QString());
        QCOMPARE(grille()->cellule(2, 2), QString());
        QCOMPARE(grille()->style_cellule(3, 2).fond, couleur_bgr(couleurs_tranches[1]));
        QCOMPARE(grille()->style_cellule(4, 2).fond, couleur_bgr(couleurs_tranches[2]));
        QCOMPARE(grille()->style_cellule(4, 2).cadre, QColor(Qt::black));
        QVERIFY(!bouton(f33.get(), "Button1")->isVisible());
    }

    void sans_style_de_notation()
    {
        // Without the style file a message is shown, then the table opens with only ABS written:
        // the 12 and the mean stay empty.
        QFile::remove(dossier->chemin("Template/notation.txt"));
        f1->lire_template();
        definir_TP(1, 1, QStringLiteral("Mesure"));
        definir_TP(1, 2, QStringLiteral("Câblage"));
        suivi.eleves[1][1].nom = QStringLiteral("Alice");
        noter(1, 1, 1, 1, QStringLiteral("Mesure"), 100.0);
        noter(1, 1, 1, 2, QStringLiteral("Câblage"), 12.0);
        RepondeurScripte r;
        r.ok();
        choisir(true, 1, 1);
        QCOMPARE(r.textes(), QStringList{QStringLiteral("Aucun style de notation défini")});
        QVERIFY(f33->isVisible());
        QCOMPARE(grille()->cellule(3, 2), QStringLiteral("ABS"));
        QCOMPARE(grille()->cellule(4, 2), QString());
        QCOMPARE(grille()->cellule(2, 2), QString());
    }

    void selection_sur_l_annee()
    {
        annee_premiere();
        suivi.eleves[2][1].nom = QStringLiteral("Alice");
        noter(2, 1, 3, 1, QStringLiteral("Câblage"), 8.0);
        noter(2, 1, 4, 1, QStringLiteral("Moteur"), 14.0);
        noter(2, 1, 4, 2, QStringLiteral("CCF"), 20.0);
        nom_fichier_affiche = QStringLiteral(" - a.EVA");
        choisir(false, 2);
        QVERIFY(f79->isVisible());
        QCOMPARE(f79->windowTitle(), QStringLiteral("Choisir les TP de la classe de Première sur l'année "));
        QVERIFY(bouton(f79.get(), "Button1")->isEnabled());
        QListWidget* gauche = liste("ListBox1");
        QListWidget* droite = liste("ListBox2");
        QCOMPARE(textes(gauche), (QStringList{"Mesure", "Câblage", "Moteur"}));
        QCOMPARE(droite->count(), 0);

        // A real drop: Moteur then Câblage dropped in the empty right list, in list order.
        QVERIFY(drop(droite, LISTE_TP_ANNEE, {2, 1}, QPoint(5, 5)));
        QCOMPARE(textes(droite), (QStringList{"Câblage", "Moteur"}));
        QCOMPARE(textes(gauche), QStringList{"Mesure"});
        // Within one list: nothing moves.
        QVERIFY(!drop(droite, LISTE_TP_CHOISIS, {0}, droite->visualItemRect(droite->item(1)).center()));
        QCOMPARE(textes(droite), (QStringList{"Câblage", "Moteur"}));
        // On an item: inserted there.
        QVERIFY(drop(droite, LISTE_TP_ANNEE, {0}, droite->visualItemRect(droite->item(1)).center()));
        QCOMPARE(textes(droite), (QStringList{"Câblage", "Mesure", "Moteur"}));
        QCOMPARE(gauche->count(), 0);
        // A drop back on the left list removes Mesure from the right one.
        QVERIFY(drop(gauche, LISTE_TP_CHOISIS, {1}, QPoint(5, 5)));
        QCOMPARE(textes(droite), (QStringList{"Câblage", "Moteur"}));

        QTest::mouseClick(bouton(f79.get(), "Button1"), Qt::LeftButton);
        QVERIFY(f33->isVisible() && !f79->isVisible());
        QCOMPARE(TP_selectionnes, (QStringList{"Câblage", "Moteur"}));
        QCOMPARE(f33->findChild<QLabel*>("Label1")->text(),
                 QStringLiteral("Notes des TP de la classe de première sur une période donnée  - a.EVA"));
        QCOMPARE(grille()->cellule(3, 2), QStringLiteral("8.0"));
        QCOMPARE(grille()->cellule(4, 2), QStringLiteral("14.0"));
        // Mean of the selected TPs: (8 + 14) / 2 = 11.0.
        QCOMPARE(grille()->cellule(2, 2), QStringLiteral("11.0"));
        QCOMPARE(grille()->style_cellule(4, 0).texte, QStringLiteral("Moteur"));
        // Row 1 numbers the columns of the selection, not the TP numbers in their semesters.
        QCOMPARE(grille()->style_cellule(4, 1).texte, QStringLiteral("TP2"));
    }

    void validation_de_la_selection()
    {
        for (int t = 1; t <= 28; ++t) {
            definir_TP(5, t, QStringLiteral("A%1").arg(t));
            definir_TP(6, t, QStringLiteral("B%1").arg(t));
        }
        choisir(false, 3);
        QListWidget* gauche = liste("ListBox1");
        // 28 TPs in each of semesters 5 and 6 give 56.
        QCOMPARE(gauche->count(), 56);
        {
            RepondeurScripte r;
            r.ok();
            QTest::mouseClick(bouton(f79.get(), "Button1"), Qt::LeftButton);
            // Validating an empty selection shows the message and goes back to the main window.
            QCOMPARE(r.textes(), QStringList{QStringLiteral("La liste des TP est vide.")});
            QVERIFY(f1->isVisible() && !f79->isVisible());
        }
        choisir(false, 3);
        QList<int> lignes;
        for (int i = 0; i < 29; ++i)
            lignes << i;
        // deposer moves the rows from the list named second to the one named first; here 29 rows.
        f79->deposer(LISTE_TP_CHOISIS, LISTE_TP_ANNEE, lignes, -1);
        {
            RepondeurScripte r;
            r.ok();
            QTest::mouseClick(bouton(f79.get(), "Button1"), Qt::LeftButton);
            // With 29 TPs the message names 28 and the chooser stays open with nothing selected;
            // one row moved back lets 28 through.
            QVERIFY(r.dernier_texte().contains(QStringLiteral("28 TP")));
            QVERIFY(f79->isVisible() && !f33->isVisible());
            QVERIFY(TP_selectionnes.isEmpty());
        }
        f79->deposer(LISTE_TP_ANNEE, LISTE_TP_CHOISIS, {28}, -1);
        QTest::mouseClick(bouton(f79.get(), "Button1"), Qt::LeftButton);
        QVERIFY(f33->isVisible());
        QCOMPARE(TP_selectionnes.size(), 28);
    }

    void doublons_sur_l_annee()
    {
        // Titles differing only in case are duplicates; the lower-case one is named in the
        // message.
        definir_TP(1, 1, QStringLiteral("Mesure"));
        definir_TP(2, 1, QStringLiteral("mesure"));
        definir_TP(2, 2, QStringLiteral("Câblage"));
        RepondeurScripte r;
        r.ok();
        choisir(false, 1);
        QCOMPARE(r.textes(),
                 QStringList{QStringLiteral("Les fichiers mesure,  sont en doublons, il n'est pas "
                                            "posible de calculer les moyennes pour les TP demandés")});
        QVERIFY(f79->isVisible());
        // Validation is disabled, while saving and opening a list stay possible.
        QVERIFY(!bouton(f79.get(), "Button1")->isEnabled());
        QVERIFY(bouton(f79.get(), "Button3")->isEnabled());
        QVERIFY(bouton(f79.get(), "Button4")->isEnabled());
    }

    void enregistrement_LIS()
    {
        annee_premiere();
        choisir(false, 2);
        f79->deposer(LISTE_TP_CHOISIS, LISTE_TP_ANNEE, {0, 1}, -1);
        QPushButton* enregistrer = bouton(f79.get(), "Button3");
        const QString chemin = dossier->chemin("choix.LIS");
        dossier->ecrire("choix.LIS", "ancien");
        {
            RepondeurScripte r;
            // The dialog returns an existing file; answering no to the overwrite keeps its old
            // contents.
            r.chemin(chemin).non();
            QTest::mouseClick(enregistrer, Qt::LeftButton);
            QCOMPARE(r.textes(), QStringList{QStringLiteral("Ecraser choix.LIS ?")});
            // The request is a save dialog with a *.lis filter that does not start in the program
            // folder.
            QCOMPARE(r.demandes().first().genre, dialogues::Genre::EnregistrerFichier);
            QVERIFY(r.demandes().first().filtre.contains(QStringLiteral("*.lis")));
            QVERIFY(!r.demandes().first().dossier.startsWith(dossier_programme));
        }
        QCOMPARE(dossier->lire("choix.LIS"), QByteArray("ancien"));
        {
            RepondeurScripte r;
            r.chemin(chemin).oui().ok();
            QTest::mouseClick(enregistrer, Qt::LeftButton);
            QCOMPARE(r.dernier_texte(), QStringLiteral("Le fichier a bien été enregistré"));
        }
        // The file holds the chosen titles in list order with class 2.
        QCOMPARE(dossier->lire("choix.LIS"), coder_LIS({QStringLiteral("Mesure"), QStringLiteral("Câblage")}, 2));
        {
            // A new name without extension takes ".LIS"; no overwrite question.
            RepondeurScripte r;
            r.chemin(dossier->chemin("autre")).ok();
            QTest::mouseClick(enregistrer, Qt::LeftButton);
            QCOMPARE(r.textes(), QStringList{QStringLiteral("Le fichier a bien été enregistré")});
            QVERIFY(dossier->existe("autre.LIS"));
        }
        {
            // The chosen name is a folder: the write fails and is reported, the folder stays.
            QDir().mkpath(dossier->chemin("dossier.LIS"));
            RepondeurScripte r;
            r.chemin(dossier->chemin("dossier.LIS")).oui().ok();
            QTest::mouseClick(enregistrer, Qt::LeftButton);
            QCOMPARE(r.dernier_texte(),
                     QStringLiteral("Une erreur s'est produite au moment de l'enregistrement du fichier"));
            QVERIFY(QFileInfo(dossier->chemin("dossier.LIS")).isDir());
        }
        {
            // Cancelled dialog, then an empty right list: nothing asked, nothing written.
            RepondeurScripte r;
            // An empty path means a cancelled dialog; the second click, with an empty right list,
            // asks nothing, so only one request is recorded.
            r.chemin(QString());
            QTest::mouseClick(enregistrer, Qt::LeftButton);
            f79->deposer(LISTE_TP_ANNEE, LISTE_TP_CHOISIS, {0, 1}, -1);
            QTest::mouseClick(enregistrer, Qt::LeftButton);
            QCOMPARE(r.demandes().size(), 1);
        }
    }

    void ouverture_LIS_refusee_data()
    {
        QTest::addColumn<QByteArray>("octets");
        // The rows cut the last byte of a valid file, add a zero byte, or set the byte at offset
        // 3060, which the row names tie to the class, to 0 and to 4.
        const QByteArray bon = coder_LIS({QStringLiteral("Autre")}, 3);
        QTest::newRow("3063 octets") << bon.left(3063);
        QTest::newRow("3065 octets") << bon + QByteArray(1, '\0');
        QByteArray c0 = bon;
        c0[3060] = 0;
        QTest::newRow("classe 0") << c0;
        QByteArray c4 = bon;
        c4[3060] = 4;
        QTest::newRow("classe 4") << c4;
    }
    void ouverture_LIS_refusee()
    {
        QFETCH(QByteArray, octets);
        annee_premiere();
        choisir(false, 2);
        f79->deposer(LISTE_TP_CHOISIS, LISTE_TP_ANNEE, {1}, -1);
        const QString titre_notes = f33->windowTitle();
        dossier->ecrire("mauvais.LIS", octets);
        RepondeurScripte r;
        r.chemin(dossier->chemin("mauvais.LIS")).ok();
        QTest::mouseClick(bouton(f79.get(), "Button4"), Qt::LeftButton);
        QCOMPARE(r.dernier_texte(), QStringLiteral("Une erreur s'est produite au moment de l'ouverture du fichier"));
        // A refused file leaves both lists, the class, both titles and the changed flag as they
        // were.
        QCOMPARE(textes(liste("ListBox1")), (QStringList{"Mesure", "Moteur"}));
        QCOMPARE(textes(liste("ListBox2")), QStringList{"Câblage"});
        QCOMPARE(classe_courante, 2);
        QCOMPARE(f79->windowTitle(), QStringLiteral("Choisir les TP de la classe de Première sur l'année "));
        QCOMPARE(f33->windowTitle(), titre_notes);
        QVERIFY(!suivi_modifie);
    }

    void ouverture_LIS_d_une_autre_classe()
    {
        annee_premiere();
        definir_TP(5, 1, QStringLiteral("Régulation"));
        suivi.eleves[3][1].nom = QStringLiteral("Alice");
        noter(3, 1, 5, 1, QStringLiteral("Régulation"), 13.0);
        nom_fichier_affiche = QStringLiteral(" - a.EVA");
        choisir(false, 2);
        dossier->ecrire("terminale.LIS", coder_LIS({QStringLiteral("Régulation"), QStringLiteral("Absent")}, 3));
        RepondeurScripte r;
        r.chemin(dossier->chemin("terminale.LIS"));
        QTest::mouseClick(bouton(f79.get(), "Button4"), Qt::LeftButton);
        QCOMPARE(r.demandes().first().genre, dialogues::Genre::OuvrirFichier);
        // A valid file of another class switches the current class, empties the year list and
        // fills the right one from the file, titles of both pages included.
        QCOMPARE(classe_courante, 3);
        QCOMPARE(liste("ListBox1")->count(), 0);
        QCOMPARE(textes(liste("ListBox2")), (QStringList{"Régulation", "Absent"}));
        QCOMPARE(f79->windowTitle(), QStringLiteral("Choisir les TP de la classe de Terminale sur l'année "));
        QCOMPARE(f33->windowTitle(), QStringLiteral("Notes des TP de la classe de terminale  - a.EVA"));

        QTest::mouseClick(bouton(f79.get(), "Button1"), Qt::LeftButton);
        QVERIFY(f33->isVisible());
        QCOMPARE(grille()->cellule(1, 2), QStringLiteral("Alice"));
        QCOMPARE(grille()->cellule(3, 2), QStringLiteral("13.0"));
        // "Absent" has no result for Alice, so her mean is her 13.0 in Régulation.
        QCOMPARE(grille()->cellule(2, 2), QStringLiteral("13.0"));
    }

    void impression()
    {
        definir_TP(1, 1, QStringLiteral("Mesure"));
        definir_TP(1, 2, QStringLiteral("Examen"), true);
        for (int i = 1; i <= 30; ++i) {
            suivi.eleves[1][i].nom = QStringLiteral("Élève %1").arg(i);
            // Marks run from 0 to 19; 30 students are enough to fill two pages.
            noter(1, i, 1, 1, QStringLiteral("Mesure"), i % 20);
        }
        choisir(true, 1, 1);
        QPushButton* imprimer = bouton(f33.get(), "Button1");
        QCOMPARE(imprimer->text(), QStringLiteral("Imprimer"));
        const QString pdf = dossier->chemin("notes.pdf");
        {
            RepondeurScripte r;
            // An empty PDF path cancels the print and writes nothing.
            r.impression_pdf(QString());
            QTest::mouseClick(imprimer, Qt::LeftButton);
        }
        QVERIFY(!QFile::exists(pdf));
        {
            RepondeurScripte r;
            r.impression_pdf(pdf);
            QTest::mouseClick(imprimer, Qt::LeftButton);
        }
        const InfosPdf infos = lire_pdf(pdf);
        QCOMPARE(infos.pages, 2);
        // The page is wider than high, and the table stays shown after printing.
        QVERIFY(infos.formats[0].width() > infos.formats[0].height());
        QVERIFY(f33->isVisible());
    }

    void fermeture()
    {
        definir_TP(1, 1, QStringLiteral("Mesure"));
        choisir(true, 1, 1);
        QVERIFY(f33->isVisible());
        // With one TP and no named student the grid has three rows.
        QCOMPARE(grille()->nombre_lignes(), 3);
        RepondeurScripte r;
        r.non();
        f33->close();
        // Closing the table asks whether to quit; answering no hides it and shows the main window
        // again.
        QCOMPARE(r.textes(), QStringList{QStringLiteral("Fermer l'application ?")});
        QVERIFY(!f33->isVisible());
        QVERIFY(f1->isVisible());
    }
};

QTEST_MAIN(TestNotesClasse)
#include "tst_notes_classe.moc"
