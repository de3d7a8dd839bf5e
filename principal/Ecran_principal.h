#pragma once
// The main window: title, menus, caption, background, F1 and the close protocol.

#include <QLabel>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "core/variables.h"
#include "ui/ouverture_document.h"

class QAction;
class QMenu;

// Globals of the program shell.
extern QString libelle_groupe_1;
extern QString libelle_groupe_2;
extern bool fiche_modifiee;
extern bool edition_TP_ouverte;
extern QString version_programme;
extern bool moyennes_par_semestre;
extern tab1<std::uint32_t, 10> couleurs_affichage;
extern const tab1<std::uint32_t, 10> COULEURS_AFFICHAGE_DEPART;
extern bool premier_passage;
extern int nombre_TP_liste;
extern QString epreuve_courante;
// The exam number the fixed exam commands set (2, 22, 321, 322 or 323; 0 = none).
extern int numero_epreuve;

// "Enregistrer le fichier de suivi sous ...", run by a click on the title and by
// the Yes of the close protocol's save question; the file commands set it when
// they are connected (brancher_commandes_fichier).
extern std::function<void()> commande_enregistrer_sous;
// The work sheet's save (the Yes of "Voulez vous enregistrer la fiche ?"; a
// completed save clears fiche_modifiee) and the hand-over of its activity types
// before the application ends; the sheet page sets them when it is created.
extern std::function<void()> commande_enregistrer_fiche;
extern std::function<void()> remise_types_activites;
// Lets the visible page commit what is being typed before the close protocol
// asks whether to save; the file commands set it with commande_enregistrer_sous.
extern std::function<void()> valider_saisie_en_cours;

// The object name of a menu item built from its caption: letters and digits
// only, then "1" ("Tout fermer" gives "Toutfermer1").
QString nom_element_menu(const QString& caption);

// The main window's caption: title, " - Outil de suivi ", version, open file.
QString titre_fenetre_principale();

// "Voulez vous enregistrer la fiche ?" when the work sheet is modified; Yes
// saves it. False when the save was asked for and did not complete.
bool question_enregistrer_fiche(QWidget* parent);
// The questions asked before the program ends: the work sheet question (when
// asked for and the sheet is modified), then the save question when the record
// is modified. False when the record's save was asked for and did not complete
// (the sheet's own result does not stop the questions).
bool questions_enregistrement(QWidget* parent, bool question_fiche);
// The close protocol: questions_enregistrement, then "Fermer l'application ?".
// Yes ends the program and returns true.
bool protocole_fermeture(QWidget* parent, bool question_fiche);
// Ends the program; the close events the ending sends to pages are accepted silently.
void terminer_application();
bool application_terminee();

// Screen check at start-up: false (after the message) when the screen is lower than 760 pixels.
bool verifier_resolution(int hauteur_ecran);

