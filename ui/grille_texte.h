#pragma once
// The text grid: the one grid widget of every page that shows a table of texts.
//
// Cells are addressed (column, row), counted from 0, as everywhere in the program.
// A new grid has 5 columns and 5 rows, one fixed row and one fixed column, columns
// 64 pixels wide and rows 24 pixels high.
// The first colonnes_fixes() columns and lignes_fixes() rows are headers: they
// stay in place when the grid scrolls, cannot be selected or edited, and are drawn
// in the button-face colour with bold text. Every other cell is drawn in the
// grid's colour (white), and the current cell (the whole current row with
// selection par ligne) in $DEDEBC with black text. A page changes any of that,
// cell by cell, through its draw hook (definir_dessin_cellule).
//
// Layout: column c is largeur_colonne(c) pixels wide, row r hauteur_ligne(r)
// pixels high, and a grid line of largeur_lignes_grille() pixels (1, or 0) follows
// every column and every row. Coordinates (x, y) are those of the grid's client
// area (its viewport): with no scrolling the left edge of column c is the sum of
// (width + line) of the columns before it.
//
// Editing: with definir_edition(true), a non-fixed cell whose column is not read-only
// is edited in place by a line editor. Typing a character on the current cell opens
// the editor with that character replacing the text; F2, Enter or a click on the
// current cell opens it on the text. Enter, Escape or leaving the cell closes it
// (unless the editor is always shown); arrows up and down, and left and right at
// the ends of the text, move to the next cell. The cell's
// text follows the editor at every keystroke (texte_edite is emitted each time).
// Every typed character, backspace ('\b'), Enter ('\r'), paste (0x16) and cut (0x18)
// first goes through the key filters, which may refuse or replace it; a character
// that Windows-1252 cannot hold is refused with a message (the program stores
// texts in that code page). A key past the column's limit is not taken.
// A paste is Ctrl+V (the clipboard), or a middle-click in the editor (the X
// selection, where the click puts the cursor): both go through coller(). What
// it brings in is made one line (texte_sur_une_ligne), cleaned as the column
// wants, refused whole with the message when the code page cannot hold it, and
// cut to the room the cell has left; the filters then see it (Frappe::colle).
// Input methods commit their text as keys, through the same rules.
//
// Programmatic moves of the current cell ask and announce exactly as the user's
// moves do (selection_demandee, then cellule_selectionnee).
//
// Setting up a page's grid (sizes first, then widths and heights):
//     grille->setObjectName(QStringLiteral("StringGrid1"));
//     grille->definir_nombre_colonnes(n + 2);
//     grille->definir_lignes_fixes(1);
//     grille->definir_colonnes_fixes(0);
//     grille->definir_hauteur_ligne(0, 50);
//     grille->definir_dessin_cellule([](const EtatCellule& e, StyleCellule& s) { ... });
//     connect(grille, &GrilleTexte::souris_deplacee, this, &TForm17::survol);
// In tests: click a cell at grille->rectangle_cellule(c, r).center() on
// grille->viewport(); type into the grid (its keys reach the editor while it edits);
// read grille->style_cellule(c, r) for the colours a cell is drawn with.

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QHash>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>
#include <functional>

class QLineEdit;
class QPainter;
class EditeurCellule;

// What the draw hook knows about the cell being drawn.
struct EtatCellule {
    int colonne = 0;
    int ligne = 0;
    bool fixe = false;          // a header cell (fixed row or fixed column)
    bool selectionnee = false;  // the current cell, or in the current row with selection par ligne
    QString texte;              // the cell's text
};

// How a cell is drawn. The grid fills in the defaults, the page's hook changes them.
struct StyleCellule {
    QColor fond;                 // background
    QColor couleur_texte;        // black by default
    QFont police;                // the grid's font; bold in header cells
    Qt::Alignment alignement = Qt::AlignLeft | Qt::AlignVCenter;
    bool plusieurs_lignes = false;  // break at line breaks ("\n", "\r\n" or "\r") and between words
    QString texte;               // the text drawn: the cell's text by default
    // Text turned 90° and read from bottom to top. The alignment then applies in
    // the turned frame: AlignLeft puts the start of the text at the bottom of the
    // cell, AlignVCenter centres it horizontally.
    bool texte_tourne = false;
    QColor cadre;                // valid: a 1-pixel frame of this colour inside the cell
    // When set: called after the background is filled, with the painter clipped to
    // the cell, and it draws the cell's content instead of the text (the frame is
    // still drawn afterwards).
    std::function<void(QPainter&, const QRect&)> dessin;
};

