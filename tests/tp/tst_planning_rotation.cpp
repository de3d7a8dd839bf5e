// The rotation editor's "Impression standard": the checks of the printed group,
// the rotation stored, the planning page and its printing.
#include <QtTest>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cstring>
#include <memory>

#include "core/tp/calcul_planning.h"
#include "principal/Ecran_principal.h"
#include "support/outils_test.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
#include "tp/pages_rotations.h"
#include "tp/planning_rotation.h"
#include "ui/couleurs.h"
#include "ui/grille_texte.h"
#include "ui/pages.h"

namespace {

using bloc_rotations = decltype(fichier_suivi::rotations);

QColor rgb(int r, int g, int b)
{
    return QColor(r, g, b);
}


}  // namespace

class TestPlanningRotation : public QObject, public PagesRotations {
    Q_OBJECT

    QPushButton* impression_standard_bouton() { return editeur->findChild<QPushButton*>(QStringLiteral("Button9")); }

    // Semester 5, rotation 1: group g gets `binomes` pairs, `tps` TPs and `dates` dates.
    void remplir_groupe(int g, int binomes, int tps, int dates)
    {
        rotation& rec = suivi.rotations[5][g][1];
        for (int k = 1; k <= binomes; ++k) {
            const int place = (g - 1) * 10 + k;
            suivi.eleves[3][place].nom = QStringLiteral("Élève %1-%2").arg(g).arg(k);
            suivi.eleves[3][place + 5].nom = QStringLiteral("Autre %1-%2").arg(g).arg(k);
            rec.binomes[k][1] = suivi.eleves[3][place].nom.texte();
            rec.binomes[k][2] = suivi.eleves[3][place + 5].nom.texte();
        }
        for (int i = 1; i <= std::max(tps, dates); ++i) {
            if (i <= tps) {
                suivi.TP_semestre[5][(g - 1) * 8 + i].titre = QStringLiteral("TP %1 du groupe %2").arg(i).arg(g);
                rec.seances[i].titre_TP = suivi.TP_semestre[5][(g - 1) * 8 + i].titre.texte();
            }
            if (i <= dates)
                rec.seances[i].date = QStringLiteral("%1/01/2027").arg(10 + i);
        }
    }

    void ouvrir(int g)
    {
        suivi.rotations[5][1][1].nom = QStringLiteral("Janvier");
        semestre_rotation = 5;
        rotation_editee = 1;
        afficher_seul(editeur);
        (g == 1 ? editeur->grou_1 : editeur->grou_2)->setChecked(true);
    }

private slots:
    void initTestCase() { creer_pages(); }
    void cleanupTestCase() { detruire_pages(); }
    void init() { reinitialiser_globales(); }

    // Dates not matching the pairs: the two messages, nothing stored.
    void verification_refusee_data()
    {
        QTest::addColumn<int>("g");
        QTest::newRow("groupe 1") << 1;
        QTest::newRow("groupe 2") << 2;
    }
    void verification_refusee()
    {
        QFETCH(int, g);
        // The rotation editor keeps TP lists and dates only while a group has at
        // most 8 titles and as many dates as titles: 3 pairs, 2 TPs, 2 dates.
        remplir_groupe(g, 3, 2, 2);
        ouvrir(g);
        auto avant = std::make_unique<bloc_rotations>();
        std::memcpy(static_cast<void*>(avant.get()), &suivi.rotations, sizeof(bloc_rotations));
        RepondeurScripte r;
        r.ok().ok();
        impression_standard_bouton()->click();
        const QString n = QString::number(g);
        QCOMPARE(r.textes(),
                 (QStringList{QStringLiteral("Le nombre de TP ne correspond au nombre de binomes pour le groupe ") + n,
                              QStringLiteral("Le nombre de dates ne correspond au nombre de binomes pour le groupe ") + n}));
        QVERIFY(std::memcmp(avant.get(), &suivi.rotations, sizeof(bloc_rotations)) == 0);
        QVERIFY(!suivi_modifie);
        editeur->hide();
    }

