/*
 * Implements the sheet editing page. TForm7 builds a fixed-size window whose scroll view holds an
 * A4 panel: the drawn form image, header line edits, three combo boxes and eight text blocks, each
 * at a fixed pixel position. Fields report edits through their GardeSaisie guards, and a
 * remplissage_ flag, saved and restored around every fill the program makes, keeps those fills
 * from marking the sheet modified. contenu gathers the widgets into a contenu_fiche and
 * copier_fiche writes it to fiche_courante; opening a file reads a copy, stores it in
 * fiche_courante and shows it back through montrer_contenu. The main window's menu handlers
 * forward to the single instance held in Form7.
 */
#include "fiche/fiche.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include "core/referentiel/template_fichiers.h"
#include "fiche/dessin_fiche.h"
#include "principal/Ecran_principal.h"
#include "principal/commandes_fichier.h"
#include "ui/defilement_molette.h"
#include "ui/dialogues.h"
#include "fiche/choix_fiche.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"
#include "ui/place_ecran.h"

// Set by the constructor and cleared by the destructor only while it still points to that
// instance; every menu handler below tests it before use.
TForm7* Form7 = nullptr;

namespace {

const int LARGEUR = 1021;
const int HAUTEUR = 768;
const int LARGEUR_PAGE = 794;   // A4 at 96 pixels per inch
const int HAUTEUR_PAGE = 1123;
// Margin above and below the page inside the scrolled background.
const int HAUT_PANNEAU = 10;
const int PAS_MOLETTE = 10;
const QColor VERT_PALE(192, 220, 192);
const QColor FOND_NEUTRE(212, 208, 200);
const QString MESSAGE_LIGNES = QStringLiteral("Nombre de lignes maximal dépassé !...");
const QString FILTRE_SEN = QStringLiteral("Fiches (*.SEN *.sen)");
// A text or a line of the sheet file holds 255 characters.
constexpr int LONGUEUR_LIGNE = decltype(enregistrement_fiche::repere)::capacite;

// Fonts are sized in pixels so the text matches the pixel geometry the fields are laid on.
QFont arial(int pixels, bool gras = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(gras);
    return f;
}

// Gives a field the sheet's look: Arial 13 px, black text on pale green; auto-fill makes the
// Window colour paint behind it.
void habiller(QWidget* w)
{
    w->setFont(arial(13));
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Base, VERT_PALE);
    p.setColor(QPalette::Window, VERT_PALE);
    p.setColor(QPalette::Text, Qt::black);
    w->setPalette(p);
}

// The largest font, up to `pixels` high, in which every item of the combo box
// shows whole in its text field under the current style (the label is drawn
// one pixel inside each side of the field); the box keeps its width.
void police_qui_tient(QComboBox* c, int pixels)
{
    // Tries each size from `pixels` down to 9 and stops at the first where all items fit; if none
    // fits, the box is left at 9 pixels.
    for (; pixels > 8; --pixels) {
        c->setFont(arial(pixels));
        QStyleOptionComboBox option;
        option.initFrom(c);
        option.frame = c->hasFrame();
        option.editable = c->isEditable();
        // The edit field's width under the style, less the one-pixel inset on each side of the
        // label.
        const int place =
            c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c).width() - 2;
        bool tient = true;
        // Stops at the first item wider than the field.
        for (int i = 0; i < c->count() && tient; ++i)
            tient = c->fontMetrics().horizontalAdvance(c->itemText(i)) <= place;
        if (tient)
            return;
    }
}

}  // namespace

