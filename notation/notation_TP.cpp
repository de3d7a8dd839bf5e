/*
 * Marks the TPs of the current semester, group and rotation, one student at a time. Selecting both
 * a student and a TP fills the grid with that TP's questions and the student's saved marks. A mark
 * is either typed in the Note column or chosen by clicking one of the letter columns A–E. Every
 * accepted change is saved at once through enregistrer_notes_eleve, but only when
 * possibilite_ecriture allowed writing; champ_note then shows the recomputed mark. Other buttons
 * mark a student absent, copy the marks to the other member of the pair, erase the marks, switch
 * groups, and open result pages. The validation report and the reports from the result pages are
 * collected in the red memo.
 */
#include "notation/notation_TP.h"
#include "ui/noms_pages.h"
#include "principal/Ecran_principal.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

#include "ui/couleurs.h"
#include "ui/dialogues.h"
#include "ui/grille_texte.h"
#include "ui/pages.h"
#include "core/variables.h"
#include "core/notation/calcul_notes.h"
#include "notation/apercu_notes_TP.h"
#include "notation/resultats_eleve.h"
#include "notation/resultats_epreuve.h"
#include "core/referentiel/template_fichiers.h"
#include "tp/resultats_attendus.h"

TForm27* Form27 = nullptr;

namespace {

// The column layout. Columns 0 to 2 are fixed and come from the TP definition, column 3 is the
// typed Note, columns 4 to 8 are letters A to E, and column 9 holds the remarks.
constexpr int COLONNE_COMPETENCE = 0;
constexpr int COLONNE_REPERE = 1;
constexpr int COLONNE_BAREME = 2;
constexpr int COLONNE_NOTE = 3;
constexpr int COLONNE_REMARQUES = 9;
constexpr int NB_COLONNES = 10;

// A Note cell holding this text marks an absent student. choisir_lettre leaves such a row
// unchanged.
const QString ABS = QStringLiteral("ABS");

bool colonne_de_lettre(int c) { return c >= 4 && c <= 8; }

QPushButton* bouton(QWidget* parent, const char* nom, const QString& texte)
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(QString::fromLatin1(nom));
    return b;
}

// Reparents contenu into a titled group box with 4-pixel margins, so the caller only places the
// box.
QGroupBox* boite(QWidget* parent, const QString& titre, QWidget* contenu)
{
    auto* g = new QGroupBox(titre, parent);
    auto* l = new QVBoxLayout(g);
    l->setContentsMargins(4, 4, 4, 4);
    contenu->setParent(g);
    l->addWidget(contenu);
    return g;
}

}  // namespace

// The order matters: the widgets are built first, then laid out by disposer, and only then
// connected by brancher.
TForm27::TForm27()
{
    Form27 = this;
    setObjectName(noms_pages::TForm27);
    // No close box: the page is left through its buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);

    construire_champs();
    construire_grille();
    construire_boutons();
    disposer();
    brancher();
    enregistrer_page(this);
}

// The two lists, the student and mark fields, the TP title and the exam label.
void TForm27::construire_champs()
{
    liste_eleves = new QListWidget(this);
    liste_eleves->setObjectName(QStringLiteral("ListBox1"));
    liste_TP = new QListWidget(this);
    liste_TP->setObjectName(QStringLiteral("ListBox2"));

    champ_eleve = new QLineEdit(this);
    champ_eleve->setObjectName(QStringLiteral("Edit5"));
    // Both fields are read-only. champ_eleve repeats the selected student, and champ_note shows
    // the mark out of 20 computed by rafraichir_note.
    champ_eleve->setReadOnly(true);
    champ_note = new QLineEdit(this);
    champ_note->setObjectName(QStringLiteral("Edit1"));
    champ_note->setReadOnly(true);
    champ_note->setFixedWidth(90);
    champ_note->setAlignment(Qt::AlignCenter);

    titre_TP = new QLabel(this);
    titre_TP->setTextFormat(Qt::PlainText);
    titre_TP->setObjectName(QStringLiteral("titre_TP"));
    QFont gras = titre_TP->font();
    gras.setBold(true);
    titre_TP->setFont(gras);
    titre_TP->setStyleSheet(QStringLiteral("color: blue;"));
    libelle_epreuve = new QLabel(this);
    libelle_epreuve->setTextFormat(Qt::PlainText);
    libelle_epreuve->setObjectName(QStringLiteral("Label2"));
    libelle_epreuve->setFont(gras);
    // This label is shown only for an exam TP, by selectionner_TP. montrer_resultats uses its
    // visibility to choose the exam results page.
    libelle_epreuve->hide();
}