// What a cell says of a paste it refuses when nothing else said why (letters
// in a cell of digits, a full cell).
QString message_collage_refuse();

// A key that is about to change a cell.
struct Frappe {
    int colonne = 0;
    int ligne = 0;
    QChar touche;         // the character; '\b' backspace, '\r' Enter, 0x16 paste, 0x18 cut
    QString texte_avant;  // the text before the key
    QString texte_apres;  // the text if the key is accepted as it is
    QString colle;        // what a paste (0x16) brings in, as the grid made it
};

class GrilleTexte : public QAbstractScrollArea {
    Q_OBJECT

public:
    // Returns the key to use: the same, another one (an upper-cased letter), or a
    // null QChar to refuse it.
    using FiltreTouche = std::function<QChar(const Frappe&)>;
    using DessinCellule = std::function<void(const EtatCellule&, StyleCellule&)>;

    explicit GrilleTexte(QWidget* parent = nullptr);
    ~GrilleTexte() override;

    // ---- Size. A grid keeps at least one row and one column beyond its fixed ones;
    // cells dropped by a smaller count lose their text, new cells are empty.
    int nombre_colonnes() const { return nb_colonnes_; }
    int nombre_lignes() const { return nb_lignes_; }
    void definir_nombre_colonnes(int n);
    void definir_nombre_lignes(int n);
    int colonnes_fixes() const { return colonnes_fixes_; }
    int lignes_fixes() const { return lignes_fixes_; }
    void definir_colonnes_fixes(int n);  // the column count grows when needed
    void definir_lignes_fixes(int n);

    // ---- Texts. Outside the grid: an empty text is read, a write is ignored.
    QString cellule(int c, int r) const;
    void definir_cellule(int c, int r, const QString& texte);
    void vider_ligne(int r);

    // ---- Geometry. Setting a default resets every column (row) to it.
    int largeur_colonne_defaut() const { return largeur_defaut_; }
    int hauteur_ligne_defaut() const { return hauteur_defaut_; }
    void definir_largeur_colonne_defaut(int largeur);
    void definir_hauteur_ligne_defaut(int hauteur);
    int largeur_colonne(int c) const;
    int hauteur_ligne(int r) const;
    void definir_largeur_colonne(int c, int largeur);
    void definir_hauteur_ligne(int r, int hauteur);
    int largeur_lignes_grille() const { return ligne_grille_; }
    void definir_largeur_lignes_grille(int largeur);
    // The grid's own colour (cells that are neither fixed nor selected).
    QColor couleur() const { return couleur_; }
    void definir_couleur(const QColor& c);

    // The cell's rectangle in client coordinates (an empty rectangle when it is
    // scrolled out of view), and the cell under a client point ((-1, -1) when none;
    // the grid line after a cell belongs to that cell).
    QRect rectangle_cellule(int c, int r) const;
    QPoint cellule_sous(int x, int y) const;
    // Width and height that show every cell without scroll bars, frame included.
    QSize taille_totale() const;
    // The size that shows every cell, its grid lines and the frame, within
    // `maximum`; where the maximum cuts the grid, it leaves room for the scroll
    // bar of the other direction, so that no row or column hides under a bar.
    QSize taille_ajustee(QSize maximum) const;

    // First scrollable row (column) shown. A grid that was never scrolled shows
    // the first one after the fixed rows (columns), row (column) 0 when none is
    // fixed, whatever order its fixed counts were set in.
    int ligne_haut() const { return ligne_haut_; }
    int colonne_gauche() const { return colonne_gauche_; }
    void definir_ligne_haut(int r);
    void definir_colonne_gauche(int c);

