#include "ui/barre_menus_rangees.h"

#include <QActionEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

// The item a menu opened from the keyboard highlights first.
QAction* premier_element(QMenu* menu)
{
    const bool inactifs = menu->style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled, nullptr, menu);
    for (QAction* a : menu->actions())
        if (!a->isSeparator() && !menu->actionGeometry(a).isNull() && (inactifs || a->isEnabled()))
            return a;
    return nullptr;
}

}  // namespace

// One row on screen: a plain menu bar, except that its keyboard walk goes on
// to the other rows of its bar.
class RangeeMenus : public QMenuBar {
public:
    explicit RangeeMenus(BarreMenusRangees* barre) : QMenuBar(barre), barre_(barre) { setNativeMenuBar(false); }

    // A title the keyboard stops on, as the bar itself chooses them: shown,
    // and enabled unless the style highlights disabled titles too.
    bool navigable(QAction* a) const
    {
        return !actionGeometry(a).isNull()
            && (a->isEnabled() || style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled, nullptr, this));
    }
    QList<QAction*> navigables() const
    {
        QList<QAction*> liste;
        for (QAction* a : actions())
            if (navigable(a))
                liste << a;
        return liste;
    }
    // The highlighted title is in the state of an open menu (its menu shows,
    // or it is a command reached while walking open menus).
    bool menu_ouvert() const
    {
        QAction* a = activeAction();
        if (!a)
            return false;
        QStyleOptionMenuItem option;
        initStyleOption(&option, a);
        return option.state & QStyle::State_Sunken;
    }
    // What the bar does with Escape: its menu closes, it leaves its title and
    // keyboard mode, and the focus goes back where it was.
    void quitter() { touche(Qt::Key_Escape); }
    // The bar's own answer to a key, without the walk across rows.
    void touche(int cle)
    {
        QKeyEvent e(QEvent::KeyPress, cle, Qt::NoModifier);
        QMenuBar::keyPressEvent(&e);
    }
    // One step along the row (sens +1: towards its end), round at its ends.
    void pas(int sens) { touche((sens > 0) != isRightToLeft() ? Qt::Key_Right : Qt::Key_Left); }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (!traiter_touche(e))
            QMenuBar::keyPressEvent(e);
        barre_->surveiller_focus();
    }
    void focusInEvent(QFocusEvent* e) override
    {
        QMenuBar::focusInEvent(e);
        // The row the keyboard walks is the only one with a title highlighted.
        if (activeAction())
            barre_->liberer_autres(this);
        barre_->surveiller_focus();
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        // A title clicked while another row walks the keyboard: the keyboard
        // goes on from here, as on one bar.
        RangeeMenus* clavier = barre_->rangee_clavier();
        if (e->button() == Qt::LeftButton && clavier && clavier != this && clavier->hasFocus()
            && actionAt(e->position().toPoint())) {
            clavier->quitter();
            barre_->entrer_clavier(this);
        }
        QMenuBar::mousePressEvent(e);
        if (activeAction())
            barre_->liberer_autres(this);
    }
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::Shortcut)
            return QMenuBar::event(e);
        // Alt+letter of one of this row's titles: the focus first goes back
        // to the page, so that the bar returns it there afterwards.
        barre_->rendre_focus();
        const bool traite = QMenuBar::event(e);
        if (activeAction())
            barre_->liberer_autres(this);
        barre_->surveiller_focus();
        return traite;
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Alt belongs to one row at a time: the one in use, else the first.
        if (e->type() == QEvent::ShortcutOverride && barre_->rangee_alt() != this)
            return false;
        const bool filtre = QMenuBar::eventFilter(o, e);
        if (e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Alt)
            barre_->surveiller_focus();
        return filtre;
    }