// The questions grid: only the Note is typed, letters are clicked.
void TForm27::construire_grille()
{
    grille = new GrilleTexte(this);
    grille->setObjectName(QStringLiteral("grille"));
    grille->definir_nombre_colonnes(NB_COLONNES);
    grille->definir_nombre_lignes(2);
    grille->definir_lignes_fixes(1);
    grille->definir_colonnes_fixes(3);
    grille->definir_hauteur_ligne_defaut(18);
    // The column widths add up to 530 pixels. Together with the vertical scroll bar, this width is
    // fixed on the grid further down.
    static const int largeurs[NB_COLONNES] = {80, 60, 60, 60, 20, 20, 20, 20, 20, 170};
    static const char* const entetes[NB_COLONNES] = {"Compétence", "Repère", "Barème", "Note", "A",
                                                      "B",          "C",      "D",      "E",    "Remarques"};
    for (int c = 0; c < NB_COLONNES; ++c) {
        grille->definir_largeur_colonne(c, largeurs[c]);
        grille->definir_cellule(c, 0, QString::fromUtf8(entetes[c]));
    }
    // Editing is switched on or off again for each student and TP by afficher_notation.
    grille->definir_edition(true);
    // Only the Note is typed: letters are clicked, remarks come from the TP definition.
    for (int c = 4; c <= COLONNE_REMARQUES; ++c)
        grille->definir_colonne_lecture_seule(c, true);
    grille->definir_longueur_max(COLONNE_NOTE, LONGUEUR_NOTE);
    // Each keystroke in the Note column goes through filtrer_note. A null character returned by
    // the filter drops the key.
    grille->definir_filtre_colonne(COLONNE_NOTE, [this](const Frappe& f) { return filtrer_note(f); });
    // Mouse tracking on both the grid and its viewport lets survol update the tooltip while no
    // button is pressed.
    grille->setMouseTracking(true);
    grille->viewport()->setMouseTracking(true);
    // Every column fits: only the rows scroll.
    grille->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The width includes the vertical scroll bar, so the last column is not covered when the bar
    // appears.
    grille->setFixedWidth(grille->taille_totale().width() + grille->verticalScrollBar()->sizeHint().width());
    grille->setMinimumHeight(300);

    grille->definir_dessin_cellule([](const EtatCellule& e, StyleCellule& s) {
        // Row 0 is fixed too, so the header cells of the first three columns share their columns'
        // colours.
        if (e.fixe && e.colonne <= COLONNE_BAREME) {
            if (e.colonne == COLONNE_COMPETENCE)
                s.fond = couleur_bgr(0xF1F1E4);
            else if (e.colonne == COLONNE_REPERE)
                s.fond = GrilleTexte::couleur_face_bouton();
            else
                s.fond = couleur_bgr(0xAEFFFF);
        }
        if (!e.fixe && e.selectionnee) {
            s.fond = couleur_bgr(0xDEDEBC);
            s.couleur_texte = Qt::black;
        } else {
            s.couleur_texte = e.colonne == COLONNE_REMARQUES ? QColor(Qt::blue) : QColor(Qt::black);
        }
        s.police.setPointSize(8);
        s.police.setBold(e.ligne == 0);
        s.cadre = Qt::black;
        if (e.colonne == COLONNE_REMARQUES && e.ligne > 0)
            s.alignement = Qt::AlignLeft | Qt::AlignVCenter;
        else
            s.alignement = Qt::AlignCenter;
    });
}

