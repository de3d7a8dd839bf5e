/*
 * Holds the main window and program-wide state: the gradient background with a clickable title,
 * the menu bar whose actions other code reaches through commandes(), and the save and close
 * questions every page shares. Several commands go through std::function hooks that do nothing
 * until other code assigns them. On creation the window resets the record's globals and reads the
 * Template. Closing the window asks the save questions, then whether to close. Ending the program
 * goes through terminer_application, so close handlers that run later see application_terminee.
 */
#include "principal/Ecran_principal.h"

#include "fiche/dessin_tableaux_croises.h"
#include "ui/noms_pages.h"

#include <QAction>
#include <QClipboard>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QThread>

#include "ui/couleurs.h"
#include "core/textes_programme.h"
#include "ui/dialogues.h"
#include "ui/pages.h"
#include "ui/place_ecran.h"
#include "core/referentiel/template_fichiers.h"

QString libelle_groupe_1 = QStringLiteral("1");
QString libelle_groupe_2 = QStringLiteral("2");
bool fiche_modifiee = false;
bool edition_TP_ouverte = false;
QString version_programme;
bool moyennes_par_semestre = true;
const tab1<std::uint32_t, 10> COULEURS_AFFICHAGE_DEPART = {{0xE1FFFF, 0xC0DCC0, 0xE1FFFF, 0xF8E4D8, 0xEBB99D,
                                                            0xF8E4D8, 0xC0DCC0, 0xEBB99D, 0xC0DCC0, 0xF8E4D8}};
tab1<std::uint32_t, 10> couleurs_affichage = COULEURS_AFFICHAGE_DEPART;
bool premier_passage = true;
int nombre_TP_liste = 0;
QString epreuve_courante;

TForm1* Form1 = nullptr;
// Each hook does nothing until other code assigns it.
std::function<void()> commande_enregistrer_sous = [] {};
std::function<void()> commande_enregistrer_fiche = [] {};
std::function<void()> remise_types_activites = [] {};
std::function<void()> valider_saisie_en_cours = [] {};

namespace {

const int LARGEUR = 1016;
const int HAUTEUR = 684;

}  // namespace

void FondDegrade::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    peindre_degrade(p, width(), height());
}

// Keeps ASCII letters and digits only, then adds 1. For example, "Memo référentiel" gives
// "Memorfrentiel1": the é and the space are dropped.
QString nom_element_menu(const QString& caption)
{
    QString nom;
    for (QChar c : caption)
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            nom += c;
    return nom + u'1';
}

namespace {
bool fin_demandee = false;
}

// Returns true when the sheet is unchanged or the user declines to save. Otherwise it returns
// whether the save hook cleared fiche_modifiee.
bool question_enregistrer_fiche(QWidget* parent)
{
    if (!fiche_modifiee || !dialogues::question(QStringLiteral("Voulez vous enregistrer la fiche ?"), parent))
        return true;
    commande_enregistrer_fiche();
    // Only a completed save clears the flag.
    return !fiche_modifiee;
}

bool questions_enregistrement(QWidget* parent, bool question_fiche)
{
    // The close goes on whatever came of the sheet's save.
    if (question_fiche)
        question_enregistrer_fiche(parent);
    // Pending input is committed before suivi_modifie is read, so an edit in progress counts as a
    // change.
    valider_saisie_en_cours();
    // Returns false only when the user asked to save and the record is still marked modified after
    // the save hook.
    if (suivi_modifie
        && dialogues::question(QStringLiteral("Voulez vous enregistrer les modifications apportées au fichier ?"),
                               parent)) {
        commande_enregistrer_sous();
        // Only a successful save clears the flag.
        if (suivi_modifie)
            return false;
    }
    return true;
}

bool protocole_fermeture(QWidget* parent, bool question_fiche)
{
    // Returns true only when the user confirms closing. The activity types are then reset before
    // the program ends.
    questions_enregistrement(parent, question_fiche);
    if (!dialogues::question(QStringLiteral("Fermer l'application ?"), parent))
        return false;
    remise_types_activites();
    terminer_application();
    return true;
}

void terminer_application()
{
    // Only a running program ends; a test without an event loop keeps its windows usable.
    if (QThread::currentThread()->loopLevel() == 0)
        return;
    // Set before exit, so close handlers reached afterwards accept without asking again.
    fin_demandee = true;
    // exit() leaves the event loop without sending close events to every window again.
    QCoreApplication::exit(0);
}

bool application_terminee()
{
    return fin_demandee;
}

QString titre_fenetre_principale()
{
    // nom_fichier_affiche is appended straight after the version, with no separator added here.
    return titre_application + QStringLiteral(" - Outil de suivi ") + version_programme + nom_fichier_affiche;
}

