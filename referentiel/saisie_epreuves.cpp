/*
 * Edits one exam at a time as four parts: title, definition, evaluated competences and passation.
 * commande_menu reads the exam list, fills the chooser and runs the dialog modally. Showing the
 * dialog or changing the chooser calls charger, which reads the exam into the memos and keeps both
 * the parsed definition (lue_) and the memo texts as loaded (textes_lus_). valider compares each
 * memo with its loaded text and keeps the read lines for untouched parts. The competence memo is
 * read-only: its lines come from the TForm63 picker, and a clicked line, tracked by an event
 * filter on its viewport, can be deleted.
 */
#include "referentiel/saisie_epreuves.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

#include "core/referentiel/epreuves.h"
#include "core/referentiel/template_fichiers.h"
#include "principal/Ecran_principal.h"
#include "referentiel/choisir_competence_epreuve.h"
#include "ui/couleurs.h"
#include "ui/dialogues.h"
#include "ui/garde_saisie.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"

TForm60* Form60 = nullptr;

namespace {

constexpr int LONGUEUR_TITRE_EPREUVE = 100;  // what may be typed; a longer file is shown whole

template <typename Memo>
Memo* memo(QWidget* parent, const char* nom)
{
    auto* m = new Memo(parent);
    m->setObjectName(QString::fromLatin1(nom));
    return m;
}

// Plain-text format, so a caption is shown as typed and never read as rich text.
QLabel* etiquette(QWidget* parent, const QString& texte, const char* nom)
{
    auto* l = new QLabel(texte, parent);
    l->setTextFormat(Qt::PlainText);
    l->setObjectName(QString::fromLatin1(nom));
    return l;
}

}  // namespace

// Emits before the base opens the list, so the warning appears before the choices do.
void ListeDeroulanteEpreuves::showPopup()
{
    emit ouverture();
    QComboBox::showPopup();
}

TForm60::TForm60(QWidget* parent) : QDialog(parent)
{
    setObjectName(noms_pages::TForm60);
    if (!Form60)
        Form60 = this;
    construire();
    brancher();
    enregistrer_page(this);
}

TForm60::~TForm60()
{
    if (Form60 == this)
        Form60 = nullptr;
}