void TForm27::construire_boutons()
{
    bouton_absent = bouton(this, "Button4", QStringLiteral("Absent"));
    bouton_autre_binome = bouton(this, "Button1", QStringLiteral("Appliquer la notation à l'élève de l'autre binôme"));
    bouton_effacer = bouton(this, "Button6", QStringLiteral("Effacer les notes de l'élève"));
    bouton_changer_groupe = bouton(this, "Button9", QStringLiteral("Changer de groupe pour la notation"));
    bouton_changer_rotation = bouton(this, "Button10", QStringLiteral("Changer de rotation"));
    bouton_imprimer_tous = bouton(this, "Button2", QStringLiteral("Imprimer la notation des TP de tous les élèves"));
    bouton_resultats_eleve = bouton(this, "Button3", QStringLiteral("Résultats des TPs pour chaque élève"));
    bouton_resultats_groupe = bouton(this, "Button8", QStringLiteral("Voir les résultats d'un TP pour tout le groupe"));
    bouton_valider = bouton(this, "Button5", QStringLiteral("Valider la notation"));
    bouton_fermer = bouton(this, "Button7", QStringLiteral("Fermer"));

    memo_erreurs = new QPlainTextEdit(this);
    memo_erreurs->setObjectName(QStringLiteral("Memo1"));
    memo_erreurs->setReadOnly(true);
    memo_erreurs->setStyleSheet(QStringLiteral("color: red;"));
    // A hidden store for the lines of the exam file, filled by selectionner_TP and read back by
    // montrer_resultats.
    memo_cache = new QPlainTextEdit(this);
    memo_cache->setObjectName(QStringLiteral("Memo2"));
    memo_cache->hide();
}

void TForm27::disposer()
{
    // Left: the two lists.
    auto* gauche = new QVBoxLayout;
    // The student list gets three parts of the height and the TP list two.
    gauche->addWidget(boite(this, QStringLiteral(" Elèves "), liste_eleves), 3);
    gauche->addWidget(boite(this, QStringLiteral(" TP "), liste_TP), 2);

    // Middle: the student, the TP, the grid and the running mark.
    auto* milieu = new QVBoxLayout;
    auto* ligne_eleve = new QHBoxLayout;
    ligne_eleve->addWidget(new QLabel(QStringLiteral("Elève :"), this));
    ligne_eleve->addWidget(champ_eleve, 1);
    ligne_eleve->addWidget(champ_note);
    milieu->addLayout(ligne_eleve);
    milieu->addWidget(titre_TP);
    milieu->addWidget(libelle_epreuve);
    milieu->addWidget(grille, 1);
    auto* actions = new QGridLayout;
    actions->addWidget(bouton_absent, 0, 0);
    actions->addWidget(bouton_effacer, 0, 1);
    actions->addWidget(bouton_autre_binome, 1, 0, 1, 2);
    actions->addWidget(bouton_changer_groupe, 2, 0);
    actions->addWidget(bouton_changer_rotation, 2, 1);
    milieu->addLayout(actions);
    // The utilities sit under the grid, where their long captions fit: the page
    // keeps within a 1024 × 768 screen.
    auto* utilitaires = new QGroupBox(QStringLiteral(" Utilitaires "), this);
    auto* u = new QVBoxLayout(utilitaires);
    u->addWidget(bouton_imprimer_tous);
    u->addWidget(bouton_resultats_eleve);
    u->addWidget(bouton_resultats_groupe);
    milieu->addWidget(utilitaires);

    // Right: the report, validation and leaving.
    auto* droite = new QVBoxLayout;
    droite->addWidget(boite(this, QStringLiteral(" Erreurs dans la notation "), memo_erreurs), 1);
    droite->addWidget(bouton_valider);
    droite->addWidget(bouton_fermer);

    auto* page = new QHBoxLayout(this);
    page->addLayout(gauche, 0);
    page->addLayout(milieu, 1);
    page->addLayout(droite, 0);
    liste_eleves->setMinimumWidth(180);
    memo_erreurs->setMinimumWidth(200);
    // A starting size. The layout can still grow the page to the minimum widths set above.
    resize(1000, 700);
}

