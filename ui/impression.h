#pragma once
// Printing helper.
//
// Grid pages print a picture of themselves: capturer() takes the widget as it is
// on the screen (or a part of it, such as the top of a page), and imprimer_capture()
// asks for a printer through the dialog layer, turns the page to landscape and
// draws the picture stretched by the integer ratio of the printer's dots per inch
// to the screen's pixels per inch (both axes apart), under an optional title line.
// Where that ratio would be 0 (a printer coarser than the screen), the picture is
// scaled to fit the page instead, so the page is never blank.
//
// Pages that lay out their own drawing use commencer_impression() to start the
// document and MesureImprimante to place millimetre coordinates.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;
class QPrinter;
class QWidget;

namespace impression {

// The widget as shown on the screen, or the part `zone` of it (widget coordinates).
QImage capturer(QWidget* widget);
QImage capturer(QWidget* widget, const QRect& zone);

// The rectangle `cible` shrunk in proportion, from its top-left corner, so that
// it ends within `page`; unchanged when it already does.
QRect dans_la_page(const QRect& cible, QSize page);

// printer dpi div screen dpi (integer division); 0 when the screen is finer.
int rapport_entier(int dpi_imprimante, int dpi_ecran);

// The rectangle, in device pixels, that a picture of `image` screen pixels takes
// when drawn at `origine` (screen pixels) on a page of `page` device pixels:
// origin and size multiplied by the integer ratios. When a ratio is 0, the
// picture keeps its proportions and is scaled to fit the page from its origin.
QRect zone_image(QSize image, QPoint origine, int dpi_imprimante_x, int dpi_imprimante_y, int dpi_ecran_x,
                 int dpi_ecran_y, QSize page);

struct Options {
    QString titre;   // empty: no title line
    QPoint origine;  // where the picture starts, in screen pixels
    // A picture that the stretch would carry past the paper's right or bottom
    // edge is shrunk, in proportion, to end at that edge.
    bool ajuster_a_la_page = false;
    // The screen's pixels per inch; 0: those of the widget given, else 96.
    int dpi_ecran_x = 0;
    int dpi_ecran_y = 0;
};

// The title line: "Times New Roman" 12 bold, black, centred across the page, its
// top 100 device pixels from the top of the printable area.
void dessiner_titre(QPainter& p, const QString& titre, int largeur_page);

// Draws the title and the picture on a painter already open on a page (the
// printer or, in tests, an image with its own dots per inch).
void dessiner_capture(QPainter& p, const QImage& image, const Options& options);

// The print dialog (through the dialog layer); when confirmed the printer is set
// to landscape. False when cancelled.
bool choisir_imprimante_paysage(QPrinter& imprimante, QWidget* parent = nullptr);

// True when the print dialog sent the printing into a file (a PDF file): each
// document begun on that printer would replace the file written before.
bool vers_un_fichier(const QPrinter& imprimante);

// Starts a document on the printer. When the printer cannot start, the user is
// told so in French and the result is false.
bool commencer_impression(QPainter& p, QPrinter& imprimante);

// The whole command: print dialog, landscape, one page with the title and the
// picture. `source` gives the screen's pixels per inch and the dialog's parent.
// False when cancelled or when the printer could not start (already reported).
bool imprimer_capture(const QImage& image, const Options& options, QWidget* source = nullptr);

// Screen pixels of a length in millimetres: round(mm / (25.4 / dpi)).
int millimetres_en_pixels(double mm, int dpi);

// Millimetre coordinates on a printer page, measured from the sheet's top-left
// corner: device pixels at the printer's resolution, less the unprintable margin
// (the painter's origin is the printable area's corner). Lengths take no margin.
class MesureImprimante {
public:
    explicit MesureImprimante(const QPrinter& imprimante);
    MesureImprimante(int dpi_x, int dpi_y, QPoint marge);  // for tests and previews
    int x(double mm) const;
    int y(double mm) const;
    int largeur(double mm) const;
    int hauteur(double mm) const;
    QPoint point(double x_mm, double y_mm) const { return {x(x_mm), y(y_mm)}; }

private:
    int dpi_x_;
    int dpi_y_;
    QPoint marge_;
};

}  // namespace impression
