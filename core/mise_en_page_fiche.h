#pragma once
// The work sheet laid out once, in whole millimetres on an A4 page, in three
// variants: the blank form behind the sheet page's fields, the filled sheet of
// the print preview and the filled sheet on paper. The layout is a list of
// elements (frame, lines, texts) that one painter renders on any device.

#include <QList>
#include <QString>

#include "core/variablesbepseid.h"

enum class variante_fiche { formulaire, apercu, impression };

struct element_fiche {
    enum class genre { cadre, trait, texte };
    genre sorte = genre::texte;
    int rang = 0;   // row of the layout, 1 to 30 (a block line: the row of its heading)
    int ligne = 0;  // number of a block line (1 to 15); 0 for everything else
    // A text: its top-left corner. A line: its start. The frame: its top-left corner.
    // A block line's y is its block's base (heading + 4 mm); its step is apart.
    int x = 0;
    int y = 0;
    int pas = 0;  // a block line: 4 mm times its number, converted apart from the base
    // A line: its end. The frame: its bottom-right corner.
    int x2 = 0;
    int y2 = 0;
    QString texte;
    int points = 0;  // font size of a text (Arial, black)
    bool gras = false;
    bool souligne = false;
    int epaisseur = 0;  // pen width of a line or of the frame, in device pixels

    int y_total() const { return y + pas; }  // in mm, for reading
};

// The 30 rows of the layout in drawing order, then, in the filled variants,
// the non-empty lines 1 to 15 of each block (an empty line leaves its gap).
QList<element_fiche> mise_en_page_fiche(variante_fiche variante, const enregistrement_fiche& f);

// The page, in inches (A4).
inline constexpr double LARGEUR_PAGE_POUCES = 8.26771653543307;
inline constexpr double HAUTEUR_PAGE_POUCES = 11.692913385826772;