void TForm27::brancher()
{
    // Selection changes fill the grid. A click also moves the focus to the Note column, so a mark
    // can be typed right away.
    connect(liste_eleves, &QListWidget::itemSelectionChanged, this, [this] { selectionner_eleve(); });
    connect(liste_TP, &QListWidget::itemSelectionChanged, this, [this] { selectionner_TP(); });
    connect(liste_eleves, &QListWidget::itemClicked, this, [this] { focus_sur_notes(); });
    connect(liste_TP, &QListWidget::itemClicked, this, [this] { focus_sur_notes(); });

    // This runs for every edit, not only for keys the filter rejects. The text is always saved
    // afterwards, and enregistrer_notes_eleve returns without writing when the page may not write.
    connect(grille, &GrilleTexte::texte_edite, this, [this](int c, int r, const QString& texte) {
        if (c != COLONNE_NOTE)
            return;
        // Keys the filter does not see (Delete, undo) are checked on the text they leave.
        if (verifier_saisie_note(grille->cellule(COLONNE_BAREME, r), u'\b', texte) == Saisie::Superieure) {
            dialogues::information(message_note_superieure(), this);
            grille->definir_cellule(COLONNE_NOTE, r, QString());
        }
        enregistrer_notes_eleve();
    });
    connect(grille, &GrilleTexte::touche_relachee, this, [this](int touche, Qt::KeyboardModifiers) {
        if (touche == Qt::Key_Space && colonne_de_lettre(grille->colonne_courante()))
            choisir_lettre(grille->colonne_courante(), grille->ligne_courante());
    });
    connect(grille, &GrilleTexte::cellule_cliquee, this, [this](int c, int r, Qt::MouseButton b) {
        if (b == Qt::LeftButton && colonne_de_lettre(c))
            choisir_lettre(c, r);
    });
    // A left press on a question row in the competence column opens that competence's expected
    // results.
    connect(grille, &GrilleTexte::souris_enfoncee, this, [this](int x, int y, Qt::MouseButton b, Qt::KeyboardModifiers) {
        const QPoint cellule = grille->cellule_sous(x, y);
        if (b == Qt::LeftButton && cellule.x() == COLONNE_COMPETENCE && cellule.y() >= 1)
            montrer_resultats_attendus(cellule.y());
    });
    connect(grille, &GrilleTexte::souris_deplacee, this, [this](int x, int y) { survol(x, y); });

    connect(bouton_absent, &QPushButton::clicked, this, [this] { absent(); });
    connect(bouton_autre_binome, &QPushButton::clicked, this, [this] { appliquer_autre_binome(); });
    connect(bouton_effacer, &QPushButton::clicked, this, [this] { effacer_notes(); });
    connect(bouton_changer_groupe, &QPushButton::clicked, this, [this] { changer_groupe(); });
    connect(bouton_changer_rotation, &QPushButton::clicked, this, [] { afficher_seul(page_nommee(noms_pages::TForm26)); });
    connect(bouton_valider, &QPushButton::clicked, this, [this] { valider(); });
    connect(bouton_fermer, &QPushButton::clicked, this, [this] { fermer(); });
    connect(bouton_resultats_eleve, &QPushButton::clicked, this, [this] { montrer_resultats(); });
    connect(bouton_imprimer_tous, &QPushButton::clicked, this, [this] { imprimer_resultats_tous(); });
    connect(bouton_resultats_groupe, &QPushButton::clicked, this, [this] { montrer_resultats_groupe(); });
}

QString TForm27::eleve_selectionne() const
{
    const QListWidgetItem* i = liste_eleves->currentItem();
    // The current item counts only while it is selected. Callers take an empty result to mean that
    // nothing is selected.
    return i && i->isSelected() ? i->text() : QString();
}

QString TForm27::TP_selectionne() const
{
    const QListWidgetItem* i = liste_TP->currentItem();
    return i && i->isSelected() ? i->text() : QString();
}

void TForm27::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A spontaneous show, such as a restore from the window system, keeps the page as it was. A
    // show requested by the program starts a new marking session.
    if (!e->spontaneous())
        initialiser_notation();
}

void TForm27::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), couleur_bgr(COULEUR_FOND_PAGE));
}

void TForm27::closeEvent(QCloseEvent* e)
{
    // "Fermer" and a close from the window manager alike: back to the main window.
    QWidget::closeEvent(e);
    revenir_fenetre_principale();
}

void TForm27::fermer()
{
    close();
}

void TForm27::initialiser_notation()
{
    setWindowTitle(titre_page_notation(suivi, classe_courante, semestre_courant, groupe_courant, rotation_courante,
                                       nom_fichier_affiche));
    // The blockers stay active until the end of the function, so clearing the lists and resetting
    // the current rows does not trigger selectionner_eleve or selectionner_TP.
    const QSignalBlocker b1(liste_eleves);
    const QSignalBlocker b2(liste_TP);
    liste_eleves->clear();
    liste_TP->clear();
    memo_erreurs->clear();
    memo_cache->clear();
    // The semester, group and rotation are checked before they index suivi.rotations. If any is
    // out of range, both lists stay empty.
    const bool valide = semestre_courant >= 1 && semestre_courant <= NB_SEMESTRES && groupe_courant >= 1
                        && groupe_courant <= 2 && rotation_courante >= 1 && rotation_courante <= NB_ROTATIONS;
    if (valide) {
        const rotation& r = suivi.rotations[semestre_courant][groupe_courant][rotation_courante];
        liste_eleves->addItems(eleves_rotation(r));
        liste_TP->addItems(TP_rotation(r));
    }
    liste_eleves->setCurrentRow(-1);
    liste_TP->setCurrentRow(-1);
    champ_eleve->clear();
    champ_note->clear();
    titre_TP->clear();
    // With no questions and writing refused, nothing is saved until both a student and a TP are
    // chosen again. The grid returns to one empty row.
    questions_.clear();
    enregistrable_ = false;
    eleve_courant = -1;
    grille->definir_nombre_lignes(2);
    grille->vider_ligne(1);
}

