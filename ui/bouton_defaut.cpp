#include "ui/bouton_defaut.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// Return, or Enter from either keyboard: the keys a dialog gives its default
// button.
bool touche_entree(const QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const auto* k = static_cast<const QKeyEvent*>(e);
    const Qt::KeyboardModifiers m = k->modifiers();
    return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
        && (m == Qt::NoModifier || (k->key() == Qt::Key_Enter && (m & Qt::KeypadModifier)));
}

// Watches the window's keys: a Return or Enter that no widget used comes up
// to the window itself.
class EntreeFenetre : public QObject {
public:
    explicit EntreeFenetre(QPushButton* bouton) : QObject(bouton), bouton_(bouton), fenetre_(bouton->window())
    {
        fenetre_->installEventFilter(this);
    }

    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (objet != fenetre_ || !touche_entree(e))
            return false;
        // A push button with the focus lets the key go: it is that button the
        // user means, as in a dialog.
        QPushButton* cible = qobject_cast<QPushButton*>(fenetre_->focusWidget());
        if (!cible)
            cible = bouton_;
        if (!cible->isVisible())
            return false;
        if (cible->isEnabled())
            cible->click();
        return true;
    }

private:
    QPushButton* bouton_;
    QWidget* fenetre_;
};

// Gives the key to the calendar's view first, then on to the window when all
// the calendar did with it was to report its date.
class EntreeCalendrier : public QObject {
public:
    explicit EntreeCalendrier(QCalendarWidget* calendrier) : QObject(calendrier), calendrier_(calendrier)
    {
        if (QWidget* vue = calendrier->focusProxy())
            vue->installEventFilter(this);
    }

    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (transmission_ || !touche_entree(e))
            return false;
        bool date_prise = false;
        const QMetaObject::Connection lien =
            connect(calendrier_, &QCalendarWidget::activated, this, [&date_prise] { date_prise = true; });
        transmission_ = true;
        QCoreApplication::sendEvent(objet, e);
        transmission_ = false;
        disconnect(lien);
        // Left unaccepted, the key goes up to the window; otherwise it stops
        // where it was used.
        e->setAccepted(!date_prise);
        return true;
    }

private:
    QCalendarWidget* calendrier_;
    bool transmission_ = false;
};

}  // namespace

void bouton_par_defaut(QPushButton* bouton)
{
    bouton->setDefault(true);
    if (!qobject_cast<QDialog*>(bouton->window()))
        new EntreeFenetre(bouton);
}

void entree_calendrier_vers_fenetre(QCalendarWidget* calendrier)
{
    new EntreeCalendrier(calendrier);
}
