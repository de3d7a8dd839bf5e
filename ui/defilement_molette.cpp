#include "ui/defilement_molette.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

// Watches the wheel events of the whole application and takes those aimed at
// the area or at a widget inside it (a popup list is a window of its own, so a
// combo box's open list keeps its wheel). Looks at wheel events only, so the
// events of an area being destroyed never reach it.
class FiltreMolette : public QObject {
public:
    FiltreMolette(QAbstractScrollArea* zone, int pas) : QObject(zone), zone_(zone), pas_(pas)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (e->type() != QEvent::Wheel || !zone_ || !objet->isWidgetType())
            return QObject::eventFilter(objet, e);
        auto* w = static_cast<QWidget*>(objet);
        if (w != zone_ && !zone_->isAncestorOf(w))
            return QObject::eventFilter(objet, e);
        reste_ += static_cast<QWheelEvent*>(e)->angleDelta().y();
        const int crans = reste_ / 120;
        reste_ -= crans * 120;
        if (crans != 0) {
            QScrollBar* barre = zone_->verticalScrollBar();
            barre->setValue(barre->value() - crans * pas_);
        }
        e->accept();
        return true;
    }

private:
    QPointer<QAbstractScrollArea> zone_;
    int pas_;
    int reste_ = 0;  // eighths of a degree not yet making a notch
};

}  // namespace

void defiler_par_crans(QAbstractScrollArea* zone, int pas)
{
    new FiltreMolette(zone, pas);
}
