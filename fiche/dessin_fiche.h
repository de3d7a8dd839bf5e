#pragma once
// The work sheet's layout rendered: millimetres converted to screen pixels or
// printer dots, one painter for the form, the preview and the paper.

#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>

#include "core/mise_en_page_fiche.h"

class QPainter;
class QPrinter;

// The resolution both sheet windows draw at (high-density screens scale it).
inline constexpr int DPI_FICHE = 96;

// Screen pixels of a millimetre position: round(mm / (25.4 / dpi)).
int mm_vers_pixels_x(int mm, int dpi);
int mm_vers_pixels_y(int mm, int dpi);
// Printer dots of a millimetre position measured from the sheet's corner, less
// the printer's unprintable margin along that axis (`decalage`, in dots).
int mm_vers_imprimante_x(int mm, int dpi, int decalage);
int mm_vers_imprimante_y(int mm, int dpi, int decalage);

// Where the layout lands on a device.
struct conversion_fiche {
    int dpi_x = DPI_FICHE;
    int dpi_y = DPI_FICHE;
    bool imprimante = false;
    QPoint decalage;  // the printer's unprintable margin, in dots

    int x(int mm) const;
    // A position: the base takes the margin, a block line's step does not; on
    // screen both parts are converted apart and added.
    int y(int base, int pas = 0) const;
    // The font's height in device pixels for a size in points.
    int pixels_police(int points) const;
};

conversion_fiche conversion_ecran(int dpi = DPI_FICHE);
conversion_fiche conversion_imprimante(const QPrinter& imprimante);
conversion_fiche conversion_imprimante(int dpi_x, int dpi_y, QPoint decalage);

// The page on screen: round(dpi × the A4 size in inches), 794 × 1,123 at 96.
QSize taille_page_ecran(int dpi = DPI_FICHE);

// Draws the elements: texts placed by their top-left corner in Arial, black;
// the frame and lines with their pen width, without antialiasing.
void dessiner_elements(QPainter& p, const QList<element_fiche>& elements, const conversion_fiche& conversion);

// A page image at 96 dots per inch (times the pixel ratio of a high-density
// screen), filled white, with the variant drawn on it.
QImage image_fiche(variante_fiche variante, const enregistrement_fiche& f, qreal ratio_pixels = 1.0);

// One page on the printer already chosen: the print variant of the sheet, A4
// portrait. False when the printer could not start (already told to the user).
bool imprimer_fiche(QPrinter& imprimante, const enregistrement_fiche& f);

// The printer set to the sheet's paper: A4 portrait.
void preparer_imprimante_fiche(QPrinter& imprimante);