bool verifier_resolution(int hauteur_ecran)
{
    // A screen 760 pixels high or more passes silently; a lower one gets a message and false.
    if (hauteur_ecran >= 760)
        return true;
    dialogues::information(
        QStringLiteral("La résolution du moniteur ( au moins 1024x768 ) ne permet pas de lancer l'application"));
    return false;
}

void peindre_degrade(QPainter& p, int largeur, int hauteur)
{
    // Each of the 256 bands is the height divided by 256, rounded up. For 684 pixels that is 3, so
    // the bands reach 768 and those below 684 are not seen. Band i has blue level i, so the colour
    // goes from black at the top toward blue lower down.
    const int h = (hauteur + 255) / 256;
    for (int i = 0; i < 256; ++i)
        p.fillRect(0, i * h, largeur, h, QColor(0, 0, i));
}

void TitreCliquable::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    // The base handling runs first. clique is then emitted on any release over the label, whatever
    // the button.
    emit clique();
}

TForm1::TForm1()
{
    Form1 = this;
    definir_fenetre_principale(this);
    setObjectName(noms_pages::TForm1);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    auto* fond = new FondDegrade(this);
    fond->setObjectName(QStringLiteral("fond"));
    fond->setFixedSize(LARGEUR, HAUTEUR);
    setCentralWidget(fond);

    // The palette's Base colour becomes the text colour of both labels over the gradient.
    const QColor couleur_texte = QApplication::palette().color(QPalette::Base);
    titre = new TitreCliquable(fond);
    titre->setObjectName(QStringLiteral("Label1"));
    titre->setTextFormat(Qt::PlainText);
    titre->move(15, 16);
    sous_titre = new QLabel(QStringLiteral("Outil d'évaluation et de diagnostic orienté compétences"), fond);
    sous_titre->setObjectName(QStringLiteral("Label2"));
    sous_titre->move(12, 72);
    sous_titre->setFixedWidth(833);
    for (QLabel* l : {static_cast<QLabel*>(titre), sous_titre}) {
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(29);  // a line 35 pixels high
        l->setFont(f);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, couleur_texte);
        l->setPalette(pal);
    }
    // Clicking the title runs the save-as hook.
    connect(titre, &TitreCliquable::clique, this, [] { commande_enregistrer_sous(); });

    // The menus come before lire_template, which fills the exam actions built there. The title
    // label must also already exist, since lire_template sets its font and text.
    construire_menus();

    // Creation: the record, the program's texts, then the Template settings.
    initialiser_suivi();
    fiche_modifiee = false;
    libelle_groupe_1 = QStringLiteral("1");
    libelle_groupe_2 = QStringLiteral("2");
    semestre_courant = 1;
    nom_fichier_affiche.clear();
    chemin_fichier.clear();
    nom_fichier = QStringLiteral("sans nom");
    edition_TP_ouverte = false;
    version_programme = version_depuis_textes();
    lire_template();
    moyennes_par_semestre = true;

    // After each shared dialogue, activer_minuteries runs.
    dialogues::apres_dialogue_commun([] { activer_minuteries(); });
    // With a fixed size constraint, adjustSize gives the window the background's fixed 1,016 x 684
    // plus the menu bar, before it is centred.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    centrer_sur_ecran(this);
}

