/*
 * Shows the centres of interest read from liste_CI.rtf in the program folder, and beside them the
 * RTF document describing the picked item. The list is rebuilt on every show. A click or a
 * keyboard move then maps the item to its CI document and fills the read-only pane. "Annuler"
 * rejects the dialog, and "Valider" has no connection. The first instance built becomes Form20,
 * which afficher_associer_centre_interet shows and raises.
 */
#include "tp/associer_centre_interet.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QVBoxLayout>

#include "core/referentiel/template_fichiers.h"
#include "core/variables.h"
#include "ui/couleurs.h"
#include "ui/lecteur_rtf.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"

// The destructor clears this only when it points at the instance being destroyed.
TForm20* Form20 = nullptr;

namespace {

const QString LISTE_CI = QStringLiteral("liste_CI.rtf");
const QString PREMIER_DOCUMENT = QStringLiteral("CI/CI1.rtf");

}  // namespace

QString document_centre_interet(const QString& item)
{
    // For an item such as "CI3 Énergie", the first three characters give CI3 and the path
    // CI/CI3.rtf; any text after them plays no part.
    const QString nom = item.left(3);
    if (!nom_fichier_simple(nom))
        return QString();
    return QStringLiteral("CI/") + nom + QStringLiteral(".rtf");
}

TForm20::TForm20(QWidget* parent) : QDialog(parent)
{
    setObjectName(noms_pages::TForm20);
    construire();
    brancher();
    if (!Form20)
        Form20 = this;
    enregistrer_page(this);
}

TForm20::~TForm20()
{
    if (Form20 == this)
        Form20 = nullptr;
}

void TForm20::construire()
{
    setWindowTitle(QStringLiteral("Associer le centre d'intérêt"));
    // No border icons: the window closes through "Annuler".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    peindre_fond_page(this);

    liste_centres = new QListWidget(this);
    liste_centres->setObjectName(QStringLiteral("ListBox1"));
    volet_document = new QTextEdit(this);
    volet_document->setObjectName(QStringLiteral("RichEdit1"));
    volet_document->setReadOnly(true);
    bouton_valider = new QPushButton(QStringLiteral("Valider"), this);
    bouton_valider->setObjectName(QStringLiteral("Button1"));
    // With auto-default off, neither button becomes the default one, so Enter does not press them.
    bouton_valider->setAutoDefault(false);
    bouton_annuler = new QPushButton(QStringLiteral("Annuler"), this);
    bouton_annuler->setObjectName(QStringLiteral("Button2"));
    bouton_annuler->setAutoDefault(false);

    auto* disposition = new QVBoxLayout(this);
    auto* volets = new QHBoxLayout();
    volets->addWidget(liste_centres, 1);
    volets->addWidget(volet_document, 2);
    disposition->addLayout(volets, 1);
    auto* boutons = new QHBoxLayout();
    boutons->addStretch(1);
    boutons->addWidget(bouton_valider);
    boutons->addWidget(bouton_annuler);
    disposition->addLayout(boutons);
    resize(760, 480);
}

void TForm20::brancher()
{
    connect(bouton_annuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(liste_centres, &QListWidget::itemClicked, this, &TForm20::item_clique);
    // An item chosen with the keyboard shows its document as a click does.
    connect(liste_centres, &QListWidget::currentItemChanged, this, &TForm20::item_clique);
}

void TForm20::showEvent(QShowEvent* e)
{
    // Filling before the base handler runs means every show reflects the current liste_CI.rtf.
    remplir_liste();
    QDialog::showEvent(e);
}

void TForm20::remplir_liste()
{
    // Filling the list shows no item's document: the first document does.
    const QSignalBlocker silence(liste_centres);
    liste_centres->clear();
    QStringList items;
    // Without its list there is no centre of interest to describe: both stay empty.
    if (!lire_paragraphes_rtf(dossier_programme + LISTE_CI, items)) {
        volet_document->clear();
        return;
    }
    // Only one trailing empty paragraph is dropped, so the list does not end with a blank item;
    // empty paragraphs elsewhere stay.
    if (!items.isEmpty() && items.last().isEmpty())
        items.removeLast();
    liste_centres->addItems(items);
    if (liste_centres->count() > 0)
        liste_centres->setCurrentRow(0);
    // The pane opens on CI/CI1.rtf, whatever item row 0 holds.
    afficher_document(PREMIER_DOCUMENT);
}

void TForm20::afficher_document(const QString& relatif)
{
    QList<paragraphe_rtf> paragraphes;
    // A missing or unreadable document leaves the pane empty.
    if (relatif.isEmpty() || !lire_document_rtf(dossier_programme + relatif, paragraphes)) {
        volet_document->clear();
        return;
    }
    afficher_rtf(volet_document, paragraphes);
}

void TForm20::item_clique(QListWidgetItem* item)
{
    // currentItemChanged can pass a null item, which is ignored.
    if (item)
        afficher_document(document_centre_interet(item->text()));
}

void afficher_associer_centre_interet()
{
    // Without a built instance nothing is shown.
    if (!Form20)
        return;
    Form20->show();
    Form20->raise();
    Form20->activateWindow();
}