void TForm60::construire()
{
    setWindowTitle(QStringLiteral("Saisie des épreuves"));
    QPalette p = palette();
    p.setColor(QPalette::Window, couleur_bgr(COULEUR_FOND_PAGE));
    setPalette(p);
    setAutoFillBackground(true);

    ComboBox1 = new ListeDeroulanteEpreuves(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    ComboBox1->setMinimumWidth(120);
    Memo4 = new MemoUneLigne(LONGUEUR_TITRE_EPREUVE, this);
    Memo4->setObjectName(QStringLiteral("Memo4"));
    Memo1 = memo<MemoTexte>(this, "Memo1");
    Memo2 = memo<QPlainTextEdit>(this, "Memo2");
    Memo2->setReadOnly(true);
    // The filter sees clicks on Memo2's viewport, where its mouse events arrive, so a released
    // click can select its whole line.
    Memo2->viewport()->installEventFilter(this);
    Memo3 = memo<MemoTexte>(this, "Memo3");

    auto bouton = [this](const QString& texte, const char* nom) {
        auto* b = new QPushButton(texte, this);
        b->setObjectName(QString::fromLatin1(nom));
        // No auto-default, so pressing Enter does not fire one of the buttons.
        b->setAutoDefault(false);
        return b;
    };
    bouton_valider = bouton(QStringLiteral("Valider"), "Button1");
    bouton_annuler = bouton(QStringLiteral("Annuler"), "Button2");
    bouton_competences = bouton(QStringLiteral("Compétences évaluées"), "Button3");
    bouton_supprimer = bouton(QStringLiteral("Supprimer la ligne"), "Button4");
    bouton_tout_supprimer = bouton(QStringLiteral("Tout supprimer"), "Button5");

    auto* disposition = new QVBoxLayout(this);
    auto* haut = new QHBoxLayout();
    haut->addWidget(ComboBox1);
    haut->addSpacing(20);
    haut->addWidget(etiquette(this, QStringLiteral("1 ligne :"), "Label4"));
    haut->addWidget(Memo4, 1);
    disposition->addLayout(haut);
    disposition->addWidget(etiquette(this, QStringLiteral("Définition de l'épreuve :"), "Label1"));
    disposition->addWidget(Memo1, 2);
    auto* competences = new QHBoxLayout();
    competences->addWidget(bouton_competences);
    competences->addStretch(1);
    competences->addWidget(bouton_supprimer);
    competences->addWidget(bouton_tout_supprimer);
    disposition->addLayout(competences);
    disposition->addWidget(Memo2, 3);
    disposition->addWidget(etiquette(this, QStringLiteral("Passation de l'épreuve :"), "Label3"));
    disposition->addWidget(Memo3, 2);
    auto* bas = new QHBoxLayout();
    bas->addStretch(1);
    bas->addWidget(bouton_valider);
    bas->addWidget(bouton_annuler);
    disposition->addLayout(bas);
    resize(760, 660);
}

void TForm60::brancher()
{
    connect(ComboBox1, &ListeDeroulanteEpreuves::ouverture, this, &TForm60::avertir_ouverture);
    // Every index change reloads the exam; preparer blocks this while it refills the list.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { charger(); });
    connect(bouton_valider, &QPushButton::clicked, this, &TForm60::valider);
    connect(bouton_annuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(bouton_competences, &QPushButton::clicked, this, &TForm60::choisir_competences);
    connect(bouton_supprimer, &QPushButton::clicked, this, &TForm60::supprimer_ligne);
    connect(bouton_tout_supprimer, &QPushButton::clicked, this, &TForm60::tout_supprimer);
    if (Form1)
        connect(Form1->commandes().epreuves, &QAction::triggered, this, &TForm60::commande_menu);
}

void TForm60::commande_menu()
{
    QString erreur;
    const std::optional<QStringList> lignes = lire_liste_epreuves(&erreur);
    // A read error takes precedence over an empty list and stops before the dialog opens.
    if (!erreur.isEmpty()) {
        dialogues::erreur(erreur, this);
        return;
    }
    // An absent list and one that liste_epreuves_vide deems empty both end here with an
    // information message, not an error.
    if (!lignes || liste_epreuves_vide(*lignes)) {
        dialogues::information(message_liste_epreuves_absente(), this);
        return;
    }
    preparer(*lignes);
    dialogues::executer(this);
}

void TForm60::preparer(const QStringList& epreuves)
{
    // Signals blocked so clearing and refilling do not call charger; the showEvent that follows
    // when the dialog opens loads the selected exam once.
    const QSignalBlocker bloque(ComboBox1);
    ComboBox1->clear();
    ComboBox1->addItems(epreuves);
    ComboBox1->setCurrentIndex(epreuves.isEmpty() ? -1 : 0);
}

void TForm60::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    charger();
}

void TForm60::charger()
{
    // Everything is reset first, so any failed or absent read leaves empty memos; a failed one
    // also leaves erreur_chargement_ set, which valider then refuses.
    Memo4->charger(QString());
    Memo1->charger(QString());
    Memo2->clear();
    Memo3->charger(QString());
    ligne_choisie_ = -1;
    averti_ = false;
    erreur_chargement_.clear();
    lue_ = {};
    textes_lus_ = {};
    // No exam selected: the memos stay empty and nothing is read.
    if (ComboBox1->currentIndex() < 0)
        return;
    definition_epreuve d;
    if (!lire_epreuve(ComboBox1->currentText(), &d, &erreur_chargement_)) {
        dialogues::erreur(erreur_chargement_, this);
        return;
    }
    // Each file whole: the title's limits bind typing only.
    Memo4->charger(texte_des_lignes(d.titre));
    Memo1->charger(texte_des_lignes(d.definition));
    Memo2->setPlainText(texte_des_lignes(d.competences));
    Memo3->charger(texte_des_lignes(d.passation));
    lue_ = d;
    // Taken through texte_memo after loading, so valider compares texts obtained the same way.
    textes_lus_ = {texte_memo(Memo4), texte_memo(Memo1), texte_memo(Memo2), texte_memo(Memo3)};
}

void TForm60::avertir_ouverture()
{
    // The warning is given once per loaded exam, since charger resets averti_.
    if (averti_)
        return;
    dialogues::avertissement(QStringLiteral("Attention, si vous êtes en mode saisie, vous devez valider la saisie "
                                            "avant de choisir un autre CCF"),
                             this);
    averti_ = true;
}

bool TForm60::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == Memo2->viewport() && e->type() == QEvent::MouseButtonRelease) {
        // The base result is returned, so the viewport still gets the release; the line selected
        // is the block holding the text cursor.
        const bool traite = QDialog::eventFilter(objet, e);
        choisir_ligne_competence();
        return traite;
    }
    return QDialog::eventFilter(objet, e);
}

