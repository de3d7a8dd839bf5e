/*
 * Lets the teacher pick the class that receives one student's competences read from an .ELC file.
 * The menu command checks that a tracking file is open, then shows the page alone. Each show not
 * made by the window system resets the choice to the first class, and the radio buttons keep
 * classe_courante in step. OK runs the open dialog, the read and the import into suivi, then
 * returns to the main window. It stays on the page when the dialog is cancelled or the file cannot
 * be read.
 */
#include "principal/choisir_classe_import_eleve.h"
#include "ui/noms_pages.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "core/fichier_eleve.h"
#include "principal/Ecran_principal.h"
#include "principal/choisir_eleve_export.h"
#include "ui/couleurs.h"
#include "ui/dialogues.h"
#include "ui/pages.h"

// Set by the constructor and cleared by the destructor only while it still points here; the menu
// command shows nothing while it is null.
TForm54* Form54 = nullptr;

namespace {

const char* const TEXTES_CLASSES[NB_CLASSES] = {"Classe de seconde", "Classe de première", "Classe de terminale"};

}  // namespace

TForm54::TForm54()
{
    Form54 = this;
    setObjectName(noms_pages::TForm54);
    setWindowTitle(QStringLiteral("Choisir la classe de destination"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(330, 200);

    construire_choix();
    construire_boutons();

    // The menu item is connected here, so the import command does nothing until this page has been
    // created.
    if (Form1 && Form1->commandes().importer_competences_eleve)
        connect(Form1->commandes().importer_competences_eleve, &QAction::triggered, this,
                [] { commande_importer_competences_eleve(); });
    enregistrer_page(this);
}

TForm54::~TForm54()
{
    if (Form54 == this)
        Form54 = nullptr;
}

void TForm54::construire_choix()
{
    groupe_classes = new QGroupBox(QStringLiteral(" Choisir la classe de destination "), this);
    groupe_classes->setObjectName(QStringLiteral("GroupBox1"));
    groupe_classes->setGeometry(12, 8, 306, 130);
    // Buttons are 32 pixels apart: class 1 at y 28, class 2 at 60, class 3 at 92.
    for (int c = 1; c <= NB_CLASSES; ++c) {
        auto* b = new QRadioButton(QString::fromUtf8(TEXTES_CLASSES[c - 1]), groupe_classes);
        b->setObjectName(QStringLiteral("RadioButton%1").arg(c));
        b->setGeometry(24, 28 + (c - 1) * 32, 260, 24);
        // Unchecking a button fires toggled too; only the button being checked writes
        // classe_courante.
        connect(b, &QRadioButton::toggled, this, [c](bool coche) {
            if (coche)
                classe_courante = c;
        });
        choix_classes[c] = b;
    }
}

void TForm54::construire_boutons()
{
    bouton_annuler = new QPushButton(QStringLiteral("Annuler"), this);
    bouton_annuler->setObjectName(QStringLiteral("Button1"));
    bouton_annuler->setGeometry(102, 154, 100, 30);
    connect(bouton_annuler, &QPushButton::clicked, this, &TForm54::annuler);
    bouton_ok = new QPushButton(QStringLiteral("OK"), this);
    bouton_ok->setObjectName(QStringLiteral("Button2"));
    bouton_ok->setGeometry(218, 154, 100, 30);
    connect(bouton_ok, &QPushButton::clicked, this, &TForm54::importer);
}

void TForm54::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (e->spontaneous())
        return;  // restored by the window system: the choice stays
    // Checking a button that is already checked fires no toggled, so classe_courante is also set
    // directly.
    choix_classes[1]->setChecked(true);
    classe_courante = 1;
}

void TForm54::importer()
{
    const QString chemin = dialogues::ouvrir_fichier(QStringLiteral("Importer les compétences d'un élève"),
                                                     dialogues::dossier_utilisateur(), FILTRE_ELC, this);
    if (chemin.isEmpty())
        return;
    const auto eleve = std::make_unique<enregistrement_eleve>();
    QString message;
    if (!lire_fichier_ELC(chemin, *eleve, &message)) {
        dialogues::erreur(message, this);
        return;
    }
    // A nonzero result means success and replaces the text with the success message; otherwise the
    // text left in message is shown.
    if (importer_eleve(suivi, classe_courante, *eleve, &message) != 0)
        message = QStringLiteral("Importation des compétences de l'élève réussie !");
    dialogues::information(message, this);
    if (Form1)
        afficher_seul(Form1);
}

void TForm54::annuler()
{
    if (Form1)
        afficher_seul(Form1);
}

void TForm54::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), couleur_bgr(COULEUR_FOND_PAGE));
}

void TForm54::closeEvent(QCloseEvent* e)
{
    // The window may always close; while the program is ending, annuler is skipped so the main
    // window is not shown again.
    e->accept();
    if (!application_terminee())
        annuler();
}

// ---------------------------------------------------------------------------

void commande_importer_competences_eleve()
{
    // tout_fermer clears this name, so an empty name means no tracking file is open and there is
    // no class to import into.
    if (nom_fichier_affiche.isEmpty()) {
        dialogues::information(
            QStringLiteral("Pour importer les compétences d'un élève, vous devez avoir ouvert un fichier de suivi"));
        return;
    }
    if (Form54)
        afficher_seul(Form54);
}
