/*
 * Lays out, fills, paints and prints the rotation planning page, and runs the editor's print
 * command. imprimer_rotation checks the chosen group, refuses a name representable_cp1252 rejects,
 * stores the rotation, then either exports to Word or builds a TForm75 on the stack, calls
 * preparer and runs it modally. preparer sizes the grid for the clamped pair count, reads
 * planning_ through lire_planning and calls remplir_planning; paintEvent draws the legend lines of
 * planning_ straight onto the page, so preparer must run before the page is shown.
 */
#include "tp/planning_rotation.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "core/cp1252.h"
#include "ui/couleurs.h"
#include "ui/dialogues.h"
#include "ui/grille_texte.h"
#include "ui/impression.h"
#include "ui/noms_pages.h"
#include "ui/place_ecran.h"
#include "tp/export_planning.h"

namespace {

QFont police_legende(const QFont& base)
{
    QFont f = base;
    f.setBold(true);
    return f;
}

}  // namespace

TForm75::TForm75(QWidget* parent) : QDialog(parent)
{
    setObjectName(noms_pages::TForm75);
    setWindowTitle(QStringLiteral("Planning de rotation de TPS"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    libelle_nom = new QLabel(this);
    libelle_nom->setTextFormat(Qt::PlainText);
    libelle_nom->setObjectName(QStringLiteral("Label1"));
    QFont gras = libelle_nom->font();
    gras.setBold(true);
    gras.setPixelSize(16);
    libelle_nom->setFont(gras);

    grille = new GrilleTexte(this);
    grille->setObjectName(QStringLiteral("st"));
    grille->definir_lignes_fixes(0);
    grille->definir_colonnes_fixes(0);
    grille->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grille->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grille->setFocusPolicy(Qt::NoFocus);
    // Each cell's background comes from couleur_cellule_planning of its text; row 0 stays bold and
    // centred, the pairs column is bold, top-left and multi-line, other body cells are centred and
    // plain.
    grille->definir_dessin_cellule([](const EtatCellule& e, StyleCellule& s) {
        s.fond = couleur_bgr(couleur_cellule_planning(e.texte));
        s.couleur_texte = Qt::black;
        s.police.setBold(true);
        if (e.colonne == 0 && e.ligne >= 1) {
            // The two members of a pair on two lines, from the top-left corner.
            s.alignement = Qt::AlignLeft | Qt::AlignTop;
            s.plusieurs_lignes = true;
        } else {
            s.alignement = Qt::AlignCenter;
            if (e.ligne >= 1)
                s.police.setBold(false);
        }
    });

    bouton_imprimer = new QPushButton(QStringLiteral("Imprimer"), this);
    bouton_imprimer->setObjectName(QStringLiteral("Button1"));
    bouton_imprimer->setAutoDefault(false);
    connect(bouton_imprimer, &QPushButton::clicked, this, &TForm75::imprimer);
}

void TForm75::preparer(int g)
{
    // The global pair count is clamped to 0..NB_BINOMES and the grid gets n+1 rows and columns: 4
    // pairs give a 5 by 5 grid, dates in row 0 and pairs in column 0.
    const int n = std::clamp(nombre_binomes, 0, NB_BINOMES);
    const geometrie_planning geo = calculer_geometrie_planning(n);
    grille->definir_nombre_colonnes(n + 1);
    grille->definir_nombre_lignes(n + 1);
    grille->definir_largeur_colonne(0, geo.largeur_colonne_0);
    for (int c = 1; c <= n; ++c)
        grille->definir_largeur_colonne(c, geo.largeur_colonne);
    for (int r = 0; r <= n; ++r)
        grille->definir_hauteur_ligne(r, geo.hauteur_ligne);
    // The grid shows every cell, from the dates row and the pairs column: it
    // grows by what its grid lines and frame take beyond the layout's allowance,
    // and the page with it.
    const QSize supplement = (grille->taille_totale() - geo.grille.size()).expandedTo(QSize(0, 0));
    grille->setGeometry(QRect(geo.grille.topLeft(), geo.grille.size() + supplement));
    const QSize client = geo.client + supplement;
    setFixedSize(client);

    // "Imprimer" 20 pixels from the right edge, its top clear of the legend.
    bouton_imprimer->adjustSize();
    const int bas_legende = position_legende(std::max(n, 1)).y() + QFontMetrics(police_legende(font())).height();
    bouton_imprimer->move(client.width() - 20 - bouton_imprimer->width(),
                          std::max(8, std::min(bas_legende + 4, geo.grille.top() - bouton_imprimer->height() - 4)));

    // Read after the layout; planning_.n then bounds the fill loops.
    planning_ = lire_planning(suivi, semestre_rotation, g, rotation_editee, n);
    remplir_planning();
    centrer_sur_ecran(this);
}

void TForm75::remplir_planning()
{
    libelle_nom->setText(planning_.nom);
    libelle_nom->adjustSize();
    const int largeur_nom = QFontMetrics(libelle_nom->font()).horizontalAdvance(planning_.nom);
    // The text width is measured apart so gauche_nom_planning can place the name against the page
    // width.
    libelle_nom->move(gauche_nom_planning(width(), largeur_nom), 8);
    for (int r = 0; r <= planning_.n; ++r)
        for (int c = 0; c <= planning_.n; ++c)
            grille->definir_cellule(c, r, planning_.cellule(c, r));
}

void TForm75::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The page paints its own white background, which the print capture takes as well.
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    p.setFont(police_legende(font()));
    const QFontMetrics m(p.font());
    for (int i = 1; i <= planning_.legende.size(); ++i) {
        const QPoint coin = position_legende(i);
        // Each legend line is kept to one line, from its corner to the page's right edge.
        p.drawText(QRect(coin, QSize(width() - coin.x(), m.height())), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   planning_.legende.at(i - 1));
    }
}

void TForm75::imprimer()
{
    // The button is hidden during the capture so it stays off the paper, then shown again and the
    // page repainted.
    bouton_imprimer->hide();
    const QImage image = impression::capturer(this);
    impression::Options options;
    options.ajuster_a_la_page = true;
    impression::imprimer_capture(image, options, this);
    bouton_imprimer->show();
    update();
}

void imprimer_rotation(contenu_rotation contenu, const QString& nom, int g, const QString& texte_groupe,
                       QWidget* editeur)
{
    // Every message of the check is shown, even when it passes; only a failed check stops here,
    // before anything is stored.
    const verification_planning v = verifier_planning(contenu.groupes[g], g);
    for (const QString& message : v.messages)
        dialogues::information(message, editeur);
    if (!v.correcte())
        return;
    QString refuse;
    if (!representable_cp1252(nom, &refuse)) {
        dialogues::avertissement(message_caractere_refuse(refuse), editeur);
        return;
    }
    // nombre_binomes is set from the check before either branch, since preparer reads it.
    nombre_binomes = v.binomes;
    const int dates = int(contenu.groupes[g].dates.size());
    // contenu is a by-value copy, so the name set here changes only what is stored, not the
    // editor's content.
    contenu.nom = nom;
    enregistrer_rotation(contenu, semestre_rotation, rotation_editee);
    // The value 0 chooses the Word export; any other value shows the planning page.
    if (impression_standard == 0) {
        exporter_planning_word(g, texte_groupe, dates, editeur);
    } else {
        TForm75 page(editeur);
        page.preparer(g);
        dialogues::executer(&page);
    }
}