void TForm27::focus_sur_notes()
{
    grille->definir_colonne_courante(COLONNE_NOTE);
    grille->setFocus();
}

void TForm27::selectionner_eleve()
{
    const QString eleve = eleve_selectionne();
    if (eleve.isEmpty())
        return;
    champ_eleve->setText(eleve);
    if (!TP_selectionne().isEmpty())
        afficher_notation();
}

void TForm27::selectionner_TP()
{
    const QString titre = TP_selectionne();
    if (titre.isEmpty())
        return;
    // A title with no definition shows an empty grid rather than the previous TP's.
    const int t = definition_TP(suivi, semestre_courant, titre);
    memo_cache->clear();
    if (t != 0 && suivi.TP_semestre[semestre_courant][t].pour_epreuve == 1) {
        const enregistrement_TP& tp = suivi.TP_semestre[semestre_courant][t];
        const QString epreuve = tp.epreuve.texte();
        // The prefix is 27 characters long, so at most 10 characters of the exam name appear on
        // the label.
        libelle_epreuve->setText((QStringLiteral("Evaluation certificative : ") + epreuve).left(37));
        epreuve_notation = epreuve;
        libelle_epreuve->show();
        // Printing the marks of every student is turned off for an exam TP and turned back on for
        // any other TP.
        bouton_imprimer_tous->setEnabled(false);
        // A missing file is passed over; a refused name or an unreadable file is said.
        QString erreur;
        if (const std::optional<QStringList> lignes = lire_fichier_epreuve(epreuve, 2, &erreur))
            memo_cache->setPlainText(texte_des_lignes(*lignes));
        else if (!epreuve.isEmpty() && !erreur.isEmpty())
            dialogues::erreur(erreur, this);
    } else {
        libelle_epreuve->hide();
        bouton_imprimer_tous->setEnabled(true);
    }
    if (!eleve_selectionne().isEmpty())
        afficher_notation();
}

// Saved marks are loaded even when writing is refused, so they can still be seen. In that case the
// grid is read-only, and a message gives the reason.
void TForm27::afficher_notation()
{
    remplir_grille_TP();
    charger_notes_eleve();
    const QString eleve = eleve_selectionne();
    const QString titre = TP_selectionne();
    const int i = chercher_eleve(suivi, classe_courante, eleve);
    // chercher_eleve returns 0 for a student it does not find, which is stored here as -1.
    eleve_courant = i == 0 ? -1 : i;
    const Ecriture e = possibilite_ecriture(suivi, classe_courante, semestre_courant, eleve, titre);
    enregistrable_ = e == Ecriture::Faite;
    grille->definir_edition(enregistrable_);
    rafraichir_note();
    if (!enregistrable_)
        dialogues::information(message_ecriture(e, eleve), this);
}

void TForm27::remplir_grille_TP()
{
    const QString titre = TP_selectionne();
    titre_TP->setText(titre);
    const int t = definition_TP(suivi, semestre_courant, titre);
    questions_ = t == 0 ? QList<question_TP>() : questions_TP(suivi.TP_semestre[semestre_courant][t]);
    // The grid shrinks to one row, which is cleared, and then grows again. Every question row is
    // cleared before it is written, so no cell from the previous TP remains. Without a definition
    // the grid keeps one empty row, and a TP with 5 questions gets 6 rows.
    grille->definir_nombre_lignes(2);
    grille->vider_ligne(1);
    grille->definir_nombre_lignes(1 + std::max<int>(1, int(questions_.size())));
    for (int j = 1; j <= int(questions_.size()); ++j) {
        const question_TP& q = questions_.at(j - 1);
        grille->vider_ligne(j);
        // A competence of -1 leaves the competence cell empty.
        if (q.competence != -1)
            grille->definir_cellule(COLONNE_COMPETENCE, j, prefixe_competence + QString::number(q.competence));
        grille->definir_cellule(COLONNE_REPERE, j, q.repere);
        grille->definir_cellule(COLONNE_BAREME, j, q.bareme);
        grille->definir_cellule(COLONNE_REMARQUES, j, q.remarques);
    }
}

