// The main window's commands that no menu item offers, and the welcome page
// TForm2, with every window created as at start-up.
#include <QtTest>

#include <QAction>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <memory>

#include "core/fichier_suivi.h"
#include "principal/Ecran_principal.h"
#include "principal/page_accueil.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"
#include "support/dossier_test.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"

namespace {

// Checks the main window's commands that have no menu item, the old-format opening, the second
// quit path and the welcome page, using the windows that demarrer_programme creates once.
// Table-driven tests call each command through a member-function pointer, starting from a page
// other than the target, and then read the visible windows through pages_visibles. Every test
// begins with reset globals, a fresh suivi and Form1 alone. Dialogs are answered by a
// RepondeurScripte, and the windows live until cleanupTestCase destroys them before the folder is
// removed.
struct commande_sans_menu {
    const char* nom;
    // Called on Form1 with ->*; each command takes no argument.
    void (TForm1::*commande)();
    QLatin1String page;
    int numero_epreuve;  // expected after the command (0: left alone)
};

// Each command and the page it shows.
const commande_sans_menu COMMANDES[] = {
    {"référentiel des activités", &TForm1::commande_referentiel_activites, noms_pages::TForm3, 0},
    {"référentiel de certification", &TForm1::commande_referentiel_certification, noms_pages::TForm13, 0},
    {"référentiel des savoirs", &TForm1::commande_referentiel_savoirs, noms_pages::TForm4, 0},
    {"tableau croisé savoirs", &TForm1::commande_tableau_croise_savoirs, noms_pages::TForm5, 0},
    {"tableau croisé activités", &TForm1::commande_tableau_croise_activites, noms_pages::TForm6, 0},
    {"fiche", &TForm1::Fiche1Click, noms_pages::TForm7, 0},
    {"moyennes des TP", &TForm1::commande_moyennes_TP, noms_pages::TForm32, 0},
    {"épreuve 2", &TForm1::commande_epreuve_2, noms_pages::TForm35, 2},
    {"épreuve 22", &TForm1::commande_epreuve_22, noms_pages::TForm35, 22},
    {"épreuve 321", &TForm1::commande_epreuve_321, noms_pages::TForm35, 321},
    {"épreuve 322", &TForm1::commande_epreuve_322, noms_pages::TForm35, 322},
    {"épreuve 323", &TForm1::commande_epreuve_323, noms_pages::TForm35, 323},
    {"choix de classe des savoirs", &TForm1::commande_choix_classe_savoirs, noms_pages::TForm39, 0},
    {"fenêtre principale", &TForm1::commande_fenetre_principale, noms_pages::TForm1, 0},
};

// Each command and the window it shows modally.
const commande_sans_menu COMMANDES_MODALES[] = {
    {"tableau de correspondance", &TForm1::commande_tableau_correspondance, noms_pages::TForm42, 0},
    {"paramétrage des couleurs", &TForm1::commande_parametrage_couleurs, noms_pages::TForm15, 0},
};

// The pages visible now, by object name.
QStringList pages_visibles()
{
    // Form1 comes first, then the registered pages in registry order; the tests compare against
    // one-name lists, so exactly one visible window must remain.
    QStringList visibles;
    if (Form1 && Form1->isVisible())
        visibles << Form1->objectName();
    for (QWidget* p : pages_enregistrees())
        if (p->isVisible())
            visibles << p->objectName();
    return visibles;
}

QImage image_fond(QWidget* fond)
{
    // Format_RGB32 matches the expected image, since QImage equality also requires the same
    // format.
    return fond->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class TestCommandesSansMenu : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;

private slots:
    void initTestCase()
    {
        // The folder is kept until after the windows are destroyed; every later test shares these
        // windows.
        dossier = demarrer_programme();  // creation shows nothing
        QVERIFY(Form1);
        QVERIFY(Form2);
    }

    void cleanupTestCase()
    {
        // The windows go first, then the folder they were started in.
        detruire_fenetres();
        dossier.reset();
    }

    void init()
    {
        reinitialiser_globales();
        initialiser_suivi();
        // Each test starts with nothing modified and Form1 alone; fiche_modifiee is not set here,
        // so tests that raise it clear it themselves.
        suivi_modifie = false;
        nom_fichier_affiche.clear();
        afficher_seul(Form1);
    }

    void commande_montre_sa_page_data()
    {
        QTest::addColumn<int>("indice");
        for (int i = 0; i < int(std::size(COMMANDES)); ++i)
            QTest::newRow(COMMANDES[i].nom) << i;
    }
    void commande_montre_sa_page()
    {
        QFETCH(int, indice);
        const commande_sans_menu& c = COMMANDES[indice];
        // From another page, so the command must replace it.
        afficher_seul(page_nommee(c.page == noms_pages::TForm5 ? noms_pages::TForm6 : noms_pages::TForm5));
        // No answers scripted: the command is expected to show its page without asking anything.
        RepondeurScripte r;
        (Form1->*c.commande)();
        // Only the target remains, so the starting page was hidden.
        QCOMPARE(pages_visibles(), QStringList{QString(c.page)});
        // The four épreuve commands share TForm35 and differ only in the number they set.
        QCOMPARE(numero_epreuve, c.numero_epreuve);
    }

    void commande_montre_sa_fenetre_modale_data()
    {
        QTest::addColumn<int>("indice");
        for (int i = 0; i < int(std::size(COMMANDES_MODALES)); ++i)
            QTest::newRow(COMMANDES_MODALES[i].nom) << i;
    }
    void commande_montre_sa_fenetre_modale()
    {
        QFETCH(int, indice);
        const commande_sans_menu& c = COMMANDES_MODALES[indice];
        afficher_seul(page_nommee(noms_pages::TForm5));
        RepondeurScripte r;
        bool visible = false;
        // Runs while the modal window is up, the only moment its visibility can be read.
        r.jouer([&] { visible = page_nommee(c.page)->isVisible(); });
        (Form1->*c.commande)();
        // Exactly one request, the modal window itself.
        QCOMPARE(r.demandes().size(), 1);
        QCOMPARE(r.demandes().first().genre, dialogues::Genre::Modal);
        QCOMPARE(r.demandes().first().nom_fenetre, QString(c.page));
        QVERIFY(visible);
        // Over the page that was shown, which stays.
        QCOMPARE(pages_visibles(), QStringList{QString(noms_pages::TForm5)});
    }

    void ancienne_ouverture_refuse_une_taille_fausse()
    {
        dossier->ecrire("Petit.EVA", QByteArray(41283695, '\x01'));
        suivi.annee_scolaire = QStringLiteral("2025-2026");
        // Marked modified so the save question comes first.
        suivi_modifie = true;
        RepondeurScripte r;
        // The save question first, then the file, then the refusal.
        r.non().chemin(dossier->chemin("Petit.EVA")).ok();
        Form1->commande_ouvrir_ancienne();
        QCOMPARE(r.textes().first(),
                 QStringLiteral("Voulez vous enregistrer les modifications apportées au fichier ?"));
        QCOMPARE(r.demandes().last().genre, dialogues::Genre::Erreur);
        QVERIFY(r.dernier_texte().contains(QStringLiteral("Petit.EVA")));
        // The refusal leaves the current suivi, its modified flag, the path, the displayed name
        // and the title as they were.
        QCOMPARE(suivi.annee_scolaire.texte(), QStringLiteral("2025-2026"));
        QVERIFY(suivi_modifie);
        QVERIFY(chemin_fichier.isEmpty());
        QVERIFY(nom_fichier_affiche.isEmpty());
        QCOMPARE(Form1->windowTitle(), titre_fenetre_principale());
    }

    void ancienne_ouverture_lit_le_fichier_et_compose_le_titre()
    {
        suivi.annee_scolaire = QStringLiteral("2026-2027");
        // Written and then replaced by a fresh suivi, so the year read back can only come from the
        // file.
        QVERIFY(ecrire_fichier_suivi(dossier->chemin("Classe.EVA"), suivi));
        initialiser_suivi();
        afficher_seul(page_nommee(noms_pages::TForm5));
        RepondeurScripte r;
        r.chemin(dossier->chemin("Classe.EVA"));
        Form1->commande_ouvrir_ancienne();
        QCOMPARE(suivi.annee_scolaire.texte(), QStringLiteral("2026-2027"));
        QVERIFY(Form1->windowTitle().endsWith(QStringLiteral(" - Classe.EVA")));
        QCOMPARE(Form1->windowTitle(), titre_fenetre_principale());
        // Opening replaces the shown page with the main window alone.
        QCOMPARE(pages_visibles(), QStringList{QString(noms_pages::TForm1)});
    }

    void second_quitter_pose_les_questions_du_menu()
    {
        // Runs one quit path with both the sheet and the file modified, answers No to each
        // question, and returns the questions in the order they were asked.
        const auto questions = [](const std::function<void()>& quitter) {
            fiche_modifiee = true;
            suivi_modifie = true;
            afficher_seul(page_nommee(noms_pages::TForm6));
            RepondeurScripte r;
            r.non().non().non();
            quitter();
            // Refused: the program goes on with the main window alone.
            [&] { QCOMPARE(pages_visibles(), QStringList{QString(noms_pages::TForm1)}); }();
            return r.textes();
        };
        const QStringList du_menu = questions([] { Form1->commandes().quitter->trigger(); });
        QCOMPARE(du_menu, (QStringList{"Voulez vous enregistrer la fiche ?",
                                       "Voulez vous enregistrer les modifications apportées au fichier ?",
                                       "Fermer l'application ?"}));
        // The direct command asks the same three questions in the same order.
        QCOMPARE(questions([] { Form1->commande_quitter(); }), du_menu);
        // Cleared here, since init sets suivi_modifie explicitly but not fiche_modifiee.
        fiche_modifiee = false;
    }

    void page_accueil_creee_jamais_montree()
    {
        // Form2 is registered like the other pages and carries the TForm2 name.
        QVERIFY(pages_enregistrees().contains(Form2));
        QCOMPARE(Form2->objectName(), QString(noms_pages::TForm2));
        // Shown by hand, it is hidden like every page when another one is shown.
        Form2->show();
        afficher_seul(page_nommee(noms_pages::TForm5));
        QVERIFY(!Form2->isVisible());
        QStringList entrees;
        // Top-level menu titles, in menu-bar order.
        for (QAction* a : Form2->menuBar()->actions())
            entrees << a->text();
        QCOMPARE(entrees, (QStringList{"Référentiel des activités professionnelles", "Savoirs",
                                       "Tableau croisé Compétences/Savoirs", "Tableau croisé Compétences/Activités",
                                       "Fiche"}));
    }

    void page_accueil_peint_le_degrade_de_la_fenetre_principale()
    {
        QWidget* fond = Form2->centralWidget();
        QVERIFY(fond);
        QVERIFY(fond->height() > 256);
        QImage attendue(fond->size(), QImage::Format_RGB32);
        attendue.fill(Qt::white);
        {
            QPainter p(&attendue);
            // The expected image is painted by the same peindre_degrade on a white RGB32 image of
            // the widget's size, so the page must paint exactly that and nothing over it.
            peindre_degrade(p, attendue.width(), attendue.height());
        }
        QCOMPARE(image_fond(fond), attendue);
    }

    void entree_de_la_page_accueil_data()
    {
        QTest::addColumn<QString>("entree");
        QTest::addColumn<QString>("page");
        QTest::newRow("référentiel des activités")
            << "Référentiel des activités professionnelles" << QString(noms_pages::TForm3);
        QTest::newRow("savoirs") << "Savoirs" << QString(noms_pages::TForm4);
        QTest::newRow("tableau croisé savoirs") << "Tableau croisé Compétences/Savoirs" << QString(noms_pages::TForm5);
        QTest::newRow("tableau croisé activités") << "Tableau croisé Compétences/Activités" << QString(noms_pages::TForm6);
        QTest::newRow("fiche") << "Fiche" << QString(noms_pages::TForm7);
    }
    void entree_de_la_page_accueil()
    {
        QFETCH(QString, entree);
        QFETCH(QString, page);
        afficher_seul(Form2);
        // Actions are found by the object name that nom_element_menu derives from the entry text;
        // QVERIFY2 reports the entry when none matches.
        auto* a = Form2->findChild<QAction*>(nom_element_menu(entree));
        QVERIFY2(a, qPrintable(entree));
        RepondeurScripte r;
        a->trigger();
        // Each entry replaces the welcome page with its own page.
        QCOMPARE(pages_visibles(), QStringList{page});
    }
};

TESSAVEL_MAIN_ECRAN_1024(TestCommandesSansMenu)

#include "tst_commandes_sans_menu.moc"
