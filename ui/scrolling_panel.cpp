/*
 * Scrolls lines of text through an off-screen image one pixel per tick, beside an optional glyph.
 * Free functions compute the layout, the run's length, each line's rectangle and the frame, and
 * the panel feeds them. recalculer rebuilds the layout, the image and the snapshot etat_ on the
 * GUI thread while active. tick advances compte_, composes the step and asks for a repaint or a
 * stop, and paintEvent draws frame, client, glyph and image. verrou_ guards what tick shares with
 * the GUI thread.
 */
#include "ui/scrolling_panel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QThread>
#include <algorithm>

// ---- Plain computations ----

int premiere_ligne(const QStringList& lignes)
{
    int i = 0;
    while (i < lignes.size() && lignes.at(i).trimmed().isEmpty())
        ++i;
    return i;
}

int derniere_ligne(const QStringList& lignes)
{
    int i = int(lignes.size()) - 1;
    while (i >= 0 && lignes.at(i).trimmed().isEmpty())
        --i;
    return i;
}

int hauteur_ligne(int hauteur_police, int interligne, TTextStyle style)
{
    return hauteur_police + interligne + (style == tsNone ? 0 : 1);
}

int largeur_cadre(TPanelBevel exterieur, TPanelBevel interieur, int largeur_biseau, int largeur_bordure)
{
    int w = largeur_bordure;
    if (exterieur != bvNone)
        w += largeur_biseau;
    if (interieur != bvNone)
        w += largeur_biseau;
    return w;
}

disposition_panneau calculer_disposition(QSize client, int cadre, QSize glyphe, TGlyphLayout place,
                                         TScrollDirection sens, int hauteur_lignes)
{
    disposition_panneau d;
    const int cl = 0, ct = 0, cr = client.width(), cb = client.height();
    d.peinture = QRect(cl + cadre, ct + cadre, std::max(0, cr - cl - 2 * cadre), std::max(0, cb - ct - 2 * cadre));
    // Text rectangle as left, top, right (excluded), bottom (excluded).
    const int marge = cadre + 3;
    int l = cl + marge, t = ct + marge, r = cr - marge, b = cb - marge;
    const int gw = glyphe.width(), gh = glyphe.height();
    if (gw > 0 && gh > 0) {
        switch (place) {
        case glGlyphLeft:
            // With a 200×100 client, frame 1 and a 32×32 glyph on the left, l=4, t=4 and b=96, so
            // the glyph stands at (7, 34), centred but never above the text's top, and the text
            // starts at x=43.
            d.glyphe = QPoint(l + 3, std::max(t, t + (b - t - gh) / 2));
            l = d.glyphe.x() + gw + cadre + 3;
            break;
        case glGlyphRight:
            d.glyphe = QPoint(std::max(l, r - 3 - gw), std::max(t, t + (b - t - gh) / 2));
            r = d.glyphe.x() - cadre - 3;
            break;
        case glGlyphTop:
            d.glyphe = QPoint(std::max(l, l + (r - l - gw) / 2), t + 3);
            t = d.glyphe.y() + gh + cadre + 6;
            break;
        case glGlyphBottom:
            d.glyphe = QPoint(std::max(l, l + (r - l - gw) / 2), std::max(t, b - 3 - gh));
            b = d.glyphe.y() - cadre - 6;
            break;
        }
    }
    // Scrolling sideways, the text rectangle shrinks to the lines' height and is centred on it:
    // from top 4, a 92-pixel-high area and 38 pixels of lines give top 31 and bottom 69.
    if (sens == sdHorizontal && hauteur_lignes >= 0 && hauteur_lignes < b - t) {
        t += (b - t - hauteur_lignes) / 2;
        b = t + hauteur_lignes;
    }
    d.texte = (r > l && b > t) ? QRect(l, t, r - l, b - t) : QRect(0, 0, 0, 0);
    return d;
}

int defilement_maximum(TScrollDirection sens, QRect texte, int nombre_lignes, int premiere, int hauteur,
                       int ligne_plus_large)
{
    // Vertically the run lasts until every line from the first non-blank one to the end of the
    // list has risen from below the area past its top: a 92-pixel area and 4 lines of 19 pixels
    // give 168. Sideways it is the widest line plus the width.
    if (sens == sdVertical)
        return texte.height() + std::max(0, nombre_lignes - premiere) * hauteur;
    return ligne_plus_large + texte.width();
}