    // Group 2 inconsistent, group 1 printed: both groups stored, the page shown.
    void planning_affiche()
    {
        remplir_groupe(1, 3, 3, 3);
        remplir_groupe(2, 2, 1, 1);
        ouvrir(1);
        RepondeurScripte r;
        bool vu = false;
        r.modal([&](QDialog* d) {
            vu = true;
            auto* page = qobject_cast<TForm75*>(d);
            if (!page)
                return 0;
            d->show();
            auto* st = d->findChild<GrilleTexte*>(QStringLiteral("st"));
            auto* nom = d->findChild<QLabel*>(QStringLiteral("Label1"));
            auto* imprimer = d->findChild<QPushButton*>(QStringLiteral("Button1"));
            [&] {
                QCOMPARE(d->windowTitle(), QStringLiteral("Planning de rotation de TPS"));
                QCOMPARE(d->size(), QSize(500, 230));
                QCOMPARE(st->geometry(), QRect(25, 80, 450, 130));
                QCOMPARE(st->nombre_colonnes(), 4);
                QCOMPARE(st->nombre_lignes(), 4);
                QCOMPARE(nom->text(), QStringLiteral("Janvier"));
                QCOMPARE(nom->y(), 8);
                QCOMPARE(nom->font().pixelSize(), 16);
                QVERIFY(nom->font().bold());
                QCOMPARE(st->cellule(0, 0), QString());
                QCOMPARE(st->cellule(1, 0), QStringLiteral("11/01/2027"));
                QCOMPARE(st->cellule(0, 1), QStringLiteral("Élève 1-1\nAutre 1-1"));
                QCOMPARE(st->cellule(1, 2), QStringLiteral("TP2"));
                QCOMPARE(st->cellule(3, 3), QStringLiteral("TP2"));
                QCOMPARE(st->style_cellule(1, 1).fond, rgb(255, 255, 193));
                QCOMPARE(st->style_cellule(2, 1).fond, rgb(255, 198, 140));
                QCOMPARE(st->style_cellule(3, 1).fond, rgb(170, 170, 255));
                QCOMPARE(st->style_cellule(1, 0).fond, QColor(Qt::white));
                QCOMPARE(st->style_cellule(0, 1).fond, QColor(Qt::white));
                QVERIFY(st->style_cellule(0, 1).plusieurs_lignes);
                QVERIFY(st->style_cellule(1, 0).police.bold());
                QVERIFY(!st->style_cellule(1, 1).police.bold());
                QCOMPARE(page->planning().legende,
                         (QStringList{"TP1 : TP 1 du groupe 1", "TP2 : TP 2 du groupe 1", "TP3 : TP 3 du groupe 1"}));
                // "Imprimer" 20 pixels from the right edge, above the grid, clear of the legend.
                QCOMPARE(imprimer->geometry().right() + 1, d->width() - 20);
                QVERIFY(imprimer->geometry().bottom() < st->y());
                QVERIFY(imprimer->isVisible());
            }();
            return 0;
        });
        impression_standard_bouton()->click();
        QVERIFY(vu);
        QVERIFY(suivi_modifie);
        QCOMPARE(nombre_binomes, 3);
        QCOMPARE(impression_standard, 1);
        QCOMPARE(suivi.rotations[5][1][1].nom.texte(), QStringLiteral("Janvier"));
        QCOMPARE(suivi.rotations[5][2][1].seances[1].titre_TP.texte(), QStringLiteral("TP 1 du groupe 2"));
        QCOMPARE(suivi.rotations[5][2][1].binomes[2][1].texte(), QStringLiteral("Élève 2-2"));
        QVERIFY(editeur->isVisible());
        editeur->hide();
    }

