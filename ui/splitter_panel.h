#pragma once
// A bar the user drags to share space between two neighbouring widgets, and a
// group box class with no behaviour of its own.
//
// The bar resizes one of its two controls when the drag ends: the control's
// height (or width) becomes fixed at its new value and the parent's layout
// gives the rest of the space to its neighbours. In a layout the control never
// grows past what its neighbours leave at their minimum size, and the line
// that follows the mouse stops there too, so the bar ends where it is released
// and no widget covers another. Which control changes follows the controls'
// alignment (definir_alignement), as the bar's own Align follows the side it
// is stuck to.

#include <QFrame>
#include <QGroupBox>
#include <QList>
#include <QPointer>
#include <QRect>
#include <climits>
#include <optional>

class QRubberBand;

using TMonGroupBox = QGroupBox;

// The side a widget is stuck to in its parent (alClient: it fills the rest).
enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// A widget's alignment, kept on the widget itself (alNone until set).
void definir_alignement(QWidget* w, TAlign a);
TAlign alignement_de(const QWidget* w);

// ---- The bar's rules, free of any widget ----

// The position of the bar's top (or left) edge in its parent while it is
// dragged: at least `limite_debut` from the parent's top-left, and its far edge
// at least `limite_fin` from the parent's bottom-right (the top-left limit wins
// when the parent is too small for both).
int position_barre_limitee(int position, int epaisseur, int etendue_parent, int limite_debut, int limite_fin);

// The controlled widget's new size: the old size plus the distance moved, at
// least 1; a size reaching the parent's extent becomes that extent - 3.
int taille_apres_deplacement(int ancienne, int deplacement, int etendue_parent);

// The largest height (or width) a widget may take in its parent's layout:
// its own plus what the other items of the layout can give up down to their
// minimum size. Without a layout there is no such bound (INT_MAX).
int taille_maximale_disposee(const QWidget* controle, Qt::Orientation sens);

// Which control a drag resizes, from the controls' alignment (nullopt: no
// such control). The second control changes by minus the distance moved, so
// the bar ends where it was released.
enum class redimension { aucune, hauteur_premier, hauteur_second, largeur_premier, largeur_second };
redimension controle_redimensionne(std::optional<TAlign> premier, std::optional<TAlign> second);

// The sibling a bar aligned on `cote` takes as its first control: the one
// found 1 pixel outside the bar's edge on that side (above a top bar, below a
// bottom bar, left of a left bar, right of a right bar). Index in `voisins`, or -1.
int voisin_du_bord(const QRect& barre, TAlign cote, const QList<QRect>& voisins);

// Thickness of the line that follows the mouse while the bar is dragged.
int epaisseur_ligne(int epaisseur_barre);

class TSplitterPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int LIMITE_DEFAUT = 20;

    explicit TSplitterPanel(QWidget* parent = nullptr);
    ~TSplitterPanel() override;

    // The resized controls. A window, or the bar itself, is refused and leaves
    // the property empty; a destroyed control clears it.
    QWidget* ControlFirst() const { return premier_; }
    void setControlFirst(QWidget* w);
    QWidget* ControlSecond() const { return second_; }
    void setControlSecond(QWidget* w);

    int TopLeftLimit() const { return limite_debut_; }
    void setTopLeftLimit(int v) { limite_debut_ = v; }
    int BottomRightLimit() const { return limite_fin_; }
    void setBottomRightLimit(int v) { limite_fin_ = v; }
    // Sets both limits.
    void setLimitOffset(int v);

    // Top or bottom makes a horizontal bar 3 pixels high, left or right a
    // vertical bar 3 pixels wide. With neither control set, the sibling just
    // outside the bar's edge on that side becomes ControlFirst.
    TAlign Align() const { return align_; }
    void setAlign(TAlign a);
    // Height of a horizontal bar, width of a vertical one.
    int epaisseur() const;
    void setEpaisseur(int e);
    bool horizontale() const { return align_ == TAlign::alTop || align_ == TAlign::alBottom; }
    bool orientee() const { return horizontale() || align_ == TAlign::alLeft || align_ == TAlign::alRight; }

    bool en_suivi() const { return suivi_; }
    // The line's position (top or left edge, parent coordinates) while dragged.
    int position_ligne() const { return position_ligne_; }
    QRubberBand* ligne() const { return ligne_; }

    // Asks OnPosChanging whether the bar may move to (X, Y) in its parent.
    virtual void PosChanging(int X, int Y, bool& AllowChange);
    // Tells OnPosChanged the bar has moved.
    virtual void PosChanged();

signals:
    void OnPosChanging(TSplitterPanel* Sender, int X, int Y, bool& AllowChange);
    void OnPosChanged(TSplitterPanel* Sender);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool accepter_position();
    void placer_ligne(int position);
    void finir_suivi();
    void appliquer_deplacement(int deplacement);
    redimension redimension_demandee() const;
    void borner_ligne();
    int position_accessible(int position) const;
    int position_barre() const;
    int etendue_parent() const;
    Qt::CursorShape curseur_barre() const;

    QPointer<QWidget> premier_;
    QPointer<QWidget> second_;
    int limite_debut_ = LIMITE_DEFAUT;
    int limite_fin_ = LIMITE_DEFAUT;
    TAlign align_ = TAlign::alNone;
    bool suivi_ = false;
    int souris_depart_ = 0;
    // Where the line may go, from what the layout lets the control take.
    int position_min_ = INT_MIN;
    int position_max_ = INT_MAX;
    int position_ligne_ = 0;
    QRubberBand* ligne_ = nullptr;
};
