// The semester coverage views opened from the TP list, their chooser, and the
// cross-table viewer opened from the main menu and from the TP editor.
#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <memory>

#include "principal/Ecran_principal.h"
#include "core/tp/affichage_liste_TP.h"
#include "support/dossier_test.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
#include "tp/activites_semestre.h"
#include "tp/ajouter_TP.h"
#include "tp/choix_semestre_activites.h"
#include "tp/competences_semestre.h"
#include "tp/liste_TP.h"
#include "tp/memo_tableau_croise.h"
#include "ui/couleurs.h"
#include "ui/grille_texte.h"
#include "ui/pages.h"

namespace {

// Fake screen widths. At 300 pixels the cross table does not fit, so TForm68 shows the resolution
// message.
int ecran_large() { return 4000; }
int ecran_etroit() { return 300; }

// Four competences, used for both the globals and the template lists.
const QStringList competences{"C1-1 Analyser", "C1-2 Identifier", "C2-1 Câbler", "C2-2 Mesurer"};

// Writes the template files the views read; each test calls it again because some tests delete or
// overwrite them.
void ecrire_template(const DossierTest& d)
{
    d.ecrire("Template/liste_competences.txt", lignes_template(competences));
    d.ecrire("Template/liste_complete_competences.txt",
             lignes_template(
                 {"C1 Préparer", "C1-1 Analyser", "C1-2 Identifier", "C2 Réaliser", "C2-1 Câbler", "C2-2 Mesurer"}));
    d.ecrire("Template/liste_activites.txt",
             lignes_template({"A1-1 Préparer le chantier", "A1-2 Installer", "A2-1 Régler"}));
    d.ecrire("Template/liste_complete_activites.txt",
             lignes_template({"A1 Préparation", "A1-1 Préparer le chantier", "A1-2 Installer", "A2 Mise en service",
                              "A2-1 Régler"}));
    // Line i is competence i and character j is activity j. "030" puts "3" in column 2, row 1. The
    // short line "0" leaves column 2, row 2 empty. "900" puts "9" in column 1, row 3.
    d.ecrire("Template/tableau_croise.txt", lignes_template({"030", "0", "900", "001"}));
}

// Reads column c from row 1 down, skipping header row 0.
QStringList colonne(GrilleTexte* g, int c)
{
    QStringList l;
    for (int r = 1; r < g->nombre_lignes(); ++r)
        l << g->cellule(c, r);
    return l;
}

// The user's part in the cross-table viewer: shown, looked at, closed.
std::function<int(QDialog*)> regarder(QDialog** vu)
{
    // Records which dialog was shown and answers Rejected, as a user closing it would.
    return [vu](QDialog* d) {
        *vu = d;
        return int(QDialog::Rejected);
    };
}

}  // namespace

class TestCouvertureSemestre : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;
    std::unique_ptr<TForm1> principal;
    std::unique_ptr<TForm17> liste_TP;
    std::unique_ptr<TForm18> editeur;
    std::unique_ptr<TForm68> tableau;
    std::unique_ptr<TForm76> choix;
    std::unique_ptr<TForm77> activites;
    std::unique_ptr<TForm78> vue_competences;

    QPushButton* bouton(QWidget* w, const char* nom) { return w->findChild<QPushButton*>(QString::fromLatin1(nom)); }
    GrilleTexte* grille(QWidget* w, const char* nom) { return w->findChild<GrilleTexte*>(QString::fromLatin1(nom)); }

    void poser_competences()
    {
        memo_competences = competences;
        nombre_competences = int(competences.size());
        prefixe_competence = QStringLiteral("C");
    }