action_tick pas_tick(int compte, int maximum, bool cycle)
{
    if (compte < maximum)
        return action_tick::Dessiner;
    return cycle ? action_tick::Recommencer : action_tick::Arreter;
}

std::vector<ligne_placee> rectangles_lignes(const etat_defilement& e)
{
    std::vector<ligne_placee> lignes;
    const int W = e.image.width(), H = e.image.height();
    if (e.lignes.isEmpty() || W <= 0 || H <= 0)
        return lignes;
    int l = 0, t = 0, r = W;
    if (e.sens == sdVertical) {
        // Vertically the first line's top starts at the image's bottom and rises one pixel per
        // count: H=92, compte=10 and height 19 put it at 82 to 101, and the next line, at 101,
        // ends the loop.
        t = H - e.compte;
    } else if (!e.droite_a_gauche) {
        // Sideways every line spans the widest line's width (maximum − W) and enters from the
        // right edge, or from the left one right to left; the lines stay stacked from the image's
        // top.
        l = W - e.compte;
        r = l + e.maximum - W;
    } else {
        r = e.compte;
        l = r - (e.maximum - W);
    }
    int b = t + e.hauteur;
    // The end counts as one more, empty line.
    for (int i = e.premiere; i <= e.lignes.size(); ++i) {
        if (t >= H)
            break;
        if (b > 0 && i < e.lignes.size())
            lignes.push_back({i, QRect(l, t, r - l, b - t)});
        t += e.hauteur;
        b += e.hauteur;
    }
    return lignes;
}

void composer_pas(const etat_defilement& e, QImage& image)
{
    if (image.isNull())
        return;
    QPainter p(&image);
    // The background is painted at the paint rectangle's place relative to the image, so it lines
    // up with the client painting paintEvent puts around the text.
    const QRect fond(e.origine_peinture, e.taille_peinture);
    if (e.peindre_fond)
        e.peindre_fond(p, fond);
    else
        p.fillRect(fond, e.couleur_fond);
    p.setFont(e.police);
    // Only the horizontal part of the alignment is kept, and TextDontClip lets a line wider than
    // its rectangle still show.
    const int drapeaux = int(e.alignement & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextSingleLine
                         | Qt::TextExpandTabs | Qt::TextDontClip;
    for (const ligne_placee& l : rectangles_lignes(e)) {
        const QString& texte = e.lignes.at(l.indice);
        if (e.style == tsLowered || e.style == tsRaised) {
            p.setPen(e.couleur_relief);
            // The relief copy goes one pixel down-right for lowered text and up-left for raised
            // text, and the text is drawn over it.
            const int d = e.style == tsLowered ? 1 : -1;
            p.drawText(l.rect.translated(d, d), drapeaux, texte);
        }
        p.setPen(e.couleur_texte);
        p.drawText(l.rect, drapeaux, texte);
    }
}

void peindre_biseau(QPainter& p, QRect& r, TPanelBevel style, int largeur, const QPalette& palette)
{
    if (style == bvNone)
        return;
    const QColor ombre = palette.color(QPalette::Dark);
    const QColor lumiere = palette.color(QPalette::Light);
    const QColor haut = style == bvLowered ? ombre : lumiere;
    const QColor bas = style == bvLowered ? lumiere : ombre;
    // Each pass draws one ring, top and left in the first colour and bottom and right in the
    // second (dark at top-left when lowered), then shrinks r by a pixel per side; bvSpace only
    // shrinks, and a vanished rectangle stops the loop early.
    for (int i = 0; i < largeur && r.width() > 0 && r.height() > 0; ++i) {
        if (style != bvSpace) {
            p.fillRect(QRect(r.left(), r.top(), r.width(), 1), haut);
            p.fillRect(QRect(r.left(), r.top(), 1, r.height()), haut);
            p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bas);
            p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bas);
        }
        r.adjust(1, 1, -1, -1);
    }
}

