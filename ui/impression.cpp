/*
 * Prints a grab of a widget on one landscape printer page, and converts millimetres into printer
 * device pixels. imprimer_capture runs the whole sequence: choisir_imprimante_paysage opens the
 * dialog, the screen resolution is taken from the source widget, commencer_impression opens the
 * painter, then dessiner_capture draws the title and places the picture with zone_image,
 * optionally shrunk by dans_la_page. MesureImprimante keeps the printer's resolution and its
 * unprintable margin, so pages that draw themselves can place millimetre positions against the
 * painter's origin.
 */
#include "ui/impression.h"

#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QWidget>
#include <cmath>

#include "ui/dialogues.h"

namespace impression {

namespace {

constexpr int DPI_ECRAN_PAR_DEFAUT = 96;
constexpr int HAUT_TITRE = 100;

}  // namespace

QImage capturer(QWidget* widget)
{
    // A null widget gives a null image; dessiner_capture then draws only the title.
    if (!widget)
        return {};
    return widget->grab().toImage();
}

QImage capturer(QWidget* widget, const QRect& zone)
{
    if (!widget)
        return {};
    return widget->grab(zone).toImage();
}

int rapport_entier(int dpi_imprimante, int dpi_ecran)
{
    if (dpi_ecran <= 0 || dpi_imprimante <= 0)
        return 0;
    // Integer division drops the remainder: 600 / 96 gives 6, not 6.25, and 72 / 96 gives 0, which
    // sends zone_image to its fitting branch.
    return dpi_imprimante / dpi_ecran;
}

QRect zone_image(QSize image, QPoint origine, int dpi_imprimante_x, int dpi_imprimante_y, int dpi_ecran_x,
                 int dpi_ecran_y, QSize page)
{
    const int rx = rapport_entier(dpi_imprimante_x, dpi_ecran_x);
    const int ry = rapport_entier(dpi_imprimante_y, dpi_ecran_y);
    // Example: a 600 dpi printer, a 96 dpi screen, and a 200 by 100 image at (10, 20). The ratio
    // is 6 on both axes, giving a rectangle at (60, 120) sized 1200 by 600. This branch makes no
    // page check; dans_la_page does that when asked.
    if (rx > 0 && ry > 0)
        return {origine.x() * rx, origine.y() * ry, image.width() * rx, image.height() * ry};

    // A printer coarser than the screen: the stretch would be 0. Scale by the real
    // ratio of resolutions, shrunk further when the picture would leave the page.
    if (image.isEmpty() || page.isEmpty() || dpi_ecran_x <= 0 || dpi_ecran_y <= 0)
        return {};
    // Example: a 72 dpi printer, a 96 dpi screen, and a 1000 by 500 image at (0, 0) on a 600 by
    // 400 page. Then fx = fy = 0.75. The width scale is 600 / 750 = 0.8 and the height scale 400 /
    // 375 is above 1, so echelle is 0.8 and the picture is 600 by 300.
    const double fx = double(dpi_imprimante_x) / dpi_ecran_x;
    const double fy = double(dpi_imprimante_y) / dpi_ecran_y;
    const QPoint coin(int(std::lround(origine.x() * fx)), int(std::lround(origine.y() * fy)));
    // At least 1, so an origin at or past the page edge still gives a small positive scale rather
    // than a zero or negative one.
    const double largeur_libre = std::max(1, page.width() - coin.x());
    const double hauteur_libre = std::max(1, page.height() - coin.y());
    double echelle = 1.0;
    echelle = std::min(echelle, largeur_libre / (image.width() * fx));
    echelle = std::min(echelle, hauteur_libre / (image.height() * fy));
    const int w = std::max(1, int(image.width() * fx * echelle));
    const int h = std::max(1, int(image.height() * fy * echelle));
    return {coin, QSize(w, h)};
}

QRect dans_la_page(const QRect& cible, QSize page)
{
    if (cible.isEmpty())
        return cible;
    // Only an edge that crosses the page lowers the scale, and one common factor keeps the
    // proportions. Example: a rectangle at (100, 50) sized 1000 by 200 on an 800 by 600 page. Its
    // right edge, 1099, crosses, so the scale is 700 / 1000 = 0.7 and the result is 700 by 140
    // from the same corner.
    double echelle = 1.0;
    if (cible.right() >= page.width())
        echelle = std::min(echelle, double(std::max(1, page.width() - cible.left())) / cible.width());
    if (cible.bottom() >= page.height())
        echelle = std::min(echelle, double(std::max(1, page.height() - cible.top())) / cible.height());
    if (echelle >= 1.0)
        return cible;
    return {cible.topLeft(),
            QSize(std::max(1, int(cible.width() * echelle)), std::max(1, int(cible.height() * echelle)))};
}

void dessiner_titre(QPainter& p, const QString& titre, int largeur_page)
{
    if (titre.isEmpty())
        return;
    QFont police(QStringLiteral("Times New Roman"), 12);
    police.setBold(true);
    p.save();
    p.setFont(police);
    p.setPen(Qt::black);
    // The metrics are taken on the painter's device, so the width used for centring is in printer
    // pixels. The baseline sits one ascent below HAUT_TITRE, so the top of the text lies on that
    // line.
    const QFontMetrics mesures(police, p.device());
    const int x = (largeur_page - mesures.horizontalAdvance(titre)) / 2;
    p.drawText(x, HAUT_TITRE + mesures.ascent(), titre);
    p.restore();
}

void dessiner_capture(QPainter& p, const QImage& image, const Options& options)
{
    QPaintDevice* page = p.device();
    if (!page)
        return;
    dessiner_titre(p, options.titre, page->width());
    if (image.isNull())
        return;
    // Zero still means 96 here, for callers that draw without going through imprimer_capture.
    const int ecran_x = options.dpi_ecran_x > 0 ? options.dpi_ecran_x : DPI_ECRAN_PAR_DEFAUT;
    const int ecran_y = options.dpi_ecran_y > 0 ? options.dpi_ecran_y : DPI_ECRAN_PAR_DEFAUT;
    // A capture of a high-density screen holds more pixels than the widget has.
    const QSize taille = image.deviceIndependentSize().toSize();
    // Example: a capture at pixel ratio 2 of a 100 by 50 widget holds 200 by 100 pixels but is
    // placed as 100 by 50. drawImage then fits all of its pixels into that target.
    QRect cible = zone_image(taille, options.origine, page->logicalDpiX(), page->logicalDpiY(), ecran_x, ecran_y,
                             QSize(page->width(), page->height()));
    if (options.ajuster_a_la_page)
        cible = dans_la_page(cible, QSize(page->width(), page->height()));
    if (cible.isEmpty())
        return;
    p.save();
    // With smooth filtering off, each screen pixel is enlarged into a block instead of being
    // blended with its neighbours.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(cible, image);
    p.restore();
}

bool choisir_imprimante_paysage(QPrinter& imprimante, QWidget* parent)
{
    if (!dialogues::choisir_imprimante(imprimante, parent))
        return false;
    // Landscape is set after the dialog, so it replaces whatever orientation was picked in it.
    imprimante.setPageOrientation(QPageLayout::Landscape);
    return true;
}

bool vers_un_fichier(const QPrinter& imprimante)
{
    return !imprimante.outputFileName().isEmpty();
}

bool commencer_impression(QPainter& p, QPrinter& imprimante)
{
    if (p.begin(&imprimante))
        return true;
    dialogues::erreur(QStringLiteral("L'impression n'a pas pu commencer : l'imprimante ou le fichier choisi "
                                     "n'est pas accessible."));
    return false;
}

bool imprimer_capture(const QImage& image, const Options& options, QWidget* source)
{
    QPrinter imprimante(QPrinter::HighResolution);
    if (!choisir_imprimante_paysage(imprimante, source ? source->window() : nullptr))
        return false;
    Options o = options;
    // The screen resolution is resolved from the source widget before drawing; without a widget it
    // stays at 96, as in dessiner_capture.
    if (o.dpi_ecran_x <= 0)
        o.dpi_ecran_x = source ? source->logicalDpiX() : DPI_ECRAN_PAR_DEFAUT;
    if (o.dpi_ecran_y <= 0)
        o.dpi_ecran_y = source ? source->logicalDpiY() : DPI_ECRAN_PAR_DEFAUT;
    QPainter p;
    if (!commencer_impression(p, imprimante))
        return false;
    dessiner_capture(p, image, o);
    p.end();
    return true;
}

int millimetres_en_pixels(double mm, int dpi)
{
    // Example: 10 mm at 300 dpi is 10 / 0.0847, about 118.1, which rounds to 118.
    return int(std::lround(mm / (25.4 / dpi)));
}

MesureImprimante::MesureImprimante(const QPrinter& imprimante)
    : dpi_x_(imprimante.resolution()), dpi_y_(imprimante.resolution())
{
    const QPageLayout mise_en_page = imprimante.pageLayout();
    const int dpi = imprimante.resolution();
    // The margin is the printable area's corner minus the sheet's corner, both in device pixels at
    // the printer's single resolution, which also feeds both axes.
    marge_ = mise_en_page.paintRectPixels(dpi).topLeft() - mise_en_page.fullRectPixels(dpi).topLeft();
}

MesureImprimante::MesureImprimante(int dpi_x, int dpi_y, QPoint marge) : dpi_x_(dpi_x), dpi_y_(dpi_y), marge_(marge)
{
}

int MesureImprimante::x(double mm) const
{
    // Example: at 600 dpi with a 100-pixel left margin, x(25.4) = 600 - 100 = 500, the painter
    // coordinate 25.4 mm from the sheet's left edge.
    return millimetres_en_pixels(mm, dpi_x_) - marge_.x();
}

int MesureImprimante::y(double mm) const
{
    return millimetres_en_pixels(mm, dpi_y_) - marge_.y();
}

int MesureImprimante::largeur(double mm) const
{
    return millimetres_en_pixels(mm, dpi_x_);
}

int MesureImprimante::hauteur(double mm) const
{
    return millimetres_en_pixels(mm, dpi_y_);
}

}  // namespace impression
