/*
 * A grid of text cells drawn on a scroll area's viewport, with fixed leading rows and columns,
 * per-row and per-column sizes, and one line editor that moves over the cell being edited. Texts
 * live in textes_, row then column; the editor writes each change into it at once through
 * texte_editeur_change, while definir_cellule pushes program changes into the editor under
 * synchronisation_. Every key or paste that changes a cell, edited or not, becomes a Frappe passed
 * through filtrer: paste cleaning, the Windows-1252 and length checks, the grid-wide filter, then
 * the column's, and only the key they keep is applied. ajuster_courante keeps the current cell,
 * the first scrolled row and column and the scroll bars consistent after any change of counts,
 * sizes or viewport size, and Axe does the pixel arithmetic for both directions.
 */
#include "ui/grille_texte.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>

#include "ui/couleurs.h"
#include "core/cp1252.h"
#include "core/referentiel/template_fichiers.h"
#include "ui/dialogues.h"

namespace {

// Pixels left blank at each end of a cell's text along its reading direction; longueur_texte
// counts it twice.
constexpr int MARGE_TEXTE = 2;
// Markers a Frappe carries for actions that are not a typed character; all are below 0x20, while
// keyPressEvent only sends a typed character as itself when it is 0x20 or above and not 0x7F, so a
// filter can tell the two apart.
constexpr QChar TOUCHE_RETOUR_ARRIERE(u'\b');
constexpr QChar TOUCHE_ENTREE(u'\r');
constexpr QChar TOUCHE_COLLER(char16_t(0x16));
constexpr QChar TOUCHE_COUPER(char16_t(0x18));

}  // namespace

// The in-place editor: a frameless line editor over the edited cell. It hands
// every key that changes the text to the grid's filters first.
class EditeurCellule : public QLineEdit {
public:
    // A child of the viewport, so it is clipped with the cells; it stays hidden until
    // placer_editeur shows it over the edited cell.
    explicit EditeurCellule(GrilleTexte* grille) : QLineEdit(grille->viewport()), grille_(grille)
    {
        setFrame(false);
        setContextMenuPolicy(Qt::NoContextMenu);  // pastes go through the filters
        // No dragging text out or dropping text in: a move or a drop would change the editor's
        // text without a Frappe going through the filters.
        setDragEnabled(false);
        setAcceptDrops(false);
        // Tracking lets mouseMoveEvent report moves over the editor with no button held, as the
        // viewport does.
        setMouseTracking(true);
        hide();
    }

    // Applies one key to the text as a line editor would, without the filters;
    // a paste inserts what the grid made of it.
    QString resultat(const Frappe& f) const
    {
        const QChar touche = f.touche;
        QString t = text();
        // With no selection n stays 0, so a key is inserted at the caret; with one, the key
        // replaces it from its start.
        int debut = cursorPosition();
        int n = 0;
        if (hasSelectedText()) {
            debut = selectionStart();
            n = int(selectedText().size());
        }
        // Backspace removes the selection, or the character before the caret: "abc" with the caret
        // at 3 gives "ab"; with the caret at 0 nothing is removed.
        if (touche == TOUCHE_RETOUR_ARRIERE) {
            if (n == 0 && debut > 0) {
                --debut;
                n = 1;
            }
            return t.remove(debut, n);
        }
        if (touche == TOUCHE_COUPER)
            return t.remove(debut, n);
        // A paste inserts f.colle as preparer_collage left it (one line, cleaned, cut); "abc" with
        // "b" selected and 'x' typed gives "axc".
        const QString insere = touche == TOUCHE_COLLER ? f.colle : QString(touche);
        return t.replace(debut, n, insere);
    }

    // Runs the key (and what it pastes) through the grid's filters, then
    // applies what they let through.
    void frapper(QChar touche, const QString& colle = QString())
    {
        // The cell is noted before filtering so that a filter moving the current cell or closing
        // the editor is caught afterwards.
        const int c = grille_->colonne_editee_;
        const int r = grille_->ligne_editee_;
        // Cut with nothing selected changes nothing, so the filters are not asked.
        if (touche == TOUCHE_COUPER && !hasSelectedText())
            return;
        // texte_apres starts empty: appliquer_filtres fills it with resultat before any filter
        // sees it.
        Frappe f{c, r, touche, text(), QString(), colle};
        const QChar retenue = grille_->filtrer(f, [this](const Frappe& k) { return resultat(k); });
        // A null key means a check or a filter refused it: the text stays as it was.
        if (retenue.isNull())
            return;
        // A filter may have moved the current cell or closed the editor.
        if (!grille_->edition_en_cours() || grille_->colonne_editee_ != c || grille_->ligne_editee_ != r)
            return;
        // Enter changes no text; it ends the edit unless the editor is to stay open.
        if (retenue == TOUCHE_ENTREE) {
            if (!grille_->editeur_toujours_visible())
                grille_->fermer_editeur();
            return;
        }
        // The key kept may differ from the one typed when a filter replaced it; it is applied with
        // the line editor's own operations, whose textChanged carries the result into the cell.
        if (retenue == TOUCHE_RETOUR_ARRIERE)
            backspace();
        else if (retenue == TOUCHE_COUPER)
            cut();
        else if (retenue == TOUCHE_COLLER)
            insert(f.colle);
        else
            insert(QString(retenue));
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // Cleared at each key so that only the event this call lets through is taken by the grid
        // as coming back up.
        grille_->touche_remontee_ = nullptr;
        if (e->matches(QKeySequence::Paste)) {
            // With the editor open, coller comes back to frapper with the clipboard text as the
            // paste.
            grille_->coller(QGuiApplication::clipboard()->text());
            return;
        }
        if (e->matches(QKeySequence::Cut)) {
            frapper(TOUCHE_COUPER);
            return;
        }
        // Up, Down, the page keys and Tab always leave the text for the grid; Left and Right only
        // at an edge of the text with nothing selected and no modifier, so they first move the
        // caret.
        switch (e->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            grille_->naviguer(e);
            return;
        case Qt::Key_Left:
            if (!hasSelectedText() && cursorPosition() == 0 && e->modifiers() == Qt::NoModifier) {
                grille_->naviguer(e);
                return;
            }
            break;
        case Qt::Key_Right:
            if (!hasSelectedText() && cursorPosition() == text().size() && e->modifiers() == Qt::NoModifier) {
                grille_->naviguer(e);
                return;
            }
            break;
        case Qt::Key_Escape:
            // Escape only closes: each change already reached the cell through
            // texte_editeur_change, so nothing is taken back.
            if (!grille_->editeur_toujours_visible())
                grille_->fermer_editeur();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            frapper(TOUCHE_ENTREE);
            return;
        case Qt::Key_Backspace:
            frapper(TOUCHE_RETOUR_ARRIERE);
            return;
        default:
            break;
        }
        // A single printable character with neither Ctrl, Alt nor Meta is typed through the
        // filters; DEL (0x7F) and control characters are not.
        const QString t = e->text();
        const bool commande = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (!commande && t.size() == 1 && t.at(0).unicode() >= 0x20 && t.at(0) != QChar(0x7F)) {
            frapper(t.at(0));
            return;
        }
        // Caret moves, selection, copy, undo and Delete: as a line editor does.
        if (!commande || e->matches(QKeySequence::Copy) || e->matches(QKeySequence::SelectAll)
            || e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo))
            QLineEdit::keyPressEvent(e);
        // A key the editor does not use goes up to the grid, which passes it on.
        if (!e->isAccepted())
            grille_->touche_remontee_ = e;
    }

    // What an input method commits (a dead key's accent, a compose sequence)
    // comes in as keys, on one line, through the filters; its composition is
    // shown as usual.
    void inputMethodEvent(QInputMethodEvent* e) override
    {
        // A pure composition update, with nothing committed or replaced, goes straight to the line
        // editor.
        if (e->commitString().isEmpty() && e->replacementLength() == 0) {
            QLineEdit::inputMethodEvent(e);
            return;
        }
        // Passed on with its composition only, the event lets the line editor show the pending
        // text but insert nothing; the committed text is typed below.
        QInputMethodEvent composition(e->preeditString(), e->attributes());
        QLineEdit::inputMethodEvent(&composition);
        e->accept();
        // The whole commit is refused at once, with the message, when any of its characters has no
        // Windows-1252 byte.
        const QString commis = texte_sur_une_ligne(e->commitString());
        QString refuse;
        if (!representable_cp1252(commis, &refuse)) {
            dialogues::avertissement(message_caractere_refuse(refuse), this);
            return;
        }
        const int c = grille_->colonne_editee_;
        const int r = grille_->ligne_editee_;
        // Each committed character is one key through frapper, so the filters and limits see it as
        // if typed; the loop stops once a filter has left the cell.
        for (const QChar touche : commis) {
            // A filter may have moved the current cell or closed the editor.
            if (!grille_->edition_en_cours() || grille_->colonne_editee_ != c || grille_->ligne_editee_ != r)
                return;
            frapper(touche);
        }
    }

    // A middle-click pastes the X selection where the press put the cursor,
    // as a line editor does, but as Ctrl+V pastes: through coller().
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // Any other button behaves as in a line editor.
        if (e->button() != Qt::MiddleButton) {
            QLineEdit::mouseReleaseEvent(e);
            return;
        }
        e->accept();
        const QClipboard* presse_papiers = QGuiApplication::clipboard();
        // Without a selection clipboard a middle click does nothing more.
        if (!presse_papiers->supportsSelection())
            return;
        // Deselecting first puts the paste in at the caret instead of over a selection.
        deselect();
        grille_->coller(presse_papiers->text(QClipboard::Selection));
    }

    void keyReleaseEvent(QKeyEvent* e) override
    {
        // Key releases and mouse moves over the editor are reported with the grid's own signals,
        // in viewport coordinates, so listeners see the same positions whether or not the editor
        // covers the cell.
        QLineEdit::keyReleaseEvent(e);
        emit grille_->touche_relachee(e->key(), e->modifiers());
    }

    void mouseMoveEvent(QMouseEvent* e) override
    {
        QLineEdit::mouseMoveEvent(e);
        const QPoint p = mapTo(grille_->viewport(), e->position().toPoint());
        emit grille_->souris_deplacee(p.x(), p.y());
    }