void dessiner_transparent(QPainter& p, const QRect& cible, const QPixmap& image)
{
    if (image.isNull())
        return;
    QImage im = image.toImage().convertToFormat(QImage::Format_ARGB32);
    // The bottom-left pixel's full ARGB value is the key: every pixel equal to it becomes fully
    // transparent before the image is drawn scaled into cible.
    const QRgb transparente = im.pixel(0, im.height() - 1);
    for (int y = 0; y < im.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(im.scanLine(y));
        for (int x = 0; x < im.width(); ++x)
            if (ligne[x] == transparente)
                ligne[x] = qRgba(0, 0, 0, 0);
    }
    p.drawImage(cible, im);
}

// ---- The panel ----

TScrollingPanel::TScrollingPanel(QWidget* parent) : QWidget(parent)
{
    // A false SyncEvent matches the AsyncDrawing default, since setAsyncDrawing sets it to the
    // negation.
    minuterie_.setEnabled(false);
    minuterie_.setInterval(30);
    minuterie_.setSyncEvent(false);
    minuterie_.setOnTimer([this](QObject*) { tick(); });
}

TScrollingPanel::~TScrollingPanel()
{
    // Set first so that desactiver skips showing the hidden children and repainting a widget being
    // destroyed.
    en_destruction_ = true;
    setActive(false);
    minuterie_.setOnTimer(nullptr);
}

bool TScrollingPanel::Cycled() const
{
    QMutexLocker l(&verrou_);
    return cycle_;
}

void TScrollingPanel::setCycled(bool v)
{
    QMutexLocker l(&verrou_);
    cycle_ = v;
}

void TScrollingPanel::setActive(bool v)
{
    if (v == actif_)
        return;
    if (v)
        activer();
    else
        desactiver();
}

void TScrollingPanel::activer()
{
    {
        QMutexLocker l(&verrou_);
        actif_ = true;
        compte_ = 0;
        // A new run number makes tick's queued stop from an earlier run do nothing.
        ++course_;
    }
    // recalculer does nothing while inactive, so it must follow actif_ = true; it creates the
    // image and the snapshot that the first tick uses.
    recalculer();
    try {
        minuterie_.setEnabled(true);
        StartPlay();
    } catch (...) {
        minuterie_.setEnabled(false);
        QMutexLocker l(&verrou_);
        actif_ = false;
        delete image_;
        image_ = nullptr;
        throw;
    }
    if (en_destruction_)
        return;
    enfants_caches_.clear();
    // Direct children are hidden while the text scrolls. Only those that were not already hidden
    // are remembered, so desactiver shows just them again.
    for (QWidget* enfant : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!enfant->isHidden())
            enfants_caches_.emplace_back(enfant);
        enfant->hide();
    }
    update();
}

void TScrollingPanel::desactiver()
{
    // The timer stops first, waiting out a tick in progress, so no tick draws
    // into the image freed below.
    minuterie_.setEnabled(false);
    {
        QMutexLocker l(&verrou_);
        actif_ = false;
        compte_ = 0;
        delete image_;
        image_ = nullptr;
    }
    StopPlay();
    if (en_destruction_)
        return;
    for (const QPointer<QWidget>& enfant : enfants_caches_)
        if (enfant) {
            enfant->show();
            enfant->update();
        }
    enfants_caches_.clear();
    update();
}

void TScrollingPanel::StartPlay()
{
    if (on_start_play_)
        on_start_play_(this);
}

void TScrollingPanel::StopPlay()
{
    if (on_stop_play_)
        on_stop_play_(this);
}

void TScrollingPanel::PaintClient(QPainter& p, const QRect& r)
{
    if (on_paint_client_)
        on_paint_client_(this, p, r);
    else
        p.fillRect(r, palette().color(QPalette::Window));
}

