#include "ui/taille_fixe.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

void fixer_taille_exterieure(QWidget* fenetre, QSize exterieure)
{
    if (!fenetre)
        return;
    const QSize cadre = fenetre->frameGeometry().size() - fenetre->geometry().size();
    const QSize client(std::max(1, exterieure.width() - std::max(0, cadre.width())),
                       std::max(1, exterieure.height() - std::max(0, cadre.height())));
    fenetre->setFixedSize(client);
}

namespace {

class GardienTaille : public QObject {
public:
    GardienTaille(QWidget* fenetre, QSize exterieure) : QObject(fenetre), fenetre_(fenetre), exterieure_(exterieure)
    {
        fenetre->installEventFilter(this);
    }

    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (objet == fenetre_ && (e->type() == QEvent::Show || e->type() == QEvent::Move))
            fixer_taille_exterieure(fenetre_, exterieure_);
        return false;
    }

private:
    QWidget* fenetre_;
    QSize exterieure_;
};

}  // namespace

void garder_taille_exterieure(QWidget* fenetre, QSize exterieure)
{
    if (!fenetre)
        return;
    fixer_taille_exterieure(fenetre, exterieure);
    new GardienTaille(fenetre, exterieure);
}