private:
    // The keys whose answer involves the other rows; false for the others.
    bool traiter_touche(QKeyEvent* e)
    {
        int cle = e->key();
        if (isRightToLeft() && (cle == Qt::Key_Left || cle == Qt::Key_Right))
            cle = cle == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left;
        if (cle == Qt::Key_Tab)
            cle = Qt::Key_Right;
        else if (cle == Qt::Key_Backtab)
            cle = Qt::Key_Left;

        if (cle == Qt::Key_Left || cle == Qt::Key_Right) {
            QAction* courante = activeAction();
            const int sens = cle == Qt::Key_Right ? 1 : -1;
            return courante && dernier_de_la_rangee(courante, sens) && barre_->passer_au_bout(this, sens);
        }
        // A letter in keyboard mode: the title with that mnemonic may stand
        // on another row.
        const bool lettre = e->text().size() == 1 && cle != Qt::Key_Up && cle != Qt::Key_Down && cle != Qt::Key_Return
            && cle != Qt::Key_Enter && cle != Qt::Key_Space && !e->matches(QKeySequence::Cancel)
            && (e->modifiers() == Qt::NoModifier || (e->modifiers() & (Qt::AltModifier | Qt::MetaModifier)));
        if (!lettre || menu_ouvert())
            return false;
        QAction* cible = barre_->mnemonique_suivant(this, e->text().at(0));
        RangeeMenus* rangee = cible ? barre_->rangee_de(cible) : nullptr;
        if (!rangee || rangee == this)
            return false;
        barre_->activer(this, rangee, cible, true, true, 1, true);
        return true;
    }
    // No title to stop on after `a` in the direction `sens` on this row.
    bool dernier_de_la_rangee(QAction* a, int sens) const
    {
        const QList<QAction*> tous = actions();
        for (qsizetype i = tous.indexOf(a) + sens; i >= 0 && i < tous.size(); i += sens)
            if (navigable(tous[i]))
                return false;
        return true;
    }

    BarreMenusRangees* barre_;
};

BarreMenusRangees::BarreMenusRangees(QWidget* parent) : QMenuBar(parent)
{
    // The bar keeps every menu itself but shows none: its rows do. Its own
    // overflow button would open on the menus a single row cannot hold, so it
    // goes into a widget that is never shown.
    reserve_ = new QWidget(this);
    reserve_->setObjectName(QStringLiteral("reserve"));
    reserve_->setGeometry(0, 0, 0, 0);
    reserve_->hide();
    for (QToolButton* b : findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        b->setParent(reserve_);

    // The widget that had the focus before the bar took it gets it back.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* avant, QWidget* apres) {
        if (apres && avant && est_a_moi(apres) && !est_a_moi(avant) && avant->window() == window())
            retour_ = avant;
    });
}

QList<QMenuBar*> BarreMenusRangees::rangees() const
{
    QList<QMenuBar*> liste;
    for (RangeeMenus* r : rangees_)
        liste << r;
    return liste;
}

int BarreMenusRangees::largeur_menu(QAction* a) const
{
    QSize taille;
    if (!a->icon().isNull()) {
        const int icone = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
        taille = QSize(icone, icone);
    } else if (!a->text().isEmpty()) {
        taille = fontMetrics().size(Qt::TextShowMnemonic, a->text());
    }
    QStyleOptionMenuItem option;
    initStyleOption(&option, a);
    return style()->sizeFromContents(QStyle::CT_MenuBarItem, &option, taille, this).width();
}

QList<QList<QAction*>> BarreMenusRangees::repartition(int largeur) const
{
    // A menu bar lays its menus out from its left margin, one spacing apart,
    // and shows those that end before its right frame.
    const int cadre = style()->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, this);
    const int marge = style()->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, this);
    const int espace = style()->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, this);
    const int debut = cadre + marge + espace;
    const int fin = largeur - cadre;
    QList<QList<QAction*>> rangs(1);
    int x = debut;
    for (QAction* a : actions()) {
        if (!a->isVisible() || a->isSeparator()) {
            rangs.last() << a;  // takes no room
            continue;
        }
        const int l = largeur_menu(a);
        if (x > debut && x + l > fin) {
            rangs.append(QList<QAction*>());
            x = debut;
        }
        rangs.last() << a;
        x += l + espace;
    }
    return rangs;
}