private slots:
    void initTestCase()
    {
        definir_largeur_ecran(&ecran_large);
        dossier = std::make_unique<DossierTest>();
        ecrire_template(*dossier);
        // Globals and templates are set before the forms are built; TForm68 in particular takes
        // its size from them at construction.
        reinitialiser_globales();
        poser_competences();
        principal = std::make_unique<TForm1>();
        liste_TP = std::make_unique<TForm17>();
        editeur = std::make_unique<TForm18>();
        tableau = std::make_unique<TForm68>();
        choix = std::make_unique<TForm76>();
        activites = std::make_unique<TForm77>();
        vue_competences = std::make_unique<TForm78>();
    }
    void cleanupTestCase()
    {
        vue_competences.reset();
        activites.reset();
        choix.reset();
        tableau.reset();
        editeur.reset();
        liste_TP.reset();
        principal.reset();
        // Form1 pointed at the main window just destroyed, so it is cleared.
        Form1 = nullptr;
        dossier.reset();
    }

    void init()
    {
        reinitialiser_globales();
        poser_competences();
        ecrire_template(*dossier);
        semestre_courant = 3;
    }
    void cleanup() { afficher_seul(nullptr); }

    void activites_du_semestre()
    {
        for (int i = 1; i <= 3; ++i)
            suivi.TP_semestre[3][i].titre = QStringLiteral("TP %1").arg(i);
        // TP 1 names A1-2 twice, which counts 2. "A2-1 Régler " with its trailing space, and the
        // paired semester's A2-1, are not counted, so A2-1 stays at 0. The domain A2, named in TP
        // 3, counts 1.
        suivi.TP_semestre[3][1].activites[1] = QStringLiteral("A1-2 Installer");
        suivi.TP_semestre[3][1].activites[2] = QStringLiteral("A1-2 Installer");
        suivi.TP_semestre[3][2].activites[1] = QStringLiteral("A2-1 Régler ");
        suivi.TP_semestre[3][3].activites[1] = QStringLiteral("A2 Mise en service");
        suivi.TP_semestre[4][1].titre = QStringLiteral("Semestre associé");
        suivi.TP_semestre[4][1].activites[1] = QStringLiteral("A2-1 Régler");
        afficher_seul(liste_TP.get());
        // Button6 of the TP list opens the activity view.
        bouton(liste_TP.get(), "Button6")->click();
        QVERIFY(activites->isVisible());
        QCOMPARE(activites->windowTitle(), QStringLiteral("Activités mobilisées pour le semestre"));
        GrilleTexte* g = grille(activites.get(), "activites");
        // Column 0 holds the counts per row of the full activity list (A1, A1-1, A1-2, A2, A2-1).
        // Domain A1 shows an empty cell, not 0.
        QCOMPARE(colonne(g, 0), (QStringList{"", "0", "2", "1", "0"}));
        QCOMPARE(colonne(g, 1), (QStringList{"A1", "A1-1", "A1-2", "A2", "A2-1"}));
        QCOMPARE(g->cellule(2, 2), QStringLiteral("Préparer le chantier"));
        QCOMPARE(g->cellule(0, 0), QStringLiteral("N fois"));
        QCOMPARE(g->cellule(1, 0), QStringLiteral("Activité"));
        QCOMPARE(g->cellule(2, 0), QStringLiteral("Définition de l'activité"));
        QCOMPARE(g->largeur_colonne(0), 80);
        QCOMPARE(g->largeur_colonne(1), 80);
        QCOMPARE(g->largeur_colonne(2), 671);
        QCOMPARE(g->hauteur_ligne(3), 18);
        QCOMPARE(g->colonnes_fixes(), 0);
        QCOMPARE(g->lignes_fixes(), 1);
        QCOMPARE(g->largeur_lignes_grille(), 0);

        // Colours by row group, fonts and alignments.
        QCOMPARE(g->style_cellule(0, 0).fond, GrilleTexte::couleur_face_bouton());
        QVERIFY(g->style_cellule(2, 0).police.bold());
        QCOMPARE(g->style_cellule(2, 2).fond, couleur_bgr(0xC1FFFF));
        // Row 4 is the A2 group, and its colour differs from the task rows'.
        QCOMPARE(g->style_cellule(0, 4).fond, couleur_bgr(0x8CC6FF));
        QCOMPARE(g->style_cellule(2, 2).cadre, QColor(Qt::black));
        QVERIFY(g->style_cellule(1, 2).police.bold());
        QVERIFY(!g->style_cellule(2, 2).police.bold());
        QCOMPARE(g->style_cellule(2, 2).police.pointSize(), 8);
        QCOMPARE(g->style_cellule(0, 2).alignement, Qt::AlignCenter);
        QCOMPARE(g->style_cellule(2, 2).alignement, Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(activites->palette().color(QPalette::Window), couleur_bgr(0xFFDFDF));
        QVERIFY(!(activites->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(activites->height() <= 740 && activites->width() <= 1024);

        // Button1 closes the view and brings back the TP list.
        bouton(activites.get(), "Button1")->click();
        QVERIFY(!activites->isVisible());
        QVERIFY(liste_TP->isVisible());
    }

    void competences_du_semestre()
    {
        for (int i = 1; i <= 5; ++i) {
            suivi.TP_semestre[3][i].titre = QStringLiteral("TP %1").arg(i);
            if (i <= 3)
                suivi.TP_semestre[3][i].poids_competences[3] = 10.0;
        }
        afficher_seul(liste_TP.get());
        bouton(liste_TP.get(), "Button8")->click();
        QVERIFY(vue_competences->isVisible());
        GrilleTexte* g = grille(vue_competences.get(), "competences");
        // Rows C1, C1-1, C1-2, C2, C2-1, C2-2: domain rows are blank, and C2-1 counts the 3 TPs
        // with a non-zero weight.
        QCOMPARE(colonne(g, 0), (QStringList{"", "0", "0", "", "3", "0"}));
        QCOMPARE(g->cellule(1, 0), QStringLiteral("Compétence"));
        QCOMPARE(g->cellule(2, 0), QStringLiteral("Définition de la compétence"));
        QCOMPARE(g->style_cellule(0, 5).fond, couleur_bgr(0x8CC6FF));
        // A window-manager close acts as "Fermer".
        vue_competences->close();
        QVERIFY(liste_TP->isVisible());

        // Without liste_competences.txt nothing is counted.
        QVERIFY(QFile::remove(dossier->chemin(QStringLiteral("Template/liste_competences.txt"))));
        afficher_seul(liste_TP.get());
        bouton(liste_TP.get(), "Button8")->click();
        // With the list removed, every count is 0 although the weights are still set.
        QCOMPARE(colonne(g, 0), (QStringList{"", "0", "0", "", "0", "0"}));
    }

    void tableau_croise_depuis_editeur_et_menu()
    {
        // The main menu action that opens the Competences/Activities cross table.
        QAction* menu = principal->commandes().competences_activites;
        QVERIFY(menu);
        {
            QDialog* vu = nullptr;
            RepondeurScripte r;
            // The viewer runs modally, and regarder catches it and closes it.
            r.modal(regarder(&vu));
            menu->trigger();
            QCOMPARE(vu, static_cast<QDialog*>(tableau.get()));
            r.modal(regarder(&vu));
            vu = nullptr;
            // Button7 of the TP editor opens the same viewer.
            bouton(editeur.get(), "Button7")->click();
            QCOMPARE(vu, static_cast<QDialog*>(tableau.get()));
        }
        // Without liste_activites.txt, both entry points show the incomplete-template message
        // instead of the table.
        QVERIFY(QFile::remove(dossier->chemin(QStringLiteral("Template/liste_activites.txt"))));
        {
            RepondeurScripte r;
            r.ok().ok();
            menu->trigger();
            bouton(editeur.get(), "Button7")->click();
            QCOMPARE(r.textes(),
                     (QStringList{QStringLiteral("Le template n'est pas complet"),
                                  QStringLiteral("Le template n'est pas complet")}));
        }
    }

    void tableau_croise_cellules()
    {
        QCOMPARE(tableau->windowTitle(), QStringLiteral("Tableau croisé Compétences/Activités"));
        // remplir reads the files again and fills the grid.
        tableau->remplir();
        GrilleTexte* g = grille(tableau.get(), "StringGrid1");
        // One header column plus 3 activities, and one header row plus 4 competences.
        QCOMPARE(g->nombre_colonnes(), 4);
        QCOMPARE(g->nombre_lignes(), 5);
        QCOMPARE(g->largeur_colonne(0), 60);
        QCOMPARE(g->largeur_colonne(2), 18);
        QCOMPARE(g->hauteur_ligne(0), 50);
        QCOMPARE(g->hauteur_ligne(2), 18);
        QCOMPARE(g->cellule(2, 1), QStringLiteral("3"));
        QCOMPARE(g->style_cellule(2, 1).fond, couleur_bgr(0xFFFF00));
        // A '0' in the file shows as an empty white cell.
        QCOMPARE(g->cellule(1, 1), QString());  // '0'
        QCOMPARE(g->style_cellule(1, 1).fond, QColor(Qt::white));
        QCOMPARE(g->cellule(2, 2), QString());  // short line
        QCOMPARE(g->style_cellule(2, 2).fond, QColor(Qt::white));
        QCOMPARE(g->cellule(1, 3), QStringLiteral("9"));
        QCOMPARE(colonne(g, 0), (QStringList{"C1-1", "C1-2", "C2-1", "C2-2"}));
        // The header keeps the activity code with a trailing space and is drawn rotated.
        QCOMPARE(g->cellule(2, 0), QStringLiteral("A1-2 "));
        QVERIFY(g->style_cellule(2, 0).texte_tourne);
        QCOMPARE(g->style_cellule(0, 0).fond, GrilleTexte::couleur_face_bouton());
        QVERIFY(g->style_cellule(2, 1).police.bold());
        // Width 19×3+66+40 = 163 for the three activity columns; height 5×19+40+60 = 195.
        QCOMPARE(tableau->width(), 19 * 3 + 66 + 40);
        QCOMPARE(tableau->height(), 5 * 19 + 40 + 60);

        // The file is read again at each opening; a missing file gives empty white cells.
        QVERIFY(QFile::remove(dossier->chemin(QStringLiteral("Template/tableau_croise.txt"))));
        tableau->remplir();
        QCOMPARE(g->cellule(2, 1), QString());
        QCOMPARE(g->style_cellule(2, 1).fond, QColor(Qt::white));
    }

    // Sized at start-up from the competence count and the activity list.
    void tableau_croise_dimensions_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("hauteur_ligne");
        QTest::addColumn<int>("hauteur_grille");
        // Thirty competences keep 18-pixel rows and a 629-pixel grid; the thirty-first brings the
        // rows down to 13 and the grid to 488.
        QTest::newRow("30") << 30 << 18 << 629;
        QTest::newRow("31") << 31 << 13 << 488;
    }
    void tableau_croise_dimensions()
    {
        QFETCH(int, n);
        QFETCH(int, hauteur_ligne);
        QFETCH(int, hauteur_grille);
        QStringList vingt;
        for (int j = 1; j <= 20; ++j)
            vingt << QStringLiteral("A1-%1 Tâche").arg(j);
        dossier->ecrire("Template/liste_activites.txt", lignes_template(vingt));
        nombre_competences = n;
        {
            RepondeurScripte r;  // wide enough: no message
            TForm68 t;
            GrilleTexte* g = grille(&t, "StringGrid1");
            QCOMPARE(g->hauteur_ligne(1), hauteur_ligne);
            QCOMPARE(g->height(), hauteur_grille);
            // The width follows the 20 activities alone and is the same for both competence
            // counts.
            QCOMPARE(g->width(), 446);
            QCOMPARE(t.width(), 446 + 40);
            QCOMPARE(t.height(), hauteur_grille + 60);
        }
        // At 300 pixels, narrower than the 446-pixel grid, building the viewer shows the
        // resolution message.
        definir_largeur_ecran(&ecran_etroit);
        {
            RepondeurScripte r;
            r.ok();
            TForm68 t;
            QVERIFY(r.dernier_texte().startsWith(QStringLiteral("La résolution du moniteur d'écran")));
        }
        definir_largeur_ecran(&ecran_large);
        // The viewer of the run keeps its hooks.
        QCOMPARE(Form68, tableau.get());
    }

    void tableau_croise_tient_sur_l_ecran()
    {
        // 80 competences and 40 tasks: 866 × 1234 pixels of table. The window
        // keeps to the screen, its grid scrolls to the last cell and each opening
        // starts on the first row and column; the message compares the table's
        // own width with the screen's.
        QStringList taches;
        for (int j = 1; j <= 40; ++j)
            taches << QStringLiteral("A%1-%2 Tâche").arg((j + 3) / 4).arg((j - 1) % 4 + 1);
        dossier->ecrire("Template/liste_activites.txt", lignes_template(taches));
        nombre_competences = 80;
        const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
        // With nullptr the real screen width is used, so the message depends on the machine.
        definir_largeur_ecran(nullptr);
        std::unique_ptr<TForm68> t;
        {
            RepondeurScripte r;
            // The message is expected only on a screen narrower than the 866-pixel table.
            if (ecran.width() < 866)
                r.ok();
            t = std::make_unique<TForm68>();
            QCOMPARE(r.textes(), ecran.width() < 866 ? QStringList{message_resolution_insuffisante()} : QStringList());
        }
        definir_largeur_ecran(&ecran_large);
        QCOMPARE(t->geometrie().largeur_client, 866);
        // 81 rows of 14 pixels (header plus 80 competences) plus 40 and 60: 1234.
        QCOMPARE(t->geometrie().hauteur_client, 81 * 14 + 40 + 60);
        GrilleTexte* g = grille(t.get(), "StringGrid1");
        // Opened twice to show that each opening starts scrolled back to row 0 and column 0.
        for (int fois = 0; fois < 2; ++fois) {
            RepondeurScripte r;
            // The checks run while ouvrir has the viewer open.
            r.jouer([&] {
                QVERIFY(ecran.contains(t->frameGeometry()));
                QCOMPARE(g->horizontalScrollBar()->value(), 0);
                QCOMPARE(g->verticalScrollBar()->value(), 0);
                g->horizontalScrollBar()->setValue(g->horizontalScrollBar()->maximum());
                g->verticalScrollBar()->setValue(g->verticalScrollBar()->maximum());
                // Column 40, row 80: the last activity against the last competence.
                const QRect derniere = g->rectangle_cellule(40, 80);
                QVERIFY(!derniere.isEmpty() && g->viewport()->rect().contains(derniere));
            });
            t->ouvrir();
        }
    }

    void choix_classe_semestre()
    {
        suivi.TP_semestre[4][1].titre = QStringLiteral("TP");
        // Class index 1 and semester index 1 give classe_courante 2 and semestre_courant 4, shown
        // as "Semestre 2" of the class.
        choix->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(1);
        choix->findChild<QComboBox*>(QStringLiteral("ComboBox2"))->setCurrentIndex(1);
        afficher_seul(choix.get());
        bouton(choix.get(), "Button1")->click();
        QCOMPARE(classe_courante, 2);
        QCOMPARE(semestre_courant, 4);
        QCOMPARE(activites->windowTitle(), QStringLiteral("Notes des TP de la classe de première - Semestre 2"));
        QVERIFY(activites->isVisible());

        // A semester without TPs: the message, then the main window.
        choix->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(2);
        choix->findChild<QComboBox*>(QStringLiteral("ComboBox2"))->setCurrentIndex(0);
        afficher_seul(choix.get());
        {
            RepondeurScripte r;
            r.ok();
            bouton(choix.get(), "Button1")->click();
            QCOMPARE(r.textes(), QStringList{QStringLiteral("Pas de TP pour ce semestre.")});
        }
        // semestre_courant is set to 5 (class 3, first semester) even though that semester has no
        // TP.
        QCOMPARE(semestre_courant, 5);
        QVERIFY(principal->isVisible());
        QVERIFY(!choix->isVisible());

        // "Cumuls" keeps the semester and the caption; "Annuler" goes back to the main window.
        activites->setWindowTitle(QStringLiteral("Titre"));
        choix->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(1);
        // Index 2 of ComboBox2 is "Cumuls": semestre_courant stays at the 4 set just below.
        choix->findChild<QComboBox*>(QStringLiteral("ComboBox2"))->setCurrentIndex(2);
        semestre_courant = 4;
        afficher_seul(choix.get());
        bouton(choix.get(), "Button1")->click();
        QCOMPARE(semestre_courant, 4);
        QCOMPARE(activites->windowTitle(), QStringLiteral("Titre"));
        afficher_seul(choix.get());
        bouton(choix.get(), "Button2")->click();
        QVERIFY(principal->isVisible());
        // Restores the title that activites_du_semestre expects.
        activites->setWindowTitle(QStringLiteral("Activités mobilisées pour le semestre"));
    }
};

QTEST_MAIN(TestCouvertureSemestre)
#include "tst_couverture_semestre.moc"