// Splits text into the lines a field shows. Each paragraph is taken on its own, and a wrapped
// paragraph is cut where QTextLayout breaks it at `largeur`, at word boundaries or anywhere inside
// a word too long for a line. Empty text gives no line.
QStringList lignes_affichees(const QString& texte, const QFont& police, qreal largeur, bool retour_automatique)
{
    QStringList lignes;
    if (texte.isEmpty())
        return lignes;
    QStringList paragraphes = texte.split(QLatin1Char('\n'));
    // A trailing newline ends the last line rather than starting an empty one: "a\nb\n" gives two
    // paragraphs, not three. Only one trailing empty part is dropped, so "a\n\n" keeps "a" and "".
    if (paragraphes.last().isEmpty())
        paragraphes.removeLast();
    for (const QString& p : paragraphes) {
        // Unwrapped and empty paragraphs are kept as one line each, without layout.
        if (!retour_automatique || p.isEmpty()) {
            lignes << p;
            continue;
        }
        QTextLayout mise_en_page(p, police);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        mise_en_page.setTextOption(option);
        mise_en_page.beginLayout();
        // Every line gets the full width, and the layout keeps making lines until the paragraph is
        // used up.
        for (QTextLine l = mise_en_page.createLine(); l.isValid(); l = mise_en_page.createLine())
            l.setLineWidth(largeur);
        mise_en_page.endLayout();
        for (int i = 0; i < mise_en_page.lineCount(); ++i) {
            const QTextLine l = mise_en_page.lineAt(i);
            // Each line is the slice of the paragraph the layout gave it, so the slices joined
            // give the paragraph back.
            lignes << p.mid(l.textStart(), l.textLength());
        }
    }
    return lignes;
}

// ---------------------------------------------------------------- EditFiche

EditFiche::EditFiche(int limite, QWidget* parent)
    : QLineEdit(parent), garde_(new GardeSaisie(this, {.texte = limite}))
{
    // Frameless so the field sits inside the cell drawn on the form image; drops are refused.
    setFrame(false);
    setAcceptDrops(false);
    habiller(this);
}

// ---------------------------------------------------------------- MemoFiche

