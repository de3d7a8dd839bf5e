#include "principal/Apropos.h"

#include <QAction>
#include <QVBoxLayout>

#include "core/textes_programme.h"
#include "principal/Ecran_principal.h"
#include "ui/dialogues.h"
#include "ui/noms_pages.h"
#include "ui/scrolling_panel.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(noms_pages::TAboutBox);
    setWindowTitle(QStringLiteral("A propos"));
    panneau_defilant = new TScrollingPanel(this);
    panneau_defilant->setObjectName(QStringLiteral("ScrollingPanel1"));
    panneau_defilant->setCycled(true);
    panneau_defilant->setInterval(50);
    panneau_defilant->setTextStyle(tsSpace);
    QPalette p = panneau_defilant->palette();
    p.setColor(QPalette::Window, p.color(QPalette::ToolTipBase));
    p.setColor(QPalette::WindowText, Qt::black);
    panneau_defilant->setPalette(p);
    QFont police = panneau_defilant->font();
    police.setPointSize(8);
    panneau_defilant->setFont(police);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(panneau_defilant);
    setFixedSize(292, 160);
    if (!AboutBox)
        AboutBox = this;
}

TAboutBox::~TAboutBox()
{
    if (AboutBox == this)
        AboutBox = nullptr;
}

void TAboutBox::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Each opening shows the lines once.
    panneau_defilant->setLines(textes_a_propos());
    panneau_defilant->setActive(true);
}

void TAboutBox::hideEvent(QHideEvent* e)
{
    panneau_defilant->setActive(false);
    QDialog::hideEvent(e);
}

void brancher_a_propos()
{
    if (!Form1 || !Form1->commandes().a_propos)
        return;
    QObject::connect(Form1->commandes().a_propos, &QAction::triggered, Form1, [] {
        if (!AboutBox)
            new TAboutBox();
        dialogues::executer(AboutBox);
    });
}
