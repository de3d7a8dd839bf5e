/*
 * Implements a bar the user drags with the left button to resize one of two neighbouring widgets.
 * A press starts tracking, shows a rubber-band line in the parent and installs an application-wide
 * event filter so Escape can cancel. Moves slide the line within the parent limits and the layout
 * bound. The release asks OnPosChanging for approval before fixing the chosen control's new height
 * or width. The free functions hold the rules without widgets, and alignment is kept as a dynamic
 * property, so any widget can carry one.
 */
#include "ui/splitter_panel.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRubberBand>
#include <algorithm>

namespace {

// Name of the dynamic property that holds a widget's TAlign as an int; definir_alignement writes
// it and alignement_de reads it.
constexpr char PROPRIETE_ALIGNEMENT[] = "Align";
// Thickness in pixels a bar gets when created and whenever setAlign gives it a new oriented
// alignment.
constexpr int EPAISSEUR_CREATION = 3;

}  // namespace

void definir_alignement(QWidget* w, TAlign a)
{
    if (w)
        w->setProperty(PROPRIETE_ALIGNEMENT, static_cast<int>(a));
}

TAlign alignement_de(const QWidget* w)
{
    if (!w)
        return TAlign::alNone;
    bool ok = false;
    const int v = w->property(PROPRIETE_ALIGNEMENT).toInt(&ok);
    // A missing property, a non-integer value or one outside alNone..alClient all read as alNone,
    // so a stray value never becomes an invalid TAlign.
    if (!ok || v < static_cast<int>(TAlign::alNone) || v > static_cast<int>(TAlign::alClient))
        return TAlign::alNone;
    return static_cast<TAlign>(v);
}

int position_barre_limitee(int position, int epaisseur, int etendue_parent, int limite_debut, int limite_fin)
{
    // Example: parent 400, bar 3, limits 20 and 20 give a maximum of 377, so 390 becomes 377 and 5
    // becomes 20; if the maximum drops below limite_debut, the outer std::max makes limite_debut
    // win.
    const int maximum = etendue_parent - limite_fin - epaisseur;
    return std::max(limite_debut, std::min(position, maximum));
}

int taille_apres_deplacement(int ancienne, int deplacement, int etendue_parent)
{
    // Example: old 100 moved by -150 gives 1; old 100 moved by +350 in a 400 parent gives 450,
    // which reaches the extent and becomes 397.
    int taille = std::max(1, ancienne + deplacement);
    if (taille >= etendue_parent)
        taille = std::max(1, etendue_parent - 3);
    return taille;
}

redimension controle_redimensionne(std::optional<TAlign> premier, std::optional<TAlign> second)
{
    // Tests run in this order. A top first control and a bottom second control give aucune,
    // because each height case needs the other control absent or alClient.
    if (premier == TAlign::alTop && (!second || *second == TAlign::alClient))
        return redimension::hauteur_premier;
    if (second == TAlign::alBottom && (!premier || *premier == TAlign::alClient))
        return redimension::hauteur_second;
    if (premier == TAlign::alLeft)
        return redimension::largeur_premier;
    if (second == TAlign::alRight)
        return redimension::largeur_second;
    return redimension::aucune;
}

int taille_maximale_disposee(const QWidget* controle, Qt::Orientation sens)
{
    const QWidget* parent = controle ? controle->parentWidget() : nullptr;
    // Only a QBoxLayout on the parent gives a bound; no parent, no layout or another kind of
    // layout gives INT_MAX.
    const auto* boite = qobject_cast<const QBoxLayout*>(parent ? parent->layout() : nullptr);
    if (!boite)
        return INT_MAX;
    const bool vertical = sens == Qt::Vertical;
    auto etendue = [vertical](QSize s) { return vertical ? s.height() : s.width(); };
    const bool boite_verticale =
        boite->direction() == QBoxLayout::TopToBottom || boite->direction() == QBoxLayout::BottomToTop;
    // Across the layout the control has the layout's whole extent.
    if (boite_verticale != vertical)
        return etendue(boite->contentsRect().size());
    int cede = 0;
    bool present = false;
    // Each item other than the control adds what it has above its minimum along the layout's
    // direction. Hidden widgets add nothing, items without a widget (spacers) are counted, and an
    // item already at or below its minimum adds 0.
    for (int i = 0; i < boite->count(); ++i) {
        QLayoutItem* item = boite->itemAt(i);
        if (item->widget() == controle) {
            present = true;
            continue;
        }
        if (item->widget() && item->widget()->isHidden())
            continue;
        cede += std::max(0, etendue(item->geometry().size()) - etendue(item->minimumSize()));
    }
    // A control that is not a direct item of this layout has no bound.
    if (!present)
        return INT_MAX;
    // Example: the control is 100 high and its neighbours are 150 and 80 with minimums 50 and 80,
    // which gives 100 + 100 + 0 = 200.
    return etendue(controle->size()) + cede;
}