void revenir_fenetre_principale()
{
    if (Form1)
        afficher_seul(Form1);
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::effacer_titre()
{
    titre->clear();
}

void TForm1::lire_template()
{
    const template_demarrage t = charger_template_demarrage();
    messages_creation_ = t.messages;
    if (t.taille_titre) {
        QFont f = titre->font();
        f.setPointSize(*t.taille_titre);
        titre->setFont(f);
    }
    titre->setText(titre_application);
    titre->adjustSize();
    construire_menu_CCF();
}

void TForm1::afficher_titre(const QString& texte, int taille)
{
    QFont f = titre->font();
    f.setPointSize(taille);
    titre->setFont(f);
    titre->setText(texte);
    titre->adjustSize();
}

// A null menu puts the action straight on the menu bar, as for "Saisie des élèves", "Aide", "MAJ",
// "A propos" and "Quitter".
QAction* TForm1::ajouter(QMenu* menu, const QString& caption)
{
    QAction* a = menu ? menu->addAction(caption) : menuBar()->addAction(caption);
    a->setObjectName(nom_element_menu(caption));
    return a;
}

void TForm1::construire_menus()
{
    commandes_principales& c = commandes_;
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* fichier = menuBar()->addMenu(QStringLiteral("Fichier"));
    fichier->menuAction()->setObjectName(QStringLiteral("Fichier1"));
    c.ouvrir = ajouter(fichier, QStringLiteral("Ouvrir un fichier de suivi"));
    c.enregistrer = ajouter(fichier, QStringLiteral("Enregistrer le fichier de suivi"));
    // Saving starts disabled.
    c.enregistrer->setEnabled(false);
    c.enregistrer_sous = ajouter(fichier, QStringLiteral("Enregistrer le fichier de suivi sous ..."));
    fichier->addSeparator();
    c.importer_competences = ajouter(fichier, QStringLiteral("Importer des compétences d'un autre fichier de suivi"));
    c.exporter_competences_eleve = ajouter(fichier, QStringLiteral("Exporter les compétences d'un élève"));
    c.importer_competences_eleve = ajouter(fichier, QStringLiteral("Importer les compétences d'un élève"));
    fichier->addSeparator();
    c.tout_fermer = ajouter(fichier, QStringLiteral("Tout fermer"));
    fichier->addSeparator();
    c.importer_template = ajouter(fichier, QStringLiteral("Importer un template"));

    QMenu* memo = menuBar()->addMenu(QStringLiteral("Memo référentiel"));
    memo->menuAction()->setObjectName(QStringLiteral("Memorfrentiel1"));
    c.rap = ajouter(memo, QStringLiteral("RAP"));
    c.certification = ajouter(memo, QStringLiteral("Certification"));
    c.competences_activites = ajouter(memo, QStringLiteral("Compétences/Activités"));

    c.saisie_eleves = ajouter(nullptr, QStringLiteral("Saisie des élèves"));

    QMenu* evaluation = menuBar()->addMenu(QStringLiteral("Evaluation par compétences"));
    evaluation->menuAction()->setObjectName(QStringLiteral("Evaluationparcomptences1"));
    c.parametres = ajouter(evaluation, QStringLiteral("Paramètres"));
    evaluation->addSeparator();
    c.TP_par_semestre = ajouter(evaluation, QStringLiteral("Ajouter, modifier des TP par semestre"));
    c.importer_TP = ajouter(evaluation, QStringLiteral("Importer des TP(s) d 'un autre fichier de suivi"));
    c.rotations = ajouter(evaluation, QStringLiteral("Rotation, ajouter, modifier"));
    c.noter_TP = ajouter(evaluation, QStringLiteral("Noter les TP d'une rotation"));
    evaluation->addSeparator();
    c.suivi_classe = ajouter(evaluation, QStringLiteral("Suivi des compétences d'une classe"));
    menu_CCF_ = evaluation->addMenu(QStringLiteral("Suivi des compétences CCF"));
    menu_CCF_->menuAction()->setObjectName(QStringLiteral("SuividescomptencesCCF1"));
    // The exam list can change while the program runs (its editor, a template
    // imported or deleted): the exam items are read again whenever the menu or
    // its submenu opens, so an item always names an exam of the list.
    connect(evaluation, &QMenu::aboutToShow, this, &TForm1::construire_menu_CCF);
    connect(menu_CCF_, &QMenu::aboutToShow, this, &TForm1::construire_menu_CCF);
    // Ten actions are made here once; construire_menu_CCF only relabels them and shows or hides
    // them. The k-th emits epreuve_choisie(k), counted from 1.
    for (int k = 1; k <= 10; ++k) {
        QAction* a = menu_CCF_->addAction(QString());
        a->setObjectName(QStringLiteral("CCF%1").arg(k));
        a->setVisible(false);
        actions_CCF_[k - 1] = a;
        connect(a, &QAction::triggered, this, [this, k] { emit epreuve_choisie(k); });
    }
    menu_moyennes_ = evaluation->addMenu(QStringLiteral("Moyennes des TP par semestre"));
    menu_moyennes_->menuAction()->setObjectName(nom_element_menu(QStringLiteral("Moyennes des TP par semestre")));
    c.moyennes_par_semestre = ajouter(menu_moyennes_, QStringLiteral("Par semestre"));
    // The caption reads "l'année": the doubled apostrophe was only a quoting artefact.
    c.moyennes_annee = ajouter(menu_moyennes_, QStringLiteral("Choisir des TP sur l'année"));
    c.moyennes_annee->setObjectName(QStringLiteral("ChoisirdesTPsurlanne1"));

    c.aide = ajouter(nullptr, QStringLiteral("Aide"));
    connect(c.aide, &QAction::triggered, this, [this] { ouvrir_aide(true); });
    c.maj = ajouter(nullptr, QStringLiteral("MAJ"));

    QMenu* interface = menuBar()->addMenu(QStringLiteral("Interface"));
    interface->menuAction()->setObjectName(QStringLiteral("Interface1"));
    c.titre = ajouter(interface, QStringLiteral("Titre"));
    c.competences = ajouter(interface, QStringLiteral("Compétences"));
    c.resultats_attendus = ajouter(interface, QStringLiteral("Résultats atendus par compétence"));
    c.activites = ajouter(interface, QStringLiteral("Activités"));
    c.tableau_croise = ajouter(interface, QStringLiteral("Tableau croisé"));
    c.liste_epreuves = ajouter(interface, QStringLiteral("Liste des épreuves certificatives"));
    c.epreuves = ajouter(interface, QStringLiteral("Épreuves"));
    c.notation = ajouter(interface, QStringLiteral("Notation"));
    interface->addSeparator();
    c.exporter_template = ajouter(interface, QStringLiteral("Exporter le template"));
    c.supprimer_template = ajouter(interface, QStringLiteral("Supprimer le template"));

    c.a_propos = ajouter(nullptr, QStringLiteral("A propos"));
    c.quitter = ajouter(nullptr, QStringLiteral("Quitter"));
    // Quitter closes the window, so it goes through closeEvent and its questions.
    connect(c.quitter, &QAction::triggered, this, &QWidget::close);
}

QAction* TForm1::action(const QString& nom) const
{
    // Looks the action up by the object name ajouter gave it, and yields nullptr when no action
    // has that name.
    return findChild<QAction*>(nom);
}

void TForm1::construire_menu_CCF()
{
    const QStringList epreuves = lire_epreuves_menu();
    for (int k = 1; k <= 10; ++k) {
        QAction* a = actions_CCF_[k - 1];
        // With 4 exams, items 1 to 4 show their names and items 5 to 10 are hidden. Exams past the
        // tenth get no item.
        const bool present = k <= epreuves.size();
        // An exam named "A & B" shows its "&", not a shortcut.
        a->setText(present ? QString(epreuves.at(k - 1)).replace(u'&', QStringLiteral("&&")) : QString());
        a->setVisible(present);
    }
}

void TForm1::activer_menus_TP()
{
    for (QAction* a : {commandes_.TP_par_semestre, commandes_.rotations, commandes_.noter_TP})
        a->setEnabled(true);
    // The averages submenu is switched through its menu action, which greys or enables the whole
    // submenu.
    menu_moyennes_->menuAction()->setEnabled(true);
}

void TForm1::desactiver_menus_TP()
{
    for (QAction* a : {commandes_.TP_par_semestre, commandes_.rotations, commandes_.noter_TP})
        a->setEnabled(false);
    menu_moyennes_->menuAction()->setEnabled(false);
}

void TForm1::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // Each showing resets nombre_TP_liste and sets the window title and the caption again.
    nombre_TP_liste = 0;
    setWindowTitle(titre_fenetre_principale());
    titre->setText(titre_application);
    titre->adjustSize();
    // The Template's messages are shown only at the first showing, each as an error dialogue.
    if (!messages_montres_) {
        messages_montres_ = true;
        for (const QString& m : messages_creation_)
            dialogues::erreur(m, this);
    }
}