etat_defilement TScrollingPanel::instantane() const
{
    etat_defilement e;
    e.lignes = lignes_;
    e.sens = sens_;
    e.droite_a_gauche = layoutDirection() == Qt::RightToLeft;
    e.alignement = alignement_;
    e.style = style_;
    e.police = font();
    e.couleur_texte = palette().color(QPalette::WindowText);
    e.couleur_fond = palette().color(QPalette::Window);
    e.couleur_relief = palette().color(QPalette::Light);
    e.image = disposition_.texte.size();
    e.origine_peinture = disposition_.peinture.topLeft() - disposition_.texte.topLeft();
    e.taille_peinture = disposition_.peinture.size();
    if (on_paint_client_) {
        // Runs where the step is composed (the timer's worker with AsyncDrawing).
        EvenementDessin dessin = on_paint_client_;
        QObject* panneau = const_cast<TScrollingPanel*>(this);
        e.peindre_fond = [dessin, panneau](QPainter& p, const QRect& r) { dessin(panneau, p, r); };
    }
    return e;
}

void TScrollingPanel::recalculer()
{
    // Nothing is computed while inactive; activer recalculates with every property set meanwhile.
    const QFontMetrics fm(font());
    QMutexLocker l(&verrou_);
    if (!actif_)
        return;
    if (!image_)
        image_ = new QImage;
    const int premiere = premiere_ligne(lignes_);
    const int hauteur = hauteur_ligne(fm.height(), fm.leading(), style_);
    const int derniere = derniere_ligne(lignes_);
    // Height of the non-blank span; it is 0 when every line is blank, because then the last index
    // is −1 and the first is the size.
    const int hauteur_lignes = derniere >= premiere ? (derniere - premiere + 1) * hauteur : 0;
    const QSize glyphe = glyphe_.isNull() ? QSize() : glyphe_.deviceIndependentSize().toSize();
    disposition_ = calculer_disposition(
        size(), largeur_cadre(biseau_exterieur_, biseau_interieur_, largeur_biseau_, largeur_bordure_), glyphe,
        place_glyphe_, sens_, hauteur_lignes);
    int plus_large = 0;
    for (int i = premiere; i < lignes_.size(); ++i)
        plus_large = maximum_entiers(plus_large, fm.horizontalAdvance(lignes_.at(i)));
    maximum_ = defilement_maximum(sens_, disposition_.texte, int(lignes_.size()), premiere, hauteur, plus_large);
    const QSize taille = disposition_.texte.size();
    // The image is reallocated only when its size changes and starts in the window colour. An
    // empty text rectangle leaves a null image, which tick does not compose into.
    if (taille.isEmpty())
        *image_ = QImage();
    else if (image_->size() != taille) {
        *image_ = QImage(taille, QImage::Format_ARGB32_Premultiplied);
        image_->fill(palette().color(QPalette::Window));
    }
    etat_ = instantane();
    etat_.premiere = premiere;
    etat_.hauteur = hauteur;
    etat_.maximum = maximum_;
    etat_.compte = compte_;
}

void TScrollingPanel::reafficher()
{
    if (actif_)
        update();
}

void TScrollingPanel::tick()
{
    action_tick action = action_tick::Dessiner;
    QRect zone;
    unsigned course = 0;
    {
        QMutexLocker l(&verrou_);
        if (!actif_ || !image_)
            return;
        course = course_;
        action = pas_tick(compte_, maximum_, cycle_);
        if (action != action_tick::Arreter) {
            // The count moves before the step is composed. With maximum 3 and no cycling, ticks
            // compose counts 1, 2 and 3, and the fourth stops the run; when cycling, that fourth
            // tick composes count 0 instead.
            compte_ = action == action_tick::Recommencer ? 0 : compte_ + 1;
            etat_.compte = compte_;
            if (!etat_.lignes.isEmpty() && !image_->isNull()) {
                composer_pas(etat_, *image_);
                zone = disposition_.texte;
            }
        }
    }
    // Stopping and repainting touch the widget, so from the timer's worker they are queued to the
    // GUI thread. A queued stop acts only if course_ still numbers the run that asked.
    const bool fil_gui = QThread::currentThread() == thread();
    if (action == action_tick::Arreter) {
        if (fil_gui)
            setActive(false);
        else
            QMetaObject::invokeMethod(
                this,
                [this, course] {
                    if (course == course_)
                        setActive(false);
                },
                Qt::QueuedConnection);
    } else if (!zone.isEmpty()) {
        if (fil_gui)
            update(zone);
        else
            QMetaObject::invokeMethod(this, [this, zone] { update(zone); }, Qt::QueuedConnection);
    }
}

