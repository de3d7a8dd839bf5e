// The class competence follow-up page and its class chooser, driven as a
// teacher would: menu, chooser, grid, hover pane, printing and closing.
#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <memory>

#include "principal/Ecran_principal.h"
#include "ui/couleurs.h"
#include "core/codes_competences.h"
#include "ui/grille_texte.h"
#include "ui/pages.h"
#include "core/variables.h"
#include "notation/choix_classe_suivi.h"
#include "notation/suivi_classe.h"
#include "support/dossier_test.h"
#include "support/outils_test.h"
#include "support/repondeur_scripte.h"
#include "support/pages_test.h"

namespace {

QByteArray competences(int n)
{
    QByteArray b;
    for (int i = 1; i <= n; ++i)
        b += "C" + QByteArray::number((i - 1) / 10 + 1) + "-" + QByteArray::number((i - 1) % 10 + 1)
             + " Comp\xE9tence " + QByteArray::number(i) + "\r\n";
    return b;
}

void noter(int classe, int place, int semestre, int slot, int ligne, double note)
{
    resultat_TP& r = suivi.eleves[classe][place].resultats[semestre][slot];
    r.titre_TP = QStringLiteral("TP %1").arg(slot);
    r.notes_competences[ligne] = note;
}

}  // namespace

class TestSuiviClasse : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;
    std::unique_ptr<TForm1> f1;
    std::unique_ptr<TForm28> f28;
    std::unique_ptr<TForm29> f29;

    GrilleTexte* grille() const { return f28->findChild<GrilleTexte*>("StringGrid1"); }
    QTextEdit* panneau() const { return f28->findChild<QTextEdit*>("RichEdit1"); }

    // The Template folder with n competences, then the start-up reads again.
    void template_de(int n, const QByteArray& epreuves = QByteArray())
    {
        dossier->ecrire("Template/liste_competences.txt", competences(n));
        QFile::remove(dossier->chemin("Template/liste_epreuves_paramatres.txt"));
        if (!epreuves.isNull())
            dossier->ecrire("Template/liste_epreuves_paramatres.txt", epreuves);
        f1->lire_template();
    }

    // Chooses the class in the chooser opened from the main window's menu.
    void choisir_classe(int classe)
    {
        f1->action(nom_element_menu(QStringLiteral("Suivi des compétences d'une classe")))->trigger();
        QVERIFY(f29->isVisible());
        f29->findChild<QComboBox*>("ComboBox1")->setCurrentIndex(classe - 1);
        QTest::mouseClick(f29->findChild<QPushButton*>("Button2"), Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        dossier = std::make_unique<DossierTest>();
        dossier->ecrire("Template/liste_competences.txt", competences(3));
        f1 = std::make_unique<TForm1>();
        f28 = std::make_unique<TForm28>();
        f29 = std::make_unique<TForm29>();
    }

    void cleanupTestCase()
    {
        f29.reset();
        f28.reset();
        f1.reset();
        dossier.reset();
    }

    void init()
    {
        reinitialiser_globales();
        afficher_seul(f1.get());
    }

    void classe_vide()
    {
        template_de(3);
        suivi.eleves[1][1].nom = QStringLiteral("Ailleurs");
        RepondeurScripte r;
        r.ok();
        choisir_classe(2);
        QCOMPARE(r.textes(), QStringList{QStringLiteral("Aucun élève pour cette classe.")});
        QVERIFY(!f29->isVisible());
        QVERIFY(!f28->isVisible());
        QVERIFY(f1->isVisible());
    }

    void sans_liste_de_competences()
    {
        QFile::remove(dossier->chemin("Template/liste_competences.txt"));
        RepondeurScripte r;
        r.ok();
        f1->action(nom_element_menu(QStringLiteral("Suivi des compétences d'une classe")))->trigger();
        QCOMPARE(r.textes(), QStringList{QStringLiteral("Le fichier de compétences est introuvable")});
        QVERIFY(!f29->isVisible());
    }

    void annulation_du_choix()
    {
        template_de(3);
        suivi.eleves[1][1].nom = QStringLiteral("Alice");
        f1->action(nom_element_menu(QStringLiteral("Suivi des compétences d'une classe")))->trigger();
        QTest::mouseClick(f29->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        QVERIFY(!f29->isVisible());
        QVERIFY(!f28->isVisible());
        QVERIFY(f1->isVisible());

        // Closed by the window manager: the same as "Annuler".
        f1->action(nom_element_menu(QStringLiteral("Suivi des compétences d'une classe")))->trigger();
        QVERIFY(f29->isVisible());
        f29->close();
        QVERIFY(!f29->isVisible());
        QVERIFY(!f28->isVisible());
        QVERIFY(f1->isVisible());
    }

    void grille_de_la_classe()
    {
        template_de(3, "EP1\r\nEP2\r\nEP3\r\n");
        nom_fichier_affiche = QStringLiteral(" - essai.EVA");
        for (int j = 1; j <= 3; ++j) {
            suivi.parametres.seuils.moyenne_mini[j] = 10;
            suivi.parametres.seuils.nb_validations[j] = 2;
            suivi.parametres.seuils.note_validation[j] = 12;
        }
        suivi.eleves[2][1].nom = QStringLiteral("Alice");
        noter(2, 1, 1, 1, 1, 12);
        noter(2, 1, 4, 2, 1, 12);
        noter(2, 1, 6, 3, 1, 0);  // 12, 12, 0: mean 8
        noter(2, 1, 3, 1, 2, 12);
        noter(2, 1, 3, 2, 2, 12);
        noter(2, 1, 5, 9, 2, 6);  // 12, 12, 6: mean 10
        suivi.eleves[2][3].nom = QStringLiteral("Bruno");
        noter(2, 3, 3, 1, 1, 6);
        noter(2, 3, 3, 1, 3, 14);
        suivi.eleves[2][4].nom = QStringLiteral("Chloé");  // never graded

        choisir_classe(2);
        QVERIFY(f28->isVisible());
        QVERIFY(!f29->isVisible());
        QCOMPARE(f28->windowTitle(), QStringLiteral("Suivi des compétences de la classe de première - essai.EVA"));

        GrilleTexte* g = grille();
        QCOMPARE(g->nombre_colonnes(), 5);
        QCOMPARE(g->nombre_lignes(), 5);
        QCOMPARE(g->lignes_fixes(), 2);
        QCOMPARE(g->cellule(1, 1), QStringLiteral("Elève"));
        const QStringList attendu[] = {
            {"1", "Alice", "NA", "AC", ""},
            {"3", "Bruno", "ED", "", "EC"},
            {"4", "Chloé", "", "", ""},
        };
        for (int r = 2; r <= 4; ++r)
            for (int c = 0; c < 5; ++c)
                QCOMPARE(g->cellule(c, r), attendu[r - 2][c]);

        // Alice's row is the current one; Bruno's and Chloé's are not.
        QCOMPARE(g->ligne_courante(), 2);
        QCOMPARE(g->style_cellule(2, 2).fond, couleur_bgr(0x0000FF));
        QCOMPARE(g->style_cellule(3, 2).fond, couleur_bgr(0x63C600));
        QCOMPARE(g->style_cellule(4, 2).fond, GrilleTexte::couleur_selection());
        QCOMPARE(g->style_cellule(2, 3).fond, couleur_bgr(0x0000FF));
        QCOMPARE(g->style_cellule(4, 3).fond, couleur_bgr(0x80FFFF));
        QCOMPARE(g->style_cellule(3, 4).fond, QColor(Qt::white));
        QCOMPARE(g->style_cellule(1, 3).alignement, Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(g->style_cellule(2, 3).alignement, Qt::Alignment(Qt::AlignCenter));

        // Two header bands: exams above, codes below over their group colour.
        const StyleCellule code = g->style_cellule(3, 1);
        QCOMPARE(code.texte, QStringLiteral("C1-2"));
        QVERIFY(code.texte_tourne);
        QCOMPARE(code.fond, couleur_bgr(couleur_groupe(3, 1)));
        const StyleCellule epreuve = g->style_cellule(4, 0);
        QCOMPARE(epreuve.texte, QStringLiteral("EP3"));
        QVERIFY(epreuve.texte_tourne);
        QCOMPARE(g->style_cellule(0, 0).fond, couleur_bgr(0xFFDFDF));
        QCOMPARE(g->style_cellule(0, 1).texte, QStringLiteral("Fiche"));
    }

    void disposition_data()
    {
        QTest::addColumn<int>("nb");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<int>("page");      // the page's own width
        QTest::addColumn<bool>("entiere");  // shown whole on a 1024-pixel screen
        QTest::newRow("10 compétences") << 10 << 22 << 900 << true;
        QTest::newRow("35 compétences") << 35 << 22 << 35 * 23 + 281 + 40 << false;
        QTest::newRow("36 compétences") << 36 << 18 << 36 * 19 + 281 + 40 << true;
        QTest::newRow("80 compétences") << 80 << 18 << 80 * 19 + 281 + 40 << false;
    }
    void disposition()
    {
        QFETCH(int, nb);
        QFETCH(int, colonne);
        QFETCH(int, page);
        QFETCH(bool, entiere);
        template_de(nb);
        suivi.eleves[1][2].nom = QStringLiteral("Alice");
        choisir_classe(1);
        QVERIFY(f28->isVisible());
        GrilleTexte* g = grille();
        QCOMPARE(g->nombre_colonnes(), nb + 2);
        QCOMPARE(g->largeur_colonne(0), 30);
        QCOMPARE(g->largeur_colonne(1), 220);
        QCOMPARE(g->largeur_colonne(2), colonne);
        QCOMPARE(g->largeur_colonne(nb + 1), colonne);
        QCOMPARE(g->hauteur_ligne(0), 50);
        QCOMPARE(g->hauteur_ligne(1), 50);
        QCOMPARE(f28->largeur_colonne(), colonne);
        QVERIFY(f28->screen()->availableGeometry().contains(f28->frameGeometry()));
        // The print holds every column (and its grid lines), scrolled or not.
        QVERIFY(f28->image_impression().width() >= 30 + 220 + nb * colonne + nb + 2);
        QCoreApplication::processEvents();  // the scroll bars follow their ranges
        // Every row shows: the bar that scrolls the columns takes no row.
        QVERIFY(!g->verticalScrollBar()->isVisible());
        if (entiere) {
            QCOMPARE(f28->centralWidget()->width(), page);
            QCOMPARE(g->width(), nb * (colonne + 1) + 281);
            QVERIFY(!g->horizontalScrollBar()->isVisible());
            return;
        }
        // Kept on the screen: the grid scrolls to its last column, and the hover
        // pane names the competence under the pointer.
        QVERIFY(f28->centralWidget()->width() < page);
        QVERIFY(g->horizontalScrollBar()->isVisible());
        QCOMPARE(g->horizontalScrollBar()->value(), 0);
        g->horizontalScrollBar()->setValue(g->horizontalScrollBar()->maximum());
        const QRect derniere = g->rectangle_cellule(nb + 1, 1);
        QVERIFY(!derniere.isEmpty() && g->viewport()->rect().contains(derniere));
        QTest::mouseMove(g->viewport(), derniere.center());
        QCOMPARE(panneau()->toPlainText(), texte_competence_survol(memo_competences.constLast()));
        // Opened again, it starts on its first column.
        choisir_classe(1);
        QCOMPARE(g->horizontalScrollBar()->value(), 0);
    }

    void sans_liste_des_epreuves()
    {
        template_de(3);  // no liste_epreuves_paramatres.txt
        suivi.eleves[3][1].nom = QStringLiteral("Alice");
        noter(3, 1, 5, 1, 2, 15);
        RepondeurScripte r;  // no message expected
        choisir_classe(3);
        QVERIFY(f28->isVisible());
        QCOMPARE(grille()->cellule(3, 2), QStringLiteral("EC"));
        for (int c = 2; c <= 4; ++c)
            QCOMPARE(grille()->style_cellule(c, 0).texte, QString());
    }

    void panneau_de_survol()
    {
        template_de(3, "EP1\r\n../secret\r\nEP3\r\n");
        dossier->ecrire("Template/EP1-E4.txt", "Analyse d'un syst\xE8me\r\nsuite\r\n");
        dossier->ecrire("secret-E4.txt", "Hors du Template\r\n");
        suivi.eleves[1][1].nom = QStringLiteral("Alice");
        choisir_classe(1);
        QWidget* vue = grille()->viewport();
        const auto survoler = [&](int x, int y) {
            QTest::mouseMove(vue, QPoint(x, y));
            return panneau()->toPlainText();
        };

        QCOMPARE(survoler(254, 75), QStringLiteral(" C1-1 Compétence 1"));
        QCOMPARE(survoler(254 + 23, 75), QStringLiteral(" C1-2 Compétence 2"));
        QCOMPARE(survoler(10, 75),
                 QStringLiteral(" C1-2 Compétence 2\nDouble cliquer pour accéder à la fiche élève"));
        QCOMPARE(survoler(300, 115), QString());  // a student row
        QCOMPARE(survoler(260, 20), QStringLiteral("Analyse d'un système"));
        QCOMPARE(survoler(260 + 23, 20), QString());  // an exam name that is not a plain file name
        QCOMPARE(survoler(260 + 46, 20), QString());  // no title file
        QCOMPARE(survoler(260, 20), QStringLiteral("Analyse d'un système"));
        QCOMPARE(survoler(260, 2), QString());
        QCOMPARE(survoler(260, 75), QStringLiteral(" C1-1 Compétence 1"));
        QCOMPARE(survoler(253 + 23 * 3 + 1, 75), QString());  // past the last column
    }

    void impression()
    {
        template_de(3);
        titre_application = QStringLiteral("Électrotechnique");
        suivi.eleves[1][1].nom = QStringLiteral("Alice");
        noter(1, 1, 1, 1, 1, 15);
        choisir_classe(1);
        QPushButton* imprimer = f28->findChild<QPushButton*>("Button1");
        QCOMPARE(imprimer->text(), QStringLiteral("Imprimer"));

        const QString pdf = dossier->chemin("suivi.pdf");
        {
            RepondeurScripte r;
            r.impression_pdf(QString());  // cancelled: nothing printed
            QTest::mouseClick(imprimer, Qt::LeftButton);
        }
        QVERIFY(!QFile::exists(pdf));
        {
            RepondeurScripte r;
            r.impression_pdf(pdf);
            QTest::mouseClick(imprimer, Qt::LeftButton);
            QCOMPARE(r.demandes().size(), 1);
        }
        const QList<QSizeF> pages = lire_pdf(pdf).formats;
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages[0].width() > pages[0].height());
        QCOMPARE(texte_pdf(pdf),
                 QStringLiteral("Degré d'acquisition des compétences de la classe de seconde Bac Pro Électrotechnique"));
        QVERIFY(imprimer->isVisible());
    }

    void impression_de_toute_la_classe()
    {
        // 30 students are more rows than the page shows: the print holds them all.
        template_de(3);
        for (int place = 1; place <= 30; ++place)
            suivi.eleves[1][place].nom = QStringLiteral("Élève %1").arg(place);
        choisir_classe(1);
        GrilleTexte* g = grille();
        QVERIFY(g->height() < g->taille_totale().height());
        g->definir_ligne_haut(10);
        const QRect place = g->geometry();
        const QImage image = f28->image_impression();
        QVERIFY(image.height() >= 50 + 50 + 30 * 24 + 32);
        // The page is left as it was.
        QCOMPARE(g->ligne_haut(), 10);
        QCOMPARE(g->geometry(), place);
    }

    void fermeture()
    {
        template_de(3);
        suivi.eleves[1][1].nom = QStringLiteral("Alice");
        choisir_classe(1);
        QVERIFY(f28->isVisible());
        RepondeurScripte r;
        r.non();
        f28->close();
        QCOMPARE(r.textes(), QStringList{QStringLiteral("Fermer l'application ?")});
        QVERIFY(!f28->isVisible());
        QVERIFY(f1->isVisible());
    }
};

TESSAVEL_MAIN_ECRAN_1024(TestSuiviClasse)
#include "tst_suivi_classe.moc"