void TForm27::charger_notes_eleve()
{
    const int lignes = grille->nombre_lignes() - 1;
    const QStringList notes = notes_enregistrees(suivi, classe_courante, semestre_courant, eleve_selectionne(),
                                                 TP_selectionne(), lignes);
    // Marks are written only on rows that have a barème. The others keep an empty Note, whatever
    // the record holds for them.
    for (int j = 1; j <= int(notes.size()); ++j)
        if (!grille->cellule(COLONNE_BAREME, j).isEmpty())
            grille->definir_cellule(COLONNE_NOTE, j, notes.at(j - 1));
    cocher_lettres();
}

void TForm27::cocher_lettres()
{
    for (int j = 1; j < grille->nombre_lignes(); ++j) {
        // colonne_lettre returns a letter column for the mark, compared against the barème. The
        // letter columns are not cleared here, because remplir_grille_TP has just emptied them.
        const int c = colonne_lettre(lettre_question(grille->cellule(COLONNE_BAREME, j), grille->cellule(COLONNE_NOTE, j)));
        if (c > 0)
            grille->definir_cellule(c, j, QStringLiteral("X"));
    }
}

QList<ligne_saisie> TForm27::lignes_grille() const
{
    QList<ligne_saisie> lignes;
    // One entry per question row, in grid order, holding the repère, the barème and the note.
    for (int j = 1; j < grille->nombre_lignes(); ++j)
        lignes.append({grille->cellule(COLONNE_REPERE, j), grille->cellule(COLONNE_BAREME, j),
                       grille->cellule(COLONNE_NOTE, j)});
    return lignes;
}

bool TForm27::a_une_note() const
{
    for (const ligne_saisie& l : lignes_grille())
        if (!l.note.isEmpty())
            return true;
    return false;
}

void TForm27::enregistrer_notes_eleve()
{
    const QString eleve = eleve_selectionne();
    const QString titre = TP_selectionne();
    if (eleve.isEmpty() || titre.isEmpty() || !enregistrable_)
        return;
    // The whole grid is written at every change, and the result of the write is not checked.
    enregistrer_notes(suivi, classe_courante, semestre_courant, eleve, titre, lignes_grille());
    rafraichir_note();
}

void TForm27::rafraichir_note()
{
    if (eleve_selectionne().isEmpty() || TP_selectionne().isEmpty())
        return;
    champ_note->setText(note_sur_20(lignes_grille()));
}

QChar TForm27::filtrer_note(const Frappe& f)
{
    // Enter passes without any check.
    if (f.touche == u'\r')
        return f.touche;
    // A paste or a cut is checked as one key that leaves the editor's new text.
    QChar touche = f.touche;
    if (touche.unicode() == 0x16 || touche.unicode() == 0x18) {
        // Pasted or cut text may contain only ASCII digits and dots, otherwise the key is dropped.
        // The text is then checked like a backspace, on the text it leaves behind.
        for (QChar c : f.texte_apres)
            if (!(c.isDigit() && c.unicode() < 128) && c != u'.')
                return QChar();
        touche = u'\b';
    }
    switch (verifier_saisie_note(grille->cellule(COLONNE_BAREME, f.ligne), touche, f.texte_apres)) {
    case Saisie::Acceptee:
        return f.touche;
    case Saisie::Ignoree:
        return QChar();
    // A mark above the barème clears the cell and saves the cleared row before the key is dropped.
    case Saisie::Superieure:
        dialogues::information(message_note_superieure(), this);
        grille->definir_cellule(COLONNE_NOTE, f.ligne, QString());
        enregistrer_notes_eleve();
        return QChar();
    }
    return QChar();
}

