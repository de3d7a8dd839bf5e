#pragma once
// A panel that scrolls lines of text across its client area, one pixel per
// tick, optionally beside a picture (the glyph).
//
// With AsyncDrawing (the default) the timer's worker composes each step into the
// off-screen image under the panel's lock, from a snapshot that recalculation
// takes on the GUI thread under the same lock, then posts a repaint of the text
// rectangle; paintEvent copies the image under the lock. Widgets and the glyph
// (a pixmap) are only touched on the GUI thread. Without AsyncDrawing every tick
// runs on the GUI thread.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QMutex>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "ui/threaded_timer.h"

class QPainter;

enum TGlyphLayout { glGlyphLeft, glGlyphRight, glGlyphTop, glGlyphBottom };
enum TScrollDirection { sdVertical, sdHorizontal };
enum TTextStyle { tsNone, tsLowered, tsRaised, tsSpace };
enum TPanelBevel { bvNone, bvLowered, bvRaised, bvSpace };

// ---- Plain computations of the panel (no window needed) ----

// Index of the first line that is not blank once trimmed (lines.size() when none).
int premiere_ligne(const QStringList& lignes);
// Index of the last line that is not blank once trimmed (-1 when none).
int derniere_ligne(const QStringList& lignes);
// Font height + leading, one more pixel unless the style is none.
int hauteur_ligne(int hauteur_police, int interligne, TTextStyle style);

// Room taken by the frame on every side: border + each bevel that is not none.
int largeur_cadre(TPanelBevel exterieur, TPanelBevel interieur, int largeur_biseau, int largeur_bordure);

struct disposition_panneau {
    QRect peinture;      // client rectangle inside the frame
    QRect texte;         // where the text scrolls (empty rectangle at the origin when it has no area)
    QPoint glyphe;       // top-left corner of the glyph
};

// The paint rectangle, the text rectangle and the glyph's place. hauteur_lignes
// is the height of the lines from the first to the last non-blank one, used to
// shrink the text rectangle vertically when scrolling horizontally.
disposition_panneau calculer_disposition(QSize client, int cadre, QSize glyphe, TGlyphLayout place,
                                         TScrollDirection sens, int hauteur_lignes);

// The scroll count at which the run ends.
int defilement_maximum(TScrollDirection sens, QRect texte, int nombre_lignes, int premiere,
                       int hauteur, int ligne_plus_large);

// What one tick does: draw the next step, start again from 0, or stop the run.
enum class action_tick { Dessiner, Recommencer, Arreter };
action_tick pas_tick(int compte, int maximum, bool cycle);

// Everything a step needs, copied on the GUI thread.
struct etat_defilement {
    QStringList lignes;
    int premiere = 0;
    int hauteur = 0;             // line height
    int maximum = 0;
    int compte = 0;
    QSize image;                 // text rectangle's size
    QPoint origine_peinture;     // paint rectangle's corner, relative to the image
    QSize taille_peinture;
    TScrollDirection sens = sdVertical;
    bool droite_a_gauche = false;
    Qt::Alignment alignement = Qt::AlignHCenter;
    TTextStyle style = tsNone;
    QFont police;
    QColor couleur_texte = Qt::black;
    QColor couleur_fond = Qt::white;
    QColor couleur_relief = Qt::white;   // button highlight, for the lowered and raised styles
    std::function<void(QPainter&, const QRect&)> peindre_fond;  // OnPaintClient, else a fill
};

struct ligne_placee {
    int indice;   // index in lignes
    QRect rect;   // relative to the image
};
// The rectangles of the lines drawn at one step.
std::vector<ligne_placee> rectangles_lignes(const etat_defilement& e);
// Composes one step into the image (which has the text rectangle's size).
void composer_pas(const etat_defilement& e, QImage& image);

// Draws a bevel of the given width around r and shrinks r by it.
void peindre_biseau(QPainter& p, QRect& r, TPanelBevel style, int largeur, const QPalette& palette);
// Draws a pixmap whose colour at its bottom-left pixel is transparent.
void dessiner_transparent(QPainter& p, const QRect& cible, const QPixmap& image);
inline int largeur_rect(const QRect& r) { return r.width(); }
inline int hauteur_rect(const QRect& r) { return r.height(); }
inline int maximum_entiers(int a, int b) { return a > b ? a : b; }

