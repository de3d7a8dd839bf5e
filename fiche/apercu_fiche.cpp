/*
 * Builds the sheet's print preview and fills it on demand. The constructor lays out a pale green
 * scroll area. The widget it scrolls holds a panel, and the panel holds a label. `preparer` sizes
 * these three to one screen page and puts a fresh preview image of `fiche_courante` in the label.
 * `afficher_apercu_fiche` calls `preparer` before each modal run, so the image is redrawn from the
 * record every time the preview opens. `Form14` points at the most recently built window.
 */
#include "fiche/apercu_fiche.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

#include "core/variablesbepseid.h"
#include "fiche/dessin_fiche.h"
#include "ui/defilement_molette.h"
#include "ui/dialogues.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"

TForm14* Form14 = nullptr;

namespace {

const QColor VERT_PALE(192, 220, 192);
const int HAUT_PANNEAU = 10;
const int PAS_MOLETTE = 10;

}  // namespace

TForm14::TForm14()
{
    Form14 = this;
    setObjectName(noms_pages::TForm14);
    setWindowTitle(QStringLiteral("Fiche - Aperçu avant impression"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    construire();
    enregistrer_page(this);
}

TForm14::~TForm14()
{
    // Clears the global only if it still points here, so destroying an older window does not
    // forget a newer one.
    if (Form14 == this)
        Form14 = nullptr;
}

void TForm14::construire()
{
    QPalette p = palette();
    p.setColor(QPalette::Window, VERT_PALE);
    setPalette(p);
    setAutoFillBackground(true);

    defilement = new QScrollArea(this);
    defilement->setObjectName(QStringLiteral("ScrollBox1"));
    defilement->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    defilement->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    defilement->setFrameStyle(QFrame::NoFrame);
    // `fond` keeps the fixed size `preparer` gives it, so the scroll area scrolls it rather than
    // shrinking it to the viewport.
    defilement->setWidgetResizable(false);
    defilement->viewport()->setAutoFillBackground(true);
    defilement->viewport()->setPalette(p);
    fond = new QWidget;
    fond->setObjectName(QStringLiteral("fond"));
    fond->setAutoFillBackground(true);
    fond->setPalette(p);
    panneau = new QWidget(fond);
    panneau->setObjectName(QStringLiteral("Panel1"));
    image = new QLabel(panneau);
    image->setObjectName(QStringLiteral("Image1"));
    defilement->setWidget(fond);
    defiler_par_crans(defilement, PAS_MOLETTE);

    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(defilement);
}

void TForm14::preparer()
{
    const QSize page = taille_page_ecran();
    const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    const int largeur_ecran = ecran ? ecran->geometry().width() : page.width();
    // Centres the page across the screen width. With a 1920-pixel screen and the 794-pixel page,
    // `gauche` = round(1126 / 2) = 563.
    const int gauche = int(std::lround((largeur_ecran - page.width()) / 2.0));
    // The scrolled width is never less than the screen's. The height is the page plus a 10-pixel
    // band above and below, for example 10 + 1123 + 10 = 1143.
    fond->setFixedSize(qMax(largeur_ecran, gauche + page.width()), HAUT_PANNEAU + page.height() + HAUT_PANNEAU);
    panneau->setGeometry(gauche, HAUT_PANNEAU, page.width(), page.height());
    image->setGeometry(0, 0, page.width(), page.height());
    // Drawn at the window's pixel ratio, so a high-density screen gets a sharp image at the same
    // logical size.
    image->setPixmap(QPixmap::fromImage(image_fiche(variante_fiche::apercu, fiche_courante, devicePixelRatioF())));
    // Each opening starts at the top of the page.
    defilement->verticalScrollBar()->setValue(0);
    setWindowState(windowState() | Qt::WindowMaximized);
}


int afficher_apercu_fiche()
{
    // With no window built, nothing is shown and 0 is returned.
    if (!Form14)
        return 0;
    Form14->preparer();
    return dialogues::executer(Form14);
}
