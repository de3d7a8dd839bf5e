/*
 * Sets up the about box, a cycling scrolling panel of the program's lines that scrolls only while
 * the box is visible. On each showing the font is shrunk so the widest line fits the panel's text
 * area. The box is created on the first use of the main window's command and kept in AboutBox for
 * later openings.
 */
#include "principal/Apropos.h"

#include <QAction>
#include <QFontMetrics>
#include <QVBoxLayout>

#include <algorithm>

#include "core/textes_programme.h"
#include "principal/Ecran_principal.h"
#include "ui/dialogues.h"
#include "ui/noms_pages.h"
#include "ui/scrolling_panel.h"

TAboutBox* AboutBox = nullptr;

QFont police_a_la_largeur(QFont police, const QStringList& lignes, int largeur)
{
    const auto plus_large = [&lignes](const QFont& f) {
        const QFontMetrics mesure(f);
        int l = 0;
        for (const QString& ligne : lignes)
            l = std::max(l, mesure.horizontalAdvance(ligne));
        return l;
    };
    // Suppose Arial 8 gives a widest line of 300 pixels against 250. The size then steps to 7.5, 7
    // and so on, until the line fits or the size reaches 4. An empty list leaves the font as it
    // is.
    while (plus_large(police) > largeur && police.pointSizeF() > 4.0)
        police.setPointSizeF(police.pointSizeF() - 0.5);
    return police;
}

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
    // Arial's widths (or those of a font that matches them) let every line of
    // the box fit its width at size 8.
    QFont police = panneau_defilant->font();
    police.setFamily(QStringLiteral("Arial"));
    police.setPointSize(8);
    panneau_defilant->setFont(police);
    // Kept so that each showing starts again from size 8, not from a size shrunk for an earlier
    // opening.
    police_depart_ = police;
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(panneau_defilant);
    setFixedSize(292, 160);
    // Only the first box created becomes AboutBox.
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
    // Each opening shows the lines once, each wholly: a font wider than Arial
    // is made smaller until the widest line fits the text's width.
    const QStringList lignes = textes_a_propos();
    const TScrollingPanel* p = panneau_defilant;
    const int cadre = largeur_cadre(p->BevelOuter(), p->BevelInner(), p->BevelWidth(), p->BorderWidth());
    const QSize glyphe = p->Glyph().isNull() ? QSize() : p->Glyph().deviceIndependentSize().toSize();
    // The text's width is the panel's size less its bevels, its borders and any glyph's room, laid
    // out the way the panel itself lays them out.
    const int largeur =
        calculer_disposition(p->size(), cadre, glyphe, p->GlyphLayout(), p->ScrollDirection(), 0).texte.width();
    panneau_defilant->setFont(police_a_la_largeur(police_depart_, lignes, largeur));
    panneau_defilant->setLines(lignes);
    panneau_defilant->setActive(true);
}

void TAboutBox::hideEvent(QHideEvent* e)
{
    // Scrolling stops while the box is hidden.
    panneau_defilant->setActive(false);
    QDialog::hideEvent(e);
}

void brancher_a_propos()
{
    if (!Form1 || !Form1->commandes().a_propos)
        return;
    QObject::connect(Form1->commandes().a_propos, &QAction::triggered, Form1, [] {
        // The box is made on first use only. Its constructor stores it in AboutBox, and later
        // commands reuse it.
        if (!AboutBox)
            new TAboutBox();
        dialogues::executer(AboutBox);
    });
}
