// The student sheet, opened from the class follow-up page by a double-click,
// and the diagnostic chart page, driven as a teacher would.
#include <QtTest>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <memory>

#include "core/codes_competences.h"
#include "core/variables.h"
#include "notation/diagnostic_eleve.h"
#include "notation/fiche_eleve.h"
#include "notation/suivi_classe.h"
#include "principal/Ecran_principal.h"
#include "support/dossier_test.h"
#include "support/fixture_notation.h"
#include "support/outils_test.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
#include "ui/couleurs.h"
#include "ui/grille_texte.h"
#include "ui/pages.h"

using namespace fixture_notation;

namespace {

// A competence list of n lines, written to the Template folder and loaded.
void competences(DossierTest& dossier, int n)
{
    QByteArray b;
    memo_competences.clear();
    for (int i = 1; i <= n; ++i) {
        const QString ligne = QStringLiteral("C%1-%2 Compétence %3").arg((i - 1) / 10 + 1).arg((i - 1) % 10 + 1).arg(i);
        memo_competences << ligne;
        b += ligne.toLatin1() + "\r\n";
    }
    dossier.ecrire("Template/liste_competences.txt", b);
    nombre_competences = n;
}

resultat_TP& slot(int place, int semestre, int s, const QString& titre)
{
    resultat_TP& r = suivi.eleves[CLASSE][place].resultats[semestre][s];
    r.titre_TP = titre;
    return r;
}

}  // namespace

class TestFicheEleve : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;
    std::unique_ptr<TForm1> f1;
    std::unique_ptr<TForm28> f28;
    std::unique_ptr<TForm31> f31;
    std::unique_ptr<TForm47> f47;

    GrilleTexte* grille_classe() const { return f28->findChild<GrilleTexte*>("StringGrid1"); }
    GrilleTexte* grille() const { return f31->findChild<GrilleTexte*>("StringGrid1"); }

    void double_cliquer_ligne(int r)
    {
        GrilleTexte* g = grille_classe();
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->rectangle_cellule(1, r).center());
    }

    // The sheet of a student, as the class page opens it.
    void montrer_fiche(const QString& nom)
    {
        eleve_selectionne = nom;
        afficher_seul(f31.get());
        QVERIFY(f31->isVisible());
    }

    // Every cell of the sheet: no text outside those the sheet computed.
    void verifier_grille_egale_a_la_fiche()
    {
        const fiche_eleve_calculee& f = f31->fiche();
        GrilleTexte* g = grille();
        QCOMPARE(g->nombre_lignes(), 5 + std::max(int(f.lignes.size()), 1));
        for (int r = 0; r < g->nombre_lignes(); ++r)
            for (int c = 0; c < g->nombre_colonnes(); ++c) {
                const QString attendu = r < 5 ? f.entetes[r][c]
                    : r - 5 < f.lignes.size() ? f.lignes[r - 5][c]
                                              : QString();
                QCOMPARE(g->cellule(c, r), attendu);
            }
    }

