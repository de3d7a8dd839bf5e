/*
 * Asks for a template name in a small fixed-size dialog and hands the answer back through the
 * global nom_template. OK stores the trimmed text, and every rejection empties it.
 */
#include "referentiel/choix_nom_template.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "ui/couleurs.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"

QString nom_template;
TForm69* Form69 = nullptr;

namespace {
// A folder name: the usual limit of a file-system name.
const int LONGUEUR_NOM = 255;
}

TForm69::TForm69(QWidget* parent) : QDialog(parent)
{
    setObjectName(noms_pages::TForm69);
    if (!Form69)
        Form69 = this;
    setWindowTitle(QStringLiteral("Choisir le nom du template"));
    setFixedSize(321, 113);

    auto* libelle = new QLabel(QStringLiteral("Nom du template :"), this);
    libelle->setObjectName(QStringLiteral("Label1"));
    libelle->move(16, 12);
    saisie_nom = new QLineEdit(this);
    saisie_nom->setObjectName(QStringLiteral("Edit1"));
    saisie_nom->setGeometry(16, 32, 289, 24);
    saisie_nom->setMaxLength(LONGUEUR_NOM);
    bouton_annuler = new QPushButton(QStringLiteral("Annuler"), this);
    bouton_annuler->setObjectName(QStringLiteral("Button1"));
    bouton_annuler->setGeometry(16, 72, 89, 28);
    bouton_ok = new QPushButton(QStringLiteral("OK"), this);
    bouton_ok->setObjectName(QStringLiteral("Button2"));
    bouton_ok->setGeometry(216, 72, 89, 28);
    bouton_ok->setDefault(true);

    connect(bouton_ok, &QPushButton::clicked, this, [this] {
        // Trimming means a name made only of spaces arrives as an empty nom_template, the same as
        // a cancel.
        nom_template = saisie_nom->text().trimmed();
        accept();
    });
    connect(bouton_annuler, &QPushButton::clicked, this, &TForm69::reject);
    enregistrer_page(this);
}

TForm69::~TForm69()
{
    if (Form69 == this)
        Form69 = nullptr;
}

void TForm69::reject()
{
    // Overriding reject covers the Annuler button, Escape and the window's close, so a name from
    // an earlier OK never survives a cancel.
    nom_template.clear();
    QDialog::reject();
}

void TForm69::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    // The page colour is filled first, then the dialog paints over it.
    p.fillRect(rect(), couleur_bgr(COULEUR_FOND_PAGE));
    QDialog::paintEvent(e);
}
