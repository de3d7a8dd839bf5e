// The colour settings page (TForm15): the ten display colours of the
// referential browsers' panes.
#include <QtTest>

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <memory>

#include "principal/Ecran_principal.h"
#include "principal/parametrage_couleurs.h"
#include "referentiel/referentiel_activites.h"
#include "referentiel/referentiel_certification.h"
#include "referentiel/referentiel_savoirs.h"
#include "support/dossier_test.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
#include "ui/couleurs.h"

// Each test slot starts from reset globals and freshly built windows, so a colour changed in one
// test never leaks into the next; the three browsers exist so that a change made on the page can
// be checked on their panes.
class TestParametrageCouleurs : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;
    // The main window and the three browsers are created before the page in init and destroyed
    // after it in cleanup, so each outlives the page that recolours them.
    std::unique_ptr<TForm1> principale;
    std::unique_ptr<TForm15> page;
    std::unique_ptr<TForm3> activites;
    std::unique_ptr<TForm13> certification;
    std::unique_ptr<TForm4> savoirs;

    // Finds the swatch of row k (1 to 10) by its object name; a missing name yields null, which
    // couleur would then dereference.
    QFrame* echantillon(int k) const { return page->findChild<QFrame*>(QStringLiteral("Shape%1").arg(k)); }
    // The swatch's colour is read from the Window role of its palette, the role every check in
    // this file compares against.
    QColor couleur(int k) const { return echantillon(k)->palette().color(QPalette::Window); }
    QPushButton* changer(int k) const { return page->findChild<QPushButton*>(QStringLiteral("Button%1").arg(k)); }
    // Opens the page modally, as its show function does, and plays the action in it.
    void ouvrir(RepondeurScripte& r, std::function<void()> action, std::function<void()> ensuite = {})
    {
        // The action is queued before any answer that ensuite adds, matching the order in which
        // requests arrive: first the page itself, then the dialogs it opens.
        r.jouer(std::move(action));
        if (ensuite)
            ensuite();
        // Shows the page modally; the queued action runs while it is open.
        afficher_parametrage_couleurs();
    }