int TScrollingPanel::compte() const
{
    QMutexLocker l(&verrou_);
    return compte_;
}

int TScrollingPanel::maximum() const
{
    QMutexLocker l(&verrou_);
    return maximum_;
}

disposition_panneau TScrollingPanel::disposition() const
{
    QMutexLocker l(&verrou_);
    return disposition_;
}

QImage TScrollingPanel::image_memoire() const
{
    QMutexLocker l(&verrou_);
    return image_ ? image_->copy() : QImage();
}

void TScrollingPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect r = rect();
    peindre_biseau(p, r, biseau_exterieur_, largeur_biseau_, palette());
    p.fillRect(r, palette().color(QPalette::Window));
    // For a panel larger than its frame, r ends on the same rectangle as disposition_.peinture,
    // since both drop the border and each bevel that is not none.
    r.adjust(largeur_bordure_, largeur_bordure_, -largeur_bordure_, -largeur_bordure_);
    peindre_biseau(p, r, biseau_interieur_, largeur_biseau_, palette());
    p.save();
    p.setClipRect(r);
    PaintClient(p, r);
    p.restore();
    if (!actif_)
        return;
    QMutexLocker l(&verrou_);
    if (!glyphe_.isNull())
        dessiner_transparent(p, QRect(disposition_.glyphe, glyphe_.deviceIndependentSize().toSize()), glyphe_);
    // compte_ is 0 before the first tick and right after a restart, so no text shows then.
    if (image_ && !image_->isNull() && compte_ > 0)
        p.drawImage(disposition_.texte.topLeft(), *image_);
}

void TScrollingPanel::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    recalculer();
    reafficher();
}

void TScrollingPanel::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::PaletteChange
        || e->type() == QEvent::LayoutDirectionChange)
        recalculer();
}

void TScrollingPanel::setAlignment(Qt::Alignment a)
{
    alignement_ = a;
    {
        QMutexLocker l(&verrou_);
        // The snapshot's alignment is patched directly, without recalculating the layout.
        etat_.alignement = a;
    }
    reafficher();
}

void TScrollingPanel::setAsyncDrawing(bool v)
{
    asynchrone_ = v;
    minuterie_.setSyncEvent(!v);
}

void TScrollingPanel::setGlyph(const QPixmap& g)
{
    glyphe_ = g;
    recalculer();
    reafficher();
}

void TScrollingPanel::setGlyphLayout(TGlyphLayout g)
{
    place_glyphe_ = g;
    recalculer();
    reafficher();
}

QStringList TScrollingPanel::Lines() const
{
    QMutexLocker l(&verrou_);
    return lignes_;
}

void TScrollingPanel::setLines(const QStringList& lignes)
{
    {
        QMutexLocker l(&verrou_);
        lignes_ = lignes;
        // New lines restart the run from count 0; ajouter_ligne goes through here too.
        compte_ = 0;
    }
    recalculer();
    reafficher();
}

void TScrollingPanel::ajouter_ligne(const QString& ligne)
{
    setLines(Lines() << ligne);
}

void TScrollingPanel::setScrollDirection(TScrollDirection s)
{
    {
        QMutexLocker l(&verrou_);
        sens_ = s;
        compte_ = 0;
    }
    recalculer();
    reafficher();
}

void TScrollingPanel::setTextStyle(TTextStyle s)
{
    style_ = s;
    recalculer();
    reafficher();
}

void TScrollingPanel::setBevelOuter(TPanelBevel b) { biseau_exterieur_ = b; recalculer(); update(); }
void TScrollingPanel::setBevelInner(TPanelBevel b) { biseau_interieur_ = b; recalculer(); update(); }
// Widths below 0 count as 0. Frame setters repaint even while inactive, since the frame is drawn
// then too.
void TScrollingPanel::setBevelWidth(int w) { largeur_biseau_ = std::max(0, w); recalculer(); update(); }
void TScrollingPanel::setBorderWidth(int w) { largeur_bordure_ = std::max(0, w); recalculer(); update(); }