int BarreMenusRangees::hauteur_rangee(int largeur) const { return QMenuBar::heightForWidth(largeur); }

int BarreMenusRangees::heightForWidth(int largeur) const
{
    return int(repartition(largeur).size()) * hauteur_rangee(largeur);
}

QSize BarreMenusRangees::sizeHint() const
{
    const QSize une = QMenuBar::sizeHint();
    int largeur = width();
    if (largeur <= 0)
        largeur = parentWidget() ? parentWidget()->width() : une.width();
    return QSize(une.width(), heightForWidth(largeur));
}

QSize BarreMenusRangees::minimumSizeHint() const
{
    return QSize(QMenuBar::minimumSizeHint().width(), hauteur_rangee(width()));
}

void BarreMenusRangees::disposer()
{
    if (en_disposition_)
        return;
    en_disposition_ = true;
    const QList<QList<QAction*>> voulues = repartition(width());
    while (rangees_.size() < voulues.size()) {
        auto* r = new RangeeMenus(this);
        r->setObjectName(QStringLiteral("rangee%1").arg(rangees_.size() + 1));
        rangees_ << r;
        r->show();
    }
    while (rangees_.size() > voulues.size())
        delete rangees_.takeLast();
    const int hauteur = hauteur_rangee(width());
    for (int i = 0; i < voulues.size(); ++i) {
        QMenuBar* r = rangees_[i];
        const QList<QAction*> montrees = r->actions();
        if (!std::equal(montrees.begin(), montrees.end(), voulues[i].begin(), voulues[i].end())) {
            for (QAction* a : r->actions())
                r->removeAction(a);
            r->addActions(voulues[i]);
        }
        r->setGeometry(0, i * hauteur, width(), hauteur);
    }
    en_disposition_ = false;
    // A new number of rows changes the height the window gives the bar.
    if (int(voulues.size()) * hauteur != height())
        updateGeometry();
}

void BarreMenusRangees::actionEvent(QActionEvent* e)
{
    QMenuBar::actionEvent(e);
    // The mouse over the rows while one of these menus is open.
    if (QMenu* menu = e->action()->menu()) {
        if (e->type() == QEvent::ActionAdded)
            menu->installEventFilter(this);
        else if (e->type() == QEvent::ActionRemoved)
            menu->removeEventFilter(this);
    }
    disposer();
}

void BarreMenusRangees::resizeEvent(QResizeEvent* e)
{
    QMenuBar::resizeEvent(e);
    disposer();
}

void BarreMenusRangees::changeEvent(QEvent* e)
{
    QMenuBar::changeEvent(e);
    if (e->type() == QEvent::StyleChange || e->type() == QEvent::FontChange
        || e->type() == QEvent::ApplicationFontChange)
        disposer();
}

void BarreMenusRangees::paintEvent(QPaintEvent*)
{
    // Only the background: the rows draw the menus.
    QPainter p(this);
    QStyleOptionMenuItem option;
    option.palette = palette();
    option.state = QStyle::State_None;
    option.menuItemType = QStyleOptionMenuItem::EmptyArea;
    option.checkType = QStyleOptionMenuItem::NotCheckable;
    option.rect = rect();
    option.menuRect = rect();
    style()->drawControl(QStyle::CE_MenuBarEmptyArea, &option, &p, this);
}

// The rows take the mouse; what reaches the bar itself is outside any menu.
void BarreMenusRangees::mousePressEvent(QMouseEvent* e) { QWidget::mousePressEvent(e); }
void BarreMenusRangees::mouseReleaseEvent(QMouseEvent* e) { QWidget::mouseReleaseEvent(e); }
void BarreMenusRangees::mouseMoveEvent(QMouseEvent* e) { QWidget::mouseMoveEvent(e); }