class TitreCliquable : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clique();
protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// The main window's menu commands, for the pages and commands that connect to
// them. Each item's object name is nom_element_menu of its caption (tests find
// them by it).
struct commandes_principales {
    // Fichier
    QAction* ouvrir = nullptr;
    QAction* enregistrer = nullptr;
    QAction* enregistrer_sous = nullptr;
    QAction* importer_competences = nullptr;
    QAction* exporter_competences_eleve = nullptr;
    QAction* importer_competences_eleve = nullptr;
    QAction* tout_fermer = nullptr;
    QAction* importer_template = nullptr;
    // Memo référentiel
    QAction* rap = nullptr;
    QAction* certification = nullptr;
    QAction* competences_activites = nullptr;
    QAction* saisie_eleves = nullptr;
    // Evaluation par compétences
    QAction* parametres = nullptr;
    QAction* TP_par_semestre = nullptr;
    QAction* importer_TP = nullptr;
    QAction* rotations = nullptr;
    QAction* noter_TP = nullptr;
    QAction* suivi_classe = nullptr;
    QAction* moyennes_par_semestre = nullptr;
    QAction* moyennes_annee = nullptr;
    QAction* aide = nullptr;
    QAction* maj = nullptr;
    // Interface
    QAction* titre = nullptr;
    QAction* competences = nullptr;
    QAction* resultats_attendus = nullptr;
    QAction* activites = nullptr;
    QAction* tableau_croise = nullptr;
    QAction* liste_epreuves = nullptr;
    QAction* epreuves = nullptr;
    QAction* notation = nullptr;
    QAction* exporter_template = nullptr;
    QAction* supprimer_template = nullptr;
    QAction* a_propos = nullptr;
    QAction* quitter = nullptr;
};

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    // The menu commands.
    const commandes_principales& commandes() const { return commandes_; }
    // A menu command by its object name (see nom_element_menu), for tests.
    QAction* action(const QString& nom) const;
    QMenu* menu_CCF() const { return menu_CCF_; }
    // Empties the title label (the template was deleted).
    void effacer_titre();

    // The exam items of "Suivi des compétences CCF" from the exam list: at
    // creation, and again each time the menu opens.
    void construire_menu_CCF();
    void activer_menus_TP();
    void desactiver_menus_TP();
    // Re-reads the start-up settings of the Template folder (title, size, style, competences).
    void lire_template();

    // The work sheet's commands (no menu item offers them).
    void Nouveau1Click();
    void Ouvrir2Click();
    void Ouvrirunefiche1Click();
    void Enregistrer2Click();
    void Enregistrerfiche1Click();
    void Fiche1Click();
    void Imprimer1Click();
    void Aperuavantimpression1Click();
    void ExporterdansWord1Click();
    // Shows a title in the title label at this point size (the caption is the
    // caller's); the next show of the window puts titre_application back.
    void afficher_titre(const QString& texte, int taille);
    // Messages met while reading the Template folder at creation (shown once shown).
    QStringList messages_creation() const { return messages_creation_; }

    // Copies of the fixed cross tables' pictures to the clipboard (no menu
    // item calls them): competences × knowledge, competences × activities.
    void Copiepressepapers1Click();
    void Copiepressepapiers1Click();

    // Commands that no menu item, button or key offers (tests call them).
    // The older open: "Ouvrir un fichier de suivi", then the caption composed at once.
    void commande_ouvrir_ancienne();
    // The referential browsers: activities (TForm3), certification (TForm13),
    // knowledge (TForm4).
    void commande_referentiel_activites();
    void commande_referentiel_certification();
    void commande_referentiel_savoirs();
    // The colour settings of the browsers' panes (TForm15), modal.
    void commande_parametrage_couleurs();
    // The fixed cross tables competences × knowledge (TForm5), × activities (TForm6).
    void commande_tableau_croise_savoirs();
    void commande_tableau_croise_activites();
    // The TP-average chooser TForm32, over the period last chosen.
    void commande_moyennes_TP();
    // The class chooser TForm35 of exams 2, 22, 321, 322 and 323 (numero_epreuve).
    void commande_epreuve_2();
    void commande_epreuve_22();
    void commande_epreuve_321();
    void commande_epreuve_322();
    void commande_epreuve_323();
    // The class chooser of the knowledge follow-up (TForm39).
    void commande_choix_classe_savoirs();
    // The correspondence table (TForm42), modal.
    void commande_tableau_correspondance();
    // The close protocol, as "Quitter".
    void commande_quitter();
    // The main window alone.
    void commande_fenetre_principale();

signals:
    // Hooks for other pages: the item k (1..10) of the CCF submenu was chosen.
    void epreuve_choisie(int k);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QAction* ajouter(QMenu* menu, const QString& caption);
    void construire_menus();
    void ouvrir_aide(bool depuis_menu);

    TitreCliquable* titre = nullptr;
    QLabel* sous_titre = nullptr;
    commandes_principales commandes_;
    QAction* actions_CCF_[10] = {};
    QMenu* menu_CCF_ = nullptr;
    QMenu* menu_moyennes_ = nullptr;
    QStringList messages_creation_;
    bool messages_montres_ = false;
};

extern TForm1* Form1;

// Shows the main window alone again (nothing in tests without one).
void revenir_fenetre_principale();

// Draws the main window's background: 256 bands from black to blue.
void peindre_degrade(QPainter& p, int largeur, int hauteur);

// An area painted with that background (the main window's, the welcome page's).
class FondDegrade : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override;
};
