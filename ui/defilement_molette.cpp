#include "ui/defilement_molette.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

// Lives on the viewport; looks at wheel events only, so the events the
// viewport gets while its area is being destroyed never reach the area.
class FiltreMolette : public QObject {
public:
    FiltreMolette(QAbstractScrollArea* zone, int pas) : QObject(zone->viewport()), zone_(zone), pas_(pas) {}

    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (e->type() != QEvent::Wheel || objet != parent() || !zone_)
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
    zone->viewport()->installEventFilter(new FiltreMolette(zone, pas));
}
