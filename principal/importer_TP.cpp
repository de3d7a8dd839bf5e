/*
 * Builds and runs the TP import page. Six source lists show the TP titles of each semester of
 * suivi_import, and six target lists show those of the open record suivi. Dropping a title on a
 * target asks etat_ to place it there. Each showing by the program reopens etat_ from both records
 * and refills all twelve lists. Valider writes etat_ into suivi and marks it modified, while
 * Annuler or closing the window only closes etat_; both then return to Form1. The lists are
 * redrawn from etat_ after each change, and the source items add only their place, kept in
 * Qt::UserRole.
 */
#include "principal/importer_TP.h"
#include "ui/noms_pages.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "principal/Ecran_principal.h"
#include "principal/importer_competences.h"
#include "ui/couleurs.h"
#include "ui/dialogues.h"
#include "ui/pages.h"

// Set by the constructor; the destructor clears it only while it still points to that page.
TForm51* Form51 = nullptr;

namespace {

// Geometry of a group: three class columns of two semester lists each.
constexpr int LARGEUR_LISTE = 155;
constexpr int ECART_LISTES = 6;
// 2 × 155 + 6 = 316 pixels, the width of one class column holding its two semester lists.
constexpr int LARGEUR_CLASSE = 2 * LARGEUR_LISTE + ECART_LISTES;
constexpr int ECART_CLASSES = 12;
constexpr int MARGE_GROUPE = 12;
constexpr int Y_BANNIERE = 20;
constexpr int Y_SEMESTRE = 40;
constexpr int Y_LISTES = 58;
constexpr int HAUTEUR_SOURCES = 220;
constexpr int HAUTEUR_CIBLES = 196;

const char* const BANNIERES[NB_CLASSES] = {
    "<-------------------------------- Classe de seconde ---------------------------------->",
    "<-------------------------------- Classe de première ---------------------------------->",
    "<-------------------------------- Classe de terminale ---------------------------------->"};

// Semester s runs from 1 to NB_SEMESTRES, with two semesters per class column. For s = 4: c = 1,
// so x = 12 + 1 × (316 + 12) + 1 × (155 + 6) = 501.
int x_liste(int s)
{
    const int c = (s - 1) / 2;
    return MARGE_GROUPE + c * (LARGEUR_CLASSE + ECART_CLASSES) + ((s - 1) % 2) * (LARGEUR_LISTE + ECART_LISTES);
}

// The banner's text is kept whole: its font shrinks until it fits above its two lists.
void ajuster_police(QLabel* l)
{
    QFont f = l->font();
    // Shrinks by half a point while the text is wider than the label, and stops at 5 points even
    // if the text still does not fit. The label's width must therefore be set before the call.
    while (f.pointSizeF() > 5 && QFontMetrics(f).horizontalAdvance(l->text()) > l->width())
        f.setPointSizeF(f.pointSizeF() - 0.5);
    l->setFont(f);
}

}  // namespace