void TForm1::closeEvent(QCloseEvent* e)
{
    // When the program is already ending, the close is accepted without questions. Otherwise it is
    // accepted only if the user confirms closing.
    if (application_terminee() || protocole_fermeture(this, true)) {
        e->accept();
        return;
    }
    e->ignore();
    // A refused close brings the main window back alone.
    afficher_seul(this);
}

void TForm1::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F1) {
        // F1 opens the help as the menu item does. Only the missing-file message differs, by the
        // case of its first letter.
        ouvrir_aide(false);
        return;
    }
    QMainWindow::keyPressEvent(e);
}

void TForm1::ouvrir_aide(bool depuis_menu)
{
    const QString chemin = dossier_programme + QStringLiteral("Tessavel.html");
    if (QFile::exists(chemin)) {
        // The desktop may only say later that nothing opens the file.
        ouvrir_document(chemin, this, [this, chemin] {
            dialogues::information(message_document_non_ouvert(QStringLiteral("Le programme n'a pas pu ouvrir l'aide."),
                                                               QStringLiteral("L'aide est dans le fichier :"), chemin),
                                   this);
        });
        return;
    }
    if (depuis_menu)
        dialogues::information(QStringLiteral("Le fichier d'aide n'existe pas ou n'est pas dans le bon dossier !"), this);
    else
        dialogues::information(QStringLiteral("le fichier d'aide n'existe pas ou n'est pas dans le bon dossier !"), this);
}

void TForm1::Copiepressepapers1Click()
{
    // Puts the image drawn by dessiner_tableau_savoirs on the clipboard, replacing what was there.
    QGuiApplication::clipboard()->setImage(dessiner_tableau_savoirs());
}

void TForm1::Copiepressepapiers1Click()
{
    // Puts the image drawn by dessiner_tableau_activites on the clipboard, replacing what was
    // there.
    QGuiApplication::clipboard()->setImage(dessiner_tableau_activites());
}
