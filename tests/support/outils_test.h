#pragma once
// Small helpers shared by the page tests.

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// Types a text key by key, accents and other non-ASCII characters included.
void taper(QWidget* w, const QString& texte);
// Text an input method commits to the widget (a dead key's accent, a compose
// sequence): no key press at all. With `composition`, the method first shows
// it as text being composed (a dead key's "^"), as it does while it waits.
void saisir_par_methode(QWidget* w, const QString& texte, const QString& composition = QString());
// A text put on the clipboard, then pasted with Ctrl+V.
void coller(QWidget* w, const QString& texte);
// A text dragged from another program and dropped near the top-left corner of
// the widget (of its viewport for a scrolled one, as a memo).
void deposer_texte(QWidget* w, const QString& texte);

// The pages of a PDF file as Qt writes them (uncompressed page dictionaries).
struct InfosPdf {
    int pages = 0;
    QList<QSizeF> formats;  // MediaBox width and height of each page, in points
};
InfosPdf lire_pdf(const QString& chemin);

// The text a PDF written by Qt shows on its first page: its glyphs, in drawing
// order, through the font's ToUnicode map; runs of white space become one space.
QString texte_pdf(const QString& chemin);
// The text of each page, in page order, each glyph through the map of the font
// it is drawn in.
QStringList textes_pages_pdf(const QString& chemin);
// Where the pictures of the first page are drawn, in points from the page's
// bottom-left corner (as its MediaBox counts them).
QList<QRectF> images_pdf(const QString& chemin);

// The page a print into a PDF file gets (the scripted responder's printer, turned
// to landscape by the print command): the paper and its printable area, in
// points counted as images_pdf() counts them, from the paper's bottom-left corner.
struct PagePdf {
    QSizeF papier;
    QRectF imprimable;
};
PagePdf page_pdf_paysage();
// What a print into a PDF file puts where the paper cannot take it: a page of
// another size than that one, a picture not wholly within its printable area
// (half a point of rounding allowed). Empty when there is nothing.
QStringList hors_zone_imprimable(const QString& pdf);

// The smallest rectangle holding every pixel of that colour (its alpha
// ignored); empty when there is none.
QRect zone_de_couleur(const QImage& image, const QColor& couleur);
// The same for every pixel of another colour than `fond`.
QRect zone_hors_fond(const QImage& image, const QColor& fond);

// Saves a grab of the widget as `nom` in the folder TESSAVEL_CAPTURES names,
// for a look by eye; does nothing when the variable is not set.
void sauver_capture(QWidget* w, const QString& nom);

// A drop on a list of the program's drag-and-drop windows of rows of list
// `source`, over the target's row `sur` (-1: below the last item). False when
// the list refuses the drag or the drop.
bool deposer_sur(QListWidget* cible, int source, const QList<int>& lignes, int sur);

// The items of a tree, children after their parent, two levels deep.
QList<QTreeWidgetItem*> noeuds_arbre(QTreeWidget* arbre);
// The texts of a tree's items that do not show whole in the room their row
// gives them (the text and the margins the style keeps on both sides); empty
// when none.
QStringList lignes_coupees(QTreeWidget* arbre);
