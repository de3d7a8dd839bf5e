/*
 * Edits the grading style: one of three display modes, chosen by radio buttons, and five band
 * colours shown on clickable labels. Each showing reloads the mode and colours through
 * lire_notation; when nothing is read, the controls keep what they show. A left click on a label
 * is caught by the dialog's event filter and opens a colour chooser for that band. Valider writes
 * the checked mode and the five colours held in couleurs_, then closes. Annuler closes without
 * writing.
 */
#include "referentiel/style_notation.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/referentiel/template_fichiers.h"
#include "core/referentiel/titre.h"
#include "principal/Ecran_principal.h"
#include "ui/couleurs.h"
#include "ui/dialogues.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"

TForm65* Form65 = nullptr;

TForm65::TForm65(QWidget* parent) : QDialog(parent)
{
    setObjectName(noms_pages::TForm65);
    if (!Form65)
        Form65 = this;
    construire();
    brancher();
    enregistrer_page(this);
}

TForm65::~TForm65()
{
    if (Form65 == this)
        Form65 = nullptr;
}

void TForm65::construire()
{
    setWindowTitle(QStringLiteral("Style de la notation"));
    QPalette p = palette();
    p.setColor(QPalette::Window, couleur_bgr(COULEUR_FOND_PAGE));
    setPalette(p);
    setAutoFillBackground(true);

    auto* groupe = new QGroupBox(QStringLiteral(" Type de notation "), this);
    groupe->setObjectName(QStringLiteral("GroupBox1"));
    // Widgets are placed by fixed geometry; only the radio buttons use a layout, and the window
    // size is fixed below.
    groupe->setGeometry(16, 12, 200, 120);
    auto* disposition = new QVBoxLayout(groupe);
    const QString textes[3] = {QStringLiteral("Note classique"), QStringLiteral("A, B, C, D, E"),
                               QStringLiteral("Couleurs")};
    for (int i = 0; i < 3; ++i) {
        boutons_mode[i] = new QRadioButton(textes[i], groupe);
        boutons_mode[i]->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        disposition->addWidget(boutons_mode[i]);
    }
    // Checked at build, so when the file selects no button on the first opening, "Note classique"
    // stays checked.
    boutons_mode[0]->setChecked(true);

    const QString tranches[5] = {QStringLiteral(" 20 - 16 "), QStringLiteral(" 16 - 12 "), QStringLiteral(" 12 -  8 "),
                                 QStringLiteral("  8 -  4  "), QStringLiteral("  4 -  0  ")};
    for (int k = 0; k < 5; ++k) {
        QLabel* l = new QLabel(tranches[k], this);
        l->setObjectName(QStringLiteral("Label%1").arg(k + 1));
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        // Labels are stacked every 24 pixels from y 16: band 0 at 16, band 4 at 112.
        l->setGeometry(240, 16 + k * 24, 90, 20);
        l->setCursor(Qt::PointingHandCursor);
        // The dialog filters each label's events, which is how a click reaches choisir_couleur.
        l->installEventFilter(this);
        etiquettes_tranches[k] = l;
        // The defaults also fill couleurs_, so Valider has five colours to write even when no file
        // was read.
        definir_couleur(k, COULEURS_TRANCHES_DEFAUT[k]);
    }

    bouton_valider = new QPushButton(QStringLiteral("Valider"), this);
    bouton_valider->setObjectName(QStringLiteral("Button1"));
    bouton_annuler = new QPushButton(QStringLiteral("Annuler"), this);
    bouton_annuler->setObjectName(QStringLiteral("Button2"));
    for (QPushButton* b : {bouton_valider, bouton_annuler})
        b->setAutoDefault(false);
    bouton_valider->setGeometry(130, 150, 90, 27);
    bouton_annuler->setGeometry(240, 150, 90, 27);
    setFixedSize(350, 192);
}

void TForm65::brancher()
{
    connect(bouton_valider, &QPushButton::clicked, this, &TForm65::valider);
    connect(bouton_annuler, &QPushButton::clicked, this, &QDialog::reject);
    if (Form1)
        connect(Form1->commandes().notation, &QAction::triggered, this, &TForm65::commande_menu);
}

void TForm65::commande_menu() { dialogues::executer(this); }

void TForm65::definir_couleur(int k, std::uint32_t couleur)
{
    // couleurs_ and the label's palette are updated together, so what Valider writes is what the
    // labels show.
    couleurs_[k] = couleur;
    QPalette p = etiquettes_tranches[k]->palette();
    p.setColor(QPalette::Window, couleur_bgr(couleur));
    // Text stays black whatever the band colour.
    p.setColor(QPalette::WindowText, Qt::black);
    etiquettes_tranches[k]->setPalette(p);
}

void TForm65::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The file's style and colours; without a file the controls keep what they
    // show (the design style at the first opening, else what was last chosen).
    QStringList messages;
    QString erreur;
    const std::optional<reglages_notation> lu = lire_notation(&messages, &erreur);
    // The read error is shown first, followed by any messages the read produced.
    if (!erreur.isEmpty())
        messages.prepend(erreur);
    for (const QString& m : messages)
        dialogues::erreur(m, this);
    if (!lu)
        return;
    // A first line with no '1' checks no button: the checked one stays.
    if (const int b = bouton_mode_notation(lu->mode); b > 0)
        boutons_mode[b - 1]->setChecked(true);
    for (int k = 0; k < 5; ++k)
        definir_couleur(k, lu->couleurs[k]);
}

bool TForm65::eventFilter(QObject* objet, QEvent* e)
{
    // Only a left-button release opens the chooser; returning true keeps the label from handling
    // the click itself.
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        for (int k = 0; k < 5; ++k)
            if (objet == etiquettes_tranches[k]) {
                choisir_couleur(k);
                return true;
            }
    return QDialog::eventFilter(objet, e);
}

void TForm65::choisir_couleur(int k)
{
    // A cancelled chooser returns no colour and leaves the band unchanged. The value is converted
    // from BGR for the chooser and back for storage.
    if (const std::optional<QColor> c = dialogues::choisir_couleur(couleur_bgr(couleurs_[k]), this))
        definir_couleur(k, valeur_bgr(*c));
}

void TForm65::valider()
{
    // The radio buttons share the group box and are auto-exclusive, so at most one is checked; if
    // none is, mode 1 is written.
    int coche = 1;
    for (int b = 0; b < 3; ++b)
        if (boutons_mode[b]->isChecked())
            coche = b + 1;
    QString erreur;
    // On a write error the dialog stays open with its choices, so Valider can be tried again.
    if (!ecrire_notation(ligne_mode_notation(coche), couleurs_, &erreur)) {
        dialogues::erreur(erreur, this);
        return;
    }
    // The dialog only writes the file; the message tells the user that the new style applies after
    // a restart.
    dialogues::information(QStringLiteral("La notation sera prise en compte au prochain redémarrage de l'application"),
                           this);
    accept();
}
