/*
 * Builds and shows the class marks page: a fixed-size background holding a title label, a text
 * grid and a print button. Each show the program asks for sets the title, asks the shared
 * calculation for the class table, keeps it in tableau_ and sizes the grid to it. The cell painter
 * reads that stored table to pick text, fonts and colours, and printing lays the same table out
 * into pages. Two fixed header rows sit above one row per student. The global Form33 points at the
 * instance while it lives.
 */
#include "notation/notes_classe.h"
#include "ui/noms_pages.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>

#include "core/referentiel/template_fichiers.h"
#include "core/variables.h"
#include "principal/Ecran_principal.h"
#include "ui/couleurs.h"
#include "ui/dialogues.h"
#include "ui/grille_texte.h"
#include "ui/impression.h"
#include "ui/pages.h"

// Set by the constructor and cleared by the destructor only while it still names that instance.
Tform33* Form33 = nullptr;

namespace {

constexpr int HAUT_GRILLE = 40;
constexpr int GAUCHE_GRILLE = 20;
constexpr int HAUTEUR_GRILLE_MAX = 560;
constexpr int LARGEUR_PAGE = 1000;
constexpr int HAUTEUR_PAGE = 670;
constexpr std::uint32_t COULEUR_TITRES_TP = 0xC1FFFF;
constexpr std::uint32_t COULEUR_NUMEROS_TP = 0x97CBFF;
constexpr std::uint32_t COULEUR_CADRE_BOUTON = 0xFF0000;
constexpr std::uint32_t COULEUR_NOTE_FAIBLE = 0x0000FF;

// Styles are chosen by comparing the global mode_notation with three-character codes; under "001"
// TP cells take band colours and the print button is hidden.
bool style_couleurs() { return mode_notation == QLatin1String("001"); }

// The page's background: its colour, and a blue frame round "Imprimer" while it shows.
class FondNotes : public QWidget {
public:
    explicit FondNotes(QWidget* parent) : QWidget(parent) { }
    QPushButton* bouton = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), couleur_bgr(COULEUR_FOND_PAGE));
        // The frame is drawn only while the button is visible, so it goes away when showEvent
        // hides the button.
        if (bouton && bouton->isVisible()) {
            p.setPen(QPen(couleur_bgr(COULEUR_CADRE_BOUTON), 2));
            const QRect b = bouton->geometry();
            // The rectangle is stretched one pixel to the right and bottom, since QRect::right()
            // and bottom() stop one short of left + width and top + height.
            p.drawRect(QRect(b.topLeft(), QPoint(b.right() + 1, b.bottom() + 1)));
        }
    }
};

}  // namespace

Tform33::Tform33()
{
    Form33 = this;
    setObjectName(noms_pages::Tform33);
    setWindowTitle(QStringLiteral("Notes des TP"));
    construire();
    disposer_grille();
    enregistrer_page(this);
}

Tform33::~Tform33()
{
    if (Form33 == this)
        Form33 = nullptr;
}

void Tform33::construire()
{
    auto* centre = new FondNotes(this);
    centre->setObjectName(QStringLiteral("fond"));
    // The page keeps a fixed size; the grid inside it is capped at HAUTEUR_GRILLE_MAX and scrolls
    // beyond that.
    centre->setFixedSize(LARGEUR_PAGE, HAUTEUR_PAGE);
    setCentralWidget(centre);

    libelle_titre = new QLabel(centre);
    libelle_titre->setTextFormat(Qt::PlainText);
    libelle_titre->setObjectName(QStringLiteral("Label1"));
    QFont gras = libelle_titre->font();
    gras.setBold(true);
    gras.setPointSize(11);
    libelle_titre->setFont(gras);
    libelle_titre->setGeometry(GAUCHE_GRILLE, 8, LARGEUR_PAGE - 2 * GAUCHE_GRILLE, 26);

    grille_notes = new GrilleTexte(centre);
    grille_notes->setObjectName(QStringLiteral("StringGrid1"));
    grille_notes->setFont(QFont(QStringLiteral("Arial"), 8));
    grille_notes->definir_selection_par_ligne(true);
    grille_notes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The grid calls back for every cell, so header text, fonts and colours come from
    // dessiner_cellule and the current tableau_ at paint time.
    grille_notes->definir_dessin_cellule(
        [this](const EtatCellule& etat, StyleCellule& style) { dessiner_cellule(etat, style); });

    bouton_imprimer = new QPushButton(QStringLiteral("Imprimer"), centre);
    bouton_imprimer->setObjectName(QStringLiteral("Button1"));
    // Handing the button to the background lets its paintEvent draw the frame around it.
    centre->bouton = bouton_imprimer;
    connect(bouton_imprimer, &QPushButton::clicked, this, [this] { imprimer_notes_classe(); });
}

