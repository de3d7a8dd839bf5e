/*
 * Builds the password prompt and shows it modally through dialogues::executer. The first instance
 * built becomes Form50, and each showing starts with an empty, focused field.
 */
#include "referentiel/acces_interface.h"

#include <QLineEdit>
#include <QPushButton>

#include "ui/couleurs.h"
#include "ui/dialogues.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"
#include "ui/taille_fixe.h"

TForm50* Form50 = nullptr;

TForm50::TForm50(QWidget* parent) : QDialog(parent)
{
    setObjectName(noms_pages::TForm50);
    setWindowTitle(QStringLiteral("Accès à l'interface"));
    peindre_fond_page(this);

    saisie_mot_de_passe = new QLineEdit(this);
    saisie_mot_de_passe->setObjectName(QStringLiteral("Edit1"));
    saisie_mot_de_passe->setEchoMode(QLineEdit::Password);
    saisie_mot_de_passe->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));  // '*'
    saisie_mot_de_passe->setGeometry(24, 24, 202, 24);
    bouton_ok = new QPushButton(QStringLiteral("OK"), this);
    bouton_ok->setObjectName(QStringLiteral("Button1"));
    bouton_ok->setGeometry(24, 72, 95, 28);
    bouton_annuler = new QPushButton(QStringLiteral("Annuler"), this);
    bouton_annuler->setObjectName(QStringLiteral("Button2"));
    bouton_annuler->setGeometry(131, 72, 95, 28);
    connect(bouton_annuler, &QPushButton::clicked, this, &QDialog::reject);
    garder_taille_exterieure(this, QSize(250, 133));  // frame included
    // Only the first instance registers itself, and the destructor clears Form50 only when it is
    // that instance.
    if (!Form50)
        Form50 = this;
    enregistrer_page(this);
}

TForm50::~TForm50()
{
    if (Form50 == this)
        Form50 = nullptr;
}

void TForm50::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Clearing on every show means no text typed earlier is still in the field when the prompt
    // reopens.
    saisie_mot_de_passe->clear();
    saisie_mot_de_passe->setFocus();
}

void afficher_acces_interface()
{
    // Does nothing when no TForm50 has been built yet.
    if (Form50)
        dialogues::executer(Form50);
}