private:
    GrilleTexte* grille_;
};

// The general message filtrer shows when a paste is refused without a more precise one having been
// shown.
QString message_collage_refuse()
{
    return QStringLiteral("Le texte collé ne peut pas être saisi dans cette case.");
}

GrilleTexte::GrilleTexte(QWidget* parent) : QAbstractScrollArea(parent), couleur_(Qt::white)
{
    // One QString per cell, rows of nb_colonnes_ entries; each resize below keeps that shape.
    textes_.resize(nb_lignes_);
    for (auto& ligne : textes_)
        ligne.resize(nb_colonnes_);
    setFocusPolicy(Qt::StrongFocus);
    // Tracking lets souris_deplacee fire with no button held.
    viewport()->setMouseTracking(true);
    // No automatic fill: paintEvent fills the whole viewport itself.
    viewport()->setAutoFillBackground(false);
    editeur_ = new EditeurCellule(this);
    // Every edit made in the editor reaches textes_ through this connection.
    connect(editeur_, &QLineEdit::textChanged, this, &GrilleTexte::texte_editeur_change);
    mettre_a_jour_barres();
}

GrilleTexte::~GrilleTexte() = default;

// ---------------------------------------------------------------- size

void GrilleTexte::definir_nombre_colonnes(int n)
{
    // At least one column past the fixed ones, so a current cell can always exist: with 1 fixed,
    // asking for 0 gives 2.
    n = std::max(n, colonnes_fixes_ + 1);
    if (n == nb_colonnes_)
        return;
    nb_colonnes_ = n;
    for (auto& ligne : textes_)
        ligne.resize(n);
    // Widths of removed columns are dropped, so a column added later starts at the default width.
    for (auto it = largeurs_.begin(); it != largeurs_.end();)
        it = it.key() >= n ? largeurs_.erase(it) : std::next(it);
    ajuster_courante();
}

void GrilleTexte::definir_nombre_lignes(int n)
{
    // At least one row past the fixed ones, as for columns.
    n = std::max(n, lignes_fixes_ + 1);
    if (n == nb_lignes_)
        return;
    const int ancien = nb_lignes_;
    nb_lignes_ = n;
    textes_.resize(n);
    // Only new rows need their cells; kept rows already have nb_colonnes_ of them.
    for (int r = ancien; r < n; ++r)
        textes_[r].resize(nb_colonnes_);
    for (auto it = hauteurs_.begin(); it != hauteurs_.end();)
        it = it.key() >= n ? hauteurs_.erase(it) : std::next(it);
    ajuster_courante();
}

// A grid that has not been scrolled keeps showing its first scrollable column
// (row) when the fixed ones change: with none fixed, that is column (row) 0.
void GrilleTexte::definir_colonnes_fixes(int n)
{
    n = std::max(n, 0);
    // n fixed columns need n + 1 columns in all.
    if (n >= nb_colonnes_)
        definir_nombre_colonnes(n + 1);
    // With 1 fixed and colonne_gauche_ at 1, going to 2 fixed moves it to 2; scrolled to 5, it
    // stays 5 and ajuster_courante clamps it.
    const bool au_debut = colonne_gauche_ <= colonnes_fixes_;
    colonnes_fixes_ = n;
    if (au_debut)
        colonne_gauche_ = n;
    ajuster_courante();
}

void GrilleTexte::definir_lignes_fixes(int n)
{
    n = std::max(n, 0);
    if (n >= nb_lignes_)
        definir_nombre_lignes(n + 1);
    const bool au_debut = ligne_haut_ <= lignes_fixes_;
    lignes_fixes_ = n;
    if (au_debut)
        ligne_haut_ = n;
    ajuster_courante();
}

// Keeps the current cell, the first scrolled row and column and the editor valid
// after a change of counts or of fixed cells.
void GrilleTexte::ajuster_courante()
{
    // The current cell is always a scrolled cell, never a fixed one.
    colonne_courante_ = std::clamp(colonne_courante_, colonnes_fixes_, nb_colonnes_ - 1);
    ligne_courante_ = std::clamp(ligne_courante_, lignes_fixes_, nb_lignes_ - 1);
    // In row selection the current column is kept at the first scrollable one, as
    // definir_cellule_courante and aller_a also do.
    if (selection_ligne_)
        colonne_courante_ = colonnes_fixes_;
    // derniere_ligne_haut depends on the viewport's size, which is why resizes come here too.
    ligne_haut_ = std::clamp(ligne_haut_, lignes_fixes_, derniere_ligne_haut());
    colonne_gauche_ = std::clamp(colonne_gauche_, colonnes_fixes_, derniere_colonne_gauche());
    // An editor on a cell that is no longer current or no longer editable is closed, which emits
    // edition_terminee.
    if (edition_en_cours()
        && (colonne_editee_ != colonne_courante_ || ligne_editee_ != ligne_courante_
            || !cellule_modifiable(colonne_editee_, ligne_editee_)))
        fermer_editeur();
    mettre_a_jour_barres();
    placer_editeur();
    viewport()->update();
}