    // On the smallest screen, in a style with 1-pixel frames and in one with
    // 2-pixel frames: every pair count opens the page wholly on the screen, its
    // grid from the dates row and the pairs column, every cell in view without
    // scrolling; the picture that "Imprimer" prints holds the dates and the pairs.
    void planning_entier_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("n");
        for (const char* style : {"fusion", "windows"})
            for (int n = 1; n <= 8; ++n)
                QTest::addRow("%s, %d binômes", style, n) << QString::fromLatin1(style) << n;
    }
    void planning_entier()
    {
        QFETCH(QString, style);
        QFETCH(int, n);
        const StyleApplication style_essai(style);
        remplir_groupe(1, n, n, n);
        ouvrir(1);
        RepondeurScripte r;
        bool vu = false;
        r.modal([&](QDialog* d) {
            vu = true;
            d->show();
            auto* st = d->findChild<GrilleTexte*>(QStringLiteral("st"));
            auto* imprimer = d->findChild<QPushButton*>(QStringLiteral("Button1"));
            [&] {
                const QRect ecran = d->screen()->availableGeometry();
                QVERIFY2(ecran.contains(d->frameGeometry()), qPrintable(QStringLiteral("%1 x %2")
                                                                           .arg(d->frameGeometry().width())
                                                                           .arg(d->frameGeometry().height())));
                QVERIFY(QRect(QPoint(0, 0), d->size()).contains(st->geometry()));
                QVERIFY(QRect(QPoint(0, 0), d->size()).contains(imprimer->geometry()));
                QCOMPARE(st->ligne_haut(), 0);
                QCOMPARE(st->colonne_gauche(), 0);
                QCOMPARE(st->horizontalScrollBar()->maximum(), 0);
                QCOMPARE(st->verticalScrollBar()->maximum(), 0);
                for (int row = 0; row <= n; ++row)
                    for (int c = 0; c <= n; ++c) {
                        const QRect cellule = st->rectangle_cellule(c, row);
                        QVERIFY(!cellule.isEmpty());
                        QVERIFY(st->viewport()->rect().contains(cellule));
                    }

                // What is printed: the page as it shows, without its button.
                imprimer->hide();
                const QImage image = d->grab().toImage();
                imprimer->show();
                // Inside cell (c, row) as it stands unscrolled, clear of its text:
                // column 0 200 pixels wide, the others 80, rows 30 high, each
                // followed by a 1-pixel line.
                const auto coin = [&](int c, int row) {
                    const QPoint p(c == 0 ? 196 : 201 + 81 * c - 5, 31 * row + 26);
                    return st->viewport()->mapTo(d, p);
                };
                QCOMPARE(image.pixelColor(coin(1, 0)), QColor(Qt::white));  // a date
                QCOMPARE(image.pixelColor(coin(0, 1)), QColor(Qt::white));  // a pair
                QCOMPARE(image.pixelColor(coin(1, 1)), rgb(255, 255, 193));  // TP1
                QCOMPARE(image.pixelColor(coin(n, n)),
                         couleur_bgr(couleur_cellule_planning(TP_du_planning(n, n, n))));
                // A grab for a look by eye when TESSAVEL_CAPTURES names a folder.
                const QString captures = qEnvironmentVariable("TESSAVEL_CAPTURES");
                if (!captures.isEmpty())
                    image.save(captures + QStringLiteral("/TForm75_%1_%2.png").arg(style).arg(n));
            }();
            return 0;
        });
        impression_standard_bouton()->click();
        QVERIFY(vu);
        QCOMPARE(nombre_binomes, n);
        editeur->hide();
    }

    // No pair, TP or date: the page shows one empty cell.
    void groupe_vide()
    {
        ouvrir(2);
        RepondeurScripte r;
        r.modal([](QDialog* d) {
            auto* st = d->findChild<GrilleTexte*>(QStringLiteral("st"));
            [&] {
                QCOMPARE(st->nombre_colonnes(), 1);
                QCOMPARE(st->nombre_lignes(), 1);
                QCOMPARE(st->cellule(0, 0), QString());
            }();
            return 0;
        });
        impression_standard_bouton()->click();
        QCOMPARE(nombre_binomes, 0);
        editeur->hide();
    }

    // "Imprimer": one landscape page; cancelled, nothing; the button is back in both cases.
    void impression()
    {
        remplir_groupe(1, 4, 4, 4);
        ouvrir(1);
        QTemporaryDir dossier;
        const QString pdf = dossier.filePath(QStringLiteral("planning.pdf"));
        RepondeurScripte r;
        r.modal([&](QDialog* d) {
            d->show();
            auto* imprimer = d->findChild<QPushButton*>(QStringLiteral("Button1"));
            imprimer->click();
            [&] { QVERIFY(imprimer->isVisible()); }();
            imprimer->click();
            [&] { QVERIFY(imprimer->isVisible()); }();
            d->grab().save(QDir::temp().filePath(QStringLiteral("planning_4_binomes.png")));
            return 0;
        });
        r.impression_pdf(pdf);
        r.impression_pdf(QString());
        impression_standard_bouton()->click();
        const InfosPdf infos = lire_pdf(pdf);
        QCOMPARE(infos.pages, 1);
        QVERIFY(infos.formats.first().width() > infos.formats.first().height());
        editeur->hide();
    }
};

// On an offscreen screen of the smallest size the program accepts.
TESSAVEL_MAIN_ECRAN_1024(TestPlanningRotation)

#include "tst_planning_rotation.moc"
