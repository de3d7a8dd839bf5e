// The class competence follow-up page and its class chooser, driven as a
// teacher would: menu, chooser, grid, hover pane, printing and closing.
#include <QtTest>

#include <QAction>
#include <QMimeData>
#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTextEdit>
#include <memory>

#include "principal/Ecran_principal.h"
#include "ui/couleurs.h"
#include "core/codes_competences.h"
#include "ui/grille_texte.h"
#include "ui/impression.h"
#include "ui/pages.h"
#include "ui/place_ecran.h"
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

// Thresholds N1 8, N2 2, N3 12 on every line, so that one mark of 15 gives
// "EC", two "AC", one mark of 5 "ED" and two "NA".
void seuils_ordinaires()
{
    for (int j = 1; j <= 80; ++j) {
        suivi.parametres.seuils.moyenne_mini[j] = 8;
        suivi.parametres.seuils.nb_validations[j] = 2;
        suivi.parametres.seuils.note_validation[j] = 12;
    }
}

// A full class year 1: 30 students, "Élève 1" to "Élève 30".
void trente_eleves()
{
    for (int place = 1; place <= 30; ++place)
        suivi.eleves[1][place].nom = QStringLiteral("Élève %1").arg(place);
}

// 30 students in class year 1, every code in every competence column.
void classe_complete(int nb)
{
    seuils_ordinaires();
    trente_eleves();
    for (int place = 1; place <= 30; ++place)
        for (int j = 1; j <= nb; ++j) {
            const int sorte = (place + j) % 4;
            const double note = sorte < 2 ? 15.0 : 5.0;
            noter(1, place, 1, 1, j, note);
            if (sorte % 2 == 1)
                noter(1, place, 1, 2, j, note);
        }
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

    // The class chosen from the keyboard, then Return or the keypad's Enter:
    // the chooser goes on exactly as a click on "OK" does, to the class's
    // follow-up, or back to the main window when the class has no student.
    void choix_au_clavier_data()
    {
        QTest::addColumn<QString>("validation");
        QTest::addColumn<bool>("eleves");  // the class chosen has students
        for (const bool eleves : {true, false})
            for (const char* validation : {"clic", "Entrée", "Entrée du pavé"})
                QTest::addRow("%s, %s", validation, eleves ? "classe d'élèves" : "classe vide")
                    << validation << eleves;
    }
    void choix_au_clavier()
    {
        QFETCH(QString, validation);
        QFETCH(bool, eleves);
        template_de(3);
        nom_fichier_affiche = QStringLiteral(" - essai.EVA");
        suivi.eleves[1][1].nom = QStringLiteral("Alice");
        if (eleves)
            suivi.eleves[2][1].nom = QStringLiteral("Bruno");
        f1->action(nom_element_menu(QStringLiteral("Suivi des compétences d'une classe")))->trigger();
        QVERIFY(f29->isVisible());
        auto* classes = f29->findChild<QComboBox*>("ComboBox1");
        classes->setCurrentIndex(0);
        classes->setFocus();
        touche_fenetre(f29.get(), Qt::Key_Down);
        QCOMPARE(classes->currentIndex(), 1);

        RepondeurScripte r;
        if (!eleves)
            r.ok();
        if (validation == QLatin1String("clic"))
            QTest::mouseClick(f29->findChild<QPushButton*>("Button2"), Qt::LeftButton);
        else if (validation == QLatin1String("Entrée"))
            touche_fenetre(f29.get(), Qt::Key_Return);
        else
            touche_fenetre(f29.get(), Qt::Key_Enter, Qt::KeypadModifier);

        QVERIFY(!f29->isVisible());
        QCOMPARE(classe_courante, 2);
        QCOMPARE(f28->isVisible(), eleves);
        QCOMPARE(f1->isVisible(), !eleves);
        if (eleves)
            QCOMPARE(f28->windowTitle(), QStringLiteral("Suivi des compétences de la classe de première - essai.EVA"));
        else
            QCOMPARE(r.textes(), QStringList{QStringLiteral("Aucun élève pour cette classe.")});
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

        // The page only reads: no key on the grid edits a cell, opens a sheet
        // or asks anything.
        RepondeurScripte aucun_message;
        g->setFocus();
        for (int k : {Qt::Key_F2, Qt::Key_Insert, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Delete,
                      Qt::Key_Backspace, Qt::Key_A})
            QTest::keyClick(g, Qt::Key(k));
        QVERIFY(!g->edition_en_cours());
        QVERIFY(f28->isVisible());
        for (int r = 2; r <= 4; ++r)
            for (int c = 0; c < 5; ++c)
                QCOMPARE(g->cellule(c, r), attendu[r - 2][c]);
        QVERIFY(!suivi_modifie);
    }

    // 30 students over 80 competences: the wheel over the grid scrolls its rows,
    // sideways its columns, and the hover pane still names the competence under
    // the pointer; over the pane or the button it moves nothing of the grid.
    void molette()
    {
        template_de(80);
        trente_eleves();
        choisir_classe(1);
        GrilleTexte* g = grille();
        QWidget* vue = g->viewport();
        const auto tourner = [](QWidget* cible, QPoint cran) {
            const QPoint ici(cible->width() / 2, cible->height() / 2);
            QWheelEvent e(ici, cible->mapToGlobal(ici), QPoint(), cran, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
            QApplication::sendEvent(cible, &e);
        };
        QCOMPARE(g->ligne_haut(), 2);
        QCOMPARE(g->colonne_gauche(), 0);
        tourner(panneau()->viewport(), QPoint(0, -120));
        tourner(f28->findChild<QPushButton*>("Button1"), QPoint(0, -120));
        QCOMPARE(g->ligne_haut(), 2);
        QCOMPARE(g->colonne_gauche(), 0);

        tourner(vue, QPoint(0, -120));
        QVERIFY(g->ligne_haut() > 2);
        QCOMPARE(g->cellule(1, 1), QStringLiteral("Elève"));  // the header rows stay
        tourner(vue, QPoint(-120, 0));
        const int gauche = g->colonne_gauche();
        QVERIFY2(gauche > 2, qPrintable(QString::number(gauche)));  // past "N°", the names and C1-1
        const QRect premiere = g->rectangle_cellule(gauche, 1);
        QVERIFY(!premiere.isEmpty());
        // The pointer goes to the window the screen shows there: the page once
        // it is shown, not a window hidden before it.
        QVERIFY(QTest::qWaitForWindowExposed(f28.get()));
        QTest::mouseMove(vue, premiere.center());
        QCOMPARE(panneau()->toPlainText(), texte_competence_survol(memo_competences.value(gauche - 2)));
        QVERIFY(!suivi_modifie);
    }

    // The competence columns are 22 pixels wide (18 past 35 competences) or,
    // when the codes need more, as wide as the widest code; the page keeps to
    // the screen and the grid scrolls sideways when it is wider.
    void disposition_data()
    {
        QTest::addColumn<int>("nb");
        QTest::addColumn<int>("minimum");
        QTest::newRow("10 compétences") << 10 << 22;
        QTest::newRow("35 compétences") << 35 << 22;
        QTest::newRow("36 compétences") << 36 << 18;
        QTest::newRow("80 compétences") << 80 << 18;
    }
    void disposition()
    {
        QFETCH(int, nb);
        QFETCH(int, minimum);
        template_de(nb);
        suivi.eleves[1][2].nom = QStringLiteral("Alice");
        choisir_classe(1);
        QVERIFY(f28->isVisible());
        GrilleTexte* g = grille();
        const int colonne = f28->largeur_colonne();
        QVERIFY(colonne >= minimum);
        QCOMPARE(g->nombre_colonnes(), nb + 2);
        QCOMPARE(g->largeur_colonne(0), 30);
        QCOMPARE(g->largeur_colonne(1), 220);
        for (int c = 2; c <= nb + 1; ++c)
            QCOMPARE(g->largeur_colonne(c), colonne);
        QCOMPARE(g->hauteur_ligne(0), 50);
        QCOMPARE(g->hauteur_ligne(1), 50);
        QVERIFY(f28->screen()->availableGeometry().contains(f28->frameGeometry()));
        // The print holds every column (and its grid lines), scrolled or not.
        QVERIFY(f28->image_impression().width() >= 30 + 220 + nb * colonne + nb + 2);
        QCoreApplication::processEvents();  // the scroll bars follow their ranges
        // Every row shows: the bar that scrolls the columns takes no row.
        QVERIFY(!g->verticalScrollBar()->isVisible());
        const int page = largeur_page_suivi(nb, colonne, 900);
        if (page <= place_sur_ecran(f28.get()).width()) {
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

        const int pas = f28->largeur_colonne() + 1;
        QCOMPARE(survoler(254, 75), QStringLiteral(" C1-1 Compétence 1"));
        QCOMPARE(survoler(254 + pas, 75), QStringLiteral(" C1-2 Compétence 2"));
        QCOMPARE(survoler(10, 75),
                 QStringLiteral(" C1-2 Compétence 2\nDouble cliquer pour accéder à la fiche élève"));
        QCOMPARE(survoler(300, 115), QString());  // a student row
        QCOMPARE(survoler(260, 20), QStringLiteral("Analyse d'un système"));
        QCOMPARE(survoler(260 + pas, 20), QString());  // an exam name that is not a plain file name
        QCOMPARE(survoler(260 + 2 * pas, 20), QString());  // no title file
        QCOMPARE(survoler(260, 20), QStringLiteral("Analyse d'un système"));
        QCOMPARE(survoler(260, 2), QString());
        QCOMPARE(survoler(260, 75), QStringLiteral(" C1-1 Compétence 1"));
        QCOMPARE(survoler(253 + pas * 3 + 1, 75), QString());  // past the last column
    }

    // The hover pane only shows: it never takes the focus (a click, Tab), so no
    // key, paste or input method text reaches it, and it refuses a drop.
    void panneau_en_lecture_seule()
    {
        template_de(3);
        suivi.eleves[1][1].nom = QStringLiteral("Alice");
        choisir_classe(1);
        f28->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f28.get()));
        QTest::mouseMove(grille()->viewport(), QPoint(254, 75));
        const QString montre = panneau()->toPlainText();
        QCOMPARE(montre, QStringLiteral(" C1-1 Compétence 1"));

        QTextEdit* p = panneau();
        QWidget* bouton = f28->findChild<QPushButton*>("Button1");
        grille()->setFocus();
        QTest::mouseClick(p->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!p->hasFocus());
        QList<QWidget*> parcours;
        for (int k = 0; k < 4; ++k) {
            QTest::keyClick(f28->focusWidget(), Qt::Key_Tab);
            parcours << f28->focusWidget();
        }
        QVERIFY(!parcours.contains(p));
        QVERIFY(parcours.contains(bouton) && parcours.contains(grille()));

        QMimeData donnees;
        donnees.setText(QStringLiteral("déposé"));
        const QPoint point(10, 10);
        QDragEnterEvent entree(point, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(p->viewport(), &entree);
        QDropEvent depot(QPointF(point), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(p->viewport(), &depot);
        QCOMPARE(p->toPlainText(), montre);
        QVERIFY(!suivi_modifie);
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
        trente_eleves();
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

    // On the smallest screen, in a style with 1-pixel frames and in one with
    // 2-pixel frames, with the bundled referential's 13 competences and with
    // 80: every cell shows its whole text in the font it is drawn in (the bold
    // codes above all), the page lies on the screen, opens on its first row
    // and column, and its button and menus are within reach.
    void textes_entiers_data() { lignes_styles_competences({13, 80}); }
    void textes_entiers()
    {
        QFETCH(QString, style);
        QFETCH(int, nb);
        const StyleApplication style_essai(style);
        // Exam names of the 10 characters a record holds, and a name of 50.
        QByteArray epreuves;
        for (int j = 1; j <= nb; ++j)
            epreuves += "EXAMEN-E3" + QByteArray::number(j % 4) + "\r\n";
        template_de(nb, epreuves);
        f28 = std::make_unique<TForm28>();  // made at start-up, with this referential
        classe_complete(nb);
        suivi.eleves[1][30].nom = QStringLiteral("DE LA FONTAINE-MARTIN Jean-Baptiste Marie-Éléonore");
        choisir_classe(1);
        QVERIFY(QTest::qWaitForWindowExposed(f28.get()));
        QCoreApplication::processEvents();
        GrilleTexte* g = grille();

        QCOMPARE(g->nombre_lignes(), 32);
        QSet<QString> codes;
        for (int r = 2; r < g->nombre_lignes(); ++r)
            for (int c = 2; c < g->nombre_colonnes(); ++c)
                codes.insert(g->cellule(c, r));
        QCOMPARE(cellules_coupees(g), QStringList());
        QCOMPARE(codes, (QSet<QString>{"NA", "EC", "ED", "AC"}));

        QVERIFY(f28->screen()->availableGeometry().contains(f28->frameGeometry()));
        // The pane follows the pointer over the grown header rows and name column.
        QTest::mouseMove(g->viewport(), g->rectangle_cellule(3, 1).center());
        QCOMPARE(panneau()->toPlainText(), QStringLiteral(" C1-2 Compétence 2"));
        QTest::mouseMove(g->viewport(), g->rectangle_cellule(2, 1).center());
        QCOMPARE(panneau()->toPlainText(), QStringLiteral(" C1-1 Compétence 1"));
        QCOMPARE(g->colonne_gauche(), 0);
        QCOMPARE(g->ligne_haut(), 2);
        QCOMPARE(g->ligne_courante(), 2);
        QVERIFY(g->viewport()->rect().contains(g->rectangle_cellule(0, 2)));
        auto* imprimer = f28->findChild<QPushButton*>("Button1");
        QVERIFY(imprimer->isVisible());
        QVERIFY(f28->centralWidget()->rect().contains(imprimer->geometry()));
        QVERIFY(!imprimer->geometry().intersects(g->geometry()));
        {
            // The main window's commands are not the subject here: a click only
            // has to reach them ("Quitter" would close the program).
            for (QAction* a : f1->menuBar()->actions())
                QObject::disconnect(a, &QAction::triggered, f1.get(), nullptr);
            RepondeurScripte aucun_message;
            QCOMPARE(menus_inaccessibles(f28.get(), {f28->menuBar()}), QStringList());
        }
        sauver_capture(f28.get(), QStringLiteral("TForm28_%1_%2.png").arg(style).arg(nb));
    }

    // 30 students over 80 competences printed into a PDF file: the whole grid,
    // without a scroll bar, lies within the paper's printable area, its last
    // row and last column included.
    void impression_dans_la_page()
    {
        template_de(80);
        titre_application = QStringLiteral("Électrotechnique");
        seuils_ordinaires();
        trente_eleves();
        noter(1, 30, 1, 1, 80, 15.0);  // the one "EC": the last row's last column
        choisir_classe(1);
        GrilleTexte* g = grille();
        QCOMPARE(g->cellule(81, 31), QStringLiteral("EC"));
        const QColor jaune = couleur_bgr(0x80FFFF);

        // The picture: every cell and its grid lines, nothing else.
        const QImage image = f28->image_impression();
        int largeur = 0;
        for (int c = 0; c < g->nombre_colonnes(); ++c)
            largeur += g->largeur_colonne(c) + 1;
        int hauteur = 0;
        for (int r = 0; r < g->nombre_lignes(); ++r)
            hauteur += g->hauteur_ligne(r) + 1;
        QCOMPARE(image.size(), QSize(largeur, hauteur));
        const QRect derniere(largeur - 1 - f28->largeur_colonne(), hauteur - 1 - g->hauteur_ligne(31),
                             f28->largeur_colonne(), g->hauteur_ligne(31));
        QCOMPARE(zone_de_couleur(image, jaune), derniere.adjusted(1, 1, -1, -1));

        // Into a PDF file: one landscape page, the title, and the picture whole
        // within the printable area, in its own proportions.
        const QString pdf = dossier->chemin("classe.pdf");
        {
            RepondeurScripte r;
            r.impression_pdf(pdf);
            QTest::mouseClick(f28->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        }
        if (const QString captures = qEnvironmentVariable("TESSAVEL_CAPTURES"); !captures.isEmpty())
            QFile::copy(pdf, QDir(captures).filePath(QStringLiteral("TForm28_imprime.pdf")));
        const PagePdf page = page_pdf_paysage();
        const QList<QSizeF> formats = lire_pdf(pdf).formats;
        QCOMPARE(formats.size(), 1);
        QVERIFY(formats[0].width() > formats[0].height());
        QCOMPARE(texte_pdf(pdf), QStringLiteral("Degré d'acquisition des compétences de la classe de seconde Bac "
                                                "Pro Électrotechnique"));
        const QList<QRectF> images = images_pdf(pdf);
        QCOMPARE(images.size(), 1);
        QCOMPARE(hors_zone_imprimable(pdf), QStringList());
        QVERIFY(qAbs(images[0].width() / images[0].height() - double(largeur) / hauteur) < 0.01);
        QVERIFY(images[0].width() > page.imprimable.width() / 2);

        // Drawn the same way on the printable area of a 300 dpi page: the last
        // row's last column is on it.
        const QSize zone = (page.imprimable.size() * 300 / 72).toSize();
        QImage papier(zone, QImage::Format_RGB32);
        papier.fill(Qt::white);
        papier.setDotsPerMeterX(int(std::lround(300 / 0.0254)));
        papier.setDotsPerMeterY(int(std::lround(300 / 0.0254)));
        {
            QPainter p(&papier);
            impression::dessiner_capture(p, image, f28->options_impression());
        }
        const QRect encre = zone_hors_fond(papier, Qt::white);
        const QRect code = zone_de_couleur(papier, jaune);
        QVERIFY(!code.isEmpty());
        QVERIFY(code.right() < encre.right() && encre.right() - code.right() <= 4);
        QVERIFY(code.bottom() < encre.bottom() && encre.bottom() - code.bottom() <= 4);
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