int voisin_du_bord(const QRect& barre, TAlign cote, const QList<QRect>& voisins)
{
    // The probe point lies one pixel outside the middle of the chosen edge; QRect's bottom() and
    // right() are the last pixels inside, so +1 is already outside.
    const QPoint centre = barre.center();
    QPoint point;
    switch (cote) {
    case TAlign::alTop:
        point = QPoint(centre.x(), barre.top() - 1);
        break;
    case TAlign::alBottom:
        point = QPoint(centre.x(), barre.bottom() + 1);
        break;
    case TAlign::alLeft:
        point = QPoint(barre.left() - 1, centre.y());
        break;
    case TAlign::alRight:
        point = QPoint(barre.right() + 1, centre.y());
        break;
    // alNone and alClient have no edge to look across.
    default:
        return -1;
    }
    // The first rectangle that holds the point wins, so when siblings overlap the list order
    // decides.
    for (int i = 0; i < voisins.size(); ++i)
        if (voisins[i].contains(point))
            return i;
    return -1;
}

// Example: a bar 3 thick gets a 2-pixel line; a bar 10 thick gets an 8-pixel line, which
// placer_ligne centres with 1 pixel on each side.
int epaisseur_ligne(int epaisseur_barre) { return epaisseur_barre < 4 ? 2 : epaisseur_barre - 2; }

TSplitterPanel::TSplitterPanel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::NoFrame);
    setAutoFillBackground(true);
    // align_ starts as alNone, so no thickness is fixed and the size stays free until setAlign
    // orients the bar.
    resize(185, EPAISSEUR_CREATION);
}

TSplitterPanel::~TSplitterPanel()
{
    // The application filter is installed only while tracking, so it is removed here if the bar
    // dies in the middle of a drag.
    if (suivi_)
        qApp->removeEventFilter(this);
}

void TSplitterPanel::setControlFirst(QWidget* w) { premier_ = (w && w != this && !w->isWindow()) ? w : nullptr; }

void TSplitterPanel::setControlSecond(QWidget* w) { second_ = (w && w != this && !w->isWindow()) ? w : nullptr; }

void TSplitterPanel::setLimitOffset(int v)
{
    limite_debut_ = v;
    limite_fin_ = v;
}

Qt::CursorShape TSplitterPanel::curseur_barre() const
{
    // A horizontal bar moves up and down, hence SplitVCursor; a bar with no orientation shows the
    // plain arrow.
    if (horizontale())
        return Qt::SplitVCursor;
    if (orientee())
        return Qt::SplitHCursor;
    return Qt::ArrowCursor;
}

void TSplitterPanel::setAlign(TAlign a)
{
    // Size constraints are reset only on a real change, so setting the same side again keeps a
    // thickness chosen through setEpaisseur.
    const bool change = a != align_;
    align_ = a;
    // The bar stores its own alignment as the property too, so alignement_de reads it as for any
    // other widget.
    definir_alignement(this, a);
    if (change && orientee()) {
        // The length is freed from any earlier fixed size and left to expand, while setEpaisseur
        // fixes the thickness just after.
        if (horizontale()) {
            setMinimumWidth(0);
            setMaximumWidth(QWIDGETSIZE_MAX);
            setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        } else {
            setMinimumHeight(0);
            setMaximumHeight(QWIDGETSIZE_MAX);
            setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        }
        setEpaisseur(EPAISSEUR_CREATION);
    }
    setCursor(curseur_barre());
    // The neighbour search only runs for an oriented bar that has a parent and neither control
    // set, so an explicit choice is never replaced.
    if (premier_ || second_ || !orientee() || !parentWidget())
        return;
    QList<QWidget*> freres;
    QList<QRect> zones;
    // freres and zones are filled together with the same indexes, so the index returned by
    // voisin_du_bord maps back to its widget; geometry() is in parent coordinates, like the bar's
    // own.
    for (QWidget* w : parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != this && !w->isWindow() && !w->isHidden()) {
            freres << w;
            zones << w->geometry();
        }
    const int i = voisin_du_bord(geometry(), a, zones);
    if (i >= 0)
        setControlFirst(freres[i]);
}

