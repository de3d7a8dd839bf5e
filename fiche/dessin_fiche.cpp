/*
 * Turns the sheet's millimetre layout into drawing. `conversion_fiche` maps millimetres to screen
 * pixels, or to printer dots less the printer's unprintable margin. `dessiner_elements` draws a
 * list of elements through such a conversion. `image_fiche` renders a variant onto a white
 * screen-page image for the windows. `imprimer_fiche` renders the print variant on an A4 portrait
 * printer.
 */
#include "fiche/dessin_fiche.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <cmath>

#include "ui/impression.h"

namespace {

// Wide enough for any line of the sheet; texts are aligned on their top-left corner.
const int ETENDUE_TEXTE = 1 << 20;

}  // namespace

// The x and y conversions use the same formula. They stay apart so that each axis takes its own
// resolution.
int mm_vers_pixels_x(int mm, int dpi)
{
    return impression::millimetres_en_pixels(mm, dpi);
}

int mm_vers_pixels_y(int mm, int dpi)
{
    return impression::millimetres_en_pixels(mm, dpi);
}

int mm_vers_imprimante_x(int mm, int dpi, int decalage)
{
    return impression::MesureImprimante(dpi, dpi, QPoint(decalage, 0)).x(mm);
}

int mm_vers_imprimante_y(int mm, int dpi, int decalage)
{
    return impression::MesureImprimante(dpi, dpi, QPoint(0, decalage)).y(mm);
}

int conversion_fiche::x(int mm) const
{
    return imprimante ? mm_vers_imprimante_x(mm, dpi_x, decalage.x()) : mm_vers_pixels_x(mm, dpi_x);
}

int conversion_fiche::y(int base, int pas) const
{
    // On paper the margin is taken off the base only: the step is converted with a zero offset, so
    // the margin is not subtracted twice. In both branches the two parts are rounded separately
    // before being added.
    if (imprimante)
        return mm_vers_imprimante_y(base, dpi_y, decalage.y()) + mm_vers_imprimante_y(pas, dpi_y, 0);
    return mm_vers_pixels_y(base, dpi_y) + mm_vers_pixels_y(pas, dpi_y);
}

int conversion_fiche::pixels_police(int points) const
{
    // Points are 1/72 inch: 10 points at 96 dpi gives round(960 / 72) = round(13.33) = 13 pixels.
    return int(std::lround(points * dpi_y / 72.0));
}

conversion_fiche conversion_ecran(int dpi)
{
    return {dpi, dpi, false, {}};
}

conversion_fiche conversion_imprimante(int dpi_x, int dpi_y, QPoint decalage)
{
    return {dpi_x, dpi_y, true, decalage};
}

conversion_fiche conversion_imprimante(const QPrinter& imprimante)
{
    const QPageLayout mise_en_page = imprimante.pageLayout();
    const int dpi = imprimante.resolution();
    // The unprintable margin in dots is the printable rectangle's top-left corner minus the
    // paper's, both taken at the printer's resolution.
    const QPoint marge =
        mise_en_page.paintRectPixels(dpi).topLeft() - mise_en_page.fullRectPixels(dpi).topLeft();
    return conversion_imprimante(dpi, dpi, marge);
}

QSize taille_page_ecran(int dpi)
{
    return {int(std::lround(dpi * LARGEUR_PAGE_POUCES)), int(std::lround(dpi * HAUTEUR_PAGE_POUCES))};
}

void dessiner_elements(QPainter& p, const QList<element_fiche>& elements, const conversion_fiche& c)
{
    p.save();
    // Saved and restored so the caller's pen, brush and hints come back unchanged.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    for (const element_fiche& e : elements) {
        switch (e.sorte) {
        case element_fiche::genre::cadre:
        {
            // Its four sides run through both corners, as the other lines run through their ends.
            p.setPen(QPen(Qt::black, e.epaisseur, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            const QPoint a(c.x(e.x), c.y(e.y));
            const QPoint b(c.x(e.x2), c.y(e.y2));
            p.drawPolyline(QPolygon({a, QPoint(b.x(), a.y()), b, QPoint(a.x(), b.y()), a}));
            break;
        }
        case element_fiche::genre::trait:
            p.setPen(QPen(Qt::black, e.epaisseur, Qt::SolidLine, Qt::SquareCap));
            p.drawLine(c.x(e.x), c.y(e.y), c.x(e.x2), c.y(e.y2));
            break;
        case element_fiche::genre::texte: {
            QFont police(QStringLiteral("Arial"));
            police.setStyleHint(QFont::SansSerif);
            // At least 1 pixel, so a size that rounds to 0, such as 0 points, still gives a valid
            // pixel size.
            police.setPixelSize(qMax(1, c.pixels_police(e.points)));
            police.setBold(e.gras);
            police.setUnderline(e.souligne);
            p.setFont(police);
            p.setPen(Qt::black);
            // The huge rectangle means a line never wraps or clips. Only its top-left corner
            // places the text.
            p.drawText(QRect(c.x(e.x), c.y(e.y, e.pas), ETENDUE_TEXTE, ETENDUE_TEXTE),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, e.texte);
            break;
        }
        }
    }
    p.restore();
}

QImage image_fiche(variante_fiche variante, const enregistrement_fiche& f, qreal ratio_pixels)
{
    // A ratio of zero or less falls back to 1.
    const qreal ratio = ratio_pixels > 0 ? ratio_pixels : 1.0;
    const QSize page = taille_page_ecran();
    // The image holds device pixels: at ratio 1.5, 794 × 1.5 = 1191 and 1123 × 1.5 = 1684.5, which
    // rounds up to 1685. With the ratio set, the painter still works in 794 × 1123 logical
    // coordinates.
    QImage image(QSize(int(std::ceil(page.width() * ratio)), int(std::ceil(page.height() * ratio))),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter p(&image);
    dessiner_elements(p, mise_en_page_fiche(variante, f), conversion_ecran());
    p.end();
    return image;
}

void preparer_imprimante_fiche(QPrinter& imprimante)
{
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    imprimante.setPageOrientation(QPageLayout::Portrait);
}

bool imprimer_fiche(QPrinter& imprimante, const enregistrement_fiche& f)
{
    // Sets A4 portrait again, over any paper or orientation chosen in the print dialog.
    preparer_imprimante_fiche(imprimante);
    QPainter p;
    // If printing cannot start, nothing is drawn and false is returned.
    if (!impression::commencer_impression(p, imprimante))
        return false;
    dessiner_elements(p, mise_en_page_fiche(variante_fiche::impression, f), conversion_imprimante(imprimante));
    p.end();
    return true;
}