bool BarreMenusRangees::eventFilter(QObject* o, QEvent* e)
{
    // The Alt key is the rows' business: the bar itself would take the focus
    // for menus it does not show.
    if (e->type() == QEvent::ShortcutOverride)
        return false;
    if (auto* menu = qobject_cast<QMenu*>(o))
        return (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove)
            && souris_sur_autre_rangee(menu, static_cast<QMouseEvent*>(e));
    return QMenuBar::eventFilter(o, e);
}

bool BarreMenusRangees::souris_sur_autre_rangee(QMenu* menu, QMouseEvent* e)
{
    RangeeMenus* source = nullptr;
    for (RangeeMenus* r : rangees_)
        if (r->activeAction() && r->activeAction()->menu() == menu && menu->isVisible())
            source = r;
    const QPoint global = e->globalPosition().toPoint();
    if (!source || menu->rect().contains(menu->mapFromGlobal(global)))
        return false;
    for (RangeeMenus* r : rangees_) {
        const QPoint ici = r->mapFromGlobal(global);
        QAction* titre = r != source && r->rect().contains(ici) ? r->actionAt(ici) : nullptr;
        if (!titre || !r->navigable(titre))
            continue;
        // As the mouse does over the titles of one bar: that title's menu
        // opens, or the command is highlighted and runs when the button is
        // released over it.
        activer(source, r, titre, true, source->hasFocus(), 1, false);
        if (e->type() == QEvent::MouseButtonPress && !titre->menu())
            r->grabMouse();
        return true;
    }
    return false;
}

bool BarreMenusRangees::event(QEvent* e)
{
    if (e->type() != QEvent::Shortcut)
        return QMenuBar::event(e);
    // Holding the menus, the bar takes their Alt+letter like the row showing
    // them, and the two would answer in turn. The bar gives its own up and
    // the key goes again, to the row alone.
    auto* raccourci = static_cast<QShortcutEvent*>(e);
    setShortcutEnabled(raccourci->shortcutId(), false);
    if (!redistribution_ && !raccourci->key().isEmpty()) {
        redistribution_ = true;
        const QKeyCombination touche = raccourci->key()[0];
        QKeyEvent appui(QEvent::KeyPress, touche.key(), touche.keyboardModifiers());
        QWidget* cible = QApplication::focusWidget();
        QCoreApplication::sendEvent(cible ? cible : window(), &appui);
        redistribution_ = false;
    }
    return true;
}

bool BarreMenusRangees::est_a_moi(QWidget* w) const
{
    return w && (w == this || std::find(rangees_.begin(), rangees_.end(), w) != rangees_.end());
}

RangeeMenus* BarreMenusRangees::rangee_clavier() const
{
    for (RangeeMenus* r : rangees_)
        if (r->activeAction() && (r->hasFocus() || r->menu_ouvert()))
            return r;
    return nullptr;
}

RangeeMenus* BarreMenusRangees::rangee_active() const
{
    if (RangeeMenus* r = rangee_clavier())
        return r;
    for (RangeeMenus* r : rangees_)
        if (r->activeAction())
            return r;
    return nullptr;
}

RangeeMenus* BarreMenusRangees::rangee_alt() const
{
    if (designee_)
        return designee_;
    if (RangeeMenus* r = rangee_active())
        return r;
    return rangees_.isEmpty() ? nullptr : rangees_.first();
}

RangeeMenus* BarreMenusRangees::rangee_de(QAction* a) const
{
    for (RangeeMenus* r : rangees_)
        if (r->actions().contains(a))
            return r;
    return nullptr;
}

bool BarreMenusRangees::passer_au_bout(RangeeMenus* source, int sens)
{
    const qsizetype n = rangees_.size();
    const qsizetype depart = rangees_.indexOf(source);
    if (n < 2 || depart < 0)
        return false;
    for (qsizetype pas = 1; pas < n; ++pas) {
        RangeeMenus* cible = rangees_[((depart + sens * pas) % n + n) % n];
        const QList<QAction*> titres = cible->navigables();
        if (titres.isEmpty())
            continue;
        // A key reaching a row that has neither the focus nor an open menu
        // comes from the keyboard all the same.
        const bool menu_ouvert = source->menu_ouvert();
        activer(source, cible, sens > 0 ? titres.first() : titres.last(), menu_ouvert,
                source->hasFocus() || !menu_ouvert, sens, true);
        return true;
    }
    return false;
}