// ---------------------------------------------------------------- texts

QString GrilleTexte::cellule(int c, int r) const
{
    // Outside the grid: an empty text.
    if (c < 0 || r < 0 || c >= nb_colonnes_ || r >= nb_lignes_)
        return {};
    return textes_[r][c];
}

void GrilleTexte::definir_cellule(int c, int r, const QString& texte)
{
    if (c < 0 || r < 0 || c >= nb_colonnes_ || r >= nb_lignes_)
        return;
    // The same text: no repaint and no change to the editor.
    if (textes_[r][c] == texte)
        return;
    textes_[r][c] = texte;
    // When the edited cell changes, the editor follows; synchronisation_ keeps its textChanged
    // from writing back and emitting texte_edite, so definir_cellule emits no signal.
    if (edition_en_cours() && c == colonne_editee_ && r == ligne_editee_ && editeur_->text() != texte) {
        synchronisation_ = true;
        // The page's own text is never cut by the typing limit.
        if (texte.size() > editeur_->maxLength())
            editeur_->setMaxLength(int(texte.size()));
        editeur_->setText(texte);
        synchronisation_ = false;
    }
    viewport()->update();
}

void GrilleTexte::vider_ligne(int r)
{
    // Through definir_cellule, so an editor open on the row shows it emptied.
    for (int c = 0; c < nb_colonnes_; ++c)
        definir_cellule(c, r, QString());
}

// ---------------------------------------------------------------- geometry

void GrilleTexte::definir_largeur_colonne_defaut(int largeur)
{
    // Negative widths become 0; all per-column widths are cleared, so the default is set before
    // any single width.
    largeur_defaut_ = std::max(largeur, 0);
    largeurs_.clear();
    ajuster_courante();
}

void GrilleTexte::definir_hauteur_ligne_defaut(int hauteur)
{
    // Negative heights become 0; all per-row heights are cleared, so the default is set before any
    // single height.
    hauteur_defaut_ = std::max(hauteur, 0);
    hauteurs_.clear();
    ajuster_courante();
}

int GrilleTexte::largeur_colonne(int c) const
{
    if (c < 0 || c >= nb_colonnes_)
        return 0;
    // A column without its own width takes the default.
    return largeurs_.value(c, largeur_defaut_);
}

int GrilleTexte::hauteur_ligne(int r) const
{
    if (r < 0 || r >= nb_lignes_)
        return 0;
    return hauteurs_.value(r, hauteur_defaut_);
}

void GrilleTexte::definir_largeur_colonne(int c, int largeur)
{
    if (c < 0 || c >= nb_colonnes_)
        return;
    // A width of 0 keeps the column, but dessiner_cellules paints none of its cells; its grid line
    // is still drawn.
    largeurs_[c] = std::max(largeur, 0);
    ajuster_courante();
}

void GrilleTexte::definir_hauteur_ligne(int r, int hauteur)
{
    if (r < 0 || r >= nb_lignes_)
        return;
    hauteurs_[r] = std::max(hauteur, 0);
    ajuster_courante();
}

void GrilleTexte::definir_largeur_lignes_grille(int largeur)
{
    // The width of the line after each cell, in both directions; 0 draws none.
    ligne_grille_ = std::max(largeur, 0);
    ajuster_courante();
}

void GrilleTexte::definir_couleur(const QColor& c)
{
    // Only a repaint: the geometry does not change.
    couleur_ = c;
    viewport()->update();
}

// One direction of the grid: its columns from left to right, or its rows from top
// to bottom. Fixed cells come first, then the scrolled ones from `premier` on;
// each cell is followed by a grid line.
struct GrilleTexte::Axe {
    int nombre;
    int fixes;
    int premier;
    int ligne;
    // A reference to the grid's own hash: an Axe is built anew by axe_colonnes or axe_lignes for
    // each use and not kept across changes.
    const QHash<int, int>& tailles;
    int defaut;

    // No range check here, unlike largeur_colonne.
    int taille(int i) const { return tailles.value(i, defaut); }
    int pas(int i) const { return taille(i) + ligne; }

    int longueur_fixe() const
    {
        // The fixed cells with their lines; the scrolled cells start at this offset.
        int v = 0;
        for (int i = 0; i < fixes; ++i)
            v += pas(i);
        return v;
    }

    int longueur_totale() const
    {
        // Every cell, scrolled out or not: the grid's natural length, used by taille_totale and
        // tout_tient.
        int v = 0;
        for (int i = 0; i < nombre; ++i)
            v += pas(i);
        return v;
    }

    // Where cell i starts in the client area; -1 when scrolled out or outside.
    int position(int i) const
    {
        // With 1 fixed, premier 3 and steps of 51: cell 0 is at 0, cells 1 and 2 give -1, cell 3
        // is at 51 and cell 4 at 102.
        if (i < 0 || i >= nombre || (i >= fixes && i < premier))
            return -1;
        int v = i < fixes ? 0 : longueur_fixe();
        for (int k = i < fixes ? 0 : premier; k < i; ++k)
            v += pas(k);
        return v;
    }

    // The cell at client position v (its grid line included); -1 when none.
    int indice_sous(int v) const
    {
        if (v < 0)
            return -1;
        // Walks the fixed cells, then jumps to premier; a grid line belongs to the cell before it.
        // Same axis: 30 gives 0, 60 gives 3, past the last cell -1.
        int fin = 0;
        for (int i = 0; i < nombre; ++i) {
            if (i == fixes)
                i = std::max(premier, fixes);
            if (i >= nombre)
                break;
            fin += pas(i);
            if (v < fin)
                return i;
        }
        return -1;
    }

    // The last first scrolled cell that still fills `disponible` pixels.
    int dernier_premier(int disponible) const
    {
        // From the last cell back, while the one before would still fit. Five steps of 50, none
        // fixed, 120 pixels: cells 3 and 4 take 100, adding cell 2 makes 150, so 3.
        int v = 0;
        int i = nombre - 1;
        while (i > fixes) {
            v += pas(i);
            if (v + pas(i - 1) > disponible)
                break;
            --i;
        }
        return std::max(i, fixes);
    }

    // The first scrolled cell that shows cell i wholly (as far as room allows),
    // moving as little as possible from `premier`.
    int premier_pour_voir(int i, int disponible) const
    {
        // A fixed cell needs no scrolling, a cell before premier becomes the first; otherwise
        // premier moves up until premier to i fits. Steps of 50, premier 0, i 4, 120 pixels: 3. A
        // cell wider than the room ends as the first.
        if (i < fixes)
            return premier;
        if (i < premier)
            return i;
        int p = premier;
        while (p < i) {
            int v = 0;
            for (int k = p; k <= i; ++k)
                v += pas(k);
            if (v <= disponible)
                break;
            ++p;
        }
        return p;
    }
};

GrilleTexte::Axe GrilleTexte::axe_colonnes() const
{
    // Both axes use the same grid line width.
    return {nb_colonnes_, colonnes_fixes_, colonne_gauche_, ligne_grille_, largeurs_, largeur_defaut_};
}

GrilleTexte::Axe GrilleTexte::axe_lignes() const
{
    return {nb_lignes_, lignes_fixes_, ligne_haut_, ligne_grille_, hauteurs_, hauteur_defaut_};
}

