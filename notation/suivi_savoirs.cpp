/*
 * Draws the knowledge follow-up as one image in a scroll area. It is redrawn on each showing for
 * the current class and the group label set through definir_groupe. Drawing tallies the record
 * over the knowledge tree, paints the class's legend, then paints each node's text over a
 * background chosen from its state and tally. The single page is held in Form40, which is cleared
 * when it is destroyed.
 */
#include "notation/suivi_savoirs.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>

#include "core/notation/calcul_suivi_savoirs.h"
#include "core/variables.h"
#include "principal/Ecran_principal.h"
#include "ui/couleurs.h"
#include "ui/defilement_molette.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"

TForm40* Form40 = nullptr;

namespace {

// The window, frame included.
constexpr int LARGEUR_PAGE = 1021;
constexpr int HAUTEUR_PAGE = 739;
constexpr int PAS_MOLETTE = 10;

QFont police_savoir(int taille, bool gras)
{
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(taille);
    police.setBold(gras);
    return police;
}

}  // namespace

TForm40::TForm40()
{
    Form40 = this;
    setObjectName(noms_pages::TForm40);
    setWindowTitle(titre_suivi_savoirs(1, QString()));
    setFixedSize(LARGEUR_PAGE, HAUTEUR_PAGE);
    construire();
    enregistrer_page(this);
}

TForm40::~TForm40()
{
    if (Form40 == this)
        Form40 = nullptr;
}

void TForm40::construire()
{
    defilement = new QScrollArea(this);
    defiler_par_crans(defilement, PAS_MOLETTE);
    defilement->setObjectName(QStringLiteral("ScrollBox1"));
    // Not resizable, so the label keeps the image's fixed size and the area scrolls over it.
    defilement->setWidgetResizable(false);
    defilement->setBackgroundRole(QPalette::Base);
    image_page = new QLabel;
    image_page->setObjectName(QStringLiteral("Image1"));
    image_page->setFixedSize(LARGEUR_IMAGE_SAVOIRS, HAUTEUR_IMAGE_SAVOIRS);
    image_page->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    defilement->setWidget(image_page);
    setCentralWidget(defilement);
}

void TForm40::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // The page, frame included, is 1,021 x 739 whatever the window manager asks.
    if (const QWindow* w = windowHandle()) {
        const QMargins m = w->frameMargins();
        setFixedSize(LARGEUR_PAGE - m.left() - m.right(), HAUTEUR_PAGE - m.top() - m.bottom());
    }
    installer_menu_principal(this);
    dessiner_suivi_savoirs();
}

void TForm40::dessiner_suivi_savoirs()
{
    const QList<noeud_savoir>& noeuds = noeuds_suivi_savoirs();
    comptes_ = compter_savoirs_arbre(noeuds, suivi, classe_courante, groupe_courant);
    // Only classes 2 and 3 take a digit position from the group label; every other class uses 0.
    const int position = (classe_courante == 2 || classe_courante == 3) ? position_chiffre_groupe(libelle_groupe) : 0;

    image_savoirs = QImage(LARGEUR_IMAGE_SAVOIRS, HAUTEUR_IMAGE_SAVOIRS, QImage::Format_RGB32);
    image_savoirs.fill(Qt::white);
    QPainter p(&image_savoirs);

    for (const element_legende& e : legende_suivi_savoirs(classe_courante)) {
        if (e.texte.isEmpty()) {
            p.setPen(Qt::black);
            p.setBrush(couleur_bgr(e.couleur));
            // A legend item without text is a swatch, filled and outlined in black. Its far corner
            // is (x2 - 1, y2 - 1), so the swatch ends just before x2 and y2.
            p.drawRect(QRect(QPoint(e.x, e.y), QPoint(e.x2 - 1, e.y2 - 1)));
        } else {
            p.setFont(police_savoir(8, e.gras));
            p.setPen(Qt::black);
            // Adding the ascent turns the item's top y into the baseline that drawText expects.
            p.drawText(QPoint(e.x, e.y + QFontMetrics(p.font()).ascent()), e.texte);
        }
    }

    const QList<place_noeud_savoir> places = placer_noeuds_savoirs(noeuds);
    for (int i = 0; i < noeuds.size(); ++i) {
        const place_noeud_savoir& pl = places[i];
        p.setFont(police_savoir(pl.taille, pl.gras));
        const QFontMetrics fm(p.font());
        // The background spans the text's width and line height in the node's own font and size,
        // starting from its placed top-left corner.
        const QRect cadre(pl.x, pl.y, fm.horizontalAdvance(noeuds[i].texte), fm.height());
        // comptes_.value(i) yields 0 for a node without a count.
        p.fillRect(cadre, couleur_bgr(fond_noeud_savoir(classe_courante, position, noeuds[i].etat, comptes_.value(i))));
        p.setPen(couleur_bgr(pl.couleur));
        p.drawText(QPoint(pl.x, pl.y + fm.ascent()), noeuds[i].texte);
    }
    // The painter is ended before the image becomes the label's pixmap.
    p.end();
    image_page->setPixmap(QPixmap::fromImage(image_savoirs));
}

void TForm40::closeEvent(QCloseEvent* e)
{
    // Back to the main window.
    e->accept();
    // Nothing is shown once the program is ending.
    if (Form1 && !application_terminee())
        afficher_seul(Form1);
}

void afficher_suivi_savoirs()
{
    if (Form40)
        afficher_seul(Form40);
}