private slots:
    void initTestCase()
    {
        dossier = std::make_unique<DossierTest>();
        competences(*dossier, 4);
        f1 = std::make_unique<TForm1>();
        f28 = std::make_unique<TForm28>();
        f31 = std::make_unique<TForm31>();
        f47 = std::make_unique<TForm47>();
    }

    void cleanupTestCase()
    {
        f47.reset();
        f31.reset();
        f28.reset();
        f1.reset();
        dossier.reset();
    }

    void init()
    {
        reinitialiser_globales();
        preparer();
        competences(*dossier, 4);
        afficher_seul(f1.get());
    }

    void double_clic_depuis_la_classe()
    {
        slot(2, 3, 1, TP1).notes_competences[1] = 14.0;  // MARTIN has a code
        slot(1, 3, 1, TP1);                              // DUPONT: a slot, no mark
        afficher_seul(f28.get());
        QCOMPARE(grille_classe()->cellule(1, 3), MARTIN);

        double_cliquer_ligne(2);  // DUPONT: no code, nothing happens
        QVERIFY(f28->isVisible());
        QVERIFY(!f31->isVisible());

        double_cliquer_ligne(3);
        QVERIFY(f31->isVisible());
        QVERIFY(!f28->isVisible());
        QCOMPARE(eleve_selectionne, MARTIN);
        auto* nom = f31->findChild<QLabel*>("Label2");
        QCOMPARE(nom->text(), MARTIN);
        QCOMPARE(nom->palette().color(QPalette::WindowText), couleur_bgr(0x007700));
        QCOMPARE(f31->findChild<QLabel*>("Label1")->text(), QStringLiteral("Fiche individuelle de l'élève :"));
        QCOMPARE(grille()->cellule(1, 5), TP1);
        QCOMPARE(grille()->cellule(2, 5), QStringLiteral("14.0"));
        QCOMPARE(grille()->cellule(2, 0), QStringLiteral("EC"));

        // Closed by the window manager: back to the class page, nothing asked.
        RepondeurScripte r;
        f31->close();
        QVERIFY(!f31->isVisible());
        QVERIFY(f28->isVisible());
        QVERIFY(!f1->isVisible());
    }

    // A name is shown as it was typed, never read as markup or a shortcut.
    void nom_tel_que_tape()
    {
        const QString nom = QStringLiteral("<b>DUPONT</b> & Fils");
        suivi.eleves[CLASSE][1].nom = nom;
        slot(1, 3, 1, TP1).notes_competences[1] = 14.0;
        afficher_seul(f28.get());
        QCOMPARE(grille_classe()->style_cellule(1, 2).texte, nom);
        double_cliquer_ligne(2);
        QVERIFY(f31->isVisible());
        auto* libelle = f31->findChild<QLabel*>("Label2");
        QCOMPARE(libelle->text(), nom);
        QCOMPARE(libelle->textFormat(), Qt::PlainText);
    }

    void grille_et_couleurs()
    {
        suivi.parametres.seuils.moyenne_mini[1] = 10;
        suivi.parametres.seuils.nb_validations[1] = 2;
        suivi.parametres.seuils.note_validation[1] = 12;
        slot(1, 3, 1, TP1).notes_competences[1] = 12.0;
        slot(1, 4, 2, TP2).notes_competences[1] = 6.0;
        slot(1, 5, 1, QStringLiteral("Dépannage")).notes_competences[3] = 100.0;
        montrer_fiche(DUPONT);

        GrilleTexte* g = grille();
        QCOMPARE(g->lignes_fixes(), 5);
        QCOMPARE(g->nombre_colonnes(), 6);
        QCOMPARE(g->nombre_lignes(), 8);
        QCOMPARE(g->largeur_colonne(0), 30);
        QCOMPARE(g->largeur_colonne(1), 220);
        QVERIFY(g->largeur_colonne(2) >= 22);
        QCOMPARE(g->hauteur_ligne(4), 50);
        QCOMPARE(g->height(), 229);
        const QStringList col1 = {"NA", "2", "1", "9.0"};
        for (int r = 0; r < 4; ++r)
            QCOMPARE(g->cellule(2, r), col1[r]);
        QCOMPARE(g->cellule(4, 7), QStringLiteral("abs"));
        QCOMPARE(g->cellule(0, 7), QStringLiteral("3"));

        QCOMPARE(g->style_cellule(2, 0).fond, couleur_bgr(0x0000FF));
        QCOMPARE(g->style_cellule(3, 0).fond, QColor(Qt::white));
        QCOMPARE(g->style_cellule(1, 0).fond, GrilleTexte::couleur_face_bouton());
        QCOMPARE(g->style_cellule(1, 0).cadre, GrilleTexte::couleur_face_bouton());
        QCOMPARE(g->style_cellule(2, 1).cadre, QColor(Qt::black));
        QVERIFY(g->style_cellule(2, 1).police.bold());
        QVERIFY(!g->style_cellule(2, 3).police.bold());
        QCOMPARE(g->style_cellule(1, 6).alignement, Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(g->style_cellule(3, 6).alignement, Qt::Alignment(Qt::AlignCenter));
        const StyleCellule code = g->style_cellule(4, 4);
        QCOMPARE(code.texte, QStringLiteral("C1-3"));
        QVERIFY(code.texte_tourne);
        QCOMPARE(code.fond, couleur_bgr(couleur_groupe(4, 1)));
        QCOMPARE(g->style_cellule(0, 4).fond, GrilleTexte::couleur_face_bouton());
        QCOMPARE(g->cellule(0, 4), QStringLiteral("N°"));

        // A key on the grid changes nothing: the sheet is read-only.
        g->setFocus();
        for (int k : {Qt::Key_F2, Qt::Key_Insert, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Delete, Qt::Key_5})
            QTest::keyClick(g, Qt::Key(k));
        QVERIFY(!g->edition_en_cours());
        QCOMPARE(g->cellule(2, 5), QStringLiteral("12.0"));
        QVERIFY(!suivi_modifie);
    }

    void rien_de_l_eleve_precedent()
    {
        competences(*dossier, 40);
        for (int j = 1; j <= 40; ++j) {
            slot(1, 3, 1, TP1).notes_competences[j] = 11.0;
            slot(1, 3, 2, TP2).notes_competences[j] = 5.0;
        }
        slot(1, 6, 9, QStringLiteral("Troisième")).notes_competences[40] = 18.0;
        resultat_TP& vide = slot(2, 1, 1, QStringLiteral("Rien"));
        vide.notes_competences[7] = 100.0;  // MARTIN: only absent and -1.0
        // DURAND: no slot at all

        montrer_fiche(DUPONT);
        QVERIFY(grille()->largeur_colonne(41) >= 18);
        QCOMPARE(grille()->cellule(2, 6), QStringLiteral(" 5"));
        QCOMPARE(grille()->cellule(41, 3), QStringLiteral("11"));
        QCOMPARE(grille()->nombre_lignes(), 8);
        verifier_grille_egale_a_la_fiche();

        montrer_fiche(MARTIN);
        QCOMPARE(grille()->nombre_lignes(), 6);
        QCOMPARE(grille()->cellule(8, 5), QStringLiteral("abs"));
        verifier_grille_egale_a_la_fiche();
        for (int c = 2; c <= 41; ++c)
            QVERIFY(grille()->cellule(c, 0).isEmpty());

        montrer_fiche(DURAND);
        QCOMPARE(grille()->nombre_lignes(), 6);
        verifier_grille_egale_a_la_fiche();
        for (int c = 0; c <= 41; ++c)
            QVERIFY(grille()->cellule(c, 5).isEmpty());

        // A name no place bears: an empty sheet under that name.
        montrer_fiche(DUPONT);
        montrer_fiche(QStringLiteral("Inconnu"));
        QCOMPARE(f31->findChild<QLabel*>("Label2")->text(), QStringLiteral("Inconnu"));
        verifier_grille_egale_a_la_fiche();
        QCOMPARE(grille()->cellule(1, 5), QString());
    }

    void trente_slots_defilent()
    {
        for (int s = 1; s <= 30; ++s)
            slot(3, 1 + (s - 1) / 10, (s - 1) % 10 + 1, QStringLiteral("TP %1").arg(s)).notes_competences[2] = 10.0;
        montrer_fiche(DURAND);
        QCOMPARE(grille()->nombre_lignes(), 35);
        QCOMPARE(grille()->height(), 610);
        QCOMPARE(grille()->cellule(1, 34), QStringLiteral("TP 30"));
        QCOMPARE(grille()->cellule(3, 1), QStringLiteral("30"));
    }

    void tient_dans_l_ecran_data()
    {
        QTest::addColumn<int>("nb");
        QTest::newRow("4") << 4;
        QTest::newRow("36") << 36;
        QTest::newRow("80") << 80;
    }
    void tient_dans_l_ecran()
    {
        QFETCH(int, nb);
        competences(*dossier, nb);
        montrer_fiche(DUPONT);
        QVERIFY(f31->centralWidget()->width() <= 1024);
        QVERIFY(f31->centralWidget()->height() <= 768 - 40);
        const QRect g = grille()->geometry();
        QVERIFY(f31->centralWidget()->rect().contains(g));
        QVERIFY(f31->centralWidget()->rect().contains(f31->findChild<QPushButton*>("Button1")->geometry()));
    }

    // On the smallest screen, in a style with 1-pixel frames and in one with
    // 2-pixel frames: the sheet lies on the screen and opens on its first slot
    // row and on column 0 ("N°"); every row and column can be reached, none
    // hides under a scroll bar, and rows that fit need no scrolling.
    void grille_entiere_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("nb");
        QTest::addColumn<int>("nb_slots");
        for (const char* style : {"fusion", "windows"})
            for (int nb : {3, 35, 36, 80})
                for (int nb_slots : {1, 2, 20}) {
                    QTest::addRow("%s, %d compétences, %d slots", style, nb, nb_slots)
                        << QString::fromLatin1(style) << nb << nb_slots;
                }
    }
    void grille_entiere()
    {
        QFETCH(QString, style);
        QFETCH(int, nb);
        QFETCH(int, nb_slots);
        const StyleApplication style_essai(style);
        competences(*dossier, nb);
        f31 = std::make_unique<TForm31>();  // made at start-up, with this referential
        for (int s = 1; s <= nb_slots; ++s)
            slot(1, 1 + (s - 1) / 10, (s - 1) % 10 + 1, QStringLiteral("TP %1").arg(s)).notes_competences[nb] = 12.0;
        montrer_fiche(DUPONT);
        QVERIFY(QTest::qWaitForWindowExposed(f31.get()));
        // The scroll bars show or hide through queued calls.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        GrilleTexte* g = grille();

        const QRect ecran = f31->screen()->availableGeometry();
        QVERIFY(f31->frameGeometry().width() <= ecran.width());
        QVERIFY(f31->frameGeometry().height() <= ecran.height());
        QVERIFY(f31->centralWidget()->rect().contains(g->geometry()));
        QVERIFY(g->height() <= 610);

        QCOMPARE(g->colonne_gauche(), 0);
        QCOMPARE(g->ligne_haut(), 5);
        QCOMPARE(g->rectangle_cellule(0, 4).left(), 0);
        QCOMPARE(g->cellule(0, 4), QStringLiteral("N°"));
        // The slot rows show whole without scrolling while they fit in the grid.
        const bool hautes = 151 + 25 * nb_slots + 2 * g->frameWidth() > 610 - 20;
        if (!hautes) {
            QVERIFY(!g->verticalScrollBar()->isVisible());
            for (int r = 0; r < g->nombre_lignes(); ++r)
                QVERIFY(g->viewport()->rect().contains(g->rectangle_cellule(1, r)));
        }
        // Scrolled to its ends, the last cell shows whole, above the bar.
        g->horizontalScrollBar()->setValue(g->horizontalScrollBar()->maximum());
        g->verticalScrollBar()->setValue(g->verticalScrollBar()->maximum());
        const QRect derniere = g->rectangle_cellule(nb + 1, g->nombre_lignes() - 1);
        QVERIFY(!derniere.isEmpty());
        QVERIFY(g->viewport()->rect().contains(derniere));
        QCOMPARE(g->cellule(nb + 1, g->nombre_lignes() - 1), nb < 36 ? QStringLiteral("12.0") : QStringLiteral("12"));

        // The print holds every column, scrolled or not: the colour of the last
        // competence's code where that column stands after "N°" and "Intitulé".
        const QImage image = f31->image_imprimee();
        int x_dernier = 0;  // where the last column starts, after every other one and its line
        for (int c = 0; c <= nb; ++c)
            x_dernier += g->largeur_colonne(c) + 1;
        const QPoint coin = g->pos() + QPoint(g->frameWidth(), g->frameWidth());
        QVERIFY(image.width() >= coin.x() + x_dernier + g->largeur_colonne(nb + 1) + 1);
        const QColor code = couleur_code_acquisition(f31->fiche().entetes[0][nb + 1]);
        QVERIFY(code.isValid());
        const QPoint dernier_code = coin + QPoint(x_dernier + 2, 2);
        QCOMPARE(image.pixelColor(dernier_code), code);
        QCOMPARE(image.pixelColor(coin + QPoint(252 + 2, 2)), QColor(Qt::white));

        // Grabs for a look by eye when TESSAVEL_CAPTURES names a folder.
        const QString captures = qEnvironmentVariable("TESSAVEL_CAPTURES");
        if (!captures.isEmpty()) {
            const QString nom = QStringLiteral("/TForm31_%1_%2_%3").arg(style).arg(nb).arg(nb_slots);
            g->horizontalScrollBar()->setValue(0);
            g->verticalScrollBar()->setValue(0);
            f31->grab().save(captures + nom + QStringLiteral(".png"));
            image.save(captures + nom + QStringLiteral("_imprime.png"));
        }
    }

    // With the bundled referential's 13 competences and with 80, in a style with
    // 1-pixel frames and in one with 2-pixel frames: every cell shows its whole
    // text in the font it is drawn in, the widest marks ("20.0", "14.6", "10.8")
    // and the bold codes included.
    void textes_entiers_data() { lignes_styles_competences({13, 80}); }
    void textes_entiers()
    {
        QFETCH(QString, style);
        QFETCH(int, nb);
        const StyleApplication style_essai(style);
        competences(*dossier, nb);
        f31 = std::make_unique<TForm31>();  // made at start-up, with this referential
        // N1 8, N2 2, N3 12: by column, "EC" (20), "AC" (20, 14.6), "ED" (5),
        // "NA" (5, 10.8: a mean of 7.9); and a slot where every mark is "abs".
        const double premieres[] = {20.0, 20.0, 5.0, 5.0};
        const double secondes[] = {-1.0, 14.6, -1.0, 10.8};
        for (int j = 1; j <= nb; ++j) {
            suivi.parametres.seuils.moyenne_mini[j] = 8;
            suivi.parametres.seuils.nb_validations[j] = 2;
            suivi.parametres.seuils.note_validation[j] = 12;
            slot(1, 1, 1, TP1).notes_competences[j] = premieres[j % 4];
            slot(1, 1, 2, TP2).notes_competences[j] = secondes[j % 4];
            slot(1, 2, 1, QStringLiteral("Absent")).notes_competences[j] = 100.0;
        }
        // A title of the 50 characters a slot holds.
        slot(1, 2, 2, QStringLiteral("Câblage et mise en service d'un tableau triphasé.."));
        montrer_fiche(DUPONT);
        QVERIFY(QTest::qWaitForWindowExposed(f31.get()));
        QCoreApplication::processEvents();
        GrilleTexte* g = grille();

        QSet<QString> codes;
        for (int c = 2; c <= nb + 1; ++c)
            codes.insert(g->cellule(c, 0));
        QCOMPARE(codes, (QSet<QString>{"NA", "EC", "ED", "AC"}));
        QCOMPARE(g->cellule(5, 5), nb < 36 ? QStringLiteral("20.0") : QStringLiteral("20"));
        QCOMPARE(g->cellule(4, 6), nb < 36 ? QStringLiteral("10.8") : QStringLiteral("11"));
        QCOMPARE(g->cellule(2, 7), QStringLiteral("abs"));
        QCOMPARE(cellules_coupees(g), QStringList());

        // The page keeps to the screen, opens on its first row and column, and
        // its button stands clear of the grid.
        QVERIFY(f31->screen()->availableGeometry().contains(f31->frameGeometry()));
        QCOMPARE(g->colonne_gauche(), 0);
        QCOMPARE(g->ligne_haut(), 5);
        auto* imprimer = f31->findChild<QPushButton*>("Button1");
        QVERIFY(f31->centralWidget()->rect().contains(imprimer->geometry()));
        QVERIFY(!imprimer->geometry().intersects(g->geometry()));
        sauver_capture(f31.get(), QStringLiteral("TForm31_textes_%1_%2.png").arg(style).arg(nb));

        // The columns are as wide for a student with no mark: the sheet keeps
        // its layout from one student to the next.
        QList<int> largeurs;
        for (int c = 0; c < g->nombre_colonnes(); ++c)
            largeurs << g->largeur_colonne(c);
        montrer_fiche(MARTIN);
        QCOMPARE(g->cellule(2, 0), QString());
        for (int c = 0; c < g->nombre_colonnes(); ++c)
            QCOMPARE(g->largeur_colonne(c), largeurs[c]);
    }

    void impression()
    {
        competences(*dossier, 80);
        slot(1, 3, 1, TP1).notes_competences[1] = 15.0;
        montrer_fiche(DUPONT);
        QPushButton* imprimer = f31->findChild<QPushButton*>("Button1");
        QCOMPARE(imprimer->text(), QStringLiteral("Imprimer"));
        const QString pdf = dossier->chemin("fiche.pdf");
        {
            RepondeurScripte r;
            r.impression_pdf(QString());  // cancelled
            QTest::mouseClick(imprimer, Qt::LeftButton);
        }
        QVERIFY(!QFile::exists(pdf));
        {
            RepondeurScripte r;
            r.impression_pdf(pdf);
            QTest::mouseClick(imprimer, Qt::LeftButton);
        }
        const QList<QSizeF> pages = lire_pdf(pdf).formats;
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages[0].width() > pages[0].height());
        // 80 competences: the picture of every column is shrunk onto the
        // paper's printable area.
        const QList<QRectF> images = images_pdf(pdf);
        QCOMPARE(images.size(), 1);
        QCOMPARE(hors_zone_imprimable(pdf), QStringList());
        QVERIFY(images[0].width() > pages[0].width() / 2);
        QVERIFY(imprimer->isVisible());
    }

    void diagramme()
    {
        competences(*dossier, 30);
        suivi.parametres.seuils.nb_validations[1] = 2;
        const double notes[] = {14.0, 15.0, 9.0, 10.0};
        for (int k = 0; k < 4; ++k)
            slot(1, 3, k + 1, QStringLiteral("TP %1").arg(k + 1)).notes_competences[1] = notes[k];
        montrer_fiche(DUPONT);
        f31->afficher_diagramme();
        QVERIFY(f47->isVisible());
        QVERIFY(!f31->isVisible());
        QCOMPARE(f47->windowTitle(), QStringLiteral("Fiche individuelle de diagnostic"));

        // Bars of 300 and 150 pixels standing on y = 430 from x = 60.
        const QImage& image = f47->image();
        QCOMPARE(image.pixelColor(66, 429), couleur_bgr(0x63C600));
        QCOMPARE(image.pixelColor(66, 135), couleur_bgr(0x63C600));
        QCOMPARE(image.pixelColor(66, 120), QColor(Qt::white));
        QCOMPARE(image.pixelColor(78, 429), couleur_bgr(0xFFFF00));
        QCOMPARE(image.pixelColor(78, 285), couleur_bgr(0xFFFF00));
        QCOMPARE(image.pixelColor(78, 270), QColor(Qt::white));
        QCOMPARE(image.pixelColor(230, 15), couleur_bgr(0x63C600));  // legend
        QCOMPARE(image.pixelColor(230, 30), couleur_bgr(0x80FFFF));
        QCOMPARE(image.pixelColor(230, 45), couleur_bgr(0x0000FF));

        // The competence list, 12 lines then the next 12.
        const QStringList memo1 = f47->findChild<QPlainTextEdit*>("Memo1")->toPlainText().split(u'\n');
        const QStringList memo2 = f47->findChild<QPlainTextEdit*>("Memo2")->toPlainText().split(u'\n');
        QCOMPARE(memo1, memo_competences.mid(0, 12));
        QCOMPARE(memo2, memo_competences.mid(12, 12));
        QVERIFY(f47->findChild<QPlainTextEdit*>("Memo1")->isReadOnly());

        const QString pdf = dossier->chemin("diagramme.pdf");
        {
            RepondeurScripte r;
            r.impression_pdf(pdf);
            QTest::mouseClick(f47->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        }
        const QList<QSizeF> pages = lire_pdf(pdf).formats;
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages[0].width() > pages[0].height());
        // 80 competences: the picture of every column is shrunk onto the paper.
        const QList<QRectF> images = images_pdf(pdf);
        QCOMPARE(images.size(), 1);
        QVERIFY(QRectF(QPointF(0, 0), pages[0]).contains(images[0]));
        QVERIFY(images[0].width() > pages[0].width() / 2);

        f47->close();
        QVERIFY(!f47->isVisible());
        QVERIFY(f31->isVisible());
    }

    void diagramme_sans_evaluation()
    {
        montrer_fiche(MARTIN);
        f31->afficher_diagramme();
        QVERIFY(f47->isVisible());
        for (int y = 400; y <= 440; ++y)
            QCOMPARE(f47->image().pixelColor(66, y), QColor(Qt::white));
        QCOMPARE(f47->image().width(), 900);
    }
};

// On an offscreen screen of the smallest size the program accepts.
TESSAVEL_MAIN_ECRAN_1024(TestFicheEleve)
#include "tst_fiche_eleve.moc"