    // ---- Current cell. Always a non-fixed cell. With selection par ligne the
    // current column stays the first non-fixed one. Returns false when the cell is
    // fixed, outside the grid, or refused by selection_demandee.
    int colonne_courante() const { return colonne_courante_; }
    int ligne_courante() const { return ligne_courante_; }
    bool definir_cellule_courante(int c, int r);
    bool definir_ligne_courante(int r) { return definir_cellule_courante(colonne_courante_, r); }
    bool definir_colonne_courante(int c) { return definir_cellule_courante(c, ligne_courante_); }
    bool est_selectionnee(int c, int r) const;

    // ---- Options (all off by default).
    bool edition() const { return edition_; }
    void definir_edition(bool oui);
    bool selection_par_ligne() const { return selection_ligne_; }
    void definir_selection_par_ligne(bool oui);  // whole-row selection; no editing
    bool editeur_toujours_visible() const { return editeur_toujours_; }
    void definir_editeur_toujours_visible(bool oui);
    void definir_colonne_lecture_seule(int c, bool oui);
    bool colonne_lecture_seule(int c) const;
    bool cellule_modifiable(int c, int r) const;
    void definir_longueur_max(int c, int n);  // characters; 0 = no limit
    int longueur_max(int c) const;
    // Key filters: the grid's filter sees every key, then the column's filter.
    void definir_filtre_touches(FiltreTouche filtre);
    void definir_filtre_colonne(int c, FiltreTouche filtre);
    // A column's own cleaning of what a paste brings in (made one line first,
    // cut to the column's limit afterwards).
    using NettoyageCollage = std::function<QString(const QString&)>;
    void definir_nettoyage_collage(int c, NettoyageCollage nettoyage);
    // Cells the page lets edit at all (on top of the read-only columns): a cell
    // it refuses opens no editor, so no key (Delete and undo included) reaches it.
    using CelluleModifiable = std::function<bool(int c, int r)>;
    void definir_cellules_modifiables(CelluleModifiable modifiable);

    // ---- In-place editor.
    bool edition_en_cours() const;
    bool ouvrir_editeur();   // on the current cell, when it is editable
    void fermer_editeur();   // the text typed stays in the cell
    QLineEdit* editeur() const;
    // Pastes a text, as Ctrl+V pastes the clipboard and a middle-click the X
    // selection: into the edited cell over its selection, or over the whole
    // current cell when none is edited (and it is editable).
    void coller(const QString& texte);

    // ---- Drawing.
    void definir_dessin_cellule(DessinCellule dessin);
    // The style a cell is drawn with (defaults, then the page's hook).
    StyleCellule style_cellule(int c, int r) const;
    static QColor couleur_face_bouton();
    static QColor couleur_selection();  // $DEDEBC
    // Draws a style's text (turned or not) in a rectangle; for custom drawings.
    static void dessiner_texte(QPainter& p, const QRect& rect, const StyleCellule& style);
    // The room a style's text needs along its reading direction, its margins
    // included: a width for a text on one line, a height for a turned text. A
    // text on several lines, or a drawing of the page's own, needs none (0).
    static int longueur_texte(const StyleCellule& style);
    // Whether cell (c, r) shows its whole text as it is drawn (its style's font
    // and text, within the cell's width, or its height when turned).
    bool texte_entier(int c, int r) const;
    // The width column c needs so that none of its one-line texts is cut.
    int largeur_necessaire(int c) const;
    // The height row r needs so that none of its turned texts is cut.
    int hauteur_necessaire(int r) const;
    // Rows premiere..derniere with every column, drawn as on the screen but
    // whatever the scrolling, each cell followed by its grid lines (no frame):
    // what a print of those rows shows.
    QImage image_lignes(int premiere, int derniere) const;

signals:
    // Before the current cell moves to (c, r): set *accepter to false to refuse.
    void selection_demandee(int c, int r, bool* accepter);
    void cellule_selectionnee(int c, int r);
    // The editor changed the cell's text (after each accepted key).
    void texte_edite(int c, int r, const QString& texte);
    // The editor of cell (c, r) closed (Enter, Escape, another cell, fermer_editeur):
    // the text it leaves in the cell is committed.
    void edition_terminee(int c, int r, const QString& texte);
    // A key released in the grid or in its editor (Qt::Key value).
    void touche_relachee(int touche, Qt::KeyboardModifiers modificateurs);
    // Mouse, in client coordinates. A press first moves the current cell (left
    // button), then is announced. A click is a press and release on the same cell.
    void souris_enfoncee(int x, int y, Qt::MouseButton bouton, Qt::KeyboardModifiers modificateurs);
    void souris_relachee(int x, int y, Qt::MouseButton bouton, Qt::KeyboardModifiers modificateurs);
    void souris_deplacee(int x, int y);
    void cellule_cliquee(int c, int r, Qt::MouseButton bouton);
    void cellule_double_cliquee(int c, int r, Qt::MouseButton bouton);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    friend class EditeurCellule;