QRect GrilleTexte::rectangle_cellule(int c, int r) const
{
    // A cell scrolled out or wholly outside the viewport gives an empty rectangle; one partly
    // shown keeps its full size, reaching past the edge.
    const int x = axe_colonnes().position(c);
    const int y = axe_lignes().position(r);
    if (x < 0 || y < 0)
        return {};
    const QRect rect(x, y, largeur_colonne(c), hauteur_ligne(r));
    if (!rect.intersects(viewport()->rect()))
        return {};
    return rect;
}

QPoint GrilleTexte::cellule_sous(int x, int y) const
{
    // Both indices or neither: (-1, -1) when the point misses in either direction; fixed cells are
    // found too.
    const int c = axe_colonnes().indice_sous(x);
    const int r = axe_lignes().indice_sous(y);
    if (c < 0 || r < 0)
        return {-1, -1};
    return {c, r};
}

QSize GrilleTexte::taille_totale() const
{
    // The frame is counted on both sides.
    const int cadre = 2 * frameWidth();
    return {axe_colonnes().longueur_totale() + cadre, axe_lignes().longueur_totale() + cadre};
}

QSize GrilleTexte::taille_ajustee(QSize maximum) const
{
    const QSize totale = taille_totale();
    const int largeur = totale.width();
    const int hauteur = totale.height();
    // A bar is counted only when its policy is not always off, and always counted when it is
    // always on.
    const int barre = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int barre_v = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? 0 : barre;
    const int barre_h = horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? 0 : barre;
    // Each bar takes room from the other direction: twice settles it.
    bool defile_h = horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    bool defile_v = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    // Bars of 16, natural 240×410, maximum 250×400: the first pass brings the vertical bar for the
    // height, the second the horizontal one since 240 + 16 > 250; the result is 250×400.
    for (int tour = 0; tour < 2; ++tour) {
        defile_h = defile_h || (barre_h > 0 && largeur + (defile_v ? barre_v : 0) > maximum.width());
        defile_v = defile_v || (barre_v > 0 && hauteur + (defile_h ? barre_h : 0) > maximum.height());
    }
    return {std::min(largeur + (defile_v ? barre_v : 0), maximum.width()),
            std::min(hauteur + (defile_h ? barre_h : 0), maximum.height())};
}

// Every cell fits in the client area as it is without scroll bars: bars shown
// now are then needed by nothing but each other.
bool GrilleTexte::tout_tient() const
{
    // maximumViewportSize is the viewport's size with no bar shown: when every cell fits there,
    // the ranges become 0 and bars needed only by each other go away.
    const QSize zone = maximumViewportSize();
    return axe_colonnes().longueur_totale() <= zone.width() && axe_lignes().longueur_totale() <= zone.height();
}

int GrilleTexte::derniere_ligne_haut() const
{
    // Everything fits: no scrolling, the first scrolled row is the first after the fixed ones.
    if (tout_tient())
        return lignes_fixes_;
    const Axe lignes = axe_lignes();
    // The room under the fixed rows sets how far the view may scroll.
    return lignes.dernier_premier(viewport()->height() - lignes.longueur_fixe());
}

int GrilleTexte::derniere_colonne_gauche() const
{
    if (tout_tient())
        return colonnes_fixes_;
    const Axe colonnes = axe_colonnes();
    return colonnes.dernier_premier(viewport()->width() - colonnes.longueur_fixe());
}

void GrilleTexte::mettre_a_jour_barres()
{
    // Signals stay connected: the scroll area shows or hides each bar when its
    // range changes, and a clamped value comes back through scrollContentsBy.
    const int max_v = derniere_ligne_haut() - lignes_fixes_;
    const int max_h = derniere_colonne_gauche() - colonnes_fixes_;
    verticalScrollBar()->setRange(0, max_v);
    verticalScrollBar()->setPageStep(std::max(1, nb_lignes_ - lignes_fixes_ - max_v));
    verticalScrollBar()->setValue(ligne_haut_ - lignes_fixes_);
    horizontalScrollBar()->setRange(0, max_h);
    horizontalScrollBar()->setPageStep(std::max(1, nb_colonnes_ - colonnes_fixes_ - max_h));
    horizontalScrollBar()->setValue(colonne_gauche_ - colonnes_fixes_);
}

void GrilleTexte::definir_ligne_haut(int r)
{
    // Clamped to the scrollable range; an unchanged value does nothing.
    r = std::clamp(r, lignes_fixes_, derniere_ligne_haut());
    if (r == ligne_haut_)
        return;
    ligne_haut_ = r;
    mettre_a_jour_barres();
    placer_editeur();
    viewport()->update();
}

void GrilleTexte::definir_colonne_gauche(int c)
{
    c = std::clamp(c, colonnes_fixes_, derniere_colonne_gauche());
    if (c == colonne_gauche_)
        return;
    colonne_gauche_ = c;
    mettre_a_jour_barres();
    placer_editeur();
    viewport()->update();
}

void GrilleTexte::scrollContentsBy(int, int)
{
    // The pixel offsets are not used: the bars' values are read back as row and column indices,
    // whether the user moved them or mettre_a_jour_barres set them.
    ligne_haut_ = std::clamp(lignes_fixes_ + verticalScrollBar()->value(), lignes_fixes_, nb_lignes_ - 1);
    colonne_gauche_ = std::clamp(colonnes_fixes_ + horizontalScrollBar()->value(), colonnes_fixes_, nb_colonnes_ - 1);
    placer_editeur();
    viewport()->update();
}

void GrilleTexte::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    // The scroll ranges depend on the viewport's size.
    ajuster_courante();
}

bool GrilleTexte::viewportEvent(QEvent* e)
{
    // A scroll bar that shows or hides resizes the client area, not the grid:
    // the other bar's range follows it.
    if (e->type() == QEvent::Resize)
        ajuster_courante();
    return QAbstractScrollArea::viewportEvent(e);
}

// Scrolls so that the cell is wholly in view (as far as the client area allows).
void GrilleTexte::rendre_visible(int c, int r)
{
    const Axe lignes = axe_lignes();
    // The first row and column are set directly and mettre_a_jour_barres carries them to the bars;
    // callers place the editor and repaint.
    ligne_haut_ = lignes.premier_pour_voir(r, viewport()->height() - lignes.longueur_fixe());
    // In row selection only rows scroll.
    if (!selection_ligne_) {
        const Axe colonnes = axe_colonnes();
        colonne_gauche_ = colonnes.premier_pour_voir(c, viewport()->width() - colonnes.longueur_fixe());
    }
    mettre_a_jour_barres();
}

// ---------------------------------------------------------------- current cell

bool GrilleTexte::definir_cellule_courante(int c, int r)
{
    // In row selection any column asked for becomes the first scrollable one.
    if (selection_ligne_)
        c = colonnes_fixes_;
    if (c < colonnes_fixes_ || r < lignes_fixes_ || c >= nb_colonnes_ || r >= nb_lignes_)
        return false;
    // selection_demandee lets a handler refuse through the bool; it may also change the grid,
    // hence the check that follows.
    bool accepter = true;
    emit selection_demandee(c, r, &accepter);
    if (!accepter)
        return false;
    // The handler may have changed the grid.
    if (c >= nb_colonnes_ || r >= nb_lignes_ || c < colonnes_fixes_ || r < lignes_fixes_)
        return false;
    // edition_terminee is emitted while the old cell is still current.
    if (edition_en_cours() && (c != colonne_editee_ || r != ligne_editee_))
        fermer_editeur();
    colonne_courante_ = c;
    ligne_courante_ = r;
    rendre_visible(c, r);
    placer_editeur();
    viewport()->update();
    emit cellule_selectionnee(c, r);
    // With an editor that stays visible it opens on the new cell, unless a handler of
    // cellule_selectionnee moved elsewhere or opened it. True is returned even when the cell was
    // already current.
    if (editeur_toujours_ && !edition_en_cours() && colonne_courante_ == c && ligne_courante_ == r)
        ouvrir_editeur();
    return true;
}