// ---- The panel ----

class TScrollingPanel : public QWidget {
    Q_OBJECT
public:
    using Evenement = std::function<void(QObject* sender)>;
    using EvenementDessin = std::function<void(QObject* sender, QPainter& canvas, const QRect& rect)>;

    explicit TScrollingPanel(QWidget* parent = nullptr);
    ~TScrollingPanel() override;

    bool Active() const { return actif_; }
    void setActive(bool v);
    Qt::Alignment Alignment() const { return alignement_; }
    void setAlignment(Qt::Alignment a);
    bool AsyncDrawing() const { return asynchrone_; }
    void setAsyncDrawing(bool v);
    bool Cycled() const;
    void setCycled(bool v);
    const QPixmap& Glyph() const { return glyphe_; }
    void setGlyph(const QPixmap& g);
    TGlyphLayout GlyphLayout() const { return place_glyphe_; }
    void setGlyphLayout(TGlyphLayout g);
    int Interval() const { return minuterie_.Interval(); }
    void setInterval(int ms) { minuterie_.setInterval(ms); }
    QStringList Lines() const;
    void setLines(const QStringList& l);
    void ajouter_ligne(const QString& ligne);
    TScrollDirection ScrollDirection() const { return sens_; }
    void setScrollDirection(TScrollDirection s);
    TTextStyle TextStyle() const { return style_; }
    void setTextStyle(TTextStyle s);
    TPanelBevel BevelOuter() const { return biseau_exterieur_; }
    void setBevelOuter(TPanelBevel b);
    TPanelBevel BevelInner() const { return biseau_interieur_; }
    void setBevelInner(TPanelBevel b);
    int BevelWidth() const { return largeur_biseau_; }
    void setBevelWidth(int w);
    int BorderWidth() const { return largeur_bordure_; }
    void setBorderWidth(int w);

    void setOnPaintClient(EvenementDessin e) { on_paint_client_ = std::move(e); }
    void setOnStartPlay(Evenement e) { on_start_play_ = std::move(e); }
    void setOnStopPlay(Evenement e) { on_stop_play_ = std::move(e); }

    // One tick of the internal timer (tests call it directly).
    void tick();

    // State, for tests.
    int compte() const;
    int maximum() const;
    disposition_panneau disposition() const;
    QImage image_memoire() const;   // a copy; null while inactive
    TThreadedTimer& minuterie() { return minuterie_; }

protected:
    virtual void PaintClient(QPainter& p, const QRect& r);
    virtual void StartPlay();
    virtual void StopPlay();
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void recalculer();
    void reafficher();
    void activer();
    void desactiver();
    etat_defilement instantane() const;

    mutable QMutex verrou_;          // image, state and snapshot
    bool actif_ = false;
    bool asynchrone_ = true;
    bool cycle_ = false;
    bool en_destruction_ = false;
    Qt::Alignment alignement_ = Qt::AlignHCenter;
    QPixmap glyphe_;
    TGlyphLayout place_glyphe_ = glGlyphLeft;
    QStringList lignes_;
    TScrollDirection sens_ = sdVertical;
    TTextStyle style_ = tsNone;
    TPanelBevel biseau_exterieur_ = bvLowered;
    TPanelBevel biseau_interieur_ = bvNone;
    int largeur_biseau_ = 1;
    int largeur_bordure_ = 0;
    EvenementDessin on_paint_client_;
    Evenement on_start_play_;
    Evenement on_stop_play_;

    int compte_ = 0;
    int maximum_ = 0;
    unsigned course_ = 0;            // number of the current run (a late stop of an old run is ignored)
    disposition_panneau disposition_;
    etat_defilement etat_;           // snapshot taken by recalculation
    QImage* image_ = nullptr;        // present only while active
    std::vector<QPointer<QWidget>> enfants_caches_;
    TThreadedTimer minuterie_;
};