int TSplitterPanel::epaisseur() const { return horizontale() ? height() : width(); }

void TSplitterPanel::setEpaisseur(int e)
{
    if (horizontale())
        setFixedHeight(e);
    else if (orientee())
        setFixedWidth(e);
}

int TSplitterPanel::position_barre() const { return horizontale() ? y() : x(); }

int TSplitterPanel::etendue_parent() const
{
    const QWidget* p = parentWidget();
    // With no parent the extent is 0, so the maximum in position_barre_limitee is negative and
    // every position becomes limite_debut.
    if (!p)
        return 0;
    return horizontale() ? p->height() : p->width();
}

void TSplitterPanel::PosChanging(int X, int Y, bool& AllowChange) { emit OnPosChanging(this, X, Y, AllowChange); }

void TSplitterPanel::PosChanged() { emit OnPosChanged(this); }

bool TSplitterPanel::accepter_position()
{
    // AllowChange starts true, so with no slot connected the move is accepted; a connected slot
    // may clear it through the reference.
    bool autorise = true;
    // The coordinate along the bar's axis is the line's pending position, and the other one is the
    // bar's current one.
    if (horizontale())
        PosChanging(x(), position_ligne_, autorise);
    else
        PosChanging(position_ligne_, y(), autorise);
    return autorise;
}

void TSplitterPanel::placer_ligne(int position)
{
    // The position is recorded even when there is no line, because the release uses
    // position_ligne_ to compute the move.
    position_ligne_ = position;
    if (!ligne_)
        return;
    const int e = epaisseur_ligne(epaisseur());
    const int decalage = (epaisseur() - e) / 2;
    if (horizontale())
        ligne_->setGeometry(x(), position + decalage, width(), e);
    else
        ligne_->setGeometry(position + decalage, y(), e, height());
}

void TSplitterPanel::mousePressEvent(QMouseEvent* e)
{
    // Other buttons, a bar with no orientation or no parent, and a press during a drag all go to
    // QFrame.
    if (e->button() != Qt::LeftButton || !orientee() || !parentWidget() || suivi_) {
        QFrame::mousePressEvent(e);
        return;
    }
    // Mouse positions are mapped to the parent so they share a frame with position_barre and the
    // line.
    const QPoint p = mapToParent(e->position().toPoint());
    suivi_ = true;
    souris_depart_ = horizontale() ? p.y() : p.x();
    // The line is a child of the parent, so it is recreated if the bar has changed parent since
    // the last drag, and the old one is deleted first.
    if (!ligne_ || ligne_->parentWidget() != parentWidget()) {
        delete ligne_;
        ligne_ = new QRubberBand(QRubberBand::Line, parentWidget());
        ligne_->setObjectName(QStringLiteral("ligne_deplacement"));
    }
    // Bounds are computed once per drag, from the layout as it is at the press.
    borner_ligne();
    placer_ligne(position_barre());
    ligne_->show();
    ligne_->raise();
    // Installed on the application so that Escape reaches eventFilter whichever widget has focus.
    qApp->installEventFilter(this);
    e->accept();
}

void TSplitterPanel::mouseMoveEvent(QMouseEvent* e)
{
    if (!suivi_) {
        QFrame::mouseMoveEvent(e);
        return;
    }
    const QPoint p = mapToParent(e->position().toPoint());
    const int souris = horizontale() ? p.y() : p.x();
    // Example: bar at 100, press at 101 and mouse now at 151 give 150 before clamping; the bar
    // itself stays put until the release.
    placer_ligne(position_accessible(position_barre() + souris - souris_depart_));
    // The check runs on every move, and the forbidden cursor shows while OnPosChanging refuses the
    // pending position.
    setCursor(accepter_position() ? curseur_barre() : Qt::ForbiddenCursor);
    e->accept();
}

void TSplitterPanel::mouseReleaseEvent(QMouseEvent* e)
{
    if (!suivi_ || e->button() != Qt::LeftButton) {
        QFrame::mouseReleaseEvent(e);
        return;
    }
    const QPoint p = mapToParent(e->position().toPoint());
    const int souris = horizontale() ? p.y() : p.x();
    placer_ligne(position_accessible(position_barre() + souris - souris_depart_));
    const bool accepte = accepter_position();
    // Tracking ends whether or not the move is accepted: the filter is removed, the line is hidden
    // and the cursor is restored.
    finir_suivi();
    if (accepte) {
        // The move is the line's final position minus the bar's; only the control's size changes
        // here, and the layout then places the widgets.
        appliquer_deplacement(position_ligne_ - position_barre());
        PosChanged();
    }
    e->accept();
}