bool GrilleTexte::est_selectionnee(int c, int r) const
{
    // Fixed cells are never selected; in row selection the whole current row is.
    if (c < colonnes_fixes_ || r < lignes_fixes_ || c >= nb_colonnes_ || r >= nb_lignes_)
        return false;
    if (r != ligne_courante_)
        return false;
    return selection_ligne_ || c == colonne_courante_;
}

// ---------------------------------------------------------------- options

void GrilleTexte::definir_edition(bool oui)
{
    // Turning editing on opens the editor only when it is to stay visible; otherwise a key or a
    // click opens it.
    edition_ = oui;
    if (!oui)
        fermer_editeur();
    else if (editeur_toujours_)
        ouvrir_editeur();
}

void GrilleTexte::definir_selection_par_ligne(bool oui)
{
    // Row selection closes the editor: cellule_modifiable refuses every cell in that mode.
    selection_ligne_ = oui;
    if (oui)
        fermer_editeur();
    ajuster_courante();
}

void GrilleTexte::definir_editeur_toujours_visible(bool oui)
{
    // Turning it off leaves an open editor open.
    editeur_toujours_ = oui;
    if (oui)
        ouvrir_editeur();
}

void GrilleTexte::definir_colonne_lecture_seule(int c, bool oui)
{
    // A column missing from lecture_seule_ is writable.
    if (oui)
        lecture_seule_[c] = true;
    else
        lecture_seule_.remove(c);
    if (oui && edition_en_cours() && colonne_editee_ == c)
        fermer_editeur();
}

bool GrilleTexte::colonne_lecture_seule(int c) const
{
    return lecture_seule_.value(c, false);
}

bool GrilleTexte::cellule_modifiable(int c, int r) const
{
    // With no modifiable_ callback, every scrolled cell in range is editable, given the other
    // conditions.
    return edition_ && !selection_ligne_ && c >= colonnes_fixes_ && r >= lignes_fixes_ && c < nb_colonnes_
           && r < nb_lignes_ && !colonne_lecture_seule(c) && (!modifiable_ || modifiable_(c, r));
}

void GrilleTexte::definir_cellules_modifiables(CelluleModifiable modifiable)
{
    modifiable_ = std::move(modifiable);
    if (edition_en_cours() && !cellule_modifiable(colonne_editee_, ligne_editee_))
        fermer_editeur();
}

void GrilleTexte::definir_longueur_max(int c, int n)
{
    // 0 or less removes the limit; 32767 is the line editor's own default maximum length.
    if (n > 0)
        longueurs_max_[c] = n;
    else
        longueurs_max_.remove(c);
    if (edition_en_cours() && colonne_editee_ == c)
        editeur_->setMaxLength(n > 0 ? n : 32767);
}

int GrilleTexte::longueur_max(int c) const
{
    return longueurs_max_.value(c, 0);
}

void GrilleTexte::definir_filtre_touches(FiltreTouche filtre)
{
    // The grid-wide filter runs on every column, before the column's own.
    filtre_ = std::move(filtre);
}

void GrilleTexte::definir_filtre_colonne(int c, FiltreTouche filtre)
{
    if (filtre)
        filtres_colonnes_[c] = std::move(filtre);
    else
        filtres_colonnes_.remove(c);
}

void GrilleTexte::definir_nettoyage_collage(int c, NettoyageCollage nettoyage)
{
    // A column's cleaning runs on the paste once made one line, before the code page check.
    if (nettoyage)
        nettoyages_collage_[c] = std::move(nettoyage);
    else
        nettoyages_collage_.remove(c);
}

// What a paste brings in: one line, cleaned as the column wants, refused with
// the program's message when the code page cannot hold it, then cut to the
// room the cell has left, as a line box cuts it. False when nothing of it
// can come in.
bool GrilleTexte::preparer_collage(Frappe& f, const Resultat& resultat)
{
    f.colle = texte_sur_une_ligne(f.colle);
    if (const NettoyageCollage nettoyage = nettoyages_collage_.value(f.colonne))
        f.colle = nettoyage(f.colle);
    QString refuse;
    if (!representable_cp1252(f.colle, &refuse)) {
        dialogues::avertissement(message_caractere_refuse(refuse), this);
        return false;
    }
    const int limite = longueur_max(f.colonne);
    if (limite <= 0)
        return true;
    // The room: the limit, or the text already there when the program put in
    // a longer one (it may shrink, not grow), less what the paste leaves of it.
    const qsizetype reste = resultat(f).size() - f.colle.size();
    // Limit 10, "abcdefgh" with the caret at its end and "12345" pasted: resultat gives 13, reste
    // 8, place 2, and "12" comes in. A 12-character text the program loaded with 4 of it selected
    // gives reste 8 and place 4.
    const qsizetype place = std::max<qsizetype>(limite, f.texte_avant.size()) - reste;
    if (f.colle.size() <= place)
        return true;
    // No room left: refused here without a message; filtrer then shows the general one.
    if (place <= 0)
        return false;
    f.colle.truncate(place);
    return true;
}

QChar GrilleTexte::filtrer(Frappe& f, const Resultat& resultat)
{
    // A paste the cell refuses says so, unless the reason was already given.
    const bool collage = f.touche == TOUCHE_COLLER && !f.colle.isEmpty();
    // messages_montres counts the program's messages, so a refusal that already explained itself
    // is not followed by the general one.
    const int messages = dialogues::messages_montres();
    const QChar retenue = appliquer_filtres(f, resultat);
    if (collage && retenue.isNull() && dialogues::messages_montres() == messages)
        dialogues::avertissement(message_collage_refuse(), this);
    return retenue;
}

QChar GrilleTexte::appliquer_filtres(Frappe& f, const Resultat& resultat)
{
    // The paste is cleaned and cut first, so resultat below already uses what will come in.
    if (f.touche == TOUCHE_COLLER && !preparer_collage(f, resultat))
        return {};
    const int limite = longueur_max(f.colonne);
    // Backspace, Cut and Enter are not checked, nor a paste, which preparer_collage checked. A
    // typed key is refused when it makes the text longer than the limit and than it was, so a
    // loaded text over the limit may shrink but not grow; refused too, with the message, for a
    // character with no Windows-1252 byte, unless the text before already had one.
    auto admissible = [&]() {
        if (f.touche == TOUCHE_RETOUR_ARRIERE || f.touche == TOUCHE_ENTREE || f.touche == TOUCHE_COUPER
            || f.touche == TOUCHE_COLLER)
            return true;
        if (limite > 0 && f.texte_apres.size() > limite && f.texte_apres.size() > f.texte_avant.size())
            return false;
        QString refuse;
        if (!representable_cp1252(f.texte_apres, &refuse) && representable_cp1252(f.texte_avant)) {
            dialogues::avertissement(message_caractere_refuse(refuse), this);
            return false;
        }
        return true;
    };
    // The text the key would leave, which each filter sees.
    f.texte_apres = resultat(f);
    if (!admissible())
        return {};
    const int c = f.colonne;
    const int r = f.ligne;
    // Copied out of the hash, so a filter that replaces or removes its column's filter does not
    // destroy the one running.
    const FiltreTouche colonne = filtres_colonnes_.value(c);
    const FiltreTouche* filtres[] = {&filtre_, &colonne};
    for (const FiltreTouche* filtre : filtres) {
        if (!*filtre)
            continue;
        // A filter keeps the key, refuses it (null) or gives another, whose text after is worked
        // out and checked again before the next filter.
        const QChar retenue = (*filtre)(f);
        if (retenue.isNull())
            return {};
        if (retenue != f.touche) {
            f.touche = retenue;
            f.texte_apres = resultat(f);
            if (!admissible())
                return {};
        }
        // A filter may have changed the grid: the key no longer belongs anywhere.
        if (c >= nb_colonnes_ || r >= nb_lignes_)
            return {};
    }
    return f.touche;
}