QAction* BarreMenusRangees::mnemonique_suivant(RangeeMenus* source, QChar lettre) const
{
    // Among the titles whose mnemonic is that letter: the first after the
    // highlighted one, else the first of all.
    const QChar voulue = lettre.toUpper();
    QAction* courante = source->activeAction();
    QAction* premier = nullptr;
    QAction* apres = nullptr;
    bool courante_vue = false;
    for (RangeeMenus* r : rangees_)
        for (QAction* a : r->actions()) {
            if (r->actionGeometry(a).isNull())
                continue;
            const QString texte = a->text();
            const qsizetype esperluette = texte.indexOf(u'&');
            if (esperluette < 0 || esperluette + 1 >= texte.size() || texte.at(esperluette + 1).toUpper() != voulue)
                continue;
            if (!premier)
                premier = a;
            if (a == courante)
                courante_vue = true;
            else if (courante_vue && !apres)
                apres = a;
        }
    return apres ? apres : premier;
}

void BarreMenusRangees::activer(RangeeMenus* source, RangeeMenus* cible, QAction* action, bool menu_ouvert,
                                bool clavier, int sens, bool premier)
{
    // As the bar does when it changes menus: the menu that closes hands the
    // focus to the bar, which gives it back to the page's widget afterwards.
    const QPointer<QWidget> focus = source->window()->focusWidget();
    if (source->menu_ouvert())
        source->setFocus(Qt::NoFocusReason);
    source->quitter();
    if (clavier) {
        entrer_clavier(cible);
        for (qsizetype n = 0; cible->activeAction() != action && n < cible->actions().size(); ++n)
            cible->pas(sens);
    }
    if (menu_ouvert)
        ouvrir(cible, action, clavier, premier);
    if (!clavier && focus && !est_a_moi(focus))
        focus->setFocus(Qt::NoFocusReason);
}

void BarreMenusRangees::ouvrir(RangeeMenus* cible, QAction* action, bool clavier, bool premier)
{
    // As the bar does when the keyboard walks open menus: the menu opens on
    // its first item, the focus staying where it is; a command is
    // highlighted as an open menu.
    if (premier && clavier && action->menu())
        cible->touche(Qt::Key_Down);
    if (cible->activeAction() == action && cible->menu_ouvert())
        return;
    cible->setActiveAction(action);
    if (QMenu* menu = action->menu(); premier && menu && menu->isVisible())
        if (QAction* element = premier_element(menu); element && !element->menu())
            menu->setActiveAction(element);
}

void BarreMenusRangees::entrer_clavier(RangeeMenus* r)
{
    // A row left in keyboard mode (its menu closed by a click elsewhere)
    // would leave it at the next Alt.
    r->quitter();
    rendre_focus();
    // The row enters keyboard mode as it does at Alt: Alt pressed over its
    // window, then released.
    designee_ = r;
    QKeyEvent appui(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &appui);
    QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(r, &relache);
    designee_ = nullptr;
}

void BarreMenusRangees::liberer_autres(RangeeMenus* sauf)
{
    for (RangeeMenus* r : rangees_)
        if (r != sauf && r->activeAction())
            r->quitter();
}

void BarreMenusRangees::rendre_focus()
{
    QWidget* focus = QApplication::focusWidget();
    if (!est_a_moi(focus))
        return;
    if (retour_ && retour_->isVisible() && retour_->isEnabled() && retour_->window() == window())
        retour_->setFocus(Qt::MenuBarFocusReason);
    else
        focus->clearFocus();
}

void BarreMenusRangees::surveiller_focus()
{
    if (verification_prevue_)
        return;
    verification_prevue_ = true;
    QTimer::singleShot(0, this, [this] {
        verification_prevue_ = false;
        if (!QApplication::activePopupWidget() && !rangee_active())
            rendre_focus();
    });
}
