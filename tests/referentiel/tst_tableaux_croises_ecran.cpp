// The two windows of the competence × task cross table, the editor (TForm59)
// and the viewer (TForm68), on the smallest screen with 80 competences, in a
// style with 1-pixel frames and in one with 2-pixel frames: the grid scrolls
// down inside the window, and the window takes the width of that scroll bar,
// so that no horizontal bar shows and the last column opens whole.
#include <QtTest>

#include <QScreen>
#include <QScrollBar>
#include <memory>

#include "core/variables.h"
#include "referentiel/tableau_croise_acti_compet.h"
#include "support/dossier_test.h"
#include "support/outils_test.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
#include "tp/memo_tableau_croise.h"
#include "ui/grille_texte.h"

namespace {

QStringList competences_80()
{
    QStringList lignes;
    for (int i = 1; i <= 80; ++i)
        lignes << QStringLiteral("C%1-%2 Compétence %3").arg((i - 1) / 8 + 1).arg((i - 1) % 8 + 1).arg(i);
    return lignes;
}

QStringList taches_40()
{
    QStringList lignes;
    for (int j = 1; j <= 40; ++j)
        lignes << QStringLiteral("A%1-%2 Tâche %3").arg((j - 1) / 4 + 1).arg((j - 1) % 4 + 1).arg(j);
    return lignes;
}

// Faults of the opened cross table: its window off the screen, the grid off
// the window, a horizontal bar, the last column not whole at opening, the last
// row out of reach, a cell whose text is cut.
QStringList fautes(QDialog* page, GrilleTexte* g)
{
    QStringList f;
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    if (!page->screen()->availableGeometry().contains(page->frameGeometry()))
        f << QStringLiteral("fenêtre hors de l'écran");
    if (!page->rect().contains(g->geometry()))
        f << QStringLiteral("grille hors de la fenêtre");
    if (g->horizontalScrollBar()->isVisible())
        f << QStringLiteral("barre horizontale (fenêtre de %1 pixels)").arg(page->width());
    if (!g->verticalScrollBar()->isVisible())
        f << QStringLiteral("pas de barre verticale");
    const int c = g->nombre_colonnes() - 1, r = g->nombre_lignes() - 1;
    const QRect derniere_colonne = g->rectangle_cellule(c, 1);
    if (derniere_colonne.isEmpty() || !g->viewport()->rect().contains(derniere_colonne))
        f << QStringLiteral("dernière colonne coupée à l'ouverture");
    for (int x = 0; x <= c; ++x)
        for (int y = 0; y <= r; ++y)
            if (!g->texte_entier(x, y))
                f << QStringLiteral("(%1, %2) %3 coupé").arg(x).arg(y).arg(g->style_cellule(x, y).texte);
    g->verticalScrollBar()->setValue(g->verticalScrollBar()->maximum());
    const QRect derniere = g->rectangle_cellule(c, r);
    if (derniere.isEmpty() || !g->viewport()->rect().contains(derniere))
        f << QStringLiteral("dernière ligne inaccessible");
    return f;
}

}  // namespace

class TestTableauxCroisesEcran : public QObject {
    Q_OBJECT

private slots:
    void sans_barre_horizontale_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("livrees");
        for (const char* style : {"fusion", "windows"}) {
            QTest::addRow("%s, 80 compétences, tâches livrées", style) << QString::fromLatin1(style) << true;
            QTest::addRow("%s, 80 compétences, 40 tâches", style) << QString::fromLatin1(style) << false;
        }
    }
    void sans_barre_horizontale()
    {
        QFETCH(QString, style);
        QFETCH(bool, livrees);
        const StyleApplication style_essai(style);
        DossierTest dossier;
        dossier.copier_template_livre();
        dossier.ecrire("Template/liste_competences.txt", lignes_template(competences_80()));
        if (!livrees)
            dossier.ecrire("Template/liste_activites.txt", lignes_template(taches_40()));
        memo_competences = competences_80();
        nombre_competences = 80;
        prefixe_competence = QStringLiteral("C");

        const QString cas =
            QStringLiteral("%1_%2").arg(style, livrees ? QStringLiteral("livrees") : QStringLiteral("40"));
        // Both are made at start-up, with this referential; each opening is modal.
        TForm59 editeur;
        {
            RepondeurScripte r;
            r.jouer([&] {
                const QStringList f = fautes(&editeur, editeur.findChild<GrilleTexte*>(QStringLiteral("StringGrid1")));
                QVERIFY2(f.isEmpty(), qPrintable(f.join(QStringLiteral(", "))));
                sauver_capture(&editeur, QStringLiteral("TForm59_%1.png").arg(cas));
            });
            editeur.commande_menu();
        }
        TForm68 visionneuse;
        {
            RepondeurScripte r;
            r.jouer([&] {
                const QStringList f =
                    fautes(&visionneuse, visionneuse.findChild<GrilleTexte*>(QStringLiteral("StringGrid1")));
                QVERIFY2(f.isEmpty(), qPrintable(f.join(QStringLiteral(", "))));
                sauver_capture(&visionneuse, QStringLiteral("TForm68_%1.png").arg(cas));
            });
            visionneuse.ouvrir();
        }
    }
};

TESSAVEL_MAIN_ECRAN_1024(TestTableauxCroisesEcran)
#include "tst_tableaux_croises_ecran.moc"