TForm51::TForm51()
{
    // The global points to the page from the start of construction.
    Form51 = this;
    setObjectName(noms_pages::TForm51);
    setWindowTitle(QStringLiteral("Importation de TP(s)"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(1011, 651);

    construire_groupes();
    construire_listes(groupe_sources, true);
    construire_listes(groupe_cibles, false);
    construire_boutons();

    // The menu command is connected only when Form1 and its importer_TP action exist.
    if (Form1 && Form1->commandes().importer_TP)
        connect(Form1->commandes().importer_TP, &QAction::triggered, this, [] { commande_importer_TP(); });
    enregistrer_page(this);
}

TForm51::~TForm51()
{
    if (Form51 == this)
        Form51 = nullptr;
}

void TForm51::construire_groupes()
{
    groupe_sources = new QGroupBox(QStringLiteral(" TP(s) à importer "), this);
    groupe_sources->setObjectName(QStringLiteral("GroupBox1"));
    // Height 58 + 220 + 12 = 290 from y 4 ends at 294, above the target group at 302. That group
    // is 58 + 196 + 44 = 298 high, which leaves room for the buttons at y 262.
    groupe_sources->setGeometry(8, 4, 995, Y_LISTES + HAUTEUR_SOURCES + 12);
    groupe_cibles = new QGroupBox(QStringLiteral(" TP(s) du fichier ouvert "), this);
    groupe_cibles->setObjectName(QStringLiteral("GroupBox2"));
    groupe_cibles->setGeometry(8, 302, 995, Y_LISTES + HAUTEUR_CIBLES + 44);
}

void TForm51::construire_listes(QGroupBox* groupe, bool source)
{
    // Labels: banners then semesters, numbered across both groups.
    const int premier_label = source ? 1 : 10;
    // Sources get Label1..3 for banners and Label4..9 for semesters; targets get Label10..12 and
    // Label13..18.
    for (int c = 1; c <= NB_CLASSES; ++c) {
        auto* banniere = new QLabel(QString::fromUtf8(BANNIERES[c - 1]), groupe);
        banniere->setObjectName(QStringLiteral("Label%1").arg(premier_label + c - 1));
        banniere->setGeometry(x_liste(2 * c - 1), Y_BANNIERE, LARGEUR_CLASSE, 16);
        banniere->setAlignment(Qt::AlignCenter);
        ajuster_police(banniere);
    }
    for (int s = 1; s <= NB_SEMESTRES; ++s) {
        // 2 - s % 2 gives 1 for odd s and 2 for even s, so each class shows Semestre 1 then
        // Semestre 2.
        auto* l = new QLabel(QStringLiteral("Semestre %1").arg(2 - s % 2), groupe);
        l->setObjectName(QStringLiteral("Label%1").arg(premier_label + NB_CLASSES + s - 1));
        l->setGeometry(x_liste(s), Y_SEMESTRE, LARGEUR_LISTE, 16);

        // Sources carry list numbers s and targets NB_SEMESTRES + s; accepte and deposer receive
        // these numbers. Sources can only be dragged from, and targets can only take drops.
        auto* liste = new ListeGlisser(source ? s : NB_SEMESTRES + s, this, FORMAT_GLISSER_IMPORT_TP, groupe);
        liste->setDragEnabled(source);
        liste->setAcceptDrops(!source);
        liste->setDragDropMode(source ? QAbstractItemView::DragOnly : QAbstractItemView::DropOnly);
        liste->setObjectName(QStringLiteral("ListBox%1").arg(source ? s : NB_SEMESTRES + s));
        liste->setGeometry(x_liste(s), Y_LISTES, LARGEUR_LISTE, source ? HAUTEUR_SOURCES : HAUTEUR_CIBLES);
        (source ? listes_sources : listes_cibles)[s] = liste;
    }
}

void TForm51::construire_boutons()
{
    for (int t = 1; t <= NB_SEMESTRES; ++t) {
        auto* b = new QPushButton(QStringLiteral("Supprimer"), groupe_cibles);
        b->setObjectName(QStringLiteral("Button%1").arg(t));
        b->setGeometry(x_liste(t), Y_LISTES + HAUTEUR_CIBLES + 8, LARGEUR_LISTE, 26);
        // Each button captures its own t, so it removes from target list t.
        connect(b, &QPushButton::clicked, this, [this, t] { supprimer(t); });
        boutons_supprimer[t] = b;
    }
    bouton_annuler = new QPushButton(QStringLiteral("Annuler"), this);
    bouton_annuler->setObjectName(QStringLiteral("Button7"));
    bouton_annuler->setGeometry(783, 610, 100, 30);
    connect(bouton_annuler, &QPushButton::clicked, this, &TForm51::annuler);
    bouton_valider = new QPushButton(QStringLiteral("Valider"), this);
    bouton_valider->setObjectName(QStringLiteral("Button8"));
    bouton_valider->setGeometry(895, 610, 100, 30);
    connect(bouton_valider, &QPushButton::clicked, this, &TForm51::valider);
}

ListeGlisser* TForm51::liste_source(int s) const
{
    // Indexes run from 1, as the lists were stored; out of range gives null.
    return s >= 1 && s <= NB_SEMESTRES ? listes_sources[s] : nullptr;
}

ListeGlisser* TForm51::liste_cible(int t) const
{
    return t >= 1 && t <= NB_SEMESTRES ? listes_cibles[t] : nullptr;
}

bool TForm51::accepte(int cible, int source, const QList<int>& lignes) const
{
    // Accepts only a drop of exactly one existing row, from a source number onto a target number.
    // liste_source is reached only after the source range test, so it is never null there. Two
    // rows, or a drop from list 9 onto list 10, are refused.
    return cible > NB_SEMESTRES && cible <= 2 * NB_SEMESTRES && source >= 1 && source <= NB_SEMESTRES
           && lignes.size() == 1 && liste_source(source)->item(lignes.first());
}

void TForm51::deposer(int cible, int source, const QList<int>& lignes, int)
{
    // A copy: the title stays in its source list. The item holds its place.
    if (accepte(cible, source, lignes))
        deposer(cible - NB_SEMESTRES, source, liste_source(source)->item(lignes.first())->data(Qt::UserRole).toInt());
}

void TForm51::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A restore by the window system returns before etat_ is reopened.
    if (e->spontaneous())
        return;  // restored by the window system: the drops made so far stay
    // Any earlier showing's unvalidated drops are discarded here, as etat_ is rebuilt from
    // suivi_import and suivi.
    etat_.ouvrir(suivi_import, suivi);
    afficher_sources();
    for (int t = 1; t <= NB_SEMESTRES; ++t)
        afficher_cible(t);
}

void TForm51::afficher_sources()
{
    for (int s = 1; s <= NB_SEMESTRES; ++s) {
        QListWidget* l = listes_sources[s];
        l->clear();
        for (const etat_import_TP::titre_source& ts : etat_.titres_source(s)) {
            auto* item = new QListWidgetItem(ts.titre, l);
            // The item keeps its place from etat_, which the drop passes on instead of the row.
            item->setData(Qt::UserRole, ts.place);
        }
    }
}

void TForm51::afficher_cible(int t)
{
    QListWidget* l = listes_cibles[t];
    l->clear();
    l->addItems(etat_.titres_cible(t));
}

void TForm51::deposer(int t, int s, int j)
{
    QString refus;
    // The target is redrawn only on success. A refusal with an empty text is silent.
    if (etat_.deposer(t, s, j, &refus))
        afficher_cible(t);
    else if (!refus.isEmpty())
        dialogues::information(refus, this);
}

void TForm51::supprimer(int t)
{
    QListWidget* l = liste_cible(t);
    // A current row that is no longer selected removes nothing.
    if (!l || !l->currentItem() || !l->currentItem()->isSelected())
        return;
    // etat_ counts rows from 1, hence currentRow() + 1.
    if (etat_.supprimer(t, l->currentRow() + 1))
        afficher_cible(t);
}

void TForm51::valider()
{
    etat_.valider(suivi);
    // The record is marked modified on every Valider, even when nothing was dropped.
    suivi_modifie = true;
    etat_.fermer();
    if (Form1)
        afficher_seul(Form1);
}

void TForm51::annuler()
{
    etat_.fermer();
    if (Form1)
        afficher_seul(Form1);
}

void TForm51::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), couleur_bgr(COULEUR_FOND_PAGE));
}

void TForm51::closeEvent(QCloseEvent* e)
{
    // A close from the window manager acts as "Annuler".
    e->accept();
    // The close is always accepted; annuler runs only while the application is not ending.
    if (!application_terminee())
        annuler();
}

// ---------------------------------------------------------------------------

void commande_importer_TP()
{
    // The page is shown only after the other file was read and while Form51 exists.
    if (preparer_import_TP() && Form51)
        afficher_seul(Form51);
}