// ---------------------------------------------------------------- editor

bool GrilleTexte::edition_en_cours() const
{
    // colonne_editee_ and ligne_editee_ are -1 while no edit is open.
    return colonne_editee_ >= 0;
}

QLineEdit* GrilleTexte::editeur() const
{
    return editeur_;
}

bool GrilleTexte::ouvrir_editeur()
{
    const int c = colonne_courante_;
    const int r = ligne_courante_;
    if (!cellule_modifiable(c, r))
        return false;
    // Already editing this cell: only the focus moves, the text and selection stay.
    if (edition_en_cours() && c == colonne_editee_ && r == ligne_editee_) {
        if (hasFocus())
            editeur_->setFocus();
        return true;
    }
    colonne_editee_ = c;
    ligne_editee_ = r;
    const int limite = longueur_max(c);
    // synchronisation_ keeps the editor's textChanged from writing the text back as an edit.
    synchronisation_ = true;
    // The limit is lifted before setText, as a line editor cuts what it gets to its maximum
    // length; it is then the column's limit or the text's length, the longer: limit 10 and a
    // 14-character text give 14.
    editeur_->setMaxLength(32767);
    editeur_->setText(cellule(c, r));
    if (limite > 0)
        editeur_->setMaxLength(std::max(limite, int(editeur_->text().size())));
    synchronisation_ = false;
    editeur_->setFont(font());
    // Everything selected, so a typed key replaces the whole text, which frapper_cellule relies
    // on.
    editeur_->selectAll();
    placer_editeur();
    // The focus moves only when the grid had it, so opening from code does not take it from
    // another widget.
    if (hasFocus() || viewport()->hasFocus())
        editeur_->setFocus();
    return true;
}

void GrilleTexte::fermer_editeur()
{
    if (!edition_en_cours())
        return;
    const bool avait_focus = editeur_->hasFocus();
    const int c = colonne_editee_;
    const int r = ligne_editee_;
    // Marked closed first, so focus handlers and edition_terminee handlers see no edit in
    // progress.
    colonne_editee_ = -1;
    ligne_editee_ = -1;
    // The focus goes back to the grid when the editor had it, before the editor is hidden.
    if (avait_focus)
        setFocus();
    editeur_->hide();
    viewport()->update();
    // No signal when the grid shrank past the cell; otherwise it carries the cell's text as
    // stored.
    if (c < nb_colonnes_ && r < nb_lignes_)
        emit edition_terminee(c, r, textes_[r][c]);
}

void GrilleTexte::placer_editeur()
{
    if (!edition_en_cours()) {
        editeur_->hide();
        return;
    }
    // Scrolled out: hidden, but the edit stays open and the editor comes back with the cell.
    const QRect rect = rectangle_cellule(colonne_editee_, ligne_editee_);
    if (rect.isEmpty()) {
        editeur_->hide();
        return;
    }
    editeur_->setGeometry(rect);
    editeur_->show();
}

void GrilleTexte::texte_editeur_change(const QString& texte)
{
    // Program changes and text set while no edit is open are ignored.
    if (synchronisation_ || !edition_en_cours())
        return;
    const int c = colonne_editee_;
    const int r = ligne_editee_;
    if (textes_[r][c] == texte)
        return;
    textes_[r][c] = texte;
    viewport()->update();
    emit texte_edite(c, r, texte);
}

// ---------------------------------------------------------------- keys

// Moves the current cell from the keyboard; a key that leads nowhere new does nothing.
bool GrilleTexte::aller_a(int c, int r)
{
    // Targets are clamped, so Right on the last column stays put; in row selection the column
    // never changes.
    c = selection_ligne_ ? colonne_courante_ : std::clamp(c, colonnes_fixes_, nb_colonnes_ - 1);
    r = std::clamp(r, lignes_fixes_, nb_lignes_ - 1);
    // A move that leads nowhere emits no selection_demandee.
    if (c == colonne_courante_ && r == ligne_courante_)
        return false;
    return definir_cellule_courante(c, r);
}

bool GrilleTexte::naviguer(QKeyEvent* e)
{
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const int c = colonne_courante_;
    const int r = ligne_courante_;
    // Page Up and Page Down move by the vertical bar's page step, in rows.
    const int page = std::max(1, verticalScrollBar()->pageStep());
    // Each key listed is used up, returning true, even when its move leads nowhere.
    switch (e->key()) {
    case Qt::Key_Up: aller_a(c, r - 1); return true;
    case Qt::Key_Down: aller_a(c, r + 1); return true;
    case Qt::Key_Left: aller_a(c - 1, r); return true;
    case Qt::Key_Right: aller_a(c + 1, r); return true;
    case Qt::Key_PageUp: aller_a(c, r - page); return true;
    case Qt::Key_PageDown: aller_a(c, r + page); return true;
    // Home and End go to the first scrollable or last column, with Ctrl to the first scrollable or
    // last row too; they come here only while no edit is open.
    case Qt::Key_Home: aller_a(colonnes_fixes_, ctrl ? lignes_fixes_ : r); return true;
    case Qt::Key_End: aller_a(nb_colonnes_ - 1, ctrl ? nb_lignes_ - 1 : r); return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Tab leaves the grid, as in a dialog.
        fermer_editeur();
        focusNextPrevChild(e->key() == Qt::Key_Tab);
        return true;
    default:
        return false;
    }
}

void GrilleTexte::keyPressEvent(QKeyEvent* e)
{
    // While a cell is edited its keys belong to the editor. A key the editor
    // does not use (F1, Insert...) comes back up here: it goes on to the window.
    if (edition_en_cours()) {
        // transmission_ catches the same event coming back up when the editor ignores it;
        // touche_remontee_ catches one the editor passed up itself.
        if (transmission_ || e == touche_remontee_) {
            touche_remontee_ = nullptr;
            e->ignore();
            return;
        }
        transmission_ = true;
        QCoreApplication::sendEvent(editeur_, e);
        transmission_ = false;
        // Sent to the editor, the key already went up past the grid.
        e->accept();
        return;
    }
    if (naviguer(e))
        return;
    // F2 opens the editor with the caret at the end of the text and nothing selected.
    if (e->key() == Qt::Key_F2) {
        if (ouvrir_editeur()) {
            editeur_->deselect();
            editeur_->end(false);
        }
        return;
    }
    // A cell that cannot be edited leaves the key to the scroll area.
    if (!cellule_modifiable(colonne_courante_, ligne_courante_)) {
        QAbstractScrollArea::keyPressEvent(e);
        return;
    }
    // A key typed on a cell that is not being edited replaces its text.
    if (e->matches(QKeySequence::Paste)) {
        coller(QGuiApplication::clipboard()->text());
        return;
    }
    QChar touche;
    const bool commande = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Enter on a cell not being edited opens its editor with the caret at the end.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        touche = TOUCHE_ENTREE;
    } else if (e->key() == Qt::Key_Backspace) {
        touche = TOUCHE_RETOUR_ARRIERE;
    } else if (!commande && e->text().size() == 1 && e->text().at(0).unicode() >= 0x20
               && e->text().at(0) != QChar(0x7F)) {
        touche = e->text().at(0);
    } else {
        QAbstractScrollArea::keyPressEvent(e);
        return;
    }
    frapper_cellule(touche);
}

