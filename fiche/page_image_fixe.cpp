/*
 * Shows one picture, made by a callback, inside a scroll area under the referential menu bar. The
 * constructor builds the chain scroll area, background, Panel1, Image1 and gives a first size.
 * Every show then fits the framed window once, reinstalls the menus and redraws the picture.
 * picture() draws on demand when nothing was drawn yet, so the clipboard copy also works on a page
 * never shown.
 */
#include "fiche/page_image_fixe.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

#include "fiche/menu_referentiel.h"
#include "ui/pages.h"
#include "ui/place_ecran.h"

namespace {

// The smallest screen the program accepts, frame included.
constexpr QSize TAILLE_PAGE(1024, 768);

}  // namespace

PageImageFixe::PageImageFixe(QLatin1String nom, const QString& titre, std::function<QImage()> dessin, int haut,
                             bool taille_fixe)
    : dessin_(std::move(dessin)), taille_fixe_(taille_fixe)
{
    setObjectName(nom);
    setWindowTitle(titre);

    // The picture scrolls when the window's frame and menu rows leave less
    // room than it needs; otherwise no scroll bar shows.
    auto* zone = new QScrollArea(this);
    zone->setObjectName(QStringLiteral("zone_image"));
    zone->setFrameShape(QFrame::NoFrame);
    zone->setWidgetResizable(true);
    auto* fond = new QWidget(zone);
    fond->setObjectName(QStringLiteral("fond"));
    auto* disposition = new QVBoxLayout(fond);
    // The top margin `haut` pushes the panel down; the stretch added below keeps it at the top.
    disposition->setContentsMargins(0, haut, 0, 0);
    auto* panneau = new QWidget(fond);
    panneau->setObjectName(QStringLiteral("Panel1"));
    auto* dans_panneau = new QVBoxLayout(panneau);
    dans_panneau->setContentsMargins(0, 0, 0, 0);
    image_ = new QLabel(panneau);
    image_->setObjectName(QStringLiteral("Image1"));
    dans_panneau->addWidget(image_);
    disposition->addWidget(panneau, 0, Qt::AlignHCenter | Qt::AlignTop);
    disposition->addStretch(1);
    zone->setWidget(fond);
    setCentralWidget(zone);

    menu_propre_ = creer_menu_referentiel(this);
    // A size before the frame is known; ajuster_au_cadre later corrects it with the frame counted.
    resize(TAILLE_PAGE);
    if (taille_fixe_)
        setFixedSize(TAILLE_PAGE);
    centrer_sur_ecran(this);
    enregistrer_page(this);
}

void PageImageFixe::dessiner()
{
    const QImage dessin = dessin_();
    // The label takes exactly the picture's size, so scroll bars appear only when the window is
    // smaller than the picture.
    image_->setFixedSize(dessin.size());
    image_->setPixmap(QPixmap::fromImage(dessin));
    // Activating both layouts applies the new fixed size now rather than at the next layout pass,
    // so the scroll content matches the picture at once.
    image_->parentWidget()->layout()->activate();
    if (auto* zone = qobject_cast<QScrollArea*>(centralWidget()))
        zone->widget()->layout()->activate();
}

QImage PageImageFixe::picture()
{
    // A null pixmap means the picture was never drawn.
    if (image_->pixmap().isNull())
        dessiner();
    return image_->pixmap().toImage();
}

void PageImageFixe::copier_dans_presse_papiers() { QGuiApplication::clipboard()->setImage(picture()); }

void PageImageFixe::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // Sizing comes first, then the menus, then the drawing, on every show.
    ajuster_au_cadre();
    installer_menu_referentiel(this, menu_propre_);
    dessiner();
}

void PageImageFixe::closeEvent(QCloseEvent* e)
{
    if (fermeture_page_referentiel(this))
        e->accept();
    else
        e->ignore();
}

// The frame is known once the page is shown: the whole window, frame
// included, then takes the page's size, once.
void PageImageFixe::ajuster_au_cadre()
{
    // A false result leaves the flag unset so a later show tries again; once true, the size is
    // never touched here again.
    if (!taille_ajustee_)
        taille_ajustee_ = ajuster_page_referentiel(this, taille_fixe_);
}