void TForm60::choisir_ligne_competence()
{
    QTextCursor curseur = Memo2->textCursor();
    const QTextBlock bloc = curseur.block();
    // Selects the block from its start to just before its end; the length counts the separator, so
    // a block at 10 of length 5 is selected from 10 to 14.
    curseur.setPosition(bloc.position());
    curseur.setPosition(bloc.position() + bloc.length() - 1, QTextCursor::KeepAnchor);
    Memo2->setTextCursor(curseur);
    // The block number is later used as an index into the lines of Memo2's text.
    ligne_choisie_ = bloc.blockNumber();
}

void TForm60::supprimer_ligne()
{
    QStringList lignes = lignes_de_texte(texte_memo(Memo2));
    // Nothing clicked, or a stale index past the current lines, removes nothing.
    if (ligne_choisie_ < 0 || ligne_choisie_ >= lignes.size())
        return;
    lignes.removeAt(ligne_choisie_);
    Memo2->setPlainText(texte_des_lignes(lignes));
    // Reset so a second press does not remove the line that moved into the same place.
    ligne_choisie_ = -1;
}

void TForm60::tout_supprimer()
{
    Memo2->clear();
    ligne_choisie_ = -1;
}

void TForm60::associer_competence(const QString& ligne)
{
    QStringList lignes = lignes_de_texte(texte_memo(Memo2));
    // The memo is rewritten only when the free associer_competence reports a change to the lines.
    if (::associer_competence(lignes, ligne))
        Memo2->setPlainText(texte_des_lignes(lignes));
}

void TForm60::choisir_competences()
{
    if (!Form63)
        return;
    // UniqueConnection keeps a single connection across repeated clicks, so each choice reaches
    // associer_competence once.
    connect(Form63, &TForm63::competence_choisie, this, &TForm60::associer_competence, Qt::UniqueConnection);
    Form63->preparer();
    dialogues::executer(Form63);
}

void TForm60::valider()
{
    // An exam whose files could not be read is never written.
    if (!erreur_chargement_.isEmpty()) {
        dialogues::erreur(erreur_chargement_, this);
        return;
    }
    // A memo left as it was loaded gives back the lines read, so its file is
    // not touched; another gives its lines.
    const QPlainTextEdit* memos[4] = {Memo4, Memo1, Memo2, Memo3};
    // Member pointers in the order of memos and textes_lus_, so index k pairs each memo with its
    // part.
    QStringList definition_epreuve::* const parties[4] = {&definition_epreuve::titre, &definition_epreuve::definition,
                                                          &definition_epreuve::competences,
                                                          &definition_epreuve::passation};
    definition_epreuve d;
    for (int k = 0; k < 4; ++k) {
        const QString texte = texte_memo(memos[k]);
        d.*parties[k] = texte == textes_lus_[k] ? lue_.*parties[k] : lignes_de_texte(texte);
    }
    QString erreur;
    // The save gets the previous read state lue_ along with the new parts.
    if (!enregistrer_epreuve(ComboBox1->currentText(), d, &erreur, &lue_)) {
        dialogues::erreur(erreur, this);
        return;
    }
    // What was saved becomes the new baseline, so a second Valider without edits passes the same
    // lines again.
    lue_ = d;
    for (int k = 0; k < 4; ++k)
        textes_lus_[k] = texte_memo(memos[k]);
}