private slots:
    void init()
    {
        // Globals are reset first so each test starts from the default colours that
        // echantillons_a_l_ouverture expects; the page is built last, after the browsers whose
        // panes it colours.
        reinitialiser_globales();
        dossier = std::make_unique<DossierTest>();
        principale = std::make_unique<TForm1>();
        activites = std::make_unique<TForm3>();
        savoirs = std::make_unique<TForm4>();
        certification = std::make_unique<TForm13>();
        page = std::make_unique<TForm15>();
    }
    void cleanup()
    {
        // Destruction runs in the reverse order of init, page first and test folder last.
        page.reset();
        certification.reset();
        savoirs.reset();
        activites.reset();
        principale.reset();
        dossier.reset();
    }

    // Checks the title, the fixed size, the three groups and the ten rows, each with its label,
    // swatch and "Changer" button.
    void disposition()
    {
        RepondeurScripte r;
        ouvrir(r, [&] {
            QCOMPARE(page->windowTitle(), QStringLiteral("Paramétrage des couleurs"));
            QCOMPARE(page->size(), QSize(291, 318));
            // A resize request must leave the size unchanged, so the page cannot be resized.
            page->resize(500, 500);
            QCOMPARE(page->size(), QSize(291, 318));
            const QStringList groupes{QStringLiteral("Référentiel des activités professionnelles"),
                                      QStringLiteral("Référentiel de certification"), QStringLiteral("Savoirs")};
            // Rows 1 to 5 belong to the first group, 6 to 8 to the second and 9 to 10 to the
            // third; k keeps counting across groups, so object names run from 1 to 10 over the
            // whole page.
            const QList<int> lignes_par_groupe{5, 3, 2};
            int k = 1;
            for (int g = 1; g <= 3; ++g) {
                auto* groupe = page->findChild<QGroupBox*>(QStringLiteral("GroupBox%1").arg(g));
                QVERIFY(groupe);
                QCOMPARE(groupe->title(), groupes[g - 1]);
                QVERIFY(page->rect().contains(groupe->geometry()));
                for (int i = 0; i < lignes_par_groupe[g - 1]; ++i, ++k) {
                    // Each row: its label, swatch and button, inside its group.
                    for (QWidget* w : {static_cast<QWidget*>(page->findChild<QLabel*>(QStringLiteral("Label%1").arg(k))),
                                       static_cast<QWidget*>(echantillon(k)), static_cast<QWidget*>(changer(k))}) {
                        QVERIFY(w);
                        QCOMPARE(w->parentWidget(), groupe);
                        QVERIFY(groupe->rect().contains(w->geometry()));
                        QVERIFY(w->isVisible());
                    }
                    QCOMPARE(changer(k)->text(), QStringLiteral("Changer"));
                }
            }
            // Several texts repeat ("Résultats :" in rows 5 and 8, "Compétences :" in rows 1 and
            // 10), so each label is matched by its row number rather than by its text.
            const QStringList libelles{"Compétences :", "Description :", "Moyens et ressources :", "Autonomie :",
                                       "Résultats :", "Environnement :", "Ressources :", "Résultats :",
                                       "Connaissances :", "Compétences :"};
            for (int l = 1; l <= 10; ++l)
                QCOMPARE(page->findChild<QLabel*>(QStringLiteral("Label%1").arg(l))->text(), libelles[l - 1]);
        });
    }

    void echantillons_a_l_ouverture()
    {
        // Expected swatch colours for rows 1 to 10 once reinitialiser_globales has run.
        const QList<QColor> defauts{{255, 255, 225}, {192, 220, 192}, {255, 255, 225}, {216, 228, 248},
                                    {157, 185, 235}, {216, 228, 248}, {192, 220, 192}, {157, 185, 235},
                                    {192, 220, 192}, {216, 228, 248}};
        RepondeurScripte r;
        ouvrir(r, [&] {
            for (int k = 1; k <= 10; ++k)
                QCOMPARE(couleur(k), defauts[k - 1]);
            // A screenshot of the page is saved only when TESSAVEL_CAPTURES names a folder.
            if (const QString sortie = qEnvironmentVariable("TESSAVEL_CAPTURES"); !sortie.isEmpty())
                page->grab().save(sortie + "/TForm15.png");
        });
        // A colour changed while the page was closed shows at the next opening.
        couleurs_affichage[4] = 0x0000FF;
        // couleurs_affichage keeps red in the low byte: the 0x0000FF just stored shows as (255, 0,
        // 0), while row 5 keeps its default, so reopening the page rereads every entry.
        ouvrir(r, [&] {
            QCOMPARE(couleur(4), QColor(255, 0, 0));
            QCOMPARE(couleur(5), defauts[4]);
        });
    }

    void changer_une_couleur_data()
    {
        QTest::addColumn<int>("ligne");
        QTest::addColumn<QString>("page_volet");
        QTest::addColumn<QString>("volet");
        // Each row gives the swatch row, the browser class and the name of the pane it colours;
        // row 1 maps to RichEdit5 rather than RichEdit1, so the pane is always looked up by the
        // name given here.
        QTest::newRow("ligne 1") << 1 << "TForm3" << "RichEdit5";
        QTest::newRow("ligne 2") << 2 << "TForm3" << "RichEdit1";
        QTest::newRow("ligne 5") << 5 << "TForm3" << "RichEdit4";
        QTest::newRow("ligne 6") << 6 << "TForm13" << "RichEdit2";
        QTest::newRow("ligne 8") << 8 << "TForm13" << "RichEdit4";
        QTest::newRow("ligne 9") << 9 << "TForm4" << "RichEdit1";
        QTest::newRow("ligne 10") << 10 << "TForm4" << "ListBox1";
    }
    void changer_une_couleur()
    {
        QFETCH(int, ligne);
        QFETCH(QString, page_volet);
        QFETCH(QString, volet);
        // The browsers were never shown: their panes already bear the colours.
        QWidget* navigateur = page_volet == "TForm3" ? static_cast<QWidget*>(activites.get())
            : page_volet == "TForm13"               ? static_cast<QWidget*>(certification.get())
                                                    : static_cast<QWidget*>(savoirs.get());
        // The pane is found by its object name inside the browser of that row.
        QWidget* v = navigateur->findChild<QWidget*>(volet);
        QVERIFY(v);
        // The browser is still hidden, so the colour checked next was applied when it was built,
        // not when it was shown.
        QVERIFY(!navigateur->isVisible());
        QCOMPARE(v->palette().color(QPalette::Base), couleur_bgr(couleurs_affichage[ligne]));
        // Snapshots of the whole colour array and of the folder's files, used afterwards to prove
        // that only one entry changed and that nothing was written.
        const auto avant = couleurs_affichage;
        const QMap<QString, QByteArray> fichiers = contenu_dossier(dossier->chemin());
        const QColor choisie(12, 34, 56);
        RepondeurScripte r;
        ouvrir(
            r,
            [&] {
                // The first dialog answers the chosen colour: the swatch and the pane both take it
                // at once, while the page is still open.
                changer(ligne)->click();
                QCOMPARE(couleur(ligne), choisie);
                QCOMPARE(v->palette().color(QPalette::Base), choisie);
                // Cancelled: nothing changes.
                changer(ligne)->click();
                // The second dialog returns an invalid QColor, which counts as a cancel, so the
                // swatch and the pane keep the colour from the first click.
                QCOMPARE(couleur(ligne), choisie);
                QCOMPARE(v->palette().color(QPalette::Base), choisie);
            },
            [&] { r.couleur(choisie).couleur(QColor()); });
        QCOMPARE(r.demandes().size(), 3);  // the page, then two colour dialogs
        // Only the entry of the edited row differs from the snapshot; all nine others are
        // unchanged.
        for (int k = 1; k <= 10; ++k)
            QCOMPARE(couleurs_affichage[k], k == ligne ? valeur_bgr(choisie) : avant[k]);
        QCOMPARE(couleurs_affichage[ligne], 0x38220Cu);
        // Every other pane keeps its colour.
        for (QWidget* n : {static_cast<QWidget*>(activites.get()), static_cast<QWidget*>(certification.get()),
                           static_cast<QWidget*>(savoirs.get())})
            for (int k = 1; k <= 10; ++k)
                if (QWidget* autre = static_cast<NavigateurReferentiel*>(n)->volet_colore(k); autre && autre != v)
                    QCOMPARE(autre->palette().color(QPalette::Base), couleur_bgr(avant[k]));
        // The browser shown afterwards keeps the new colour.
        navigateur->show();
        // Showing the browser does not reapply an older colour to the pane.
        QCOMPARE(v->palette().color(QPalette::Base), choisie);
        navigateur->hide();
        // Nothing is written: the colours last for this run.
        QCOMPARE(contenu_dossier(dossier->chemin()), fichiers);
        // A colour change does not mark the class record as modified.
        QVERIFY(!suivi_modifie);
    }
};

QTEST_MAIN(TestParametrageCouleurs)
#include "tst_parametrage_couleurs.moc"