bool TSplitterPanel::eventFilter(QObject* o, QEvent* e)
{
    // Escape during a drag cancels it without resizing anything and is consumed, so the focused
    // widget never receives it.
    if (suivi_ && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        finir_suivi();
        return true;
    }
    return QFrame::eventFilter(o, e);
}

void TSplitterPanel::finir_suivi()
{
    suivi_ = false;
    if (ligne_)
        ligne_->hide();
    qApp->removeEventFilter(this);
    setCursor(curseur_barre());
}

redimension TSplitterPanel::redimension_demandee() const
{
    // An unset control becomes nullopt, while a set control with no property reads as alNone;
    // controle_redimensionne treats these two cases differently.
    auto alignement = [](const QWidget* w) -> std::optional<TAlign> {
        if (!w)
            return std::nullopt;
        return alignement_de(w);
    };
    return controle_redimensionne(alignement(premier_), alignement(second_));
}

// The line stops where the control would grow past what its layout gives.
void TSplitterPanel::borner_ligne()
{
    // The bounds are reset first, so a drag with no control to resize or no box layout is limited
    // only by the parent limits.
    position_min_ = INT_MIN;
    position_max_ = INT_MAX;
    const redimension r = redimension_demandee();
    QWidget* controle =
        (r == redimension::hauteur_premier || r == redimension::largeur_premier) ? premier_.data() : second_.data();
    if (r == redimension::aucune || !controle)
        return;
    const Qt::Orientation sens =
        (r == redimension::hauteur_premier || r == redimension::hauteur_second) ? Qt::Vertical : Qt::Horizontal;
    const int maximum = taille_maximale_disposee(controle, sens);
    if (maximum == INT_MAX)
        return;
    // Example: the control is 100 high and the layout allows 200, so it may grow by 100. A top
    // first control sets position_max_ to the bar's position + 100; a bottom second control grows
    // as the bar moves up, so it sets position_min_ to the position − 100.
    const int croissance = std::max(0, maximum - (sens == Qt::Vertical ? controle->height() : controle->width()));
    if (r == redimension::hauteur_premier || r == redimension::largeur_premier)
        position_max_ = position_barre() + croissance;
    else
        position_min_ = position_barre() - croissance;
}

int TSplitterPanel::position_accessible(int position) const
{
    const int p = position_barre_limitee(position, epaisseur(), etendue_parent(), limite_debut_, limite_fin_);
    // Each bound is widened to include the bar's current position, so a bar already past its bound
    // is not pushed away and std::clamp always gets low <= high. Example: bar at 50 and
    // position_max_ 40 allow up to 50.
    return std::clamp(p, std::min(position_min_, position_barre()), std::max(position_max_, position_barre()));
}

void TSplitterPanel::appliquer_deplacement(int deplacement)
{
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    const int hauteur = parent->height();
    const int largeur = parent->width();
    auto borne = [](QWidget* w, Qt::Orientation sens, int taille) {
        // The size from taille_apres_deplacement is capped again by what the layout allows now.
        return std::min(taille, taille_maximale_disposee(w, sens));
    };
    switch (redimension_demandee()) {
    case redimension::hauteur_premier:
        premier_->setFixedHeight(
            borne(premier_, Qt::Vertical, taille_apres_deplacement(premier_->height(), deplacement, hauteur)));
        break;
    case redimension::hauteur_second:
        // The second control grows when the bar moves toward the first, hence -deplacement.
        // Example: a move of -30 makes a 100-high bottom control 130.
        second_->setFixedHeight(
            borne(second_, Qt::Vertical, taille_apres_deplacement(second_->height(), -deplacement, hauteur)));
        break;
    case redimension::largeur_premier:
        premier_->setFixedWidth(
            borne(premier_, Qt::Horizontal, taille_apres_deplacement(premier_->width(), deplacement, largeur)));
        break;
    case redimension::largeur_second:
        second_->setFixedWidth(
            borne(second_, Qt::Horizontal, taille_apres_deplacement(second_->width(), -deplacement, largeur)));
        break;
    case redimension::aucune:
        return;
    }
    // Activating the layout applies the new fixed size at once instead of at the next layout pass.
    if (QLayout* l = parent->layout())
        l->activate();
}