void Tform33::disposer_grille()
{
    GrilleTexte* g = grille_notes;
    // Row 0 holds the turned TP titles, hence 200 pixels; row 1 holds headers and TP numbers; both
    // stay fixed. Column 0 is the place, 1 the name, 2 the average, then one 24-pixel column per
    // TP from column 3.
    g->definir_nombre_colonnes(NB_COLONNES_NOTES);
    g->definir_nombre_lignes(3);
    g->definir_colonnes_fixes(0);
    g->definir_lignes_fixes(2);
    g->definir_hauteur_ligne_defaut(24);
    g->definir_hauteur_ligne(0, 200);
    g->definir_hauteur_ligne(1, 50);
    g->definir_largeur_colonne(0, 30);
    g->definir_largeur_colonne(1, 160);
    g->definir_largeur_colonne(2, 60);
    for (int c = 3; c < NB_COLONNES_NOTES; ++c)
        g->definir_largeur_colonne(c, 24);
}

void Tform33::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // Spontaneous shows come from the window system, such as a restore; only shows requested by
    // the program rebuild the page.
    if (e->spontaneous())
        return;
    // A missing template is only reported; the page is still filled.
    if (!fichier_template_existe(FICHIER_NOTATION))
        dialogues::information(QStringLiteral("Aucun style de notation défini"), this);
    installer_menu_principal(this);
    libelle_titre->setText(
        libelle_notes_classe(classe_courante, semestre_courant, moyennes_par_semestre, nom_fichier_affiche));
    remplir_notes_classe();
    bouton_imprimer->setVisible(!style_couleurs());
}

void Tform33::remplir_notes_classe()
{
    // The table is recomputed from the global follow-up data on every fill, so the grid follows
    // the current class, semester and selected TPs.
    tableau_ = ::remplir_notes_classe(suivi, classe_courante, semestre_courant, moyennes_par_semestre, TP_selectionnes,
                                      mode_notation);
    GrilleTexte* g = grille_notes;
    // At least one body row is kept under the two fixed rows: 12 students give 14 rows, an empty
    // class gives 3.
    g->definir_nombre_lignes(std::max(int(tableau_.lignes.size()), 1) + 2);
    // Every body row is cleared first, so the spare row of an empty class shows blank.
    for (int r = 2; r < g->nombre_lignes(); ++r)
        g->vider_ligne(r);
    for (int k = 0; k < tableau_.lignes.size(); ++k) {
        const ligne_notes_classe& l = tableau_.lignes[k];
        const int r = k + 2;
        g->definir_cellule(0, r, QString::number(l.place));
        g->definir_cellule(1, r, l.nom);
        g->definir_cellule(2, r, l.moyenne);
        for (int j = 0; j < NB_COLONNES_TP_NOTES; ++j)
            g->definir_cellule(j + 3, r, l.notes.value(j));
    }
    // Every column shows; rows past the page's room scroll under the fixed ones.
    const QSize totale = g->taille_totale();
    // If the total height is, say, 730, the grid is 560 high and widened by the scroll bar's
    // width, so no column hides behind the bar.
    const int hauteur = std::min(totale.height(), HAUTEUR_GRILLE_MAX);
    const int barre = totale.height() > HAUTEUR_GRILLE_MAX ? g->verticalScrollBar()->sizeHint().width() : 0;
    g->setGeometry(GAUCHE_GRILLE, HAUT_GRILLE, totale.width() + barre, hauteur);
    // The print button follows the grid's bottom edge, 14 pixels below it.
    bouton_imprimer->setGeometry(GAUCHE_GRILLE + 20, HAUT_GRILLE + hauteur + 14, 100, 28);
    g->definir_ligne_courante(2);
    g->viewport()->update();
    // Repainting the background moves the frame along with the button.
    centralWidget()->update();
}

