/*
 * A page shows one student's diagnostic chart: the name, a three-colour legend and, for each
 * competence, two bars side by side with a code below them. preparer only stores the name and
 * data. Each showEvent redraws the chart into an image, shows it in a label that scrolls sideways,
 * and fills two read-only memos with the competence list, 12 lines each. Imprimer captures the
 * central widget without its button and prints it. Closing the page returns to the student sheet
 * TForm31.
 */
#include "notation/diagnostic_eleve.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPolygon>
#include <QPushButton>
#include <QScrollArea>
#include <QTextOption>

#include "core/referentiel/template_fichiers.h"
#include "principal/Ecran_principal.h"
#include "ui/couleurs.h"
#include "ui/impression.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"

TForm47* Form47 = nullptr;

namespace {

// Sizes are in pixels. Bars stand on BASE_BARRES, 430 pixels down the 460-pixel image, and each
// competence takes PAS_BARRES = 32 pixels across.
constexpr int LARGEUR_PAGE = 900;
constexpr int HAUTEUR_PAGE = 682;
constexpr int HAUTEUR_IMAGE = 460;
constexpr int BASE_BARRES = 430;
constexpr int LARGEUR_BARRE = 12;
constexpr int PAS_BARRES = 32;

// Left edge of the bar pair for competence k, counted from 1: k = 1 gives 60 and k = 3 gives 124.
// The pair spans 2×LARGEUR_BARRE = 24 pixels, leaving 8 pixels before the next pair.
int gauche_barres(int k) { return 60 + (k - 1) * PAS_BARRES; }

// The student's name: at most two lines in a box that stops short of the
// legend, broken between words (after a space or a hyphen), in 16 points or
// less down to 7. A name still too wide at 7 points also breaks inside its
// words, and its lines go on below the box, in the room the bars leave.
const QRect CADRE_NOM(20, 5, 190, 30);
// PLACE_NOM has the same origin and width as CADRE_NOM but is 95 pixels high; the name is drawn
// there. CADRE_NOM only serves to choose the font size.
const QRect PLACE_NOM(20, 5, 190, 95);
constexpr int DISPOSITION_NOM = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
constexpr qreal TAILLE_NOM = 16.0;
constexpr qreal TAILLE_NOM_MIN = 7.0;

// Draws one bar rising hauteur pixels from BASE_BARRES, filled with couleur and outlined in black.
// texte is centred in a 32-pixel-wide box whose middle is 15 pixels above the bar's top.
void barre(QPainter& p, int gauche, int hauteur, std::uint32_t couleur, const QString& texte)
{
    const QColor c = couleur_bgr(couleur);
    p.setPen(Qt::black);
    p.setBrush(c);
    QPolygon forme;
    forme << QPoint(gauche, BASE_BARRES) << QPoint(gauche + LARGEUR_BARRE, BASE_BARRES)
          << QPoint(gauche + LARGEUR_BARRE, BASE_BARRES - hauteur) << QPoint(gauche, BASE_BARRES - hauteur);
    p.drawPolygon(forme);
    const int haut = BASE_BARRES - hauteur - 15;
    p.drawText(QRect(gauche - 10, haut - 8, LARGEUR_BARRE + 20, 16), Qt::AlignCenter, texte);
}

}  // namespace

TForm47::TForm47()
{
    Form47 = this;
    setObjectName(noms_pages::TForm47);
    setWindowTitle(QStringLiteral("Fiche individuelle de diagnostic"));
    construire();
    enregistrer_page(this);
}

TForm47::~TForm47()
{
    if (Form47 == this)
        Form47 = nullptr;
}

void TForm47::construire()
{
    auto* centre = new QWidget(this);
    centre->setObjectName(QStringLiteral("fond"));
    peindre_fond_page(centre);
    setCentralWidget(centre);
    centre->setFixedSize(LARGEUR_PAGE, HAUTEUR_PAGE);

    // More competences than the page's width holds: the chart scrolls sideways.
    auto* defilement = new QScrollArea(centre);
    defilement->setObjectName(QStringLiteral("defilement_diagramme"));
    defilement->setGeometry(0, 0, LARGEUR_PAGE, HAUTEUR_IMAGE + 20);
    defilement->setFrameShape(QFrame::NoFrame);
    defilement->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vue_diagramme = new QLabel;
    vue_diagramme->setObjectName(QStringLiteral("Image1"));
    defilement->setWidget(vue_diagramme);

    const auto memo = [centre](const char* nom, int gauche) {
        auto* m = new QPlainTextEdit(centre);
        m->setObjectName(QString::fromLatin1(nom));
        m->setReadOnly(true);
        m->setLineWrapMode(QPlainTextEdit::NoWrap);
        m->setGeometry(gauche, HAUTEUR_IMAGE + 24, 435, 150);
        return m;
    };
    competences_1_12 = memo("Memo1", 10);
    competences_13_24 = memo("Memo2", 455);

    bouton_imprimer = new QPushButton(QStringLiteral("Imprimer"), centre);
    bouton_imprimer->setObjectName(QStringLiteral("Button1"));
    bouton_imprimer->setGeometry(LARGEUR_PAGE - 110, HAUTEUR_PAGE - 34, 100, 28);
    connect(bouton_imprimer, &QPushButton::clicked, this, [this] { imprimer(); });
}

