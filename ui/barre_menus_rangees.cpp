#include "ui/barre_menus_rangees.h"

#include <QActionEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QToolButton>

#include <algorithm>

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
        auto* r = new QMenuBar(this);
        r->setNativeMenuBar(false);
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
    return QMenuBar::eventFilter(o, e);
}