void TForm27::choisir_lettre(int c, int r)
{
    // Letters are refused when writing is not allowed, when the row is outside the question rows,
    // when the row has no barème, when the student is absent on that row, and when the letter
    // gives no mark for that barème.
    if (!enregistrable_ || r < 1 || r >= grille->nombre_lignes())
        return;
    const QString bareme = grille->cellule(COLONNE_BAREME, r);
    if (bareme.isEmpty() || grille->cellule(COLONNE_NOTE, r) == ABS)
        return;
    const QString note = note_de_lettre(bareme, lettre_colonne(c));
    if (note.isEmpty())
        return;
    // The five letter columns are cleared first, so each row has at most one letter ticked.
    for (int k = 4; k <= 8; ++k)
        grille->definir_cellule(k, r, QString());
    grille->definir_cellule(c, r, QStringLiteral("X"));
    grille->definir_cellule(COLONNE_NOTE, r, note);
    enregistrer_notes_eleve();
}

void TForm27::montrer_resultats_attendus(int r)
{
    if (r < 1 || r > int(questions_.size()))
        return;
    // The file of the row's competence line, whatever the cell shows.
    const QString code = code_resultats_attendus(questions_.at(r - 1).competence);
    QString chemin;
    // A code without a file does nothing. Only a file that exists but cannot be read is reported.
    if (code.isEmpty() || !chemin_resultats_attendus(code, &chemin) || !QFileInfo(chemin).isFile())
        return;
    QString erreur;
    const std::optional<QStringList> lignes = lire_resultats_attendus(code, &erreur);
    if (!lignes) {
        dialogues::erreur(erreur, this);
        return;
    }
    // The expected-results window is built on first use and then reused.
    if (!Form72)
        new TForm72();
    Form72->setWindowTitle(grille->cellule(COLONNE_COMPETENCE, r) + QStringLiteral(" - Résultats attendus"));
    Form72->memo()->setPlainText(texte_des_lignes(*lignes));
    dialogues::executer(Form72);
}

void TForm27::survol(int x, int y)
{
    const QPoint cellule = grille->cellule_sous(x, y);
    const bool sur_competence = cellule.x() == COLONNE_COMPETENCE && cellule.y() >= 1;
    const QString texte = sur_competence ? QStringLiteral("Cliquer dans la cellule pour voir les résultats attendus")
                                         : QString();
    // The tooltip is set on the viewport, where the mouse events arrive. It is hidden as soon as
    // the pointer leaves the competence cells.
    grille->viewport()->setToolTip(texte);
    if (!sur_competence)
        QToolTip::hideText();
}

void TForm27::absent()
{
    const QString eleve = eleve_selectionne();
    if (eleve.isEmpty())
        return;
    // The confirmation is asked before checking that a TP is selected.
    if (!dialogues::question(QStringLiteral("Mettre l'élève ") + eleve + QStringLiteral(" absent pour ce TP ?"), this))
        return;
    const QString titre = TP_selectionne();
    if (titre.isEmpty()) {
        dialogues::information(QStringLiteral("Vous devez sélectionner le TP correspondant à l'élève !"), this);
        return;
    }
    const Ecriture e = mettre_absent(suivi, classe_courante, semestre_courant, eleve, titre);
    if (e != Ecriture::Faite) {
        dialogues::information(message_ecriture(e, eleve), this);
        return;
    }
    // After a successful write, the grid is rebuilt and reloaded, so it shows what the record now
    // holds.
    remplir_grille_TP();
    charger_notes_eleve();
    rafraichir_note();
}

void TForm27::appliquer_autre_binome()
{
    const QString eleve = eleve_selectionne();
    const QString titre = TP_selectionne();
    if (eleve.isEmpty() || titre.isEmpty())
        return;
    // The grid holds the student's notes only when they could be read: never copy
    // an empty grid over the partner's marks.
    const Ecriture lisible = possibilite_ecriture(suivi, classe_courante, semestre_courant, eleve, titre);
    if (lisible != Ecriture::Faite) {
        dialogues::information(message_ecriture(lisible, eleve), this);
        return;
    }
    if (!dialogues::question(QStringLiteral("Voulez appliquer les notes de l'élève à l'autre élève du binôme ?"), this))
        return;
    // The partner is taken from the current rotation. If there is none, nothing is written. The
    // grid's rows are written under the partner's name.
    const QString autre =
        autre_membre(suivi.rotations[semestre_courant][groupe_courant][rotation_courante], eleve);
    if (autre.isEmpty())
        return;
    const Ecriture e = enregistrer_notes(suivi, classe_courante, semestre_courant, autre, titre, lignes_grille());
    if (e == Ecriture::Faite)
        dialogues::information(QStringLiteral("La notation a été appliquée à l'élève ") + autre, this);
    else
        dialogues::information(message_ecriture(e, autre), this);
}

