#include "fiche/page_image_fixe.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

#include "fiche/menu_referentiel.h"
#include "ui/pages.h"

PageImageFixe::PageImageFixe(QLatin1String nom, const QString& titre, std::function<QImage()> dessin, int haut)
    : dessin_(std::move(dessin))
{
    setObjectName(nom);
    setWindowTitle(titre);

    auto* fond = new QWidget(this);
    fond->setObjectName(QStringLiteral("fond"));
    auto* disposition = new QVBoxLayout(fond);
    disposition->setContentsMargins(0, haut, 0, 0);
    auto* panneau = new QWidget(fond);
    panneau->setObjectName(QStringLiteral("Panel1"));
    auto* dans_panneau = new QVBoxLayout(panneau);
    dans_panneau->setContentsMargins(0, 0, 0, 0);
    image_ = new QLabel(panneau);
    image_->setObjectName(QStringLiteral("Image1"));
    dans_panneau->addWidget(image_);
    disposition->addWidget(panneau, 0, Qt::AlignHCenter | Qt::AlignTop);
    disposition->addStretch(1);
    setCentralWidget(fond);

    menu_propre_ = creer_menu_referentiel(this);
    resize(1024, 768);
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
    enregistrer_page(this);
}

void PageImageFixe::dessiner()
{
    const QImage dessin = dessin_();
    image_->setFixedSize(dessin.size());
    image_->setPixmap(QPixmap::fromImage(dessin));
    image_->parentWidget()->layout()->activate();
    centralWidget()->layout()->activate();
}

QImage PageImageFixe::picture()
{
    if (image_->pixmap().isNull())
        dessiner();
    return image_->pixmap().toImage();
}

void PageImageFixe::copier_dans_presse_papiers() { QGuiApplication::clipboard()->setImage(picture()); }

void PageImageFixe::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    installer_menu_referentiel(this, menu_propre_);
    dessiner();
}

void PageImageFixe::closeEvent(QCloseEvent* e)
{
    if (fermeture_page_referentiel(this))
        e->accept();
    else
        e->ignore();
}