void GrilleTexte::coller(const QString& texte)
{
    // With the editor open the paste goes in at the caret or over the selection; otherwise it
    // replaces the cell's whole text.
    if (edition_en_cours())
        editeur_->frapper(TOUCHE_COLLER, texte);
    else
        frapper_cellule(TOUCHE_COLLER, texte);
}

// A key (or a paste) on the current cell while it is not being edited: it
// replaces the cell's text, and the editor opens on what it leaves.
void GrilleTexte::frapper_cellule(QChar touche, const QString& colle)
{
    const int c = colonne_courante_;
    const int r = ligne_courante_;
    if (!cellule_modifiable(c, r))
        return;
    const QString avant = cellule(c, r);
    Frappe f{c, r, touche, avant, QString(), colle};
    // The text a key leaves when it replaces the whole old text: Enter keeps it, Backspace and Cut
    // empty it, a paste is the paste, a character is the text ("abc" and 'x' give "x").
    const QChar retenue = filtrer(f, [&avant](const Frappe& k) {
        if (k.touche == TOUCHE_ENTREE)
            return avant;
        if (k.touche == TOUCHE_RETOUR_ARRIERE || k.touche == TOUCHE_COUPER)
            return QString();
        if (k.touche == TOUCHE_COLLER)
            return k.colle;
        return QString(k.touche);
    });
    // A filter moved the current cell: the key is dropped.
    if (retenue.isNull() || c != colonne_courante_ || r != ligne_courante_)
        return;
    // ouvrir_editeur fails when the filters left the cell no longer editable.
    if (!ouvrir_editeur())
        return;
    if (retenue == TOUCHE_ENTREE) {
        editeur_->deselect();
        editeur_->end(false);
        return;
    }
    // The editor opened with its whole text selected: the key replaces it.
    if (retenue == TOUCHE_RETOUR_ARRIERE)
        editeur_->backspace();
    else if (retenue == TOUCHE_COLLER)
        editeur_->insert(f.colle);
    else
        editeur_->insert(QString(retenue));
}

void GrilleTexte::focusInEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusInEvent(e);
    // The focus goes on to the open editor, or opens one that is to stay visible.
    if (edition_en_cours())
        editeur_->setFocus();
    else if (editeur_toujours_)
        ouvrir_editeur();
}

void GrilleTexte::keyReleaseEvent(QKeyEvent* e)
{
    QAbstractScrollArea::keyReleaseEvent(e);
    emit touche_relachee(e->key(), e->modifiers());
}

// ---------------------------------------------------------------- mouse

void GrilleTexte::mousePressEvent(QMouseEvent* e)
{
    // Focus first, so ouvrir_editeur, which moves the focus only when the grid has it, gives it to
    // the editor.
    setFocus(Qt::MouseFocusReason);
    const QPoint p = e->position().toPoint();
    const QPoint cell = cellule_sous(p.x(), p.y());
    // Kept for mouseReleaseEvent: a click is a press and a release on the same cell.
    cellule_enfoncee_ = cell;
    // Only a left press on a scrolled cell acts: on the current cell it opens the editor, on
    // another it selects it.
    if (e->button() == Qt::LeftButton && cell.x() >= colonnes_fixes_ && cell.y() >= lignes_fixes_) {
        const bool deja_courante = cell.x() == colonne_courante_ && cell.y() == ligne_courante_;
        if (deja_courante)
            ouvrir_editeur();
        else
            definir_cellule_courante(cell.x(), cell.y());
    }
    // Emitted for every button and position, in viewport coordinates.
    emit souris_enfoncee(p.x(), p.y(), e->button(), e->modifiers());
}

void GrilleTexte::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    const QPoint cell = cellule_sous(p.x(), p.y());
    emit souris_relachee(p.x(), p.y(), e->button(), e->modifiers());
    // Fixed cells report clicks too.
    if (cell.x() >= 0 && cell == cellule_enfoncee_)
        emit cellule_cliquee(cell.x(), cell.y(), e->button());
    cellule_enfoncee_ = {-1, -1};
}

void GrilleTexte::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    const QPoint cell = cellule_sous(p.x(), p.y());
    // Set here so the release after a double click also counts as a click.
    cellule_enfoncee_ = cell;
    if (e->button() == Qt::LeftButton && cell.x() == colonne_courante_ && cell.y() == ligne_courante_)
        ouvrir_editeur();
    if (cell.x() >= 0)
        emit cellule_double_cliquee(cell.x(), cell.y(), e->button());
}

void GrilleTexte::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    emit souris_deplacee(p.x(), p.y());
}

// ---------------------------------------------------------------- drawing

QColor GrilleTexte::couleur_face_bouton()
{
    // Fixed cells are painted in the application palette's active button colour.
    return QApplication::palette().color(QPalette::Active, QPalette::Button);
}

QColor GrilleTexte::couleur_selection()
{
    return couleur_bgr(COULEUR_SELECTION);
}

void GrilleTexte::definir_dessin_cellule(DessinCellule dessin)
{
    dessin_ = std::move(dessin);
    viewport()->update();
}

StyleCellule GrilleTexte::style_cellule(int c, int r) const
{
    // The cell as dessin_ sees it: position, fixed, selected and stored text.
    EtatCellule etat;
    etat.colonne = c;
    etat.ligne = r;
    etat.fixe = c < colonnes_fixes_ || r < lignes_fixes_;
    etat.selectionnee = est_selectionnee(c, r);
    etat.texte = cellule(c, r);

    StyleCellule style;
    style.police = font();
    style.couleur_texte = Qt::black;
    style.texte = etat.texte;
    if (etat.fixe) {
        style.fond = couleur_face_bouton();
        style.police.setBold(true);
    } else if (etat.selectionnee) {
        style.fond = couleur_selection();
    } else {
        style.fond = couleur_;
    }
    // dessin_ may change any part of the default style: text, colours, font, custom drawing.
    if (dessin_)
        dessin_(etat, style);
    return style;
}

int GrilleTexte::longueur_texte(const StyleCellule& style)
{
    if (style.texte.isEmpty() || style.plusieurs_lignes || style.dessin)
        return 0;
    return QFontMetrics(style.police).horizontalAdvance(style.texte) + 2 * MARGE_TEXTE;
}

bool GrilleTexte::texte_entier(int c, int r) const
{
    const StyleCellule style = style_cellule(c, r);
    // A turned text is measured against the row's height.
    const int place = style.texte_tourne ? hauteur_ligne(r) : largeur_colonne(c);
    return longueur_texte(style) <= place;
}

int GrilleTexte::largeur_necessaire(int c) const
{
    int largeur = 0;
    // Every row, fixed ones included, in its own style; turned texts are left to
    // hauteur_necessaire.
    for (int r = 0; r < nb_lignes_; ++r) {
        const StyleCellule style = style_cellule(c, r);
        if (!style.texte_tourne)
            largeur = std::max(largeur, longueur_texte(style));
    }
    return largeur;
}