void TForm27::effacer_notes()
{
    const QString eleve = eleve_selectionne();
    const QString titre = TP_selectionne();
    if (eleve.isEmpty() || titre.isEmpty())
        return;
    // The check uses the marks shown in the grid, not the record.
    if (!a_une_note()) {
        dialogues::information(message_ecriture(Ecriture::RienAFaire, eleve), this);
        return;
    }
    if (!dialogues::question(QStringLiteral("Etes vous sûr de vouloir effacer les notes de l'élève pour ce TP ?"),
                             this))
        return;
    const Ecriture e = effacer_notation(suivi, classe_courante, semestre_courant, eleve, titre);
    // Only an unknown student is reported. The grid is reloaded whatever the result.
    if (e == Ecriture::EleveInconnu)
        dialogues::information(message_ecriture(e, eleve), this);
    remplir_grille_TP();
    charger_notes_eleve();
    rafraichir_note();
}

void TForm27::changer_groupe()
{
    // Switches between groups 1 and 2; any other value becomes 1. The whole page then restarts on
    // the new group.
    groupe_courant = groupe_courant == 1 ? 2 : 1;
    initialiser_notation();
}

void TForm27::valider()
{
    if (!dialogues::question(QStringLiteral("Valider la notation ?"), this))
        return;
    memo_erreurs->clear();
    QStringList eleves, TP;
    for (int i = 0; i < liste_eleves->count(); ++i)
        eleves.append(liste_eleves->item(i)->text());
    for (int i = 0; i < liste_TP->count(); ++i)
        TP.append(liste_TP->item(i)->text());
    // Every student and TP in the lists is validated, selected or not. The report replaces the
    // previous contents of the memo.
    const QStringList rapport = valider_notation(suivi, classe_courante, groupe_courant, semestre_courant, eleves, TP);
    for (const QString& ligne : rapport)
        memo_erreurs->appendPlainText(ligne_seule(ligne));
}

QStringList TForm27::eleves_liste() const
{
    QStringList eleves;
    for (int i = 0; i < liste_eleves->count(); ++i)
        eleves.append(liste_eleves->item(i)->text());
    return eleves;
}

QStringList TForm27::TP_liste() const
{
    QStringList TP;
    for (int i = 0; i < liste_TP->count(); ++i)
        TP.append(liste_TP->item(i)->text());
    return TP;
}

void TForm27::ajouter_rapport(const QStringList& lignes)
{
    // Appends to the memo without clearing what is already there.
    for (const QString& ligne : lignes)
        memo_erreurs->appendPlainText(ligne_seule(ligne));
}

void TForm27::montrer_resultats()
{
    const QString eleve = eleve_selectionne();
    if (!libelle_epreuve->isHidden()) {
        // An exam TP: its grid of levels for the student.
        const QString titre = TP_selectionne();
        if (eleve.isEmpty() || titre.isEmpty())
            return;
        // The lines of the exam file are passed to the results page. An empty store gives an empty
        // list instead of one empty line.
        const QString E2 = memo_cache->toPlainText();
        if (!Form64)
            new TForm64();
        ajouter_rapport(Form64->montrer(eleve, titre, E2.isEmpty() ? QStringList() : E2.split(u'\n')));
        return;
    }
    if (liste_eleves->count() == 0 || liste_TP->count() == 0 || eleve.isEmpty())
        return;
    if (!Form46)
        new TForm46();
    // Outside an exam, the student's results cover every TP in the list.
    ajouter_rapport(Form46->montrer_eleve(eleve, TP_liste()));
}

void TForm27::imprimer_resultats_tous()
{
    if (liste_eleves->count() == 0 || liste_TP->count() == 0)
        return;
    if (!Form46)
        new TForm46();
    // This is reached only for TPs that are not exams, since selectionner_TP turns the button off
    // for an exam TP.
    ajouter_rapport(Form46->imprimer_tous(eleves_liste(), TP_liste()));
}

void TForm27::montrer_resultats_groupe()
{
    const QString titre = TP_selectionne();
    if (titre.isEmpty())
        return;
    if (!Form73)
        new TForm73();
    // The group page receives every listed student, for the selected TP only.
    Form73->montrer(eleves_liste(), titre);
}