    struct Axe;
    // A column (row) and where it starts.
    struct Place {
        int indice;
        int position;
    };
    void dessiner_cellules(QPainter& p, const QVector<Place>& colonnes, const QVector<Place>& lignes,
                           const QRect& zone) const;
    Axe axe_colonnes() const;
    Axe axe_lignes() const;
    bool tout_tient() const;
    int derniere_ligne_haut() const;
    int derniere_colonne_gauche() const;
    void mettre_a_jour_barres();
    void rendre_visible(int c, int r);
    void placer_editeur();
    void ajuster_courante();
    bool aller_a(int c, int r);
    bool naviguer(QKeyEvent* e);  // arrows and page keys; true when handled
    // Runs the filters and the code-page check on f, whose texte_apres and
    // colle it fills; the key to apply, or a null QChar when refused.
    // resultat gives the text a key (with what it pastes) would leave.
    using Resultat = std::function<QString(const Frappe&)>;
    QChar filtrer(Frappe& f, const Resultat& resultat);
    QChar appliquer_filtres(Frappe& f, const Resultat& resultat);
    bool preparer_collage(Frappe& f, const Resultat& resultat);
    void frapper_cellule(QChar touche, const QString& colle = QString());
    void texte_editeur_change(const QString& texte);

    int nb_colonnes_ = 5;
    int nb_lignes_ = 5;
    int colonnes_fixes_ = 1;
    int lignes_fixes_ = 1;
    QVector<QVector<QString>> textes_;  // [row][column]
    int largeur_defaut_ = 64;
    int hauteur_defaut_ = 24;
    QHash<int, int> largeurs_;
    QHash<int, int> hauteurs_;
    int ligne_grille_ = 1;
    QColor couleur_;
    int ligne_haut_ = 1;
    int colonne_gauche_ = 1;
    int colonne_courante_ = 1;
    int ligne_courante_ = 1;
    bool edition_ = false;
    bool selection_ligne_ = false;
    bool editeur_toujours_ = false;
    QHash<int, bool> lecture_seule_;
    QHash<int, int> longueurs_max_;
    FiltreTouche filtre_;
    QHash<int, FiltreTouche> filtres_colonnes_;
    QHash<int, NettoyageCollage> nettoyages_collage_;
    CelluleModifiable modifiable_;
    DessinCellule dessin_;
    EditeurCellule* editeur_ = nullptr;
    int colonne_editee_ = -1;
    int ligne_editee_ = -1;
    QPoint cellule_enfoncee_{-1, -1};
    bool synchronisation_ = false;
    bool transmission_ = false;  // a key being handed to the editor
    const QKeyEvent* touche_remontee_ = nullptr;  // a key the editor left unused
};

// Deletes row r: every row below it moves up one place and the grid loses its last
// row. When only one row is left below the fixed ones, that row is emptied instead.
// A row outside the grid changes nothing.
void supprimer_ligne_grille(GrilleTexte* grille, int r);

// The width column c needs so that it cuts no text: its own one-line texts, and
// each of `possibles`, a text it may come to hold paired with the row whose
// style draws it; never less than `minimum`. Measured from what a column may
// hold, a width stays the same from one content to the next.
int largeur_pour_textes(const GrilleTexte& grille, int c, int minimum, const QList<QPair<int, QString>>& possibles);