MemoFiche::MemoFiche(int limite, bool retour_automatique, QWidget* parent)
    // A wrapped block stores the lines it shows; an unwrapped one its own lines.
    : MemoTexte(limites_saisie{.texte = limite, .ligne = retour_automatique ? 0 : LONGUEUR_LIGNE}, parent),
      retour_automatique_(retour_automatique)
{
    // No frame and no scroll bars: the block is the size of the form's box, and changement_memo
    // reports lines beyond what the file holds.
    setFrameStyle(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Wrapped blocks use the widget's width and the same word-or-anywhere mode as
    // lignes_affichees, so the counted lines match the shown ones.
    setLineWrapMode(retour_automatique ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    habiller(this);
    // largeur_texte subtracts this margin on both sides.
    document()->setDocumentMargin(2);
}

qreal MemoFiche::largeur_texte() const
{
    // The width text can use: the viewport less the document margin on each side, e.g. 2 pixels
    // each, 4 in all.
    return viewport()->width() - 2 * document()->documentMargin();
}

QStringList MemoFiche::lignes() const
{
    // The lines as the file stores them: for a wrapped block, the visual lines at the current
    // width; for an unwrapped one, its paragraphs.
    return lignes_affichees(texte_memo(this), font(), largeur_texte(), retour_automatique_);
}

void MemoFiche::ajouter_ligne(const QString& ligne)
{
    garde()->sans_controle([this, &ligne] {
        QTextCursor c(document());
        c.movePosition(QTextCursor::End);
        // One edit block, so the new paragraph and its text undo together.
        c.beginEditBlock();
        // A new block only when text is already there, so the first line leaves no empty one above
        // it.
        if (!document()->isEmpty())
            c.insertBlock();
        c.insertText(ligne);
        c.endEditBlock();
    });
}

// ---------------------------------------------------------------- TForm7

TForm7::TForm7()
{
    Form7 = this;
    setObjectName(noms_pages::TForm7);
    setWindowTitle(QStringLiteral("Bac Pro Systèmes Electroniques Numériques - Fiche"));
    // The construire_* steps create every widget that brancher and brancher_choix connect, so they
    // must come first.
    construire_fenetre();
    construire_entete();
    construire_memos();
    construire_boutons();
    brancher();
    brancher_choix();
    enregistrer_page(this);
}

TForm7::~TForm7()
{
    // Only the instance Form7 points to clears it and resets the two global callbacks to do
    // nothing, so they never call into a destroyed page.
    if (Form7 == this) {
        Form7 = nullptr;
        commande_enregistrer_fiche = [] {};
        remise_types_activites = [] {};
    }
}

void TForm7::construire_fenetre()
{
    // Fixed to the full page size for now; showEvent takes the frame off once the window has one.
    setFixedSize(LARGEUR, HAUTEUR);
    QPalette p = palette();
    p.setColor(QPalette::Window, FOND_NEUTRE);
    setPalette(p);
    defilement = new QScrollArea(this);
    defilement->setObjectName(QStringLiteral("ScrollBox1"));
    defilement->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The vertical bar is always on, so the view's width stays the same whether or not the page
    // overflows.
    defilement->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    defilement->setFrameStyle(QFrame::NoFrame);
    // The background takes the view's width, whatever the window's frame
    // leaves of it: nothing lies beyond the view, which only scrolls down.
    defilement->setWidgetResizable(true);
    auto* fond = new QWidget;
    fond->setObjectName(QStringLiteral("fond"));
    fond->setAutoFillBackground(true);
    fond->setPalette(p);
    auto* disposition = new QVBoxLayout(fond);
    // The panel sits HAUT_PANNEAU pixels below the top and above the bottom of the scrolled
    // background, centred across it.
    disposition->setContentsMargins(0, HAUT_PANNEAU, 0, HAUT_PANNEAU);
    panneau = new QWidget(fond);
    panneau->setObjectName(QStringLiteral("Panel1"));
    panneau->setFixedSize(LARGEUR_PAGE, HAUTEUR_PAGE);
    disposition->addWidget(panneau, 0, Qt::AlignHCenter | Qt::AlignTop);
    image = new QLabel(panneau);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(0, 0, LARGEUR_PAGE, HAUTEUR_PAGE);
    // A white A4 placeholder until dessiner_fiche paints the form.
    QPixmap blanc(LARGEUR_PAGE, HAUTEUR_PAGE);
    blanc.fill(Qt::white);
    image->setPixmap(blanc);
    defilement->setWidget(fond);
    setCentralWidget(defilement);
    defiler_par_crans(defilement, PAS_MOLETTE);
    centrer_sur_ecran(this);
}

void TForm7::construire_entete()
{
    // Builds a header field on the panel with its box r and a limit of `limite` characters.
    auto edit = [this](const char* nom, int limite, QRect r) {
        auto* e = new EditFiche(limite, panneau);
        e->setObjectName(QLatin1String(nom));
        e->setGeometry(r);
        return e;
    };
    repere = edit("repere", 10, {657, 46, 81, 17});
    centre_interet = edit("centre_interet", 23, {104, 170, 641, 17});
    systeme = edit("systeme", 23, {104, 196, 289, 17});
    lieu = edit("lieu", 23, {496, 196, 249, 17});
    // No limit of its own: it takes what the file holds, 255 characters.
    temps_prevu = edit("temps_prevu", LONGUEUR_LIGNE, {625, 948, 81, 17});

    auto combo = [this](const char* nom, QRect r, int pixels) {
        auto* c = new QComboBox(panneau);
        c->setObjectName(QLatin1String(nom));
        c->setGeometry(r);
        c->setFont(arial(pixels));
        return c;
    };
    niveau = combo("ComboBox3", {656, 68, 81, 21}, 13);
    niveau->addItems({QStringLiteral("Seconde"), QStringLiteral("Première"), QStringLiteral("Terminale")});
    niveau->setCurrentIndex(0);
    // "Terminale" is wider than the box at 13 pixels in some styles.
    police_qui_tient(niveau, 13);
    // The default field list; it is replaced by groupes_fiche(suivi) when the tracking file opens.
    champ_professionnel = combo("ComboBox1", {224, 100, 105, 26}, 16);
    champ_professionnel->addItems({QStringLiteral("ASI"), QStringLiteral("AVM"), QStringLiteral("AVP"),
                                   QStringLiteral("ED"), QStringLiteral("TR"), QStringLiteral("EIE"),
                                   QStringLiteral("TC")});
    champ_professionnel->setCurrentIndex(0);
    type_activite = combo("ComboBox2", {312, 136, 153, 24}, 13);
    // Fills ComboBox2 before brancher connects it, so this fill marks nothing modified.
    remplir_types_activites();

    libelle_type = new QLabel(panneau);
    libelle_type->setObjectName(QStringLiteral("Label1"));
    // Plain text, so a type name is never read as markup.
    libelle_type->setTextFormat(Qt::PlainText);
    libelle_type->setFont(arial(13));
    libelle_type->move(168, 234);
    // The label mirrors ComboBox2's current text and is refreshed after each change the code makes
    // to that combo.
    afficher_type();
}

void TForm7::construire_memos()
{
    // One text block: its name, its box on the page, its character limit and whether it wraps.
    struct definition {
        const char* nom;
        QRect r;
        int limite;
        bool retour;
    };
    // memos[b] is used with bloc_fiche(b) and with TACHES, SAVOIRS and COMPETENCES, so entry b
    // must be the block those denote. Only "evaluation" is unwrapped, so each of its lines is also
    // held to LONGUEUR_LIGNE.
    const definition defs[NB_BLOCS_FICHE] = {
        {"prerequis", {48, 280, 337, 121}, 322, true},
        {"en_ayant", {48, 432, 337, 121}, 322, true},
        {"on_demande", {48, 584, 337, 121}, 322, true},
        {"criteres_evaluation", {48, 736, 337, 185}, 506, true},
        {"evaluation", {48, 968, 473, 113}, 462, false},
        {"taches", {408, 280, 337, 185}, 506, true},
        {"savoirs", {408, 504, 337, 185}, 506, true},
        {"competences", {408, 736, 337, 185}, 506, true},
    };
    for (int b = 0; b < NB_BLOCS_FICHE; ++b) {
        auto* m = new MemoFiche(defs[b].limite, defs[b].retour, panneau);
        m->setObjectName(QLatin1String(defs[b].nom));
        m->setGeometry(defs[b].r);
        memos[b] = m;
    }
}

void TForm7::construire_boutons()
{
    bouton_CI = new QPushButton(QStringLiteral("CI"), panneau);
    bouton_CI->setObjectName(QStringLiteral("Button1"));
    bouton_CI->setGeometry(48, 170, 49, 18);
    bouton_CI->setFont(arial(11));

    auto rapide = [this](const char* nom, const QString& texte, QRect r) {
        auto* b = new QToolButton(panneau);
        b->setObjectName(QLatin1String(nom));
        b->setText(texte);
        b->setAutoRaise(true);
        b->setFont(arial(13, true));
        b->setCursor(Qt::PointingHandCursor);
        b->setGeometry(r);
        return b;
    };
    bouton_taches = rapide("SpeedButton1", QStringLiteral("Fonctions et taches :"), {400, 260, 153, 18});
    bouton_savoirs = rapide("SpeedButton2", QStringLiteral("Savoirs associés :"), {400, 484, 137, 18});
    bouton_competences = rapide("SpeedButton3", QStringLiteral("Compétences :"), {400, 714, 113, 18});

    // Starts disabled; it is enabled when the tracking file opens, when everything closes, or on a
    // new sheet. enregistrer_fiche consults it only while enabled.
    associer_suivi_savoirs = new QCheckBox(QStringLiteral("Associer à l'outil de suivi des savoirs"), panneau);
    associer_suivi_savoirs->setObjectName(QStringLiteral("associer_suivi_savoirs"));
    associer_suivi_savoirs->setGeometry(544, 484, 201, 17);
    associer_suivi_savoirs->setFont(arial(11));
    associer_suivi_savoirs->setEnabled(false);
}

void TForm7::brancher()
{
    // Only the changes the fields keep count: a refused one leaves the sheet as it was.
    for (EditFiche* e : {repere, centre_interet, systeme, lieu, temps_prevu})
        connect(e->garde(), &GardeSaisie::modifie, this, [this] { marquer_modifiee(); });
    // Each block reports its own index, so changement_memo checks that block's line count.
    for (int b = 0; b < NB_BLOCS_FICHE; ++b)
        connect(memos[b]->garde(), &GardeSaisie::modifie, this, [this, b] { changement_memo(b); });
    // activated fires only for the user's choice, so selections the program makes don't mark the
    // sheet modified; currentIndexChanged below fires for both.
    connect(niveau, &QComboBox::activated, this, [this] { marquer_modifiee(); });
    connect(niveau, &QComboBox::currentIndexChanged, this, [this](int i) {
        // classe_courante is 1 for Seconde, 2 for Première and 3 for Terminale; fills and a
        // cleared box (-1) leave it alone.
        if (!remplissage_ && i >= 0)
            classe_courante = i + 1;
    });
    connect(champ_professionnel, &QComboBox::activated, this, [this] { marquer_modifiee(); });
    // type_choisi may open the add or remove windows, so it hangs on activated only.
    connect(type_activite, &QComboBox::activated, this, [this](int i) { type_choisi(i); });
    // When a tracking file opens, the field list is replaced from it under remplissage_. The
    // previous flag value is restored rather than false, so an enclosing fill stays protected.
    connect(&notifications_suivi(), &NotificationsSuivi::fichier_ouvert, this, [this] {
        const bool avant = remplissage_;
        remplissage_ = true;
        champ_professionnel->clear();
        champ_professionnel->addItems(groupes_fiche(suivi));
        champ_professionnel->setCurrentIndex(0);
        remplissage_ = avant;
        associer_suivi_savoirs->setEnabled(true);
    });
    connect(&notifications_suivi(), &NotificationsSuivi::tout_ferme, this,
            [this] { associer_suivi_savoirs->setEnabled(true); });
    // Global hooks let other code save the sheet, with the main window as parent when it exists,
    // and refresh types_activites_fiche; the destructor resets both.
    commande_enregistrer_fiche = [this] { enregistrer_fiche(Form1 ? static_cast<QWidget*>(Form1) : this); };
    remise_types_activites = [this] { remettre_types_activites(); };
}

void TForm7::remplir_types_activites()
{
    // The combo is rebuilt through montrer_types, so the fill flags nothing.
    montrer_types(liste_types_depart(types_activites_proposes()));
}

QStringList TForm7::types_activites() const
{
    return types_de(liste_types());
}

void TForm7::remettre_types_activites() const
{
    // Publishes the current type names into the global types_activites_fiche.
    types_activites_fiche = types_activites();
}

void TForm7::type_choisi(int position)
{
    // Only the teacher's own choice in the combo comes here (never a selection
    // the program makes), so only it opens the add and remove windows.
    liste_types_activites types = liste_types();
    // choisir_type works on the list read back from the combo and returns the command the chosen
    // item stands for.
    const commande_type commande = choisir_type(types, position);
    // Marked before any window opens, so even a cancelled add or remove counts as a change.
    marquer_modifiee();
    switch (commande) {
    case commande_type::ajouter:
        ajouter_type_activite(types);
        break;
    case commande_type::supprimer:
        supprimer_type_activite(types);
        break;
    case commande_type::aucune:
        // A plain type becomes the recorded previous choice.
        index_type_activite_precedent = types.precedent;
        afficher_type();
        break;
    }
}

void TForm7::afficher_type()
{
    // An empty selection (-1) shows no text; adjustSize fits the label to its new text.
    libelle_type->setText(type_activite->currentIndex() >= 0 ? type_activite->currentText() : QString());
    libelle_type->adjustSize();
}

void TForm7::selectionner(QComboBox* combo, int position)
{
    // A position out of range, or one that lands on a command item in ComboBox2, clears the
    // selection instead: e.g. index 5 in a 3-item box gives -1.
    if (position < 0 || position >= combo->count()
        || (combo == type_activite && commande_de(liste_types(), position) != commande_type::aucune))
        position = -1;
    combo->setCurrentIndex(position);
}

void TForm7::marquer_modifiee()
{
    // Fills the program makes set remplissage_, so only the user's edits flag the sheet.
    if (!remplissage_)
        fiche_modifiee = true;
}

void TForm7::changement_memo(int b)
{
    if (remplissage_)
        return;
    fiche_modifiee = true;
    // Only warns; the text stays as typed.
    if (memos[b]->lignes().size() > lignes_enregistrees(bloc_fiche(b)))
        dialogues::information(MESSAGE_LIGNES, this);
}

contenu_fiche TForm7::contenu() const
{
    contenu_fiche c;
    c.repere = repere->text();
    // An unselected combo gives empty text; for the field and the type, the index -1 is kept
    // alongside.
    c.niveau = niveau->currentIndex() >= 0 ? niveau->currentText() : QString();
    c.champ_professionnel = champ_professionnel->currentIndex() >= 0 ? champ_professionnel->currentText() : QString();
    c.index_champ_professionnel = champ_professionnel->currentIndex();
    c.type_activite = type_activite->currentIndex() >= 0 ? type_activite->currentText() : QString();
    c.index_type_activite = type_activite->currentIndex();
    c.systeme = systeme->text();
    c.lieu = lieu->text();
    c.temps_prevu = temps_prevu->text();
    c.centre_interet = centre_interet->text();
    for (int b = 0; b < NB_BLOCS_FICHE; ++b)
        c.blocs[b] = memos[b]->lignes();
    return c;
}

void TForm7::montrer_contenu(const contenu_fiche& c)
{
    // The previous flag value is restored at the end, so a fill nested in another fill leaves it
    // set.
    const bool avant = remplissage_;
    remplissage_ = true;
    repere->garde()->charger(c.repere);
    // An unknown level leaves the combo as it was.
    const int n = position_niveau(c.niveau);
    if (n >= 0)
        niveau->setCurrentIndex(n);
    systeme->garde()->charger(c.systeme);
    lieu->garde()->charger(c.lieu);
    temps_prevu->garde()->charger(c.temps_prevu);
    centre_interet->garde()->charger(c.centre_interet);
    // The field and the type are restored by index; selectionner clears any that is out of range
    // or names a command.
    selectionner(champ_professionnel, c.index_champ_professionnel);
    selectionner(type_activite, c.index_type_activite);
    // Only a real type becomes the previous choice; a cleared box keeps the last one.
    if (type_activite->currentIndex() >= 0)
        index_type_activite_precedent = type_activite->currentIndex();
    afficher_type();
    for (int b = 0; b < NB_BLOCS_FICHE; ++b)
        memos[b]->charger(texte_des_lignes(c.blocs[b]));
    remplissage_ = avant;
}

// Writes the widgets' contents into the global fiche_courante, which saving and the export read.
void TForm7::copier_fiche()
{
    ::copier_fiche(contenu(), fiche_courante);
}

void TForm7::vider_fiche_ecran()
{
    const bool avant = remplissage_;
    remplissage_ = true;
    for (EditFiche* e : {repere, systeme, lieu, temps_prevu, centre_interet})
        e->garde()->charger(QString());
    for (MemoFiche* m : memos)
        m->charger(QString());
    // Selects the first item when the combo holds more than two, else clears it: with 2 items the
    // index becomes -1.
    type_activite->setCurrentIndex(type_activite->count() > 2 ? 0 : -1);
    index_type_activite_precedent = type_activite->currentIndex();
    afficher_type();
    remplissage_ = avant;
}

// Sends the savoirs block's lines to the tracking file with the level as 1 to 3 and the field
// index; an empty level combo gives level 0.
void TForm7::associer_savoirs_fiche()
{
    ::associer_savoirs_fiche(suivi, memos[SAVOIRS]->lignes(), niveau->currentIndex() + 1,
                             champ_professionnel->currentIndex());
}

bool TForm7::enregistrer_fiche(QWidget* fenetre)
{
    bool associer = false;
    // The box is consulted only while enabled; if it is unchecked the teacher is asked, and a yes
    // ticks it for later saves.
    if (associer_suivi_savoirs->isEnabled()) {
        if (associer_suivi_savoirs->isChecked())
            associer = true;
        else if (dialogues::question(QStringLiteral("Voulez vous associer les savoirs à l'outil de suivi ?"),
                                     fenetre)) {
            associer = true;
            associer_suivi_savoirs->setChecked(true);
        }
    }
    QString chemin = dialogues::enregistrer_fichier(QStringLiteral("Enregistrer la fiche"),
                                                    dialogues::dossier_utilisateur() + QStringLiteral("/sans nom"),
                                                    FILTRE_SEN, QStringLiteral("SEN"), fenetre);
    if (chemin.isEmpty())
        return false;
    // A name typed without an extension gets .SEN: "tp3" becomes "tp3.SEN", while "tp.3" is kept
    // as is.
    if (QFileInfo(chemin).suffix().isEmpty())
        chemin += QStringLiteral(".SEN");
    // The overwrite question comes after the suffix is added, so it names the file actually
    // written.
    if (QFileInfo::exists(chemin)
        && !dialogues::question(QStringLiteral("Ecraser ") + QFileInfo(chemin).fileName() + QStringLiteral(" ?"),
                                fenetre))
        return false;
    // The screen is copied into fiche_courante just before writing, so the file holds what is
    // shown.
    copier_fiche();
    QString erreur;
    if (!ecrire_fichier_fiche(chemin, fiche_courante, &erreur)) {
        dialogues::erreur(erreur, fenetre);
        return false;
    }
    // The savoirs are associated only after a successful write.
    if (associer)
        associer_savoirs_fiche();
    // Cleared only on success; every early return leaves the modified flag as it was.
    fiche_modifiee = false;
    return true;
}

bool TForm7::ouvrir_fiche(QWidget* fenetre)
{
    // A save asked for and left undone (cancelled, failed) stops the opening.
    if (!question_enregistrer_fiche(fenetre))
        return false;
    const QString chemin =
        dialogues::ouvrir_fichier(QStringLiteral("Ouvrir une fiche"), dialogues::dossier_utilisateur(), FILTRE_SEN,
                                  fenetre);
    if (chemin.isEmpty())
        return false;
    // Read into a copy, so a failed read leaves fiche_courante untouched.
    enregistrement_fiche lue = fiche_courante;
    QString erreur;
    if (!lire_fichier_fiche(chemin, lue, &erreur)) {
        dialogues::erreur(erreur, fenetre);
        return false;
    }
    afficher_fiche();
    fiche_courante = lue;
    // Cleared first so nothing of the old sheet survives in fields the file leaves empty; both
    // steps run under remplissage_ and mark nothing.
    vider_fiche_ecran();
    montrer_contenu(contenu_depuis_fiche(fiche_courante));
    fiche_modifiee = false;
    return true;
}

void TForm7::afficher_fiche()
{
    afficher_seul(this);
}

void TForm7::nouvelle_fiche()
{
    // A save asked for and left undone (cancelled, failed) keeps the sheet.
    if (!question_enregistrer_fiche(Form1))
        return;
    afficher_fiche();
    // A new sheet re-enables the tracking checkbox.
    associer_suivi_savoirs->setEnabled(true);
    vider_fiche_ecran();
    vider_fiche();
    fiche_modifiee = false;
}

void TForm7::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // The page, frame included, is 1,021 x 768.
    if (const QWindow* w = windowHandle()) {
        const QMargins m = w->frameMargins();
        setFixedSize(LARGEUR - m.left() - m.right(), HAUTEUR - m.top() - m.bottom());
    }
    installer_menu_principal(this);
    dessiner_fiche();
    // Each showing sets classe_courante again from the level combo.
    if (niveau->currentIndex() >= 0)
        classe_courante = niveau->currentIndex() + 1;
}

void TForm7::dessiner_fiche()
{
    // The panel and image take the page size for the screen, replacing the fixed A4 size set at
    // construction, and the form is drawn at the device pixel ratio.
    const QSize page = taille_page_ecran();
    panneau->resize(page);
    image->setGeometry(0, 0, page.width(), page.height());
    image->setPixmap(QPixmap::fromImage(image_fiche(variante_fiche::formulaire, fiche_courante, devicePixelRatioF())));
    // The activity type, shown after "de la séquence de :".
    afficher_type();
}

void TForm7::closeEvent(QCloseEvent* e)
{
    // Accepted when the application is ending or the closing protocol allows it; otherwise the
    // page stays open.
    if (application_terminee() || protocole_fermeture(this, true))
        e->accept();
    else
        e->ignore();
}

// ---------------------------------------------------------------- pickers and activity types

void TForm7::brancher_choix()
{
    // Each picker writes into its block or field directly, if that window exists.
    connect(bouton_taches, &QToolButton::clicked, this, [this] {
        if (Form8)
            Form8->choisir(memos[TACHES]);
    });
    connect(bouton_savoirs, &QToolButton::clicked, this, [this] {
        if (Form9)
            Form9->choisir(memos[SAVOIRS]);
    });
    connect(bouton_competences, &QToolButton::clicked, this, [this] {
        if (Form10)
            Form10->choisir(memos[COMPETENCES]);
    });
    connect(bouton_CI, &QPushButton::clicked, this, [this] {
        if (Form38)
            Form38->choisir(centre_interet);
    });
}

// Each item of ComboBox2 carries its kind (a type, or one of the two commands).
liste_types_activites TForm7::liste_types() const
{
    liste_types_activites l;
    for (int i = 0; i < type_activite->count(); ++i) {
        l.textes << type_activite->itemText(i);
        // An item whose data matches neither command value is a plain type.
        const int donnee = type_activite->itemData(i).toInt();
        l.commandes << (donnee == int(commande_type::ajouter)     ? commande_type::ajouter
                        : donnee == int(commande_type::supprimer) ? commande_type::supprimer
                                                                  : commande_type::aucune);
    }
    l.selection = type_activite->currentIndex();
    l.precedent = index_type_activite_precedent;
    return l;
}

void TForm7::montrer_types(const liste_types_activites& l)
{
    // Rebuilt under remplissage_ so the clear and refill flag nothing; each item stores its
    // command as data for liste_types to read back.
    const bool avant = remplissage_;
    remplissage_ = true;
    type_activite->clear();
    for (int i = 0; i < l.textes.size(); ++i)
        type_activite->addItem(l.textes[i], int(commande_de(l, i)));
    type_activite->setCurrentIndex(l.selection);
    index_type_activite_precedent = l.precedent;
    remplissage_ = avant;
}

void TForm7::ajouter_type_activite(liste_types_activites& types)
{
    // The add window edits `types` in place when it exists; fin_ajout_type then finishes the list,
    // which replaces the combo's items.
    if (Form11)
        Form11->ajouter(types);
    fin_ajout_type(types);
    montrer_types(types);
    afficher_type();
}

void TForm7::supprimer_type_activite(liste_types_activites& types)
{
    // Same path as adding: the remove window edits the list in place, fin_suppression_type
    // finishes it, and it replaces the combo's items.
    if (Form12)
        Form12->supprimer(types);
    fin_suppression_type(types);
    montrer_types(types);
    afficher_type();
}

// ---------------------------------------------------------------- main window

void TForm1::Nouveau1Click()
{
    // Menu handlers forward to the sheet page and do nothing before it exists.
    if (Form7)
        Form7->nouvelle_fiche();
}

void TForm1::Ouvrir2Click()
{
    if (Form7)
        Form7->ouvrir_fiche(this);
}

void TForm1::Ouvrirunefiche1Click()
{
    // Both menu entries share one action.
    Ouvrir2Click();
}

void TForm1::Enregistrer2Click()
{
    if (Form7)
        Form7->enregistrer_fiche(this);
}

void TForm1::Enregistrerfiche1Click()
{
    Enregistrer2Click();
}

void TForm1::Fiche1Click()
{
    // Shown only when hidden, so a page already on screen is left as it is.
    if (Form7 && !Form7->isVisible())
        Form7->afficher_fiche();
}