void TForm47::preparer(const QString& nom, const donnees_diagramme& donnees)
{
    // The values are only stored; drawing waits for the next show.
    nom_ = nom;
    donnees_ = donnees;
}

void TForm47::showEvent(QShowEvent* e)
{
    // Redrawn on every show, so data given to preparer since the last show is used.
    image_ = dessiner_diagramme(nom_, donnees_);
    vue_diagramme->setPixmap(QPixmap::fromImage(image_));
    vue_diagramme->resize(image_.size());

    // The competence list, 12 lines in each memo; a missing list leaves them empty.
    const QStringList lignes = lire_fichier_template(FICHIER_LISTE_COMPETENCES).value_or(QStringList());
    competences_1_12->setPlainText(texte_des_lignes(lignes.mid(0, 12)));
    competences_13_24->setPlainText(texte_des_lignes(lignes.mid(12, 12)));
    QMainWindow::showEvent(e);
}

QImage TForm47::dessiner_diagramme(const QString& nom, const donnees_diagramme& donnees)
{
    const int nb = int(donnees.barres.size());
    // The image widens with the number of competences. For nb = 30, gauche_barres(31) + 20 = 60 +
    // 960 + 20 = 1040 pixels, wider than the 900-pixel page, so the area scrolls.
    const int largeur = std::max(LARGEUR_PAGE, gauche_barres(nb + 1) + 20);
    QImage image(largeur, HAUTEUR_IMAGE, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);

    p.setFont(police_nom(nom, &image));
    p.setPen(couleur_bgr(0xFF0000));
    QTextOption disposition(Qt::AlignLeft | Qt::AlignTop);
    // Breaks between words first, and inside a word only when that word alone is too wide. This is
    // the case police_nom leaves at 7 points.
    disposition.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    p.drawText(QRectF(PLACE_NOM), nom, disposition);

    QFont police(QStringLiteral("Arial"), 8);
    p.setFont(police);
    const struct {
        int haut;
        std::uint32_t couleur;
        const char* texte;
    } legende[] = {
        {10, COULEUR_AC, "Compétence acquise"},
        {25, COULEUR_EC, "Compétence en cours d'acquisition"},
        {40, COULEUR_ED_NA, "Difficulté dans l'acquisition de la compétence ou compétence non acquise"},
    };
    for (const auto& l : legende) {
        p.fillRect(QRect(220, l.haut, 40, 15), couleur_bgr(l.couleur));
        p.setPen(Qt::black);
        p.drawText(QRect(270, l.haut, largeur - 280, 15), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(l.texte));
    }

    // Without any evaluation there is no scale, and no bar to draw.
    if (donnees.echelle <= 0)
        return image;
    // Each competence gets a bar from hauteur_n, couleur and texte_n, then one beside it from
    // hauteur_v, couleur_v and texte_v. Its code is centred beneath the pair.
    for (int k = 1; k <= nb; ++k) {
        const barre_diagramme& b = donnees.barres[k - 1];
        const int x = gauche_barres(k);
        barre(p, x, b.hauteur_n, b.couleur, b.texte_n);
        barre(p, x + LARGEUR_BARRE, b.hauteur_v, b.couleur_v, b.texte_v);
        p.setPen(Qt::black);
        p.drawText(QRect(x - 4, BASE_BARRES + 5, 2 * LARGEUR_BARRE + 8, 16), Qt::AlignHCenter | Qt::AlignTop, b.code);
    }
    return image;
}

QFont TForm47::police_nom(const QString& nom, QPaintDevice* surface)
{
    // Size 16, smaller by half points until the whole name fits its box, or 7.
    QFont police(QStringLiteral("Arial"), TAILLE_NOM);
    // Stops at the first size whose wrapped bounding rectangle lies inside CADRE_NOM, otherwise at
    // 7 points. Going from 16 down to 7 takes at most 18 steps of 0.5.
    while (police.pointSizeF() > TAILLE_NOM_MIN) {
        const QRect pris = QFontMetrics(police, surface).boundingRect(CADRE_NOM, DISPOSITION_NOM, nom);
        if (CADRE_NOM.contains(pris))
            break;
        police.setPointSizeF(police.pointSizeF() - 0.5);
    }
    return police;
}

bool TForm47::imprimer()
{
    // The button is hidden during the capture so it is not printed, then shown again whatever the
    // print result.
    bouton_imprimer->hide();
    const QImage capture = impression::capturer(centralWidget());
    const bool imprime = impression::imprimer_capture(capture, impression::Options{}, this);
    bouton_imprimer->show();
    return imprime;
}

void TForm47::closeEvent(QCloseEvent* e)
{
    // Back to the student sheet.
    e->accept();
    // During application shutdown no page is shown.
    if (application_terminee())
        return;
    if (QWidget* fiche = page_nommee(noms_pages::TForm31))
        afficher_seul(fiche);
}