int GrilleTexte::hauteur_necessaire(int r) const
{
    int hauteur = 0;
    for (int c = 0; c < nb_colonnes_; ++c) {
        const StyleCellule style = style_cellule(c, r);
        if (style.texte_tourne)
            hauteur = std::max(hauteur, longueur_texte(style));
    }
    return hauteur;
}

void GrilleTexte::dessiner_texte(QPainter& p, const QRect& rect, const StyleCellule& style)
{
    if (style.texte.isEmpty())
        return;
    p.save();
    p.setFont(style.police);
    p.setPen(style.couleur_texte);
    int drapeaux = int(style.alignement);
    // A single line is drawn with Qt::TextSingleLine, which shows whitespace, line breaks
    // included, as spaces.
    drapeaux |= style.plusieurs_lignes ? Qt::TextWordWrap : Qt::TextSingleLine;
    QString texte = style.texte;
    if (style.plusieurs_lignes) {
        // Texts made for Windows break their lines with "\r\n" or "\r".
        texte.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        texte.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    if (style.texte_tourne) {
        // Turned a quarter counter-clockwise: the text reads from bottom to top.
        p.translate(rect.left(), rect.bottom() + 1);
        p.rotate(-90);
        const QRect tourne(MARGE_TEXTE, 0, rect.height() - 2 * MARGE_TEXTE, rect.width());
        p.drawText(tourne, drapeaux, texte);
    } else {
        p.drawText(rect.adjusted(MARGE_TEXTE, 0, -MARGE_TEXTE, 0), drapeaux, texte);
    }
    p.restore();
}

void GrilleTexte::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    const QRect zone = viewport()->rect();
    // The whole viewport is filled, the area past the last cells included.
    p.fillRect(zone, couleur_);

    // The fixed cells, then the scrolled ones from the first shown, as far as
    // the client area goes.
    const Axe axe_x = axe_colonnes();
    const Axe axe_y = axe_lignes();
    QVector<Place> colonnes;
    for (int c = 0; c < colonnes_fixes_; ++c)
        colonnes.append({c, axe_x.position(c)});
    // Columns are added while their left edge is inside the area, so the last may be cut by the
    // edge.
    for (int c = colonne_gauche_, x = axe_x.longueur_fixe(); c < nb_colonnes_ && x < zone.width(); ++c) {
        colonnes.append({c, x});
        x += largeur_colonne(c) + ligne_grille_;
    }
    QVector<Place> lignes;
    for (int r = 0; r < lignes_fixes_; ++r)
        lignes.append({r, axe_y.position(r)});
    for (int r = ligne_haut_, y = axe_y.longueur_fixe(); r < nb_lignes_ && y < zone.height(); ++r) {
        lignes.append({r, y});
        y += hauteur_ligne(r) + ligne_grille_;
    }
    dessiner_cellules(p, colonnes, lignes, zone);
}

void GrilleTexte::dessiner_cellules(QPainter& p, const QVector<Place>& colonnes, const QVector<Place>& lignes,
                                    const QRect& zone) const
{
    const QColor couleur_ligne(0xA0, 0xA0, 0xA0);
    int x_fin = 0;
    int y_fin = 0;
    for (const Place& ligne : lignes) {
        const int r = ligne.indice;
        const int y = ligne.position;
        const int h = hauteur_ligne(r);
        // x_fin and y_fin follow the shown cells, so grid lines stop where the cells end.
        y_fin = std::max(y_fin, y + h + ligne_grille_);
        for (const Place& colonne : colonnes) {
            const int c = colonne.indice;
            const int x = colonne.position;
            const int w = largeur_colonne(c);
            x_fin = std::max(x_fin, x + w + ligne_grille_);
            const QRect rect(x, y, w, h);
            // Cells outside the area and those of zero width or height are not painted; their grid
            // lines still are.
            if (!rect.intersects(zone) || w == 0 || h == 0)
                continue;
            const StyleCellule style = style_cellule(c, r);
            p.save();
            // The clip keeps custom drawing and long texts inside the cell.
            p.setClipRect(rect);
            p.fillRect(rect, style.fond);
            if (style.dessin)
                style.dessin(p, rect);
            else
                dessiner_texte(p, rect, style);
            if (style.cadre.isValid()) {
                p.setPen(QPen(style.cadre, 1));
                p.setBrush(Qt::NoBrush);
                // A 1-pixel pen on a rectangle one pixel smaller keeps the frame inside the cell.
                p.drawRect(rect.adjusted(0, 0, -1, -1));
            }
            p.restore();
        }
    }
    if (ligne_grille_ > 0) {
        // One line after every column and every row shown.
        for (const Place& colonne : colonnes) {
            const int x = colonne.position + largeur_colonne(colonne.indice);
            p.fillRect(QRect(x, 0, ligne_grille_, y_fin), couleur_ligne);
        }
        for (const Place& ligne : lignes) {
            const int y = ligne.position + hauteur_ligne(ligne.indice);
            p.fillRect(QRect(0, y, x_fin, ligne_grille_), couleur_ligne);
        }
    }
}

QImage GrilleTexte::image_lignes(int premiere, int derniere) const
{
    // The range is clamped to existing rows: -3 becomes 0.
    premiere = std::max(premiere, 0);
    derniere = std::min(derniere, nb_lignes_ - 1);
    QVector<Place> colonnes;
    int largeur = 0;
    // Every column from 0, fixed or not, unscrolled, each cell in its own style.
    for (int c = 0; c < nb_colonnes_; ++c) {
        colonnes.append({c, largeur});
        largeur += largeur_colonne(c) + ligne_grille_;
    }
    QVector<Place> lignes;
    int hauteur = 0;
    for (int r = premiere; r <= derniere; ++r) {
        lignes.append({r, hauteur});
        hauteur += hauteur_ligne(r) + ligne_grille_;
    }
    // No row or no width: an empty image.
    if (largeur <= 0 || hauteur <= 0)
        return {};
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(couleur_);
    QPainter p(&image);
    // The image's rectangle as the area, so every cell is drawn.
    dessiner_cellules(p, colonnes, lignes, image.rect());
    return image;
}

// ---------------------------------------------------------------- rows

void supprimer_ligne_grille(GrilleTexte* grille, int r)
{
    // Only texts move: per-row heights stay with their row index.
    if (!grille || r < 0 || r >= grille->nombre_lignes())
        return;
    const int n = grille->nombre_lignes();
    // Each row from r takes the texts of the row below, through definir_cellule so an open editor
    // follows.
    for (int i = r; i <= n - 2; ++i)
        for (int c = 0; c < grille->nombre_colonnes(); ++c)
            grille->definir_cellule(c, i, grille->cellule(c, i + 1));
    // The grid keeps one row past the fixed ones: with 2 rows and 1 fixed, deleting row 1 only
    // empties it.
    if (n - 1 > grille->lignes_fixes())
        grille->definir_nombre_lignes(n - 1);
    else
        grille->vider_ligne(n - 1);
}

// ---------------------------------------------------------------- widths

int largeur_pour_textes(const GrilleTexte& grille, int c, int minimum, const QList<QPair<int, QString>>& possibles)
{
    // The width that fits the column's texts, `minimum`, and each candidate text styled as in its
    // row (a fixed row's bold font, for instance); turned texts are skipped.
    int largeur = std::max(minimum, grille.largeur_necessaire(c));
    for (const auto& [r, texte] : possibles) {
        StyleCellule style = grille.style_cellule(c, r);
        if (style.texte_tourne)
            continue;
        style.texte = texte;
        largeur = std::max(largeur, GrilleTexte::longueur_texte(style));
    }
    return largeur;
}