void Tform33::dessiner_cellule(const EtatCellule& etat, StyleCellule& style) const
{
    const int c = etat.colonne;
    const int r = etat.ligne;
    const bool colonne_TP = c >= 3 && c < NB_COLONNES_NOTES;
    style.alignement = Qt::AlignCenter;

    if (r <= 1) {
        style.police.setBold(true);
        style.police.setPointSize(8);
        style.couleur_texte = Qt::black;
        // Above place, name and average both header rows blend into the page; only row 1 gets a
        // word from entetes, indexed by column 0 to 2.
        if (!colonne_TP) {
            style.fond = couleur_bgr(COULEUR_FOND_PAGE);
            style.cadre = couleur_bgr(COULEUR_FOND_PAGE);
            if (r == 1) {
                static const char* const entetes[] = {"N°", "Elève", "Moyenne"};
                style.texte = QString::fromUtf8(entetes[c]);
            }
            return;
        }
        style.fond = couleur_bgr(r == 0 ? COULEUR_TITRES_TP : COULEUR_NUMEROS_TP);
        // k counts TPs from 1: column 3 gives k 1, reads titres_colonnes at index 0 and is
        // labelled "TP1" in row 1. A column without a title keeps its coloured, empty header.
        const int k = c - 2;
        const QString titre = tableau_.titres_colonnes.value(k - 1);
        if (titre.isEmpty())
            return;
        style.texte = r == 0 ? titre : QStringLiteral("TP%1").arg(k);
        style.texte_tourne = true;
        style.alignement = Qt::AlignLeft | Qt::AlignVCenter;
        return;
    }

    const int i = r - 2;
    // Stays a null QChar when the row or column has no flag, which matches none of the tests
    // below.
    QChar drapeau;
    if (i >= 0 && i < tableau_.lignes.size()) {
        if (c == 2)
            drapeau = tableau_.lignes[i].drapeau_moyenne;
        else if (colonne_TP)
            drapeau = tableau_.lignes[i].drapeaux.value(c - 3);
    }
    if (c == 1)
        style.alignement = Qt::AlignLeft | Qt::AlignVCenter;
    style.police.setBold(c == 1 || c == 2);
    style.couleur_texte = Qt::black;
    if (c >= 2) {
        // A mark flagged 'M' changes colour and turns bold only under mode "100"; under "010"
        // every mark and average is bold.
        if (mode_notation == QLatin1String("100") && drapeau == u'M') {
            style.couleur_texte = couleur_bgr(COULEUR_NOTE_FAIBLE);
            style.police.setBold(true);
        } else if (mode_notation == QLatin1String("010")) {
            style.police.setBold(true);
        }
    }
    if (style_couleurs() && colonne_TP) {
        // Flags 'A' to 'E' map to bands 1 to 5 of couleurs_tranches, so 'C' gives 3; any other
        // flag keeps the default background but still gets the black frame.
        const int bande = drapeau.unicode() - u'A' + 1;
        if (bande >= 1 && bande <= 5)
            style.fond = couleur_bgr(couleurs_tranches[bande]);
        style.cadre = Qt::black;
    }
}

bool Tform33::imprimer_notes_classe()
{
    QPrinter imprimante(QPrinter::HighResolution);
    // Cancelling the dialog returns before any painter is started.
    if (!impression::choisir_imprimante_paysage(imprimante, this))
        return false;
    imprimante.setDocName(libelle_titre->text());
    QPainter p;
    if (!impression::commencer_impression(p, imprimante)) {
        // Timers are switched back on along both paths once the dialog has been accepted, whether
        // the painter starts or not.
        activer_minuteries();
        return false;
    }
    imprimer_grille_notes(p, imprimante);
    p.end();
    activer_minuteries();
    return true;
}

void Tform33::imprimer_grille_notes(QPainter& p, QPrinter& imprimante)
{
    const QFont police_grille = grille_notes->font();
    // The grid's font is rebuilt for the printer device so its point size maps to printer pixels;
    // its line spacing is the text height given to the layout.
    QFont police_cellule(police_grille, p.device());
    mesures_impression_notes m;
    m.page = QSize(p.device()->width(), p.device()->height());
    m.dpi_imprimante = imprimante.resolution();
    m.dpi_ecran = logicalDpiX();
    m.hauteur_texte = QFontMetrics(police_cellule, p.device()).lineSpacing();

    const QList<TP_imprime> TP = TP_imprimes(suivi, semestre_courant, moyennes_par_semestre, TP_selectionnes);
    // All placement is done by disposer_impression_notes, which returns positioned elements per
    // page; the loop below only draws them.
    const QList<page_impression_notes> pages = disposer_impression_notes(
        libelle_titre->text(), lignes_impression_notes(tableau_, TP), legende_impression_notes(TP), m);

    QFont police_entete(QStringLiteral("Times New Roman"), 12);
    for (int n = 0; n < pages.size(); ++n) {
        // A new page is started only between pages, so no blank sheet comes before the first.
        if (n > 0)
            imprimante.newPage();
        for (const element_impression_notes& e : pages[n].elements) {
            p.setPen(Qt::black);
            switch (e.sorte) {
            case element_impression_notes::Titre:
            case element_impression_notes::NumeroPage: {
                QFont f(police_entete, p.device());
                f.setBold(e.gras);
                p.setFont(f);
                p.drawText(e.rect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, e.texte);
                break;
            }
            case element_impression_notes::Cellule: {
                QFont f = police_cellule;
                f.setBold(e.gras);
                p.setFont(f);
                p.save();
                // The clip inside save and restore keeps long text within its cell, and the border
                // is drawn after restore so it is not clipped.
                p.setClipRect(e.rect);
                if (e.centre)
                    p.drawText(e.rect, Qt::AlignCenter, e.texte);
                else
                    p.drawText(e.rect.adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, e.texte);
                p.restore();
                p.drawRect(e.rect);
                break;
            }
            case element_impression_notes::Legende:
                p.setFont(police_cellule);
                p.drawText(e.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, e.texte);
                break;
            }
        }
    }
}

void Tform33::closeEvent(QCloseEvent* e)
{
    // Closing this page closes the program, through the main window's questions.
    e->accept();
    // When the program is already ending, the main window is not asked to close again.
    if (Form1 && !application_terminee())
        Form1->close();
}
